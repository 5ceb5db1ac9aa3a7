/*
 * Swallows tooltip events and leaves all others to QMenuBar.
 */
#include "app/commands/CMyMenuBar.h"

#include <QEvent>

bool CMyMenuBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        event->ignore();
        return true;
    }
    return QMenuBar::event(event);
}
