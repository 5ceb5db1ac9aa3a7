#include "platform/services/ProgramMessages.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {
const QString kProgramBeforeStart = QStringLiteral("velmaro");

// What a window system without windows of its own says of the window operations it cannot do.
constexpr std::array<const char*, 8> kWindowSystemNotices = {
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support raise()",
    "This plugin does not support lower()",
    "This plugin does not support setParent!",
    "This plugin does not support setting window opacity",
    "This plugin does not support setting window masks",
    "This plugin does not support grabbing the keyboard",
    "This plugin does not support grabbing the mouse",
};

bool IsWindowSystemNotice(const QString& message)
{
    for (const char* notice : kWindowSystemNotices) {
        if (message == QLatin1StringView(notice))
            return true;
    }
    return false;
}

void WriteQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (IsWindowSystemNotice(message))
        return;
    PrintProgramMessage(qFormatLogMessage(type, context, message));
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

QString ProgramName()
{
    if (!QCoreApplication::instance())
        return kProgramBeforeStart;
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void PrintProgramMessage(const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(ProgramName()), qUtf8Printable(text));
    std::fflush(stderr);
}

void InstallProgramMessageHandler() { qInstallMessageHandler(WriteQtMessage); }
