// Each edit is one undo step that brings back exactly what was there: commands that reach many
// measures, the measures the layout settles after an edit, the commands that move staves and
// sections (which keep the history of every window), and keys held with Alt or Ctrl, which edit
// nothing.
#include "UndoMusic.h"
#include "view/input/KeyboardFixture.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/section-options/SectionOptions.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "platform/services/ReportedCall.h"
#include "view/hosts/ViewNoteBoxHost.h"

#include <QDir>

#include <functional>
#include <type_traits>

namespace {

using namespace edit_fixtures;

constexpr int kVoice = 0;
constexpr int kLute = 1;
constexpr int kFirstCourse = 3;

struct UndoSteps : KeyboardFixture {
    // A lute song (a voice over a lute, six measures) and a French lute solo of eight.
    CVelmaroView* OpenSongAndSolo()
    {
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(LuteSong());
        sections.push_back(FrenchLuteSolo(8));
        return Open(LaidOutDocument(std::move(sections)));
    }
    // A fret typed on the first course line, as a keyboard types it.
    static void TypeFret(CVelmaroView* view, int staff, int measure)
    {
        Caret(view, staff, measure, 0, kFirstCourse);
        Type(view, QStringLiteral("e"));
    }
    QByteArray BarBytes(int section, int staff, int measure)
    {
        return Bytes(Doc().GetSection(section).BarAt(staff, 0, measure));
    }
};

// Commands over many measures take one step for all of them: an Undo never brings back one
// measure and leaves the others changed.
TEST_F(UndoSteps, ACommandOverManyMeasuresIsOneStep)
{
    struct Case {
        const char* what;
        int staff;
        std::function<void(UndoSteps&, CVelmaroView*)> prepare;
        int command;
    };
    const Case cases[] = {
        {"Double Rhythmic Values", kVoice, {}, ID_EDIT_DOUBLE_RHYTHMIC_VALUES},
        {"Half Rhythmic Values", kVoice, {}, ID_EDIT_HALF_RHYTHMIC_VALUES},
        {"MIDI Tempo, which takes a later marking that repeats it away", kVoice,
         [](UndoSteps& t, CVelmaroView*) {
             for (const int staff : {kVoice, kLute})
                 t.Doc().GetSection(0).BarAt(staff, 0, 4).tempo = 90;
             t.dialogs->midiTempo.answers.push_back(MidiTempoValues{90, CBar::kDefaultBeatCode});
         },
         ID_MIDI_TEMPO},
        {"Delete Chord Displacements", kLute,
         [](UndoSteps& t, CVelmaroView* view) {
             for (int measure = 1; measure <= 3; ++measure)
                 t.Doc().GetSection(0).BarAt(kLute, 0, measure).SetFineOffsetSteps(6, 0);
             view->MeasureSelection.FirstMeasure = 1;
             view->MeasureSelection.LastMeasure = 3;
             view->MeasureSelection.FirstStaff = view->MeasureSelection.LastStaff = kLute;
         },
         ID_EDIT_DELETE_CHORD_DISPLACEMENTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = OpenSongAndSolo();
        const QByteArray untyped = BarBytes(0, kLute, 2);
        TypeFret(view, kLute, 2);
        PutCaret(view, c.staff, 1, 0);
        if (c.prepare)
            c.prepare(*this, view);
        const QByteArray before = Bytes(Doc());

        ASSERT_TRUE(view->OnCmdMsg(c.command));
        ASSERT_NE(Bytes(Doc()), before);
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(Bytes(Doc()), before) << "the command comes back whole";
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(BarBytes(0, kLute, 2), untyped) << "then the fret before it";
    }
}

// An edit that finds nothing to change takes no step: the ring, the redo record and the modified
// flag stay as they were.
TEST_F(UndoSteps, AnEditThatChangesNothingTakesNoStep)
{
    struct Case {
        const char* what;
        bool blank;  // a staff without notes in place of the song and solo
        std::function<void(UndoSteps&, CVelmaroView*)> prepare;
        int command;
    };
    const Case cases[] = {
        {"Rebeam Notes a second time", false,
         [](UndoSteps&, CVelmaroView* view) { view->OnCmdMsg(ID_EDIT_REBEAM_NOTES); }, ID_EDIT_REBEAM_NOTES},
        {"Double Rhythmic Values of a staff without signs", true, {}, ID_EDIT_DOUBLE_RHYTHMIC_VALUES},
        {"Half Rhythmic Values of a staff without signs", true, {}, ID_EDIT_HALF_RHYTHMIC_VALUES},
        {"Delete Chord Displacements where there are none", false,
         [](UndoSteps&, CVelmaroView* view) {
             view->MeasureSelection.FirstMeasure = 1;
             view->MeasureSelection.LastMeasure = 3;
             view->MeasureSelection.FirstStaff = view->MeasureSelection.LastStaff = kLute;
         },
         ID_EDIT_DELETE_CHORD_DISPLACEMENTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = c.blank ? Open(LaidOutDocument(MakeSection(u"T", 2, QStringLiteral("Blank"))))
                                     : OpenSongAndSolo();
        const int staff = c.blank ? 0 : kLute;
        // Something to redo, which the command must leave (Rebeam's first run takes it).
        TypeFret(view, staff, 1);
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        PutCaret(view, staff, 1, 0);
        if (c.prepare)
            c.prepare(*this, view);
        const QByteArray before = Bytes(Doc());
        const int snapshots = SnapshotCount(view);
        const bool modified = Doc().IsModified();
        const bool redo = Enabled(view, ID_EDIT_REDO);

        view->OnCmdMsg(c.command);
        EXPECT_TRUE(SameMusic(Bytes(Doc()), before));
        EXPECT_EQ(SnapshotCount(view), snapshots);
        EXPECT_EQ(Doc().IsModified(), modified);
        EXPECT_EQ(Enabled(view, ID_EDIT_REDO), redo);
    }
}

// A command whose dialog is answered OK as it shows, or that finds nothing to change, after an
// edit: no step of its own, so that Undo takes back the edit; the document as modified as the edit
// left it. A dialog that fails leaves no step either.
TEST_F(UndoSteps, NoChangeAfterAnEditIsNoStep)
{
    const auto asShown = [](auto& script) {
        using Script = std::remove_reference_t<decltype(script)>;
        script.answers.push_back(typename Script::Reply::Make([](const auto& shown) { return std::optional(shown); }));
    };
    struct Case {
        const char* what;
        const char* file;
        // The edit, made with the caret on the first column.
        int edit;
        std::function<void(UndoSteps&, CVelmaroView*)> prepare;
        int command;
    };
    const Case cases[] = {
        {"Section Options", "pavana.qv3", ID_EDIT_INSERT_MEASURE,
         [&](UndoSteps& t, CVelmaroView*) { asShown(t.dialogs->sectionOptions); }, ID_OPTIONS_SECTION},
        {"Page & Layout Options", "pavana.qv3", ID_EDIT_INSERT_MEASURE,
         [&](UndoSteps& t, CVelmaroView*) { asShown(t.dialogs->pageLayout); }, ID_OPTIONS_PAGE_LAYOUT},
        {"Page Setup", "pavana.qv3", ID_EDIT_INSERT_MEASURE,
         [&](UndoSteps& t, CVelmaroView*) { asShown(t.dialogs->pageSetup); }, ID_FILE_PAGE_SETUP},
        {"Alternative Tablature symbols", "ten-course.qv3", ID_EDIT_INSERT_MEASURE,
         [&](UndoSteps& t, CVelmaroView*) { asShown(t.dialogs->alternativeLetters); }, ID_OPTIONS_ALTERNATIVE_SYMBOLS},
        {"Octave Lower on a new staff-notation staff", "minimal.qv3", ID_EDIT_ADD_MENSURAL_STAFF,
         [](UndoSteps&, CVelmaroView* view) { PutCaret(view, 1, 0, 0); }, ID_EDIT_OCTAVE_LOWER},
        {"Octave Higher on a new staff-notation staff", "minimal.qv3", ID_EDIT_ADD_MENSURAL_STAFF,
         [](UndoSteps&, CVelmaroView* view) { PutCaret(view, 1, 0, 0); }, ID_EDIT_OCTAVE_HIGHER},
        {"Transpose Section of a new empty section", "minimal.qv3", ID_EDIT_ADD_SECTION,
         [](UndoSteps& t, CVelmaroView*) { t.dialogs->transposeSteps.answers.push_back(2); }, ID_EDIT_TRANSPOSE_SECTION},
        {"Transpose Staff by no half steps", "pavana.qv3", ID_EDIT_INSERT_MEASURE,
         [](UndoSteps& t, CVelmaroView*) { t.dialogs->transposeSteps.answers.push_back(0); }, ID_EDIT_TRANSPOSE_STAFF},
        {"Reorder Sections moving none", "rich-book.qv3", ID_EDIT_INSERT_MEASURE,
         [](UndoSteps& t, CVelmaroView*) {
             t.dialogs->reorderSections.answers.push_back(std::function<void(CVelmaroDoc&)>([](CVelmaroDoc&) {}));
         },
         ID_EDIT_REORDER_SECTIONS},
        {"Reorder Sections failing", "rich-book.qv3", ID_EDIT_INSERT_MEASURE,
         [](UndoSteps& t, CVelmaroView*) {
             t.dialogs->reorderSections.answers.push_back(std::function<void(CVelmaroDoc&)>(
                 [](CVelmaroDoc&) { throw InvalidArgumentException(QStringLiteral("entry")); }));
         },
         ID_EDIT_REORDER_SECTIONS},
        {"Staff Groups changing none", "rich-book.qv3", ID_EDIT_INSERT_MEASURE,
         [](UndoSteps& t, CVelmaroView*) {
             t.dialogs->groupStaves.answers.push_back(std::function<void(CPiece&)>([](CPiece&) {}));
         },
         ID_EDIT_GROUP_STAVES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = std::make_unique<CVelmaroDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/") + QLatin1StringView(c.file)));
        doc->SetModifiedFlag(false);
        CVelmaroView* view = Open(std::move(doc));
        asShown(dialogs->newSection);
        const QByteArray original = Bytes(Doc());
        ASSERT_TRUE(Run(view, c.edit));
        ASSERT_EQ(SnapshotCount(view), 1);
        if (c.prepare)
            c.prepare(*this, view);
        const QByteArray edited = Bytes(Doc());
        Doc().SetModifiedFlag(false);

        ASSERT_TRUE(Enabled(view, c.command));
        EXPECT_TRUE(RunReported([&] { view->OnCmdMsg(c.command); }) || c.command == ID_EDIT_REORDER_SECTIONS);
        EXPECT_TRUE(SameMusic(Bytes(Doc()), edited));
        EXPECT_EQ(SnapshotCount(view), 1);
        EXPECT_FALSE(Doc().IsModified());
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_TRUE(SameMusic(Bytes(Doc()), original)) << "the Undo takes back the edit";
    }
}

// The side button of the Ornaments page is one step, as the backslash key is: an Undo after it
// brings back the ornament's side and nothing older.
TEST_F(UndoSteps, TurningAnOrnamentToTheOtherSideIsOneStep)
{
    CVelmaroView* view = OpenSongAndSolo();
    Caret(view, kLute, 0, 0, kFirstCourse);
    Type(view, QStringLiteral("x"));
    const QByteArray crossed = Bytes(Doc());
    const auto turned = [&] {
        return Doc().GetSection(0).BarAt(kLute, 0, 0).GetNoteFlags(0, kFirstCourse) & NoteFlags::OrnamentVariant;
    };
    ViewNoteBoxHost host(*view);
    for (const bool button : {false, true}) {
        SCOPED_TRACE(button ? "the side button" : "the backslash key");
        const int snapshots = SnapshotCount(view);
        if (button)
            host.ToggleOrnamentSide();
        else
            Type(view, QStringLiteral("\\"));
        ASSERT_NE(turned(), 0u);
        EXPECT_EQ(SnapshotCount(view), snapshots + 1);
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(Bytes(Doc()), crossed) << "the cross stays, on its side";
    }
}

// The layout drops blank columns and evens out the room of meters in every measure it lays out,
// also in measures the edit did not touch: the edit's step keeps them as they were.
TEST_F(UndoSteps, MeasuresTheLayoutSettlesComeBackWithTheEdit)
{
    CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(4)));
    const CBar& next = Doc().GetSection(0).BarAt(0, 0, 2);
    const int columns = next.GetColumnCount();
    Caret(view, 0, 2, 1, kFirstCourse);
    Press(view, Qt::Key_Insert);
    ASSERT_EQ(next.GetColumnCount(), columns + 1) << "a blank column to type into";
    const QByteArray inserted = Bytes(Doc());

    // A fret in the measure before lays out the measures after it, dropping the blank column.
    TypeFret(view, 0, 1);
    ASSERT_EQ(next.GetColumnCount(), columns);
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_TRUE(SameMusic(Bytes(Doc()), inserted));
    EXPECT_TRUE(Run(view, ID_EDIT_REDO));
    EXPECT_EQ(next.GetColumnCount(), columns) << "Redo settles it again";
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_TRUE(SameMusic(Bytes(Doc()), inserted)) << "and Undo after Redo brings it back";
}

// A blank column inserted and then taken away by the layout of whatever only looks at the music
// leaves no step behind: Undo after it would change nothing the user sees.
TEST_F(UndoSteps, ABlankColumnTheLayoutTakesAwayTakesItsStepAlong)
{
    const int looks[] = {ID_GO_TO_END, ID_OPTIONS_PAGE_EDITING_MODE, ID_FILE_PRINT_PREVIEW};
    for (const char* file : {"fingered-french.qv3", "ten-course.qv3"}) {
        // The first measure, and the last, whose system break the page layout may move.
        for (const int look : looks) for (const bool last : {false, true}) {
            SCOPED_TRACE(std::string(file) + ", command " + std::to_string(look) + (last ? ", the last measure" : ""));
            auto doc = std::make_unique<CVelmaroDoc>();
            ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/") + QLatin1StringView(file)));
            CVelmaroView* view = Open(std::move(doc));
            const QByteArray opened = Bytes(Doc());
            PutCaret(view, 0, last ? Doc().GetSection(0).GetLastBarIndex() : 0, 0);
            ASSERT_TRUE(view->OnCmdMsg(ID_INSERT_COLUMN));
            ASSERT_EQ(SnapshotCount(view), 1);
            ASSERT_TRUE(view->OnCmdMsg(look));
            if (view->PreviewActive)
                view->OnEndPrintPreview();
            // The page layout may place the breaks anew; the music is as it was.
            EXPECT_TRUE(SameMusicApartFromBreaks(Bytes(Doc()), opened)) << "the blank column is gone";
            EXPECT_EQ(SnapshotCount(view), 0);
            EXPECT_FALSE(Doc().IsModified());
        }
    }
}

// A new first measure takes the opening marks of every layer: the room a later layer keeps for
// the first staff's meter stands beside that meter, so that nothing after it changes later.
TEST_F(UndoSteps, InsertMeasureAtTheStartLeavesTheNextMeasureAsItWas)
{
    auto piece = MakeSection(u"TM", 3, QStringLiteral("Air"));
    piece->tabFormat = TabFormat::French;
    piece->SelectStaff(1);
    piece->AddLayer();
    for (int i = 0; i < 3; ++i) {
        SetTab(piece->BarAt(0, 0, i), {"3a.c.a.", "3..a..."});
        SetStaff(piece->BarAt(1, 0, i), kTreble, {N('2', 4)});
        SetStaff(piece->BarAt(1, 1, i), kTreble, {N('2', 6)});
    }
    // The meter stands on the lute alone; the voice's layers keep room for it.
    CBar& first = piece->BarAt(0, 0, 0);
    first.SetBarFlags(first.TestBarFlags(0xFFFF) | kMeterC);
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    const auto flags = [this] {
        std::vector<int> all;
        const CPiece& section = Doc().GetSection(0);
        for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
            for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
                for (int measure = 0; measure < 2; ++measure)
                    all.push_back(section.BarAt(staff, layer, measure).TestBarFlags(0xFFFF));
            }
        }
        return all;
    };
    PutCaret(view, 0, 0, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_INSERT_MEASURE));
    const std::vector<int> inserted = flags();
    EXPECT_EQ(Doc().GetSection(0).BarAt(1, 1, 1).TestBarFlags(BarFlags::MeterMask), 0)
        << "no room for a meter after the measure that has it";

    TypeFret(view, 0, 0);
    EXPECT_EQ(flags(), inserted) << "typing in the new measure leaves the flags";
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(flags(), inserted);

    const QString path = QDir(scratch.Folder()).filePath(QStringLiteral("inserted.qv3"));
    ASSERT_TRUE(Doc().OnSaveDocument(path));
    auto reopened = std::make_unique<CVelmaroDoc>();
    ASSERT_TRUE(reopened->OnOpenDocument(path));
    Open(std::move(reopened));
    EXPECT_EQ(flags(), inserted) << "and the file reads back as it was";
}

