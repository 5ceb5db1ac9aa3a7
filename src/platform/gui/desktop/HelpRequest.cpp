/*
 * Sends a help request synchronously to the first top-level QMainWindow found and passes back what
 * sendEvent() returns for it.
 */
#include "platform/gui/desktop/HelpRequest.h"

#include <QApplication>
#include <QMainWindow>

QEvent::Type HelpRequestEvent::EventType()
{
    // Registered once, since each registerEventType() call hands out another number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool SendHelpRequest()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (qobject_cast<QMainWindow*>(window)) {
            HelpRequestEvent request;
            return QCoreApplication::sendEvent(window, &request);
        }
    }
    return false;
}
