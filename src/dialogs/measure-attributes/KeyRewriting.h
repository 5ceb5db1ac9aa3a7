// How a staff note is written again when the key signature changes and the note is to keep
// sounding as before: its accidental flags and, where a sign cannot say it, its note code moved by
// a step. Under a key, a flat on a sharpened step (or a sharp on a flattened one) stands for a
// natural.
#pragma once

#include <QtGlobal>

namespace KeyRewriting {

struct Note {
    int code;      // signed note code
    quint32 flags; // the slot's flag word
};

// The note in the new key; keys are accidental counts -7..7 (the major equivalents). A change
// between flat and sharp keys leaves the note as it is.
Note Rewrite(Note note, int oldKey, int newKey);

// A note code that a byte holds and that is not the blank marker.
bool IsStorableCode(int code);

} // namespace KeyRewriting
