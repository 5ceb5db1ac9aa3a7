#include "pages/engine/WideBarFit.h"

#include "model/bars/BarFlags.h"
#include "model/sections/Piece.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// The room of the signs beside a bar's columns: multiples of the line unit L or of the tablature
// pitch p.
constexpr double kKeyAccidentalDivisor = 1.6; // L per accidental / this
constexpr double kWideStyleKeyRoom = 0.5;     // L more in mensural style 3
constexpr int kWideKeyMensStyle = 3;
constexpr double kClefRoomBesideMeter = 1.6;  // L
constexpr double kClefRoom = 2.0;             // L
constexpr double kMeterRoom = 2.5;            // p
constexpr double kFlourishRoom = 5.0;         // p
constexpr double kWideFlourishRoom = 6.0;     // p more
// Below this unit a tablature-only section is no longer shrunk.
constexpr int kSmallestShrunkUnit = 100;

double ColumnSteps(const CBar& bar)
{
    double steps = 0;
    for (int k = 0; k <= bar.GetLastColumn(); ++k)
        steps += bar.GetColumnWidth(k);
    return steps;
}

// What a bar takes besides its columns.
double SignsRoom(CPiece& section, int index, bool staffNotation, const WideBarMetrics& metrics)
{
    const CBar& bar = section.BarAt(0, 0, index);
    const double unit = metrics.lineUnit;
    const double p = std::abs(metrics.tabPitch);
    const bool meter = bar.TestBarFlags(BarFlags::MeterMask) != 0;
    double room = 0;
    if (staffNotation) {
        const int accidentals = section.GetMaxKeySignature(index, nullptr);
        room += std::lround(accidentals * unit / kKeyAccidentalDivisor);
        if (section.mensStyle == kWideKeyMensStyle)
            room += kWideStyleKeyRoom * unit;
        room += (meter ? kClefRoomBesideMeter : kClefRoom) * unit;
    }
    if (meter)
        room += kMeterRoom * p;
    if (bar.TestBarFlags(BarFlags::FinalBar))
        room += kFlourishRoom * p + (metrics.wideFlourish ? kWideFlourishRoom * p : 0);
    return room;
}

} // namespace

WideBarFit FitWideBars(CPiece& section, const WideBarMetrics& metrics, int& unit)
{
    if (!section.justifiedBars || section.GetStaffCount() == 0 || metrics.pageWidth <= 0)
        return WideBarFit::Fits;
    unit = std::max(unit, 1);
    const int formulaUnit = unit;
    const bool staffNotation = section.HasStaffNotation();
    WideBarFit fit = WideBarFit::Fits;
    for (int i = 0; i <= section.GetLastBarIndex(); ++i) {
        const double width =
            ColumnSteps(section.BarAt(0, 0, i)) * unit + SignsRoom(section, i, staffNotation, metrics);
        if (width <= metrics.pageWidth)
            continue;
        const int shrunk = int(double(metrics.pageWidth) * unit / width) - 1;
        // A section of several staves keeps its right justification (the model holds it on).
        if (shrunk < kSmallestShrunkUnit && !staffNotation && section.GetStaffCount() == 1) {
            unit = formulaUnit;
            return WideBarFit::JustificationOff;
        }
        unit = std::max(shrunk, 1);
        fit = WideBarFit::SpacingShrunk;
    }
    return fit;
}
