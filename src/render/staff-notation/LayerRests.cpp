#include "render/staff-notation/LayerRests.h"

#include "model/sections/LayerStemModes.h"
#include "model/sections/LayerTiming.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {
// The free room kept between a rest's ink and the notes' reach (which allows a little over a head).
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
    const CBar& b = section.BarAt(staff, layer, bar);
    int current = LayerTiming::CarriedDuration(section.Layer(staff, layer), bar);
    const std::vector<int> durations = LayerTiming::Durations(b, current);
    std::vector<int> onsets(durations.size() + 1, 0);
    for (size_t k = 0; k < durations.size(); ++k)
        onsets[k + 1] = onsets[k] + durations[k];
    return onsets;
}

// Where a rest's ink reaches before it moves, in steps under the top line.
StaffRoom::StepReach Ink(int style, int rhythmIndex, int step, double emSteps)
{
    if (rhythmIndex <= StaffGlyphs::RhythmIndex(StaffGlyphs::kBreveSign))
        return {double(StaffGlyphs::kRestBlockTopStep), double(StaffGlyphs::kRestBlockBottomStep)};
    const StaffGlyphs::RestInk ink = StaffGlyphs::RestInkOf(style, rhythmIndex);
    return {step - ink.above * emSteps, step + ink.below * emSteps};
}
} // namespace

std::optional<RestRoom> LayerRests::RoomOf(const CPiece& section, int staff, int layer, int bar, int column, int clef)
{
    const PieceStaff& s = section.Staff(staff);
    if (s.lastLayer == 0)
        return std::nullopt;
    const CBar& own = section.BarAt(staff, layer, bar);
    const BarColumn* restColumn = own.GetColumn(column);
    if (!restColumn || !LayerTiming::IsRest(own, *restColumn) || (own.GetNoteFlags(column, 0) & NoteFlags::Placeholder))
        return std::nullopt;
    const std::vector<int> ownOnsets = Onsets(section, staff, layer, bar);
    // A bar's only column, a rest, rests through the bar.
    const Span rest{ownOnsets[size_t(column)], own.GetColumnCount() == 1 ? kForever : ownOnsets[size_t(column) + 1]};

    double highest = std::numeric_limits<double>::max();
    double lowest = std::numeric_limits<double>::lowest();
    bool higherLayer = false;
    bool lowerLayer = false;
    for (int l = 0; l <= s.lastLayer; ++l) {
        if (l == layer)
            continue;
        const CBar& other = section.BarAt(staff, l, bar);
        const std::vector<int> onsets = Onsets(section, staff, l, bar);
        const int mode = LayerStemModes::InBar(section, staff, l, bar);
        for (int k = 0; k <= other.GetLastColumn(); ++k) {
            const StaffChord chord = StaffChord::Read(*other.GetColumn(k), clef);
            const quint32 word = chord.RhythmWord();
            const int start = onsets[size_t(k)];
            const int end = onsets[size_t(k) + 1];
            if (!chord.HasNote(0) || (word & (NoteFlags::Rest | NoteFlags::Placeholder)) || start == end
                || !rest.Meets(start, end))
                continue;
            // The chord's highest and lowest notes, whatever the order of its slots.
            int top = chord.Top();
            int bottom = top;
            for (int slot = 1; slot < StaffChord::kSlots && chord.HasNote(slot); ++slot) {
                top = std::min(top, chord.steps[size_t(slot)]);
                bottom = std::max(bottom, chord.steps[size_t(slot)]);
            }
            // A stem reaches the rest only from a column that stands where the rest stands.
            const bool stemmed =
                start == rest.from && chord.sign >= kLowestStemmedSign && chord.sign != BarColumn::kBlank;
            const StaffRoom::StepReach reach =
                StaffRoom::ColumnStepReach(top, bottom, stemmed, StaffStemUp(mode, top, bottom, word), false);
            highest = std::min(highest, reach.highest);
            lowest = std::max(lowest, reach.lowest);
            (l < layer ? higherLayer : lowerLayer) = true;
        }
    }
    if (!higherLayer && !lowerLayer)
        return std::nullopt;
    const int mode = LayerStemModes::InBar(section, staff, layer, bar);
    const bool above = mode == LayerStemModes::FixedUp || (mode != LayerStemModes::FixedDown && !higherLayer);
    return RestRoom{above, above ? highest : lowest};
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
