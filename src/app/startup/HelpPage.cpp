/*
 * Picks the help page for the interface language and shows it in one reused window. Show falls
 * back to the English page, and if that is no file either, the message names the English path.
 */
#include "app/startup/HelpPage.h"

#include "app/AppStrings.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/startup/HelpWindow.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {
const QString kEnglish = QStringLiteral("en");
// One help window, which goes with the main window.
QPointer<HelpWindow> s_window;
} // namespace

QString HelpPage::Path(const QString& programFolder, const QString& language)
{
    // The folder is joined as it stands: "/opt/app/" and "de" give "/opt/app/help/index_de.html".
    return programFolder + (language == kEnglish ? QStringLiteral("help/index.html")
                                                 : QStringLiteral("help/index_%1.html").arg(language));
}

bool HelpPage::Show()
{
    const CVelmaroApp* app = VelmaroApp();
    const QString folder = app ? app->ProgramFolder : QString();
    QString path = Path(folder, StringTable::Instance().Language());
    if (!QFileInfo(path).isFile())
        path = Path(folder);
    if (!QFileInfo(path).isFile()) {
        ShowMessage(LoadString(IDS_HELP_PAGE_NOT_OPENED).arg(QDir::toNativeSeparators(path)), MessageButtons::Ok,
                    MessageIcon::Error);
        return false;
    }
    // The window deletes itself on closing, which empties the QPointer, so the next call builds a
    // new one.
    if (!s_window)
        s_window = new HelpWindow(HelpWindow::DesktopHasBrowser(), app ? app->MainFrame() : nullptr);
    s_window->ShowPage(path);
    return true;
}

HelpWindow* HelpPage::Window() { return s_window; }
