// The edit view's sizes in thousandths of an inch with y growing upwards (so line pitches and
// staff distances are negative): font heights, line pitches, staff distances and spacing units,
// all derived from the edit zoom and the document's font sizes.
#pragma once

#include "pages/engine/SpacingUnit.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "render/layout/StaffRoom.h"

#include <vector>

class CPiece;
class CVelmaroDoc;

namespace ViewMetrics {

// A font size of the document that is not positive counts as this many points.
constexpr int kDefaultFontPoints = 12;
// The document's lengths are tenths of a millimetre, the view's units thousandths of an inch.
constexpr double kTenthsOfMillimetrePerUnit = 0.254;
// The edit zoom's range, points.
constexpr int kSmallestEditZoom = 6;
constexpr int kLargestEditZoom = 36;

// The edit zoom a view starts at: the stored zoom when it lies in the zoom's range, else the
// document's tablature font size (one that is not positive counts as kDefaultFontPoints).
int StartingEditZoom(int stored, int tablaturePoints);

// The lfHeight of a font of `points` points: -MulDiv(points, 1000, 72).
int FontHeight(int points);
// The distance of tablature lines: int(lfHeight x 0.7).
int TabLinePitch(int editFontHeight);
// The distance of staff-notation steps: the tablature pitch divided by 1.4 (by 1.6 in mensural
// style 3 or without staff-notation staves), scaled by the notation size over the tablature
// size, and always even (its lowest bit cleared).
int StaffLinePitch(int tabLinePitch, int mensStyle, int mensuralStaffCount, int notationPoints, int tablaturePoints);
// The lfHeight of the staff-notation font beside a tablature font of lfHeight tabFontHeight: scaled
// by the notation size over the tablature size (a notation size that is not positive: the same).
int StaffFontHeight(int tabFontHeight, int notationPoints, int tablaturePoints);
// The pitch of a staff: the staff-notation pitch on a staff-notation staff, else the tablature
// pitch, the row pitch of German tablature (GermanTabLayout).
int StaffPitch(int staffKind, int tabFormat, int tabLinePitch, int staffLinePitch);
// A gap of tenths of a millimetre in view units at the tablature pitch of the edit zoom.
int StaffDistance(int gapTenthsOfMillimetre, int tabLinePitch, int tablaturePoints);

// Scroll mode's column of staves: a tablature staff has the room of this many tablature pitches
// above its lines for its rhythm signs.
using StaffRoom::kRhythmRoomPitches;
// The sizes of the edit window's staves at an edit zoom (points) and spacing unit for measuring what
// they draw beyond their lines (StaffRoom).
StaffRoom::Metrics RoomMetrics(const CVelmaroDoc& doc, int editZoom, int tabLinePitch, int staffLinePitch,
                               int spacingUnit);
// The distance below a staff of scroll mode: the staff's own gap, or the system gap in a section of
// one staff (tenths of a millimetre, in view units at the tablature pitch), widened where the staff
// and the next shown one under it need more room for their signs. Of a shown staff, ScrollStaffGaps
// gives the same; this one measures a hidden staff too.
int ScrollStaffGap(const CPiece& section, int staff, int gapBetweenSystems, const StaffRoom::Metrics& metrics);
// ScrollStaffGap of every shown staff of the section, each staff measured once (hidden staves get
// their own gap unwidened).
std::vector<int> ScrollStaffGaps(const CPiece& section, int gapBetweenSystems, const StaffRoom::Metrics& metrics);
// The height a staff takes in scroll mode, from the top of its rhythm room to the next staff: its
// rhythm room, its lines and its gap (ScrollStaffGap's). Negative, as the pitches are.
int ScrollStaffHeight(const CPiece& section, int staff, const StaffRoom::Metrics& metrics, int gap);

// The x of the system's left end: two tablature pitches in; an embedded document's picture
// starts half a staff-notation pitch in, and further in for the brackets of staff groups.
int SystemOriginX(bool embedded, bool staffGroups, int tabLinePitch, int staffLinePitch);

// The spacing unit of a section at the edit zoom. A section without a horizontal step first gets
// the step of its tablature font size, and its base unit is the pitch of the caret's staff. The
// unit and the base are at least 1: a laid-out view always has a unit to paint with.
SpacingUnit SectionSpacing(CPiece& section, int tabLinePitch, int linePitch, int tablaturePoints, int noteSpacing);

// The scale at which the edit window draws the bars' free texts and footnote marks: their offsets
// by the base unit over the section's horizontal step (hundredths of a millimetre), their sizes
// by the edit zoom over the tablature font size.
BarTextScale EditTextScale(int baseUnit, int minimumSpacing, int editFontHeight, int tablaturePoints);

// The note-spacing percentage to store for a base unit: the percentage itself while it gives the
// base a unit of at least 1, else the least percentage that does (at least 1 %). A base below 1
// counts as 1.
int FitNoteSpacing(int base, int percent);

} // namespace ViewMetrics
