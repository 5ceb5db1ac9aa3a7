// Undo and Redo through their keys in a document window of the program, as a user presses them
// after edits made with keys and menu commands: Redo goes forward through every step that Undo
// went back over, keys typed faster than the window repaints are one step each, and a staff name
// typed into its window is a step of its own.
#include "support/ScratchProfile.h"

#include "NewDocumentAnswered.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

// The music as the user sees it: every section's staves, layers and measures with each bar's
// columns and flags, not the widths the layout gives them.
std::vector<std::string> Music(CVelmaroDoc& doc)
{
    std::vector<std::string> music;
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i) {
        CPiece& section = doc.GetSection(i);
        music.push_back("section " + std::to_string(i) + ": " + std::to_string(section.GetStaffCount()) + " staves, "
                        + std::to_string(section.GetLastBarIndex() + 1) + " measures");
        for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
            for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
                for (int measure = 0; measure <= section.GetLastBarIndex(); ++measure) {
                    const CBar& bar = section.BarAt(staff, layer, measure);
                    std::string columns = std::to_string(bar.TestBarFlags(0xFFFF)) + ":";
                    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
                        for (const quint8 byte : bar.GetColumn(k)->bytes)
                            columns += char('a' + byte % 26);
                        columns += '|';
                    }
                    music.push_back(columns);
                }
            }
        }
    }
    return music;
}

struct UndoRedoKeys : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    CMainFrame* frame = nullptr;
    DocumentSession* session = nullptr;
    CVelmaroView* view = nullptr;

    // A new document in a window that has the keyboard, its section in Italian tablature.
    void NewWindow()
    {
        if (session)
            session->Doc().SetModifiedFlag(false);
        session = NewDocumentWithDefaults(app);
        ASSERT_NE(session, nullptr);
        frame = app.MainFrame();
        view = CVelmaroView::Of(frame->ActiveChild()->EditView());
        ASSERT_NE(view, nullptr);
        view->CurrentSection->tabFormat = TabFormat::Italian;
        GiveKeyboard();
    }
    // The document window becomes the active one, its view with the keyboard.
    void GiveKeyboard()
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        view->setFocus();
    }
    void SetUp() override { ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")})); }
    void TearDown() override
    {
        if (session)
            session->Doc().SetModifiedFlag(false);
    }
    CVelmaroDoc& Doc() { return session->Doc(); }
    // A key pressed after the program has been idle, which brings the commands' states up to date.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QCoreApplication::processEvents();
        frame->Router().UpdateAll();
        QTest::keyClick(view, Qt::Key(key), modifiers);
    }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Key(Qt::Key_Y, Qt::ControlModifier); }
    // A menu command, chosen as the menu chooses it.
    void Menu(int id)
    {
        QCoreApplication::processEvents();
        frame->Router().UpdateAll();
        QAction* action = frame->Router().FindAction(id);
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
    }
    bool Enabled(int id)
    {
        frame->Router().UpdateAll();
        return frame->Router().FindAction(id)->isEnabled();
    }
    // A command whose Section Options sheet the user takes as it shows; the document window then
    // has the keyboard again.
    void WithSheetTaken(const std::function<void()>& command)
    {
        WithSectionOptionsTaken(command);
        GiveKeyboard();
    }
};

