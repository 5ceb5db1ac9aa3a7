/*
 * Checks the about box from two sides: the version text built from a four-part number alone, and
 * the box as the running program opens it from its command. The second test compares with the text
 * function that the first one pins down with literal strings.
 */
#include "support/ScratchProfile.h"

#include "app/startup/CAboutDlg.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "dialogs/base/CommandIds.h"
#include "platform/services/MessageService.h"
#include "platform/gui/desktop/CommandRouter.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(AboutBox, VersionTextNamesTheProgramVersionBuildAndRevision)
{
    struct Case {
        const char* version;
        const char* text;
    };
    const Case cases[] = {
        {"3.0.12.5", "VELMARO Lute Tablature Editor v3.0\nBuild 12 - Revision 5"},
        {"0.1.0.0", "VELMARO Lute Tablature Editor v0.1\nBuild 0 - Revision 0"},
        // Words above 32767 are shown as the unsigned numbers they are, never negative.
        {"65535.32768.40000.65535", "VELMARO Lute Tablature Editor v65535.32768\nBuild 40000 - Revision 65535"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAboutDlg::VersionText(QVersionNumber::fromString(QLatin1String(c.version))), QLatin1String(c.text))
            << c.version;
}

TEST(AboutBox, HelpAboutShowsTheProgramsVersionAndLegalNoticeModally)
{
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    ASSERT_EQ(app.FileVersionInfo.segmentCount(), 4) << "the build's version given four parts";
    EXPECT_EQ(app.FileVersionInfo.normalized(), QVersionNumber::fromString(app.ProductVersion).normalized());

    QString version;
    QString notice;
    bool modal = false;
    // The command below blocks in the box's own event loop, so the reading is queued beforehand
    // and runs inside that loop. Accepting the box ends the loop; if no such box were active, the
    // variables would keep their starting values and the checks would fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
            version = box->VersionLabel()->text();
            notice = box->LegalNoticeLabel()->text();
            modal = box->isModal();
            box->accept();
        }
    });
    EXPECT_TRUE(app.MainFrame()->Router().Execute(ID_APP_ABOUT));
    EXPECT_TRUE(modal);
    EXPECT_EQ(version, CAboutDlg::VersionText(app.FileVersionInfo));
    EXPECT_EQ(notice, app.LegalNoticeText);
    EXPECT_FALSE(notice.isEmpty());
}

} // namespace
