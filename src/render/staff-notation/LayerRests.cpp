#include "render/staff-notation/LayerRests.h"

#include "model/bars/BarFlags.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/LayerTiming.h"
#include "model/sections/Piece.h"
#include "render/staff-notation/LayerAccidentals.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/StaffGlyphs.h"
#include "render/staff-notation/StaffStemDirection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {
namespace SG = StaffGlyphs;

// The free room kept between a rest's ink and what it gives way to (which allows a little over a
// head).
constexpr double kClearanceSteps = 0.5;
// A rest moves by whole staff pitches.
constexpr int kStepsPerPitch = 2;
constexpr int kLowestStemmedSign = '2';
constexpr int kForever = std::numeric_limits<int>::max();

struct Span {
    int from = 0;
    int to = 0;  // from == to: a moment (a rest of unknown length)
    bool Meets(int start, int end) const { return from == to ? start <= from && from < end : start < to && from < end; }
};

// The onset of every column of a layer's bar, in LayerTiming's units, and the end of the last.
std::vector<int> Onsets(const CPiece& section, int staff, int layer, int bar)
{
    return LayerTiming::Onsets(section.Layer(staff, layer), bar);
}

// When a column of a layer's bar sounds or rests; a bar's only column lasts the bar.
Span SpanOf(const CBar& bar, const std::vector<int>& onsets, int column)
{
    const size_t k = size_t(column);
    return {onsets[k], bar.GetColumnCount() == 1 ? kForever : onsets[k + 1]};
}

// Where a rest's ink reaches before it moves, in steps under the top line.
StaffRoom::StepReach Ink(int style, int rhythmIndex, int step, double emSteps)
{
    if (rhythmIndex <= SG::RhythmIndex(SG::kBreveSign))
        return {double(SG::kRestBlockTopStep), double(SG::kRestBlockBottomStep)};
    const SG::BaselineInk ink = SG::RestInkOf(style, rhythmIndex);
    return {step - ink.above * emSteps, step + ink.below * emSteps};
}

// What of the other layers a rest gives way to, gathered over their columns.
class Obstacles {
public:
    void Add(const StaffRoom::StepReach& reach, bool higherLayer)
    {
        m_highest = std::min(m_highest, reach.highest);
        m_lowest = std::max(m_lowest, reach.lowest);
        (higherLayer ? m_higherLayer : m_lowerLayer) = true;
    }
    bool Any() const { return m_higherLayer || m_lowerLayer; }
    bool HigherLayer() const { return m_higherLayer; }
    double Highest() const { return m_highest; }
    double Lowest() const { return m_lowest; }

private:
    double m_highest = std::numeric_limits<double>::max();
    double m_lowest = std::numeric_limits<double>::lowest();
    bool m_higherLayer = false;
    bool m_lowerLayer = false;
};
// The accidentals before the heads of column `column` of layer `layer`'s bar reach above and below
// their notes: a flat far up, a natural as far down.
void AddAccidentals(Obstacles& obstacles, const CPiece& section, int staff, int layer, int bar, int column,
                    const StaffChord& chord, double emSteps, bool higherLayer)
{
    const unsigned shown = ShownAccidentalSlots(section, staff, layer, bar, column);
    const SG::BaselineInk ink = SG::AccidentalsInkOf(section.mensStyle);
    for (int i = 0; i < StaffChord::kSlots && chord.HasNote(i); ++i) {
        if (!(shown & (1u << i)))
            continue;
        const double baseline = chord.steps[size_t(i)] + StaffGeometry::kAccidentalDrop;
        obstacles.Add({baseline - ink.above * emSteps, baseline + ink.below * emSteps}, higherLayer);
    }
}
} // namespace

std::optional<LayerRests::Shown> LayerRests::ShownRest(const CPiece& section, int staff, int layer, int bar, int column,
                                                       int clef)
{
    const CBar& b = section.BarAt(staff, layer, bar);
    const BarColumn* c = b.GetColumn(column);
    if (!c || !LayerTiming::IsRest(b, *c))
        return std::nullopt;
    const quint32 word = c->StaffFlags(0);
    if (word & NoteFlags::Placeholder)
        return std::nullopt;
    const bool pickup = bar == 0 && b.TestBarFlags(BarFlags::NotCounted);
    if (section.mensStyle == SG::kWholeBarRestStyle && b.GetColumnCount() == 1 && !pickup
        && !(word & NoteFlags::HiddenRhythmNote))
        return Shown{SG::RhythmIndex(SG::kWholeSign), StaffStep(SG::kWholeBarRestClef, SG::kWholeBarRestCode), true};
    const quint8 code = (*c)[BarColumn::Staff::NoteByte(0)];
    return Shown{SG::RhythmIndex(c->RhythmSign()), code == BarColumn::kBlank ? 0 : StaffStep(clef, code)};
}

