// Timing of layers: filling short layers with rests, removing them, exchanging with a layer.
#include "model/PieceFixtures.h"

#include "model/sections/LayerTiming.h"
#include "model/bars/NoteFlags.h"

#include <gtest/gtest.h>

using namespace piece_test;
namespace NF = NoteFlags;

namespace {

// The rhythm sign and rhythm word of every column, to compare layers.
struct ColumnSummary {
    quint8 sign;
    quint8 code;
    quint32 word;
    bool operator==(const ColumnSummary&) const = default;
};

std::vector<ColumnSummary> Columns(const CBar& bar)
{
    std::vector<ColumnSummary> columns;
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        const BarColumn& c = *bar.GetColumn(k);
        columns.push_back({c.RhythmSign(), c[BarColumn::Staff::NoteByte(0)], c.RhythmWord(bar.GetLayout())});
    }
    return columns;
}

// Staff 1 current, layer 0 current, bar 1 current; bars 1 of layers 0 and 1 filled as given.
std::unique_ptr<CPiece> Layers(std::initializer_list<int> first, std::initializer_list<int> second)
{
    auto piece = TwoStaffPiece();
    piece->SelectStaff(1);
    piece->SelectLayer(0);
    piece->SelectBar(1);
    FillBar(piece->BarAt(1, 0, 1), first);
    FillBar(piece->BarAt(1, 1, 1), second);
    return piece;
}

void MakeRest(CBar& bar, int column)
{
    BarColumn& c = *bar.GetColumn(column);
    c.SetStaffFlags(0, c.StaffFlags(0) | NF::Rest);
    c[BarColumn::Staff::NoteByte(0)] = 0;
}

// Columns of the current layer (a) and of the other layer (b) that trade places.
// ExchangeNotesWithLayer fills them in when it returns 1, and the next call with align false works
// from them. -1 stands for a range not yet known.
struct Range {
    int aStart = -1;
    int aEnd = -1;
    int bStart = -1;
    int bEnd = -1;
};

// The caret goes in through the address of the local copy, so a caret moved by the piece is not
// seen by the tests. A result of -1 means that the notes have been exchanged, 1 that the range is
// only prepared and a second call has to carry it out.
int Exchange(CPiece& piece, int caret, int line, bool align, Range& range)
{
    return piece.ExchangeNotesWithLayer(1, &caret, line, align, &range.aStart, &range.aEnd, &range.bStart, &range.bEnd);
}

std::string Values(const std::vector<LayerTiming::Rest>& rests)
{
    std::string text;
    for (const auto& rest : rests)
        text += std::to_string(rest.value) + (rest.dotted ? "." : "") + " ";
    return text;
}

} // namespace

TEST(LayerTiming, RestsFillATimeLargestFirst)
{
    // Times are in units where a quarter, sign 3, lasts 48. 120 lies between a half (96) and a
    // dotted half (144), so it takes 96 and leaves 24, an eighth. 9 is a single dotted rest, 6 +
    // 3.
    const std::pair<int, const char*> cases[] = {
        {48, "3 "}, {72, "3. "}, {144, "2. "}, {120, "2 4 "}, {384, "0 "}, {576, "0. "}, {9, "6. "},
        // Below the shortest value that fits, the 32nd rest: 3 units.
        {3, "7 "}, {6, "6 "},
    };
    for (const auto& [time, rests] : cases)
        EXPECT_EQ(Values(LayerTiming::RestsFor(time)), rests) << time;
}

