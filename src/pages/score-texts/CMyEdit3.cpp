#include "pages/score-texts/CMyEdit3.h"

#include "pages/score-texts/KeyboardSelection.h"

#include <QKeyEvent>

int CMyEdit3::s_selectionAnchor = 0;

CMyEdit3::CMyEdit3(const QColor& background, QWidget* parent) : OverlayTextEdit(background, parent)
{
    setObjectName(QStringLiteral("StaffName"));
}

void CMyEdit3::keyPressEvent(QKeyEvent* event)
{
    if (IsShiftArrow(*event)) {
        ApplyShiftSelection(*this, s_selectionAnchor, event->key() == Qt::Key_Right);
        return;
    }
    OverlayTextEdit::keyPressEvent(event);
}
