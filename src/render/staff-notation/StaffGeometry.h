// Small rules shared by the drawing of staff-notation columns and their beams: steps to y,
// spacing units, grace-note scaling and head shifts.
#pragma once

#include "render/BarDrawParams.h"

#include <algorithm>
#include <cmath>

namespace StaffGeometry {

// The y of a staff step (0 the top line, one step per line or space) below the top line y0.
inline int StepY(int y0, int step, int pitch) { return y0 + step * pitch / 2; }

// A horizontal distance in logical units as spacing units; 0 while the unit is 0, so that a
// drawing of zero width never divides by it.
inline double InUnits(double logical, double spacingUnit) { return spacingUnit == 0 ? 0 : logical / spacingUnit; }

// A beam climbs at most this many logical units per logical unit of width.
constexpr double kMaxBeamRise = 0.3;
// A slope in steps per spacing unit, limited to kMaxBeamRise.
inline double ClampedSlope(double slope, double spacingUnit, int pitch)
{
    if (pitch == 0)
        return 0;
    const double limit = std::abs(kMaxBeamRise * 2 * spacingUnit / pitch);
    return std::clamp(slope, -limit, limit);
}

// The steps of the staff's bottom line and of the first ledger line above it: a chord reaching
// beyond either has ledger lines, which its accidentals keep clear of.
constexpr int kLedgerStaffSteps = 8;
constexpr int kLedgerStepsAbove = -2;
inline bool HasLedgerLines(int highest, int lowest) { return highest <= kLedgerStepsAbove || lowest > kLedgerStaffSteps; }

// An accidental stands 0.45 of a space lower than its note, on the glyph's baseline; the
// accidentals of a chord with ledger lines stand this fraction of the pitch clear of the lines.
constexpr double kAccidentalDrop = 0.9;
constexpr double kAccidentalLedgerGap = 0.15;
inline int AccidentalY(int y0, int step, int pitch) { return Trunc((step + kAccidentalDrop) * pitch * 0.5 + y0); }
// Dots stand right of the head, beyond a fifth of the pitch (g) times a factor by style and value;
// an accidental next to its head stands that fifth and a pitch left of it.
constexpr double kDotRoom = -0.2;
inline int AccidentalX(int headX, int pitch) { return headX + pitch - Trunc(kDotRoom * pitch); }

// Grace notes are drawn at this fraction of the size, their reference y moved with their step.
constexpr double kGraceScale = 0.7;
constexpr double kGraceReference = 0.18;
inline int GracePitch(int pitch) { return Trunc(kGraceScale * pitch); }
inline int GraceReferenceOffset(int step, int pitch) { return Trunc(step * pitch * kGraceReference); }
// A beam of grace notes is drawn at their pitch from the reference of the group's first top note,
// while every head keeps its own reference: the step on the beam's scale level with a grace head.
inline double GraceBeamStep(int step, int groupTop)
{
    return step + kGraceReference / (kGraceScale * 0.5) * (step - groupTop);
}

// A head moved sideways (flag bits 0x200000 and 0x400000) goes this fraction of a pitch, wider in
// style 3.
constexpr double kHeadShiftDivisor = 1.5;
constexpr double kHeadShiftStyle3 = 1.4;
// The distance of such a move at a pitch, signed like the pitch; style 1 never moves a head.
inline int HeadShiftAmount(int pitch, int style)
{
    if (style == 1)
        return 0;
    return Trunc(pitch / kHeadShiftDivisor * (style == 3 ? kHeadShiftStyle3 : 1.0));
}

// A head beside a second, on the other side of the stem, moves this fraction of the pitch in
// style 2, a whole pitch in style 3, and in style 1, whose lozenges the stem runs through, a
// lozenge's width and a little more, clear of the head it stands beside.
constexpr double kSecondShiftDivisor = 1.4;
constexpr double kLozengeSecondShift = 0.7;
// The distance of that move at a pitch, signed like the pitch.
inline int SecondShiftAmount(int pitch, int style)
{
    return style == 2 ? Trunc(pitch / kSecondShiftDivisor) : style == 3 ? pitch : Trunc(kLozengeSecondShift * pitch);
}

} // namespace StaffGeometry
