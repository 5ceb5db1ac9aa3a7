// The messages velmaro-command shows: each is printed to standard output as it is shown, one
// line "message: TEXT -> ANSWER", and answered from the answers given (--answer), in order; once
// they are used up a message takes its first button.
#pragma once

#include "platform/services/MessageService.h"

#include <QString>

#include <optional>

class PrintedMessages : public ScriptedMessageService {
public:
    MessageAnswer Show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
};

// An answer by its name on the command line ("ok", "cancel", "abort", "retry", "ignore", "yes",
// "no").
std::optional<MessageAnswer> MessageAnswerNamed(const QString& name);
