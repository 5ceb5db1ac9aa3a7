// The marks at a measure's start that the edit window and the printed page draw alike: its
// opening bar line (joined down to the next staff in a group), its bar number, its tempo mark,
// and the clef and key at the line's start or where they change, with the room they take before
// the measure's columns. Positions are logical units with y upwards; pitches are negative.
#pragma once

#include "platform/services/ColorRef.h"
#include "platform/gui/device-context/DeviceContext.h"
#include "render/bar-signs/BarEdgeDrawing.h"

#include <optional>

class CBar;
class CPiece;
struct BarDrawParams;

namespace MeasureMarks {

// A measure of a staff on a line.
struct Place {
    int staff = 0;
    int measure = 0;
    bool tablature = false;
    int x = 0;             // the measure's opening bar line
    int top = 0;           // the staff's top line
    int lines = 5;
    int pitch = 0;         // the staff's line pitch
    int tabPitch = 0;
    int staffPitch = 0;
    // The dimension unit of keys, clefs and tempo marks: 0.7 x the tablature font's height.
    int keyUnit = 0;
    // The section has staff-notation staves.
    bool staffNotation = false;
    bool firstOfLine = false;
    // A German tablature staff: its bar lines reach over every row of letters (GermanTabLayout).
    bool letterRows = false;
};

// The opening bar line in the bar's style: a short stroke over the top line, dashed, or full;
// `shift` lowers (negative) or raises it, `joinTo` (when given) is how far below the top line a
// full or dashed line runs on to the next staff.
void DrawOpeningBarLine(DeviceContext& dc, const CBar& bar, const Place& place, int shift,
                        std::optional<double> joinTo, const Pen& pen);

// The bar number above the measure, when the section's numbering and its staff rules give it
// one, in `font` and `colour`.
void DrawBarNumber(DeviceContext& dc, const CPiece& section, const CBar& bar, const Place& place, const Font& font,
                   ColorRef colour);

// The font of a tempo mark's "= n": numberFace at a size taken from the tablature font size.
LogFont TempoNumberFont(const LogFont& numberFace, int tabPoints);

// The tempo mark: a note of the beat unit and "= n" in the bar-number face, at sizes taken from
// the tablature font size `tabPoints`; `params` are the staff's drawing values.
void DrawTempoMark(DeviceContext& dc, CPiece& section, const CBar& bar, const Place& place,
                   const BarDrawParams& params, const LogFont& numberFace, int tabPoints, bool lastGroupIsBrace,
                   int firstShownStaff);

// The clef and key a staff-notation measure shows at the line's start, or where they change
// inside the line, and the room every staff keeps for them before its columns.
struct ClefAndKey {
    // What to draw (staff-notation staves of layer 0 only); none without a clef or key here.
    std::optional<ClefKeyCall> call;
    // The columns move this much to the right (every staff, so that the measures stay aligned).
    int room = 0;
    // The clef and key in force, for the columns.
    int clef = 1;
    int key = 0;
};
// `lineStartX` is where the line's clef and key stand, `changeX` where a change inside the line
// stands; `keyOnlyShift` moves a key change without a clef of its own from there.
ClefAndKey PlanClefAndKey(CPiece& section, const Place& place, int layer, int lineStartX, int changeX,
                          int keyOnlyShift);

} // namespace MeasureMarks
