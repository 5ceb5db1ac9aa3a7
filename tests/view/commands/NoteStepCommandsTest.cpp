// Ctrl+Right, Ctrl+Left, Ctrl+Up and Ctrl+Down: a note moved by a column or a line in each
// tablature format, German rows, staff-notation columns and chords; every refusal keeps the music
// and the undo ring as they were.
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/tablature/StaffLinesOption.h"

namespace {

using namespace edit_fixtures;

constexpr int kRight = ID_MOVE_TO_NEXT_COLUMN;
constexpr int kLeft = ID_MOVE_TO_PREVIOUS_COLUMN;
constexpr int kUp = ID_MOVE_TO_LINE_ABOVE;
constexpr int kDown = ID_MOVE_TO_LINE_BELOW;

struct NoteSteps : EditingFixture {
    // One tablature measure of three columns in a format; `stored` notes put as stored bytes
    // (a fret '0' + n) at a column and a course position.
    CVelmaroView* OpenLute(int format, int staffLines = StaffLinesOption::Six)
    {
        auto piece = MakeSection(u"T", 2, QStringLiteral("Pavan"));
        piece->tabFormat = format;
        piece->Staff(0).linesOption = quint8(staffLines);
        SetTab(piece->BarAt(0, 0, 0), {"3......", "3......", "3......"});
        return Open(LaidOutDocument(std::move(piece)));
    }
    CBar& Bar() { return Doc().GetSection(0).BarAt(0, 0, 0); }
    void Store(int column, int position, quint8 fret, quint32 flags = 0)
    {
        BarColumn c = *Bar().GetColumn(column);
        c[BarColumn::Tab::CharByte(position)] = fret;
        c.SetTabFlags(position, flags);
        Bar().SetColumn(column, c);
    }
    quint8 Stored(int column, int position) { return (*Bar().GetColumn(column))[BarColumn::Tab::CharByte(position)]; }
    // Runs a command with the caret at a column and a line; true when the music changed. A refusal
    // must leave the ring's index and its slots as they were.
    bool Move(CVelmaroView* view, int command, int column, int line)
    {
        PutCaret(view, 0, 0, column);
        view->EditCaret.Line = line;
        const QByteArray before = Bytes(Doc().GetSection(0));
        const int index = view->UndoRing.Index;
        const int snapshots = SnapshotCount(view);
        view->OnCmdMsg(command);
        const bool changed = Bytes(Doc().GetSection(0)) != before;
        if (!changed) {
            EXPECT_EQ(view->UndoRing.Index, index);
            EXPECT_EQ(SnapshotCount(view), snapshots);
        }
        return changed;
    }
};

TEST_F(NoteSteps, TablatureNotesGoToTheFreePlaceNextToThem)
{
    struct Case {
        const char* what;
        int format;
        int staffLines;
        int command;
        int line;
        bool moves;
    };
    const int french = TabFormat::French;
    const int italian = TabFormat::Italian;
    const int six = StaffLinesOption::Six;
    const int four = StaffLinesOption::Four;
    const Case cases[] = {
        {"French right", french, six, kRight, 3, true},
        {"French left", french, six, kLeft, 3, true},
        {"French up", french, six, kUp, 3, true},
        {"French up from line 2", french, six, kUp, 2, false},
        {"French down", french, six, kDown, 3, true},
        {"French four lines, down from 5", french, four, kDown, 5, true},
        {"French four lines, down from 6", french, four, kDown, 6, false},
        {"Italian down from 6", italian, six, kDown, 6, true},
        {"Italian down from 7", italian, six, kDown, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = OpenLute(c.format, c.staffLines);
        // The note stands in the middle column on the caret's line.
        PutCaret(view, 0, 0, 1);
        ASSERT_TRUE(Bar().SetCurrentColumn(1));
        ASSERT_TRUE(Bar().PutTabNote(c.line, c.format == french ? 'c' : '2', 0, c.format));
        EXPECT_EQ(Move(view, c.command, 1, c.line), c.moves);
        if (!c.moves)
            continue;
        const int column = c.command == kRight ? 2 : c.command == kLeft ? 0 : 1;
        const int line = c.command == kUp ? c.line - 1 : c.command == kDown ? c.line + 1 : c.line;
        EXPECT_EQ(view->EditCaret.Column, column);
        EXPECT_EQ(view->EditCaret.Line, line);
        Bar().SetCurrentColumn(column);
        quint8 note = ' ';
        quint32 flags = 0;
        Bar().GetTabNote(line, note, flags, c.format);
        EXPECT_EQ(note, c.format == french ? 'c' : '2');
        EXPECT_TRUE(Doc().IsModified());
    }
}

TEST_F(NoteSteps, AnOccupiedPlaceOrTheMeasureEdgeRefusesAndUndoGoesToTheCommandBefore)
{
    CVelmaroView* view = OpenLute(TabFormat::French);
    Store(1, 3, '2');
    Store(2, 3, '4');
    Store(1, 2, '5');
    // An edit before: Undo must undo it after the refusals.
    ASSERT_TRUE(view->OnCmdMsg(ID_INSERT_COLUMN));
    const QByteArray afterInsert = Bytes(Doc().GetSection(0));
    EXPECT_FALSE(Move(view, kRight, 1, 3)) << "the next column holds a note on the line";
    EXPECT_FALSE(Move(view, kUp, 1, 3)) << "the line above holds a note";
    EXPECT_FALSE(Move(view, kLeft, 0, 3)) << "no column before the first";
    EXPECT_FALSE(Move(view, kRight, 0, 4)) << "no note at the caret";
    EXPECT_EQ(Bytes(Doc().GetSection(0)), afterInsert);
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bar().GetLastColumn(), 2) << "Undo took the inserted column away";
}

TEST_F(NoteSteps, FretsKeepTheirValueAndTheCharactersEntryRefusesStay)
{
    struct Case {
        const char* what;
        int format;
        int command;
        quint8 fret;  // stored
        bool moves;
    };
    const Case cases[] = {
        {"Spanish fret 11 to the next column", TabFormat::Spanish, kRight, '0' + 11, true},
        {"Italian fret 12 up", TabFormat::Italian, kUp, '0' + 12, true},
        {"Italian fret 13 to the next column stays", TabFormat::Italian, kRight, '0' + 13, false},
        {"Italian fret 13 up stays", TabFormat::Italian, kUp, '0' + 13, false},
        {"Neapolitan fret 9 down", TabFormat::Neapolitan, kDown, '0' + 9, true},
    };
    // Fingering marks of both hands, an ordinal and an offset of the marks.
    const quint32 marks = NoteFlags::RightHandFingering & 0x6;
    const quint32 left = NoteFlags::LeftHandFingering & 0x60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = OpenLute(c.format);
        const int line = 4;
        PutCaret(view, 0, 0, 1);
        const int position = TabFormat::EntryPosition(c.format, line);
        Store(1, position, c.fret, marks | left);
        Bar().SetCurrentColumn(1);
        Bar().SetFingeringPos(line, 3, -2, c.format);
        EXPECT_EQ(Move(view, c.command, 1, line), c.moves);
        if (!c.moves) {
            EXPECT_EQ(Stored(1, position), c.fret);
            continue;
        }
        const int column = c.command == kRight ? 2 : 1;
        const int target = c.command == kUp ? line - 1 : c.command == kDown ? line + 1 : line;
        const int at = TabFormat::EntryPosition(c.format, target);
        EXPECT_EQ(Stored(column, at), c.fret);
        const quint32 flags = Bar().GetNoteFlags(column, at);
        if (c.command == kRight) {
            EXPECT_EQ(flags & (NoteFlags::RightHandFingering | NoteFlags::LeftHandFingering), 0u)
                << "a note moved to another column leaves its fingering marks";
        } else {
            EXPECT_EQ(flags & (NoteFlags::RightHandFingering | NoteFlags::LeftHandFingering), marks | left);
            int dx = 0;
            int dy = 0;
            Bar().SetCurrentColumn(1);
            Bar().GetFingeringPos(target, dx, dy, c.format);
            EXPECT_EQ(QPoint(dx, dy), QPoint(3, -2)) << "the marks' offset goes with the note";
        }
    }
}

