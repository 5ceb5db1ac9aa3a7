/*
 * Works out the geometry of one beamed group: its members, the direction of its end stems, and the
 * slope, start and thickness of its beam. GroupMaker first scans the columns, then may turn an end
 * stem against the others, lays a beam through the two ends and pushes it away in repeated passes
 * until it clears notes and accidentals. Heights are in steps, growing downwards, so direction -7
 * is a stem up; distances along the staff are in column width units, and drawn offsets are
 * converted before they meet the slope. The finished group then answers lookups about its columns,
 * which the drawing uses to end beams and hooks.
 */
#include "render/staff-notation/StaffBeamGroup.h"

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "render/BarDrawParams.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffGlyphs.h"
#include "render/staff-notation/StaffGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
using namespace StaffGeometry;
namespace SG = StaffGlyphs;

// A stem reaches this many steps beyond its note.
constexpr int kStemSteps = 7;
constexpr int kMiddleLine = 4;
// Offset of an up stem from its head: in style 1 a fraction of the tablature pitch, in styles 2
// and 3 half the head (less that fraction in style 2).
constexpr double kStemOffsetOfTabPitch = 0.05;
// Beam thickness and gap, in line pitches: style 3 thicker with a smaller gap.
constexpr double kBeamThickness = 0.35;
constexpr double kBeamThicknessStyle3 = 0.5;
constexpr double kBeamGapStyle3 = 0.65;  // of the thickness
// Clearance: a beam keeps this many steps (less the room of its beams) from every note.
constexpr double kClearance = 3.5;
// Slightly more than the limit, so that a note just cleared does not fall short again through
// rounding.
constexpr double kClearanceMove = 3.55;
constexpr double kTurnClearance = 3.0;
constexpr double kSixteenthExtra = 0.45;  // style 3 moves three and four beams further
constexpr double kThirtySecondExtra = 0.9;
constexpr double kInsetStyle2 = 0.1;
constexpr double kInset = 0.06;
// A beam keeps this many steps clear of the accidentals under it.
constexpr double kAccidentalClearance = 0.5;

// Fills the group it is given by reference and lives only while StaffBeamGroup::Make runs. Its
// top, bottom, endTop and endBottom are on the beam's scale, while members keep their steps as
// read and go through Placed when compared with the beam.
class GroupMaker {
public:
    GroupMaker(StaffBeamGroup& g, const CBar& bar, const StaffBeamInputs& in) : g(g), m_bar(bar), in(in) {}

    void Make(int first);

private:
    void Scan(int first, quint8 sign);
    void Knees();
    void Passes();
    bool Pass();
    bool Turn();
    double Rise() const;
    // A group without width gets a level beam instead of a division by zero.
    double SlopeOf(double rise) const { return ClampedSlope(g.width == 0 ? 0 : rise / g.width, in.spacingUnit, p); }
    int OffsetFor(int direction) const { return direction < 0 ? g.stemXOffset : in.style == 3 ? -g.stemXOffset : 0; }
    // Beam room of a sign's beams, as counted against the clearance.
    int Room(quint8 sign) const { return (sign - SG::kQuarterSign) * (g.thickness + g.gap); }
    // The beam's step where this member's stem would stand if offset like the first one. With
    // beamStart 2, slope 1.5 and a member 4 units along, and no shifts, it is 8.
    double StepAtMember(const StaffBeamGroup::Member& m) const
    {
        return (InUnits(g.firstOffsetX - g.headShift + m.headShift, in.spacingUnit) + m.offset) * g.slope + g.beamStart;
    }
    // Dividing by the signed pitch cancels the sign that thickness takes from it. Must not be
    // called with pitch 0, which Make rules out by returning early.
    double PerPitch(double v) const { return v / p; }
    double AccidentalOverlap(const StaffBeamGroup::Member& m) const;

    StaffBeamGroup& g;
    const CBar& m_bar;
    const StaffBeamInputs& in;
    int p = 0;
    // A note's step on the beam's scale (grace notes stand on a scale of their own).
    double Placed(int step) const { return grace ? GraceBeamStep(step, firstTop) : step; }

    bool grace = false;
    int firstTop = 0;
    // Steps of the first and last columns' outer notes, on the beam's scale.
    double top = 0;
    double bottom = 0;
    double endTop = 0;
    double endBottom = 0;
    bool endSeconds = false;
    bool mixed = false;
};