// Edits of each kind, each one step; Ctrl+Z goes back over them to the state before the first
// and Ctrl+Y forward again to the last, and any walk of the two lands on the states seen.
TEST_F(UndoRedoKeys, RedoGoesForwardThroughEveryStepUndoWentBackOver)
{
    using Edit = std::function<void(UndoRedoKeys&)>;
    const auto key = [](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return Edit([k, modifiers](UndoRedoKeys& t) { t.Key(k, modifiers); });
    };
    struct Case {
        const char* what;
        std::vector<Edit> edits;
        // Keys that move the caret between the edits, before the edit of the same index.
        std::vector<std::vector<int>> moves;
    };
    const Case cases[] = {
        {"typing", {key(Qt::Key_0), key(Qt::Key_1), key(Qt::Key_2)}, {{}, {Qt::Key_Right}, {Qt::Key_Right}}},
        {"measure commands",
         {key(Qt::Key_3), key(Qt::Key_4), key(Qt::Key_B, Qt::ControlModifier),
          key(Qt::Key_Insert, Qt::ControlModifier), key(Qt::Key_5)},
         {{}, {Qt::Key_Right}, {}, {}, {}}},
        {"staff commands",
         {key(Qt::Key_6), [](UndoRedoKeys& t) { t.Menu(ID_EDIT_ADD_TABLATURE_STAFF); }, key(Qt::Key_7),
          [](UndoRedoKeys& t) { t.Menu(t.view->EditCaret.Staff > 0 ? ID_EDIT_MOVE_STAFF_UP : ID_EDIT_MOVE_STAFF_DOWN); },
          [](UndoRedoKeys& t) { t.Menu(ID_EDIT_ADD_MENSURAL_STAFF); }},
         {{}, {}, {}, {}, {}}},
        {"section commands",
         {key(Qt::Key_8), [](UndoRedoKeys& t) { t.WithSheetTaken([&t] { t.Menu(ID_EDIT_ADD_SECTION); }); },
          key(Qt::Key_9),
          [](UndoRedoKeys& t) { t.WithSheetTaken([&t] { t.Menu(ID_EDIT_INSERT_SECTION); }); }},
         {{}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWindow();
        std::vector<std::vector<std::string>> seen{Music(Doc())};
        for (size_t i = 0; i < c.edits.size(); ++i) {
            for (const int move : c.moves[i])
                Key(move);
            c.edits[i](*this);
            seen.push_back(Music(Doc()));
            ASSERT_NE(seen.back(), seen[seen.size() - 2]) << "edit " << i;
        }
        const int n = int(c.edits.size());
        for (int i = 1; i <= n; ++i) {
            Undo();
            EXPECT_EQ(Music(Doc()), seen[size_t(n - i)]) << "Undo " << i;
        }
        EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
        for (int i = 1; i <= n; ++i) {
            Redo();
            EXPECT_EQ(Music(Doc()), seen[size_t(i)]) << "Redo " << i;
        }
        EXPECT_FALSE(Enabled(ID_EDIT_REDO));
        // Undo, Undo, Redo, Undo, Undo, Redo, Redo, Redo: from the last state and back to it.
        int at = n;
        for (const char step : std::string("uuruurrr")) {
            step == 'u' ? Undo() : Redo();
            at += step == 'u' ? -1 : 1;
            EXPECT_EQ(Music(Doc()), seen[size_t(at)]) << "at " << at;
        }
        Undo();
        Key(Qt::Key_1);
        EXPECT_FALSE(Enabled(ID_EDIT_REDO)) << "a new edit drops the steps to redo";
    }
}

// Forty cells typed with Enters between the measures and a stray key that the course line refuses,
// each key sent before the window had time to repaint or to bring the commands up to date: each
// cell is a step, a refused key none (nor does it cost an older one), and Ctrl+Z pressed two
// hundred times as fast goes back over the ring's 32 newest steps.
TEST_F(UndoRedoKeys, FastTypingIsOneStepPerKeyAndUndoGoesBack32Steps)
{
    NewWindow();
    std::vector<std::vector<std::string>> seen{Music(Doc())};
    for (int cell = 0; cell < 40; ++cell) {
        QTest::keyClick(view, Qt::Key(Qt::Key_0 + cell % 10));
        seen.push_back(Music(Doc()));
        QTest::keyClick(view, Qt::Key_Q);
        ASSERT_EQ(Music(Doc()), seen.back()) << "the line refuses the letter";
        QTest::keyClick(view, cell % 4 == 3 ? Qt::Key_Return : Qt::Key_Right);
        if (cell % 4 == 3 && Music(Doc()) != seen.back())
            seen.push_back(Music(Doc()));
    }
    // The last key a stray one: the ring is full and nothing took the oldest step's place.
    QTest::keyClick(view, Qt::Key_Q);
    const size_t steps = seen.size() - 1;
    ASSERT_GE(steps, 40u);
    // The program idles once before the first Ctrl+Z, which brings Undo up to date.
    frame->Router().UpdateAll();
    for (int press = 0; press < 200; ++press)
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Music(Doc()), seen[steps - 32]) << "32 steps back";
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
}

// A staff name typed into its window in the first system's indent is a step of its own, whichever
// way the window goes: the Undo of an older edit never takes the name along, and Redo brings the
// name back after it.
TEST_F(UndoRedoKeys, AStaffNameTypedIntoItsWindowIsAStepOfItsOwn)
{
    enum class Closing { ScrolledAway, NextEdit, UndoWithTheNameInItsWindow };
    const std::pair<const char*, Closing> cases[] = {
        {"the window scrolled away", Closing::ScrolledAway},
        {"the next edit", Closing::NextEdit},
        {"Ctrl+Z with the name still in its window", Closing::UndoWithTheNameInItsWindow},
    };
    const QString typed = QStringLiteral("Liuto");
    constexpr int kMeasuresPastTheWindow = 60;
    // The music, then the staves' names.
    const auto state = [this] {
        std::vector<std::string> state = Music(Doc());
        const CPiece& section = Doc().GetSection(0);
        for (int staff = 0; staff < section.GetStaffCount(); ++staff)
            state.push_back(section.Staff(staff).name.toStdString());
        return state;
    };
    const auto repaint = [this] {
        QCoreApplication::processEvents();
        view->viewport()->repaint();
        QCoreApplication::processEvents();
    };
    for (const auto& [what, closing] : cases) {
        SCOPED_TRACE(what);
        NewWindow();
        view->CurrentSection->firstSystemIndent = 250;
        // Longer than the window, which can then scroll the indent out of sight.
        while (view->CurrentSection->GetLastBarIndex() < kMeasuresPastTheWindow)
            view->CurrentSection->AppendBar();
        view->FormatMeasures(-1, -1);
        std::vector<std::vector<std::string>> seen{state()};
        // The older edit: a measure inserted, a step that holds the whole section.
        Key(Qt::Key_Insert, Qt::ControlModifier);
        seen.push_back(state());
        ASSERT_NE(seen[1], seen[0]);

        repaint();
        QTextEdit* window = view->OverlayWindows.Window(0, 0);
        ASSERT_NE(window, nullptr) << "the indent shows the staff's name";
        QTest::mouseClick(window->viewport(), Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window, typed);
        ASSERT_EQ(window->toPlainText(), typed);
        std::vector<std::string> named = seen.back();
        named[named.size() - size_t(Doc().GetSection(0).GetStaffCount())] = typed.toStdString();
        seen.push_back(named);
        GiveKeyboard();

        switch (closing) {
        case Closing::ScrolledAway:
            view->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            repaint();
            ASSERT_EQ(view->OverlayWindows.Window(0, 0), nullptr) << "no indent past the first measure";
            EXPECT_EQ(state(), seen.back()) << "the name reached its staff";
            break;
        case Closing::NextEdit:
            Key(Qt::Key_Insert, Qt::ControlModifier);
            seen.push_back(state());
            EXPECT_EQ(Doc().GetSection(0).Staff(0).name, typed);
            break;
        case Closing::UndoWithTheNameInItsWindow: break;
        }

        const int n = int(seen.size()) - 1;
        for (int i = 1; i <= n; ++i) {
            Undo();
            EXPECT_EQ(state(), seen[size_t(n - i)]) << "Undo " << i;
        }
        for (int i = 1; i <= n; ++i) {
            Redo();
            EXPECT_EQ(state(), seen[size_t(i)]) << "Redo " << i;
        }
        EXPECT_FALSE(Enabled(ID_EDIT_REDO));
    }
}

// Ctrl+Z and Ctrl+Y pressed while a staff name's box has the caret are the document's Undo and
// Redo: the typed name is a step of its own, and after every key the box shows the name that the
// staff holds. A fret typed afterwards brings back nothing that Undo took.
TEST_F(UndoRedoKeys, UndoAndRedoKeysInAStaffNameBoxShowWhatTheStaffHolds)
{
    NewWindow();
    view->CurrentSection->firstSystemIndent = 250;
    const auto box = [this] {
        QCoreApplication::processEvents();
        view->viewport()->repaint();
        QCoreApplication::processEvents();
        return view->OverlayWindows.Window(0, 0);
    };
    const auto stored = [this] { return Doc().GetSection(0).Staff(0).name; };
    const auto typeName = [&](const QString& name) {
        QTextEdit* window = box();
        ASSERT_NE(window, nullptr) << "the indent shows the staff's name";
        QTest::mouseClick(window->viewport(), Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window, name);
        ASSERT_EQ(window->toPlainText(), name);
    };
    // "Lute", then a fret on the staff, which makes the name a step before its own.
    typeName(QStringLiteral("Lute"));
    GiveKeyboard();
    Key(Qt::Key_0);
    ASSERT_EQ(stored(), QStringLiteral("Lute"));
    // "Bass" over it, the caret left in the box.
    typeName(QStringLiteral("Bass"));

    const struct {
        char key;
        const char* name;
    } walk[] = {{'z', "Lute"}, {'z', "Lute"}, {'z', ""}, {'y', "Lute"}, {'y', "Lute"}, {'y', "Bass"}, {'z', "Lute"}};
    for (const auto& step : walk) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QCoreApplication::processEvents();
        frame->Router().UpdateAll();
        QTest::keyClick(focused, step.key == 'z' ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        QTextEdit* window = box();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(stored(), QString::fromLatin1(step.name)) << "Ctrl+" << char(std::toupper(step.key));
        EXPECT_EQ(window->toPlainText(), stored()) << "Ctrl+" << char(std::toupper(step.key));
    }
    EXPECT_EQ(QApplication::focusWidget(), view->OverlayWindows.Window(0, 0)) << "the caret stays in the box";

    GiveKeyboard();
    Key(Qt::Key_Right);
    Key(Qt::Key_1);
    EXPECT_EQ(stored(), QStringLiteral("Lute"));
    EXPECT_EQ(box()->toPlainText(), QStringLiteral("Lute"));
}

} // namespace
