/*
 * Stores named values in QSettings behind one process-wide object, made on first use or replaced
 * by one that works on a chosen file. Reads and writes build their key from section and entry in
 * the same way, so a value is found again only through that shared step. Entry names are escaped
 * on the way in and turned back when a section is listed.
 */
#include "platform/services/Profile.h"

#include <QSettings>

#include <algorithm>

namespace {
// A function-local static, so the holder exists before its first use, whatever the order of static
// initialisation.
std::unique_ptr<Profile>& Current()
{
    static std::unique_ptr<Profile> profile;
    return profile;
}
// Keys of the application key itself live in a group of their own, so that they never mix
// with INI's "General" section handling.
const QString kApplicationGroup = QStringLiteral("Application");
// The characters a value name carries escaped, each as '%' and two hex digits.
const QString kEscapedCharacters = QStringLiteral("%/\\");
constexpr qsizetype kEscapeLength = 3;
QString Escape(QChar c) { return QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper(); }
} // namespace

Profile::Profile(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings)) {}

Profile::~Profile() = default;

Profile& Profile::Instance()
{
    auto& profile = Current();
    if (!profile)
        profile.reset(new Profile(std::make_unique<QSettings>(kOrganisation, kApplication)));
    return *profile;
}

// Destroys the previous Profile, so a reference obtained earlier from Instance must not be used
// after this call.
void Profile::UseFile(const QString& path)
{
    Current().reset(new Profile(std::make_unique<QSettings>(path, QSettings::IniFormat)));
}

// Only the entry is escaped; a slash in the section still nests groups. Section "View" with entry
// "a/b" gives "View/a%2Fb".
QString Profile::Key(const QString& section, const QString& entry)
{
    return (section.isEmpty() ? kApplicationGroup : section) + u'/' + EscapedEntry(entry);
}

QString Profile::EscapedEntry(const QString& entry)
{
    QString key;
    key.reserve(entry.size());
    // '%' is escaped too, so an entry really named "%2F" is stored as "%252F" and comes back
    // unchanged.
    for (const QChar c : entry)
        key += kEscapedCharacters.contains(c) ? Escape(c) : QString(c);
    return key;
}

QString Profile::UnescapedEntry(const QString& key)
{
    QString entry;
    entry.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QStringView next = QStringView(key).mid(i, kEscapeLength);
        // Hex digits match in either case; a '%' that starts none of the three escapes is kept as
        // it stands.
        const auto escaped = std::find_if(kEscapedCharacters.begin(), kEscapedCharacters.end(),
                                          [next](QChar c) { return next.compare(Escape(c), Qt::CaseInsensitive) == 0; });
        if (escaped != kEscapedCharacters.end()) {
            entry += *escaped;
            // The loop's own ++i makes the third step.
            i += kEscapeLength - 1;
        } else {
            entry += key[i];
        }
    }
    return entry;
}

int Profile::GetInt(const QString& section, const QString& entry, int defaultValue) const
{
    bool ok = false;
    // Fails for a missing value as well as for one that is no number, so both give the default.
    const int value = m_settings->value(Key(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

void Profile::WriteInt(const QString& section, const QString& entry, int value)
{
    m_settings->setValue(Key(section, entry), value);
}

QString Profile::GetString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    const QVariant value = m_settings->value(Key(section, entry));
    return value.isValid() ? value.toString() : defaultValue;
}

void Profile::WriteString(const QString& section, const QString& entry, const QString& value)
{
    m_settings->setValue(Key(section, entry), value);
}

QByteArray Profile::GetBinary(const QString& section, const QString& entry) const
{
    return m_settings->value(Key(section, entry)).toByteArray();
}

void Profile::WriteBinary(const QString& section, const QString& entry, const QByteArray& value)
{
    m_settings->setValue(Key(section, entry), value);
}

bool Profile::IsBinary(const QString& section, const QString& entry) const
{
    return m_settings->value(Key(section, entry)).typeId() == QMetaType::QByteArray;
}

bool Profile::Contains(const QString& section, const QString& entry) const
{
    return m_settings->contains(Key(section, entry));
}

QStringList Profile::Entries(const QString& section) const
{
    // childKeys lists the open group's direct keys, without nested groups. The endGroup below must
    // follow, or later keys would get this prefix.
    m_settings->beginGroup(section.isEmpty() ? kApplicationGroup : section);
    QStringList entries;
    for (const QString& key : m_settings->childKeys())
        entries << UnescapedEntry(key);
    m_settings->endGroup();
    return entries;
}

void Profile::DeleteEntry(const QString& section, const QString& entry) { m_settings->remove(Key(section, entry)); }

// QSettings::remove with an empty key clears everything in the current group, so an empty section
// must be mapped to its own group first.
void Profile::DeleteSection(const QString& section) { m_settings->remove(section.isEmpty() ? kApplicationGroup : section); }

void Profile::Sync() { m_settings->sync(); }
