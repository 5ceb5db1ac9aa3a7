// The main window as a user makes it their own: toolbars of their own with the commands they
// dragged onto them, keys given to other commands, both kept in the profile for the next start;
// buttons moved with the mouse; the keyboard map with its search and its print; the prompts of the
// commands in the status bar.
#include "support/ButtonByText.h"
#include "support/PdfPages.h"
#include "support/ScratchProfile.h"

#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/commands/CommandCatalog.h"
#include "app/commands/CommandKeys.h"
#include "app/commands/CustomizeDialog.h"
#include "app/commands/KeyboardMapDialog.h"
#include "app/commands/MenuLayout.h"
#include "app/commands/ToolbarEditing.h"
#include "app/commands/ToolbarSet.h"
#include "dialogs/base/CommandIds.h"
#include "platform/services/MessageService.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/options/ScriptedViewDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Customization : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    std::unique_ptr<CMainFrame> frame = std::make_unique<CMainFrame>();

    // The main window as the next start makes it from the profile.
    void Restart()
    {
        frame.reset();
        frame = std::make_unique<CMainFrame>();
    }
    QAction* Action(int id) const { return frame->Router().FindAction(id); }
    // A key typed into the Keyboard page's new-key field, then a click on Assign.
    static void TypeAndAssign(CustomizeDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        dialog.NewKey()->clear();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.NewKey()->setFocus();
        QTest::keyClick(dialog.NewKey(), key, modifiers);
        QPushButton* assign = ButtonByText(dialog, QStringLiteral("A&ssign"));
        ASSERT_NE(assign, nullptr);
        // The field takes the key as typed once the user pauses; the button follows then.
        ASSERT_TRUE(QTest::qWaitFor([&] { return assign->isEnabled(); }));
        QTest::mouseClick(assign, Qt::LeftButton);
    }
    // A command dropped on a toolbar at a point of it, through the toolbar's own drop events.
    static void Drop(QToolBar* bar, QMimeData* data, QPoint pos)
    {
        QDragEnterEvent enter(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &enter);
        ASSERT_TRUE(enter.isAccepted()) << "the toolbar takes a dragged command";
        QDropEvent drop(QPointF(pos), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &drop);
        ASSERT_TRUE(drop.isAccepted());
        delete data;
    }
    static QPoint PastTheEnd(const QToolBar* bar) { return {bar->width() - 2, bar->height() / 2}; }
};

TEST_F(Customization, AToolbarOfTheUsersAndAKeyGivenToAnotherCommandSurviveARestart)
{
    frame->show();
    auto dialog = std::make_unique<CustomizeDialog>(frame.get(), CustomizeDialog::KeyboardPage);
    dialog->show();
    dialog->NewToolbar(QStringLiteral("Lute & voice"));
    QToolBar* mine = frame->ToolbarLayouts().User(0);
    ASSERT_NE(mine, nullptr);
    mine->resize(200, 30);
    Drop(mine, ToolbarEditing::CommandData(ID_PLAY), {2, 10});
    Drop(mine, ToolbarEditing::CommandData(ID_FILE_SAVE), PastTheEnd(mine));
    EXPECT_EQ(frame->ToolbarLayouts().Buttons(mine), (std::vector<int>{ID_PLAY, ID_FILE_SAVE}));

    // Ctrl+J joins measures out of the box; the user gives it to Section Options.
    const QKeySequence ctrlJ(QStringLiteral("Ctrl+J"));
    ASSERT_TRUE(Action(ID_EDIT_JOIN_TO_LEFT)->shortcuts().contains(ctrlJ));
    ASSERT_TRUE(dialog->SelectKeyCommand(ID_OPTIONS_SECTION));
    messages->QueueAnswer(MessageAnswer::Yes);
    TypeAndAssign(*dialog, Qt::Key_J, Qt::ControlModifier);
    ASSERT_EQ(messages->messages.size(), 1u) << "the user is asked before the key moves";
    EXPECT_TRUE(Action(ID_OPTIONS_SECTION)->shortcuts().contains(ctrlJ));

    dialog.reset();
    Restart();
    QToolBar* again = frame->ToolbarLayouts().User(0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->windowTitle(), QStringLiteral("Lute & voice"));
    EXPECT_EQ(again->actions(), (QList<QAction*>{Action(ID_PLAY), Action(ID_FILE_SAVE)}));
    QAction* item = Action(ID_VIEW_USER_TOOLBAR_FIRST);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), QStringLiteral("Lute && voice"));
    EXPECT_FALSE(Action(ID_VIEW_USER_TOOLBAR_FIRST + 1)->isVisible()) << "only the toolbars there are";
    EXPECT_TRUE(Action(ID_OPTIONS_SECTION)->shortcuts().contains(ctrlJ));
    EXPECT_TRUE(Action(ID_OPTIONS_SECTION)->shortcuts().contains(QKeySequence(Qt::Key_F5))) << "F5 stays";
    EXPECT_FALSE(Action(ID_EDIT_JOIN_TO_LEFT)->shortcuts().contains(ctrlJ));
}

