// Splitting bars and joining them again across every staff and layer.
#include "model/PieceFixtures.h"

#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "platform/services/MessageService.h"

#include <gtest/gtest.h>

using namespace piece_test;
namespace NF = NoteFlags;

namespace {

// Bar 1: four tablature quarters on staff 0 (width 1 each), two half notes on layer 0 of staff 1
// (width 2 each), layer 1 blank. Staff 0 is current.
std::unique_ptr<CPiece> SplitFixture()
{
    auto piece = TwoStaffPiece();
    FillBar(piece->BarAt(0, 0, 1), {3, 3, 3, 3});
    CBar& halves = piece->BarAt(1, 0, 1);
    FillBar(halves, {'2', '2'});
    // Spacing 2.0 makes each half note as wide as two quarters. Both staves then last 4 units, and
    // a cut after two quarters (time 2) falls exactly between the half notes.
    halves.SetColumnSpacing(2.0f, 0);
    halves.SetColumnSpacing(2.0f, 1);
    halves.SetColumnText(1, QStringLiteral("la"));
    piece->SelectStaff(0);
    // The bar is selected after the staff because a staff change does not re-select the bar.
    // SplitBar counts its column in the current staff and layer, so this cursor decides what a
    // column number means.
    piece->SelectBar(1);
    return piece;
}

// Goes staff by staff, and layer by layer within a staff, so {2, 1, 1} means staff 0, then layers
// 0 and 1 of staff 1. Both last indexes are inclusive.
std::vector<int> ColumnCounts(CPiece& piece, int index)
{
    std::vector<int> counts;
    for (int s = 0; s <= piece.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= piece.Staff(s).lastLayer; ++l)
            counts.push_back(piece.BarAt(s, l, index).GetColumnCount());
    }
    return counts;
}

} // namespace

