#include "pages/text-editor/RichEditControl.h"

#include "pages/text-editor/TextClipboard.h"
#include "pages/text-editor/TextCommandTables.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>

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
    QTextEdit::keyPressEvent(event);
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
