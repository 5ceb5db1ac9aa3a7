// The interface languages beside the program's own English. A language module is a Qt
// translation catalogue next to the program ("translations/velmaro_<code>.qm") for the window
// texts, together with the numbered string table of the same language; the catalogue carries
// the program version it was built for, and a module of another version is refused.
#pragma once

#include <QString>

#include <memory>

class QTranslator;

struct LanguageChoice {
    int language;               // the profile value "Language"
    const char* code;           // the string-table folder, "de"
    const char* catalogue;      // the catalogue's file name
};

class LanguageModule {
public:
    enum class Outcome { English, Loaded, Missing, VersionMismatch };

    // The choice of a "Language" value, none for 0 (English) and for unknown values.
    static const LanguageChoice* Choice(int language);
    // The folder of the catalogues below the program's folder.
    static QString CatalogueFolder(const QString& programFolder);
    // The program version a catalogue was built for; empty when it cannot be read.
    static QString CatalogueVersion(const QTranslator& catalogue);

    LanguageModule();
    ~LanguageModule();

    // Installs the module of `language` from `folder` when its version equals `programVersion`;
    // otherwise the English texts stay. A module of another version is refused with a message
    // and "Language" is reset to 0, so that the next start uses English without asking again.
    Outcome Load(int language, const QString& folder, const QString& programVersion);
    // Back to English.
    void Unload();

    bool IsLoaded() const { return m_installed != nullptr; }

private:
    std::unique_ptr<QTranslator> m_installed;
};
