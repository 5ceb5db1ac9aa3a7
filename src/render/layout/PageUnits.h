// The page's units: thousandths of an inch with y growing upwards. Point sizes, the document's
// metric lengths and the line pitches of a staff convert to them here, the same way for the edit
// window and the printed page.
#pragma once

namespace PageUnits {

constexpr int kUnitsPerInch = 1000;
constexpr int kPointsPerInch = 72;
// A font size of the document that is not positive (a damaged file) counts as this many points.
constexpr int kDefaultFontPoints = 12;
constexpr int PointsOrDefault(int points) { return points > 0 ? points : kDefaultFontPoints; }
// The largest font size a page prints, the rich edit control's largest.
constexpr int kLargestFontPoints = 1638;
// A font size as the page's texts take it: one that is not positive as the default, one above the
// largest (a damaged file) as the largest.
constexpr int BoundedPoints(int points) { return points > kLargestFontPoints ? kLargestFontPoints : PointsOrDefault(points); }
// The document's metric lengths are tenths of a millimetre.
constexpr int kTenthsOfMillimetrePerInch = 254;
// Millimetres per inch / 100: tenths of a millimetre per unit, and hundredths of a millimetre
// per unit times 10.
constexpr double kTenthsOfMillimetrePerUnit = 0.254;
constexpr double kHundredthsOfMillimetrePerUnit = 2.54;

// The tablature pitch, and the dimension unit of keys, clefs and tempo marks, are this share of
// the tablature font's height.
constexpr double kTabPitchOfFontHeight = 0.7;

// The height of a font of `points` points, as a font description takes it (negative).
int FontHeight(int points);
// The same as a length (positive).
int PointsToUnits(int points);
// Lengths stored in tenths and in hundredths of a millimetre, truncated.
int FromTenthsOfMillimetre(int tenths);
int FromHundredthsOfMillimetre(int hundredths);

// The distance of staff-notation lines for a tablature pitch (both negative): the tablature pitch
// divided by 1.4 (by 1.6 in mensural style 3 or in a section without staff-notation staves),
// scaled by the notation size over the tablature size, and always even (its lowest bit cleared).
int StaffNotationPitch(int tabPitch, int mensStyle, bool staffNotationShown, int notationPoints,
                       int tablaturePoints);

} // namespace PageUnits
