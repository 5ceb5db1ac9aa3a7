/*
 * Decides which accidental a note draws from what earlier notes of the bar left in force and from
 * the key. Shown has to be asked for a column before EnterColumn stores its notes, or a note would
 * find its own flat or sharp in force and show none. Enter marks what a tie carried in as unshown,
 * and Wanted tells that mark apart by comparing whole entries.
 */
#include "render/staff-notation/BarAccidentalMemory.h"

#include "model/bars/BarColumn.h"
#include "model/bars/KeyCode.h"
#include "model/bars/KeySignature.h"
#include "model/bars/NoteFlags.h"

#include <array>

namespace {
using StaffGlyphs::Accidental;

// The accidental shown for a note's flat, sharp or natural under a key that flattens (-1),
// leaves (0) or sharpens (+1) its letter: the note's flags alter the key's note.
constexpr std::array<std::array<Accidental, 3>, 3> kShown = {{
    {Accidental::DoubleFlat, Accidental::Flat, Accidental::Natural},
    {Accidental::Natural, Accidental::Sharp, Accidental::DoubleSharp},
    {Accidental::Flat, Accidental::Natural, Accidental::Sharp},
}};
} // namespace

void BarAccidentalMemory::Enter(int noteCode, quint32 flags, bool tied)
{
    const quint32 bits = flags & NoteFlags::Accidentals;
    quint32& entry = m_bits[Index(noteCode)];
    // An untied note without flat or sharp stores 0, which ends what was in force. A tied note
    // with the same bits leaves the entry as it is, kUnshown included.
    if (!tied)
        entry = bits;
    else if ((entry & NoteFlags::Accidentals) != bits)
        entry = bits == 0 ? 0 : bits | kUnshown;
}

void BarAccidentalMemory::EnterColumn(const BarColumn& column, unsigned tiedSlots)
{
    using Staff = BarColumn::Staff;
    // Slot 0's flags speak for the whole column: a rest or editorial sign there keeps out the
    // notes of every slot.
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
    // Flat with kUnshown beside it does not equal Flat, so the flat shows again after a tied one;
    // being nonzero, the entry also gives a plain note its natural below.
    if ((flags & NoteFlags::Flat) && !(inForce == NoteFlags::Flat && !always))
        return Accidental::Flat;
    if ((flags & NoteFlags::Sharp) && !(inForce == NoteFlags::Sharp && !always))
        return Accidental::Sharp;
    if (always || (!(flags & NoteFlags::Accidentals) && inForce != 0))
        return Accidental::Natural;
    return Accidental::None;
}

StaffGlyphs::Accidental BarAccidentalMemory::Shown(quint32 flags, quint32 inForce, bool tied, int key, int noteCode)
{
    // The key's -1, 0 or +1 becomes table column 0, 1 or 2: a wanted sharp on a letter the key
    // sharpens reads kShown[1][2], a double sharp.
    const std::size_t column =
        std::size_t(KeySignature::Alteration(KeyCode::Accidentals(key), KeySignature::Letter(noteCode)) + 1);
    switch (Wanted(flags, inForce, tied)) {
    case Accidental::Flat: return kShown[0][column];
    case Accidental::Sharp: return kShown[1][column];
    case Accidental::Natural: return kShown[2][column];
    default: return Accidental::None;
    }
}
