// The accidentals in force in one bar of one staff while its columns are drawn: for every note
// code, the flat or sharp that a column drawn before put on it. The caller that draws the bar owns
// it, empties it at the start of the bar and enters each column after drawing it.
#pragma once

#include "render/staff-notation/StaffGlyphs.h"

#include <QtGlobal>
#include <array>

struct BarColumn;

class BarAccidentalMemory {
public:
    // Beside the accidental bits: the note sounds them, held on by a tie from the bar before, but
    // shows none, so the next note of its code in the bar shows its own (its flat or sharp again,
    // or a natural).
    static constexpr quint32 kUnshown = 0x1;

    // Nothing in force.
    void Clear() { m_bits.fill(0); }
    // The accidental bits (NoteFlags::Flat or NoteFlags::Sharp, or 0) in force for a note code,
    // with kUnshown.
    quint32 InForce(int noteCode) const { return m_bits[Index(noteCode)]; }
    // Puts a note's accidental bits in force for its code, replacing what was there; a note that a
    // tie holds on from the same note before it (tied) keeps what that note left, or puts its bits
    // in force unshown.
    void Enter(int noteCode, quint32 flags, bool tied = false);
    // Enters the notes of a drawn staff column (slots 0 to 5; tiedSlots: a bit 1 << slot for each
    // note a tie holds on), unless the column is a rest, a placeholder or carries an editorial
    // accidental, which put nothing in force.
    void EnterColumn(const BarColumn& column, unsigned tiedSlots = 0);
    // Puts back for a note code what InForce gave for it.
    void Restore(int noteCode, quint32 inForce) { m_bits[Index(noteCode)] = inForce; }

    // The accidental a note with these flags shows where `inForce` is in force for its code, before
    // the key turns it into the glyph drawn: its flat or sharp unless in force already, a natural
    // where an accidental in force ends, any of them when the note asks for it always; none for a
    // note a tie holds on, which shows only what it asks for always.
    static StaffGlyphs::Accidental Wanted(quint32 flags, quint32 inForce, bool tied);
    // The accidental a note of `noteCode` shows under `key`: the one it wants, as the key's flat or
    // sharp on its letter turns it.
    static StaffGlyphs::Accidental Shown(quint32 flags, quint32 inForce, bool tied, int key, int noteCode);
    // Whether a note with these flags that shows this accidental (Wanted or Shown) draws it beside its
    // head, in the chord's columns of accidentals: an editorial one stands over the note instead.
    static bool DrawnBeside(StaffGlyphs::Accidental shown, quint32 flags)
    {
        return shown != StaffGlyphs::Accidental::None && StaffGlyphs::SignNumber(flags) != StaffGlyphs::kEditorialSign;
    }

private:
    // One entry per note code a column can hold (a signed byte), so that nothing is ever dropped.
    static std::size_t Index(int noteCode) { return std::size_t(quint8(noteCode)); }
    std::array<quint32, 256> m_bits{};
};
