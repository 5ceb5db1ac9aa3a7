// Stands in for the WM_HELP message: a help request (F1) that a window passes on to the
// application's main window, which shows the program's help.
#pragma once

#include <QEvent>

class HelpRequestEvent : public QEvent {
public:
    HelpRequestEvent() : QEvent(EventType()) {}

    static QEvent::Type EventType();
};

// Sends a help request to the application's main window (its top-level QMainWindow); false when
// there is none or it does not handle the request.
bool SendHelpRequest();
