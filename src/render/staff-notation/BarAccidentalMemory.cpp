#include "render/staff-notation/BarAccidentalMemory.h"

#include "model/bars/BarColumn.h"
#include "model/bars/NoteFlags.h"

void BarAccidentalMemory::Enter(int noteCode, quint32 flags, bool tied)
{
    const quint32 bits = flags & NoteFlags::Accidentals;
    quint32& entry = m_bits[Index(noteCode)];
    if (!tied)
        entry = bits;
    else if ((entry & NoteFlags::Accidentals) != bits)
        entry = bits == 0 ? 0 : bits | kUnshown;
}

void BarAccidentalMemory::EnterColumn(const BarColumn& column, unsigned tiedSlots)
{
    using Staff = BarColumn::Staff;
    const quint32 rhythm = column.StaffFlags(0);
    if ((rhythm & (NoteFlags::Rest | NoteFlags::Placeholder)) || NoteFlags::Sign(rhythm) == NoteFlags::EditorialAccidental)
        return;
    for (int slot = 0; slot < Staff::kEntrySlots; ++slot) {
        const quint8 code = column[Staff::NoteByte(slot)];
        if (code != BarColumn::kBlank)
            Enter(qint8(code), column.StaffFlags(slot), tiedSlots & (1u << slot));
    }
}

StaffGlyphs::Accidental BarAccidentalMemory::Wanted(quint32 flags, quint32 inForce, bool tied)
{
    using StaffGlyphs::Accidental;
    const bool always = flags & NoteFlags::ExplicitAccidental;
    if (tied && !always)
        return Accidental::None;
    if ((flags & NoteFlags::Flat) && !(inForce == NoteFlags::Flat && !always))
        return Accidental::Flat;
    if ((flags & NoteFlags::Sharp) && !(inForce == NoteFlags::Sharp && !always))
        return Accidental::Sharp;
    if (always || (!(flags & NoteFlags::Accidentals) && inForce != 0))
        return Accidental::Natural;
    return Accidental::None;
}