TEST(LayerTiming, DurationsCountDotsGraceNotesAndTuplets)
{
    CBar bar(1);
    FillBar(bar, {'2', '3', '4', '4', '4', '7', '/'});
    bar.GetColumn(0)->SetStaffFlags(0, NF::Dot);
    bar.GetColumn(1)->SetStaffFlags(0, NF::DoubleDot);
    bar.GetColumn(5)->SetStaffFlags(0, NF::GraceSign);
    bar.AppendBlankColumn();
    for (const int kind : {SpanKind::Tuplet, SpanKind::TupletOtherSide}) {
        // The span of the previous round has to go first; otherwise the second kind would be
        // tested with two tuplets over the same notes.
        while (bar.GetSpanCount() > 0)
            bar.RemoveSpanAt(0);
        bar.AppendSpanRecord({BarSpan::MakePosition(2, 2, 4, 0), quint8(kind), BarSpan::kDefaultShape});
        int current = 0;
        // The dotted half gives 96 + 48 = 144, the double-dotted quarter 48 + 24 + 12 = 84, and
        // each eighth under the tuplet 24 * 2 / 3 = 16. The grace note and the blank column take
        // no time.
        EXPECT_EQ(LayerTiming::Durations(bar, current), (std::vector<int>{144, 84, 16, 16, 16, 0, 768, 0})) << kind;
    }

    // A tablature triplet mark wins over the dot; a column without a sign lasts as the last one.
    CBar tab(0);
    FillBar(tab, {3, 3, ' '});
    tab.GetColumn(0)->SetTabFlags(0, NF::Triplet | NF::Dot);
    tab.GetColumn(1)->SetTabFlags(0, NF::Dot);
    (*tab.GetColumn(2))[BarColumn::Tab::kFirstCourse] = '0';
    int current = 0;
    EXPECT_EQ(LayerTiming::Durations(tab, current), (std::vector<int>{32, 72, 72}));
}

TEST(PiecePadding, OneStaffWithOneLayerIsLeftAlone)
{
    CPiece piece(QStringLiteral("T"), {}, {});
    FillBar(piece.GetCurrentBar(), {3, 3});
    EXPECT_EQ(piece.PadShortLayers(false), 0);
    EXPECT_EQ(piece.GetCurrentBar().GetColumnCount(), 2);
}

TEST(PiecePadding, ShortLayersGetRestsAtTheEnd)
{
    struct Case {
        std::initializer_list<int> longer;
        std::vector<ColumnSummary> added;
    };
    // The second layer holds one quarter, 48. Against 96 + 48 + 24 = 168 it lacks 120. RestsFor
    // splits that into 2 and 4, but the rests go into the bar shortest first, as 4 and 2.
    const Case cases[] = {
        {{'2'}, {{'3', 0, NF::Rest}}},
        {{'2', '4'}, {{'3', 0, NF::Rest | NF::Dot}}},
        {{'2', '3', '4'}, {{'4', 0, NF::Rest}, {'2', 0, NF::Rest}}},
        {{'1', '4'}, {{'4', 0, NF::Rest}, {'2', 0, NF::Rest | NF::Dot}}},
    };
    for (const Case& c : cases) {
        auto piece = Layers(c.longer, {'3'});
        EXPECT_EQ(piece->PadShortLayers(true), 1);
        std::vector<ColumnSummary> columns = Columns(piece->BarAt(1, 1, 1));
        columns.erase(columns.begin());
        EXPECT_EQ(columns, c.added);
        EXPECT_EQ(piece->GetCurrentStaffIndex(), 1);
        EXPECT_EQ(piece->GetCurrentBarIndex(), 1);
        ExpectInvariants(*piece);
    }
}

TEST(PiecePadding, AllBarsGiveHiddenRestsAndCarryTablatureRhythm)
{
    auto piece = Layers({'4'}, {'3'});
    // Staff 0: an eighth in bar 0, then two columns without a sign in bar 1.
    FillBar(piece->BarAt(0, 0, 0), {4});
    // The columns without a sign take over the eighth from bar 0, so the tablature lasts 24 in bar
    // 0 and 2 * 24 = 48 in bar 1.
    FillBar(piece->BarAt(0, 0, 1), {' ', ' '});
    for (int k = 0; k < 2; ++k)
        (*piece->BarAt(0, 0, 1).GetColumn(k))[BarColumn::Tab::kFirstCourse] = '2';
    piece->BarAt(1, 1, 1).GetColumn(0)->SetStaffFlags(0, NF::Placeholder);

    // Two bars gain rests here, yet the result is 1: it tells that something changed and does not
    // count the bars.
    EXPECT_EQ(piece->PadShortLayers(false), 1);
    // Bar 1 lasts 48 (two eighths on the tablature).
    EXPECT_EQ(Columns(piece->BarAt(1, 0, 1)).back(), (ColumnSummary{'4', 0, NF::Rest | NF::HiddenRhythmNote}));
    EXPECT_EQ(piece->BarAt(1, 1, 1).GetColumnCount(), 1) << "the quarter already lasts 48";
    // Bar 0: the staff-notation layers were blank.
    EXPECT_EQ(Columns(piece->BarAt(1, 0, 0)).back(), (ColumnSummary{'4', 0, NF::Rest | NF::HiddenRhythmNote}));
    EXPECT_EQ(piece->BarAt(0, 0, 0).GetColumnCount(), 1);
    ExpectInvariants(*piece);
}

