/*
 * Moves the program's texts between English and the catalogue languages by installing Qt
 * translators and keeping StringTable's language in step. ReadCatalogue reads a catalogue without
 * installing it, RefuseOtherVersion compares its version with the program's, and Install replaces
 * whatever is in use. Load unloads first, so a failure leaves English; Switch changes nothing
 * until the new catalogue has passed both tests. A set m_installed marks a language as in use, and
 * Unload depends on it.
 */
#include "app/startup/LanguageModule.h"

#include "app/AppProfile.h"
#include "app/AppStrings.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"
#include "platform/strings/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace {
// The numbers are stored in the profile, so renumbering an entry would change what saved settings
// mean. The order here is also the order Available returns.
const std::array<LanguageChoice, 4> kChoices = {{
    {1, "it", "velmaro_it.qm"},
    {2, "de", "velmaro_de.qm"},
    {3, "fr", "velmaro_fr.qm"},
    {4, "es", "velmaro_es.qm"},
}};
const QString kEnglish = QStringLiteral("en");
// The message every catalogue carries with the program version it was built for.
const char* const kVersionContext = "LanguageModule";
// Context and key must match the catalogues exactly; a lookup that finds nothing gives an empty
// version.
const char* const kVersionKey = "ProductVersion";
} // namespace

const LanguageChoice* LanguageModule::Choice(int language)
{
    for (const LanguageChoice& choice : kChoices) {
        if (choice.language == language)
            return &choice;
    }
    return nullptr;
}

QString LanguageModule::CatalogueFolder(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("translations"));
}

QString LanguageModule::CatalogueVersion(const QTranslator& catalogue)
{
    return catalogue.translate(kVersionContext, kVersionKey);
}

LanguageModule::LanguageModule() = default;

// Destruction also returns StringTable to English, so the object must live as long as its language
// is wanted.
LanguageModule::~LanguageModule() { Unload(); }

std::vector<int> LanguageModule::Available(const QString& folder)
{
    std::vector<int> languages;
    for (const LanguageChoice& choice : kChoices) {
        QTranslator catalogue;
        // Loaded only as a test and dropped again. A catalogue that names no version is still
        // listed, though Load and Switch then answer Missing.
        if (catalogue.load(QDir(folder).filePath(QString::fromLatin1(choice.catalogue))))
            languages.push_back(choice.language);
    }
    return languages;
}

std::unique_ptr<QTranslator> LanguageModule::ReadCatalogue(const LanguageChoice& choice, const QString& folder)
{
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QDir(folder).filePath(QString::fromLatin1(choice.catalogue))))
        return nullptr;
    // A catalogue without a version counts as unreadable, so the callers return Missing and no
    // message appears.
    if (CatalogueVersion(*catalogue).isEmpty())
        return nullptr;
    return catalogue;
}

bool LanguageModule::RefuseOtherVersion(const QTranslator& catalogue, const QString& programVersion)
{
    const QString moduleVersion = CatalogueVersion(catalogue);
    // The texts must be identical: "2.1" and "2.1.0" count as different versions.
    if (moduleVersion == programVersion)
        return false;
    // The three values are filled in by one arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    ShowMessage(LoadString(IDS_LANGUAGE_VERSION_MISMATCH)
                    .arg(QDir::toNativeSeparators(catalogue.filePath()), moduleVersion, programVersion),
                MessageButtons::Ok, MessageIcon::Error);
    return true;
}

// Texts of Qt's print dialog that our catalogues translate again, because Qt's own catalogue gives
// two of the dialog's items one mnemonic in some languages. Our catalogue is asked first.
[[maybe_unused]] constexpr const char* kQtPrintDialogTexts[][2] = {
    QT_TRANSLATE_NOOP3("QPrintWidget", "&Name:", ""),
    QT_TRANSLATE_NOOP3("QPrintWidget", "Output &file:", ""),
    QT_TRANSLATE_NOOP3("QPrintWidget", "P&roperties", ""),
    QT_TRANSLATE_NOOP3("QPrintDialog", "&Options <<", ""),
    QT_TRANSLATE_NOOP3("QPrintDialog", "&Options >>", ""),
    QT_TRANSLATE_NOOP3("QPrintDialog", "&Print", ""),
};

void LanguageModule::Install(const LanguageChoice& choice, std::unique_ptr<QTranslator> catalogue)
{
    // Clears the old Qt texts too; otherwise they would remain when the new language has none of
    // its own.
    Unload();
    const QString code = QString::fromLatin1(choice.code);
    auto qtTexts = std::make_unique<QTranslator>();
    // For "de" this looks for qtbase_de. Failing to find it is no error: m_qtTexts stays null and
    // the program's own catalogue is installed all the same.
    if (qtTexts->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts.get());
        m_qtTexts = std::move(qtTexts);
    }
    // Installed last, so that it is asked first.
    QCoreApplication::installTranslator(catalogue.get());
    m_installed = std::move(catalogue);
    // HelpPage::Show also picks its page by this code.
    StringTable::Instance().SetLanguage(code);
}

LanguageModule::Outcome LanguageModule::Load(int language, const QString& folder, const QString& programVersion)
{
    Unload();
    const LanguageChoice* choice = Choice(language);
    if (!choice)
        return Outcome::English;
    std::unique_ptr<QTranslator> catalogue = ReadCatalogue(*choice, folder);
    // The stored setting is left alone here, so the language comes back at a later start once its
    // catalogue can be read.
    if (!catalogue)
        return Outcome::Missing;
    if (RefuseOtherVersion(*catalogue, programVersion)) {
        Profile::Instance().WriteInt(AppProfile::kApplicationKey, AppProfile::kLanguage, AppProfile::kLanguageDefault);
        return Outcome::VersionMismatch;
    }
    Install(*choice, std::move(catalogue));
    return Outcome::Loaded;
}

LanguageModule::Outcome LanguageModule::Switch(int language, const QString& folder, const QString& programVersion)
{
    Profile& profile = Profile::Instance();
    const LanguageChoice* choice = Choice(language);
    // Unknown values take this path as well as 0, so the profile ends up with the default rather
    // than the unknown number.
    if (!choice) {
        Unload();
        profile.WriteInt(AppProfile::kApplicationKey, AppProfile::kLanguage, AppProfile::kLanguageDefault);
        return Outcome::English;
    }
    std::unique_ptr<QTranslator> catalogue = ReadCatalogue(*choice, folder);
    if (!catalogue)
        return Outcome::Missing;
    if (RefuseOtherVersion(*catalogue, programVersion))
        return Outcome::VersionMismatch;
    // Written only after both tests, so a refused language does not replace the stored one.
    profile.WriteInt(AppProfile::kApplicationKey, AppProfile::kLanguage, language);
    Install(*choice, std::move(catalogue));
    return Outcome::Loaded;
}

void LanguageModule::Unload()
{
    // Install sets m_installed whenever it sets m_qtTexts, so without a module there are no Qt
    // texts to remove either.
    if (!m_installed)
        return;
    // Each translator is taken out of the application before it is freed.
    QCoreApplication::removeTranslator(m_installed.get());
    m_installed.reset();
    if (m_qtTexts) {
        QCoreApplication::removeTranslator(m_qtTexts.get());
        m_qtTexts.reset();
    }
    StringTable::Instance().SetLanguage(kEnglish);
}
