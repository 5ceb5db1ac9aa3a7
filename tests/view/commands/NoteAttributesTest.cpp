/*
 * Checks three edits the view makes to the note at its caret: setting an ornament or sign, moving
 * an ornament to its other side, and drawing or removing a slur to the next note. Each test opens
 * a fresh song through the fixture, writes the starting notes or flags straight into a bar, places
 * the caret and calls the view's method. It then reads the bar back and compares the undo count,
 * the redo length and the modified flag with those from before. A refused edit has to leave all of
 * these alone, so the starting history is taken after the setup and just before the call.
 */
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/BarSpan.h"
#include "model/bars/ClefStepTable.h"

#include <optional>
#include <tuple>

namespace {

using namespace edit_fixtures;

// Staff indices in the song: the voice lies over the lute.
constexpr int kVoice = 0;
constexpr int kLute = 1;
// French tablature: the first course is line (and position) 2, the third line 4.
constexpr int kFirstCourse = 2;
constexpr int kSecondCourse = 3;

// What an edit at the caret leaves of the view's history and the document's state.
struct History {
    int snapshots = 0;
    // Length of the redo stream. It is above zero after OpenSong, and an edit that changes
    // something brings it to 0.
    qint64 redo = 0;
    bool modified = false;
    bool operator==(const History&) const = default;
};

// Holds the view under test and the shorthands for its song. OpenSong replaces the document, so a
// bar reference belongs to one opening and has to be fetched again after the next.
struct NoteAttributes : EditingFixture {
    CVelmaroView* view = nullptr;

