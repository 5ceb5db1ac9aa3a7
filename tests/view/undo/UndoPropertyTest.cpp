// Random edits as a user makes them, through the view's keys and commands, the Measure Attributes
// box, the option sheets, mouse drags and the chord keys, over the test documents with fixed seeds:
// every edit that changes the document is one undo step, Undo and Redo walk back and forth over
// the steps landing on the states before and after each, and Undo, step by step, brings back the
// document exactly as it was before each edit.
#include "UndoMusic.h"
#include "view/MouseFixture.h"
#include "view/input/KeyboardFixture.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/measure-attributes/CBarAttrPage1.h"
#include "dialogs/measure-attributes/CBarAttrPage2.h"
#include "dialogs/measure-attributes/CBarAttribDialog.h"
#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/small/CDialogBarSel.h"

#include <QAbstractButton>
#include <QTabWidget>

#include <functional>
#include <iterator>
#include <random>

namespace {

using namespace edit_fixtures;

// Seeds 1 and 2 give each document one sequence outside page editing mode and one in it, because
// the test picks the mode by whether the seed is even.
constexpr int kSeedsPerDocument = 2;
// Both ends are included: the test adds Pick(40 - 5 + 1), which is 0 to 35, to 5, so a sequence
// has 5 to 40 actions. Not each of them makes a step.
constexpr int kFewestEdits = 5;
constexpr int kMostEdits = 40;
// Undos and Redos in the random walk over the steps.
constexpr int kWalkSteps = 24;
// The Measure Attributes pages the walk clicks, and their buttons.
constexpr int kEndingsTab = 0;
// A button is looked up only on the page with this index, so an index must stay paired with its
// own button list; with the wrong page the lookup is for a control that belongs to another one.
constexpr int kMeterTab = 1;
const int kEndingButtons[] = {CBarAttrPage1::IDC_FIRST_ENDING, CBarAttrPage1::IDC_DOUBLE_BAR,
                              CBarAttrPage1::IDC_DASHED_BAR, CBarAttrPage1::IDC_REPEAT_OPENING,
                              CBarAttrPage1::IDC_REMOVE_ALL};
const int kMeterButtons[] = {CBarAttrPage2::IDC_METER_C, CBarAttrPage2::IDC_METER_3, CBarAttrPage2::IDC_METER_CUT_C,
                             CBarAttrPage2::IDC_METER_REMOVE};

// One thing the walk can do. The name goes into the trail printed on failure; run draws its own
// random values when it is called, not when the list is built.
struct Action {
    std::string name;
    std::function<void()> run;
};

// What is known about one undo step: the document's bytes and modified flag just before the action
// that made it, and in `what` the whole trail of actions up to and including that one, so that a
// failure can be replayed by reading it.
struct Step {
    QByteArray before;
    bool modified;
    std::string what;
};

// One generator serves the choice of actions, their values and the walk over the steps. An added
// draw, or a new entry in the action list, therefore changes what follows in a seed's sequence.
struct UndoProperty : KeyboardFixture {
    std::mt19937 random;

    // Gives 0 to count - 1. A count of zero or less is taken as 1 and gives 0, which keeps the
    // remainder from dividing by zero, but the caller must then be able to use index 0.
    int Pick(int count) { return int(random() % unsigned(std::max(count, 1))); }

    // Runs a command as a menu or its key does: only while it is enabled; a key's command that has
    // no update handler is always on.
    static void Command(CVelmaroView* view, int id)
    {
        CommandUpdate update(id);
        if (view->OnUpdateCmdUI(update) && !update.IsEnabled())
            return;
        view->OnCmdMsg(id);
    }

