// Print preparation's fit of a section's bars into the page's width: the spacing shrinks for a bar
// wider than the page, a single tablature staff loses its right justification instead of shrinking
// below a unit of 100, and a rewritten horizontal step stays within its limits.
#include "model/BarFlags.h"
#include "model/Piece.h"
#include "model/StaffAttributes.h"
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

TEST(WideBarFit, ABarWiderThanThePageShrinksTheSpacingOrEndsTheJustification)
{
    struct Case {
        const char* fault;
        int columns;
        std::initializer_list<int> moreStaves;
        int noteSpacing;
        WideBarFit fit;
        int unit;
        int step;
        int justified;
    };
    const Case cases[] = {
        {"a bar that fits changes nothing", 30, {}, 100, WideBarFit::Fits, kUnit, 400, 1},
        {"a wider bar shrinks the unit, the step follows", 50, {}, 100, WideBarFit::SpacingShrunk, 119, 302, 1},
        {"one tablature staff below a unit of 100 loses its justification", 100, {}, 100,
         WideBarFit::JustificationOff, kUnit, 400, 0},
        {"staff notation shrinks below 100", 100, {StaffAttributes::StaffNotation}, 100, WideBarFit::SpacingShrunk,
         58, 147, 1},
        {"several tablature staves keep their justification and shrink", 100, {StaffAttributes::Tablature}, 100,
         WideBarFit::SpacingShrunk, 59, 150, 1},
        {"a note spacing of 0 from a file divides by nothing; the step stays within 10..1200", 50, {}, 0,
         WideBarFit::SpacingShrunk, 119, CPiece::kMaxMinimumSpacing, 1},
    };
    for (const Case& c : cases) {
        const auto section = Section(c.columns, c.moreStaves);
        int unit = kUnit;
        EXPECT_EQ(FitWideBars(*section, c.noteSpacing, kMetrics, unit), c.fit) << c.fault;
        EXPECT_EQ(unit, c.unit) << c.fault;
        EXPECT_EQ(section->minimumSpacing, c.step) << c.fault;
        EXPECT_EQ(section->justifiedBars, c.justified) << c.fault;
    }
}

TEST(WideBarFit, TheSignsBesideTheColumnsCountAndTheUnitStaysAtLeastOne)
{
    // 37 steps at the unit take 5809 units: the closing flourish (5 p) makes the bar too wide.
    auto section = Section(37);
    int unit = kUnit;
    EXPECT_EQ(FitWideBars(*section, 100, kMetrics, unit), WideBarFit::Fits);
    section->BarAt(0, 0, 0).SetBarFlags(BarFlags::FinalBar);
    EXPECT_EQ(FitWideBars(*section, 100, kMetrics, unit), WideBarFit::SpacingShrunk);
    EXPECT_LT(unit, kUnit);

    // A bar far wider than the page on a staff-notation section.
    auto wide = Section(5000, {StaffAttributes::StaffNotation});
    unit = kUnit;
    EXPECT_EQ(FitWideBars(*wide, 100, kMetrics, unit), WideBarFit::SpacingShrunk);
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(wide->minimumSpacing, CPiece::kMinMinimumSpacing);

    // A note spacing of 0 read from a file: the step rewritten for the shrunk unit stays at most 1200.
    section->minimumSpacing = 400;
    unit = kUnit;
    EXPECT_EQ(FitWideBars(*section, 0, kMetrics, unit), WideBarFit::SpacingShrunk);
    EXPECT_GE(unit, 1);
    EXPECT_EQ(section->minimumSpacing, CPiece::kMaxMinimumSpacing);
}

TEST(WideBarFit, BarsThatAreNotRightJustifiedAreLeftAsTheyAre)
{
    auto section = Section(100);
    section->justifiedBars = 0;
    int unit = kUnit;
    EXPECT_EQ(FitWideBars(*section, 100, kMetrics, unit), WideBarFit::Fits);
    EXPECT_EQ(unit, kUnit);
    EXPECT_EQ(section->minimumSpacing, 400);
}

} // namespace
