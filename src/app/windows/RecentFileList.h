// The most recently opened document files, newest first, as the File menu lists them.
#pragma once

#include <QStringList>

class Profile;

class RecentFileList {
public:
    static constexpr int kSize = 4;

    // "File1" to "File4" of the section "Recent File List"; empty entries are dropped.
    void Load(const Profile& profile);
    void Save(Profile& profile) const;

    // Puts the path first; an entry naming the same file moves up. Paths keep their case.
    void Add(const QString& path);
    void Remove(int index);

    const QStringList& Entries() const { return m_entries; }
    // "&1 name" for the menu; long paths are shortened in the middle.
    static QString MenuText(int index, const QString& path);

private:
    QStringList m_entries;
};
