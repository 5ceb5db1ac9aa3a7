// Stands in for the framework's modal message box: the message service the running program
// installs, showing each message in a QMessageBox over the active window; a message with a list
// shows the list in a box of its own that scrolls.
#pragma once

#include "platform/services/MessageService.h"

class MessageBoxService : public MessageService {
public:
    MessageAnswer Show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
    MessageAnswer ShowList(const QString& text, const QStringList& list, MessageButtons buttons,
                           MessageIcon icon) override;
};