    // A lute song (a voice over a French lute) whose view has a redo record to lose, unmodified.
    void OpenSong()
    {
        frames.clear();
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(LuteSong());
        view = Open(LaidOutDocument(std::move(sections)));
        // Saving a state and undoing it leaves a redo record. Without one, the tests could not
        // tell an edit that drops the redo record from one that keeps it. The undo comes before
        // the modified flag is cleared, so that a flag found later comes from the edit under test.
        ASSERT_TRUE(view->SaveUndoState(UndoMode::CaretMeasure));
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        Doc().SetModifiedFlag(false);
    }
    CPiece& Song() { return Doc().GetSection(0); }
    CBar& Bar(int staff, int measure) { return Song().BarAt(staff, 0, measure); }
    void Caret(int staff, int measure, int column, int line)
    {
        PutCaret(view, staff, measure, column);
        // Set after PutCaret, so the line asked for is the one the edit sees.
        view->EditCaret.Line = line;
    }
    History Now() { return {SnapshotCount(view), view->RedoStream.GetLength(), session->Doc().IsModified()}; }
    // The history after an edit that changed something.
    History Changed(const History& before) { return {before.snapshots + 1, 0, true}; }
};

// On tablature an ornament code works as a toggle: the same ornament again removes it, another one
// takes its place. The comparison ignores the side flag, 0x200 in 0x4A00 = 0x4800 | 0x200. So
// 0x4A00 over a plain 0x4800 removes the ornament and leaves 0, while over 0x4A00 it removes the
// ornament but keeps 0x200.
TEST_F(NoteAttributes, OrnamentsOnTablature)
{
    using namespace NoteFlags;
    struct Case {
        const char* what;
        quint32 before;      // the note's ornament bits before
        int code;
        std::optional<quint32> after;  // none: refused
        int column = 0;
        int line = kFirstCourse;
    };
    const Case cases[] = {
        {"the same ornament takes it off", 0x1400, 0x1400, 0},
        {"another ornament replaces it", 0x1400, 0x2000, 0x2000},
        {"0 takes any ornament off", 0x1400, 0, 0},
        {"0x4A00 is ornament 0x4800 with the side flag", 0, 0x4A00, 0x4A00},
        {"0x4A00 takes 0x4800 off", 0x4800, 0x4A00, 0},
        {"taking an ornament off leaves its side", 0x4A00, 0x4A00, OrnamentVariant},
        {"a course without a note takes a low ornament", 0, 0x1400, 0x1400, 0, kSecondCourse},
        {"but not a high one", 0, 0x4000, std::nullopt, 0, kSecondCourse},
        {"the rhythm line takes none", 0, 0x1400, std::nullopt, 0, 0},
        {"past the last column nothing changes", 0x1400, 0x1400, std::nullopt, 3, kFirstCourse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSong();
        CBar& lute = Bar(kLute, 0);
        // French tablature stores the lines' notes at the positions of the same numbers.
        const int position = c.line;
        // For the case past the last column the flags go on the last real column. The byte
        // comparison then shows whether the edit wrongly reached back to that note.
        const int noted = std::min(c.column, lute.GetLastColumn());
        // Replaces just the ornament and side bits; the note's other flags stay as the song has
        // them.
        lute.SetNoteFlags(noted, position,
                          (lute.GetNoteFlags(noted, position) & ~(OrnamentMask | OrnamentVariant)) | c.before);
        Caret(kLute, 0, c.column, c.line);
        // Taken after the setup, since the undo below must return to the prepared flags and not to
        // the song as opened.
        const QByteArray bytes = Bytes(Song());
        const History before = Now();

        view->SetNoteAttribute(c.code);

        if (!c.after) {
            EXPECT_EQ(Bytes(Song()), bytes);
            EXPECT_EQ(Now(), before) << "a refusal leaves no undo step, the redo record and the flag";
            continue;
        }
        EXPECT_EQ(lute.GetNoteFlags(c.column, position) & (OrnamentMask | OrnamentVariant), *c.after);
        EXPECT_EQ(Now(), Changed(before));
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(Bytes(Song()), bytes) << "one undo step";
    }
}

// A staff column carries its sign on its first note, position 0, whichever line the caret is on.
// Unlike an ornament on tablature, the same sign given twice stays, and code 0 is what clears it.
TEST_F(NoteAttributes, SignsOnStaffNotation)
{
    namespace NF = NoteFlags;
    constexpr quint32 kTrill = 0x10000;
    constexpr quint32 kMordent = 0x18000;
    constexpr quint32 kFermata = 0x28000;
    struct Case {
        const char* what;
        Note note;
        quint32 sign;        // on the first note before
        int line;
        int code;
        // The sign bits expected afterwards. None means that nothing changes, whether the sign is
        // refused or already there; 0 means a real edit that clears the sign and leaves an undo
        // step.
        std::optional<quint32> after;
    };
    const Case cases[] = {
        {"a sign on the first note", N('3', 4), 0, 4, int(kTrill), kTrill},
        {"another sign replaces it", N('3', 4), kTrill, 4, int(kMordent), kMordent},
        {"the same sign stays", N('3', 4), kTrill, 4, int(kTrill), std::nullopt},
        {"0 clears it", N('3', 4), kTrill, 4, 0, 0},
        {"the chord's first note takes it", {'3', {4, 2}, 0, {}}, 0, 4, int(kTrill), kTrill},
        {"the caret on another note of the chord puts it there too", {'3', {4, 2}, 0, {}}, 0, 2, int(kTrill), kTrill},
        {"and the caret off the note, where a click beside its head leaves it", N('3', 4), 0, 7, int(kTrill), kTrill},
        {"a grace note takes none", N('3', 4), NF::GraceSign, 4, int(kTrill), std::nullopt},
        {"nor an editorial accidental", N('3', 4), NF::EditorialAccidental, 4, int(kTrill), std::nullopt},
        {"a rest takes none", Rest('3'), 0, 4, int(kTrill), std::nullopt},
        {"a column without a note takes a fermata", {' ', {}, 0, {}}, 0, 0, int(kFermata), kFermata},
        {"but not a trill", {' ', {}, 0, {}}, 0, 0, int(kTrill), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSong();
        CBar& voice = Bar(kVoice, 1);
        // The note under test is the middle one of three, at column 1.
        SetStaff(voice, kTreble, {N('2', 4), c.note, N('3', 3)});
        // A blank sign marks the cases without a note: the column SetStaff made is replaced by an
        // empty staff column.
        if (c.note.sign == ' ') {
            BarColumn blank = BarColumn::BlankStaff();
            voice.SetColumn(1, blank);
        }
        // Added to the flags SetStaff left, so the grace and editorial cases differ from an
        // ordinary note by that one flag.
        voice.SetNoteFlags(1, 0, voice.GetNoteFlags(1, 0) | c.sign);
        Caret(kVoice, 1, 1, c.line);
        const QByteArray bytes = Bytes(Song());
        const History before = Now();

        view->SetNoteAttribute(c.code);

        if (!c.after) {
            EXPECT_EQ(Bytes(Song()), bytes);
            EXPECT_EQ(Now(), before);
            continue;
        }
        EXPECT_EQ(voice.GetNoteFlags(1, 0) & NF::SignMask, *c.after);
        EXPECT_EQ(Now(), Changed(before));
    }
}

// A lock does not stop the edit: the ornament is written and an undo snapshot is kept, but the
// document is not marked as modified.
TEST_F(NoteAttributes, ALockedDocumentTakesTheAttributeUnmarked)
{
    OpenSong();
    Doc().locked = 1;
    Caret(kLute, 0, 0, kFirstCourse);
    view->SetNoteAttribute(0x1400);
    EXPECT_EQ(NoteFlags::Ornament(Bar(kLute, 0).GetNoteFlags(0, kFirstCourse)), 0x1400u);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(SnapshotCount(view), 1);
}

// Changing sides flips OrnamentVariant alone, so 0x1400 becomes 0x1600 and then 0x1400 again. It
// marks the document as modified but, unlike setting an ornament, saves no undo step.
TEST_F(NoteAttributes, OrnamentSides)
{
    using namespace NoteFlags;
    struct Case {
        const char* what;
        int line;
        quint32 word;        // the note's flag word but its ordinal
        bool toggled;
    };
    const Case cases[] = {
        {"an ornament changes sides", kFirstCourse, 0x1400, true},
        {"and back", kFirstCourse, 0x1400 | OrnamentVariant, true},
        {"a note without an ornament stays", kFirstCourse, 0, false},
        {"a sign under the letter goes beside it on either side", kFirstCourse, OrnamentJoinLines, true},
        {"with further flags too", kFirstCourse, OrnamentJoinLines | 0x2, true},
        {"the parenthesis stands before its letter alone", kFirstCourse, 0x1C00, false},
        {"the first line is not a course line", 1, 0x1400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSong();
        CBar& lute = Bar(kLute, 0);
        lute.SetNoteFlags(0, c.line, c.word);
        Caret(kLute, 0, 0, c.line);
        const History before = Now();

        view->ToggleOrnamentSide();

        // The ordinal is masked out because the cases do not set it; every other bit must match,
        // so the further flag 0x2 has to survive the flip.
        EXPECT_EQ(lute.GetNoteFlags(0, c.line) & ~OrdinalMask, c.toggled ? c.word ^ OrnamentVariant : c.word);
        EXPECT_EQ(Doc().IsModified(), c.toggled);
        EXPECT_EQ(SnapshotCount(view), before.snapshots) << "no undo step";
    }
    OpenSong();
    // Column 2 is the last one, and the caret at 3 stands past it; the ornament there must not be
    // flipped in its place.
    Bar(kLute, 0).SetNoteFlags(2, kFirstCourse, 0x1400);
    Caret(kLute, 0, 3, kFirstCourse);
    view->ToggleOrnamentSide();
    EXPECT_EQ(Bar(kLute, 0).GetNoteFlags(2, kFirstCourse), 0x1400u) << "past the last column nothing changes";
}

TEST_F(NoteAttributes, SlursToTheNextTablatureNote)
{
    OpenSong();
    // Measure 2 of the lute: "4a.....", "-c.....", "-d.....", "-c.....", "2.a.ca." (course 1 on all
    // but the last).
    CBar& lute = Bar(kLute, 2);
    // Lists the bar's spans in stored order as start column, column count and kind, so that one
    // comparison covers number, place and side.
    const auto spans = [&] {
        std::vector<std::tuple<int, int, int>> found;
        for (int i = 0; i < lute.GetSpanCount(); ++i)
            found.emplace_back(lute.SpanAt(i).StartColumn(), lute.SpanAt(i).ColumnCount(), lute.SpanAt(i).kind);
        return found;
    };
    using Spans = std::vector<std::tuple<int, int, int>>;
    Caret(kLute, 2, 0, kFirstCourse);
    const History before = Now();
    view->ToggleSpanToNextNote(1);
    EXPECT_EQ(spans(), (Spans{{0, 1, SpanKind::SlurOtherSide}}));
    EXPECT_EQ(Now(), Changed(before));
    EXPECT_EQ(lute.SpanAt(0).shape, BarSpan::kDefaultShape);
    view->ToggleSpanToNextNote(1);
    EXPECT_TRUE(spans().empty()) << "'>' twice takes it off";

    view->ToggleSpanToNextNote(1);
    // The first slur runs from column 0 to column 1. Asked for again at column 1, where it ends,
    // it grows to {0, 2} and no second slur is added.
    Caret(kLute, 2, 1, kFirstCourse);
    view->ToggleSpanToNextNote(1);
    EXPECT_EQ(spans(), (Spans{{0, 2, SpanKind::SlurOtherSide}})) << "one slur over three notes";
    Caret(kLute, 2, 2, kFirstCourse);
    view->ToggleSpanToNextNote(1);
    EXPECT_EQ(spans(), (Spans{{0, 2, SpanKind::SlurOtherSide}, {2, 1, SpanKind::SlurOtherSide}}))
        << "only a slur of one column grows";
    // The kind counts as well as the place: argument 0 does not remove the slur of the other kind
    // that starts at this same column.
    view->ToggleSpanToNextNote(0);
    EXPECT_EQ(spans().size(), 3u) << "'<' adds a slur of its own kind";

    // Baseline for both refusals below, which must add no snapshot and leave the redo length and
    // the flag alone.
    const History refused = Now();
    Caret(kLute, 2, 3, kFirstCourse);
    view->ToggleSpanToNextNote(1);
    EXPECT_EQ(Now(), refused) << "the next column has no note on the line";
    Caret(kLute, 2, 0, 3);
    view->ToggleSpanToNextNote(1);
    EXPECT_EQ(Now(), refused) << "no note at the caret";

    // The last column's slur reaches into the next measure; from past it, it starts there.
    Caret(kLute, 2, 5, kSecondCourse);
    view->ToggleSpanToNextNote(1);
    EXPECT_EQ(spans().back(), (std::tuple<int, int, int>{4, 1, SpanKind::SlurOtherSide}));
    EXPECT_EQ(view->EditCaret.Column, 5) << "the caret stays past the last column";
    // Column 4, the last, has a note on the second course but none on the first, so this slur is
    // refused.
    Caret(kLute, 2, 5, kFirstCourse);
    view->ToggleSpanToNextNote(1);
    EXPECT_EQ(view->EditCaret.Column, 5) << "a refused slur leaves the caret too";
}

// On a staff a slur also stores the step it starts from and the difference to the step it reaches,
// so the tests follow pitch as well as columns.
TEST_F(NoteAttributes, SlursToTheNextStaffNote)
{
    OpenSong();
    CBar& voice = Bar(kVoice, 1);
    // Measure 1: steps 4, 4, 3; measure 2 begins at step 2.
    const auto span = [&](int index) {
        const BarSpan& s = voice.SpanAt(index);
        return std::tuple<int, int, int, int>{s.StartColumn(), s.ColumnCount(), s.StartPosition(), s.PositionDelta()};
    };
    using Span = std::tuple<int, int, int, int>;
    Caret(kVoice, 1, 1, 4);
    view->ToggleSpanToNextNote(0);
    ASSERT_EQ(voice.GetSpanCount(), 1);
    // Column 1 is at step 4 and column 2 at step 3, which gives 3 - 4 = -1.
    EXPECT_EQ(span(0), (Span{1, 1, 4, -1})) << "down to step 3";
    EXPECT_EQ(voice.SpanAt(0).kind, SpanKind::Slur);
    view->ToggleSpanToNextNote(0);
    EXPECT_EQ(voice.GetSpanCount(), 0);

    Caret(kVoice, 1, 2, 3);
    view->ToggleSpanToNextNote(0);
    EXPECT_EQ(span(0), (Span{2, 1, 3, -1})) << "into the next measure, to its first note at step 2";

    // A next measure that begins without a note: the slur stays level.
    Bar(kVoice, 2).SetColumn(0, BarColumn::BlankStaff());
    // The first call removes the slur drawn before the next measure changed; the second draws it
    // anew against the blank column.
    view->ToggleSpanToNextNote(0);
    view->ToggleSpanToNextNote(0);
    EXPECT_EQ(span(0), (Span{2, 1, 3, 0}));

    // Continuo: figures without a rhythm of their own after the note belong to it.
    Song().Staff(kVoice).type = 0x10;
    CBar& bass = Bar(kVoice, 3);
    SetStaff(bass, kTreble, {N('2', 4), N('3', 5), N('3', 5), N('3', 3)});
    bass.SetSecondRhythm(true);
    // Columns 1 and 2 lose their own rhythm and column 3 keeps it. The slur from column 0
    // therefore passes both figures and ends at column 3: three columns, from step 4 to step 3,
    // with the figures' step 5 playing no part.
    for (const int figure : {1, 2})
        (*bass.GetColumn(figure))[BarColumn::Staff::kSecondRhythmByte] = BarColumn::kBlank;
    Caret(kVoice, 3, 0, 4);
    view->ToggleSpanToNextNote(0);
    ASSERT_EQ(bass.GetSpanCount(), 1);
    EXPECT_EQ(bass.SpanAt(0).ColumnCount(), 3);
    EXPECT_EQ(bass.SpanAt(0).PositionDelta(), -1);
    (*bass.GetColumn(3))[BarColumn::Staff::kSecondRhythmByte] = BarColumn::kBlank;
    // Off and on again, because an existing slur keeps its length. With column 3 blank too, no
    // column after the note is left to end on, and 0 + 4 is the first column of the next measure.
    view->ToggleSpanToNextNote(0);
    view->ToggleSpanToNextNote(0);
    EXPECT_EQ(bass.SpanAt(0).ColumnCount(), 4) << "to the next measure over a last column without its own rhythm";
}

} // namespace
