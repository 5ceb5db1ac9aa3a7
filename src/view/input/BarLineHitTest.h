// Whether a point of the edit window lies on a bar line of the printed lines that the page line
// table records: over a bar line the cursor shows that it can be dragged, and a press there grabs
// it. A line's first bar line counts only when the line begins the section (elsewhere it is the
// end of the line before, which cannot be moved from here).
#pragma once

#include <QPoint>

#include <optional>

struct PageLineTable;

struct BarLineHit {
    // The printed line, and the bar line's measure counted from the line's first measure.
    int line = 0;
    int measure = 0;

    bool operator==(const BarLineHit&) const = default;
};

// point in logical units (y upwards); the first lineCount lines of the table are tested (scroll
// mode: the window's one line). A point hits a bar line at xb when xb - tolerance < x < xb +
// tolerance, and lies between the top and the bottom of a shown staff, or with bar lines drawn
// through the system (not broken between the staves) anywhere from the first staff's top to the
// last one's bottom. Only the bar lines a line records are read.
std::optional<BarLineHit> HitBarLine(const PageLineTable& table, int lineCount, QPoint point, int tolerance,
                                     bool brokenBarLines);
