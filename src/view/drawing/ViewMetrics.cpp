/*
 * Turns an edit zoom in points and the document's font sizes into the pitches, gaps and spacing
 * units that scroll mode lays out with. FontHeight gives the font's negative height, TabLinePitch
 * derives the tablature pitch from it, and staff pitches, gaps and the system origin follow from
 * that pitch. RoomMetrics packs the sizes into one record, which the scroll gap functions pass to
 * StaffRoom to widen stored gaps where neighbouring staves need it. Nothing is kept between calls;
 * SectionSpacing alone writes to an argument, filling in a missing minimumSpacing.
 */
#include "view/drawing/ViewMetrics.h"

#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/layout/PageUnits.h"

#include <algorithm>

namespace {
constexpr int kPointsPerInch = 72;
// Hundredths of a millimetre per inch: the horizontal step of a tablature font's height.
constexpr double kStepPerInch = 2540.0;
constexpr int kOriginTabPitches = 2;
// Positions of texts are stored in tenths of a millimetre, the minimum spacing in hundredths of
// one; a thousandth of an inch is this many hundredths of a millimetre.
constexpr double kHundredthsPerMil = 2.54;
constexpr double kEmbeddedOriginFactor = 0.5;
constexpr double kStaffGroupOriginFactor = 1.7;

// The result is at least 1, so StaffFontHeight and RoomMetrics can divide by it.
int Points(int points) { return points > 0 ? points : ViewMetrics::kDefaultFontPoints; }
} // namespace

int ViewMetrics::StartingEditZoom(int stored, int tablaturePoints)
{
    return stored >= kSmallestEditZoom && stored <= kLargestEditZoom ? stored : Points(tablaturePoints);
}

int ViewMetrics::FontHeight(int points) { return PageUnits::FontHeight(points); }

// The cast drops the fraction toward zero: a font height of -167 gives -116.9 and so a pitch of
// -116.
int ViewMetrics::TabLinePitch(int editFontHeight) { return int(editFontHeight * PageUnits::kTabPitchOfFontHeight); }

int ViewMetrics::StaffLinePitch(int tabLinePitch, int mensStyle, int mensuralStaffCount, int notationPoints,
                                int tablaturePoints)
{
    return PageUnits::StaffNotationPitch(tabLinePitch, mensStyle, mensuralStaffCount > 0, notationPoints,
                                         tablaturePoints);
}

int ViewMetrics::StaffFontHeight(int tabFontHeight, int notationPoints, int tablaturePoints)
{
    const int tabPoints = Points(tablaturePoints);
    // A notation size that is not positive makes the ratio 1; 24-point notation beside a 12-point
    // tablature font doubles -167 to -334.
    return MulDiv(tabFontHeight, notationPoints > 0 ? notationPoints : tabPoints, tabPoints);
}

int ViewMetrics::StaffPitch(int staffKind, int tabFormat, int tabLinePitch, int staffLinePitch)
{
    if (staffKind == StaffAttributes::StaffNotation)
        return staffLinePitch;
    return TabFormat::IsGerman(tabFormat) ? GermanTabLayout::RowPitch(tabLinePitch) : tabLinePitch;
}

int ViewMetrics::StaffDistance(int gapTenthsOfMillimetre, int tabLinePitch, int tablaturePoints)
{
    // The product is formed in double, so rounding happens once, in the final cast toward zero.
    return int(gapTenthsOfMillimetre * double(tabLinePitch) / TablaturePitchTenths(tablaturePoints));
}

StaffRoom::Metrics ViewMetrics::RoomMetrics(const CVelmaroDoc& doc, int editZoom, int tabLinePitch, int staffLinePitch,
                                            int spacingUnit)
{
    StaffRoom::Metrics metrics;
    metrics.tabPitch = tabLinePitch;
    metrics.staffPitch = staffLinePitch;
    metrics.germanPitch = GermanTabLayout::RowPitch(tabLinePitch);
    metrics.staffFontHeight = StaffFontHeight(FontHeight(editZoom), doc.notationFontSize, doc.tablatureFont.size);
    // Has to be set before textScale and lyricDistance, which read it back with the default size
    // already applied.
    metrics.tablaturePoints = Points(doc.tablatureFont.size);
    metrics.tabFace = doc.tablatureFont.faceName;
    metrics.notationPoints = doc.notationFontSize;
    metrics.textScale = double(editZoom) / metrics.tablaturePoints;
    metrics.lyricDistance = StaffDistance(doc.gapStaffToLyrics, tabLinePitch, metrics.tablaturePoints);
    metrics.lyricsFont = LyricsFontAtEditZoom(doc, editZoom);
    metrics.textFace = FontDescription(doc.composerFont, 0);
    metrics.tempoFace = FontDescription(doc.barFont, 0);
    metrics.spacingUnit = spacingUnit;
    return metrics;
}

