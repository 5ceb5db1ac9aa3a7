// The commands that only keys reach: their shortcuts belong to the main window, and a key pressed
// in a document window reaches the edit view's command; every command's key runs it in every
// language.
#include "support/ScratchProfile.h"

#include "app/NewDocumentAnswered.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "app/commands/MenuLayout.h"
#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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
    ASSERT_FALSE(keys.empty());
    for (const MenuItem& item : keys) {
        QAction* action = frame.Router().FindAction(item.id);
        ASSERT_NE(action, nullptr) << item.id;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
        EXPECT_TRUE(frame.actions().contains(action));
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
    ASSERT_TRUE(bar.PutTabNote(2, 'd', 0, TabFormat::French));
    view->CurrentSection->tabFormat = TabFormat::French;
    view->EditCaret.Column = 0;
    view->EditCaret.Line = 2;

    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    view->setFocus();
    frame.Router().UpdateAll();
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);

    quint8 letter = ' ';
    quint32 flags = 0;
    bar.SetCurrentColumn(0);
    bar.GetTabNote(3, letter, flags, TabFormat::French);
    EXPECT_EQ(letter, 'i');
    EXPECT_EQ(view->EditCaret.Line, 3);
    session->Doc().SetModifiedFlag(false);
}

// Takes every command and runs none: which command a key reached, and only that.
class RecordingTarget : public CommandTarget {
public:
    bool OnCmdMsg(int id) override
    {
        ran.push_back(id);
        return true;
    }
    bool OnUpdateCmdUI(CommandUpdate& update) override
    {
        update.Enable();
        return true;
    }
    bool HasHandler(int) const override { return true; }

    std::vector<int> ran;
};

// The languages by their profile value: English, Italian, German, French, Spanish.
struct CommandKeysInEveryLanguage : ::testing::TestWithParam<int> {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    // Outlives the program, whose commands it takes from the test on.
    RecordingTarget recorder;
    CVelmaroApp app;
};

// Every key that the menus and the key table give a command, pressed in a document window, runs
// that command: a menu's mnemonic on the same Alt+letter would open the menu instead.
TEST_P(CommandKeysInEveryLanguage, EachKeyRunsItsCommand)
{
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    ASSERT_NE(NewDocumentWithDefaults(app), nullptr);
    CMainFrame& frame = *app.MainFrame();
    if (GetParam() != 0) {
        app.ProgramFolder = QStringLiteral(VELMARO_TRANSLATIONS "/../");
        app.SetLanguage(GetParam());
        ASSERT_NE(StringTable::Instance().Language(), QStringLiteral("en")) << "the catalogue loads";
    }
    CVelmaroView* view = CVelmaroView::Of(frame.ActiveChild()->EditView());
    ASSERT_NE(view, nullptr);
    frame.Router().SetRoute([this] { return std::vector<CommandTarget*>{&recorder}; });
    frame.Router().UpdateAll();
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    view->setFocus();

    int pressed = 0;
    for (const int id : frame.Router().Ids()) {
        for (const QKeySequence& keys : frame.Router().FindAction(id)->shortcuts()) {
            recorder.ran.clear();
            QTest::keyClick(view, keys[0].key(), keys[0].keyboardModifiers());
            EXPECT_EQ(recorder.ran, std::vector<int>{id}) << qPrintable(keys.toString());
            if (QWidget* menu = QApplication::activePopupWidget()) {
                ADD_FAILURE() << qPrintable(keys.toString()) << " opened a menu";
                menu->close();
            }
            ++pressed;
        }
    }
    EXPECT_GT(pressed, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, CommandKeysInEveryLanguage, ::testing::Values(0, 1, 2, 3, 4));

} // namespace
