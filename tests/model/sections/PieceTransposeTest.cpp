// Transposing staves: keys and note codes of staff notation, re-fitting tablature to tunings.
#include "model/PieceFixtures.h"

#include "model/tablature/InstrumentTuningSheet.h"
#include "model/bars/KeyCode.h"
#include "model/bars/KeyTransposition.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/MessageService.h"

#include <gtest/gtest.h>

#include <utility>

using namespace piece_test;
namespace NF = NoteFlags;

namespace {

// French lines: course c on line c + 1, the bass rows on lines 8 and 9.
void Put(CBar& bar, int column, int line, int key, quint32 flags = 0)
{
    bar.SetCurrentColumn(column);
    ASSERT_TRUE(bar.PutTabNote(line, key, flags, TabFormat::French)) << line << " " << char(key);
}

struct Shown {
    char character;
    quint32 flags;
};

Shown At(CBar& bar, int column, int line)
{
    bar.SetCurrentColumn(column);
    quint8 character = 0;
    quint32 flags = 0;
    bar.GetTabNote(line, character, flags, TabFormat::French);
    return {char(character), flags};
}

// A one-staff tablature section whose bar 0 has the given number of blank columns.
std::unique_ptr<CPiece> Lute(int columns)
{
    auto piece = std::make_unique<CPiece>(QStringLiteral("T"), QString(), QString());
    FillBar(piece->GetCurrentBar(), {});
    for (int k = 0; k < columns; ++k)
        piece->GetCurrentBar().AppendBlankColumn();
    return piece;
}

StaffTuning Tuning(std::initializer_list<int> pitches)
{
    StaffTuning t;
    int i = 0;
    for (const int p : pitches)
        t.pitch[size_t(i++)] = quint8(p);
    return t;
}

// Answers the sheet with a tuning, and records that it was asked.
class FakeSheet : public InstrumentTuningSheet {
public:
    explicit FakeSheet(std::optional<StaffTuning> answer) : m_answer(answer) {}
    std::optional<StaffTuning> Choose(const QString& title, CPiece&, int) override
    {
        asked = title;
        return m_answer;
    }
    static inline QString asked;

private:
    std::optional<StaffTuning> m_answer;
};

struct SheetGuard {
    explicit SheetGuard(std::unique_ptr<InstrumentTuningSheet> sheet)
        : previous(InstrumentTuningSheet::Install(std::move(sheet)))
    {
    }
    ~SheetGuard() { InstrumentTuningSheet::Install(std::move(previous)); }
    std::unique_ptr<InstrumentTuningSheet> previous;
};

} // namespace

TEST(KeyTransposition, MovesKeysAlongTheCircleOfFifths)
{
    struct Case {
        int key;
        int halfSteps;
        int newKey;
        int steps;
    };
    const Case cases[] = {
        {0, 1, -5, 1},     // C up to D flat
        {0, -1, -7, 0},    // C down to C flat
        {0, 6, -6, 4},     // G flat, not F sharp
        {0, 12, 0, 7},     // an octave
        {1, -12, 1, -7},
        {2, 1, -3, 1},     // D to E flat
        {-3, -2, -5, -1},  // E flat to D flat
        {5, 7, -6, 5},     // B to G flat, an octave nearer
        {-11, 2, 11, 1},   // D minor to E minor
        {-10, 3, -13, 2},  // A minor to C minor
        {300, 1, -5, 1},   // no key reads as C
    };
    for (const Case& c : cases) {
        const auto moved = KeyTransposition::Transpose(c.key, c.halfSteps);
        ASSERT_TRUE(moved) << c.key << " " << c.halfSteps;
        EXPECT_EQ(moved->key, c.newKey) << c.key << " " << c.halfSteps;
        EXPECT_EQ(moved->steps, c.steps) << c.key << " " << c.halfSteps;
    }
    EXPECT_FALSE(KeyTransposition::Transpose(0, 13));
    EXPECT_FALSE(KeyTransposition::Transpose(0, 0));
}

