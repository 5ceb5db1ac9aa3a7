// Stands in for the string table by number and the per-language resource modules.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Texts by number, read from the tab-separated English tables under res/strings/en/. The other
// languages translate them in the language catalogues, each table a context of its own
// ("StringTable/<table name>") with the number as the text's disambiguation; a text the
// installed catalogue does not translate stays English.
class StringTable {
public:
    static inline const QString kContextPrefix = QStringLiteral("StringTable/");

    static StringTable& Instance();

    // The language whose catalogue is installed: "en", "it", "de", "fr" or "es".
    void SetLanguage(const QString& language) { m_language = language; }
    const QString& Language() const { return m_language; }

    bool Has(int id) const;
    // The text in the current language.
    QString Get(int id) const;
    // The English text.
    QString English(int id) const;

    // Parses one table's text: "id<TAB>text" lines, '#' comments, \n \t \\ escapes.
    static QHash<int, QString> Parse(const QString& text);
    // The catalogue context of the texts of a table ("app" for app.tsv).
    static QString ContextOf(const QString& table) { return kContextPrefix + table; }

private:
    struct Entry {
        QString text;
        QByteArray context;
    };

    StringTable();

    QString m_language;
    QHash<int, Entry> m_english;
};

// The text with that number in the current language.
QString LoadString(int id);
