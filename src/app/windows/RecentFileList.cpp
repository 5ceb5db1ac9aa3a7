/*
 * Keeps up to kSize paths, newest first. Load replaces the list, Add and Remove change it in
 * memory, and the profile sees the changes when Save is called.
 */
#include "app/windows/RecentFileList.h"

#include "app/AppProfile.h"
#include "platform/services/Profile.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The longest path the menu shows whole.
constexpr qsizetype kMenuPathLength = 60;
const QString kEllipsis = QStringLiteral("...");

QString Canonical(const QString& path) { return QFileInfo(path).absoluteFilePath(); }
} // namespace

void RecentFileList::Load(const Profile& profile)
{
    m_entries.clear();
    for (int i = 0; i < kSize; ++i) {
        const QString path = profile.GetString(AppProfile::kRecentFileList, AppProfile::RecentFileEntry(i));
        // Gaps close up: with File1 and File3 filled, the next Save writes them as File1 and
        // File2.
        if (!path.isEmpty())
            m_entries.append(path);
    }
}

void RecentFileList::Save(Profile& profile) const
{
    for (int i = 0; i < kSize; ++i) {
        // Slots past the end are deleted, or a removed path would return at the next Load.
        if (i < m_entries.size())
            profile.WriteString(AppProfile::kRecentFileList, AppProfile::RecentFileEntry(i), m_entries[i]);
        else
            profile.DeleteEntry(AppProfile::kRecentFileList, AppProfile::RecentFileEntry(i));
    }
}

void RecentFileList::Add(const QString& path)
{
    const QString entry = Canonical(path);
    m_entries.removeIf([&entry](const QString& e) { return Canonical(e) == entry; });
    m_entries.prepend(entry);
    while (m_entries.size() > kSize)
        m_entries.removeLast();
}

void RecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_entries.size())
        m_entries.removeAt(index);
}

QString RecentFileList::MenuText(int index, const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    if (shown.size() > kMenuPathLength) {
        // (60 - 3) / 2 is 28, so a shortened path has 28 + 3 + 28 = 59 characters.
        const qsizetype keep = (kMenuPathLength - kEllipsis.size()) / 2;
        shown = shown.left(keep) + kEllipsis + shown.right(keep);
    }
    // Doubled after the shortening, so that no pair is cut apart, and before the number's own "&"
    // is added, which must stay single.
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}