TEST(PieceTransposeStaff, WholeStaffMovesKeysNotesAndSpans)
{
    auto piece = TwoStaffPiece();
    piece->SelectStaff(1);
    for (int l = 0; l < 2; ++l) {
        for (int b = 0; b < 3; ++b) {
            CBar& bar = piece->BarAt(1, l, b);
            FillBar(bar, {'3'});
            bar.key = b == 2 ? 2 : KeyCode::Unchanged;
        }
    }
    piece->BarAt(1, 0, 1).AppendSpanRecord({BarSpan::MakePosition(0, 0, 3, 0), SpanKind::Slur, BarSpan::kDefaultShape});
    StaffTuning target = piece->CurrentTuning();
    ASSERT_EQ(piece->TransposeSection(1, 1, target, 0, 0), 1);
    for (int l = 0; l < 2; ++l) {
        EXPECT_EQ(piece->BarAt(1, l, 0).key, -5) << "bar 0 receives its key";
        EXPECT_EQ(piece->BarAt(1, l, 1).key, KeyCode::Unchanged);
        EXPECT_EQ(piece->BarAt(1, l, 2).key, -3);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ((*piece->BarAt(1, l, b).GetColumn(0))[BarColumn::Staff::NoteByte(0)], 8);
    }
    EXPECT_EQ(piece->BarAt(1, 0, 1).SpanAt(0).StartPosition(), 2);
    EXPECT_EQ(piece->TransposeSection(0, 1, target, 0, 0), 1);
}

TEST(PieceTransposeStaff, FromTheCurrentBarUpToTheNextKey)
{
    auto piece = TwoStaffPiece();
    piece->AppendBar();
    piece->SelectStaff(1);
    piece->SelectLayer(0);
    for (int b = 0; b < 4; ++b)
        FillBar(piece->BarAt(1, 0, b), {'3'});
    piece->BarAt(1, 0, 3).key = 1;
    piece->SelectBar(1);
    StaffTuning target;
    // From C (index 7) to D (index 9): one step up.
    ASSERT_EQ(piece->TransposeSection(2, 0, target, 7, 9), 1);
    std::vector<int> codes;
    for (int b = 0; b < 4; ++b)
        codes.push_back((*piece->BarAt(1, 0, b).GetColumn(0))[BarColumn::Staff::NoteByte(0)]);
    EXPECT_EQ(codes, (std::vector<int>{7, 8, 8, 7}));
    EXPECT_EQ(piece->BarAt(1, 0, 3).key, 1);
    EXPECT_THROW(piece->TransposeSection(2, 0, target, 7, 15), InvalidArgumentException);
}

TEST(PieceTransposeStaff, NotesLeavingTheRangeAreRefused)
{
    for (const quint8 code : {quint8(126), quint8(0x1E)}) {
        auto piece = TwoStaffPiece();
        piece->SelectStaff(1);
        FillBar(piece->BarAt(1, 0, 1), {'3'});
        (*piece->BarAt(1, 0, 1).GetColumn(0))[BarColumn::Staff::NoteByte(0)] = code;
        ScopedScriptedMessages messages;
        StaffTuning target;
        // Two octaves up: 126 would pass 127, 0x1E would become the empty-slot mark.
        const int steps = code == 126 ? 12 : 1;
        const int result = piece->TransposeSection(steps, 1, target, 0, 0);
        if (code == 126) {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(messages->messages.size(), 1u);
            EXPECT_TRUE(messages->messages[0].text.contains("measure 2"));
        } else {
            // One half step up from C is D flat: the code moves by one step to 0x1F.
            EXPECT_EQ(result, 1);
            EXPECT_EQ((*piece->BarAt(1, 0, 1).GetColumn(0))[BarColumn::Staff::NoteByte(0)], 0x1F);
            // D flat up to E flat: one more step would make it the blank.
            EXPECT_EQ(piece->TransposeSection(2, 1, target, 0, 0), 0);
        }
    }
}