TEST_F(Customization, AKeyThatAnotherCommandHoldsMovesOnlyWhenTheUserAgrees)
{
    auto page = std::make_unique<CustomizeDialog>(frame.get(), CustomizeDialog::KeyboardPage);
    CustomizeDialog& dialog = *page;
    dialog.show();
    const QKeySequence ctrlN(QStringLiteral("Ctrl+N"));
    ASSERT_TRUE(dialog.SelectKeyCommand(ID_FILE_CATALOG));
    messages->QueueAnswer(MessageAnswer::No);
    TypeAndAssign(dialog, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_TRUE(messages->messages[0].text.contains(QStringLiteral("File > New"))) << qPrintable(messages->messages[0].text);
    EXPECT_EQ(frame->Keys().Holder(ctrlN), int(ID_FILE_NEW));
    EXPECT_EQ(Action(ID_FILE_NEW)->shortcuts(), QList<QKeySequence>{ctrlN});

    // A key no command holds is given without a question; Remove takes it off again.
    const QKeySequence free(QStringLiteral("Ctrl+Alt+K"));
    TypeAndAssign(dialog, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(Action(ID_FILE_CATALOG)->shortcuts(), QList<QKeySequence>{free});
    dialog.CurrentKeys()->setCurrentRow(0);
    dialog.RemoveKey();
    EXPECT_TRUE(Action(ID_FILE_CATALOG)->shortcuts().isEmpty());

    // Reset All gives every command its keys out of the box, when the user agrees.
    dialog.NewKey()->setKeySequence(ctrlN);
    messages->QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(dialog.AssignKey());
    ASSERT_TRUE(Action(ID_FILE_NEW)->shortcuts().isEmpty());
    messages->QueueAnswer(MessageAnswer::Yes);
    dialog.ResetAllKeys();
    EXPECT_EQ(Action(ID_FILE_NEW)->shortcuts(), QList<QKeySequence>{ctrlN});
    EXPECT_TRUE(Action(ID_FILE_CATALOG)->shortcuts().isEmpty());
    // Closed while a key typed waits in the field, which gives it up as the focus leaves.
    QTest::keyClick(dialog.NewKey(), Qt::Key_M, Qt::ControlModifier);
    page.reset();
    Restart();
    EXPECT_EQ(Action(ID_FILE_NEW)->shortcuts(), QList<QKeySequence>{ctrlN}) << "nothing of the old keys is kept";
}

TEST_F(Customization, ToolbarsAreMadeRenamedResetAndDeletedTenAtMost)
{
    auto page = std::make_unique<CustomizeDialog>(frame.get());
    CustomizeDialog& dialog = *page;
    ToolbarSet& toolbars = frame->ToolbarLayouts();
    for (int n = 1; n <= ToolbarSet::kMaxUserToolbars; ++n)
        dialog.NewToolbar(QStringLiteral("Mine %1").arg(n));
    EXPECT_EQ(toolbars.All().size(), 12u);
    EXPECT_EQ(toolbars.AddUserToolbar(QStringLiteral("Eleventh")), -1);
    EXPECT_EQ(dialog.ToolbarList()->count(), 12);

    // The list's choice is the last toolbar made.
    dialog.RenameToolbar(QStringLiteral("Tenth"));
    EXPECT_EQ(toolbars.User(9)->windowTitle(), QStringLiteral("Tenth"));
    messages->QueueAnswer(MessageAnswer::Yes);
    dialog.DeleteToolbar();
    EXPECT_EQ(toolbars.User(9), nullptr);
    EXPECT_EQ(toolbars.All().size(), 11u);

    // Reset puts the main toolbar's buttons back as they were out of the box.
    QToolBar* main = toolbars.Main();
    const std::vector<int> outOfTheBox = toolbars.Buttons(main);
    ASSERT_TRUE(toolbars.RemoveButton(main, 0));
    ASSERT_TRUE(toolbars.InsertButton(main, ID_PLAY, 3));
    dialog.ToolbarList()->setCurrentRow(0);
    dialog.ResetToolbar();
    EXPECT_EQ(toolbars.Buttons(main), outOfTheBox);

    page.reset();
    Restart();
    EXPECT_EQ(frame->ToolbarLayouts().All().size(), 11u);
    EXPECT_EQ(frame->ToolbarLayouts().User(9), nullptr);
    EXPECT_EQ(frame->ToolbarLayouts().User(8)->windowTitle(), QStringLiteral("Mine 9"));
}

// Buttons move along a toolbar and from one toolbar to another by the drop of their drag; with
// Alt held a click on a button starts such a drag and runs no command.
TEST_F(Customization, ButtonsMoveWithTheMouse)
{
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    ToolbarSet& toolbars = frame->ToolbarLayouts();
    QToolBar* main = toolbars.Main();
    QToolBar* playback = toolbars.Playback();
    const std::vector<int> before = toolbars.Buttons(main);
    ASSERT_EQ(before.front(), ID_FILE_NEW);

    // New, dragged from the main toolbar's first place, dropped on the playback toolbar's start.
    auto* moved = new QMimeData;
    moved->setData(ToolbarEditing::kMimeType, QByteArray("57600;MainToolbar;0"));
    Drop(playback, moved, {1, playback->height() / 2});
    EXPECT_EQ(toolbars.Buttons(playback).front(), ID_FILE_NEW);
    EXPECT_EQ(toolbars.Buttons(main), std::vector<int>(before.begin() + 1, before.end()));

    // Along its own toolbar: Open to the end of the main toolbar.
    auto* along = new QMimeData;
    along->setData(ToolbarEditing::kMimeType, QByteArray("57601;MainToolbar;0"));
    Drop(main, along, PastTheEnd(main));
    const std::vector<int> after = toolbars.Buttons(main);
    EXPECT_EQ(after.back(), ID_FILE_OPEN);
    EXPECT_EQ(std::count(after.begin(), after.end(), int(ID_FILE_OPEN)), 1);

    // The status bar's command on a toolbar: a click runs it, an Alt+click does not.
    ASSERT_TRUE(toolbars.InsertButton(main, ID_VIEW_STATUS_BAR, 0));
    auto* button = qobject_cast<QToolButton*>(main->widgetForAction(Action(ID_VIEW_STATUS_BAR)));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(frame->statusBar()->isVisible()) << "Alt+click only picks the button up";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(frame->statusBar()->isVisible());
}

// Every command of the menus shows under its menu with the keys it has, the key-only commands
// under their own heading; the search keeps the rows that name what was typed.
TEST_F(Customization, TheKeyboardMapListsEveryCommandWithItsKeys)
{
    KeyboardMapDialog map(*frame);
    QTreeWidget* tree = map.Map();
    std::map<int, const QTreeWidgetItem*> rows;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c) {
            const QTreeWidgetItem* row = tree->topLevelItem(g)->child(c);
            if (!row->data(0, Qt::UserRole).isValid())
                continue;
            EXPECT_TRUE(rows.emplace(row->data(0, Qt::UserRole).toInt(), row).second) << "a command listed twice";
        }
    }
    for (const CommandGroup& group : CommandCatalog::Groups()) {
        for (const CommandEntry& command : group.commands) {
            ASSERT_EQ(rows.count(command.id), 1u) << qPrintable(command.text);
            const QTreeWidgetItem* row = rows.at(command.id);
            EXPECT_EQ(row->parent()->text(0), group.title);
            EXPECT_FALSE(row->text(2).isEmpty()) << "described: " << qPrintable(command.text);
        }
    }
    EXPECT_EQ(rows.at(ID_EDIT_REDO)->text(1),
              QStringLiteral("%1, %2").arg(QKeySequence(QStringLiteral("Ctrl+Shift+Z")).toString(QKeySequence::NativeText),
                                          QKeySequence(QStringLiteral("Ctrl+Y")).toString(QKeySequence::NativeText)));
    EXPECT_EQ(rows.at(ID_NEXT_PAGE)->parent()->text(0), QStringLiteral("Keys Only"));
    EXPECT_EQ(rows.at(ID_EDIT_ADD_SECTION)->parent()->text(0), QStringLiteral("Edit > Sections"));

    QTest::keyClicks(map.SearchField(), QStringLiteral("redo"));
    for (const auto& [id, row] : rows)
        EXPECT_EQ(row->isHidden(), id != ID_EDIT_REDO) << id;
    EXPECT_TRUE(map.PrintedText().contains(QStringLiteral("Redo")));
    EXPECT_FALSE(map.PrintedText().contains(QStringLiteral("Undo")));
    map.SearchField()->clear();
    EXPECT_FALSE(rows.at(ID_FILE_NEW)->isHidden());
}

