/*
 * Tests a point against the recorded printed lines one by one and stops at the first hit. A hit
 * needs both a height within the shown staves and a sideways position near a bar line. Nothing is
 * kept between calls.
 */
#include "view/BarLineHit.h"

#include "pages/PageLineTable.h"

#include <cstdlib>

namespace {
// Both bounds are exclusive: with tolerance 5 a bar line at 100 takes 96 to 104, and tolerance 0
// takes nothing.
bool Near(int x, int barLineX, int tolerance) { return barLineX - tolerance < x && x < barLineX + tolerance; }

// Over one of the line's bar lines after its first.
bool NearLaterBarLine(const PageLine& line, int x, int tolerance)
{
    for (int i = 1; i <= line.LastMeasure - line.FirstMeasure; ++i) {
        if (Near(x, line.BarLineX[size_t(i)], tolerance))
            return true;
    }
    return false;
}

bool OverLine(const PageLine& line, QPoint point, int tolerance, bool brokenBarLines)
{
    const int shown = line.ShownStaves();
    if (shown == 0)
        return false;
    const bool sectionStart = line.FirstMeasure == 0;
    // The section's opening bar line counts over the gaps between the staves too, even with broken
    // bar lines.
    const bool nearFirst = sectionStart && Near(point.x(), line.BarLineX[0], tolerance);
    if (!brokenBarLines || nearFirst) {
        const bool inSystem = line.StaffBottomY[size_t(shown - 1)] < point.y() && point.y() < line.StaffTopY[0];
        return inSystem && (nearFirst || NearLaterBarLine(line, point.x(), tolerance));
    }
    for (int v = 0; v < shown; ++v) {
        if (line.StaffBottomY[size_t(v)] < point.y() && point.y() < line.StaffTopY[size_t(v)])
            return NearLaterBarLine(line, point.x(), tolerance);
    }
    return false;
}
} // namespace

bool IsOverBarLine(const PageLineTable& table, bool pageMode, QPoint point, int staffLinePitch, bool brokenBarLines)
{
    const int tolerance = std::abs(staffLinePitch) / 2;
    const int lines = pageMode ? table.LineCount : 1;
    for (int i = 0; i < lines && i < int(table.Lines.size()); ++i) {
        if (OverLine(table.Lines[size_t(i)], point, tolerance, brokenBarLines))
            return true;
    }
    return false;
}
