// The rules of a line of measures as tables of cases: line counts, tempo signs, bar numbers, clef
// and key in force, key changes and layer colours.
#include "render/FormatFixtures.h"

#include "model/bars/KeyCode.h"
#include "model/sections/StaffGroup.h"
#include "model/tablature/TabFormat.h"
#include "render/layout/MeasureDrawingRules.h"

#include <gtest/gtest.h>

namespace {
using namespace MeasureDrawingRules;
using format_test::MakeSection;

TEST(MeasureDrawingRules, StaffLineCounts)
{
    struct Case {
        int kind;
        int option;
        int format;
        int lines;
    };
    const Case cases[] = {
        {StaffAttributes::Tablature, 0, TabFormat::French, 6},
        {StaffAttributes::Tablature, 1, TabFormat::French, 5},
        {StaffAttributes::Tablature, 2, TabFormat::Italian, 4},
        {StaffAttributes::Tablature, 0, TabFormat::German, 5},
        {StaffAttributes::Tablature, 0, TabFormat::GermanWithVariant(2), 5},
        {StaffAttributes::Tablature, 2, TabFormat::German, 4},  // the four-line option wins
        {StaffAttributes::StaffNotation, 0, TabFormat::French, 5},
        {StaffAttributes::StaffNotation, 2, TabFormat::French, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StaffLineCount(c.kind, c.option, c.format), c.lines) << c.kind << ' ' << c.option << ' ' << c.format;
}

TEST(MeasureDrawingRules, TempoBeatCodes)
{
    // Beat code: value and dot.
    const std::pair<int, quint32> expected[] = {{1, 0}, {2, 0x10}, {2, 0}, {3, 0x10}, {3, 0},
                                                {4, 0x10}, {4, 0}, {5, 0x10}, {5, 0}};
    for (int code = 0; code <= 8; ++code) {
        const TempoBeat beat = TempoBeatOf(code);
        EXPECT_EQ(beat.value, expected[code].first) << code;
        EXPECT_EQ(beat.flags, expected[code].second) << code;
    }
    // A damaged beat code names no value outside the signs.
    EXPECT_EQ(TempoBeatOf(-3).value, 1);
    EXPECT_EQ(TempoBeatOf(200).value, 5);
}

TEST(MeasureDrawingRules, NumberedBars)
{
    struct Case {
        int base;
        int firstMarked;
        int offset;
        bool everyStaff;
        int firstMeasure;
        std::vector<int> numbered;  // displayed numbers 0..11 that carry a number
    };
    const Case cases[] = {
        {0, 1, 0, false, 0, {}},                  // no periodic numbers
        {5, 1, 0, false, 0, {5, 10}},             // every fifth bar counted from the first marked
        {1, 1, 0, false, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},  // every bar, the first showing 1
        {1, 1, 1, false, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {1, 1, -2, false, 0, {3, 4, 5, 6, 7, 8, 9, 10, 11}},        // no number below 1 is shown
        {2, 0, 1, false, 0, {2, 4, 6, 8, 10}},         // the first bar only with a base of 1
        {4, 3, 0, false, 0, {2, 6, 10}},          // the first bar to be marked, then every fourth
        {5, 1, 2, false, 0, {3, 8}},              // the offset moves the count
        {5, 1, -3, false, 0, {8}},                // ...and the numbers below 1 are left out
        {0, 1, 0, true, 4, {4}},                  // only the line's first bar
        {3, 1, 0, true, 0, {}},                   // ...and never the section's first
        {1, 1, 0, true, 0, {}},                   // ...not even where every bar is numbered
    };
    for (const Case& c : cases) {
        auto piece = MakeSection(u"T", 1);
        piece->barNumberingBase = c.base;
        piece->firstBarMarked = c.firstMarked;
        piece->barNumberingOffset = c.offset;
        piece->numberEveryStaff = c.everyStaff ? 1 : 0;
        std::vector<int> numbered;
        for (int d = 0; d < 12; ++d) {
            if (IsBarNumbered(*piece, d, d == c.firstMeasure))
                numbered.push_back(d);
        }
        EXPECT_EQ(numbered, c.numbered) << "base " << c.base << " first " << c.firstMarked << " offset " << c.offset;
    }
}

TEST(MeasureDrawingRules, StavesCarryingBarNumbersAndTempo)
{
    auto piece = MakeSection(u"MTMM", 1);
    const auto carriers = [&](auto rule) {
        std::vector<int> staves;
        for (int s = 0; s < 4; ++s) {
            if (rule(s))
                staves.push_back(s);
        }
        return staves;
    };
    const auto numbers = [&](int s) { return StaffCarriesBarNumbers(*piece, s, 0); };
    EXPECT_EQ(carriers(numbers), (std::vector<int>{0})) << "the first visible staff";
    piece->numberEveryGroup = 1;
    piece->brokenBarLines = 0;
    EXPECT_EQ(carriers(numbers), (std::vector<int>{0})) << "one system without groups";
    piece->brokenBarLines = 1;
    EXPECT_EQ(carriers(numbers), (std::vector<int>{0, 1, 2, 3}));
    piece->staffGroups.vector() = {StaffGroup::Make(2, 4, 1)};
    EXPECT_EQ(carriers(numbers), (std::vector<int>{0, 1})) << "a group's first staff numbers it";

    const auto tempo = [&](int s) { return StaffCarriesTempo(*piece, s, 0, false); };
    EXPECT_EQ(carriers(tempo), (std::vector<int>{0, 1}));
    EXPECT_EQ(carriers([&](int s) { return StaffCarriesTempo(*piece, s, 0, true); }), (std::vector<int>{0}));
    piece->staffGroups.vector().clear();
    EXPECT_EQ(carriers(tempo), (std::vector<int>{0, 1, 2, 3}));
    piece->brokenBarLines = 0;
    EXPECT_EQ(carriers(tempo), (std::vector<int>{0}));
}

TEST(MeasureDrawingRules, ClefAndKeyInForce)
{
    auto piece = MakeSection(u"M", 5);
    CPiece& p = *piece;
    p.BarAt(0, 0, 0).clef = 3;
    p.BarAt(0, 0, 0).key = 2;
    p.BarAt(0, 0, 2).clef = -1;
    p.BarAt(0, 0, 3).clef = 7;
    p.BarAt(0, 0, 3).key = -10;
    p.BarAt(0, 0, 4).key = 99;  // a damaged key
    EXPECT_EQ(ClefInForce(p, 0, 0, 2), 3) << "-1 is no clef";
    EXPECT_EQ(ClefInForce(p, 0, 0, 3), 7);
    EXPECT_EQ(ClefInForce(p, 0, 0, 4), 7);
    EXPECT_EQ(KeyInForce(p, 0, 0, 0), 2) << "the first bar's own key";
    EXPECT_EQ(KeyInForce(p, 0, 0, 3), 2) << "before the bar";
    EXPECT_EQ(KeyInForce(p, 0, 0, 4), -10);
    EXPECT_EQ(KeyInForce(p, 0, 0, 40), -10) << "a bar past the end reads the last";
    p.BarAt(0, 0, 0).clef = 0;
    p.BarAt(0, 0, 0).key = KeyCode::Unchanged;
    EXPECT_EQ(ClefInForce(p, 0, 0, 1), 1);
    EXPECT_EQ(KeyInForce(p, 0, 0, 0), 0);
}

TEST(MeasureDrawingRules, KeySignaturesAndCancellations)
{
    struct Case {
        int barKey;
        int inForce;
        int bar;
        bool lineStart;
        int keyCode;
        bool naturals;
    };
    const Case cases[] = {
        {2, 0, 0, true, 2, false},
        {KeyCode::Unchanged, 3, 5, true, 3, false},     // the line starts with the key in force
        {0, 3, 5, true, 3, true},                        // C major after three sharps: cancelled
        {-10, -2, 5, true, -2, true},                    // A minor after two flats: cancelled
        {0, 0, 0, true, 0, false},                       // the first bar cancels nothing
        {-3, 1, 4, false, -3, false},
        {0, -4, 4, false, -4, true},
        {12, 2, 4, false, 255, false},                   // the relative minor repeats nothing
        {-8, 2, 4, false, 255, false},
        {2, 2, 4, false, 2, false},
        {KeyCode::Unchanged, 2, 4, false, 255, false},   // a clef alone: no key
    };
    for (const Case& c : cases) {
        const KeySignature key = c.lineStart ? LineStartKey(c.barKey, c.inForce, c.bar) : KeyChange(c.barKey, c.inForce, c.bar);
        EXPECT_EQ(key.keyCode, c.keyCode) << c.barKey << " after " << c.inForce;
        EXPECT_EQ(key.naturals, c.naturals) << c.barKey << " after " << c.inForce;
    }
}

TEST(MeasureDrawingRules, LayerColours)
{
    const LayerColours colours{Rgb(0, 0, 0), Rgb(128, 128, 128), Rgb(0, 0, 255), Rgb(0, 0, 178)};
    struct Case {
        bool selected;
        bool current;
        bool highlight;
        ColorRef colour;
    };
    const Case cases[] = {
        {false, true, true, colours.symbol},     {false, false, true, colours.dimmed},
        {false, false, false, colours.symbol},   {true, true, true, colours.selection},
        {true, false, true, colours.selectionDimmed}, {true, false, false, colours.selection},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerColour(colours, c.selected, c.current, c.highlight), c.colour)
            << c.selected << c.current << c.highlight;
}

} // namespace
