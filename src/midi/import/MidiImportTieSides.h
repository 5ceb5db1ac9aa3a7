// The side of every tie of voices sharing a staff, chosen after all of them are written: a tie
// curves away from the notes the other voices sound while it lasts, so that voices which cross
// keep their ties off each other's heads and stems. Where other voices sound on both sides of the
// tied note, or none sounds, the tie keeps the side its voice gave it.
#pragma once

class CPiece;

namespace MidiImportTieSides {
void Place(CPiece& section, int staff, int layers, int clef);
} // namespace MidiImportTieSides