    // A button of a page of the view's Measure Attributes box, clicked as the user clicks it.
    static void ClickBoxButton(CVelmaroView* view, int tab, int id)
    {
        // The cast gives null when no box is open or it is of another type, and the click is then
        // skipped without failing.
        auto* box = dynamic_cast<CBarAttribDialog*>(view->MeasureBox);
        if (!box)
            return;
        box->Sheet()->Pages()->setCurrentIndex(tab);
        // QAbstractButton::click() does nothing on a disabled button, so a choice the box does not
        // offer at the caret is passed over, as it is for a user.
        if (auto* button = FindControl<QAbstractButton>(*box->Sheet()->Pages()->widget(tab), id))
            button->click();
    }
    // A drag of the caret measure's bar line, or of the caret's column, by a random distance.
    void Drag(CVelmaroView* view, bool barLine)
    {
        if (!view->CurrentPageLine || view->PageMode)
            return;
        const PageLine& line = *view->CurrentPageLine;
        const int measure = view->EditCaret.Measure;
        if (!line.Contains(measure))
            return;
        const int staff = view->EditCaret.Staff;
        const int y = MouseFixture::StaffTop(view, staff) + view->TabLinePitch;
        // Bar lines are stored per line of the page, so the index counts from the line's first
        // measure: on a line starting at measure 4, measure 6 is entry 2. The Contains check above
        // keeps the index in range.
        const int x = barLine ? line.BarLineX[size_t(measure - line.FirstMeasure)]
                              : MouseFixture::ColumnX(view, staff, measure, view->EditCaret.Column);
        // Pick(5) - 2 is -2 to 2, so the drag goes up to one unit either way in half units: with a
        // unit of 10, by -10, -5, 0, 5 or 10. Zero is a press and release in place, which is also
        // worth trying.
        const int by = (Pick(5) - 2) * view->ViewSpacingUnit.Unit / 2;
        MouseFixture::Press(view, QPoint(x, y));
        // The timer's handler is called directly between the press and the first move, so the drag
        // does not depend on real time passing.
        view->OnTimer(CVelmaroView::TIMER_DRAG_HOVER);
        MouseFixture::Move(view, QPoint(x + by / 2, y));
        MouseFixture::Move(view, QPoint(x + by, y));
        MouseFixture::Release(view, QPoint(x + by, y));
    }