TEST(PieceTransposeTab, SameTuningWithoutStepsChangesNothing)
{
    auto piece = Lute(3);
    CBar& bar = piece->GetCurrentBar();
    Put(bar, 0, 2, 'c');
    Put(bar, 1, 7, 'a');
    Put(bar, 2, 0, '3');
    const QByteArray before = Stored(*piece);
    StaffTuning target = piece->CurrentTuning();
    target.octave[0] = 1; // octave strings do not count
    EXPECT_EQ(piece->TransposeSection(0, 1, target, 0, 0), 1);
    EXPECT_EQ(Stored(*piece), before);
}

TEST(PieceTransposeTab, ShiftedNotesLandOnTheHighestFreeCourse)
{
    auto piece = Lute(1);
    CBar& bar = piece->GetCurrentBar();
    Put(bar, 0, 0, '3');
    Put(bar, 0, 2, 'c', NF::TabColour | 0x400); // course 1 fret 2: 69
    Put(bar, 0, 3, 'h');                         // course 2 fret 7: 69 as well
    bar.Texts().push_back({QStringLiteral("kept"), 1, 2, 10, 0, 0, 0, {}});
    StaffTuning target = piece->CurrentTuning();
    ASSERT_EQ(piece->TransposeSection(2, 1, target, 0, 0), 1);
    CBar& now = piece->GetCurrentBar();
    EXPECT_EQ(At(now, 0, 0).character, 3);
    EXPECT_EQ(At(now, 0, 2).character, 'e'); // 71 on course 1
    EXPECT_EQ(At(now, 0, 2).flags & (NF::TabColour | NF::OrnamentMask), NF::TabColour | 0x400u);
    EXPECT_EQ(At(now, 0, 3).character, 'k'); // course 1 is taken: 71 is fret 9 on course 2
    ASSERT_EQ(now.Texts().size(), 1);
    EXPECT_EQ(now.Texts()[0].text, "kept");
}

TEST(PieceTransposeTab, TuningCheckAsksAndMayTakeAnotherTuning)
{
    // A note on course 6, whose tuning entry is missing.
    auto make = [] {
        auto piece = Lute(2);
        piece->CurrentTuning().pitch[5] = 0;
        Put(piece->GetCurrentBar(), 0, 2, 'a');
        piece->AppendBar();
        piece->GetCurrentBar().RemoveAll();
        piece->GetCurrentBar().AppendBlankColumn();
        Put(piece->GetCurrentBar(), 0, 7, 'c');
        piece->SelectBar(0);
        return piece;
    };
    const StaffTuning full = StaffTuning::Default();
    {
        auto piece = make();
        ScopedScriptedMessages messages;
        StaffTuning target = full;
        EXPECT_EQ(piece->TransposeSection(0, 0, target, 0, 0), 0);
        ASSERT_EQ(messages->messages.size(), 1u);
        EXPECT_EQ(messages->messages[0].text,
                  "Some courses are not associated\nwith a note in measure 2\nPlease change instrument choice");
        EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
    }
    {
        auto piece = make();
        ScopedScriptedMessages messages;
        messages->QueueAnswer(MessageAnswer::Cancel);
        StaffTuning target = full;
        EXPECT_EQ(piece->TransposeSection(0, 1, target, 0, 0), 0);
        EXPECT_EQ(messages->messages[0].buttons, MessageButtons::OkCancel);
    }
    {
        // No sheet yet: the user hears so and the transposition gives up.
        auto piece = make();
        ScopedScriptedMessages messages;
        StaffTuning target = full;
        EXPECT_EQ(piece->TransposeSection(0, 1, target, 0, 0), 0);
        ASSERT_EQ(messages->messages.size(), 2u);
        EXPECT_EQ(messages->messages[1].text, "The instrument tuning sheet is not available.");
    }
    {
        auto piece = make();
        ScopedScriptedMessages messages;
        const SheetGuard sheet(std::make_unique<FakeSheet>(full));
        StaffTuning target = Tuning({67, 62, 57, 53, 48, 41});
        EXPECT_EQ(piece->TransposeSection(0, 1, target, 0, 0), 1);
        EXPECT_EQ(FakeSheet::asked, "Instrument Tuning");
        EXPECT_EQ(target, full);
        EXPECT_EQ(piece->CurrentTuning(), full);
        EXPECT_EQ(At(piece->BarAt(0, 0, 1), 0, 7).character, 'c');
    }
}

