// Shift+Down and Shift+Up: a note moves to the neighbouring line with the same sound, tablature
// course by course on a lute in G, staff notation step by step with its accidental respelled.
#include "view/EditingFixture.h"

#include "dialogs/TuningTesting.h"

#include "dialogs/base/CommandIds.h"

namespace {

using namespace edit_fixtures;

// The cases below count on the distance between neighbouring courses here: course 2 is five frets
// below course 1 and course 3 five below course 2. Another tuning would change every expected
// letter that follows from a move.
constexpr StaffTuning kLuteInG = StaffTuning::Default();

// The letters of a tablature column by French line, 2 (course 1) to 9; ' ' for none.
QString Letters(CBar& bar, int column)
{
    bar.SetCurrentColumn(column);
    QString letters;
    for (int line = 2; line <= TabFormat::kLastLine; ++line) {
        quint8 c = ' ';
        quint32 flags = 0;
        bar.GetTabNote(line, c, flags, TabFormat::French);
        // Read as French whatever the section's own format, so a result names courses and not
        // lines on the screen.
        letters += QChar(c);
    }
    return letters;
}

// A tablature section of one measure of one column with the letters given by line from line 2,
// in a format, on a tuning.
std::unique_ptr<CVelmaroDoc> Lute(const QString& letters, int format = TabFormat::French,
                                  const StaffTuning& tuning = kLuteInG)
{
    auto piece = MakeSection(u"T", 1, QStringLiteral("Galliard"));
    piece->tabFormat = format;
    piece->Staff(0).tuning = tuning;
    CBar& bar = piece->BarAt(0, 0, 0);
    SetTab(bar, {"3......"});
    bar.SetCurrentColumn(0);
    for (int i = 0; i < letters.size(); ++i) {
        if (letters[i] != u' ') {
            EXPECT_TRUE(bar.PutTabNote(2 + i, letters[i].unicode(), 0, TabFormat::French));
        }
    }
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(std::move(piece));
    return LaidOutDocument(std::move(sections));
}

struct NoteMoves : EditingFixture {
    CVelmaroView* OpenAt(std::unique_ptr<CVelmaroDoc> doc, int line, int column = 0)
    {
        CVelmaroView* view = Open(std::move(doc));
        PutCaret(view, 0, 0, column);
        view->EditCaret.Line = line;
        return view;
    }
    CBar& Bar() { return Doc().GetSection(0).BarAt(0, 0, 0); }
};

TEST_F(NoteMoves, TablatureNotesGoToTheNextCourseWithTheSameSound)
{
    struct Case {
        const char* what;
        QString letters;
        int line;
        int command;
        StaffTuning tuning;
        QString after;  // empty: nothing moves
    };
    const int down = ID_EDIT_MOVE_NOTE_DOWN;
    const int up = ID_EDIT_MOVE_NOTE_UP;
    // Letters count frets from a = 0 with j left out, so i is 8, k 9 and l 10. One course down
    // adds the tuning's interval: d (3) + 5 = 8 gives i, and f (5) + 5 = 10 gives l. One course up
    // subtracts it: l gives f again, while c (2) - 5 falls below the open string. In "dc" the c
    // goes first, 2 + 5 = 7 or h on course 3, and then d takes the freed course 2. With the
    // re-entrant tuning, a on course 1 would need fret 0 - 5 on course 2.
    const Case cases[] = {
        {"d on course 1 down", "d", 2, down, kLuteInG, " i      "},
        {"f on course 2 down skips j", " f", 3, down, kLuteInG, "  l     "},
        {"onto an occupied course, pushed on first", "dc", 2, down, kLuteInG, " ih     "},
        {"a push that cannot go blocks the move", "dz", 2, down, kLuteInG, ""},
        {"a letter past z", "y", 2, down, kLuteInG, ""},
        {"l on course 3 up skips j", "  l", 4, up, kLuteInG, " f      "},
        {"a fret below the open course", " c", 3, up, kLuteInG, ""},
        {"re-entrant: course 2 above course 1", "a", 2, down, Tuning({62, 67, 57, 53, 48, 43}), ""},
        {"an absent course", " a", 3, down, Tuning({67, 62, 0, 53, 48, 43}), ""},
        {"the last course does not go down onto the bass row", "     a", 7, down, kLuteInG, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        CVelmaroView* view = OpenAt(Lute(c.letters, TabFormat::French, c.tuning), c.line);
        const QString before = Letters(Bar(), 0);
        // Counted after the document is open, so the check below sees only what the command adds.
        const int snapshots = SnapshotCount(view);
        view->OnCmdMsg(c.command);
        const bool moves = !c.after.isEmpty();
        EXPECT_EQ(Letters(Bar(), 0), moves ? c.after : before);
        // The caret goes with the note by one line, from 2 to 3 for the first case; after a
        // refusal it stays where it was.
        EXPECT_EQ(view->EditCaret.Line, c.line + (moves ? (c.command == down ? 1 : -1) : 0));
        EXPECT_EQ(SnapshotCount(view), snapshots + (moves ? 1 : 0)) << "a move that does not happen leaves no step";
        EXPECT_EQ(Doc().IsModified(), moves);
    }
}

TEST_F(NoteMoves, ItalianTablatureMovesTheOtherWayOnTheScreen)
{
    // Italian line 6 shows course 2, line 7 course 1.
    CVelmaroView* view = OpenAt(Lute(" f", TabFormat::Italian), 6);
    view->OnCmdMsg(ID_EDIT_MOVE_NOTE_DOWN);
    // Fret 5 on course 2 sounds like the open course 1, so f becomes a. The way back adds the five
    // frets again.
    EXPECT_EQ(Letters(Bar(), 0), "a       ") << "one line down on the screen is one course up";
    EXPECT_EQ(view->EditCaret.Line, 7);
    view->OnCmdMsg(ID_EDIT_MOVE_NOTE_UP);
    EXPECT_EQ(Letters(Bar(), 0), " f      ");
    EXPECT_EQ(view->EditCaret.Line, 6);
}

TEST_F(NoteMoves, AMoveIsOneUndoStepAndWorksInALockedDocument)
{
    auto doc = Lute("dc");
    doc->locked = 1;
    CVelmaroView* view = OpenAt(std::move(doc), 2);
    const QByteArray before = Bytes(Doc().GetSection(0));
    view->OnCmdMsg(ID_EDIT_MOVE_NOTE_DOWN);
    EXPECT_EQ(Letters(Bar(), 0), " ih     ");
    EXPECT_TRUE(Doc().IsModified()) << "the sound is kept, so a locked document allows the move";
    // One restore must bring back both notes, the d that moved and the c that was pushed, so the
    // push cannot be a step of its own.
    view->RestoreUndoState();
    EXPECT_EQ(Bytes(Doc().GetSection(0)), before);
}

TEST_F(NoteMoves, AFailedMoveLeavesTheMusicAndTheHistoryAsTheyWere)
{
    CVelmaroView* view = OpenAt(Lute("dz"), 2);
    // An earlier Undo leaves a redo record that the failed move must not take.
    ASSERT_TRUE(view->SaveUndoState(UndoMode::CaretMeasure));
    view->RestoreUndoState();
    // Set again after the restore, so that the move starts from the d whatever caret the restore
    // left behind.
    PutCaret(view, 0, 0, 0);
    view->EditCaret.Line = 2;
    const QByteArray before = Bytes(Doc().GetSection(0));
    const int snapshots = SnapshotCount(view);
    const qint64 redo = view->RedoStream.GetLength();
    // With an empty redo stream the last check would pass without showing anything.
    ASSERT_GT(redo, 0);
    view->OnCmdMsg(ID_EDIT_MOVE_NOTE_DOWN);
    EXPECT_EQ(Bytes(Doc().GetSection(0)), before);
    EXPECT_EQ(SnapshotCount(view), snapshots);
    EXPECT_EQ(view->RedoStream.GetLength(), redo);
}

TEST_F(NoteMoves, BeyondTheLastColumnNothingMoves)
{
    // The measure has the single column 0, so a caret at column 1 is past its end, though its line
    // is the one d stands on.
    CVelmaroView* view = OpenAt(Lute("d"), 2, 1);
    view->OnCmdMsg(ID_EDIT_MOVE_NOTE_DOWN);
    EXPECT_EQ(Letters(Bar(), 0), "d       ");
    EXPECT_EQ(SnapshotCount(view), 0);
}

// ---- Staff notation ----

constexpr quint32 kFlat = NoteFlags::Flat;
constexpr quint32 kSharp = NoteFlags::Sharp;
// Note codes from middle C: C4 0, E4 2, F4 3, G4 4, B4 6, C5 7.
constexpr int kC5 = 7, kB4 = 6, kG4 = 4, kF4 = 3, kE4 = 2;

// One staff-notation measure in the treble clef and a key holding one note, or a chord.
std::unique_ptr<CVelmaroDoc> Voice(std::vector<int> codes, quint32 flags, int key)
{
    auto piece = MakeSection(u"M", 1, QStringLiteral("Chanson"));
    CBar& bar = piece->BarAt(0, 0, 0);
    // Steps count downwards and codes upwards, so a higher note has a smaller step. The same
    // difference serves the tests as the caret's line for a note.
    std::vector<int> steps;
    for (const int code : codes)
        steps.push_back(ClefStep(kTreble) - code);
    SetStaff(bar, kTreble, {Note{'3', steps, flags, {}}});
    SetClefAndKey(*piece, 0, 0, kTreble, key);
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(std::move(piece));
    return LaidOutDocument(std::move(sections));
}

TEST_F(NoteMoves, StaffNotesAreRespelledOneStepLowerOrHigher)
{
    struct Case {
        const char* what;
        int key;
        int code;
        quint32 flags;
        int command;
        int newCode;      // -100: nothing moves
        quint32 newFlags;
    };
    const int down = ID_EDIT_MOVE_NOTE_DOWN;
    const int up = ID_EDIT_MOVE_NOTE_UP;
    const int none = -100;
    // In semitones above C, F is 5 and E is 4, so F becomes E sharp; G flat and F sharp are both
    // 6. E to D is two semitones, more than one sharp can make up. In key 1 the F is already
    // raised to 6 by the key, and the note's own sharp adds one more, which gives the 7 of G.
    const Case cases[] = {
        {"C major: F down to E sharp", 0, kF4, 0, down, kE4, kSharp},
        {"G flat down to F sharp", 0, kG4, kFlat, down, kF4, kSharp},
        {"C flat down to B", 0, kC5, kFlat, down, kB4, 0},
        {"E does not go down: a whole tone", 0, kE4, 0, down, none, 0},
        {"a sharp does not go down", 0, kF4, kSharp, down, none, 0},
        {"E up to F flat", 0, kE4, 0, up, kF4, kFlat},
        {"F sharp up to G flat", 0, kF4, kSharp, up, kG4, kFlat},
        {"a flat does not go up", 0, kG4, kFlat, up, none, 0},
        {"G major: G down to F, which the key sharpens", 1, kG4, 0, down, kF4, kSharp},
        {"E minor (11) is G major's key", 11, kG4, 0, down, kF4, kSharp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        CVelmaroView* view = OpenAt(Voice({c.code}, c.flags, c.key), ClefStep(kTreble) - c.code);
        view->OnCmdMsg(c.command);
        const BarColumn& column = *Bar().GetColumn(0);
        const bool moves = c.newCode != none;
        // The stored byte is read as signed to compare with the table's codes, which count from C4
        // as 0.
        EXPECT_EQ(qint8(column[BarColumn::Staff::NoteByte(0)]), moves ? c.newCode : c.code);
        EXPECT_EQ(column.StaffFlags(0) & NoteFlags::Accidentals, moves ? c.newFlags : c.flags);
        EXPECT_EQ(view->EditCaret.Line, ClefStep(kTreble) - (moves ? c.newCode : c.code))
            << "the caret follows the note";
        EXPECT_EQ(SnapshotCount(view), moves ? 1 : 0);
    }
}

// Alone, this F would go down to E sharp, as the first case above shows, so the refusal comes from
// the E in the chord. Tablature differs here: there a note in the way is pushed on if it can go.
TEST_F(NoteMoves, AChordNoteDoesNotMoveOntoAnotherNoteOfTheChord)
{
    // E and F: F down onto E's step would leave two notes on one step.
    CVelmaroView* view = OpenAt(Voice({kE4, kF4}, 0, 0), ClefStep(kTreble) - kF4);
    const QByteArray before = Bytes(Doc().GetSection(0));
    view->OnCmdMsg(ID_EDIT_MOVE_NOTE_DOWN);
    EXPECT_EQ(Bytes(Doc().GetSection(0)), before);
    EXPECT_EQ(SnapshotCount(view), 0);
}

} // namespace
