#include "render/staff-notation/LayerAccidentals.h"

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/staff-notation/BarAccidentalMemory.h"
#include "render/staff-notation/TiedNotes.h"

#include <array>

namespace {
// Positions closer than this count as the same moment (sums of column widths in float).
constexpr float kSameMoment = 1e-4f;
constexpr int kCodes = 256;

bool PutsInForce(const CBar& bar, int column)
{
    const quint32 rhythm = bar.GetNoteFlags(column, 0);
    return !bar.IsBlankColumn(bar.GetColumn(column), false) && !(rhythm & (NoteFlags::Rest | NoteFlags::Placeholder))
           && NoteFlags::Sign(rhythm) != NoteFlags::EditorialAccidental;
}
} // namespace

void EnterLayerAccidentals(BarAccidentalMemory& memory, const CPiece& section, int staff, int bar, float position)
{
    std::array<float, kCodes> at{};
    std::array<bool, kCodes> entered{};
    memory.Clear();
    for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
        const CBar& b = section.BarAt(staff, layer, bar);
        const int clef = MeasureDrawingRules::ClefInForce(section, staff, layer, bar);
        float start = 0;
        for (int col = 0; col <= b.GetLastColumn() && start < position - kSameMoment; ++col) {
            if (PutsInForce(b, col)) {
                const BarColumn& column = *b.GetColumn(col);
                const unsigned tied = TiedNotes::SlotsOf(section, staff, layer, bar, col, clef);
                for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
                    const quint8 code = column[BarColumn::Staff::NoteByte(slot)];
                    if (code == BarColumn::kBlank || (entered[code] && start <= at[code]))
                        continue;
                    entered[code] = true;
                    at[code] = start;
                    memory.Enter(qint8(code), column.StaffFlags(slot), tied & (1u << slot));
                }
            }
            start += b.GetColumnWidth(col);
        }
    }
}

unsigned ShownAccidentalSlots(const CPiece& section, int staff, int layer, int bar, int column)
{
    const CBar& b = section.BarAt(staff, layer, bar);
    const BarColumn* notes = b.GetColumn(column);
    if (!notes || (notes->StaffFlags(0) & (NoteFlags::Rest | NoteFlags::Placeholder)))
        return 0;
    float position = 0;
    for (int k = 0; k < column; ++k)
        position += b.GetColumnWidth(k);
    BarAccidentalMemory memory;
    EnterLayerAccidentals(memory, section, staff, bar, position);
    const int clef = MeasureDrawingRules::ClefInForce(section, staff, layer, bar);
    const unsigned tied = TiedNotes::SlotsOf(section, staff, layer, bar, column, clef);
    unsigned shown = 0;
    for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
        const quint8 code = (*notes)[BarColumn::Staff::NoteByte(slot)];
        if (code == BarColumn::kBlank)
            break;
        const quint32 flags = notes->StaffFlags(slot);
        if (BarAccidentalMemory::DrawnBeside(BarAccidentalMemory::Wanted(flags, memory.InForce(qint8(code)), tied & (1u << slot)),
                                             flags))
            shown |= 1u << slot;
    }
    return shown;
}
