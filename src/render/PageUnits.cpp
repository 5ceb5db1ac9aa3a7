/*
 * Converts points and metric lengths to logical units and derives the staff-notation pitch from
 * the tablature pitch.
 */
#include "render/PageUnits.h"

#include "platform/MulDiv.h"

namespace {
constexpr int kDefaultFontPoints = 12;
constexpr double kStaffPitchDivisor = 1.4;
constexpr double kWideStaffPitchDivisor = 1.6;
constexpr int kWideStaffMensStyle = 3;

// Keeps the divisor in StaffNotationPitch above zero.
int Points(int points) { return points > 0 ? points : kDefaultFontPoints; }
} // namespace

int PageUnits::FontHeight(int points) { return -PointsToUnits(points); }

int PageUnits::PointsToUnits(int points) { return MulDiv(points, kUnitsPerInch, kPointsPerInch); }

// The cast drops the fraction towards zero.
int PageUnits::FromTenthsOfMillimetre(int tenths) { return int(tenths / kTenthsOfMillimetrePerUnit); }

int PageUnits::FromHundredthsOfMillimetre(int hundredths) { return int(hundredths / kHundredthsOfMillimetrePerUnit); }

int PageUnits::StaffNotationPitch(int tabPitch, int mensStyle, bool staffNotationShown, int notationPoints,
                                  int tablaturePoints)
{
    const bool wide = mensStyle == kWideStaffMensStyle || !staffNotationShown;
    const int pitch = int(tabPitch / (wide ? kWideStaffPitchDivisor : kStaffPitchDivisor));
    // Clearing the lowest bit makes the pitch even, rounding down: with equal font sizes, 100 /
    // 1.4 gives 71 and then 70, while -100 gives -71 and then -72.
    return MulDiv(pitch, Points(notationPoints), Points(tablaturePoints)) & ~1;
}