TEST(PiecePadding, PlaceholderLayersGetPlaceholderRests)
{
    auto piece = Layers({'2'}, {'3'});
    piece->BarAt(1, 1, 1).GetColumn(0)->SetStaffFlags(0, NF::Placeholder);
    piece->PadShortLayers(false);
    // 96 - 48 leaves one quarter rest. It gets the Placeholder flag of its layer in place of
    // HiddenRhythmNote, which the same call gives to rests in a layer of real notes.
    EXPECT_EQ(Columns(piece->BarAt(1, 1, 1)).back(), (ColumnSummary{'3', 0, NF::Rest | NF::Placeholder}));
}

TEST(PieceExchange, RestUnderTwoQuartersIsSplitAtTheCaret)
{
    auto piece = Layers({'3', '3'}, {'2'});
    MakeRest(piece->BarAt(1, 1, 1), 0);
    Range range;
    // A rest may be cut: the half rest becomes two quarter rests, and the second trades places
    // with the note at the caret. The exchange is therefore done in one call, with no range to
    // prepare.
    EXPECT_EQ(Exchange(*piece, 1, 3, true, range), -1);
    EXPECT_EQ(Columns(piece->BarAt(1, 0, 1)), (std::vector<ColumnSummary>{{'3', 7, 0}, {'3', 0, NF::Rest}}));
    EXPECT_EQ(Columns(piece->BarAt(1, 1, 1)), (std::vector<ColumnSummary>{{'3', 0, NF::Rest}, {'3', 7, 0}}));
    ExpectInvariants(*piece);
}

TEST(PieceExchange, LongerNoteIsPreparedThenExchangedAndBackAgain)
{
    auto piece = Layers({'3', '3'}, {'2'});
    piece->BarAt(1, 0, 1).SetColumnText(1, QStringLiteral("la"));
    const auto first = Columns(piece->BarAt(1, 0, 1));
    const auto second = Columns(piece->BarAt(1, 1, 1));
    Range range;
    // The half is a sounding note and is not cut, so the range grows until both sides last the
    // same: columns 0 and 1 of layer 0, 48 + 48, against column 0 of layer 1, 96.
    EXPECT_EQ(Exchange(*piece, 0, 3, true, range), 1);
    EXPECT_EQ(range.aStart, 0);
    EXPECT_EQ(range.aEnd, 1);
    EXPECT_EQ(range.bStart, 0);
    EXPECT_EQ(range.bEnd, 0);
    EXPECT_EQ(Columns(piece->BarAt(1, 0, 1)), first) << "preparing changes nothing here";

    EXPECT_EQ(Exchange(*piece, 0, 3, false, range), -1);
    EXPECT_EQ(Columns(piece->BarAt(1, 0, 1)), second);
    EXPECT_EQ(Columns(piece->BarAt(1, 1, 1)), first);
    EXPECT_EQ(piece->BarAt(1, 1, 1).GetColumnText(1), "la");

    // The same command again brings both layers back.
    EXPECT_EQ(Exchange(*piece, 0, 3, true, range), 1);
    EXPECT_EQ(Exchange(*piece, 0, 3, false, range), -1);
    EXPECT_EQ(Columns(piece->BarAt(1, 0, 1)), first);
    EXPECT_EQ(Columns(piece->BarAt(1, 1, 1)), second);
    EXPECT_EQ(piece->BarAt(1, 0, 1).GetColumnText(1), "la");
    ExpectInvariants(*piece);
}

