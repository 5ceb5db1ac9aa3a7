// The print preview in the main window: it takes the document area's place with its toolbar, the
// toolbars and the menu bar step back and the main window's keys are off while it shows, and all
// of it comes back as it was; closing the main window closes the preview only.
#include "support/ScratchProfile.h"

#include "app/CMDIVelmaroChild.h"
#include "app/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/DocumentSession.h"
#include "dialogs/CommandIds.h"
#include "NewDocumentAnswered.h"
#include "model/VelmaroDoc.h"
#include "pages/CVelmaroPreview.h"
#include "pages/PreviewCommandIds.h"
#include "platform/MessageService.h"
#include "platform/gui/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

struct PrintPreviewFrame : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
};

TEST_F(PrintPreviewFrame, ThePreviewTakesTheDocumentAreasPlaceAndGivesItBack)
{
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    CMainFrame& frame = *app.MainFrame();
    frame.show();
    CVelmaroView* view = CVelmaroView::Of(frame.ActiveChild()->EditView());
    ASSERT_NE(view, nullptr);
    frame.PlaybackToolbar()->hide();
    QAction* open = frame.Router().FindAction(ID_FILE_OPEN);
    ASSERT_NE(open, nullptr);
    const QKeySequence openKey = open->shortcut();
    ASSERT_FALSE(openKey.isEmpty());

    frame.Router().Execute(ID_FILE_PRINT_PREVIEW);
    auto* preview = qobject_cast<CVelmaroPreview*>(frame.PrintPreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(frame.DocumentArea()->isVisible());
    EXPECT_FALSE(frame.MainToolbar()->isVisible());
    EXPECT_TRUE(preview->Toolbar()->isVisible());
    EXPECT_TRUE(frame.menuBar()->isVisible());
    EXPECT_FALSE(frame.menuBar()->isEnabled());
    EXPECT_TRUE(open->shortcut().isEmpty()) << "Ctrl+O zooms the preview out, it opens no file";
    EXPECT_EQ(preview->Action(ID_PREVIEW_ZOOMOUT)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));

    // Closing the main window closes the preview only.
    QCloseEvent close;
    QApplication::sendEvent(&frame, &close);
    EXPECT_FALSE(close.isAccepted());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(frame.PrintPreview(), nullptr);
    EXPECT_EQ(view->PreviewActive, 0);
    EXPECT_TRUE(frame.DocumentArea()->isVisible());
    EXPECT_TRUE(frame.MainToolbar()->isVisible());
    EXPECT_FALSE(frame.PlaybackToolbar()->isVisible()) << "a hidden toolbar stays hidden";
    EXPECT_TRUE(frame.menuBar()->isEnabled());
    EXPECT_EQ(open->shortcut(), openKey) << "the main window's keys are back";
    EXPECT_EQ(frame.ActiveChild() ? CVelmaroView::Of(frame.ActiveChild()->EditView()) : nullptr, view);
    session->Doc().SetModifiedFlag(false);
}

} // namespace

namespace {

// The program ends with the preview still shown (an exit that does not close the main window
// first): the preview leaves the main window before the document windows go.
TEST_F(PrintPreviewFrame, TheProgramEndsWithThePreviewShown)
{
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    CMainFrame& frame = *app.MainFrame();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.Router().Execute(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(frame.PrintPreview(), nullptr);
    QCoreApplication::processEvents();
    session->Doc().SetModifiedFlag(false);
    app.ExitInstance(0);
    EXPECT_EQ(app.MainFrame(), nullptr);
}

} // namespace
