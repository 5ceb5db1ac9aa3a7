/*
 * Searches the printed lines in table order and returns the first bar line near the point, or
 * nothing. Each line is tested across by tolerance and up and down by staff or whole system,
 * depending on how bar lines are drawn.
 */
#include "view/input/BarLineHitTest.h"

#include "pages/engine/PageLineTable.h"

#include <algorithm>

namespace {
// Both ends are excluded: with tolerance 3 a bar line at 100 is hit from 98 to 102, and tolerance
// 0 hits nothing.
bool Near(int x, int barLineX, int tolerance) { return barLineX - tolerance < x && x < barLineX + tolerance; }

// Strictly between a staff's bottom and top (y upwards).
bool Between(int y, int bottom, int top) { return bottom < y && y < top; }
} // namespace

std::optional<BarLineHit> HitBarLine(const PageLineTable& table, int lineCount, QPoint point, int tolerance,
                                     bool brokenBarLines)
{
    const int lines = std::min(lineCount, int(table.Lines.size()));
    for (int l = 0; l < lines; ++l) {
        const PageLine& line = table.Lines[size_t(l)];
        const int staves = line.ShownStaves();
        if (staves == 0)
            continue;
        // The bar lines after the first, as far as the line records them.
        const int last = std::min(line.LastMeasure - line.FirstMeasure, int(line.BarLineX.size()) - 1);
        // For measures 4 to 7 with five recorded positions, last is min(3, 4) = 3, so m runs from
        // 1 to 3; where tolerances overlap, the leftmost index wins.
        const auto laterBarLine = [&]() -> std::optional<BarLineHit> {
            for (int m = 1; m <= last; ++m) {
                if (Near(point.x(), line.BarLineX[size_t(m)], tolerance))
                    return BarLineHit{l, m};
            }
            return std::nullopt;
        };
        const bool beginsSection = line.FirstMeasure == 0 && line.BarLineX.size() > 0;
        const bool onFirst = beginsSection && Near(point.x(), line.BarLineX[0], tolerance);
        // The section's opening bar line counts over the whole system's height even when the
        // others are broken between staves.
        if (!brokenBarLines || onFirst) {
            if (!Between(point.y(), line.StaffBottomY[size_t(staves - 1)], line.StaffTopY[0]))
                continue;
            if (onFirst)
                return BarLineHit{l, 0};
            if (const std::optional<BarLineHit> hit = laterBarLine())
                return hit;
            continue;
        }
        for (int s = 0; s < staves; ++s) {
            if (Between(point.y(), line.StaffBottomY[size_t(s)], line.StaffTopY[size_t(s)])) {
                if (const std::optional<BarLineHit> hit = laterBarLine())
                    return hit;
            }
        }
    }
    return std::nullopt;
}
