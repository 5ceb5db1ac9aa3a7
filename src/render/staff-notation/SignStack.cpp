/*
 * Places signs greedily: each in its turn steps away from its notes until it clears all the ink
 * already placed.
 */
#include "render/staff-notation/SignStack.h"

#include <algorithm>
#include <numeric>

namespace {
// No sign climbs further than this many steps over its neighbours' signs.
constexpr int kMostMoves = 64;

bool Near(const QRectF& a, const QRectF& b, double gap)
{
    return !a.isEmpty() && !b.isEmpty() && a.left() < b.right() + gap && b.left() < a.right() + gap
           && a.top() < b.bottom() + gap && b.top() < a.bottom() + gap;
}
} // namespace

void SignStack::Resolve(std::vector<Sign>& signs, const std::vector<QRectF>& fixed, double gap)
{
    // Sorting indices leaves the vector as the caller ordered it; signs of equal order take their
    // turns in vector order.
    std::vector<size_t> turns(signs.size());
    std::iota(turns.begin(), turns.end(), 0);
    std::stable_sort(turns.begin(), turns.end(), [&](size_t a, size_t b) { return signs[a].order < signs[b].order; });
    std::vector<QRectF> placed = fixed;
    for (const size_t turn : turns) {
        Sign& sign = signs[turn];
        sign.moves = 0;
        const auto meets = [&] {
            const QRectF ink = sign.Placed();
            return std::any_of(placed.begin(), placed.end(), [&](const QRectF& box) { return Near(ink, box, gap); });
        };
        // A sign with step 0, or one still blocked after the last allowed move, stays overlapping
        // and still blocks later signs.
        while (sign.step != 0 && sign.moves < kMostMoves && meets())
            ++sign.moves;
        placed.push_back(sign.Placed());
    }
}
