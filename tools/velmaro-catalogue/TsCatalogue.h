// The language catalogues' sources, Qt translation source files (".ts"), as the catalogue tool
// and the language tests read them: their messages, the fields and mnemonics a translation must
// keep, the pseudo-translation that shows every text the program does not translate, and the
// catalogue input made from the numbered string tables.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct CatalogueMessage {
    QString context;
    QString source;
    QString comment;        // the disambiguation; a numbered string's number
    QString note;           // the note for translators
    QString translation;
    bool unfinished = false;    // not yet marked as done
    bool obsolete = false;      // no longer in the program's sources

    // To be translated still: empty, or not yet marked as done.
    bool Open() const { return !obsolete && (unfinished || translation.isEmpty()); }
};

struct Catalogue {
    QString language;
    std::vector<CatalogueMessage> messages;
};

namespace TsCatalogue {

// The catalogue of a ".ts" file; none when it cannot be read or is no catalogue.
std::optional<Catalogue> Read(const QString& path);
// Writes the messages as a ".ts" file; false when it cannot be written.
bool Write(const Catalogue& catalogue, const QString& path);

// The fields a caller fills into a text, sorted: "%1" to "%99", "%L1", "%d", "%s" and the like;
// "%%" is none.
QStringList Fields(const QString& text);
// The number of mnemonic marks ("&" before a character other than "&").
int Mnemonics(const QString& text);
// What is wrong with a translation of the source: its fields or its mnemonic differ; empty when
// nothing is.
QString Fault(const CatalogueMessage& message);

// A stand-in translation that differs from the source in every text that has letters and is half
// as long again, keeping the fields, mnemonic marks, markup and line breaks.
QString Pseudo(const QString& source);

// The input that the catalogue refresh reads beside the program's sources: one
// QT_TRANSLATE_NOOP3 per numbered string of the tables ("id<TAB>text" lines), in the context
// "StringTable/<table name>" with the number as disambiguation. A table's comment lines become
// the notes of the strings below them; the strings below a comment line that begins with
// "# fixed" (names that stay as they are) are left out.
QString StringTableSource(const QStringList& tablePaths);

} // namespace TsCatalogue
