/*
 * Works out stretch factors, falling back to 1 where there is nothing to stretch.
 */
#include "pages/PageStretch.h"

double PageStretch::Factor(double wanted, double natural) { return natural > 0 ? wanted / natural : 1.0; }

double PageStretch::GapFactor(int room, int systems, int gap)
{
    // With 3 systems, a gap of 10 and 5 of room, the gaps take 20 and the factor is 25 / 20 =
    // 1.25.
    const double gaps = double(systems - 1) * gap;
    return systems < 2 ? 1.0 : Factor(gaps + room, gaps);
}