// Commands that move staves and sections, or add a layer, keep every window's history: their own
// step undoes them, and the records of other windows follow the music to its new places.
TEST_F(UndoSteps, MovesOfStavesAndSectionsKeepTheHistories)
{
    struct Place {
        int section, staff;
    };
    struct Case {
        const char* what;
        Place caret;
        std::function<void(UndoSteps&)> answer;
        int command;
        Place other;       // where the other window typed
        Place otherAfter;  // where that music stands after the command
    };
    const auto accept = [](UndoSteps& t) {
        t.dialogs->newSection.answers.push_back(DialogScript<SectionOptions>::Reply::Make(
            [](const SectionOptions& shown) { return std::optional(shown); }));
    };
    const Case cases[] = {
        {"Move Staff Up", {0, kLute}, {}, ID_EDIT_MOVE_STAFF_UP, {0, kLute}, {0, kVoice}},
        {"Move Staff Down", {0, kVoice}, {}, ID_EDIT_MOVE_STAFF_DOWN, {0, kLute}, {0, kVoice}},
        {"Add Layer", {0, kVoice}, {}, ID_EDIT_ADD_LAYER, {0, kLute}, {0, kLute}},
        {"Insert New Section", {0, kLute}, accept, ID_EDIT_INSERT_SECTION, {1, 0}, {2, 0}},
        {"Add New Section", {0, kLute}, accept, ID_EDIT_ADD_SECTION, {1, 0}, {1, 0}},
        {"Reorder Sections", {0, kLute},
         [](UndoSteps& t) {
             t.dialogs->reorderSections.answers.push_back(
                 std::function<void(CVelmaroDoc&)>([](CVelmaroDoc& doc) { doc.MoveSection(1, true); }));
         },
         ID_EDIT_REORDER_SECTIONS, {1, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = OpenSongAndSolo();
        CVelmaroView* other = OpenWindow(600, 300);
        const QByteArray original = Bytes(Doc());
        const QByteArray untouched = BarBytes(c.other.section, c.other.staff, 3);
        other->GoToSection(c.other.section, 0, 0);
        TypeFret(other, c.other.staff, 3);
        view->GoToSection(c.caret.section, 0, 0);
        TypeFret(view, kLute, 1);
        const QByteArray typed = Bytes(Doc());
        PutCaret(view, c.caret.staff, 1, 0);
        if (c.answer)
            c.answer(*this);

        ASSERT_TRUE(view->OnCmdMsg(c.command));
        ASSERT_NE(Bytes(Doc()), typed);
        const QByteArray moved = Bytes(Doc());
        ASSERT_TRUE(Run(other, ID_EDIT_UNDO)) << "the other window keeps its history";
        EXPECT_EQ(BarBytes(c.otherAfter.section, c.otherAfter.staff, 3), untouched)
            << "and its Undo finds the music where it went";
        ASSERT_TRUE(Run(other, ID_EDIT_REDO));
        EXPECT_TRUE(SameMusic(Bytes(Doc()), moved));

        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_TRUE(SameMusic(Bytes(Doc()), typed)) << "Undo undoes the command";
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        ASSERT_TRUE(Run(other, ID_EDIT_UNDO));
        EXPECT_TRUE(SameMusic(Bytes(Doc()), original)) << "then the typing before it, in each window";
    }
}

// Alt and Ctrl make a key a command's key: disabled or not, the key never types into the score.
TEST_F(UndoSteps, KeysHeldWithAltOrCtrlChangeNothing)
{
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool types;
    };
    const Case cases[] = {
        {"Alt+U, Pause", Qt::Key_U, Qt::AltModifier, "u", false},
        {"Alt+S, Stop", Qt::Key_S, Qt::AltModifier, "s", false},
        {"Ctrl+E", Qt::Key_E, Qt::ControlModifier, "e", false},
        {"Alt+Shift+D", Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier, "D", false},
        {"Ctrl+Delete, Delete Measure", Qt::Key_Delete, Qt::ControlModifier, {}, false},
        {"Alt+Delete, Delete Section", Qt::Key_Delete, Qt::AltModifier, {}, false},
        {"Ctrl+Insert, Insert New Measure", Qt::Key_Insert, Qt::ControlModifier, {}, false},
        {"Alt+Insert, Insert New Section", Qt::Key_Insert, Qt::AltModifier, {}, false},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, "\r", false},
        {"the same letter alone types", Qt::Key_E, Qt::NoModifier, "e", true},
        {"Ctrl+Alt is how Windows reports AltGr, which types", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "e",
         true},
    };
    for (const Case& c : cases) {
        CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(4)));
        Caret(view, 0, 1, 1, kFirstCourse);
        const QByteArray before = Bytes(Doc());
        Press(view, c.key, c.modifiers, c.text);
        EXPECT_EQ(Bytes(Doc()) != before, c.types) << c.what;
        EXPECT_EQ(SnapshotCount(view), c.types ? 1 : 0) << c.what;
    }
}

} // namespace
