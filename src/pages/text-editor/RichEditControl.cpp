#include "pages/text-editor/RichEditControl.h"

#include "pages/text-editor/TextClipboard.h"
#include "pages/text-editor/TextCommandTables.h"

#include "platform/gui/rich-text/TextObjects.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
bool IsEnter(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
           && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

RichEditControl::RichEditControl(RichEditCallback& callback, QWidget* parent) : QTextEdit(parent), m_callback(callback)
{
    setObjectName(QStringLiteral("RichEdit"));
    setProperty("controlId", kControlId);
    setAcceptRichText(true);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    // The text starts at the margins, as on the printed page.
    document()->setDocumentMargin(0);
}

void RichEditControl::SetPageMargins(int left, int right) { setViewportMargins(left, 0, right, 0); }

void RichEditControl::SetLineWidth(int width) { setLineWrapColumnOrWidth(width); }

bool RichEditControl::canInsertFromMimeData(const QMimeData* source) const
{
    return source && m_callback.CanPaste(*source);
}

void RichEditControl::insertFromMimeData(const QMimeData* source)
{
    if (source)
        m_callback.Paste(*source);
}

QMimeData* RichEditControl::createMimeDataFromSelection() const { return m_callback.ClipboardData(textCursor()); }

void RichEditControl::contextMenuEvent(QContextMenuEvent* event) { m_callback.ShowContextMenu(event->globalPos()); }

void RichEditControl::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        for (const TextCommandTables::KeyEntry& entry : TextCommandTables::kKeys) {
            if (event->key() == entry.key) {
                m_callback.RunKeyCommand(entry.command);
                event->accept();
                return;
            }
        }
    }
    if (IsEnter(*event) && !isReadOnly()) {
        SplitParagraph();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichEditControl::SplitParagraph()
{
    QTextCursor cursor = textCursor();
    QTextCursor split(document());
    split.setPosition(cursor.selectionStart());
    // The text control's own Enter starts a paragraph after an empty one in the document's
    // default format; here every new paragraph goes on as the one it came from, in the character
    // format chosen at the caret (a style switched off just before Enter stays off).
    const QTextCharFormat typed = cursor.hasSelection() ? split.charFormat() : cursor.charFormat();
    cursor.insertBlock(split.blockFormat(), TextObjects::TextFormatOf(typed));
    setTextCursor(cursor);
    ensureCursorVisible();
}

int RichEditControl::ObjectAt(const QPoint& point) const
{
    const QPointF at(point.x() + horizontalScrollBar()->value(), point.y() + verticalScrollBar()->value());
    const int hit = document()->documentLayout()->hitTest(at, Qt::ExactHit);
    if (hit < 0)
        return -1;
    // A point on the right half of an object hits the position after it.
    for (const int position : {hit, hit - 1}) {
        if (position < 0 || document()->characterAt(position) != QChar::ObjectReplacementCharacter)
            continue;
        const QTextBlock block = document()->findBlock(position);
        const int inBlock = position - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(inBlock);
        if (!line.isValid())
            continue;
        const QPointF origin = document()->documentLayout()->blockBoundingRect(block).topLeft();
        const qreal left = line.cursorToX(inBlock);
        const qreal right = line.cursorToX(inBlock + 1);
        const QRectF object(origin.x() + std::min(left, right), origin.y() + line.y(), std::abs(right - left),
                            line.height());
        if (object.contains(at))
            return position;
    }
    return -1;
}

void RichEditControl::SelectObject(int position)
{
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichEditControl::mousePressEvent(QMouseEvent* event)
{
    m_pressedObject = -1;
    // The right button selects the object too, so that its context menu works on it.
    if (event->modifiers() == Qt::NoModifier
        && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        m_pressedObject = ObjectAt(event->position().toPoint());
        if (m_pressedObject >= 0)
            SelectObject(m_pressedObject);
    }
    // On the selection now, the press may begin a drag of the object.
    QTextEdit::mousePressEvent(event);
}

void RichEditControl::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    // The text control puts the caret where a press that began no drag is let go; an object
    // clicked stays selected.
    const int object = std::exchange(m_pressedObject, -1);
    if (object >= 0 && !textCursor().hasSelection() && object < document()->characterCount()
        && document()->characterAt(object) == QChar::ObjectReplacementCharacter)
        SelectObject(object);
}

void RichEditControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) {
        if (const int object = ObjectAt(event->position().toPoint()); object >= 0) {
            SelectObject(object);
            m_pressedObject = object;
            event->accept();
            m_callback.OpenObject();
            return;
        }
    }
    QTextEdit::mouseDoubleClickEvent(event);
}

void RichEditControl::dragEnterEvent(QDragEnterEvent* event)
{
    QTextEdit::dragEnterEvent(event);
    if (event->isAccepted())
        event->setDropAction(
            TextClipboard::DropEffect(event->modifiers(), event->possibleActions(), event->proposedAction()));
}

void RichEditControl::dragMoveEvent(QDragMoveEvent* event)
{
    QTextEdit::dragMoveEvent(event);
    if (event->isAccepted())
        event->setDropAction(
            TextClipboard::DropEffect(event->modifiers(), event->possibleActions(), event->proposedAction()));
}

void RichEditControl::dropEvent(QDropEvent* event)
{
    // The text control moves a drag of its own selection when the drop's action says so.
    const Qt::DropAction effect =
        TextClipboard::DropEffect(event->modifiers(), event->possibleActions(), event->proposedAction());
    event->setDropAction(effect);
    m_linkingDrop = effect == Qt::LinkAction;
    QTextEdit::dropEvent(event);
    m_linkingDrop = false;
    event->setDropAction(effect);
}
