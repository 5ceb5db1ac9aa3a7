// The one stretch of the page layout: how much a natural length is spread to fill a wanted one.
// It justifies the bars of a system across the line and spreads the systems of a page down it.
#pragma once

namespace PageStretch {

// wanted / natural; 1.0 when the natural length is not positive (nothing to spread: no bars, a
// single system, no gap between systems).
double Factor(double wanted, double natural);

// The factor for the gaps between `systems` systems, `gap` apart, so that `room` more fills the
// page (room below 0 draws them together, at most until they touch: the factor is never below 0).
double GapFactor(int room, int systems, int gap);

} // namespace PageStretch
