/*
 * Turns a section's staves and the document's gaps into the vertical sizes that place its systems
 * on a page. LayOutSection settles the staff-notation pitch, collects the shown staves, then
 * widens gaps and sets extra room from what the staves draw beyond their lines. The member
 * functions only read that result and work out heights and start positions for the gap the page
 * uses. A slot counts shown staves only, so it can differ from the staff's number in the section.
 */
#include "pages/engine/SectionLayout.h"

#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PrintMetrics.h"
#include "pages/engine/SpacingUnit.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/layout/PageUnits.h"
#include "render/layout/StaffRoom.h"

#include <algorithm>
#include <cstdlib>

namespace {
using StaffRoom::kRhythmRoomPitches;
// A page's first system: a staff-notation staff stands two of its pitches lower, a tablature
// staff up to four tablature pitches lower (less half its gap below).
constexpr int kFirstStaffNotationDrop = 2;
constexpr int kFirstTablatureDrop = 4;
// Longer gaps than a metre (tenths of a millimetre) are taken as a metre: no page is longer.
constexpr int kLongestGap = 10000;

int Length(int tenths) { return PageUnits::FromTenthsOfMillimetre(std::clamp(tenths, 0, kLongestGap)); }
} // namespace

SectionLayout LayOutSection(const CPiece& section, const CVelmaroDoc& doc, int tabPitch)
{
    SectionLayout layout;
    layout.tabPitch = tabPitch;
    // Kept apart from layout.staffNotation, which hidden staves set too; the pitch calculation is
    // told only of visible ones. It needs a loop of its own because the pitch must be known before
    // any shown staff is built.
    bool staffNotationShown = false;
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        if (section.GetStaffKind(s) != StaffAttributes::StaffNotation)
            continue;
        layout.staffNotation = true;
        staffNotationShown = staffNotationShown || section.IsStaffVisible(s);
    }
    layout.staffPitch = PageUnits::StaffNotationPitch(tabPitch, section.mensStyle, staffNotationShown,
                                                      doc.notationFontSize, TablaturePoints(doc));
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        if (!section.IsStaffVisible(s))
            continue;
        ShownStaff staff;
        staff.staff = s;
        staff.tablature = section.GetStaffKind(s) != StaffAttributes::StaffNotation;
        staff.lines = MeasureDrawingRules::StaffLineCount(section.GetStaffKind(s), section.GetStaffOption(s), section.tabFormat);
        staff.pitch = !staff.tablature ? layout.staffPitch
                      : TabFormat::IsGerman(section.tabFormat) ? GermanTabLayout::RowPitch(tabPitch)
                                                               : tabPitch;
        staff.gapBelow = Length(section.GetStaffDistance(s));
        layout.shown.push_back(staff);
    }
    // Hidden staves count here: a section of two staves with one shown is not a single-staff
    // section and keeps that staff's own gap.
    layout.singleStaff = section.GetStaffCount() == 1;
    layout.systemGap = Length(doc.gapBetweenSystems);
    if (section.GetStaffCount() > 0)
        layout.lastStaffGap = Length(section.GetStaffDistance(section.GetLastStaffIndex()));
    // The code below takes the first and last shown staff, which an empty list does not have.
    if (layout.shown.empty())
        return layout;

    // Staves and systems far enough apart for what they draw beyond their lines.
    StaffRoom::Metrics metrics;
    metrics.tabPitch = tabPitch;
    metrics.staffPitch = layout.staffPitch;
    metrics.germanPitch = GermanTabLayout::RowPitch(tabPitch);
    metrics.staffFontHeight = PageUnits::FontHeight(PageUnits::PointsOrDefault(doc.notationFontSize));
    metrics.tablaturePoints = TablaturePoints(doc);
    metrics.tabFace = doc.tablatureFont.faceName;
    metrics.notationPoints = doc.notationFontSize;
    metrics.lyricDistance = int(doc.gapStaffToLyrics * tabPitch / TablaturePitchTenths(metrics.tablaturePoints));
    metrics.lyricsFont = LyricsFontAtPrintSize(doc);
    metrics.textFace = FontDescription(doc.composerFont, 0);
    metrics.tempoFace = FontDescription(doc.barFont, 0);
    metrics.spacingUnit = PrintSpacingUnit(doc.noteSpacing, section.minimumSpacing);
    const std::vector<StaffRoom::Room> staffRooms = StaffRoom::OfVisible(section, metrics);
    std::vector<StaffRoom::Room> rooms;
    // The rooms come indexed by staff number; from here on they are indexed by slot, in step with
    // layout.shown.
    for (const ShownStaff& staff : layout.shown)
        rooms.push_back(staffRooms[size_t(staff.staff)]);
    // Stops one short, as each gap needs a staff below it; the last shown staff keeps its plain
    // gap.
    for (size_t i = 0; i + 1 < layout.shown.size(); ++i) {
        ShownStaff& staff = layout.shown[i];
        staff.gapBelow = StaffRoom::Gap(rooms[i], rooms[i + 1], layout.shown[i + 1].tablature, metrics, staff.gapBelow);
    }
    const StaffRoom::Room first = StaffRoom::Usual(layout.shown.front().tablature, metrics);
    const StaffRoom::Room last = StaffRoom::Usual(layout.shown.back().tablature, metrics);
    // Only the excess counts: a staff reaching 500 above where 350 is usual gives 150, and one
    // reaching less gives 0.
    layout.extraTop = std::max(rooms.front().above - first.above, 0);
    layout.extraBottom = std::max(rooms.back().below - last.below, 0);
    layout.firstAbove = rooms.front().above;
    // RoomAbove(0) already includes extraTop, so extraTop must be set before this. Both rooms are
    // subtracted because SystemHeight counts them as part of the system; without extra room the
    // least gap stays 0 and the page's gap applies.
    if (layout.extraTop + layout.extraBottom > 0)
        layout.leastSystemGap =
            StaffRoom::Distance(rooms.back(), rooms.front(), metrics) - layout.extraBottom - layout.RoomAbove(0);
    return layout;
}

