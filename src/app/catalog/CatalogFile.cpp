/*
 * Keeps catalog records in a hash under their full paths; Insert keeps the first record for a
 * path, Put the last.
 */
#include "app/catalog/CatalogFile.h"

#include <QStringList>

#include <algorithm>

QString CatalogFullPath(const QString& path, const QString& name)
{
    // The root already ends in "/", so "/" and "a.qv3" give "/a.qv3", not "//a.qv3".
    return path.endsWith(u'/') ? path + name : path + u'/' + name;
}

bool CatalogIndex::Insert(const QString& fullPath, CatalogFile file)
{
    if (m_entries.contains(fullPath))
        return false;
    m_entries.insert(fullPath, std::move(file));
    return true;
}

void CatalogIndex::Put(const QString& fullPath, CatalogFile file) { m_entries.insert(fullPath, std::move(file)); }

const CatalogFile* CatalogIndex::Find(const QString& fullPath) const
{
    const auto found = m_entries.constFind(fullPath);
    // Points into the hash, so it must not be used after the index changes.
    return found == m_entries.cend() ? nullptr : &found.value();
}

QStringList CatalogIndex::SortedPaths() const
{
    QStringList paths = m_entries.keys();
    std::sort(paths.begin(), paths.end());
    return paths;
}
