// Chords of two layers of a staff-notation staff at one onset whose heads lie a second apart (or
// at one step), or whose voices cross so that a stem runs through the other's heads: an engraver
// sets the later voice's chord beside the earlier voice's, right of its heads and stem. Only the
// drawing moves.
#pragma once

class CPiece;

namespace LayerSeconds {
// Whether column `column` of layer `layer`'s bar `bar` on staff `staff` (its notes read in
// `clef`) meets so a chord of a layer before it that starts at the same moment.
bool MovesBeside(const CPiece& section, int staff, int layer, int bar, int column, int clef);

// How far such a column moves right: its head's width and a gap that clears the other stem, on
// a staff of line pitch `pitch`.
int Shift(int headWidth, int pitch);
} // namespace LayerSeconds
