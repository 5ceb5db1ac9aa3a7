// What the MIDI generator reads from a bar's spans besides its ties (BarTies): tuplets.
#pragma once

class CBar;

namespace MidiBarSigns {
// The number of columns a tuplet starting at the column covers (itself included), 0 for none.
int TupletColumnsAt(const CBar& bar, int column);
} // namespace MidiBarSigns
