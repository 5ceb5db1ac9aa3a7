// The notes of a staff-notation column that a tie holds on from the same note before them, in the
// bar or from the bar before: they go on sounding and show no accidental of their own.
#pragma once

class CPiece;

namespace TiedNotes {
// A bit (1 << slot) for each such note of `column` of layer `layer`'s bar `bar` on staff `staff`,
// its notes read in `clef`.
unsigned SlotsOf(const CPiece& section, int staff, int layer, int bar, int column, int clef);
} // namespace TiedNotes
