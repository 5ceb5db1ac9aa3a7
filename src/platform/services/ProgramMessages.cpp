#include "platform/services/ProgramMessages.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {
const char* const kProgramBeforeStart = "velmaro";
// The program's file name, as its command line named it.
QString g_programName;

// What a window system without windows of its own says of the window operations it cannot do, and
// what Qt says where no one is logged in: neither is for the user of a program that draws offscreen.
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
const char* const kNoSessionFolder = "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ";

bool IsNoticeForNoOne(const QString& message)
{
    for (const char* notice : kWindowSystemNotices) {
        if (message == QLatin1StringView(notice))
            return true;
    }
    return message.startsWith(QLatin1StringView(kNoSessionFolder));
}

void WriteQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (IsNoticeForNoOne(message))
        return;
    PrintProgramMessage(qFormatLogMessage(type, context, message));
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

QString ProgramName()
{
    if (!g_programName.isEmpty())
        return g_programName;
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QString::fromLatin1(kProgramBeforeStart);
}

void PrintProgramMessage(const QString& text)
{
    const QByteArray name = ProgramName().toUtf8();
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        std::fprintf(stderr, "%s: %s\n", name.constData(), qUtf8Printable(line));
    std::fflush(stderr);
}

void InstallProgramMessageHandler(const char* programPath)
{
    g_programName = QFileInfo(QString::fromLocal8Bit(programPath)).fileName();
    qInstallMessageHandler(WriteQtMessage);
}