// The order matters: Scan needs the pitch and the grace scale, Knees the scanned end notes, and
// Passes a first slope, start and thickness.
void GroupMaker::Make(int first)
{
    const StaffChord chord = StaffChord::Read(*m_bar.GetColumn(first), in.clef);
    const quint32 flags = chord.flags[0];
    firstTop = chord.Top();
    grace = SG::SignNumber(flags) == SG::kGraceSign;
    top = Placed(chord.Top());
    bottom = Placed(chord.Bottom());
    p = in.linePitch;
    // The offset is taken from the full pitch, so it must be computed before p shrinks to the
    // grace notes' pitch.
    if (grace) {
        g.beamYOffset = GraceReferenceOffset(firstTop, p);
        p = GracePitch(p);
    }
    g.pitch = p;
    if (p == 0)
        return;
    const int style = in.style;
    g.stemXOffset = style == 1   ? Trunc(-kStemOffsetOfTabPitch * in.tabPitch)
                    : style == 2 ? in.headWidth / 2 - Trunc(kStemOffsetOfTabPitch * in.tabPitch)
                                 : in.headWidth / 2;
    g.headShift = StaffHeadShift(flags, p, style);
    g.firstSign = g.shortestSign = chord.DrawnSign(in.continuo);
    Scan(first, g.firstSign);

    const int direction = g.stemUp ? -kStemSteps : kStemSteps;
    g.firstDirection = g.lastDirection = direction;
    // The sign tells where further beams stack: towards the notes, which lie below the beam for
    // stems up and above it for stems down. At pitch 20 in styles 1 and 2 that is about 7 or -7.
    if (style == 3) {
        g.thickness = Trunc((g.stemUp ? kBeamThicknessStyle3 : -kBeamThicknessStyle3) * p);
        g.gap = Trunc(kBeamGapStyle3 * g.thickness);
    } else {
        g.thickness = g.gap = Trunc((g.stemUp ? kBeamThickness : -kBeamThickness) * p);
    }
    if (!mixed)
        Knees();
    g.firstOffsetX = OffsetFor(g.firstDirection);
    g.lastOffsetX = OffsetFor(g.lastDirection);
    g.slope = SlopeOf(Rise());
    // Starts seven steps from the note farthest from the beam. For a chord with steps 3 to 6 and
    // its stem up that is -1, only four steps over the top note; Passes then pushes the beam out.
    g.beamStart = g.firstDirection < 0 ? bottom + g.firstDirection : top + g.firstDirection;
    Passes();

    // Seconds: a stem beside a second moves with the heads.
    const int pitch = std::abs(p);
    // The same distance that LaterStem takes off the head's x: at pitch 30 it is -10 + 3 = -7.
    const int secondsAdjust = Trunc(pitch / -3.0) - Trunc(-0.1 * pitch);
    const int displacedAdjust = SecondShiftAmount(-pitch, style);
    bool displaced = false;
    for (const StaffNoteVisit& v : PlanStaffNoteVisits(chord, g.stemUp, in.showHidden)) {
        if (!v.empty && v.slot == 0)
            displaced = v.displaced;
    }
    const bool displacedUp = displaced && g.firstDirection < 0;
    g.firstAdjust = chord.HasSeconds() && g.firstDirection > 0 && style == 2 ? secondsAdjust
                    : displacedUp                                              ? displacedAdjust
                                                                               : 0;
    g.lastAdjust = endSeconds && g.lastDirection > 0 && style == 2 ? secondsAdjust
                   : displacedUp                                     ? displacedAdjust
                                                                     : 0;
    g.inset = g.firstDirection > 0 ? Trunc(-kInset * p) : Trunc((style == 2 ? kInsetStyle2 : kInset) * p);
    // Room counts on the sign of the group's direction, so this waits until the passes are over.
    // The drawing stacks beams from the first stem's end, so a first stem that points against the
    // group needs them reversed.
    if ((g.firstDirection > 0) == g.stemUp) {
        g.thickness = -g.thickness;
        g.gap = -g.gap;
    }
}

