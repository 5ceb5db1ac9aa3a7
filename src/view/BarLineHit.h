// Whether a point of the edit window lies on a bar line that can be dragged: one that the printed
// lines recorded, within half a staff-notation pitch sideways and over a shown staff. The press of
// the left button grabs such a bar line, and the edit window's cursor shows that it would.
#pragma once

#include <QPoint>

struct PageLineTable;

// point is in logical units. In page editing mode every printed line of the page is tested, in
// scroll mode the table's first line, the edit window's. With broken bar lines (the bar lines stop
// between the staves) the point must lie on a staff; otherwise anywhere from the first staff's top
// to the last staff's bottom. A line's first bar line counts only where the section begins.
bool IsOverBarLine(const PageLineTable& table, bool pageMode, QPoint point, int staffLinePitch, bool brokenBarLines);