// The keys of the edit window that no command holds come first: how the caret moves, how notes are
// entered on either kind of staff, and the lyrics editor's keys.
TEST_F(Customization, TheKeyboardMapTellsTheEditWindowsOwnKeysFirst)
{
    KeyboardMapDialog map(*frame);
    const QTreeWidgetItem* group = map.Map()->topLevelItem(0);
    ASSERT_EQ(group->text(0), QStringLiteral("In the Edit Window"));
    const auto native = [](const char* key) { return QKeySequence(QString::fromLatin1(key)).toString(QKeySequence::NativeText); };
    const struct {
        QString keys;
        const char* told;
    } expected[] = {
        {native("Left") + QStringLiteral(", ") + native("Right"), "just past it"},
        {native("Up") + QStringLiteral(", ") + native("Down"), "a click moves the caret to another staff"},
        {QStringLiteral("digits"), "moves past the new note by itself"},
        {native("Ctrl+Right") + QStringLiteral(", ") + native("Ctrl+Left"), "lyrics editor"},
    };
    for (const auto& e : expected) {
        bool found = false;
        for (int c = 0; c < group->childCount(); ++c)
            found = found || (group->child(c)->text(1) == e.keys && group->child(c)->text(2).contains(QLatin1String(e.told)));
        EXPECT_TRUE(found) << qPrintable(e.keys) << ": " << e.told;
    }

    QTest::keyClicks(map.SearchField(), QStringLiteral("syllable"));
    EXPECT_FALSE(group->isHidden());
    EXPECT_TRUE(map.PrintedText().contains(QStringLiteral("Next or Previous Syllable")));
    EXPECT_FALSE(map.PrintedText().contains(QStringLiteral("Note on a Staff-Notation Staff")));
}

