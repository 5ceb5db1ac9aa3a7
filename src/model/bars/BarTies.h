// Ties: slurs of kind 1 or 6 that stay on the line they start at and hold its note on into the
// column they reach.
#pragma once

class CBar;
class CPiece;
struct BarSpan;

namespace BarTies {
// A slur that neither rises nor falls: a tie.
bool IsTie(const BarSpan& span);
// The tie starting at the column and position: the last column it reaches, counted on past the
// bar's last column into the bars after it; -1 for none.
int TieEndAt(const CBar& bar, int column, int position);
bool TieStartsAt(const CBar& bar, int column, int position);
// Whether a tie or slur of the bar ends in the bar after it: the notes there decide how it is
// drawn.
bool SlurIntoNextBar(const CBar& bar);

// The measures an edit of `measure` on a staff's layer must lay out again: a tie or slur over a
// bar line is drawn by the measure it starts in and decides what the one it ends in shows.
// `slurredOutBefore` tells whether the measure sent a slur on before the edit. `last` is -1 for
// the measure alone; `across` is set when a neighbour is laid out too.
struct EditedMeasures {
    int first = 0;
    int last = -1;
    bool across = false;
};
EditedMeasures MeasuresAroundEdit(CPiece& section, int staff, int layer, int measure, bool slurredOutBefore);
} // namespace BarTies