TEST(PieceTransposeTab, UnplaceableNoteAsksAbortRetryOrIgnore)
{
    const std::pair<MessageAnswer, int> answers[] = {
        {MessageAnswer::Abort, 0}, {MessageAnswer::Retry, -1}, {MessageAnswer::Ignore, 1}};
    for (const auto& [answer, result] : answers) {
        auto piece = Lute(2);
        CBar& bar = piece->GetCurrentBar();
        Put(bar, 0, 7, 'a'); // the lowest course, open: one half step down has no course
        Put(bar, 0, 2, 'c');
        Put(bar, 1, 4, 'd');
        CBar* old = &bar;
        ScopedScriptedMessages messages;
        messages->QueueAnswer(answer);
        StaffTuning target = piece->CurrentTuning();
        EXPECT_EQ(piece->TransposeSection(-1, 1, target, 0, 0), result);
        ASSERT_EQ(messages->messages.size(), 1u);
        EXPECT_EQ(messages->messages[0].buttons, MessageButtons::AbortRetryIgnore);
        EXPECT_EQ(messages->messages[0].icon, MessageIcon::Question);
        EXPECT_TRUE(messages->messages[0].text.startsWith("Some of the transposed notes in measure 1"));
        if (result == 1) {
            CBar& now = piece->GetCurrentBar();
            EXPECT_EQ(At(now, 0, 7).character, ' ');
            EXPECT_EQ(At(now, 0, 2).character, 'b');
            EXPECT_EQ(At(now, 1, 4).character, 'c');
        } else {
            EXPECT_EQ(&piece->GetCurrentBar(), old) << "the bar stays as it was";
        }
    }
}

TEST(PieceTransposeTab, ElevenCourseTuningPutsBassNotesOnTheirLines)
{
    // The notes of a ten-course lute's bass courses, open: 40, 38, 36 and 33.
    auto piece = Lute(5);
    piece->CurrentTuning() = Tuning({67, 62, 57, 53, 48, 43, 40, 38, 36, 33});
    CBar& bar = piece->GetCurrentBar();
    for (int k = 0; k < 4; ++k)
        Put(bar, k, 8, '0' + k, NF::BassFormCourseNumber);
    Put(bar, 4, 7, 'c'); // 45 stays on course 6
    StaffTuning target = Tuning({67, 62, 57, 53, 48, 43, 41, 39, 37, 35, 33});
    ASSERT_EQ(piece->TransposeSection(0, 1, target, 0, 0), 1);
    CBar& now = piece->GetCurrentBar();
    // Fret 1 on courses 8, 9 and 10: one, two and three strokes.
    for (int k = 0; k < 3; ++k) {
        const Shown note = At(now, k, 8);
        EXPECT_EQ(note.character, 'b') << k;
        EXPECT_EQ(NF::BassForm(note.flags), k + 1) << k;
    }
    // 33 is course 11 itself: written as its number.
    EXPECT_EQ(At(now, 3, 8).character, '4');
    EXPECT_EQ(At(now, 3, 8).flags & NF::BassFormMask, NF::BassFormCourseNumber);
    EXPECT_EQ(At(now, 4, 7).character, 'c');
    EXPECT_EQ(At(now, 4, 8).character, ' ');
}

TEST(PieceTransposeTab, StoppedBassCoursesBeyondTenAreNotWritten)
{
    auto piece = Lute(1);
    piece->CurrentTuning() = Tuning({67, 62, 57, 53, 48, 43, 34});
    Put(piece->GetCurrentBar(), 0, 8, '0', NF::BassFormCourseNumber);
    ScopedScriptedMessages messages;
    messages->QueueAnswer(MessageAnswer::Ignore);
    StaffTuning target = Tuning({67, 62, 57, 53, 48, 43, 41, 39, 37, 35, 33});
    EXPECT_EQ(piece->TransposeSection(0, 1, target, 0, 0), 1);
    EXPECT_EQ(messages->messages.size(), 1u) << "34 would be course 11 stopped at fret 1";
    EXPECT_EQ(At(piece->GetCurrentBar(), 0, 8).character, ' ');
}

