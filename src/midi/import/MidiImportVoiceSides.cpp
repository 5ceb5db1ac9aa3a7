#include "midi/import/MidiImportVoiceSides.h"

#include "model/bars/Bar.h"
#include "model/bars/BarSpan.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/LayerTiming.h"
#include "model/sections/Piece.h"

#include <algorithm>
#include <vector>

namespace {

// The room beside a tied note where no other voice sounds: more than any staff holds.
constexpr int kNoNote = 1000;

// The staff steps of a column's notes, first note first.
void ColumnSteps(const BarColumn& column, int clef, std::vector<int>& steps)
{
    for (int slot = 0; slot < BarColumn::Staff::kSlots; ++slot) {
        const quint8 code = column[BarColumn::Staff::NoteByte(slot)];
        if (code == BarColumn::kBlank)
            break;
        steps.push_back(StaffStep(clef, code));
    }
}

// The staff steps of the notes a bar of a layer, its columns starting at `onsets`, sounds at any
// time from `from` to `to` (the notes struck at `to` included, the notes ending at `from` not).
void SoundingSteps(const CBar& bar, const std::vector<int>& onsets, int from, int to, int clef, std::vector<int>& steps)
{
    for (int column = 0; column <= bar.GetLastColumn(); ++column) {
        const BarColumn& c = *bar.GetColumn(column);
        if (onsets[size_t(column)] > to || onsets[size_t(column) + 1] <= from || LayerTiming::IsRest(bar, c))
            continue;
        ColumnSteps(c, clef, steps);
    }
}

// The steps the other layers sound while a tie of layer `tied` lasts, from `from` to `to` in bar
// index, on into the next bar's first moment when it reaches there.
std::vector<int> StepsUnderTie(const CPiece& section, int staff, int layers, int tied, int index, int from, int to,
                               bool intoNextBar, int clef)
{
    std::vector<int> steps;
    for (int layer = 0; layer < layers; ++layer) {
        if (layer == tied)
            continue;
        const BarLayer& other = section.Layer(staff, layer);
        SoundingSteps(*other[size_t(index)], LayerTiming::Onsets(other, index), from, to, clef, steps);
        if (intoNextBar && size_t(index) + 1 < other.size())
            SoundingSteps(*other[size_t(index) + 1], LayerTiming::Onsets(other, index + 1), 0, 0, clef, steps);
    }
    return steps;
}

void PlaceTies(CPiece& section, int staff, int layers, int clef)
{
    for (int layer = 0; layer < layers; ++layer) {
        const BarLayer& bars = section.Layer(staff, layer);
        for (size_t index = 0; index < bars.size(); ++index) {
            CBar& bar = *bars[index];
            if (bar.GetSpanCount() == 0)
                continue;
            const std::vector<int> onsets = LayerTiming::Onsets(bars, int(index));
            for (int i = 0; i < bar.GetSpanCount(); ++i) {
                BarSpan& span = bar.SpanAt(i);
                const bool tie = (span.kind == SpanKind::Slur || span.kind == SpanKind::SlurOtherSide)
                                 && span.ColumnCount() == 1 && span.PositionDelta() == 0
                                 && span.StartColumn() <= bar.GetLastColumn();
                if (!tie)
                    continue;
                const int step = span.StartPosition();
                // The room to the nearest note the other voices sound above and below the tied one.
                int roomAbove = kNoNote;
                int roomBelow = kNoNote;
                const int column = span.StartColumn();
                const bool intoNextBar = column == bar.GetLastColumn();
                for (const int other : StepsUnderTie(section, staff, layers, layer, int(index), onsets[size_t(column)],
                                                     onsets[size_t(column) + 1], intoNextBar, clef)) {
                    if (other < step)
                        roomAbove = std::min(roomAbove, step - other);
                    else if (other > step)
                        roomBelow = std::min(roomBelow, other - step);
                }
                if (roomAbove != roomBelow)
                    span.kind = roomAbove < roomBelow ? SpanKind::SlurOtherSide : SpanKind::Slur;
            }
        }
    }
}

void PlaceStems(CPiece& section, int staff, int layers, int clef)
{
    std::vector<int> own;
    std::vector<int> other;
    // The onsets of every layer's columns in the bar index at hand.
    auto onsets = std::vector<std::vector<int>>(size_t(layers));
    const size_t bars = section.Layer(staff, 0).size();
    for (size_t index = 0; index < bars; ++index) {
        for (int l = 0; l < layers; ++l)
            onsets[size_t(l)] = LayerTiming::Onsets(section.Layer(staff, l), int(index));
        for (int layer = 0; layer < layers; ++layer) {
            CBar& bar = *section.Layer(staff, layer)[index];
            const int mode = LayerStemModes::InBar(section, staff, layer, int(index));
            const std::vector<int>& starts = onsets[size_t(layer)];
            for (int column = 0; column <= bar.GetLastColumn(); ++column) {
                BarColumn& c = *bar.GetColumn(column);
                const int onset = starts[size_t(column)];
                const int end = starts[size_t(column) + 1];
                if (end == onset || LayerTiming::IsRest(bar, c))
                    continue;
                own.clear();
                ColumnSteps(c, clef, own);
                if (own.empty())
                    continue;
                const auto [highest, lowest] = std::minmax_element(own.begin(), own.end());
                // The voices sounding wholly above the chord and wholly below it.
                int above = 0;
                int below = 0;
                for (int l = 0; l < layers; ++l) {
                    other.clear();
                    if (l != layer)
                        SoundingSteps(*section.Layer(staff, l)[index], onsets[size_t(l)], onset, end - 1, clef, other);
                    if (other.empty())
                        continue;
                    const auto [otherHighest, otherLowest] = std::minmax_element(other.begin(), other.end());
                    above += *otherLowest < *highest;
                    below += *otherHighest > *lowest;
                }
                const quint32 rhythm = c.StaffFlags(0);
                if (above != below && LayerStemModes::StemUp(mode, own.front(), own.back(), rhythm) != (above < below))
                    c.SetStaffFlags(0, rhythm ^ NoteFlags::StemReversed);
            }
        }
    }
}

} // namespace

void MidiImportVoiceSides::Place(CPiece& section, int staff, int layers, int clef)
{
    PlaceTies(section, staff, layers, clef);
    PlaceStems(section, staff, layers, clef);
}
