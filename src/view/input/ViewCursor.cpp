// The mouse cursor over the edit window: set at every move of the mouse and whenever a drag or a
// mode changes what a click would do.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "model/sections/Piece.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/input/BarLineHitTest.h"
#include "view/input/EditCursor.h"

#include <QCursor>

#include <cstdlib>

void CVelmaroView::OnSetCursor(const QPoint& point)
{
    EditCursorState state;
    state.displacementMode = DisplacementMode != 0;
    state.pageMode = PageMode != 0;
    state.pointerInPage = point.x() >= CaretRect.left && point.x() < CaretRect.right && point.y() >= CaretRect.top
                          && point.y() < CaretRect.bottom;
    state.barLineDragged = MouseDrag.BarLineDragActive != 0;
    state.dragMode = MouseDrag.DragMode;
    state.pressAndHold = MouseDrag.SpanDragActive != 0;
    if (NoteBox) {
        // While a span handle is dragged the span tool is at work, not waiting.
        const int span = MouseDrag.DraggedSpan == -1 ? NoteBox->ArmedSpanKind() : 0;
        state.armedTool = ArmedToolCursor(NoteBox->ArmedNoteCode(), span);
    }
    const EditCursor cursor = ChooseEditCursor(state, [&] {
        if (!CurrentSection)
            return false;
        // Page editing mode tests every printed line of the page, scroll mode the window's line.
        const int lines = PageMode ? PageLineTable.LineCount : 1;
        const QPoint logical = ClientDC()->DPtoLP(point);
        return HitBarLine(PageLineTable, lines, logical, std::abs(StaffLinePitch) / 2, CurrentSection->brokenBarLines != 0)
            .has_value();
    });
    if (cursor == EditCursor::Default) {
        viewport()->unsetCursor();
    } else if (ShapeOf(cursor) != Qt::BitmapCursor) {
        viewport()->setCursor(ShapeOf(cursor));
    } else if (viewport()->cursor().shape() != Qt::BitmapCursor || ShownToolCursor != int(cursor)) {
        viewport()->setCursor(CursorOf(cursor));
        ShownToolCursor = int(cursor);
    }
}

void CVelmaroView::UpdateCursor() { OnSetCursor(viewport()->mapFromGlobal(QCursor::pos())); }
