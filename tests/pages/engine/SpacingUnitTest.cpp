/*
 * Runs the spacing unit through a table of line pitch, step, font size and note spacing, comparing
 * the base and the unit that is the base scaled by the note spacing in percent.
 */
#include "pages/engine/SpacingUnit.h"

#include <gtest/gtest.h>

namespace {

TEST(SpacingUnit, FromLinePitchStepAndTablatureFont)
{
    // The sign of the pitch does not matter, and doubling the points halves the base from 269 to
    // 134.
    const struct {
        int pitch, step, points, noteSpacing;
        int base, unit;
    } cases[] = {
        {-200, 400, 12, 100, 269, 269},
        {200, 400, 12, 100, 269, 269},
        {-200, 400, 12, 150, 269, 404},
        {-200, 400, 24, 100, 134, 134},
        {-200, 0, 12, 100, 0, 0},
        {-200, 400, 0, 100, 269, 269},     // a damaged size divides by the default 12 points
        {-200, 400, -8, 100, 269, 269},
    };
    for (const auto& c : cases) {
        const SpacingUnit s = ComputeSpacingUnit(c.pitch, c.step, c.points, c.noteSpacing);
        EXPECT_EQ(s.base, c.base) << c.pitch << ' ' << c.step << ' ' << c.points;
        EXPECT_EQ(s.unit, c.unit) << c.noteSpacing;
    }
}

} // namespace