TEST_F(NoteSteps, GermanNotesChangeTheirRowOnly)
{
    CVelmaroView* view = OpenLute(TabFormat::German);
    // Two notes: course 1 shown on row 3, course 2 on row 5.
    Store(1, 2, '1', 3u << NoteFlags::OrdinalShift);
    Store(1, 3, '2', 5u << NoteFlags::OrdinalShift);
    struct Case {
        int command;
        int row;
        bool moves;
    };
    const Case cases[] = {
        {kUp, 3, true},     // course 1 to row 2
        {kUp, 2, false},    // no row above the first
        {kDown, 5, true},   // course 2 to row 6
        {kDown, 7, false},  // no row below the last
        {kUp, 6, true},     // course 2 back to row 5
        {kUp, 3, false},    // nothing shown on row 3 any more
        {kRight, 2, false}, // German notes keep their column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Move(view, c.command, 1, c.row), c.moves);
    }
    EXPECT_EQ(NoteFlags::Ordinal(Bar().GetNoteFlags(1, 2)), 2);
    EXPECT_EQ(NoteFlags::Ordinal(Bar().GetNoteFlags(1, 3)), 5);
    EXPECT_EQ(Stored(1, 2), '1') << "course and fret stay";
    EXPECT_EQ(Stored(1, 3), '2');
}

