// The filling of systems across the line: fixed numbers of bars per system, breaks that stick
// until the layout is invalidated, the recompute limit, bars cut at a beat and the last system.
#include "model/bars/BarFlags.h"
#include "model/sections/Piece.h"
#include "pages/engine/SectionWidths.h"
#include "pages/engine/SystemFilling.h"
#include "pages/PageFixtures.h"
#include "render/FormatFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
using namespace format_test;
using page_test::SystemBreaks;

constexpr int kLeft = 0;
constexpr int kRight = 10000;
// Units per step of column spacing. The line is 10000 units wide and so holds 100 steps, which is
// the measure for the cut positions further down.
constexpr double kUnit = 100.0;

// One tablature staff; every bar `columns` eighths of `steps` steps each, no start space: a bar
// of 4 columns of 5 steps is 2000 units, five of them fill the line.
std::unique_ptr<CPiece> Section(int bars, int columns = 4, float steps = 5.0f)
{
    auto piece = MakeSection(u"T", bars);
    for (int i = 0; i < bars; ++i) {
        CBar& bar = piece->BarAt(0, 0, i);
        SetTabColumns(bar, std::vector<TabColumn>(size_t(columns), TabColumn{4}));
        // Without flags the bar carries no meter sign, which would otherwise set the beats a long
        // bar is cut at.
        bar.SetBarFlags(0);
        // Index -1 is the space before the first column. At zero the bar is exactly as wide as its
        // columns, which keeps the sums in the tests round.
        bar.SetColumnSpacing(0.0f, -1);
        for (int k = 0; k < columns; ++k)
            bar.SetColumnSpacing(steps, k);
    }
    // Makes the first layout look for its breaks; a valid section keeps those stored in its bars.
    piece->layoutValid = 0;
    return piece;
}

// Three bars without right justification, bar 1 of 32 eighths of 5 steps.
std::unique_ptr<CPiece> WithLongBar()
{
    auto piece = Section(3);
    // With right justified bars a long bar is cut elsewhere: the tests below expect 40 steps
    // without them and 80 with them.
    piece->justifiedBars = 0;
    CBar& wide = piece->BarAt(0, 0, 1);
    SetTabColumns(wide, std::vector<TabColumn>(32, TabColumn{4}));
    // The bar has 32 columns now, so the widths have to be set for all of them: 160 steps, 1.6
    // times the line.
    for (int k = 0; k < 32; ++k)
        wide.SetColumnSpacing(5.0f, k);
    return piece;
}

// Sets all columns of the bar to the same width and leaves the start space alone. The layout stays
// marked as it was, so a test decides for itself whether old breaks hold.
void SetWidth(CPiece& piece, int bar, float steps)
{
    CBar& b = piece.BarAt(0, 0, bar);
    for (int k = 0; k <= b.GetLastColumn(); ++k)
        b.SetColumnSpacing(steps, k);
}

FillingMetrics Metrics()
{
    FillingMetrics metrics;
    metrics.spacingUnit = kUnit;
    metrics.tabPitch = -116;
    metrics.lineUnit = 116;
    return metrics;
}

// The section's systems, laid out from its first bar as the page layout does it.
std::vector<SystemLine> Systems(CPiece& piece, SystemFilling::Reformat reformat = {},
                                const SectionWidths* formatted = nullptr)
{
    SystemFilling filling(piece, Metrics(), std::move(reformat));
    // The widths have to be handed over before PrepareBreaks, which settles the breaks the lines
    // are then built from.
    if (formatted)
        filling.MeasureWith(*formatted);
    filling.PrepareBreaks();
    std::vector<SystemLine> lines;
    int bar = 0;
    float start = 0;
    // The limit on lines ends the loop if a line makes no progress, so that such a fault shows as
    // a wrong result and not as an endless run.
    while (bar <= piece.GetLastBarIndex() && lines.size() < 100) {
        lines.push_back(filling.Next(bar, start, kLeft, kRight));
        // Each line tells where the next one starts: a bar, and a position within it that is above
        // 0 when the bar was cut.
        bar = lines.back().endMeasure;
        start = lines.back().endPosition;
    }
    // Leaves the section as after a finished page layout. A second call on the same section
    // therefore keeps the breaks found by the first unless the test clears this mark.
    piece.layoutValid = 1;
    piece.lastFixedBreak = CPiece::kAllBreaksKept;
    return lines;
}

