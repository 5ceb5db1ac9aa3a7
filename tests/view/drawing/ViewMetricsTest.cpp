/*
 * Checks the arithmetic that turns point sizes and section settings into the distances the view
 * draws with, without opening a window. A point size gives a font height, that gives the tablature
 * line pitch, and that in turn gives the staff-notation pitch; staff distances and horizontal
 * spacing build on the same pitches. Heights and pitches are negative, while the spacing base and
 * unit are positive. SectionSpacing can also write to the section it is given.
 */
#include "model/sections/Piece.h"
#include "platform/services/MulDiv.h"
#include "view/drawing/ViewMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace ViewMetrics;

TEST(ViewMetrics, LinePitchesOfTheEditZoom)
{
    struct Case {
        int points, mensStyle, mensuralStaves, notation, tablature;
        int fontHeight, tabPitch, staffPitch;
        const char* fault;
    };
    // The first row runs 12 x 1000 / 72 = 166.7, rounded to -167; times 0.7 is -116.9, cut to
    // -116; divided by 1.4 is -82.9, cut to -82. In the fifth row -82 x 10 / 12 = -68.3 gives -68,
    // whereas cutting only once at the end would give -69 and then -70.
    const Case cases[] = {
        {12, 1, 1, 12, 12, -167, -116, -82, "divisor 1.4 with staff-notation staves"},
        {12, 1, 0, 12, 12, -167, -116, -72, "divisor 1.6 without staff-notation staves"},
        {12, 3, 2, 12, 12, -167, -116, -72, "mensural style 3 always divides by 1.6"},
        {10, 1, 1, 10, 10, -139, -97, -70, "an odd pitch is made even away from zero (-69 -> -70)"},
        {12, 1, 1, 10, 12, -167, -116, -68, "scaled by notation size over tablature size, then even"},
        {12, 1, 1, 12, 0, -167, -116, -82, "a tablature size of 0 counts as 12 points, no division by zero"},
    };
    for (const Case& c : cases) {
        const int height = FontHeight(c.points);
        EXPECT_EQ(height, c.fontHeight) << c.fault;
        // Each result feeds the next call, so an error in the height shows in both pitches as
        // well.
        const int tab = TabLinePitch(height);
        EXPECT_EQ(tab, c.tabPitch) << c.fault;
        EXPECT_EQ(StaffLinePitch(tab, c.mensStyle, c.mensuralStaves, c.notation, c.tablature), c.staffPitch) << c.fault;
    }
}

TEST(ViewMetrics, StaffPitchByKindAndGermanTablature)
{
    EXPECT_EQ(StaffPitch(1, 1, -116, -82), -82);
    EXPECT_EQ(StaffPitch(0, 1, -116, -82), -116);
    EXPECT_EQ(StaffPitch(0, 4, -116, -82), -232) << "German rows stand two tablature pitches apart";
    // The low three bits hold the tablature kind and the variant sits above them: 4 + (2 << 3) is
    // 20, and 20 & 7 is 4 again.
    EXPECT_EQ(StaffPitch(0, 4 + (2 << 3), -116, -82), -232) << "every German variant";
    EXPECT_EQ(StaffPitch(1, 4, -116, -82), -82) << "staff notation in a German section keeps its pitch";
}

TEST(ViewMetrics, StaffDistanceIsTheGapInViewUnits)
{
    // 100 tenths of a millimetre at 12 points: 100 x -116 / (12 / 72 x 254 x 0.7).
    EXPECT_EQ(StaffDistance(100, -116, 12), -391);
    EXPECT_EQ(StaffDistance(0, -116, 12), 0);
}

TEST(ViewMetrics, SectionSpacingFromTheHorizontalStep)
{
    CPiece section{QString(), QString(), QString()};
    section.minimumSpacing = 400;
    const SpacingUnit spacing = SectionSpacing(section, -116, -116, 12, 50);
    // 400 hundredths of a millimetre are 40 tenths, and 40 x 116 / 29.6 is 156.6, cut to 156. The
    // unit is 50 % of that.
    EXPECT_EQ(spacing.base, 156);
    EXPECT_EQ(spacing.unit, 78);
    EXPECT_EQ(section.minimumSpacing, 400);
}

TEST(ViewMetrics, ASectionWithoutAStepGetsOneAndTheUnitIsNeverZero)
{
    CPiece section{QString(), QString(), QString()};
    section.minimumSpacing = 0;
    const SpacingUnit fallback = SectionSpacing(section, -116, -150, 12, 100);
    // 12 / 72 of an inch is 4.23 mm, stored as 423 in the section itself. The base of this call is
    // still the caret staff's pitch without its sign; converting 423 would give about 165.
    EXPECT_EQ(section.minimumSpacing, 423) << "the step of a 12-point tablature font";
    EXPECT_EQ(fallback.base, 150) << "the caret staff's pitch";
    EXPECT_EQ(fallback.unit, 150);

    section.minimumSpacing = CPiece::kMinMinimumSpacing;
    const SpacingUnit tiny = SectionSpacing(section, -58, -58, 12, 1);
    EXPECT_GE(tiny.base, 1);
    EXPECT_GE(tiny.unit, 1) << "a unit of 0 would keep the view from ever painting";
}

TEST(ViewMetrics, TheStoredNoteSpacingAlwaysGivesAUnit)
{
    struct Case {
        int base, percent, stored;
        const char* why;
    };
    const Case cases[] = {
        {156, 100, 100, "a percentage that gives a unit stays"},
        {156, 1, 1, "1 % of a large base still gives one"},
        {30, 0, 3, "0 % becomes the least that gives 1"},
        {250, 0, 1, "above a base of 200 that least is still 1 %"},
        {80, -20, 1, "a negative percentage too"},
        {0, 0, 100, "a base of 0 counts as 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitNoteSpacing(c.base, c.percent), c.stored) << c.why;
        // The fitted percentage goes through MulDiv, which rounds to nearest: 1 % of 80 is 0.8 and
        // counts as 1. A base of 0 is raised to 1 here as FitNoteSpacing does.
        EXPECT_GE(MulDiv(std::max(c.base, 1), FitNoteSpacing(c.base, c.percent), 100), 1) << c.why;
    }
}

} // namespace
