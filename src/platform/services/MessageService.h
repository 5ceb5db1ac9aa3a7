// Stands in for modal message boxes: the model and the drawing tell the user things only
// through this service; the application installs message boxes, tests a scripted answerer.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

class VelmaroException;

enum class MessageButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MessageIcon { None, Error, Question, Warning, Information };
enum class MessageAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer Show(const QString& text, MessageButtons buttons, MessageIcon icon) = 0;
    // A message with a list under it that the user can scroll (file names, say). Unless a service
    // shows lists of its own, the list's lines follow the text.
    virtual MessageAnswer ShowList(const QString& text, const QStringList& list, MessageButtons buttons,
                                   MessageIcon icon);

    // The service in use; a quiet one that logs and takes the first button until one is installed.
    static MessageService& Instance();
    // Installs a service (nullptr restores the quiet one) and returns the previous one.
    static std::unique_ptr<MessageService> Install(std::unique_ptr<MessageService> service);
};

// Logs every message to standard error, named after the program, and answers with the first button.
class LoggingMessageService : public MessageService {
public:
    MessageAnswer Show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
};

// Records what is said and answers from a queue (the first button when the queue is empty).
class ScriptedMessageService : public MessageService {
public:
    struct Message {
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
    };

    MessageAnswer Show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
    void QueueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }

    std::vector<Message> messages;

private:
    std::deque<MessageAnswer> m_answers;
};

// Installs a scripted service for the lifetime of the guard and puts the previous one back.
class ScopedScriptedMessages {
public:
    ScopedScriptedMessages();
    ~ScopedScriptedMessages();
    ScopedScriptedMessages(const ScopedScriptedMessages&) = delete;
    ScopedScriptedMessages& operator=(const ScopedScriptedMessages&) = delete;

    ScriptedMessageService& operator*() { return *m_service; }
    ScriptedMessageService* operator->() { return m_service; }

private:
    ScriptedMessageService* m_service;
    std::unique_ptr<MessageService> m_previous;
};

// The first answer a box with these buttons offers.
MessageAnswer FirstAnswer(MessageButtons buttons);

MessageAnswer ShowMessage(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::Warning);
MessageAnswer ShowMessage(int stringId, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::Warning);
MessageAnswer ShowMessageList(const QString& text, const QStringList& list, MessageButtons buttons = MessageButtons::Ok,
                              MessageIcon icon = MessageIcon::Warning);
// Shows an exception's text with the error icon.
void ReportException(const VelmaroException& e);