// A bar that is cut appears once for every line that starts within it, so the list may hold the
// same number twice.
std::vector<int> FirstMeasures(const std::vector<SystemLine>& lines)
{
    std::vector<int> firsts;
    for (const SystemLine& line : lines)
        firsts.push_back(line.firstMeasure);
    return firsts;
}

TEST(SystemFilling, FullSystemsFillTheLineAndTheLastKeepsItsSpacing)
{
    auto piece = Section(12);
    const auto lines = Systems(*piece);
    EXPECT_EQ(FirstMeasures(lines), (std::vector<int>{0, 5, 10}));
    EXPECT_DOUBLE_EQ(lines[0].spacingUnit, kUnit) << "five bars fill the line at the natural unit";
    EXPECT_DOUBLE_EQ(lines[2].spacingUnit, kUnit) << "the last system stays ragged";
    EXPECT_EQ(SystemBreaks(*piece), (std::vector<int>{5, 10})) << "the breaks found are kept in the bars";

    // Bars 0 and 1 shrink from 2000 to 200 units. Bars 0 to 5 then take 8400 and a seventh would
    // make 10400, so a fresh layout breaks at 6, and five full bars later at 11.
    SetWidth(*piece, 0, 0.5f);
    SetWidth(*piece, 1, 0.5f);
    EXPECT_EQ(FirstMeasures(Systems(*piece)), (std::vector<int>{0, 5, 10}))
        << "narrower bars pull nothing back while the layout is valid";
    piece->layoutValid = 0;
    EXPECT_EQ(FirstMeasures(Systems(*piece)), (std::vector<int>{0, 6, 11})) << "until it is laid out again";
}

