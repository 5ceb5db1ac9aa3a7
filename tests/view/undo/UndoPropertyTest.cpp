// Random edits as a user makes them, through the view's keys and commands, over the test documents
// with fixed seeds: every edit that changes the document is one undo step, and Undo, step by step,
// brings back the document exactly as it was before each edit.
#include "UndoMusic.h"
#include "view/input/KeyboardFixture.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/small/CDialogBarSel.h"

#include <functional>
#include <random>

namespace {

using namespace edit_fixtures;

constexpr int kSeedsPerDocument = 2;
constexpr int kFewestEdits = 5;
constexpr int kMostEdits = 40;

struct Action {
    std::string name;
    std::function<void()> run;
};

struct Step {
    QByteArray before;
    bool modified;
    std::string what;
};

struct UndoProperty : KeyboardFixture {
    std::mt19937 random;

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

    std::vector<Action> Actions(CVelmaroView* view)
    {
        const auto key = [view](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            return [view, k, modifiers] { Press(view, k, modifiers); };
        };
        const auto command = [view](int id) { return [view, id] { Command(view, id); }; };
        std::vector<Action> actions = {
            {"a click on a note place", [this, view] {
                 CPiece& section = *view->CurrentSection;
                 const int staff = Pick(section.GetStaffCount());
                 const int measure = Pick(section.GetLastBarIndex() + 1);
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
                 dialogs->barSelection.answers.push_back(BarSelectionValues{
                     first + 1, first + 1 + Pick(3), top + 1, top + 1 + Pick(section.GetStaffCount() - top)});
                 Command(view, ID_EDIT_SET_SELECTION);
             }},
            {"MIDI Tempo", [this, view] {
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
                 const int section = Pick(Doc().GetLastSectionIndex() + 1);
                 dialogs->reorderSections.answers.push_back(std::function<void(CVelmaroDoc&)>(
                     [section](CVelmaroDoc& doc) { doc.MoveSection(section, true); }));
                 Command(view, ID_EDIT_REORDER_SECTIONS);
             }},
        };
        // Characters: frets and letters, rhythm digits, the sign keys and the others a user types.
        for (const QString& typed : {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("e"), QStringLiteral("h"),
                                     QStringLiteral("k"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
                                     QStringLiteral("#"), QStringLiteral("+"), QStringLiteral("x"), QStringLiteral(","),
                                     QStringLiteral("."), QStringLiteral("/"), QStringLiteral("*"), QStringLiteral("-"),
                                     QStringLiteral(" "), QStringLiteral("\\"), QStringLiteral(">")})
            actions.push_back({"typed " + typed.toStdString(), [view, typed] { Type(view, typed); }});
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
            ID_EDIT_SHIFT_NOTES_RIGHT, ID_EDIT_SHIFT_NOTES_LEFT,
        };
        for (const int id : commands)
            actions.push_back({"command " + std::to_string(id), command(id)});
        return actions;
    }
};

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
            auto doc = std::make_unique<CVelmaroDoc>();
            EXPECT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/pavana.qv3")));
            return doc;
        },
        [two] { return two(LuteSong(), FrenchLuteSolo(6)); },
        [two] { return two(Consort(), ShortDuet()); },
        [two] { return two(ItalianIntavolatura(), GermanTablature()); },
    };
}

TEST_F(UndoProperty, UndoStepByStepBringsBackEachStateBeforeItsEdit)
{
    const auto documents = Documents();
    for (size_t d = 0; d < documents.size(); ++d) {
        for (int seed = 1; seed <= kSeedsPerDocument; ++seed) {
            random.seed(unsigned(100 * d + seed));
            CVelmaroView* view = Open(documents[d]());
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
                const quint64 newest = view->UndoRing.NewestToken().serial;
                action.run();
                // The window paints between two actions, as it does for a user.
                QCoreApplication::processEvents();
                trail += action.name + "; ";
                dialogs->barSelection.answers.clear();
                dialogs->midiTempo.answers.clear();
                dialogs->transposeSteps.answers.clear();
                dialogs->newSection.answers.clear();
                dialogs->reorderSections.answers.clear();
                messages->messages.clear();
                // A change without a step of its own is the layout settling measures, which the
                // newest step keeps; Undo of that step shows whether it did.
                if (view->UndoRing.NewestToken().serial != newest)
                    steps.push_back({before, modified, trail});
            }
            const size_t undoable = std::min(steps.size(), size_t(UndoRing::kSlots));
            for (size_t i = 0; i < undoable; ++i) {
                const Step& step = steps[steps.size() - 1 - i];
                ASSERT_TRUE(Run(view, ID_EDIT_UNDO)) << "document " << d << ", seed " << seed;
                QCoreApplication::processEvents();
                const QByteArray now = Bytes(Doc());
                EXPECT_TRUE(SameMusic(now, step.before))
                    << "document " << d << ", seed " << seed
                    << ", after the Undo of the last of: " << step.what;
                EXPECT_EQ(Doc().IsModified(), step.modified) << "document " << d << ", seed " << seed;
            }
            EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO)) << "document " << d << ", seed " << seed;
        }
    }
}

} // namespace