// Collects the columns after the first up to the one that ends the beam, or stops before a column
// without beam flags. Blank columns only add their width. Offsets count from the first column,
// which is itself no member.
void GroupMaker::Scan(int first, quint8 sign)
{
    const bool twoRhythms = m_bar.GetLayout() == BarLayout::StaffTwoRhythms;
    double x = m_bar.GetColumnWidth(first);
    for (int column = first + 1; column <= m_bar.GetLastColumn(); ++column) {
        const StaffChord chord = StaffChord::Read(*m_bar.GetColumn(column), in.clef);
        if (chord.sign == BarColumn::kBlank || (twoRhythms && chord.secondSign == BarColumn::kBlank)) {
            x += m_bar.GetColumnWidth(column);
            continue;
        }
        const quint32 word = chord.RhythmWord();
        if (!(word & NoteFlags::BeamMask))
            break;
        StaffBeamGroup::Member m;
        m.column = column;
        m.offset = x;
        m.headShift = StaffHeadShift(word, -std::abs(p), in.style);
        m.sign = chord.DrawnSign(in.continuo);
        m.top = chord.Top();
        m.bottom = chord.Bottom();
        m.rest = word & NoteFlags::Rest;
        m.seconds = chord.HasSeconds();
        for (int slot = 0; slot < StaffChord::kSlots; ++slot) {
            const int step = chord.steps[std::size_t(slot)];
            if (!chord.HasNote(slot) || !(chord.flags[std::size_t(slot)] & (NoteFlags::Accidentals | NoteFlags::ExplicitAccidental)))
                continue;
            // Smaller steps are higher, so the minimum is the highest accidental; the first one
            // found sets both ends.
            m.accidentalHigh = m.accidentals ? std::min(m.accidentalHigh, step) : step;
            m.accidentalLow = m.accidentals ? std::max(m.accidentalLow, step) : step;
            m.accidentals = true;
        }
        m.last = word & NoteFlags::BeamEnd;
        // The smallest sign has the fewest beams, which is the number all columns share.
        g.shortestSign = std::min(g.shortestSign, m.sign);
        // Columns of other values than the first keep the beam from kneeing.
        mixed = mixed || m.sign != sign;
        g.members.push_back(m);
        endTop = Placed(m.top);
        endBottom = Placed(m.bottom);
        if (m.last) {
            endSeconds = m.seconds;
            g.endHeadShift = m.headShift;
            break;
        }
        x += m_bar.GetColumnWidth(column);
    }
    // When the beam's end was found, x is still that column's offset, as its own width was not
    // added. Otherwise it reaches on to where the scan stopped.
    g.width = x;
}

// Turns an end stem when its note lies beyond the middle line and past where the other end's stem
// reaches. With stems down, a first note at 9 and a last at 1, 9 > 4 and 9 > 1 + 7 hold, so the
// first stem turns up: the beam then runs from 2 to 8 between the notes. Each test sees the turns
// made before it.
void GroupMaker::Knees()
{
    int& dS = g.firstDirection;
    int& dE = g.lastDirection;
    const double middle = Placed(kMiddleLine);
    if (dS > 0 && bottom > middle && bottom > endTop + dS)
        dS = -dS;
    if (dE > 0 && endTop > middle && endTop > bottom + dS)
        dE = -dE;
    if (dS < 0 && top <= middle && top < endBottom + dE)
        dS = -dS;
    if (dE < 0 && endBottom <= middle && endBottom < top + dS)
        dE = -dE;
}

// Measured between the notes nearest the beam at either end: the bottom note for a stem down, the
// top one for a stem up. In the example of Knees it is 7 + 1 + 7 - 9 = 6.
double GroupMaker::Rise() const
{
    const int dS = g.firstDirection;
    const int dE = g.lastDirection;
    return dE + (dE > 0 ? endBottom : endTop) - dS - (dS > 0 ? bottom : top);
}

// Each push can bring the beam too near another note, so passes repeat until one changes nothing.
// The limit ends groups that never settle, and the count is set back to it because the loop leaves
// it one higher.
void GroupMaker::Passes()
{
    for (g.passes = 1; g.passes <= StaffBeamGroup::kMaxClearancePasses; ++g.passes) {
        if (!Pass())
            return;
    }
    g.passes = StaffBeamGroup::kMaxClearancePasses;
}

