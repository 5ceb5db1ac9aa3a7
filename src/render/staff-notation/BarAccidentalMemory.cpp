#include "render/staff-notation/BarAccidentalMemory.h"

#include "model/bars/BarColumn.h"
#include "model/bars/NoteFlags.h"

void BarAccidentalMemory::Enter(int noteCode, quint32 flags)
{
    m_bits[Index(noteCode)] = flags & NoteFlags::Accidentals;
}

void BarAccidentalMemory::EnterColumn(const BarColumn& column)
{
    using Staff = BarColumn::Staff;
    const quint32 rhythm = column.StaffFlags(0);
    if ((rhythm & (NoteFlags::Rest | NoteFlags::Placeholder)) || NoteFlags::Sign(rhythm) == NoteFlags::EditorialAccidental)
        return;
    for (int slot = 0; slot < Staff::kEntrySlots; ++slot) {
        const quint8 code = column[Staff::NoteByte(slot)];
        if (code != BarColumn::kBlank)
            Enter(qint8(code), column.StaffFlags(slot));
    }
}
