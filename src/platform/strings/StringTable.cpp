/*
 * Loads the English texts from the embedded tables once, then serves them by number, translated
 * where a catalogue allows. Each text keeps the context of the table it came from, because the
 * translation lookup needs both. Get does not consult the stored language: the translators
 * installed in the application decide the result.
 */
#include "platform/strings/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kEnglish = QStringLiteral("en");

QString Unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar n = text[++i];
            // Any other escaped character stands for itself, which is how a doubled backslash
            // becomes one.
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

StringTable::StringTable() : m_language(kEnglish)
{
    const QDir dir(QStringLiteral(":/strings/") + kEnglish);
    // Sorted by name so that a number present in two tables resolves predictably: the later file
    // replaces the earlier.
    const auto files = dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray context = ContextOf(QFileInfo(name).completeBaseName()).toUtf8();
        const QHash<int, QString> table = Parse(QString::fromUtf8(file.readAll()));
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            m_english.insert(it.key(), Entry{it.value(), context});
    }
}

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
        // Skips lines with no tab (-1) and lines with nothing before it (0).
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        if (ok)
            table.insert(id, Unescape(line.mid(tab + 1)));
    }
    return table;
}

bool StringTable::Has(int id) const { return m_english.contains(id); }

QString StringTable::English(int id) const
{
    const auto it = m_english.constFind(id);
    return it != m_english.constEnd() ? it->text : QStringLiteral("[text %1]").arg(id);
}

QString StringTable::Get(int id) const
{
    const auto it = m_english.constFind(id);
    // English turns an absent number into a visible placeholder, such as "[text 5]" for 5.
    if (it == m_english.constEnd())
        return English(id);
    // Source text, context and number together form the catalogue key; without a translation Qt
    // returns the source text.
    return QCoreApplication::translate(it->context.constData(), it->text.toUtf8().constData(),
                                       QByteArray::number(id).constData());
}

QString LoadString(int id) { return StringTable::Instance().Get(id); }
