// The interface languages beside the program's own English. A language module is a Qt
// translation catalogue next to the program ("translations/velmaro_<code>.qm") that translates
// the window texts and the numbered strings; it carries the program version it was built for,
// and a module of another version is refused. Qt's own catalogue of the language, where the
// system has it, translates the texts of Qt's standard dialogs and buttons beside it.
#pragma once

#include <QString>

#include <memory>
#include <vector>

class QTranslator;

struct LanguageChoice {
    int language;               // the profile value "Language"
    const char* code;           // the language code, "de"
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

    // The languages besides English whose catalogues in `folder` can be loaded, whatever their
    // version, in the order of their values.
    static std::vector<int> Available(const QString& folder);

    // The start-up: installs the module of `language` from `folder` when its version equals
    // `programVersion`; otherwise the English texts stay. A module of another version is refused
    // with a message and "Language" is reset to 0, so that the next start uses English without
    // asking again.
    Outcome Load(int language, const QString& folder, const QString& programVersion);
    // A language picked while the program runs. English unloads the module and writes 0 to
    // "Language", without a version test. Another language whose catalogue holds
    // `programVersion` is written to "Language" and installed in place of the module in use. A
    // catalogue of another version is refused with a message, and one that cannot be read
    // silently; either way the module, "Language" and the texts stay as they were.
    Outcome Switch(int language, const QString& folder, const QString& programVersion);
    // Back to English.
    void Unload();

    bool IsLoaded() const { return m_installed != nullptr; }

private:
    // The catalogue of a language, read but not installed; none when it cannot be read or
    // names no version.
    static std::unique_ptr<QTranslator> ReadCatalogue(const LanguageChoice& choice, const QString& folder);
    // Tells the user that the catalogue is of another version; true when it is.
    static bool RefuseOtherVersion(const QTranslator& catalogue, const QString& programVersion);
    void Install(const LanguageChoice& choice, std::unique_ptr<QTranslator> catalogue);

    std::unique_ptr<QTranslator> m_installed;
    std::unique_ptr<QTranslator> m_qtTexts;
};