int SectionLayout::GapBetweenSystems(int g) const { return std::max(g, leastSystemGap); }

int SectionLayout::GapBelow(int slot, int g) const { return singleStaff ? g : shown[size_t(slot)].gapBelow; }

int SectionLayout::RoomAbove(int slot) const
{
    const ShownStaff& staff = shown[size_t(slot)];
    // Tests the staff number, not the slot: when the section's first staff is hidden, a tablature
    // staff in slot 0 still gets this room.
    const int rhythm = staff.tablature && staff.staff != 0 ? kRhythmRoomPitches * -tabPitch : 0;
    return slot == 0 ? rhythm + extraTop : rhythm;
}

int SectionLayout::SystemHeight(int g) const
{
    // extraTop enters through RoomAbove(0), so only the bottom is added here. Two six-line
    // tablature staves at pitch -116 with a gap of 200 take 696 + 200 + 348 + 696 = 1940.
    int height = extraBottom;
    for (size_t i = 0; i < shown.size(); ++i) {
        height += shown[i].Height() + RoomAbove(int(i));
        if (i + 1 < shown.size())
            height += GapBelow(int(i), g);
    }
    return height;
}

int SectionLayout::SystemStartDrop(int g) const
{
    // Uses the document's gap, not g, so a stretched page moves its first system only in a
    // single-staff section, through GapBelow. With a system gap of 400, tablature pitch -116 and a
    // gap below of 300, the drop is 200 + (464 - 150) = 514.
    int drop = systemGap / 2;
    if (shown.empty())
        return drop;
    const ShownStaff& first = shown.front();
    const int halfGap = GapBelow(0, g) / 2;
    if (!first.tablature)
        drop += kFirstStaffNotationDrop * -staffPitch;
    else if (halfGap < kFirstTablatureDrop * -tabPitch)
        drop += kFirstTablatureDrop * -tabPitch - halfGap;
    // A system with extra room above keeps all that its first staff draws above within the page.
    if (extraTop > 0)
        drop = std::max(drop, firstAbove - RoomAbove(0));
    return drop;
}
