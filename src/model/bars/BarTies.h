// Ties: slurs of kind 1 or 6 that stay on the line they start at and hold its note on into the
// column they reach.
#pragma once

class CBar;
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
} // namespace BarTies
