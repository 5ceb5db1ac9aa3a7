// The beat units a MIDI tempo counts in, listed by beat code, and the tempi the tempo fields
// accept.
#pragma once

#include <QStringList>

namespace BeatUnits {

// Beat codes 0 (a whole note) to 8 (a sixteenth); 4 is the quarter note.
constexpr int kCount = 9;
// Beats per minute.
constexpr int kMinTempo = 10;
constexpr int kMaxTempo = 350;

// "Whole Note" to "Sixteenth Note", the entry's index being the beat code.
QStringList Names();

} // namespace BeatUnits