TEST(PieceTransposeTab, WideChordMovesItsHighNoteUpACourse)
{
    auto piece = Lute(1);
    CBar& bar = piece->GetCurrentBar();
    Put(bar, 0, 3, 'h', NF::TabColour); // course 2 fret 7
    Put(bar, 0, 6, 'c');                // course 5 fret 2
    // A new sixth course only: the first five keep their notes, the stretch is reduced.
    StaffTuning target = piece->CurrentTuning();
    target.pitch[5] = 41;
    ASSERT_EQ(piece->TransposeSection(0, 1, target, 0, 0), 1);
    CBar& now = piece->GetCurrentBar();
    EXPECT_EQ(At(now, 0, 2).character, 'c');
    EXPECT_TRUE(At(now, 0, 2).flags & NF::TabColour);
    EXPECT_EQ(At(now, 0, 3).character, ' ');
    EXPECT_EQ(At(now, 0, 6).character, 'c');
}

// A note that keeps its course, and one moved to the next course to shorten a stretch, keep their
// left-hand fingerings where the user put them beside the note.
TEST(PieceTransposeTab, NotesKeptOrMovedKeepTheirFingeringsOffsets)
{
    auto piece = Lute(1);
    CBar& bar = piece->GetCurrentBar();
    Put(bar, 0, 3, 'h', 0x40); // course 2 fret 7
    Put(bar, 0, 6, 'c', 0x20); // course 5 fret 2
    ASSERT_TRUE(bar.SetFingeringPos(3, -7, 4, TabFormat::French));
    ASSERT_TRUE(bar.SetFingeringPos(6, 3, -2, TabFormat::French));
    StaffTuning target = piece->CurrentTuning();
    target.pitch[5] = 41;
    ASSERT_EQ(piece->TransposeSection(0, 1, target, 0, 0), 1);
    CBar& now = piece->GetCurrentBar();
    const auto offsets = [&](int line) {
        int dx = 0;
        int dy = 0;
        now.SetCurrentColumn(0);
        now.GetFingeringPos(line, dx, dy, TabFormat::French);
        return std::pair{dx, dy};
    };
    ASSERT_EQ(At(now, 0, 2).character, 'c') << "moved to course 1";
    EXPECT_EQ(At(now, 0, 2).flags & NF::LeftHandFingering, 0x40u);
    EXPECT_EQ(offsets(2), std::pair(-7, 4));
    EXPECT_EQ(At(now, 0, 6).flags & NF::LeftHandFingering, 0x20u) << "kept on course 5";
    EXPECT_EQ(offsets(6), std::pair(3, -2));
}

TEST(PieceTransposeTab, PartialTranspositionStopsAtTheNextKey)
{
    auto piece = Lute(1);
    Put(piece->GetCurrentBar(), 0, 2, 'a');
    for (int b = 1; b < 3; ++b) {
        piece->AppendBar();
        piece->GetCurrentBar().RemoveAll();
        piece->GetCurrentBar().AppendBlankColumn();
        Put(piece->GetCurrentBar(), 0, 2, 'a');
    }
    piece->BarAt(0, 0, 2).key = 3;
    piece->SelectBar(1);
    StaffTuning target = piece->CurrentTuning();
    ASSERT_EQ(piece->TransposeSection(2, 0, target, 0, 0), 1);
    EXPECT_EQ(At(piece->BarAt(0, 0, 0), 0, 2).character, 'a');
    EXPECT_EQ(At(piece->BarAt(0, 0, 1), 0, 2).character, 'c');
    EXPECT_EQ(At(piece->BarAt(0, 0, 2), 0, 2).character, 'a');
    EXPECT_EQ(piece->CurrentBar(), &piece->BarAt(0, 0, 1));
}
