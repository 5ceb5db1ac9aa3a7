/*
 * Does the arithmetic behind the page's unit conversions: points go through one MulDiv, so font
 * heights and lengths differ only in sign, while the notation pitch is scaled from a tablature
 * pitch already in units.
 */
#include "render/layout/PageUnits.h"

#include "platform/services/MulDiv.h"

namespace {
constexpr double kStaffPitchDivisor = 1.4;
constexpr double kWideStaffPitchDivisor = 1.6;
constexpr int kWideStaffMensStyle = 3;
} // namespace

int PageUnits::FontHeight(int points) { return -PointsToUnits(points); }

int PageUnits::PointsToUnits(int points) { return MulDiv(points, kUnitsPerInch, kPointsPerInch); }

int PageUnits::FromTenthsOfMillimetre(int tenths) { return int(tenths / kTenthsOfMillimetrePerUnit); }

int PageUnits::FromHundredthsOfMillimetre(int hundredths) { return int(hundredths / kHundredthsOfMillimetrePerUnit); }

int PageUnits::StaffNotationPitch(int tabPitch, int mensStyle, bool staffNotationShown, int notationPoints,
                                  int tablaturePoints)
{
    const bool wide = mensStyle == kWideStaffMensStyle || !staffNotationShown;
    const int pitch = int(tabPitch / (wide ? kWideStaffPitchDivisor : kStaffPitchDivisor));
    // Clearing the bit moves a negative pitch away from zero: -117 / 1.4 truncates to -83, equal
    // sizes keep it, and -84 results.
    return MulDiv(pitch, PointsOrDefault(notationPoints), PointsOrDefault(tablaturePoints)) & ~1;
}
