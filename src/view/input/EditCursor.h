// The mouse cursor over the edit window tells what a click or a drag will do there: move measures
// between printed lines, drag a bar line, drop a dragged note or sign, put a sign or draw, erase
// or reshape a span with the tool armed in the Note Attributes box, or place the caret (the usual
// arrow). The first rule that applies decides.
#pragma once

#include <QCursor>
#include <QtGlobal>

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
    // A tool of the Note Attributes box is armed: a click puts a fingering or mark on a note,
    // takes them off, draws a span, erases one, moves its end points or bends it.
    ArmedSign,
    ArmedClearSigns,
    ArmedSpan,
    ArmedSpanEraser,
    ArmedSpanHandle,
    ArmedSpanCurvature,
};

// What the Note Attributes box has armed, as the cursor shows it: Default when nothing.
EditCursor ArmedToolCursor(quint32 armedNoteCode, int armedSpanKind);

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
    // The tool the Note Attributes box has armed (ArmedToolCursor); a span tool counts only while
    // no span handle is being dragged.
    EditCursor armedTool = EditCursor::Default;
};

// overBarLine, asked only when the other rules leave it to the pointer's place, says whether the
// pointer lies on a bar line.
EditCursor ChooseEditCursor(const EditCursorState& state, const std::function<bool()>& overBarLine);

// The shape that shows a cursor of the system's, Qt::BitmapCursor for one of our own.
Qt::CursorShape ShapeOf(EditCursor cursor);
// The cursor itself: the system's shape, or our picture for an armed tool.
QCursor CursorOf(EditCursor cursor);
