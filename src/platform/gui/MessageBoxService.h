// Stands in for the framework's modal message box: the message service the running program
// installs, showing each message in a QMessageBox over the active window.
#pragma once

#include "platform/MessageService.h"

class MessageBoxService : public MessageService {
public:
    MessageAnswer Show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
};