TEST(PieceExchange, SpansTravelWithTheirColumns)
{
    auto piece = Layers({'4', '4', '3', '3'}, {'2', '3'});
    CBar& a = piece->BarAt(1, 0, 1);
    a.AppendSpanRecord({BarSpan::MakePosition(2, 0, 1, 0), SpanKind::Slur, BarSpan::kDefaultShape});
    a.AppendSpanRecord({BarSpan::MakePosition(3, 0, 1, 0), SpanKind::FirstBarre, BarSpan::kDefaultShape});
    // The range is given directly, without a preparing call: column 2 of layer 0 against column 1
    // of layer 1, one quarter each. The slur has to follow its column from index 2 to 1, while the
    // barre on column 3 stays.
    Range range{2, 2, 1, 1};
    EXPECT_EQ(Exchange(*piece, 2, 3, false, range), -1);
    ASSERT_EQ(piece->BarAt(1, 1, 1).GetSpanCount(), 1);
    EXPECT_EQ(piece->BarAt(1, 1, 1).SpanAt(0).StartColumn(), 1);
    // The reference still names the bar of layer 0, because the exchange moves columns between the
    // bars and does not trade the bar objects.
    ASSERT_EQ(a.GetSpanCount(), 1);
    EXPECT_EQ(a.SpanAt(0).kind, SpanKind::FirstBarre);
    EXPECT_EQ(a.SpanAt(0).StartColumn(), 3);
}

TEST(PieceExchange, RhythmCopyBecomesRestsAndTakesTheNote)
{
    for (const bool chord : {false, true}) {
        auto piece = Layers({'3', '3'}, {});
        piece->SelectLayer(1);
        // Layer 1 is deleted and added again because AddLayer fills the new layer with
        // placeholders that repeat the rhythm of layer 0. Both calls must keep bar 1 current,
        // since the exchange takes no bar index.
        ASSERT_TRUE(piece->DeleteLayer());
        if (chord)
            (*piece->BarAt(1, 0, 1).GetColumn(1))[BarColumn::Staff::NoteByte(1)] = 5;
        ASSERT_TRUE(piece->AddLayer());
        piece->SelectLayer(0);
        Range range;
        // Clef 1: code 5 stands on line 5, code 7 on line 3.
        EXPECT_EQ(Exchange(*piece, 1, chord ? 5 : 3, true, range), -1);
        const auto a = Columns(piece->BarAt(1, 0, 1));
        const auto b = Columns(piece->BarAt(1, 1, 1));
        ASSERT_EQ(b.size(), 2u) << chord;
        EXPECT_EQ(b[0], (ColumnSummary{'3', 0, NF::Rest}));
        // From a chord only the note on the given line leaves: code 5 goes over and 7 stays. A
        // single note leaves a rest of its own length behind.
        if (chord) {
            EXPECT_EQ(b[1].sign, '3');
            EXPECT_EQ(b[1].code, 5);
            EXPECT_EQ((*piece->BarAt(1, 0, 1).GetColumn(1)).ChordSize(), 1);
            EXPECT_EQ(a[1], (ColumnSummary{'3', 7, 0}));
        } else {
            EXPECT_EQ(b[1], (ColumnSummary{'3', 7, 0}));
            EXPECT_EQ(a[1], (ColumnSummary{'3', 0, NF::Rest}));
        }
        ExpectInvariants(*piece);
    }
}

TEST(PiecePadding, FillThenRemoveReturnsTheOriginal)
{
    auto piece = Layers({'2', '3'}, {'3'});
    FillBar(piece->BarAt(0, 0, 2), {2, 3});
    piece->AddStaff(StaffAttributes::StaffNotation);
    const QByteArray before = Stored(*piece);
    ASSERT_EQ(piece->PadShortLayers(false), 1);
    // Without this check, a fill that did nothing would also pass the comparison of the stored
    // bytes below.
    EXPECT_GT(piece->BarAt(1, 1, 1).GetColumnCount(), 1);
    EXPECT_EQ(piece->RemovePaddingRests(), 1);
    EXPECT_EQ(Stored(*piece), before);
    EXPECT_EQ(piece->RemovePaddingRests(), 0);
}
