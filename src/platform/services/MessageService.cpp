/*
 * Routes the program's messages to whichever service is installed, with LoggingMessageService as
 * the fallback. The free functions reach it through Instance(), and ShowList folds its list into
 * the text and goes through Show, so a service gets both by implementing Show.
 * ScopedScriptedMessages swaps in a service that records messages and gives prepared answers, then
 * puts the previous one back.
 */
#include "platform/services/MessageService.h"

#include "platform/files/Exceptions.h"
#include "platform/services/InstalledService.h"
#include "platform/services/ProgramMessages.h"
#include "platform/strings/StringTable.h"

namespace {
using Installed = InstalledService<MessageService, LoggingMessageService>;
} // namespace

MessageService& MessageService::Instance() { return Installed::Instance(); }

std::unique_ptr<MessageService> MessageService::Install(std::unique_ptr<MessageService> service)
{
    return Installed::Install(std::move(service));
}

MessageAnswer MessageService::ShowList(const QString& text, const QStringList& list, MessageButtons buttons,
                                       MessageIcon icon)
{
    return Show(text + QStringLiteral("\n\n") + list.join(u'\n'), buttons, icon);
}

// Gives the answer of the first button in the set, for services that ask nobody: YesNoCancel
// yields Yes, AbortRetryIgnore yields Abort.
MessageAnswer FirstAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return MessageAnswer::Ok;
    case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
    case MessageButtons::YesNoCancel:
    case MessageButtons::YesNo: return MessageAnswer::Yes;
    case MessageButtons::RetryCancel: return MessageAnswer::Retry;
    }
    return MessageAnswer::Ok;
}

MessageAnswer LoggingMessageService::Show(const QString& text, MessageButtons buttons, MessageIcon)
{
    PrintProgramMessage(text);
    return FirstAnswer(buttons);
}

MessageAnswer ScriptedMessageService::Show(const QString& text, MessageButtons buttons, MessageIcon icon)
{
    // Recorded before an answer is chosen, so messages beyond the prepared answers are kept too.
    // With two answers queued, a third message gets its first button.
    messages.push_back({text, buttons, icon});
    if (m_answers.empty())
        return FirstAnswer(buttons);
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

ScopedScriptedMessages::ScopedScriptedMessages()
{
    auto service = std::make_unique<ScriptedMessageService>();
    // The pointer is taken before ownership moves to the installed slot, and it is valid only
    // while that service stays installed.
    m_service = service.get();
    m_previous = MessageService::Install(std::move(service));
}

// Install returns the service it replaces, and dropping that result destroys it. Nested scopes
// must therefore end in reverse order, as local objects do.
ScopedScriptedMessages::~ScopedScriptedMessages() { MessageService::Install(std::move(m_previous)); }

MessageAnswer ShowMessage(const QString& text, MessageButtons buttons, MessageIcon icon)
{
    return MessageService::Instance().Show(text, buttons, icon);
}

MessageAnswer ShowMessage(int stringId, MessageButtons buttons, MessageIcon icon)
{
    return ShowMessage(LoadString(stringId), buttons, icon);
}

MessageAnswer ShowMessageList(const QString& text, const QStringList& list, MessageButtons buttons, MessageIcon icon)
{
    return MessageService::Instance().ShowList(text, list, buttons, icon);
}

void ReportException(const VelmaroException& e) { ShowMessage(e.Message(), MessageButtons::Ok, MessageIcon::Error); }
