// Where the catalog file lives: in the user's data folder, which stays writable once the
// program is installed.
#pragma once

#include <QString>

// The folder of the catalog file: the user's data folder unless the application (or a test)
// chose another.
QString CatalogDataFolder();
void SetCatalogDataFolder(const QString& folder);

// The catalog file "Velmaro catalog.xml" in that folder.
QString CatalogFilePath();
