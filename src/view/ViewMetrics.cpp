/*
 * Turns font sizes, stored zooms and section settings into the pixel measures that scroll mode and
 * the page view draw with. Font height gives the tablature pitch, and the staff pitch, staff gap
 * and staff height build on that in turn. Results are cut to whole units at each step. Nothing is
 * kept between calls, but working out a section's spacing can write a default into the section.
 */
#include "view/ViewMetrics.h"

#include "model/Piece.h"
#include "model/StaffAttributes.h"
#include "model/TabFormat.h"
#include "render/MeasureDrawingRules.h"
#include "platform/MulDiv.h"
#include "render/MeasureDrawingRules.h"
#include "render/PageUnits.h"

#include <algorithm>

namespace {
constexpr int kPointsPerInch = 72;
constexpr double kTabPitchOfFontHeight = 0.7;
constexpr double kGermanPitchFactor = 1.3;
// Hundredths of a millimetre per inch: the horizontal step of a tablature font's height.
constexpr double kStepPerInch = 2540.0;
constexpr int kOriginTabPitches = 2;
constexpr double kEmbeddedOriginFactor = 0.5;
constexpr double kStaffGroupOriginFactor = 1.7;

// Zero and negative sizes count as unset and give the default, so callers never divide by or scale
// with them.
int Points(int points) { return points > 0 ? points : ViewMetrics::kDefaultFontPoints; }
} // namespace

// A stored zoom outside the permitted range is dropped, not clamped, and the tablature font's size
// takes its place.
int ViewMetrics::StartingEditZoom(int stored, int tablaturePoints)
{
    return stored >= kSmallestEditZoom && stored <= kLargestEditZoom ? stored : Points(tablaturePoints);
}

int ViewMetrics::FontHeight(int points) { return PageUnits::FontHeight(points); }

// The fraction is cut off: a height of 25 gives 17.5, so 17.
int ViewMetrics::TabLinePitch(int editFontHeight) { return int(editFontHeight * kTabPitchOfFontHeight); }

int ViewMetrics::StaffLinePitch(int tabLinePitch, int mensStyle, int mensuralStaffCount, int notationPoints,
                                int tablaturePoints)
{
    return PageUnits::StaffNotationPitch(tabLinePitch, mensStyle, mensuralStaffCount > 0, notationPoints,
                                         tablaturePoints);
}

int ViewMetrics::StaffPitch(int staffKind, int tabFormat, int tabLinePitch, int staffLinePitch)
{
    if (staffKind == StaffAttributes::StaffNotation)
        return staffLinePitch;
    return TabFormat::IsGerman(tabFormat) ? int(tabLinePitch * kGermanPitchFactor) : tabLinePitch;
}

int ViewMetrics::StaffDistance(int gapTenthsOfMillimetre, int tabLinePitch, int tablaturePoints)
{
    // The product is formed in floating point and cut only at the end, so small gaps are not lost
    // early.
    return int(gapTenthsOfMillimetre * double(tabLinePitch) / TablaturePitchTenths(tablaturePoints));
}

int ViewMetrics::ScrollStaffGap(const CPiece& section, int staff, int gapBetweenSystems, int tabLinePitch,
                                int tablaturePoints)
{
    // A lone staff has no neighbour to keep apart from, so the gap between systems applies.
    const int gap = section.GetStaffCount() > 1 ? section.GetStaffDistance(staff) : gapBetweenSystems;
    return StaffDistance(gap, tabLinePitch, Points(tablaturePoints));
}

int ViewMetrics::ScrollStaffHeight(const CPiece& section, int staff, int gapBetweenSystems, int tabLinePitch,
                                   int staffLinePitch, int tablaturePoints)
{
    const int kind = section.GetStaffKind(staff);
    const int pitch = StaffPitch(kind, section.tabFormat, tabLinePitch, staffLinePitch);
    const int lines = MeasureDrawingRules::StaffLineCount(kind, section.GetStaffOption(staff), section.tabFormat);
    // Only tablature gets room for rhythm signs above its lines.
    const int room = kind == StaffAttributes::Tablature ? kRhythmRoomPitches * tabLinePitch : 0;
    return room + lines * pitch + ScrollStaffGap(section, staff, gapBetweenSystems, tabLinePitch, tablaturePoints);
}

int ViewMetrics::SystemOriginX(bool embedded, bool staffGroups, int tabLinePitch, int staffLinePitch)
{
    if (!embedded)
        return -kOriginTabPitches * tabLinePitch;
    // Each part is cut by itself: a pitch of 11 gives -5, then -18 for staff groups, together -23.
    int x = int(-staffLinePitch * kEmbeddedOriginFactor);
    if (staffGroups)
        x -= int(staffLinePitch * kStaffGroupOriginFactor);
    return x;
}

SpacingUnit ViewMetrics::SectionSpacing(CPiece& section, int tabLinePitch, int linePitch, int tablaturePoints,
                                        int noteSpacing)
{
    SpacingUnit spacing;
    if (section.minimumSpacing > 0) {
        spacing = ComputeSpacingUnit(tabLinePitch, section.minimumSpacing, tablaturePoints, noteSpacing);
    } else {
        // The default is stored in the section, so the next call takes the branch above. Ten
        // points give 10 / 72 * 2540, so 352.
        section.minimumSpacing = int(Points(tablaturePoints) / double(kPointsPerInch) * kStepPerInch);
        spacing.base = -linePitch;
    }
    spacing.base = std::max(spacing.base, 1);
    spacing.unit = std::max(MulDiv(spacing.base, noteSpacing, 100), 1);
    return spacing;
}

int ViewMetrics::FitNoteSpacing(int base, int percent)
{
    base = std::max(base, 1);
    if (MulDiv(base, percent, 100) >= 1)
        return percent;
    // Picks the smallest percentage that still yields about one unit: base 3 at 10 percent gives
    // nothing, so 33 is returned.
    return std::max(MulDiv(1, 100, base), 1);
}
