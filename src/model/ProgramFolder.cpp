/*
 * Answers the folder set last, or the executable's own folder while the setting is empty.
 */
#include "model/ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString& ChosenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    const QString& chosen = ChosenFolder();
    return chosen.isEmpty() ? QCoreApplication::applicationDirPath() : chosen;
}

void SetProgramFolder(const QString& folder) { ChosenFolder() = folder; }