bool GroupMaker::Pass()
{
    bool changed = false;
    const auto move = [&](double by) {
        g.beamStart += by;
        changed = true;
    };
    const int room = Room(g.firstSign);
    for (const StaffBeamGroup::Member& m : g.members) {
        // Taken before the first column's test may move the beam; the pass that follows such a
        // move measures this member again.
        const double b = StepAtMember(m);
        if (g.firstDirection < 0) {
            // The distance counts in whole steps. At 7 steps with beams of 4.2, 2.8 remain and the
            // beam moves by 0.75; 7.75 still counts as 7, so it moves again, and 8.5 leaves 3.8.
            const double d = std::abs(Trunc(top - g.beamStart)) - PerPitch(2.0 * room);
            if (d < kClearance)
                move(-(kClearanceMove - d));
        } else {
            const double d = std::abs(Trunc(g.beamStart - bottom)) + PerPitch(2.0 * room);
            if (d < kClearance)
                move(kClearanceMove - d);
        }
        const double memberRoom = 2.0 * Room(m.sign);
        const double extra = in.style != 3 ? 0 : m.sign == '6' ? kSixteenthExtra : m.sign == '7' ? kThirtySecondExtra : 0;
        if (g.stemUp) {
            const double d = Placed(m.top) - b;
            const double clearance = d - PerPitch(memberRoom);
            // The second condition spares a note well past the beam's other side, as between stems
            // of both directions: a note 6 steps above the beam, with 1.4 steps of beams, gives
            // -4.6 and is left alone.
            if (clearance < kClearance && d + PerPitch(memberRoom) > -kClearance)
                move(-(kClearanceMove - clearance + extra));
        } else {
            const double d = b - Placed(m.bottom);
            const double clearance = d + PerPitch(memberRoom);
            if (clearance < kClearance && d - PerPitch(memberRoom) > -kClearance)
                move(kClearanceMove - clearance + extra);
        }
        if (const double overlap = AccidentalOverlap(m); overlap > 0)
            move(g.stemUp ? -overlap : overlap);
    }
    // Turn comes first so that it runs even when the beam has already moved.
    return Turn() || changed;
}

// How many steps a member's accidentals reach into the beam and its clearance over the
// accidentals' width, its stems lengthening; 0 or less when clear.
double GroupMaker::AccidentalOverlap(const StaffBeamGroup::Member& m) const
{
    const QRectF& ink = in.accidentalInk;
    if (!m.accidentals || ink.isEmpty())
        return 0;
    const double half = p * 0.5;
    // The ink is in drawn units, half a pitch to a step. A negative pitch swaps its edges, hence
    // the minimum and maximum.
    const double inkHigh = std::min(ink.top() / half, ink.bottom() / half);
    const double inkLow = std::max(ink.top() / half, ink.bottom() / half);
    const double beams = std::abs(PerPitch(2.0 * Room(m.sign)));
    double overlap = 0;
    // A sloping beam comes closest at one edge of the ink, so both are tried. With stems up, the
    // beam at 1, beams of 1.4 and ink reaching up to step 2, the overlap is 1 + 1.4 + 0.5 - 2 =
    // 0.9.
    for (const double x : {ink.left(), ink.right()}) {
        const double beam = (InUnits(x + m.headShift - g.headShift, in.spacingUnit) + m.offset) * g.slope + g.beamStart;
        overlap = std::max(overlap, g.stemUp ? beam + beams + kAccidentalClearance - (Placed(m.accidentalHigh) + inkHigh)
                                             : Placed(m.accidentalLow) + inkLow + kAccidentalClearance - (beam - beams));
    }
    return overlap;
}

// A stem at either end that points against the group's direction turns back when the beam comes
// too close to its note or passes it.
bool GroupMaker::Turn()
{
    int& dS = g.firstDirection;
    int& dE = g.lastDirection;
    const bool up = g.stemUp;
    const StaffBeamGroup::Member* end = g.members.empty() ? nullptr : &g.members.back();
    const double endRoom = PerPitch(2.0 * Room(end ? end->sign : g.firstSign));
    const double bs = g.beamStart;
    // Both beam steps are read before either stem turns, so the second test judges the beam as the
    // pass left it.
    const double be = end ? StepAtMember(*end) : bs;
    bool changed = false;
    // With stems up, a first stem down from a note at 2 to a beam at 4.5 counts 2 steps less 1.4
    // for the beams, under 3, so it turns up. It then agrees with the group and cannot turn again.
    if ((dS > 0 && up && (std::abs(Trunc(bs - bottom)) - endRoom < kTurnClearance || top > bs))
        || (dS < 0 && !up && (std::abs(Trunc(top - bs)) + endRoom < kTurnClearance || bs > bottom))) {
        dS = -dS;
        g.slope = SlopeOf(dE - dS + (up ? endTop - top : endBottom - bottom));
        g.beamStart = top + dS;
        g.firstOffsetX = OffsetFor(dS);
        changed = true;
    }
    if ((dE > 0 && up && (std::abs(Trunc(be - endBottom)) - endRoom < kTurnClearance || endTop > be))
        || (dE < 0 && !up && (std::abs(Trunc(endTop - be)) + endRoom < kTurnClearance || be > endBottom))) {
        dE = -dE;
        g.slope = SlopeOf(dE - dS + (up ? endTop - top : endBottom - bottom));
        g.beamStart = bottom + dS;
        g.lastOffsetX = OffsetFor(dE);
        changed = true;
    }
    return changed;
}
} // namespace