struct StaffSteps : EditingFixture {
    // One staff-notation measure in the treble clef: a chord of steps 4 and 6 between two rests
    // without rhythm signs, then a column with a rhythm sign.
    CVelmaroView* OpenVoice(const std::vector<Note>& notes)
    {
        auto piece = MakeSection(u"M", 1, QStringLiteral("Chanson"));
        SetStaff(piece->BarAt(0, 0, 0), kTreble, notes);
        SetClefAndKey(*piece, 0, 0, kTreble, 0);
        return Open(LaidOutDocument(std::move(piece)));
    }
    CBar& Bar() { return Doc().GetSection(0).BarAt(0, 0, 0); }
    quint8 Code(int column, int slot) { return (*Bar().GetColumn(column))[BarColumn::Staff::NoteByte(slot)]; }
};

TEST_F(StaffSteps, AChordGoesUpAndDownWithTheCaretLine)
{
    CVelmaroView* view = OpenVoice({Note{'3', {4, 6}, 0, {}}});
    PutCaret(view, 0, 0, 0);
    view->EditCaret.Line = 4;
    const quint8 low = Code(0, 0);
    const quint8 high = Code(0, 1);
    ASSERT_TRUE(view->OnCmdMsg(kUp));
    EXPECT_EQ(Code(0, 0), low + 1);
    EXPECT_EQ(Code(0, 1), high + 1);
    EXPECT_EQ(view->EditCaret.Line, 3);
    ASSERT_TRUE(view->OnCmdMsg(kDown));
    ASSERT_TRUE(view->OnCmdMsg(kDown));
    EXPECT_EQ(Code(0, 0), low - 1);
    EXPECT_EQ(view->EditCaret.Line, 5);
}

TEST_F(StaffSteps, ACodeThatWouldBecomeTheBlankOrLeaveItsByteRefuses)
{
    struct Case {
        const char* what;
        int code;
        int command;
    };
    const Case cases[] = {
        {"0x1F up becomes the blank", BarColumn::kBlank - 1, kUp},
        {"0x21 down becomes the blank", BarColumn::kBlank + 1, kDown},
    };
    // The caret on a note of the staff, the chord reaching far above it.
    const int caretStep = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = OpenVoice({Note{'3', {ClefStep(kTreble) - c.code, caretStep}, 0, {}}});
        PutCaret(view, 0, 0, 0);
        view->EditCaret.Line = caretStep;
        const QByteArray before = Bytes(Doc().GetSection(0));
        const int index = view->UndoRing.Index;
        view->OnCmdMsg(c.command);
        EXPECT_EQ(Bytes(Doc().GetSection(0)), before);
        EXPECT_EQ(view->UndoRing.Index, index);
    }
}

TEST_F(StaffSteps, AColumnMovesOverABlankNeighbourOnly)
{
    struct Case {
        const char* what;
        Note neighbour;
        bool moves;
    };
    const Case cases[] = {
        // The layout takes blank columns out: this one comes after it.
        {"a blank neighbour", Note{}, true},
        {"a neighbour with a rhythm sign", Note{'3', {6}, 0, {}}, false},
        {"a neighbour with a note and no sign keeps its note", Note{' ', {6}, 0, {}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool blank = c.neighbour.steps.empty();
        CVelmaroView* view = blank ? OpenVoice({Note{'3', {4}, 0, {}}, Note{'3', {2}, 0, {}}})
                                   : OpenVoice({Note{'3', {4}, 0, {}}, c.neighbour, Note{'3', {2}, 0, {}}});
        if (blank) {
            ASSERT_TRUE(Bar().InsertBlankColumn(1));
        }
        PutCaret(view, 0, 0, 0);
        view->EditCaret.Line = 4;
        const BarColumn moved = *Bar().GetColumn(0);
        const QByteArray before = Bytes(Doc().GetSection(0));
        view->OnCmdMsg(kRight);
        EXPECT_EQ(Bytes(Doc().GetSection(0)) != before, c.moves);
        EXPECT_EQ(*Bar().GetColumn(view->EditCaret.Column), moved) << "the caret stays on its column";
    }
}

} // namespace
