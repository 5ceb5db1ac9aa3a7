// What the MIDI generator reads from a bar's spans: tuplets and ties.
#pragma once

class CBar;

namespace MidiBarSigns {
// The number of columns a tuplet starting at the column covers (itself included), 0 for none.
int TupletColumnsAt(const CBar& bar, int column);
// A tie (a slur of kind 1 or 6 without a change of line) starts at the column and position.
bool TieStartsAt(const CBar& bar, int column, int position);
// The tie starting at the column and position: the last column it reaches, or -1 for none.
int TieEndAt(const CBar& bar, int column, int position);
} // namespace MidiBarSigns
