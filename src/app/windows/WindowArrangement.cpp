/*
 * Computes window places from a count and an area without touching a window: Cascade shifts one
 * size diagonally, Tile cuts the area into strips.
 */
#include "app/windows/WindowArrangement.h"

#include <algorithm>

namespace WindowArrangement {

std::vector<QRect> Cascade(int count, const QRect& area, int step)
{
    std::vector<QRect> places;
    if (count <= 0 || area.isEmpty())
        return places;
    step = std::max(step, 1);
    const int leastWidth = int(area.width() * kCascadeLeastShare);
    const int leastHeight = int(area.height() * kCascadeLeastShare);
    // How many steps fit before a window would shrink below its least size.
    const int room = std::min(area.width() - leastWidth, area.height() - leastHeight);
    // For 900 x 600 and step 30 the least size is 600 x 400, room is 200 and a round holds 200 /
    // 30 + 1 = 7. Ten windows are then 720 x 420, the eighth back at the corner.
    const int perRound = std::min(count, room / step + 1);
    const QSize size(area.width() - (perRound - 1) * step, area.height() - (perRound - 1) * step);
    for (int i = 0; i < count; ++i) {
        const int offset = (i % perRound) * step;
        places.emplace_back(area.topLeft() + QPoint(offset, offset), size);
    }
    return places;
}

std::vector<QRect> Tile(int count, const QRect& area, bool rows)
{
    std::vector<QRect> places;
    const int length = rows ? area.height() : area.width();
    for (int i = 0; i < count; ++i) {
        // A strip ends where the next begins, so rounding leaves no gap: 100 in three gives 33, 33
        // and 34.
        const int from = length * i / count;
        const int to = length * (i + 1) / count;
        places.push_back(rows ? QRect(area.left(), area.top() + from, area.width(), to - from)
                              : QRect(area.left() + from, area.top(), to - from, area.height()));
    }
    return places;
}

} // namespace WindowArrangement
