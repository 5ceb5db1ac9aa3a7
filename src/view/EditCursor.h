// The mouse cursor over the edit window tells what a click or a drag will do there: move measures
// between printed lines, drag a bar line, drop a dragged note or sign, or place the caret (the
// usual arrow). The first rule that applies decides.
#pragma once

#include <Qt>

#include <functional>

enum class EditCursor {
    // The window's own cursor.
    Default,
    // Measure displacement: measures move between printed lines.
    Displacement,
    // A bar line under the pointer, or one being dragged.
    BarLine,
    // A note or sign is being dragged.
    DragCross,
    // The drag hovered over its target.
    DragHover,
};

struct EditCursorState {
    bool displacementMode = false;
    bool pageMode = false;
    // Page editing mode: the pointer lies inside the page (its rectangle shrunk by a fifth of the
    // window's margin).
    bool pointerInPage = false;
    bool barLineDragged = false;
    // 0 no drag, 1 a note or sign is being dragged, 2 the drag hovered.
    int dragMode = 0;
    // The button was pressed and held.
    bool pressAndHold = false;
    // The Note Attributes box has a span kind armed for the mouse, and no span handle is being
    // dragged: a click draws the span.
    bool spanArmed = false;
};

// overBarLine, asked only when the other rules leave it to the pointer's place, says whether the
// pointer lies on a bar line.
EditCursor ChooseEditCursor(const EditCursorState& state, const std::function<bool()>& overBarLine);

// The shape that shows a cursor other than Default.
Qt::CursorShape ShapeOf(EditCursor cursor);