std::optional<RestRoom> LayerRests::RoomOf(const CPiece& section, int staff, int layer, int bar, int column, int clef,
                                           double emSteps)
{
    const PieceStaff& s = section.Staff(staff);
    const std::optional<Shown> shownRest = s.lastLayer == 0 ? std::nullopt : ShownRest(section, staff, layer, bar, column, clef);
    if (!shownRest)
        return std::nullopt;
    const CBar& own = section.BarAt(staff, layer, bar);
    const Span rest = SpanOf(own, Onsets(section, staff, layer, bar), column);
    const int style = section.mensStyle;

    Obstacles obstacles;
    for (int l = 0; l <= s.lastLayer; ++l) {
        if (l == layer)
            continue;
        const CBar& other = section.BarAt(staff, l, bar);
        const std::vector<int> onsets = Onsets(section, staff, l, bar);
        const int mode = LayerStemModes::InBar(section, staff, l, bar);
        for (int k = 0; k <= other.GetLastColumn(); ++k) {
            const int start = onsets[size_t(k)];
            const int end = onsets[size_t(k) + 1];
            const StaffChord chord = StaffChord::Read(*other.GetColumn(k), clef);
            const quint32 word = chord.RhythmWord();
            if (!chord.HasNote(0) || (word & NoteFlags::Placeholder) || start == end)
                continue;
            if (word & NoteFlags::Rest) {
                const Span span = SpanOf(other, onsets, k);
                if (!rest.Meets(span.from, span.to))
                    continue;
                // A rest of a layer drawn before this one stands where its own room puts it; a
                // later layer's rest gives way to this one.
                const std::optional<Shown> shown =
                    l < layer ? ShownRest(section, staff, l, bar, k, clef) : std::nullopt;
                if (!shown || shown->index < 0 || shown->index >= SG::kRhythmIndices)
                    continue;
                const std::optional<RestRoom> room = RoomOf(section, staff, l, bar, k, clef, emSteps);
                obstacles.Add(room ? Reach(*room, style, shown->index, shown->step, emSteps)
                                   : Ink(style, shown->index, shown->step, emSteps),
                              true);
                continue;
            }
            if (!rest.Meets(start, end))
                continue;
            // A stem reaches the rest only from a column that stands where the rest stands; a
            // whole-bar rest stands in the middle of the bar, over or under any of them.
            const bool stemmed = (start == rest.from || shownRest->wholeBar) && chord.sign >= kLowestStemmedSign
                                 && chord.sign != BarColumn::kBlank;
            const bool up = StaffStemDirection::OfColumn(other, k, clef, mode, style);
            obstacles.Add(StaffRoom::ColumnStepReach(chord.Highest(), chord.Lowest(), stemmed, up, false), l < layer);
            AddAccidentals(obstacles, section, staff, l, bar, k, chord, emSteps, l < layer);
        }
    }
    if (!obstacles.Any())
        return std::nullopt;
    const int mode = LayerStemModes::InBar(section, staff, layer, bar);
    const bool above =
        mode == LayerStemModes::FixedUp || (mode != LayerStemModes::FixedDown && !obstacles.HigherLayer());
    return RestRoom{above, above ? obstacles.Highest() : obstacles.Lowest()};
}

double LayerRests::EmSteps(int fontHeight, int staffPitch)
{
    return staffPitch == 0 ? 0 : 2.0 * std::abs(fontHeight) / std::abs(staffPitch);
}

int LayerRests::Shift(const RestRoom& room, int style, int rhythmIndex, int step, double emSteps)
{
    const StaffRoom::StepReach ink = Ink(style, rhythmIndex, step, emSteps);
    const double need = room.above ? ink.lowest - (room.reach - kClearanceSteps) : room.reach + kClearanceSteps - ink.highest;
    if (need <= 0)
        return 0;
    const int steps = kStepsPerPitch * int(std::ceil(need / kStepsPerPitch));
    return room.above ? -steps : steps;
}

StaffRoom::StepReach LayerRests::Reach(const RestRoom& room, int style, int rhythmIndex, int step, double emSteps)
{
    const StaffRoom::StepReach ink = Ink(style, rhythmIndex, step, emSteps);
    const int shift = Shift(room, style, rhythmIndex, step, emSteps);
    return {ink.highest + shift, ink.lowest + shift};
}
