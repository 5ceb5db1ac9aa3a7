/*
 * Prints each message together with the answer it gets, and translates between answers and their
 * command-line names. The base class picks the answer; one table of names serves both the printing
 * and the reading of names.
 */
#include "PrintedMessages.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {
constexpr std::array<std::pair<const char16_t*, MessageAnswer>, 7> kAnswerNames{{
    {u"ok", MessageAnswer::Ok},
    {u"cancel", MessageAnswer::Cancel},
    {u"abort", MessageAnswer::Abort},
    {u"retry", MessageAnswer::Retry},
    {u"ignore", MessageAnswer::Ignore},
    {u"yes", MessageAnswer::Yes},
    {u"no", MessageAnswer::No},
}};

QString NameOf(MessageAnswer answer)
{
    for (const auto& [name, value] : kAnswerNames) {
        if (value == answer)
            return QString::fromUtf16(name);
    }
    // An answer outside the table is printed as its number.
    return QString::number(int(answer));
}
} // namespace

MessageAnswer PrintedMessages::Show(const QString& text, MessageButtons buttons, MessageIcon icon)
{
    // Asked first, because the printed line includes the answer.
    const MessageAnswer answer = ScriptedMessageService::Show(text, buttons, icon);
    // One line each: the text's own line breaks are written as \n.
    QString line = text;
    line.replace(u'\n', QStringLiteral("\\n"));
    std::printf("message: %s -> %s\n", qUtf8Printable(line), qUtf8Printable(NameOf(answer)));
    // Output to a pipe or file is buffered; flushing makes the line visible even if the program
    // ends abnormally later.
    std::fflush(stdout);
    return answer;
}

std::optional<MessageAnswer> MessageAnswerNamed(const QString& name)
{
    for (const auto& [answerName, value] : kAnswerNames) {
        if (name == QString::fromUtf16(answerName))
            return value;
    }
    return std::nullopt;
}
