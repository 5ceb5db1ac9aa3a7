// Chords of two layers of a staff-notation staff at one onset whose heads lie a second apart (or
// at one step), or whose voices cross so that a stem runs through the other's heads: an engraver
// sets one beside the other, right of its heads and stem: where the voices cross, the chord whose
// stem stands up (so that neither stem runs past the other's heads), else the later voice's. Only
// the drawing moves.
#pragma once

#include <functional>

class CPiece;

namespace LayerSeconds {
// How far right column `column` of layer `layer`'s bar `bar` on staff `staff` (its notes read in
// `clef`) moves: 0 unless it is the one of two chords that meet so at the same moment that moves;
// else its head's width (headWidth) and a gap that clears the other stem, the other's dots and
// its own accidentals, on a staff of line pitch `pitch`.
int Shift(const CPiece& section, int staff, int layer, int bar, int column, int clef, int headWidth, int pitch);
// The shifts of the layer's columns by the bars after `firstBar` and the column, for the spans that
// start in `firstBar` and end at a column set beside another.
std::function<int(int, int)> ColumnShifts(const CPiece& section, int staff, int layer, int firstBar, int clef,
                                          int headWidth, int pitch);
} // namespace LayerSeconds
