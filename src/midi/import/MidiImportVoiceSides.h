// The sides voices sharing a staff take, chosen after all of them are written, so that voices
// which cross keep their ties and stems off each other's notes:
// - a tie curves away from the notes the other voices sound while it lasts; where they sound on
//   both sides of the tied note, to the side where the nearest of them lies farther; where that is
//   alike, or none sounds, the tie keeps the side its voice gave it;
// - a chord points its stem up where fewer of the voices sounding with it lie wholly above it than
//   wholly below, down where more do (the upper voices up, the lower ones down, however the
//   layers cross); elsewhere the stem follows the layer's stem mode.
#pragma once

class CPiece;

namespace MidiImportVoiceSides {
void Place(CPiece& section, int staff, int layers, int clef);
} // namespace MidiImportVoiceSides
