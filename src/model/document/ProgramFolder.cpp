/*
 * Works out where the default template lies. An empty chosen folder means the executable's folder,
 * so setting an empty string restores that default.
 */
#include "model/document/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
const QString kDefaultTemplateName = QStringLiteral("default.qvt");

QString& ChosenFolder()
{
    // Created on first use, so it is ready even when called during static initialisation.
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

QString DefaultTemplatePath() { return QDir(ProgramFolder()).filePath(kDefaultTemplateName); }