namespace {
// The staff count includes hidden staves, so a section of two staves with one hidden still uses
// the staff's own gap.
int StoredScrollGap(const CPiece& section, int staff, int gapBetweenSystems, const StaffRoom::Metrics& metrics)
{
    const int stored = section.GetStaffCount() > 1 ? section.GetStaffDistance(staff) : gapBetweenSystems;
    return ViewMetrics::StaffDistance(stored, metrics.tabPitch, metrics.tablaturePoints);
}

// Returns the staff count when no shown staff follows, so callers must test the result before
// using it as a staff.
int NextVisibleStaff(const CPiece& section, int staff)
{
    int next = staff + 1;
    while (next < section.GetStaffCount() && !section.IsStaffVisible(next))
        ++next;
    return next;
}

// The gap between a staff and the one under it from their rooms, negative as the view's gaps are.
int GapBetween(const CPiece& section, int lower, const StaffRoom::Room& upperRoom, const StaffRoom::Room& lowerRoom,
               const StaffRoom::Metrics& metrics, int storedGap)
{
    const bool lowerTablature = section.GetStaffKind(lower) == StaffAttributes::Tablature;
    // StaffRoom::Gap works with positive distances, so the sign is turned on the way in and again
    // on the way out: a stored gap of -90 goes in as 90, and a result of 120 comes back as -120.
    return -StaffRoom::Gap(upperRoom, lowerRoom, lowerTablature, metrics, -storedGap);
}
} // namespace

int ViewMetrics::ScrollStaffGap(const CPiece& section, int staff, int gapBetweenSystems,
                                const StaffRoom::Metrics& metrics)
{
    const int gap = StoredScrollGap(section, staff, gapBetweenSystems, metrics);
    const int next = NextVisibleStaff(section, staff);
    // With no shown staff underneath there is nothing to make room for, and the stored gap stands.
    if (next >= section.GetStaffCount())
        return gap;
    return GapBetween(section, next, StaffRoom::Of(section, staff, metrics), StaffRoom::Of(section, next, metrics),
                      metrics, gap);
}

std::vector<int> ViewMetrics::ScrollStaffGaps(const CPiece& section, int gapBetweenSystems,
                                              const StaffRoom::Metrics& metrics)
{
    const int count = section.GetStaffCount();
    const std::vector<StaffRoom::Room> rooms = StaffRoom::OfVisible(section, metrics);
    std::vector<int> gaps(static_cast<size_t>(count));
    for (int s = 0; s < count; ++s) {
        gaps[size_t(s)] = StoredScrollGap(section, s, gapBetweenSystems, metrics);
        const int next = NextVisibleStaff(section, s);
        // The rooms were measured for shown staves only, so a hidden staff must not reach
        // GapBetween; next is a shown staff whenever it is below count.
        if (next < count && section.IsStaffVisible(s))
            gaps[size_t(s)] = GapBetween(section, next, rooms[size_t(s)], rooms[size_t(next)], metrics, gaps[size_t(s)]);
    }
    return gaps;
}

int ViewMetrics::ScrollStaffHeight(const CPiece& section, int staff, const StaffRoom::Metrics& metrics, int gap)
{
    const int kind = section.GetStaffKind(staff);
    const int pitch = StaffPitch(kind, section.tabFormat, metrics.tabPitch, metrics.staffPitch);
    const int lines = MeasureDrawingRules::StaffLineCount(kind, section.GetStaffOption(staff), section.tabFormat);
    const int room = kind == StaffAttributes::Tablature ? kRhythmRoomPitches * metrics.tabPitch : 0;
    // Pitches and gap are negative alike, so the sum grows downwards; a gap with the opposite sign
    // would shorten the staff.
    return room + lines * pitch + gap;
}

int ViewMetrics::SystemOriginX(bool embedded, bool staffGroups, int tabLinePitch, int staffLinePitch)
{
    // Negating the negative pitch gives an x to the right of zero: a pitch of -116 gives 232.
    if (!embedded)
        return -kOriginTabPitches * tabLinePitch;
    // With a staff pitch of -82 this is 41, and staff groups add 139 for 180 in all.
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
        // Stored in the section itself, so the next call takes the branch above: 12 points give 12
        // / 72 x 2540, cut to 423.
        section.minimumSpacing = int(Points(tablaturePoints) / double(kPointsPerInch) * kStepPerInch);
        spacing.base = -linePitch;
    }
    // The base is raised first because the unit is derived from it. The unit needs its own bound:
    // a base of 1 at 40 % would otherwise give 0.
    spacing.base = std::max(spacing.base, 1);
    spacing.unit = std::max(MulDiv(spacing.base, noteSpacing, 100), 1);
    return spacing;
}

// Here editFontHeight is the zoom in points, whereas TabLinePitch takes a negative font height
// under the same name. The tablature size is divided by as given, so the caller replaces one that
// is not positive beforehand, as FormatMeasures does.
BarTextScale ViewMetrics::EditTextScale(int baseUnit, int minimumSpacing, int editFontHeight, int tablaturePoints)
{
    const float zoom = float(editFontHeight) / float(tablaturePoints);
    const float step = minimumSpacing > 0 ? float(minimumSpacing) : 1.0f;
    // A step of 254 is 100 thousandths of an inch, so a base unit of 50 gives an offset scale of
    // 0.5.
    return {float(std::max(baseUnit, 1) / (step / kHundredthsPerMil)), zoom, zoom};
}

int ViewMetrics::FitNoteSpacing(int base, int percent)
{
    base = std::max(base, 1);
    if (MulDiv(base, percent, 100) >= 1)
        return percent;
    // A base of 1 at 40 % is answered with 100. For a large base the quotient can fall to 0, which
    // the outer bound lifts to 1.
    return std::max(MulDiv(1, 100, base), 1);
}