TEST(SystemFilling, ALaterPassFindsTheSystemsOfTheMeasuringPassWhateverUnitTheBarsWereSpacedAtSince)
{
    auto piece = Section(12);
    ASSERT_EQ(FirstMeasures(Systems(*piece)), (std::vector<int>{0, 5, 10}));
    // Taken while the bars still hold the widths of the measuring pass; after the loop below it
    // would record the widened ones.
    const SectionWidths formatted = SectionWidths::Of(*piece);
    // The first system's bars spaced anew at a wider unit, as a stretched line or the page
    // editing window leaves them: their start spaces no longer fit the line at the section's unit.
    for (int m = 0; m < 5; ++m)
        piece->BarAt(0, 0, m).SetColumnSpacing(-3.0f, -1);
    EXPECT_EQ(FirstMeasures(Systems(*piece, {}, &formatted)), (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(SystemBreaks(*piece), (std::vector<int>{5, 10})) << "no break moves for widths the measuring pass did not see";
    // Five bars with start spaces exceed 10000 units and four do not, so a line ends at bar 4. The
    // stored break at 5 still holds, which leaves bar 4 alone on its line.
    EXPECT_EQ(FirstMeasures(Systems(*piece)), (std::vector<int>{0, 4, 5, 10}))
        << "measured as the bars hold them now, the first system overflows";

    // The widths fit although the start spaces have changed since: what counts is the number of
    // bars and columns, not how wide they are.
    EXPECT_TRUE(formatted.Fits(*piece));
    EXPECT_FALSE(SectionWidths::Of(*Section(11)).Fits(*piece)) << "widths of other bars do not fit";
    EXPECT_FALSE(SectionWidths::Of(*Section(12, 3)).Fits(*piece)) << "nor those of other columns";
}

TEST(SystemFilling, AFixedNumberOfBarsMakesEverySystemThatLongWhereTheyFit)
{
    // Bars of 1600 units: six would fit the line with 9600, so it is the fixed number that ends
    // each system after four.
    auto piece = Section(10, 4, 4.0f);
    piece->barsPerSystem = 4;
    EXPECT_EQ(FirstMeasures(Systems(*piece)), (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(SystemBreaks(*piece), (std::vector<int>{4, 8}));

    // Bars of 3200 units: three fill the line.
    SetWidth(*piece, 0, 8.0f);
    for (int bar = 1; bar < 10; ++bar)
        SetWidth(*piece, bar, 8.0f);
    // Three bars take 9600 units and a fourth would need 12800. The systems become shorter than
    // the fixed four, and counting goes on from each new break, not from multiples of 4.
    const auto lines = Systems(*piece);
    EXPECT_EQ(FirstMeasures(lines), (std::vector<int>{0, 3, 6, 9})) << "never more than fits, counted on from there";
    EXPECT_EQ(SystemBreaks(*piece), (std::vector<int>{3, 6, 9})) << "the breaks moved are kept for the later passes";
    for (const SystemLine& line : lines)
        EXPECT_GE(line.spacingUnit, kUnit) << "no system is squeezed";
    EXPECT_EQ(FirstMeasures(Systems(*piece)), (std::vector<int>{0, 3, 6, 9}));
    // Values outside the usable range count as no fixed number, so the bars fill the line as
    // usual, five to a system.
    for (const int damaged : {-1, 0, 33, 120}) {
        auto other = Section(12);
        other->barsPerSystem = damaged;
        EXPECT_EQ(FirstMeasures(Systems(*other)), (std::vector<int>{0, 5, 10})) << damaged << " bars per system";
        EXPECT_EQ(SystemFilling::BarsPerSystem(*other), 0);
    }
}

TEST(SystemFilling, TheRecomputeLimitRenewsOnlyTheBreaksAfterIt)
{
    auto piece = Section(12);
    Systems(*piece);
    for (const int bar : {1, 6, 7})
        SetWidth(*piece, bar, 0.5f);
    // From bar 5 on, bars 5 to 10 now take 2000 + 2 * 200 + 3 * 2000 = 8400 units and bar 11 would
    // make 10400. The break after the limit therefore moves from 10 to 11.
    piece->lastFixedBreak = 5;
    EXPECT_EQ(FirstMeasures(Systems(*piece)), (std::vector<int>{0, 5, 11}))
        << "the break at bar 5 stays, the one at bar 10 moves";
    EXPECT_EQ(piece->lastFixedBreak, CPiece::kAllBreaksKept);
}

TEST(SystemFilling, ABarLongerThanTheLineIsCutAtWholeBeats)
{
    // Bar 1 is 32 eighths of 5 steps: 16000 units, a beat (a quarter of the bar) 4000.
    auto piece = WithLongBar();
    const auto lines = Systems(*piece);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].firstMeasure, 0);
    EXPECT_EQ(lines[0].endMeasure, 1);
    // Positions are in steps: a beat is 8 columns of 5, so 40. The second beat would end exactly
    // where the line is full, and the cut falls on the last beat before that point.
    EXPECT_FLOAT_EQ(lines[0].endPosition, 40.0f) << "the room after bar 0 holds one whole beat of bar 1";
    EXPECT_EQ(lines[1].firstMeasure, 1);
    EXPECT_FLOAT_EQ(lines[1].startPosition, 40.0f);
    // A fresh line holds 100 steps, from 40 to 140. The last beat before that is at 120, and the
    // 40 steps left over share the third line with bar 2.
    EXPECT_FLOAT_EQ(lines[1].endPosition, 120.0f) << "a further line of two beats";
    EXPECT_EQ(lines[1].LastMeasure(), 1);
    EXPECT_EQ(lines[2].firstMeasure, 1);
    EXPECT_FLOAT_EQ(lines[2].startPosition, 120.0f);
    EXPECT_EQ(lines[2].endMeasure, 3) << "the last beat and bar 2";

    auto single = Section(1, 32);
    single->justifiedBars = 0;
    const auto alone = Systems(*single);
    ASSERT_EQ(alone.size(), 1u) << "a section of one bar is never cut";
    EXPECT_DOUBLE_EQ(alone[0].spacingUnit, kUnit) << "nor squeezed: it wraps on the page";
}

// A bar longer than a whole line, in any section of several bars, runs on over further lines,
// each taking what fits of it; no line is drawn narrower than its columns are.
TEST(SystemFilling, ABarLongerThanALineRunsOnAndIsNeverSqueezed)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CPiece>()> make;
        // The bar that runs on, and the positions the lines through it end at.
        int bar;
        // Only ends within the bar are listed. The line that finishes it has another end, so a bar
        // spread over two lines has one entry.
        std::vector<float> ends;
    };
    const auto numerator0 = [] {
        auto piece = WithLongBar();
        piece->BarAt(0, 0, 1).SetBarFlags(BarFlags::NumericMeter);
        // The high byte holds the number of beats, here 0. With no beat to cut at, the columns
        // decide: 20 of 5 steps fill the line and the cut falls after 19, at 95.
        piece->BarAt(0, 0, 1).numericMeter = 0x0004;
        return piece;
    };
    const auto justifiedLast = [] {
        auto piece = Section(2);
        // Four columns of 30 steps make 12000 units, more than the line. Each column is a beat,
        // and the cut at 60 comes after two of them.
        SetWidth(*piece, 1, 30.0f);
        return piece;
    };
    const auto justifiedMiddle = [] {
        auto piece = WithLongBar();
        piece->justifiedBars = 1;
        return piece;
    };
    const auto wideColumns = [] {
        auto piece = Section(3);
        // Each column needs 12000 units, so not even one fits. A line still has to take one, or
        // the layout would never move on; four columns give three cuts and a last line.
        SetWidth(*piece, 1, 120.0f);
        return piece;
    };
    const std::vector<Case> cases = {
        {"a meter of no beats: cut after the columns that fit", numerator0, 1, {95.0f}},
        {"the last bar of right justified bars: cut at its beats", justifiedLast, 1, {60.0f}},
        {"a bar between others with right justified bars", justifiedMiddle, 1, {80.0f}},
        {"columns each wider than the line: one a line", wideColumns, 1, {120.0f, 240.0f, 360.0f}},
    };
    for (const Case& c : cases) {
        auto piece = c.make();
        const auto lines = Systems(*piece);
        std::vector<float> ends;
        for (const SystemLine& line : lines) {
            EXPECT_GE(line.spacingUnit, kUnit) << c.name;
            // Lines through other bars and the line that ends with the bar complete are passed
            // over.
            if (line.LastMeasure() == c.bar && line.endPosition > 0)
                ends.push_back(line.endPosition);
        }
        EXPECT_EQ(ends, c.ends) << c.name;
        ASSERT_FALSE(lines.empty());
        // The last line must end one past the last bar; cutting may not lose the rest of the bar
        // or the bars behind it.
        EXPECT_EQ(lines.back().endMeasure, piece->GetLastBarIndex() + 1) << c.name << ": every bar is laid out";
    }
}

