/*
 * Turns the view's editing state into a mouse cursor in three steps. ArmedToolCursor reduces the
 * armed note code and span kind to one tool value, ChooseEditCursor weighs that value against the
 * modes and drags in progress, and CursorOf builds the result from a system shape or a painted
 * picture. Nothing is kept between calls, so each armed cursor is painted anew. Several tests
 * compare enumerator positions, so the order of EditCursor matters.
 */
#include "view/input/EditCursor.h"

#include "dialogs/note-attributes/NoteAttributeCodes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int kCursorSize = 32;

// Relies on the armed tools standing last in the enum, from ArmedSign on; a system cursor added
// after them would be painted as a tool.
bool IsArmedTool(EditCursor cursor) { return cursor >= EditCursor::ArmedSign; }

// The arrow of every tool cursor, its tip at the hot spot (1, 1); the tool's sign stands at its
// lower right.
void DrawArrow(QPainter& painter)
{
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(8, 20);
    arrow.lineTo(10, 19);
    arrow.lineTo(7, 12);
    arrow.lineTo(12, 12);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    painter.drawPath(arrow);
}

// Paints the badge first and the tool's sign over it. The badge ends at 31 in both directions,
// inside the 32-pixel picture.
void DrawSign(QPainter& painter, EditCursor tool)
{
    const QRectF badge(14, 14, 17, 17);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 250, 205));
    painter.drawRoundedRect(badge, 3, 3);
    const QPen ink(QColor(120, 0, 0), 2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(ink);
    // Without this the open slur path would be filled with the badge's colour brush.
    painter.setBrush(Qt::NoBrush);
    QPainterPath slur;
    slur.moveTo(16.5, 26);
    slur.quadTo(22.5, 17, 28.5, 26);
    switch (tool) {
    case EditCursor::ArmedSign:
        // A fingering dot with a finger's number beside it.
        painter.setBrush(QColor(120, 0, 0));
        painter.drawEllipse(QPointF(19, 25), 1.8, 1.8);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(25, 18), QPointF(25, 28));
        painter.drawLine(QPointF(23, 20), QPointF(25, 18));
        break;
    case EditCursor::ArmedClearSigns:
        painter.drawLine(QPointF(18, 18), QPointF(27, 27));
        painter.drawLine(QPointF(27, 18), QPointF(18, 27));
        break;
    case EditCursor::ArmedSpan: painter.drawPath(slur); break;
    case EditCursor::ArmedSpanEraser:
        painter.drawPath(slur);
        painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(17, 29), QPointF(28, 17));
        break;
    case EditCursor::ArmedSpanHandle:
        painter.drawPath(slur);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        // The squares sit over the slur's ends at x 16.5 and 28.5: 14.5 + 4 / 2 = 16.5.
        painter.drawRect(QRectF(14.5, 23.5, 4, 4));
        painter.drawRect(QRectF(26.5, 23.5, 4, 4));
        break;
    case EditCursor::ArmedSpanCurvature:
        painter.drawPath(slur);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        // The slur's top lies at y 21.5, halfway between its ends at 26 and its control point at
        // 17, so this dot stands above the curve.
        painter.drawEllipse(QPointF(22.5, 18), 2.2, 2.2);
        break;
    default: break;
    }
}
} // namespace

// An armed span kind wins over a note code; the code counts only with ArmedSpan::None. Span kinds
// without a case of their own share the plain span cursor.
EditCursor ArmedToolCursor(quint32 armedNoteCode, int armedSpanKind)
{
    switch (armedSpanKind) {
    case ArmedSpan::None: break;
    case SpanKind::Eraser: return EditCursor::ArmedSpanEraser;
    case SpanKind::HandleTool: return EditCursor::ArmedSpanHandle;
    case SpanKind::CurvatureTool: return EditCursor::ArmedSpanCurvature;
    default: return EditCursor::ArmedSpan;
    }
    if (armedNoteCode == NoteAttributeCode::RemoveFingering)
        return EditCursor::ArmedClearSigns;
    return armedNoteCode != 0 ? EditCursor::ArmedSign : EditCursor::Default;
}

EditCursor ChooseEditCursor(const EditCursorState& state, const std::function<bool()>& overBarLine)
{
    // In page editing mode measures move inside the page; outside it the other rules decide.
    if (state.displacementMode && (!state.pageMode || state.pointerInPage))
        return EditCursor::Displacement;
    if (state.barLineDragged)
        return EditCursor::BarLine;
    if (state.dragMode == 1)
        return EditCursor::DragCross;
    if (state.dragMode == 2)
        return EditCursor::DragHover;
    // A span tool keeps the bar lines from being grabbed; with a sign armed a press on a bar line
    // still grabs it.
    const bool spanTool = state.armedTool >= EditCursor::ArmedSpan;
    // Returns before overBarLine is called, so a held button with nothing armed gives Default even
    // on a bar line.
    if (state.pressAndHold || spanTool)
        return state.armedTool;
    if (overBarLine())
        return EditCursor::BarLine;
    return state.armedTool;
}

Qt::CursorShape ShapeOf(EditCursor cursor)
{
    switch (cursor) {
    case EditCursor::Displacement: return Qt::SizeHorCursor;
    case EditCursor::BarLine: return Qt::SplitHCursor;
    case EditCursor::DragCross: return Qt::CrossCursor;
    case EditCursor::DragHover: return Qt::DragMoveCursor;
    case EditCursor::Default: return Qt::ArrowCursor;
    default: return Qt::BitmapCursor;
    }
}

QCursor CursorOf(EditCursor cursor)
{
    // Armed tools must branch off here, since ShapeOf gives them only Qt::BitmapCursor, which
    // carries no picture.
    if (!IsArmedTool(cursor))
        return QCursor(ShapeOf(cursor));
    QPixmap picture(kCursorSize, kCursorSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawArrow(painter);
    DrawSign(painter, cursor);
    // Painting has to finish before the pixmap is handed to the cursor.
    painter.end();
    return QCursor(picture, 1, 1);
}
