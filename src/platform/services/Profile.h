// Stands in for the registry profile of the current user: sections of integer, string and
// binary values under the product's key and the application's name. Value names are kept as given,
// slashes and backslashes among them, as the registry keeps them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

class Profile {
public:
    static inline const QString kOrganisation = QStringLiteral("Velmaro");
    static inline const QString kApplication = QStringLiteral("VELMARO - Lute Tablature Editor");

    // The profile in use: the user's settings unless a file was chosen with UseFile.
    static Profile& Instance();
    // Makes the profile read and write this INI file (tests, portable use).
    static void UseFile(const QString& path);

    // An empty section names the application key itself ("Language", "CurrentVersion").
    int GetInt(const QString& section, const QString& entry, int defaultValue) const;
    void WriteInt(const QString& section, const QString& entry, int value);
    QString GetString(const QString& section, const QString& entry, const QString& defaultValue = {}) const;
    void WriteString(const QString& section, const QString& entry, const QString& value);
    // An empty array when the value is missing.
    QByteArray GetBinary(const QString& section, const QString& entry) const;
    void WriteBinary(const QString& section, const QString& entry, const QByteArray& value);
    // The value exists and was written as binary, not as a number or a text.
    bool IsBinary(const QString& section, const QString& entry) const;

    bool Contains(const QString& section, const QString& entry) const;
    QStringList Entries(const QString& section) const;
    void DeleteEntry(const QString& section, const QString& entry);
    void DeleteSection(const QString& section);
    void Sync();

    ~Profile();

private:
    explicit Profile(std::unique_ptr<QSettings> settings);
    static QString Key(const QString& section, const QString& entry);
    // QSettings reads slashes and backslashes in a key as group separators: a value name carries
    // them, and '%', escaped.
    static QString EscapedEntry(const QString& entry);
    static QString UnescapedEntry(const QString& key);

    std::unique_ptr<QSettings> m_settings;
};
