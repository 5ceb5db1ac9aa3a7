#include "midi/import/MidiImportTieSides.h"

#include "model/bars/Bar.h"
#include "model/bars/BarSpan.h"
#include "model/bars/ClefStepTable.h"
#include "model/sections/LayerTiming.h"
#include "model/sections/Piece.h"

#include <vector>

namespace {

// The staff steps of the notes a layer sounds in bar index at any time from `from` to `to` (the
// notes struck at `to` included, the notes ending at `from` not).
void SoundingSteps(const BarLayer& layer, int index, int from, int to, int clef, std::vector<int>& steps)
{
    const CBar& bar = *layer[size_t(index)];
    const std::vector<int> onsets = LayerTiming::Onsets(layer, index);
    for (int column = 0; column <= bar.GetLastColumn(); ++column) {
        const BarColumn& c = *bar.GetColumn(column);
        const int onset = onsets[size_t(column)];
        if (onset > to || onsets[size_t(column) + 1] <= from || LayerTiming::IsRest(bar, c))
            continue;
        for (int slot = 0; slot < BarColumn::Staff::kSlots; ++slot) {
            const quint8 code = c[BarColumn::Staff::NoteByte(slot)];
            if (code == BarColumn::kBlank)
                break;
            steps.push_back(StaffStep(clef, code));
        }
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
        SoundingSteps(other, index, from, to, clef, steps);
        if (intoNextBar && size_t(index) + 1 < other.size())
            SoundingSteps(other, index + 1, 0, 0, clef, steps);
    }
    return steps;
}

} // namespace

void MidiImportTieSides::Place(CPiece& section, int staff, int layers, int clef)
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
                bool above = false;
                bool below = false;
                const int column = span.StartColumn();
                const bool intoNextBar = column == bar.GetLastColumn();
                for (const int other : StepsUnderTie(section, staff, layers, layer, int(index), onsets[size_t(column)],
                                                     onsets[size_t(column) + 1], intoNextBar, clef)) {
                    above = above || other < step;
                    below = below || other > step;
                }
                if (above != below)
                    span.kind = above ? SpanKind::SlurOtherSide : SpanKind::Slur;
            }
        }
    }
}
