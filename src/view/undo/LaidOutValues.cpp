#include "view/undo/LaidOutValues.h"

#include "model/bars/Bar.h"
#include "model/sections/Piece.h"

namespace {
// The width of a column the measure layout has not spaced yet.
constexpr float kUnlaidColumnWidth = 1.0f;
} // namespace

namespace LaidOutValues {

void Forget(CBar& bar)
{
    bar.SetStartSpace(0.0f, 1);
    for (int column = 0; column <= bar.GetLastColumn(); ++column)
        bar.SetColumnSpacing(kUnlaidColumnWidth, column);
}

void Forget(CPiece& section)
{
    section.layoutValid = 0;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            for (int measure = 0; measure <= section.GetLastBarIndex(); ++measure)
                Forget(section.BarAt(staff, layer, measure));
        }
    }
}

} // namespace LaidOutValues
