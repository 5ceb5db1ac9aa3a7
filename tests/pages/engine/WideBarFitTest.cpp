// Print preparation's fit of a section's bars into the page's width: the spacing shrinks for a bar
// wider than the page, a single tablature staff loses its right justification instead of shrinking
// below a unit of 100; the section itself stays as it is.
#include "model/bars/BarFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "pages/engine/WideBarFit.h"

#include <gtest/gtest.h>

namespace {

// A page 6000 units wide, a 12-point tablature (L and p of 117).
constexpr WideBarMetrics kMetrics{6000, 117, -117, false};
constexpr int kUnit = 157; // note spacing 100 %, horizontal step 400

// A section whose first bar has `columns` columns of one step each, with more staves of the
// given kinds.
std::unique_ptr<CPiece> Section(int columns, std::initializer_list<int> moreStaves = {})
{
    auto section = std::make_unique<CPiece>(QString(), QString(), QString());
    for (const int kind : moreStaves)
        section->AddStaff(kind);
    CBar& bar = section->BarAt(0, 0, 0);
    while (bar.GetLastColumn() + 1 < columns)
        bar.AppendBlankColumn();
    return section;
}

// The section is never changed: the fit is the page layout's.
TEST(WideBarFit, ABarWiderThanThePageShrinksTheSpacingOrEndsTheJustification)
{
    struct Case {
        const char* fault;
        int columns;
        std::initializer_list<int> moreStaves;
        WideBarFit fit;
        int unit;
    };
    const Case cases[] = {
        {"a bar that fits changes nothing", 30, {}, WideBarFit::Fits, kUnit},
        {"a wider bar shrinks the unit", 50, {}, WideBarFit::SpacingShrunk, 119},
        {"one tablature staff below a unit of 100 loses its justification", 100, {}, WideBarFit::JustificationOff,
         kUnit},
        {"staff notation shrinks below 100", 100, {StaffAttributes::StaffNotation}, WideBarFit::SpacingShrunk, 58},
        {"several tablature staves keep their justification and shrink", 100, {StaffAttributes::Tablature},
         WideBarFit::SpacingShrunk, 59},
    };
    for (const Case& c : cases) {
        const auto section = Section(c.columns, c.moreStaves);
        int unit = kUnit;
        EXPECT_EQ(FitWideBars(*section, kMetrics, unit), c.fit) << c.fault;
        EXPECT_EQ(unit, c.unit) << c.fault;
        EXPECT_EQ(section->minimumSpacing, 400) << c.fault << ": the section's step stays";
        EXPECT_EQ(section->justifiedBars, 1) << c.fault << ": its justification too";
    }
}

TEST(WideBarFit, TheSignsBesideTheColumnsCountAndTheUnitStaysAtLeastOne)
{
    // 37 steps at the unit take 5809 units: the closing flourish (5 p) makes the bar too wide.
    auto section = Section(37);
    int unit = kUnit;
    EXPECT_EQ(FitWideBars(*section, kMetrics, unit), WideBarFit::Fits);
    section->BarAt(0, 0, 0).SetBarFlags(BarFlags::FinalBar);
    EXPECT_EQ(FitWideBars(*section, kMetrics, unit), WideBarFit::SpacingShrunk);
    EXPECT_LT(unit, kUnit);

    // A bar far wider than the page on a staff-notation section.
    auto wide = Section(5000, {StaffAttributes::StaffNotation});
    unit = kUnit;
    EXPECT_EQ(FitWideBars(*wide, kMetrics, unit), WideBarFit::SpacingShrunk);
    EXPECT_EQ(unit, 1);
}

TEST(WideBarFit, BarsThatAreNotRightJustifiedAreLeftAsTheyAre)
{
    auto section = Section(100);
    section->justifiedBars = 0;
    int unit = kUnit;
    EXPECT_EQ(FitWideBars(*section, kMetrics, unit), WideBarFit::Fits);
    EXPECT_EQ(unit, kUnit);
}

} // namespace
