// The program-wide profile values of the application and the main frame: sections, value
// names and defaults in one place.
#pragma once

#include <QString>

namespace AppProfile {

// The application key itself (Profile takes an empty section for it).
inline const QString kApplicationKey;
inline const QString kCatalogFolders = QStringLiteral("CatalogFolders");
inline const QString kRecentFileList = QStringLiteral("Recent File List");

inline const QString kLanguage = QStringLiteral("Language");
inline const QString kCurrentVersion = QStringLiteral("CurrentVersion");
constexpr int kLanguageDefault = 0;
// The settings generation: 2 until this program first ran, then 3.
constexpr int kCurrentVersionOld = 2;
constexpr int kCurrentVersionNow = 3;

inline const QString kPlayRepeats = QStringLiteral("PlayRepeats");
inline const QString kPlayAllSections = QStringLiteral("PlayAllSections");
inline const QString kDocumentsDir = QStringLiteral("DocumentsDir");
inline const QString kDefaultFileType = QStringLiteral("DefaultFileType");
constexpr int kPlayRepeatsDefault = 1;
constexpr int kPlayAllSectionsDefault = 0;
constexpr int kDefaultFileTypeDefault = 1;

inline const QString kFolderCount = QStringLiteral("nFolders");
// "CatalogFolder%d" with the folder's index.
inline const QString kCatalogFolderPrefix = QStringLiteral("CatalogFolder");
inline QString CatalogFolderEntry(int index) { return kCatalogFolderPrefix + QString::number(index); }
// The folder index that an entry name holds, -1 for a name of another kind.
inline int CatalogFolderIndex(const QString& entry)
{
    if (!entry.startsWith(kCatalogFolderPrefix))
        return -1;
    bool ok = false;
    const int index = QStringView(entry).mid(kCatalogFolderPrefix.size()).toInt(&ok);
    return ok && index >= 0 ? index : -1;
}

// Written by the main frame when it closes; nothing reads them back.
inline const QString kMaximized = QStringLiteral("Maximized");
inline const QString kClientMaximized = QStringLiteral("ClientMaximized");
inline const QString kWinSize = QStringLiteral("WinSize");
inline const QString kWindowGeometry = QStringLiteral("WindowGeometry");
inline const QString kWindowState = QStringLiteral("WindowState");

// "File1" to "File4" of the recent-file list.
inline QString RecentFileEntry(int index) { return QStringLiteral("File%1").arg(index + 1); }

} // namespace AppProfile
