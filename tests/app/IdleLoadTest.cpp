// The program left alone rests: the command-update pass and the event loop wake only for what
// the program's timers need, with no document, with one, in page editing mode, with a toolbar of
// the user's and Customize open, with the print preview shown and with a text editor open.
#include "support/ScratchProfile.h"

#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "app/commands/ToolbarSet.h"
#include "dialogs/base/CommandIds.h"
#include "model/document/VelmaroDoc.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "platform/services/MessageService.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "platform/gui/desktop/IdleUpdates.h"
#include "view/CVelmaroView.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Activity {
    int passes = 0;
    int wakeUps = 0;
};

// What the program does while it is left alone for `ms` milliseconds.
Activity RestFor(int ms)
{
    Activity activity;
    const QMetaObject::Connection passes
        = QObject::connect(&IdleUpdates::Instance(), &IdleUpdates::Idle, [&] { ++activity.passes; });
    const QMetaObject::Connection wakeUps = QObject::connect(QAbstractEventDispatcher::instance(),
                                                             &QAbstractEventDispatcher::aboutToBlock,
                                                             [&] { ++activity.wakeUps; });
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(passes);
    QObject::disconnect(wakeUps);
    return activity;
}

struct IdleProgram : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;

    void TearDown() override
    {
        for (DocumentSession* session : app.Documents())
            session->Doc().SetModifiedFlag(false);
        app.ExitInstance(0);
    }
};

TEST_F(IdleProgram, RestsInEveryState)
{
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    CommandRouter& router = app.MainFrame()->Router();
    // The states follow one another, each from the one before.
    const struct {
        const char* state;
        std::function<void()> enter;
    } states[] = {
        {"no document", [] {}},
        {"a document",
         [&] { ASSERT_NE(app.OpenDocumentFile(QStringLiteral(VELMARO_TEST_DATA "/pavana.qv3")), nullptr); }},
        {"page editing mode", [&] { ASSERT_TRUE(router.Execute(ID_OPTIONS_PAGE_EDITING_MODE)); }},
        {"a toolbar of the user's and Customize open",
         [&] {
             ToolbarSet& toolbars = app.MainFrame()->ToolbarLayouts();
             const int slot = toolbars.AddUserToolbar(QStringLiteral("Mine"));
             ASSERT_GE(slot, 0);
             ASSERT_TRUE(toolbars.InsertButton(toolbars.User(slot), ID_PLAY, 0));
             ASSERT_TRUE(router.Execute(ID_VIEW_CUSTOMIZE));
         }},
        {"the print preview", [&] { ASSERT_TRUE(router.Execute(ID_FILE_PRINT_PREVIEW)); }},
        {"a text editor",
         [&] {
             auto* preview = qobject_cast<CVelmaroPreview*>(app.MainFrame()->PrintPreview());
             ASSERT_NE(preview, nullptr);
             preview->Execute(ID_PREVIEW_CLOSE);
             QCoreApplication::processEvents();
             ASSERT_TRUE(router.Execute(ID_EDIT_PREFACE));
         }},
    };
    for (const auto& s : states) {
        s.enter();
        RestFor(300);
        const Activity activity = RestFor(1000);
        // The caret blinks twice a second; a loop that runs its own updates runs thousands.
        EXPECT_LE(activity.passes, 6) << s.state;
        EXPECT_LE(activity.wakeUps, 60) << s.state;
    }
}

} // namespace