TEST_F(Customization, TheKeyboardMapPrintsToAPdfFile)
{
    ScopedScriptedDialogs dialogs;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("keys.pdf"));
    KeyboardMapDialog map(*frame);

    dialogs->print.answers.push_back(std::nullopt);
    EXPECT_FALSE(map.Print()) << "Cancel in the print dialog";
    EXPECT_FALSE(QFile::exists(pdf));

    dialogs->print.answers.push_back(PrintChoice{});
    dialogs->printToFile.answers.push_back(pdf);
    EXPECT_TRUE(map.Print());
    ASSERT_EQ(dialogs->print.asked.size(), 2u);
    const auto [first, last] = dialogs->print.asked[1];
    EXPECT_EQ(first, 1);
    EXPECT_GT(last, 1) << "every command takes pages";
    EXPECT_EQ(PdfPageCount(pdf), last);
}

// Hovering a menu item or a toolbar button shows the command's prompt in the status bar; the
// button's tip is the prompt's short form.
TEST_F(Customization, ThePromptOfTheCommandUnderThePointerShowsInTheStatusBar)
{
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QMenu* file = frame->menuBar()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    frame->menuBar()->setActiveAction(file->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QTest::mouseMove(file, file->actionGeometry(Action(ID_FILE_OPEN)).center());
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Open an existing document"));
    file->close();

    QWidget* play = frame->PlaybackToolbar()->widgetForAction(Action(ID_PLAY));
    ASSERT_NE(play, nullptr);
    QTest::mouseMove(play);
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Start MIDI playback of the current section"));
    EXPECT_EQ(play->toolTip(), QStringLiteral("Play"));
}

TEST_F(Customization, EveryCommandHasItsPromptAndItsTip)
{
    for (const CommandGroup& group : CommandCatalog::Groups()) {
        for (const CommandEntry& command : group.commands) {
            const QAction* action = Action(command.id);
            ASSERT_NE(action, nullptr) << qPrintable(command.text);
            EXPECT_FALSE(action->statusTip().isEmpty()) << qPrintable(group.title + " > " + command.text);
            EXPECT_FALSE(action->toolTip().isEmpty()) << qPrintable(command.text);
        }
    }
}

} // namespace
