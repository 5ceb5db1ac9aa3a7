/*
 * Draws the stems and beams of a beamed group from geometry that StaffBeamGroup has already worked
 * out. The beam is a straight line in steps, beamStart plus slope times the distance from the
 * first column; steps count downwards, so a smaller step is higher. The first column draws the
 * levels of its own value, across the whole group where all columns share them. A later column
 * finds its stem's end on the same line and adds the levels that the column before it lacks. Both
 * also report how far stem and beam reach, for the signs around them.
 */
#include "render/staff-notation/StaffBeamDrawing.h"

#include "platform/gui/device-context/DeviceContext.h"
#include "render/DrawnElement.h"
#include "render/staff-notation/StaffBeamGroup.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
using namespace StaffGeometry;

// A beam level that only one column reaches is a hook of this many line pitches.
constexpr double kHookLength = 0.7;
// Half the width of the widest sign over a column, in pitches: as far beside its stem as the beam
// is counted for the signs.
constexpr double kSignHalfWidth = 1.5;
// Stems stand a little inside the beam's edge, by this fraction of the pitch (more in style 2).
constexpr double kInset = 0.06;
constexpr double kInsetStyle2 = 0.1;
// A down stem beside a second in style 2 moves left by a third of the pitch less a tenth.
constexpr double kSecondsStemThird = 3.0;
constexpr double kSecondsStemTenth = 0.1;

int Level(int sign) { return sign - StaffGlyphs::kFirstBeamedSign; }
} // namespace

// Keeps references to the device context and the group, so both must outlive this object. The
// group's beamYOffset moves the beam line's step 0 for grace notes.
StaffBeamDrawing::StaffBeamDrawing(DeviceContext& dc, const StaffBeamGroup& group, float spacingUnit, int style,
                                   int staffY, ColorRef colour)
    : m_dc(dc), m_group(group), m_spacingUnit(spacingUnit), m_style(style), m_beamY(staffY + group.beamYOffset),
      m_colour(colour)
{
}

int StaffBeamDrawing::BeamY(double step) const
{
    return m_beamY + Trunc(step * m_group.pitch * 0.5);
}

// Negative directions point up, since steps count downwards; 0 counts as up too.
bool StaffBeamDrawing::FirstColumnStemUp() const
{
    return m_group.firstDirection <= 0;
}

bool StaffBeamDrawing::DrawFirstColumn(const Note& note, int& stemReach, int& beamReach) const
{
    const StaffBeamGroup& g = m_group;
    const int p = g.pitch;
    // The stem runs from the note farthest from the beam to the beam line.
    const int from = g.firstDirection > 0 ? note.top : note.bottom;
    const StemEnd first{Trunc(g.firstOffsetX + g.inset + g.firstAdjust + note.headX - 0.5),
                        InUnits(g.firstOffsetX, m_spacingUnit) * g.slope + g.beamStart, g.inset};
    {
        const ScopedElement element(m_dc, ElementKind::Stem);
        m_dc.MoveTo(first.x, note.referenceY + Trunc(p * from * 0.5));
        m_dc.LineTo(first.x, BeamY(first.step) + first.inset);
    }
    // Up, from the top note, as far as the signs over the stem's end count.
    stemReach = std::abs(Trunc(first.step - (note.stemUp ? note.top : from)));
    beamReach = BeamReach(note, first.step, FirstColumnStemUp());

    const StemEnd last = LastStem(note.headX);
    const double hookLength = kHookLength * std::abs(p);
    const StemEnd hook{Trunc(hookLength + note.headX + g.lastOffsetX + g.inset - 0.5),
                       InUnits(hookLength + g.firstOffsetX, m_spacingUnit) * g.slope + g.beamStart};
    // Levels up to the group's smallest sign span all columns. A level above it runs as far as the
    // following columns keep reaching it: with signs 7, 7, 6 the level of 6 goes to the last
    // column and that of 7 ends at the second. If the second column lacks the level, or there are
    // no members, it becomes a hook.
    for (int sign = StaffGlyphs::kFirstBeamedSign; sign <= g.firstSign; ++sign) {
        if (sign <= g.shortestSign && !g.members.empty()) {
            FillBeam(first, last, Level(sign));
            continue;
        }
        const StaffBeamGroup::Member* end = g.RunEnd(g.FirstColumn(), quint8(sign));
        if (!end)
            FillBeam(first, hook, Level(sign));
        else if (end->last)
            FillBeam(first, last, Level(sign));
        else
            FillBeam(first, RunEndStem(end->column, note.columnX + Trunc(end->offset * m_spacingUnit), p, note.stemUp),
                     Level(sign));
    }
    return FirstColumnStemUp();
}

