// What the caller of CBar::DrawSpans decides beyond the drawing values: the editing handles, the
// staff's slur option, the fonts and pen it has made, and whether to draw at all.
#pragma once

#include "platform/gui/fonts/DrawingFont.h"
#include "platform/gui/device-context/PenAndBrush.h"

#include <functional>
#include <limits>
#include <optional>

// Which handles the editing tools show.
enum class SpanHandles {
    None,
    Curves,     // the curvature tool: slurs, ties and forks
    HitCurve,   // the curvature tool on a held span: its second handle at the curve's height
    All,        // the handle tool: every span
};

struct SpanDrawOptions {
    // The eraser is armed: a red handle marks the start of every span.
    bool showStarts = false;
    SpanHandles handles = SpanHandles::None;
    // The staff's "Fatter slurs" option: slurs filled, arcs drawn as a glyph.
    bool fatSlurs = false;
    // Selected while the spans of a staff-notation or tablature bar are drawn, when given.
    std::optional<Font> staffFont;
    std::optional<Font> tabFont;
    // The pen of the lines after circled numbers and barré signs, when given.
    std::optional<Pen> linePen;
    // false: draw nothing and only give the end x of the first span at the column.
    bool draw = true;
    // The side of the stems of a staff-notation column (0 or 1), as its drawing reported it.
    int stemSide = 0;
    // The end x ignores the room of the key, clef and meter of the bars a span reaches into.
    bool plainContinuation = false;
    // How far a column of the spans' layer is drawn right of its place, by the bars it lies after
    // the start bar and its column (a chord set beside another layer's); the x given is the start
    // column's as drawn. A span ends at its end column as drawn.
    std::function<int(int barsAfter, int column)> columnShift;
    // The x range of the system the spans are drawn in: a barré or circled number's line continued
    // from the system before or on to the next stays within it, its sign and end hook drawn only in
    // the system they belong to.
    int systemLeft = std::numeric_limits<int>::min();
    int systemRight = std::numeric_limits<int>::max();
};
