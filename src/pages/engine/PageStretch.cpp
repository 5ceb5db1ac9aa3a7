#include "pages/engine/PageStretch.h"

#include <algorithm>

double PageStretch::Factor(double wanted, double natural) { return natural > 0 ? wanted / natural : 1.0; }

double PageStretch::GapFactor(int room, int systems, int gap)
{
    const double gaps = double(systems - 1) * gap;
    // Drawn together, systems come no closer than touching: a page that cannot hold them runs over
    // its foot rather than draw one system over another.
    return systems < 2 ? 1.0 : std::max(Factor(gaps + room, gaps), 0.0);
}
