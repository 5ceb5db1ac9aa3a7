// How the MIDI import writes a pitch on a staff: the diatonic step (a note code, 0 = middle C)
// from the scale of the key in force, a chromatic pitch as a sharp or a flat relative to the key;
// and the respelling that ends a file import, so that neighbouring notes of a layer agree.
#pragma once

#include "model/sections/Piece.h"

#include <QtGlobal>

#include <array>
#include <optional>

namespace MidiImportSpelling {

constexpr int kScaleDegrees = 7;
using Scale = std::array<int, kScaleDegrees>;

// The degrees C to B from middle C as the key signature of a bar key code alters them (minor keys
// as their relative major): C major is 60 62 64 65 67 69 71, G major 60 62 64 66 67 69 71, G flat
// major 59 61 63 65 66 68 70.
Scale KeyScale(int key);

struct Spelled {
    int noteCode = 0;
    // 0, NoteFlags::Flat or NoteFlags::Sharp: the note's own accidental, read against the key.
    quint32 accidental = 0;
};

// The note code and accidental of a MIDI pitch in a key (a bar key code). None when the code is
// no note code a column can hold.
std::optional<Spelled> Spell(int pitch, int key);
// The other spelling of a pitch between two degrees of the key (the flat of the upper for the
// sharp of the lower, or the other way round), for a chord whose step the first spelling finds
// taken. None for a pitch on a degree.
std::optional<Spelled> OtherSpelling(int pitch, int key);

// Whether a note code fits a column: a signed byte that is not the empty-slot marker.
bool IsNoteCode(int code);

// Respells the staff-notation notes of every layer of a staff where a note and the note of the
// column before it in the same layer would need a natural or name one pitch twice: D flat before
// D becomes C sharp, C sharp before C becomes D flat, and of C sharp and D flat side by side the
// later takes the earlier's spelling. A change that would alter the pitch in the key in force,
// place two notes of a column on one step, leave the note codes or break a tie is not made.
void Respell(CPiece& section, int staff);

} // namespace MidiImportSpelling