// The cut falls on the last beat before the end of the room, which is at 384. C has beats of 192,
// so one passes: 8 eighths, 40 steps. For cut C the first beat ends exactly at 384 and does not
// count, so nothing is cut off. With eight beats of 96 three pass, at 288: 60 steps.
TEST(SystemFilling, TheMeterSetsTheBeatACutFallsOn)
{
    // With a meter sign, 16 eighths of bar 1 (384 time units) fit after bar 0.
    struct Case {
        const char* meter;
        quint16 flags;
        int numeric;
        // Where a beat falls between columns the cut goes to the column before. Three beats are
        // 256 each, 10.67 eighths, so the line ends after 10 columns, at 50 steps. A value of 0
        // means that the whole bar moves to the next line.
        float cut;
    };
    const std::vector<Case> cases = {
        {"C: four beats, cut after the second less one", 1, 0, 40.0f},
        {"cut C: two beats, no more than one passed", 2, 0, 0.0f},
        {"3: three beats", 3, 0, 50.0f},
        {"8/8: eight beats", BarFlags::NumericMeter, 0x0808, 60.0f},
        {"0/4: no beat", BarFlags::NumericMeter, 0x0004, 0.0f},
        {"a placeholder is no meter of its own", 7, 0, 40.0f},
    };
    for (const Case& c : cases) {
        auto piece = WithLongBar();
        CBar& wide = piece->BarAt(0, 0, 1);
        wide.SetBarFlags(c.flags);
        wide.numericMeter = c.numeric;
        const auto lines = Systems(*piece);
        EXPECT_FLOAT_EQ(lines[0].endPosition, c.cut) << c.meter;
    }
}

TEST(SystemFilling, TheLastSystemIsJustifiedOnlyWhenAsked)
{
    auto piece = Section(7);
    piece->justifyLastBar = 1;
    int reformats = 0;
    // Called with the first and last bar, both included, and the unit they are to be formatted at.
    // The full system of bars 0 to 4 already has the natural unit and must cause no call.
    const auto lines = Systems(*piece, [&](int first, int last, double unit) {
        ++reformats;
        EXPECT_EQ(first, 5);
        EXPECT_EQ(last, 6);
        EXPECT_DOUBLE_EQ(unit, kUnit * 10000 / 4000);
    });
    EXPECT_EQ(reformats, 1) << "the measuring pass formats the last system's bars at its unit";
    EXPECT_DOUBLE_EQ(lines.back().spacingUnit, kUnit * 2.5) << "two bars stretched over the line";
}

// All four bars fit one line because their widths add up to 0. Justifying that line would divide
// 10000 by 0.
TEST(SystemFilling, BarsWithoutWidthKeepTheUnit)
{
    auto piece = Section(4, 4, 0.0f);
    piece->justifyLastBar = 1;
    const auto lines = Systems(*piece);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].spacingUnit, kUnit) << "no width to spread: the stretch is 1";
}

} // namespace