    // The actions hold this view's pointer and must not outlive it; the test builds the list anew
    // after each Open. Actions that open a dialog queue its answer first and then run the command,
    // since the dialog asks while the command runs.
    std::vector<Action> Actions(CVelmaroView* view)
    {
        const auto key = [view](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            return [view, k, modifiers] { Press(view, k, modifiers); };
        };
        // Both helpers return closures that copy their arguments, because the action runs long
        // after the helper's call has ended.
        const auto command = [view](int id) { return [view, id] { Command(view, id); }; };
        std::vector<Action> actions = {
            {"a click on a note place", [this, view] {
                 CPiece& section = *view->CurrentSection;
                 const int staff = Pick(section.GetStaffCount());
                 const int measure = Pick(section.GetLastBarIndex() + 1);
                 // The columns are those of the first layer. Pick(columns + 1) also allows the
                 // place just after the last column: with 4 columns, 0 to 4.
                 const int columns = section.BarAt(staff, 0, measure).GetColumnCount();
                 view->PlaceCaret(staff, measure, Pick(columns + 1), Pick(9));
             }},
            {"Left", key(Qt::Key_Left)},
            {"Right", key(Qt::Key_Right)},
            {"Up", key(Qt::Key_Up)},
            {"Down", key(Qt::Key_Down)},
            {"Home", key(Qt::Key_Home)},
            {"End", key(Qt::Key_End)},
            {"Enter", key(Qt::Key_Return)},
            {"Insert", key(Qt::Key_Insert)},
            {"Delete", key(Qt::Key_Delete)},
            {"keypad 5", [view] { Press(view, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5")); }},
            {"keypad decimal", [view] { Press(view, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral(".")); }},
            {"a selection", [this, view] {
                 const CPiece& section = *view->CurrentSection;
                 const int first = Pick(section.GetLastBarIndex() + 1);
                 const int top = Pick(section.GetStaffCount());
                 // The dialog counts from 1. The last measure may lie past the section's end: in
                 // six measures, first = 5 asks for 6 to 6, 7 or 8. The last staff stays inside:
                 // with three staves and top = 1, it is 2 or 3.
                 dialogs->barSelection.answers.push_back(BarSelectionValues{
                     first + 1, first + 1 + Pick(3), top + 1, top + 1 + Pick(section.GetStaffCount() - top)});
                 Command(view, ID_EDIT_SET_SELECTION);
             }},
            {"MIDI Tempo", [this, view] {
                 // Only 60, 70, 80 and 90 come up, so a tempo is often set again to what it was,
                 // which tries the command with nothing to change.
                 dialogs->midiTempo.answers.push_back(MidiTempoValues{60 + 10 * Pick(4), 4});
                 Command(view, ID_MIDI_TEMPO);
             }},
            {"Transpose Section", [this, view] {
                 dialogs->transposeSteps.answers.push_back(Pick(5) - 2);
                 Command(view, ID_EDIT_TRANSPOSE_SECTION);
             }},
            {"Insert New Section", [this, view] {
                 dialogs->newSection.answers.push_back(DialogScript<SectionOptions>::Reply::Make(
                     [](const SectionOptions& shown) { return std::optional(shown); }));
                 Command(view, ID_EDIT_INSERT_SECTION);
             }},
            {"Add New Section", [this, view] {
                 dialogs->newSection.answers.push_back(DialogScript<SectionOptions>::Reply::Make(
                     [](const SectionOptions& shown) { return std::optional(shown); }));
                 Command(view, ID_EDIT_ADD_SECTION);
             }},
            {"page editing mode", command(ID_OPTIONS_PAGE_EDITING_MODE)},
            {"Reorder Sections", [this, view] {
                 // The section is drawn before the command and copied into the callback, which
                 // runs on the document inside the command.
                 const int section = Pick(Doc().GetLastSectionIndex() + 1);
                 dialogs->reorderSections.answers.push_back(std::function<void(CVelmaroDoc&)>(
                     [section](CVelmaroDoc& doc) { doc.MoveSection(section, true); }));
                 Command(view, ID_EDIT_REORDER_SECTIONS);
             }},
            {"Section Options", [this, view] {
                 const int style = 1 + Pick(8);
                 const int tuned = Pick(view->CurrentSection->GetStaffCount());
                 // The shift is -1, 0 or 1. Together with the style, the answer may or may not
                 // differ from what the sheet showed.
                 const int shift = Pick(3) - 1;
                 dialogs->sectionOptions.answers.push_back(DialogScript<SectionOptions>::Reply::Make(
                     [style, tuned, shift](const SectionOptions& shown) {
                         SectionOptions chosen = shown;
                         chosen.styles.tabStyle = style;
                         // Without an instrument, or with fewer tunings than staves, only the
                         // style changes. A shift of -1 becomes 255 as a quint8, and on an 8-bit
                         // pitch the sum wraps: 60 + 255 = 315, kept as 59.
                         if (chosen.instrument && size_t(tuned) < chosen.instrument->tunings.size())
                             chosen.instrument->tunings[size_t(tuned)].pitch[0] += quint8(shift);
                         return std::optional(chosen);
                     }));
                 Command(view, ID_OPTIONS_SECTION);
             }},
            {"Notation Style", [this, view] {
                 const int style = 1 + Pick(3);
                 dialogs->notationStyles.answers.push_back(DialogScript<StyleOptions>::Reply::Make(
                     [style](const StyleOptions& shown) {
                         StyleOptions chosen = shown;
                         chosen.mensStyle = style;
                         return std::optional(chosen);
                     }));
                 Command(view, ID_OPTIONS_NOTATION_STYLE);
             }},
            {"a measure box ending or bar line", [this, view] {
                 ClickBoxButton(view, kEndingsTab, kEndingButtons[Pick(int(std::size(kEndingButtons)))]);
             }},
            {"a measure box meter", [this, view] {
                 ClickBoxButton(view, kMeterTab, kMeterButtons[Pick(int(std::size(kMeterButtons)))]);
             }},
            {"a bar line dragged", [this, view] { Drag(view, true); }},
            {"a column dragged", [this, view] { Drag(view, false); }},
        };
        // Characters: frets and letters, rhythm digits, the sign keys and the others a user types.
        for (const QString& typed : {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("e"), QStringLiteral("h"),
                                     QStringLiteral("k"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
                                     QStringLiteral("#"), QStringLiteral("+"), QStringLiteral("x"), QStringLiteral(","),
                                     QStringLiteral("."), QStringLiteral("/"), QStringLiteral("*"), QStringLiteral("-"),
                                     QStringLiteral(" "), QStringLiteral("\\"), QStringLiteral(">")})
            actions.push_back({"typed " + typed.toStdString(), [view, typed] { Type(view, typed); }});
        // Many of these are disabled at a given caret or selection; Command then skips them, and
        // the action passes without an edit.
        const int commands[] = {
            ID_EDIT_SPLIT_MEASURE, ID_EDIT_JOIN_TO_LEFT, ID_EDIT_DELETE_MEASURE, ID_EDIT_INSERT_MEASURE,
            ID_INSERT_COLUMN, ID_EDIT_DOUBLE_RHYTHMIC_VALUES, ID_EDIT_HALF_RHYTHMIC_VALUES, ID_EDIT_REBEAM_NOTES,
            ID_EDIT_CLEAN_RHYTHMIC_VALUES, ID_EDIT_FILL_RHYTHMIC_VALUES, ID_EDIT_RHYTHMIC_SIGN_ON_MAIN_BEAT,
            ID_EDIT_OCTAVE_HIGHER, ID_EDIT_OCTAVE_LOWER, ID_EDIT_MOVE_NOTE_UP, ID_EDIT_MOVE_NOTE_DOWN,
            ID_MOVE_TO_NEXT_COLUMN, ID_MOVE_TO_PREVIOUS_COLUMN, ID_MOVE_TO_LINE_ABOVE, ID_MOVE_TO_LINE_BELOW,
            ID_EDIT_MOVE_STAFF_UP, ID_EDIT_MOVE_STAFF_DOWN, ID_EDIT_ADD_LAYER, ID_EDIT_DELETE_LAYER,
            ID_VIEW_NEXT_LAYER, ID_VIEW_PREVIOUS_LAYER, ID_EDIT_MERGE_STAVES, ID_EDIT_EXPLODE_STAFF,
            ID_EDIT_ADD_MENSURAL_STAFF, ID_EDIT_ADD_TABLATURE_STAFF, ID_EDIT_DELETE_STAFF, ID_VIEW_NEXT_STAFF,
            ID_EDIT_DELETE_SECTION, ID_VIEW_NEXT_SECTION, ID_VIEW_PREVIOUS_SECTION, ID_EDIT_COPY, ID_EDIT_CUT,
            ID_EDIT_PASTE, ID_EDIT_DELETE_CHORD_DISPLACEMENTS, ID_EDIT_EXCHANGE_LAYER_1, ID_EDIT_EXCHANGE_LAYER_2,
            ID_EDIT_SHIFT_NOTES_RIGHT, ID_EDIT_SHIFT_NOTES_LEFT, ID_EDIT_DISPLACE_CHORD_LEFT,
            ID_EDIT_DISPLACE_CHORD_RIGHT, ID_EDIT_DISPLACE_TIME_LEFT, ID_EDIT_DISPLACE_TIME_RIGHT,
        };
        for (const int id : commands)
            actions.push_back({"command " + std::to_string(id), command(id)});
        return actions;
    }
};

// Returns makers instead of documents: Open takes over the document it is given, and each seed
// needs a fresh one that earlier edits have not touched.
std::vector<std::function<std::unique_ptr<CVelmaroDoc>()>> Documents()
{
    const auto two = [](std::unique_ptr<CPiece> first, std::unique_ptr<CPiece> second) {
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(first));
        sections.push_back(std::move(second));
        return LaidOutDocument(std::move(sections));
    };
    return {
        [] {
            // The check is EXPECT because ASSERT returns without a value, which a lambda returning
            // a document cannot do.
            auto doc = std::make_unique<CVelmaroDoc>();
            EXPECT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/pavana.qv3")));
            return doc;
        },
        [two] { return two(LuteSong(), FrenchLuteSolo(6)); },
        [two] { return two(Consort(), ShortDuet()); },
        [two] { return two(ItalianIntavolatura(), GermanTablature()); },
    };
}

// Each sequence has three parts: random actions, noting the state before each new step; a random
// walk of Undo and Redo over those states; then Redo to the end and Undo all the way down,
// checking the modified flag too.
TEST_F(UndoProperty, UndoAndRedoWalkOverTheStepsOfRandomEdits)
{
    const auto documents = Documents();
    dialogs->boxes.offered = true;
    // ClickBoxButton needs a real CBarAttribDialog; with any other box its cast fails and the
    // measure box actions would quietly do nothing.
    dialogs->boxes.realMeasureBox = true;
    for (size_t d = 0; d < documents.size(); ++d) {
        for (int seed = 1; seed <= kSeedsPerDocument; ++seed) {
            // Seeding anew for each sequence lets one be repeated without those before it.
            // Document 2 with seed 1 uses 201, and the numbers stay distinct up to 100 seeds per
            // document.
            random.seed(unsigned(100 * d + seed));
            CVelmaroView* view = Open(documents[d]());
            ASSERT_TRUE(Run(view, ID_VIEW_MEASURE_ATTRIBUTES));
            const std::vector<Action> actions = Actions(view);
            // Every other sequence edits in page editing mode.
            if ((seed % 2 == 0) != (view->PageMode != 0))
                Command(view, ID_OPTIONS_PAGE_EDITING_MODE);
            const int edits = kFewestEdits + Pick(kMostEdits - kFewestEdits + 1);
            std::vector<Step> steps;
            std::string trail;
            for (int i = 0; i < edits; ++i) {
                const Action& action = actions[size_t(Pick(int(actions.size())))];
                const QByteArray before = Bytes(Doc());
                const bool modified = Doc().IsModified();
                // A new step is told by the newest serial, not by how many steps the ring holds,
                // as that number cannot grow once the ring is full.
                const quint64 newest = view->UndoRing.NewestToken().serial;
                action.run();
                // The window paints between two actions, as it does for a user.
                QCoreApplication::processEvents();
                trail += action.name + "; ";
                // A disabled command leaves its queued answer unused. Left there, it would answer
                // a later dialog in place of that action's own answer.
                dialogs->barSelection.answers.clear();
                dialogs->midiTempo.answers.clear();
                dialogs->transposeSteps.answers.clear();
                dialogs->newSection.answers.clear();
                dialogs->reorderSections.answers.clear();
                dialogs->sectionOptions.answers.clear();
                dialogs->notationStyles.answers.clear();
                messages->messages.clear();
                // A change without a step of its own is the layout settling measures, which the
                // newest step keeps; Undo of that step shows whether it did.
                if (view->UndoRing.NewestToken().serial != newest)
                    steps.push_back({before, modified, trail});
            }
            // The ring keeps a limited number of steps, so older ones cannot be undone: if it had
            // 30 slots, 35 steps would leave 30 to walk over.
            const size_t undoable = std::min(steps.size(), size_t(UndoRing::kSlots));
            // The states the walk lands on: before each step, and the last one seen.
            std::vector<QByteArray> states;
            // states[i] is the document before step i, and the entry after them is the final one:
            // three steps give four states. Undo of step i lands on states[i], Redo of it on
            // states[i + 1].
            for (const Step& step : steps)
                states.push_back(step.before);
            states.push_back(Bytes(Doc()));
            const size_t last = steps.size();
            size_t at = last;
            for (int walk = 0; walk < kWalkSteps && undoable > 0; ++walk) {
                // At the newest state only Undo is possible, at the oldest reachable one only
                // Redo; between them a coin decides. With last = 5 and undoable = 3, `at` stays
                // within 2 to 5.
                const bool undo = at == last || (at > last - undoable && Pick(2) == 0);
                ASSERT_TRUE(Run(view, undo ? ID_EDIT_UNDO : ID_EDIT_REDO))
                    << "document " << d << ", seed " << seed << ", walk " << walk;
                QCoreApplication::processEvents();
                at = undo ? at - 1 : at + 1;
                EXPECT_TRUE(SameMusic(Bytes(Doc()), states[at]))
                    << "document " << d << ", seed " << seed << ", walk " << walk << (undo ? ", Undo" : ", Redo")
                    << " to the state before the last of: " << (at < last ? steps[at].what : trail);
            }
            // The walk may stop anywhere, so the steps are redone to the end first; the countdown
            // below assumes that the next Undo is that of the newest step.
            while (at < last) {
                ASSERT_TRUE(Run(view, ID_EDIT_REDO)) << "document " << d << ", seed " << seed;
                ++at;
            }
            EXPECT_TRUE(SameMusic(Bytes(Doc()), states[last])) << "document " << d << ", seed " << seed;
            for (size_t i = 0; i < undoable; ++i) {
                // Newest first: with five steps, i = 0 is step 4, i = 1 is step 3.
                const Step& step = steps[steps.size() - 1 - i];
                ASSERT_TRUE(Run(view, ID_EDIT_UNDO)) << "document " << d << ", seed " << seed;
                QCoreApplication::processEvents();
                const QByteArray now = Bytes(Doc());
                EXPECT_TRUE(SameMusic(now, step.before))
                    << "document " << d << ", seed " << seed
                    << ", after the Undo of the last of: " << step.what;
                // Undo must restore the modified flag as well as the music, so a step made on an
                // unmodified document leaves it unmodified again.
                EXPECT_EQ(Doc().IsModified(), step.modified) << "document " << d << ", seed " << seed;
            }
            // Nothing may be left to undo. This catches an action that made two steps, since the
            // loop above notes only one for each action; it also holds for a sequence that made
            // none.
            EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO)) << "document " << d << ", seed " << seed;
        }
    }
}

} // namespace
