/*
 * Joins two tab-separated resources into one list of glyphs: the family table ties each set to a
 * family, and the manifest gives codes and meanings by set. Read loads both, finds their columns
 * by name, gathers the meanings by family and code, and then lists them. A resource that does not
 * load, a missing column or a bad code ends the reading with an empty list and a message.
 */
#include "platform/gui/fonts/MusicFontManifest.h"

#include "platform/gui/fonts/MusicFonts.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <optional>

namespace {

constexpr const char* kManifestResource = ":/fonts/manifest.tsv";
constexpr const char* kFamiliesResource = ":/fonts/families.tsv";
constexpr const char* kSharedTablatureSet = "Tab";

// A tab-separated table whose first line names the columns; '#' starts a comment line.
class Table
{
public:
    // Writes through error without a check, so it must not be null. A resource with nothing but
    // blank and comment lines loads as a table without columns, which Read then refuses because
    // Column returns -1.
    static std::optional<Table> Load(const QString& resource, QString* error)
    {
        QFile file(resource);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *error = QStringLiteral("cannot open %1").arg(resource);
            return std::nullopt;
        }
        Table table;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList cells = line.split(QLatin1Char('\t'));
            if (table.columns.isEmpty()) {
                // The first line kept is the header. Every later row must match its cell count,
                // which lets Read index rows by column without checking their length.
                table.columns = cells;
            } else if (cells.size() != table.columns.size()) {
                *error = QStringLiteral("%1: a row has %2 columns instead of %3")
                             .arg(resource).arg(cells.size()).arg(table.columns.size());
                return std::nullopt;
            } else {
                table.rows.append(cells);
            }
        }
        return table;
    }

    int Column(const char* name) const { return int(columns.indexOf(QLatin1String(name))); }

    QStringList columns;
    QList<QStringList> rows;
};

}  // namespace

QList<MusicFontGlyph> MusicFontManifest::Read(QString* error)
{
    QString message;
    // Gives the messages a place to go when the caller passes no error string.
    QString& problem = error != nullptr ? *error : message;
    const auto families = Table::Load(QLatin1String(kFamiliesResource), &problem);
    const auto manifest = Table::Load(QLatin1String(kManifestResource), &problem);
    if (!families || !manifest)
        return {};
    const int setColumn = families->Column("set");
    const int familyColumn = families->Column("family");
    const int rowSet = manifest->Column("set");
    const int rowCode = manifest->Column("code");
    const int rowMeaning = manifest->Column("meaning");
    if (setColumn < 0 || familyColumn < 0 || rowSet < 0 || rowCode < 0 || rowMeaning < 0) {
        problem = QStringLiteral("the manifest or the family table lacks a column");
        return {};
    }

    QHash<QString, QString> familyOfSet;
    for (const QStringList& row : families->rows)
        familyOfSet.insert(row[setColumn], row[familyColumn]);
    const QStringList tablature = MusicFonts::TablatureFamilies();

    // Shared rows first, so that a family's own row for the same code replaces them.
    QHash<QString, QMap<int, QString>> meanings;
    for (const bool shared : {true, false}) {
        for (const QStringList& row : manifest->rows) {
            if ((row[rowSet] == QLatin1String(kSharedTablatureSet)) != shared)
                continue;
            bool ok = false;
            const int code = row[rowCode].toInt(&ok);
            // Keeps the codes within a byte, so the later cast to quint8 loses nothing.
            if (!ok || code < 0 || code > 255) {
                problem = QStringLiteral("bad code %1 in the manifest").arg(row[rowCode]);
                return {};
            }
            // A shared row goes to every tablature family, any other row to the one family of its
            // set. A set the family table does not name yields an empty family, which the final
            // loop never asks for.
            const QStringList targets = shared ? tablature : QStringList{familyOfSet.value(row[rowSet])};
            for (const QString& family : targets)
                meanings[family].insert(code, row[rowMeaning]);
        }
    }

    QList<MusicFontGlyph> glyphs;
    for (const QString& family : MusicFonts::Families()) {
        // QMap runs in ascending key order, which puts each family's glyphs in order of code; a
        // family without rows adds nothing.
        const auto& codes = meanings.value(family);
        for (auto it = codes.begin(); it != codes.end(); ++it)
            glyphs.append({family, quint8(it.key()), it.value()});
    }
    return glyphs;
}
