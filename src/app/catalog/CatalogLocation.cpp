/*
 * Works out the catalog file's path on each call from a folder kept for the whole process; while
 * that folder is empty, the platform's application data location is used.
 */
#include "app/catalog/CatalogLocation.h"

#include <QDir>
#include <QStandardPaths>

namespace {
const QString kCatalogFileName = QStringLiteral("Velmaro catalog.xml");

QString& ChosenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString CatalogDataFolder()
{
    const QString& chosen = ChosenFolder();
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : chosen;
}

// Takes effect from the next call on; an empty folder brings back the default.
void SetCatalogDataFolder(const QString& folder) { ChosenFolder() = folder; }

QString CatalogFilePath() { return QDir(CatalogDataFolder()).filePath(kCatalogFileName); }