// The beam may climb on either side of the stem, so the steps it gains over half a sign's width
// are added whichever way it slopes. With the highest note at step 5, the beam above it at -2 and
// a gain of 0.4, the distance is 7.4 and the result 8.
int StaffBeamDrawing::BeamReach(const Note& note, double stemStep, bool beamAbove) const
{
    const auto [highest, lowest] = std::minmax(note.top, note.bottom);
    const double run = std::abs(m_group.slope) * InUnits(kSignHalfWidth * std::abs(note.pitch), m_spacingUnit);
    const double outer = beamAbove ? stemStep - run : stemStep + run;
    return int(std::ceil(std::abs(beamAbove ? highest - outer : outer - lowest)));
}

// Works from the first column's head, whose own shift is taken out of the offset again. With end
// stems of opposite directions the step changes by the height of the beams, counting each gap as
// thick as a beam: one level of thickness 7 at pitch 20 gives 7 * 4 / 20, in whole numbers 1 step.
StaffBeamDrawing::StemEnd StaffBeamDrawing::LastStem(int firstHeadX) const
{
    const StaffBeamGroup& g = m_group;
    const int shift = g.lastOffsetX + g.lastAdjust + g.endHeadShift - g.headShift;
    double step = (InUnits(shift, m_spacingUnit) + g.width) * g.slope + g.beamStart;
    // A beam between stems of both directions ends the height of its beams further over.
    if ((g.firstDirection < 0) != (g.lastDirection < 0) && g.pitch != 0)
        step -= (g.firstSign - StaffGlyphs::kQuarterSign) * g.thickness * 4 / g.pitch;
    return {Trunc(g.width * m_spacingUnit + firstHeadX + shift + g.inset - 0.5), step, g.inset};
}

StaffBeamDrawing::StemEnd StaffBeamDrawing::LaterStem(int column, int step, int headX, int pitch, bool stemUp) const
{
    const StaffBeamGroup& g = m_group;
    const StaffBeamGroup::Member* member = g.Find(column);
    if (!member)
        return {headX, double(step), 0};
    const double before = member->offset;
    // The stem's x depends on its direction, and the direction on which side of the beam the note
    // lies. So the beam's step is first taken at the column, rounded, to choose the side, and b
    // then takes it again at the stem's real offset. The group may hold stems of both directions,
    // hence the test per note.
    const int middle = Trunc((before - InUnits(g.headShift, m_spacingUnit)) * g.slope + g.beamStart + 0.5);
    const bool up = step > middle;
    const int offset = up ? g.stemXOffset : m_style == 3 ? -g.stemXOffset : 0;
    const int o = member->last ? g.lastOffsetX - g.headShift - g.firstAdjust + g.lastAdjust
                               : offset - g.headShift - g.firstAdjust;
    const double b = (InUnits(o + member->headShift, m_spacingUnit) + before) * g.slope + g.beamStart;
    if (member->seconds && !stemUp && m_style == 2) {
        const int p = std::abs(pitch);
        headX -= Trunc(p / kSecondsStemThird) - Trunc(kSecondsStemTenth * p);
    }
    // The inset points into the beam from the stem's side: positive for a stem that comes from
    // below, negative from above.
    const int inset = b < step ? Trunc((m_style == 2 ? kInsetStyle2 : kInset) * pitch) : Trunc(-kInset * pitch);
    return {Trunc(offset + inset + headX - 0.5), b, inset};
}