TEST(PieceSplit, CutsEveryStaffAtTheSameTime)
{
    auto piece = SplitFixture();
    // Column 2 on staff 0 is reached after 1 + 1 = 2 units. On staff 1 the first half note fills
    // that time, so the cut there comes at column 1.
    ASSERT_TRUE(piece->SplitBar(1, 2, false));
    // The shape gives each staff's kind and layer count, then the number of bars: the fixture's
    // three bars have become four.
    EXPECT_EQ(Shape(*piece), "T1,M2|4");
    EXPECT_EQ(ColumnCounts(*piece, 1), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(ColumnCounts(*piece, 2), (std::vector<int>{2, 1, 1}));
    // The text sat on column 1 of the old bar, which is now column 0 of the new one.
    EXPECT_EQ(piece->BarAt(1, 0, 2).GetColumnText(0), "la");
    EXPECT_FLOAT_EQ(piece->BarAt(1, 0, 2).GetColumnWidth(0), 2.0f);
    // The blank layer stays blank in both halves.
    EXPECT_TRUE(piece->BarAt(1, 1, 1).IsBlankColumn(piece->BarAt(1, 1, 1).GetColumn(0), false));
    EXPECT_TRUE(piece->BarAt(1, 1, 2).IsBlankColumn(piece->BarAt(1, 1, 2).GetColumn(0), false));
    EXPECT_EQ(piece->GetCurrentStaffIndex(), 0);
    EXPECT_EQ(piece->GetCurrentBarIndex(), 1);
    // Compares addresses: the cursor's bar must be the stored first half, not the new bar or a
    // detached object.
    EXPECT_EQ(piece->CurrentBar(), &piece->BarAt(0, 0, 1));
    ExpectInvariants(*piece);
}

TEST(PieceSplit, EndMarksAndLaterSpansGoToTheSecondHalf)
{
    auto piece = SplitFixture();
    // Splitting the last bar: appending the new bar must not cost it its final mark.
    piece->DeleteBar(2);
    CBar& bar = piece->BarAt(0, 0, 1);
    // Opening marks stay in the first half and closing marks move to the second. The 0xFFFF mask
    // below reads all sixteen bits, so a mark left in both halves fails as well.
    const quint16 start = BarFlags::NumericMeter | BarFlags::RepeatStart | BarFlags::FirstEnding;
    const quint16 end = BarFlags::FinalBar | BarFlags::RepeatEnd | BarFlags::DoubleBarLine;
    bar.SetBarFlags(start | end);
    bar.numericMeter = 0x0304;
    // This span starts at column 3, so it moves and is renumbered to 3 - 2 = 1. The next one
    // starts at column 0 and stays where it is.
    bar.AppendSpanRecord({BarSpan::MakePosition(3, 0, 2, 0), SpanKind::Slur, BarSpan::kDefaultShape});
    bar.AppendSpanRecord({BarSpan::MakePosition(0, 3, 2, 0), SpanKind::Slur, BarSpan::kDefaultShape});

    ASSERT_TRUE(piece->SplitBar(1, 2, false));
    const CBar& first = piece->BarAt(0, 0, 1);
    const CBar& second = piece->BarAt(0, 0, 2);
    EXPECT_EQ(first.TestBarFlags(0xFFFF), start);
    EXPECT_EQ(second.TestBarFlags(0xFFFF), end);
    ASSERT_EQ(second.GetSpanCount(), 1);
    EXPECT_EQ(second.SpanAt(0).StartColumn(), 1);
    ASSERT_EQ(first.GetSpanCount(), 1);
    EXPECT_EQ(first.SpanAt(0).StartColumn(), 0);
}

TEST(PieceSplit, MovedColumnsKeepTheirWidthOnce)
{
    auto piece = SplitFixture();
    CBar& bar = piece->BarAt(0, 0, 1);
    bar.SetFineOffset(1.0f, 2);
    bar.SetFineOffset(-0.5f, 3);
    // Read before the split, while both columns are still in this bar; afterwards they are columns
    // 0 and 1 of the next bar.
    const float widths[] = {bar.GetColumnWidth(2), bar.GetColumnWidth(3)};
    ASSERT_TRUE(piece->SplitBar(1, 2, false));
    EXPECT_FLOAT_EQ(piece->BarAt(0, 0, 2).GetColumnWidth(0), widths[0]);
    EXPECT_FLOAT_EQ(piece->BarAt(0, 0, 2).GetColumnWidth(1), widths[1]);
}

TEST(PieceSplit, ThenJoinReturnsTheOriginalBars)
{
    auto piece = SplitFixture();
    CBar& bar = piece->BarAt(0, 0, 1);
    bar.SetFineOffset(0.75f, 3);
    bar.SetBarFlags(BarFlags::RepeatStart | BarFlags::RepeatEnd | BarFlags::NumericMeter);
    bar.numericMeter = 0x0608;
    // Starts exactly at the cut, so it belongs to column 0 of the new bar. The join has to add the
    // left bar's two columns to bring it back to 2.
    bar.AppendSpanRecord({BarSpan::MakePosition(2, 1, 3, 0), SpanKind::Slur, BarSpan::kDefaultShape});
    // Only staff 1 has this mark, so the split and the join must carry flags for each staff
    // separately.
    piece->BarAt(1, 0, 1).SetBarFlags(BarFlags::FinalBar);
    const QByteArray before = Stored(*piece);

    ASSERT_TRUE(piece->SplitBar(1, 2, false));
    // The index names the right-hand bar, which is merged into bar 1 and disappears.
    ASSERT_TRUE(piece->JoinBarToLeft(2, false));
    EXPECT_EQ(Stored(*piece), before);
    EXPECT_EQ(piece->GetCurrentBarIndex(), 1);
}

TEST(PieceSplit, OneColumnBarIsRefusedWithAMessage)
{
    auto piece = SplitFixture();
    FillBar(piece->BarAt(1, 0, 1), {'1'});
    const QByteArray before = Stored(*piece);
    ScopedScriptedMessages messages;
    EXPECT_FALSE(piece->SplitBar(1, 2, false));
    ASSERT_EQ(messages->messages.size(), 1u);
    // The message counts from 1: staff index 1 and layer index 0 read as staff 2, layer 1.
    EXPECT_EQ(messages->messages[0].text, "Cannot split measure in staff 2, layer 1\nbecause there is only one note");
    EXPECT_EQ(messages->messages[0].buttons, MessageButtons::Ok);
    // A refusal is all or nothing. Staff 0 has four columns and could be cut, but the single note
    // on staff 1 must leave it whole too.
    EXPECT_EQ(Stored(*piece), before);
    EXPECT_FALSE(piece->SplitBar(1, 0, false));
}

TEST(PieceSplit, RebeamFillsAndBeamsTablatureRhythm)
{
    auto piece = SplitFixture();
    piece->tabStyle = 1;
    CBar& bar = piece->BarAt(0, 0, 1);
    // Sixteenths: the first column's sign carries on, a bar-line column stays as it is.
    FillBar(bar, {5, ' ', ' ', 5});
    // Column 2 is the first one after the cut, so it is looked up below as column 0 of the second
    // bar.
    bar.GetColumn(2)->SetTabFlags(0, NF::BarLineStart);
    ASSERT_TRUE(piece->SplitBar(1, 2, true));
    const CBar& first = piece->BarAt(0, 0, 1);
    // The blank column 1 takes over the 5 of column 0. The two then form one beam group, a start
    // followed by an end.
    EXPECT_EQ(first.GetColumn(1)->RhythmSign(), 5);
    EXPECT_EQ(piece->BarAt(0, 0, 2).GetColumn(0)->RhythmSign(), BarColumn::kBlank);
    EXPECT_EQ(piece->BarAt(0, 0, 2).GetColumn(0)->TabFlags(0), NF::BarLineStart);
    EXPECT_EQ(NF::Beam(first.GetColumn(0)->TabFlags(0)), NF::BeamStart);
    EXPECT_EQ(NF::Beam(first.GetColumn(1)->TabFlags(0)), NF::BeamEnd);
}

TEST(PieceSplit, PlaceholderLayersFollowTheCurrentLayer)
{
    auto piece = SplitFixture();
    // Layer 1 becomes a rhythm copy of layer 0.
    piece->SelectStaff(1);
    piece->SelectLayer(1);
    ASSERT_TRUE(piece->DeleteLayer());
    ASSERT_TRUE(piece->AddLayer());
    piece->SelectLayer(0);
    // Staff 1, layer 0 is current now, so column 1 is the second half note. This is the same
    // moment as column 2 on the tablature staff.
    ASSERT_TRUE(piece->SplitBar(1, 1, false));
    for (int half = 1; half <= 2; ++half) {
        const CBar& copy = piece->BarAt(1, 1, half);
        ASSERT_EQ(copy.GetColumnCount(), 1) << half;
        EXPECT_EQ(copy.GetColumn(0)->RhythmSign(), '2');
        EXPECT_TRUE(copy.GetColumn(0)->StaffFlags(0) & NF::Placeholder);
    }
    ExpectInvariants(*piece);
}

TEST(PieceJoin, BlankBarAddsNothingAndDisappears)
{
    auto piece = SplitFixture();
    // Bar 0 has no bar on its left to join.
    EXPECT_FALSE(piece->JoinBarToLeft(0, false));
    ASSERT_TRUE(piece->JoinBarToLeft(2, false));
    EXPECT_EQ(Shape(*piece), "T1,M2|2");
    // These are bar 1's own counts: the blank columns of bar 2 were not appended, and two blank
    // layers still make one blank column.
    EXPECT_EQ(ColumnCounts(*piece, 1), (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(piece->GetCurrentBarIndex(), 1);
    ExpectInvariants(*piece);
}

TEST(PieceJoin, KeepsTheLeftMeterAndAddsTheEndMarks)
{
    auto piece = SplitFixture();
    CBar& left = piece->BarAt(0, 0, 0);
    left.SetBarFlags(0x2000 | BarFlags::DottedBarLine);
    CBar& right = piece->BarAt(0, 0, 1);
    // Of these three only the final mark reaches the joined bar. The repeat start would end up
    // inside it, and the meter passes to the following bar.
    right.SetBarFlags(BarFlags::NumericMeter | BarFlags::RepeatStart | BarFlags::FinalBar);
    right.numericMeter = 0x0304;
    ASSERT_TRUE(piece->JoinBarToLeft(1, false));
    const CBar& joined = piece->BarAt(0, 0, 0);
    EXPECT_EQ(joined.TestBarFlags(0xFFFF), 0x2000 | BarFlags::DottedBarLine | BarFlags::FinalBar);
    EXPECT_EQ(joined.GetColumnCount(), 4);
    // The meter change lives on in the bar after the joined one.
    EXPECT_EQ(piece->BarAt(0, 0, 1).TestBarFlags(BarFlags::MeterMask), BarFlags::NumericMeter);
    EXPECT_EQ(piece->BarAt(0, 0, 1).numericMeter, 0x0304);
}
