/*
 * Turns a line pitch and step count into whole spacing units, then scales them by the note spacing
 * percentage.
 */
#include "pages/engine/SpacingUnit.h"

#include "platform/services/MulDiv.h"
#include "render/layout/PageUnits.h"

#include <cstdlib>

double TablaturePitchTenths(int tablatureFontPoints)
{
    const int points = PageUnits::PointsOrDefault(tablatureFontPoints);
    return points / double(PageUnits::kPointsPerInch) * PageUnits::kTenthsOfMillimetrePerInch
           * PageUnits::kTabPitchOfFontHeight;
}

SpacingUnit ComputeSpacingUnit(int tabLinePitch, int horizontalStep, int tablatureFontPoints, int noteSpacingPercent)
{
    const double fontHeight = TablaturePitchTenths(tablatureFontPoints);
    // Multiplying as double keeps a large product from overflowing int.
    const double width = std::abs(static_cast<double>(tabLinePitch) * horizontalStep);
    SpacingUnit spacing;
    // At 12 points the pitch is about 29.63, so a width of 1000 gives 3.37, cut to 3.
    spacing.base = static_cast<int>(width / fontHeight / 10.0);
    spacing.unit = MulDiv(spacing.base, noteSpacingPercent, 100);
    return spacing;
}
