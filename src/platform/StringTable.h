// Stands in for the string table by number and the per-language resource modules.
#pragma once

#include <QHash>
#include <QString>

// Texts by number, read from the tab-separated tables under res/strings/<language>/.
// A number missing from the chosen language falls back to English.
class StringTable {
public:
    static StringTable& Instance();

    // "en", "it", "de", "fr" or "es"; returns false when no table exists for it.
    bool SetLanguage(const QString& language);
    const QString& Language() const { return m_language; }

    bool Has(int id) const;
    QString Get(int id) const;

    // Parses one table's text: "id<TAB>text" lines, '#' comments, \n \t \\ escapes.
    static QHash<int, QString> Parse(const QString& text);

private:
    StringTable();
    static QHash<int, QString> LoadLanguage(const QString& language);

    QString m_language;
    QHash<int, QString> m_english;
    QHash<int, QString> m_current;
};

// The text with that number in the current language.
QString LoadString(int id);
