/*
 * Maps the edit window's state to a cursor kind and that kind to a Qt shape, keeping no state
 * between calls.
 */
#include "view/EditCursor.h"

EditCursor ChooseEditCursor(const EditCursorState& state, const std::function<bool()>& overBarLine)
{
    // In page editing mode measures move inside the page; outside it the other rules decide.
    if (state.displacementMode && (!state.pageMode || state.pointerInPage))
        return EditCursor::Displacement;
    if (state.barLineDragged)
        return EditCursor::BarLine;
    // Comes before the held-button test, so a drag with pressAndHold set still shows the cross.
    if (state.dragMode == 1)
        return EditCursor::DragCross;
    if (state.dragMode == 2)
        return EditCursor::DragHover;
    if (state.pressAndHold || state.spanArmed)
        return EditCursor::Default;
    return overBarLine() ? EditCursor::BarLine : EditCursor::Default;
}

Qt::CursorShape ShapeOf(EditCursor cursor)
{
    switch (cursor) {
    case EditCursor::Displacement: return Qt::SizeHorCursor;
    case EditCursor::BarLine: return Qt::SplitHCursor;
    case EditCursor::DragCross: return Qt::CrossCursor;
    case EditCursor::DragHover: return Qt::DragMoveCursor;
    case EditCursor::Default: break;
    }
    // Default ends here, and so would a value outside the enumeration.
    return Qt::ArrowCursor;
}
