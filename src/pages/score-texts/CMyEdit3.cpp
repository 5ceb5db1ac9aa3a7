#include "pages/score-texts/CMyEdit3.h"

#include "pages/score-texts/KeyboardSelection.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>

int CMyEdit3::s_selectionAnchor = 0;

CMyEdit3::CMyEdit3(const QColor& background, QWidget* parent) : OverlayTextEdit(background, parent)
{
    setObjectName(QStringLiteral("StaffName"));
    setUndoRedoEnabled(false);
}

void CMyEdit3::SetNameFont(const QFont& font)
{
    const QSignalBlocker quiet(this);
    document()->setDefaultFont(font);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFont(font);
    all.mergeCharFormat(format);
    setCurrentFont(font);
    CentreText(*this);
}

bool CMyEdit3::event(QEvent* event)
{
    // Left unclaimed, the keys reach Edit > Undo and Edit > Redo.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return OverlayTextEdit::event(event);
}

void CMyEdit3::keyPressEvent(QKeyEvent* event)
{
    if (IsShiftArrow(*event)) {
        ApplyShiftSelection(*this, s_selectionAnchor, event->key() == Qt::Key_Right);
        return;
    }
    OverlayTextEdit::keyPressEvent(event);
}
