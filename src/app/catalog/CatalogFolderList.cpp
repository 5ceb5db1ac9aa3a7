/*
 * Holds the catalog folders in order, moves them to and from the profile, and finds which one
 * covers a path. Load and SetFolders both pass folders through Normalised, and FolderCovering
 * relies on that when it compares prefixes.
 */
#include "app/catalog/CatalogFolderList.h"

#include "app/AppProfile.h"
#include "platform/services/Profile.h"

#include <QDir>

void CatalogFolderList::Load(const Profile& profile)
{
    m_folders.clear();
    const int count = profile.GetInt(AppProfile::kCatalogFolders, AppProfile::kFolderCount, 0);
    // The list ends at the last folder stored, whatever count a damaged profile gives.
    int end = 0;
    const QStringList entries = profile.Entries(AppProfile::kCatalogFolders);
    for (const QString& entry : entries) {
        const int index = AppProfile::CatalogFolderIndex(entry);
        // With a count of 5 and stored indices 0 and 2, end becomes 3; an index below 0 or from 5
        // up is ignored.
        if (index >= end && index < count)
            end = index + 1;
    }
    for (int i = 0; i < end; ++i)
        m_folders.append(Normalised(profile.GetString(AppProfile::kCatalogFolders, AppProfile::CatalogFolderEntry(i))));
}

void CatalogFolderList::SetFolders(const QStringList& folders)
{
    m_folders.clear();
    for (const QString& folder : folders)
        m_folders.append(Normalised(folder));
}

QString CatalogFolderList::Normalised(const QString& folder)
{
    return folder.isEmpty() ? folder : QDir::cleanPath(folder);
}

void CatalogFolderList::Save(Profile& profile) const
{
    // Clears entries left from a longer list, which would otherwise stay behind the new ones.
    profile.DeleteSection(AppProfile::kCatalogFolders);
    profile.WriteInt(AppProfile::kCatalogFolders, AppProfile::kFolderCount, static_cast<int>(m_folders.size()));
    for (qsizetype i = 0; i < m_folders.size(); ++i)
        profile.WriteString(AppProfile::kCatalogFolders, AppProfile::CatalogFolderEntry(static_cast<int>(i)), m_folders[i]);
}

int CatalogFolderList::FolderCovering(const QString& path) const
{
    for (qsizetype i = 0; i < m_folders.size(); ++i) {
        const QString& folder = m_folders[i];
        if (folder.isEmpty() || !path.startsWith(folder, Qt::CaseSensitive))
            continue;
        // A shared prefix is not enough: for "/Music" and "/Music2" the next character is "2", so
        // there is no match. The root "/" has no further slash after it, hence the endsWith test.
        if (path.size() == folder.size() || folder.endsWith(u'/') || path[folder.size()] == u'/')
            return static_cast<int>(i);
    }
    return -1;
}
