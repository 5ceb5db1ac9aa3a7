// The commands that only keys reach: their shortcuts belong to the main window, and a key pressed
// in a document window reaches the edit view's command.
#include "support/ScratchProfile.h"

#include "NewDocumentAnswered.h"
#include "app/CMDIVelmaroChild.h"
#include "app/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/DocumentSession.h"
#include "app/MenuLayout.h"
#include "dialogs/base/CommandIds.h"
#include "model/Piece.h"
#include "model/TabFormat.h"
#include "model/VelmaroDoc.h"
#include "platform/MessageService.h"
#include "platform/gui/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The members are built in this order and destroyed in reverse, so the scratch profile and the
// scripted messages are there before the program and outlast it.
struct KeyCommands : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
};

TEST_F(KeyCommands, TheirShortcutsBelongToTheMainWindowAndNoMenu)
{
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    CMainFrame& frame = *app.MainFrame();
    const std::vector<MenuItem>& keys = MenuLayout::KeyCommands();
    // An empty table would let the loop pass without checking anything.
    ASSERT_FALSE(keys.empty());
    for (const MenuItem& item : keys) {
        QAction* action = frame.Router().FindAction(item.id);
        ASSERT_NE(action, nullptr) << item.id;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
        EXPECT_TRUE(frame.actions().contains(action));
        // The same id must not appear in the menus as well.
        EXPECT_EQ(MenuLayout::Find(item.id), nullptr) << "no menu entry";
    }
}

TEST_F(KeyCommands, ShiftDownInADocumentWindowMovesTheNoteAtTheCaret)
{
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    CMainFrame& frame = *app.MainFrame();
    CVelmaroView* view = CVelmaroView::Of(frame.ActiveChild()->EditView());
    ASSERT_NE(view, nullptr);
    CBar& bar = *view->CurrentBar;
    bar.SetCurrentColumn(0);
    // In French letters a is the open string, so d is fret 3 and the i expected below is fret 8:
    // the pitch is kept when the next line is tuned five semitones lower.
    ASSERT_TRUE(bar.PutTabNote(2, 'd', 0, TabFormat::French));
    view->CurrentSection->tabFormat = TabFormat::French;
    view->EditCaret.Column = 0;
    view->EditCaret.Line = 2;

    frame.activateWindow();
    // A widget gets keyboard focus only in an active window, so setFocus has to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    view->setFocus();
    frame.Router().UpdateAll();
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);

    quint8 letter = ' ';
    quint32 flags = 0;
    // The column is chosen again, so the reading does not depend on where the command left the
    // bar.
    bar.SetCurrentColumn(0);
    bar.GetTabNote(3, letter, flags, TabFormat::French);
    EXPECT_EQ(letter, 'i');
    EXPECT_EQ(view->EditCaret.Line, 3);
    // Leaves no unsaved change behind when the program is torn down.
    session->Doc().SetModifiedFlag(false);
}

} // namespace
