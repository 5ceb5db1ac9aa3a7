// The folders whose document files the catalog lists, as the profile keeps them.
#pragma once

#include <QStringList>

class Profile;

class CatalogFolderList {
public:
    // "nFolders", then "CatalogFolder0" onwards up to the last one stored; a missing entry
    // before it stays as an empty folder so that the list is written back with as many entries
    // as it was read.
    void Load(const Profile& profile);
    // Rewrites the section "CatalogFolders" with the list as it stands.
    void Save(Profile& profile) const;

    const QStringList& Folders() const { return m_folders; }
    void SetFolders(const QStringList& folders);

    // The index of the first folder, in list order, that covers `path`: the folder itself or a
    // folder inside it, compared case-sensitively and by whole path components (a folder
    // "Music" does not cover "Music2"); -1 when none does. An empty entry covers nothing.
    int FolderCovering(const QString& path) const;

    // A folder as the list keeps it: without a trailing "/" (the root stays "/").
    static QString Normalised(const QString& folder);

private:
    QStringList m_folders;
};
