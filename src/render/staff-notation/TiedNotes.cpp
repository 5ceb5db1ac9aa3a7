#include "render/staff-notation/TiedNotes.h"

#include "model/bars/Bar.h"
#include "model/bars/BarTies.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "render/layout/MeasureDrawingRules.h"

namespace {
using Staff = BarColumn::Staff;

// The slot of a column's note on a step, -1 for none.
int SlotOnStep(const BarColumn& column, int clef, int step)
{
    for (int slot = 0; slot < Staff::kEntrySlots; ++slot) {
        const quint8 code = column[Staff::NoteByte(slot)];
        if (code == BarColumn::kBlank)
            break;
        if (StaffStep(clef, code) == step)
            return slot;
    }
    return -1;
}

// The bit of the note of `to` that a tie on `step` from `from` holds on: the same note, with the
// same accidental; 0 where the tie joins other notes (a slur drawn level).
unsigned HeldSlot(const BarColumn& from, int fromClef, const BarColumn& to, int toClef, int step)
{
    const int first = SlotOnStep(from, fromClef, step);
    const int held = SlotOnStep(to, toClef, step);
    if (first < 0 || held < 0 || from[Staff::NoteByte(first)] != to[Staff::NoteByte(held)]
        || (from.StaffFlags(first) & NoteFlags::Accidentals) != (to.StaffFlags(held) & NoteFlags::Accidentals))
        return 0;
    const quint32 silent = NoteFlags::Rest | NoteFlags::Placeholder;
    return (from.StaffFlags(0) & silent) || (to.StaffFlags(0) & silent) ? 0 : 1u << held;
}

// The notes of `column` that the ties of `from` (a bar whose columns count from `offset` before
// the column's bar) hold on.
unsigned TiesInto(const CBar& from, int fromClef, int offset, const CBar& bar, int column, int clef)
{
    unsigned held = 0;
    for (int i = 0; i < from.GetSpanCount(); ++i) {
        const BarSpan& span = from.SpanAt(i);
        const BarColumn* first = from.GetColumn(span.StartColumn());
        if (!BarTies::IsTie(span) || span.StartColumn() + span.ColumnCount() - offset != column || !first)
            continue;
        held |= HeldSlot(*first, fromClef, *bar.GetColumn(column), clef, span.StartPosition());
    }
    return held;
}
} // namespace

unsigned TiedNotes::SlotsOf(const CPiece& section, int staff, int layer, int bar, int column, int clef)
{
    const CBar& own = section.BarAt(staff, layer, bar);
    if (!own.GetColumn(column))
        return 0;
    unsigned held = TiesInto(own, clef, 0, own, column, clef);
    if (bar > 0) {
        const CBar& before = section.BarAt(staff, layer, bar - 1);
        const int beforeClef = MeasureDrawingRules::ClefInForce(section, staff, layer, bar - 1);
        held |= TiesInto(before, beforeClef, before.GetColumnCount(), own, column, clef);
    }
    return held;
}
