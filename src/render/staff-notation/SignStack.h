// Signs of neighbouring columns kept apart, as an engraver sets a sign over (or under) its
// neighbour's: the signs take their places one after the other, each moving away from its notes a
// step at a time until its ink keeps clear of every sign placed before it. The drawing and the room
// of a staff place them alike.
#pragma once

#include <QRectF>

#include <array>
#include <vector>

namespace SignStack {

// The order in which signs take their places: by measure, layer, column and kind of sign.
using Order = std::array<int, 4>;

struct Sign {
    Order order{};
    QRectF ink;        // where its ink lies before it moves, in the units of all signs
    double step = 0;   // one move away from its notes, vertically, in the same units; 0: it stays
    int moves = 0;     // the moves it makes (set by Resolve)
    QRectF Placed() const { return ink.translated(0, moves * step); }
};

// Gives each sign its moves (the signs keep their places in the vector): in order, away from its
// notes until its ink keeps `gap` from the placed ink of the signs before it and from `fixed` (ink
// placed earlier, that stays).
void Resolve(std::vector<Sign>& signs, const std::vector<QRectF>& fixed, double gap);

} // namespace SignStack