// The values go in by position, so they must follow the order in which the fields are declared.
// The accidentals' ink starts empty, and with it AccidentalOverlap finds nothing to clear.
StaffBeamInputs StaffBeamInputs::Of(const BarDrawParams& params, const StaffColumnArgs& args)
{
    return {params.spacingUnit, params.linePitch, params.tabPitch, params.staffStyle,
            args.headWidth,     args.clef,        args.continuo,   args.showHidden, QRectF()};
}

StaffBeamGroup StaffBeamGroup::Make(const CBar& bar, int firstColumn, const StaffBeamInputs& inputs, bool stemUp)
{
    StaffBeamGroup g;
    g.m_bar = &bar;
    g.m_firstColumn = firstColumn;
    g.m_inputs = inputs;
    g.stemUp = stemUp;
    GroupMaker(g, bar, inputs).Make(firstColumn);
    return g;
}

// Walks back over columns without a rhythm sign to the one that starts the beam. A column that
// neither starts nor continues a beam breaks the search, and the given column is returned as its
// own first.
int StaffBeamGroup::FindFirstColumn(const CBar& bar, int column)
{
    const BarColumn* own = bar.GetColumn(column);
    if (!own || (own->StaffFlags(0) & NoteFlags::BeamStart))
        return column;
    const bool twoRhythms = bar.GetLayout() == BarLayout::StaffTwoRhythms;
    for (int k = column - 1; k >= 0; --k) {
        const BarColumn& c = *bar.GetColumn(k);
        if (!c.HasRhythmSign() || (twoRhythms && c[BarColumn::Staff::kSecondRhythmByte] == BarColumn::kBlank))
            continue;
        const quint32 word = c.StaffFlags(0);
        if (word & NoteFlags::BeamStart)
            return k;
        if (!(word & NoteFlags::BeamInner))
            break;
    }
    return column;
}

bool StaffBeamGroup::Covers(const CBar& bar, int column) const
{
    return m_bar == &bar && (IsFirst(column) || Find(column));
}

// Compares the bar's address and the inputs, not its notes: a group kept while the bar's columns
// change must be made again by its owner.
bool StaffBeamGroup::Holds(const CBar& bar, int column, const StaffBeamInputs& inputs) const
{
    return Covers(bar, column) && m_inputs == inputs;
}

// Returns null for the group's first column too, as that is no member. The pointer stays good only
// as long as the members do.
const StaffBeamGroup::Member* StaffBeamGroup::Find(int column) const
{
    const auto it = std::find_if(members.begin(), members.end(), [column](const Member& m) { return m.column == column; });
    return it == members.end() ? nullptr : &*it;
}

// Relies on the members standing in ascending column order, as Scan adds them.
const StaffBeamGroup::Member* StaffBeamGroup::Next(int column) const
{
    const auto it = std::find_if(members.begin(), members.end(), [column](const Member& m) { return m.column > column; });
    return it == members.end() ? nullptr : &*it;
}

// Passes over rests, so a rest inside the beam does not make the next column start its levels
// anew; without an earlier member it falls back to the first column's sign.
quint8 StaffBeamGroup::SignBefore(int column) const
{
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->column < column && !it->rest)
            return it->sign;
    }
    return firstSign;
}

// The last column of the unbroken run after `column` whose signs reach `sign`. For 6 before
// members 6, 7, 5, 6 it is the second; null when the very next member has fewer beams.
const StaffBeamGroup::Member* StaffBeamGroup::RunEnd(int column, quint8 sign) const
{
    const Member* end = nullptr;
    for (const Member& m : members) {
        if (m.column <= column)
            continue;
        if (m.sign < sign)
            break;
        end = &m;
    }
    return end;
}

// If both bits are set, the left shift wins.
int StaffHeadShift(quint32 flags, int pitch, int style)
{
    if (flags & StaffGlyphs::Bits::HeadShiftLeft)
        return HeadShiftAmount(pitch, style);
    if (flags & StaffGlyphs::Bits::HeadShiftRight)
        return -HeadShiftAmount(pitch, style);
    return 0;
}
