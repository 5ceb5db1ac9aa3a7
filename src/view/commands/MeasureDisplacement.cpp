#include "view/commands/MeasureDisplacement.h"

#include "model/sections/Piece.h"

namespace MeasureDisplacement {

std::vector<BreakChange> Changes(bool leftButton, bool leftHalf, int first, int last, int lastMeasure)
{
    const auto clearAndSet = [&](int cleared, int set) {
        std::vector<BreakChange> changes{{cleared, false}};
        if (set <= lastMeasure)
            changes.push_back({set, true});
        return changes;
    };
    if (leftButton && leftHalf) {
        // The line's first measure goes up to the line before; the last line's only measure joins it.
        if (first == 0)
            return {};
        if (first == last && last == lastMeasure)
            return {{first, false}};
        return clearAndSet(first, first + 1);
    }
    if (leftButton) {
        // The next line's first measure comes up into this line.
        if (last == lastMeasure)
            return {};
        return clearAndSet(last + 1, last + 2);
    }
    if (leftHalf) {
        // The line's only measure takes the next line's first with it; else the line before gives
        // its last measure to this line.
        if (first == 0)
            return {};
        if (first == last && first != lastMeasure)
            return {{first, true}, {first + 1, false}};
        return {{first - 1, true}, {first, false}};
    }
    // The line's last measure goes down to the next line, the section's last to a line of its own.
    if (first == last && first == 0)
        return {};
    if (last == lastMeasure)
        return {{lastMeasure, true}};
    return {{last, true}, {last + 1, false}};
}

void Apply(CPiece& section, const std::vector<BreakChange>& changes, bool shift)
{
    if (changes.empty())
        return;
    for (const BreakChange& change : changes) {
        if (change.measure < 0 || change.measure > section.GetLastBarIndex())
            continue;
        for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
            for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer)
                section.BarAt(staff, layer, change.measure).systemBreak = change.set ? 1 : 0;
        }
    }
    if (shift)
        section.lastFixedBreak = changes.back().measure;
}

} // namespace MeasureDisplacement
