// Where Window > Cascade and Tile put the document windows inside the document area, as desktop
// programs do: cascaded windows each take most of the area, tiled ones share it out.
#pragma once

#include <QRect>

#include <vector>

namespace WindowArrangement {

// A cascaded window is never smaller than this share of the area.
constexpr double kCascadeLeastShare = 2.0 / 3.0;

// The places of count cascaded windows, the last on top: each window one step (a title bar) right
// of and below the one before, all of one size, as large as the area leaves once every title bar
// shows; when the windows are too many for the least size, the next one starts over at the corner.
std::vector<QRect> Cascade(int count, const QRect& area, int step);

// The places of count tiled windows: in rows one above the other, each as wide as the area, or
// side by side, each as tall; the area shared out to the pixel.
std::vector<QRect> Tile(int count, const QRect& area, bool rows);

} // namespace WindowArrangement
