/*
 * Keeps the texts of the current language in one hash, so a lookup needs no second table.
 * LoadLanguage merges the parsed .tsv files of one language from the Qt resources. SetLanguage
 * lays that result over a copy of the English table, which is loaded once, when the shared
 * instance is first used.
 */
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>

namespace {
const QString kEnglish = QStringLiteral("en");

// An unknown escape yields the character after the backslash, and a lone backslash at the end is
// kept. Both characters of an escape are consumed together, so \\n becomes a backslash and an n,
// not a line break.
QString Unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar n = text[++i];
            out += n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : n == u'r' ? QChar(u'\r') : n;
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

StringTable& StringTable::Instance()
{
    static StringTable table;
    return table;
}

StringTable::StringTable() : m_language(kEnglish), m_english(LoadLanguage(kEnglish)), m_current(m_english) {}

QHash<int, QString> StringTable::Parse(const QString& text)
{
    QHash<int, QString> table;
    const auto lines = QStringView(text).split(u'\n');
    for (QStringView line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        // Skips a line with no tab (-1) or nothing before it (0). An id and a tab with nothing
        // after them store an empty text.
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        if (ok)
            table.insert(id, Unescape(line.mid(tab + 1)));
    }
    return table;
}

QHash<int, QString> StringTable::LoadLanguage(const QString& language)
{
    QHash<int, QString> table;
    const QDir dir(QStringLiteral(":/strings/") + language);
    // Name order settles duplicate ids: the file sorted last wins.
    const auto files = dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            table.insert(Parse(QString::fromUtf8(file.readAll())));
    }
    return table;
}

bool StringTable::SetLanguage(const QString& language)
{
    if (language == kEnglish) {
        m_language = kEnglish;
        m_current = m_english;
        return true;
    }
    // Loaded into a local first, so a failure leaves the language and its texts as they were.
    QHash<int, QString> table = LoadLanguage(language);
    if (table.isEmpty())
        return false;
    m_language = language;
    m_current = m_english;
    m_current.insert(table);
    return true;
}

bool StringTable::Has(int id) const { return m_current.contains(id); }

QString StringTable::Get(int id) const
{
    const auto it = m_current.constFind(id);
    return it != m_current.constEnd() ? *it : QStringLiteral("[text %1]").arg(id);
}

QString LoadString(int id) { return StringTable::Instance().Get(id); }