StaffBeamDrawing::StemEnd StaffBeamDrawing::RunEndStem(int column, int columnX, int pitch, bool stemUp) const
{
    const StaffBeamGroup::Member* member = m_group.Find(column);
    if (!member)
        return {columnX, m_group.beamStart, 0};
    // The stem that reaches the beam from the note farthest from it.
    const int step = stemUp ? member->bottom : member->top;
    return LaterStem(column, step, columnX + member->headShift, pitch, stemUp);
}

StaffBeamDrawing::StemEnd StaffBeamDrawing::Hook(const StemEnd& from, double length) const
{
    return {Trunc(from.x + length), from.step + InUnits(length, m_spacingUnit) * m_group.slope, from.inset};
}

// For a column that is no member, nothing is drawn and stemReach and beamReach keep the caller's
// values. stemReach is set only by the note farthest from the beam, whose stem passes the column's
// other notes.
bool StaffBeamDrawing::DrawLaterColumn(const Note& note, bool drawStem, bool drawExtraBeams, int& stemReach,
                                       int& beamReach) const
{
    const StaffBeamGroup& g = m_group;
    const StaffBeamGroup::Member* member = g.Find(note.column);
    if (!member)
        return note.stemUp;
    const StemEnd stem = LaterStem(note.column, note.step, note.headX, note.pitch, note.stemUp);
    if (drawStem) {
        const ScopedElement element(m_dc, ElementKind::Stem);
        m_dc.MoveTo(stem.x, note.referenceY + Trunc(note.step * note.pitch * 0.5));
        m_dc.LineTo(stem.x, BeamY(stem.step) + stem.inset);
        if ((note.step == note.top && !note.stemUp) || (note.step == note.bottom && note.stemUp))
            stemReach = Trunc(std::abs(note.step - stem.step));
    }
    // Counted from the column's outer notes, whichever note comes first.
    beamReach = BeamReach(note, stem.step, stem.step <= note.step);
    if (drawExtraBeams) {
        // Levels the column before did not reach start at this stem.
        const quint8 before = g.SignBefore(note.column);
        const double hookLength = kHookLength * std::abs(note.pitch);
        // Levels up to the previous sign already arrive from the left. The last member has nothing
        // to its right, so its extra levels hook back to the left.
        for (int sign = std::max<int>(before + 1, StaffGlyphs::kFirstBeamedSign); sign <= member->sign; ++sign) {
            if (member->last) {
                FillBeam(stem, Hook(stem, -hookLength), Level(sign));
                continue;
            }
            if (const StaffBeamGroup::Member* end = g.RunEnd(note.column, quint8(sign))) {
                const int endX = note.columnX + Trunc((end->offset - member->offset) * m_spacingUnit);
                FillBeam(stem, RunEndStem(end->column, endX, note.pitch, note.stemUp), Level(sign));
                continue;
            }
            const StaffBeamGroup::Member* next = g.Next(note.column);
            // Only reached when the next column lacks this level. The hook points to the neighbour
            // with more beams, and left when they are equal: with 5 before, 7 here and 6 next, it
            // points right.
            const bool right = next && before < next->sign;
            FillBeam(stem, Hook(stem, right ? hookLength : -hookLength), Level(sign));
        }
    }
    return stem.step <= note.step;
}

void StaffBeamDrawing::FillBeam(const StemEnd& from, const StemEnd& to, int level) const
{
    // Thickness and gap carry a sign, so the further levels stack to the side the group chose;
    // level 0 lies on the beam line itself, where the stems end.
    const int offset = level * (m_group.thickness + m_group.gap);
    const int y1 = BeamY(from.step) + offset;
    const int y2 = BeamY(to.step) + offset;
    const ScopedBrush brush(m_dc, Brush::Solid(m_colour));
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, 0, m_colour));
    const int lastColumn = m_group.members.empty() ? m_group.FirstColumn() : m_group.members.back().column;
    const ScopedElement element(m_dc, ElementKind::Beam, {.column = m_group.FirstColumn(), .lastColumn = lastColumn});
    m_dc.Polygon({{from.x, y1}, {to.x, y2}, {to.x, y2 + m_group.thickness}, {from.x, y1 + m_group.thickness}});
}
