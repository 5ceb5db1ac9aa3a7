// Where the notes of a tablature column stand: the box of the ink of each screen line's note as
// the column is drawn (its character, and the short lines and strokes that belong to it; not its
// fingerings and ornaments). The mouse finds the note under a point by it, since a letter reaches
// beyond the levels that part the lines.
#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

class CBar;
class DeviceContext;
struct BarDrawParams;

struct TabLineInk {
    int line = 0;
    // Logical units, normalised whichever way y grows.
    QRect box;

    bool Holds(QPoint p) const { return box.contains(p); }
};

// The ink of the bar's current column drawn at (x, y), one entry per screen line with a note, in
// dc's font as the tablature font; dc is only measured with, nothing is drawn.
std::vector<TabLineInk> MeasureTabColumn(CBar& bar, DeviceContext& dc, const BarDrawParams& params, int x, int y);
