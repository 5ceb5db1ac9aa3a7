// The sides voices sharing a staff take, chosen after all of them are written, so that voices
// which cross keep their ties and stems off each other's notes:
// - a tie curves away from the notes the other voices sound while it lasts; where they sound on
//   both sides of the tied note, or none sounds, the tie keeps the side its voice gave it;
// - a chord lying above every note the other voices sound with it points its stem up, one lying
//   below all of them down; elsewhere the stem follows the layer's stem mode.
#pragma once

class CPiece;

namespace MidiImportVoiceSides {
void Place(CPiece& section, int staff, int layers, int clef);
} // namespace MidiImportVoiceSides
