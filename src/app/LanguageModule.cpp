/*
 * Switches the interface language by installing a Qt translator and setting the string table's
 * language together, so that both kinds of text agree. Load first returns to English, then checks
 * the catalogue step by step and installs it only at the end, so each early return leaves English
 * in place. The one installed translator is owned here until Unload or destruction.
 */
#include "app/LanguageModule.h"

#include "app/AppProfile.h"
#include "app/AppStrings.h"
#include "platform/MessageService.h"
#include "platform/Profile.h"
#include "platform/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <array>

namespace {
const std::array<LanguageChoice, 4> kChoices = {{
    {1, "it", "velmaro_it.qm"},
    {2, "de", "velmaro_de.qm"},
    {3, "fr", "velmaro_fr.qm"},
    {4, "es", "velmaro_es.qm"},
}};
const QString kEnglish = QStringLiteral("en");
// The message every catalogue carries with the program version it was built for.
const char* const kVersionContext = "LanguageModule";
const char* const kVersionKey = "ProductVersion";
} // namespace

const LanguageChoice* LanguageModule::Choice(int language)
{
    for (const LanguageChoice& choice : kChoices) {
        if (choice.language == language)
            return &choice;
    }
    // The pointers returned above lead into a static table and stay valid; null means English to
    // Load.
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

LanguageModule::~LanguageModule() { Unload(); }

LanguageModule::Outcome LanguageModule::Load(int language, const QString& folder, const QString& programVersion)
{
    Unload();
    const LanguageChoice* choice = Choice(language);
    if (!choice)
        return Outcome::English;
    const QString path = QDir(folder).filePath(QString::fromLatin1(choice->catalogue));
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(path))
        return Outcome::Missing;
    // translate gives an empty string when the catalogue lacks the key, so a catalogue without a
    // version is treated like a missing one.
    const QString moduleVersion = CatalogueVersion(*catalogue);
    if (moduleVersion.isEmpty())
        return Outcome::Missing;
    if (moduleVersion != programVersion) {
        // The previous language is already unloaded here, so a switch from another language
        // reports this in English.
        ShowMessage(LoadString(IDS_LANGUAGE_VERSION_MISMATCH)
                        .arg(QDir::toNativeSeparators(path), moduleVersion, programVersion),
                    MessageButtons::Ok, MessageIcon::Error);
        Profile::Instance().WriteInt(AppProfile::kApplicationKey, AppProfile::kLanguage, AppProfile::kLanguageDefault);
        return Outcome::VersionMismatch;
    }
    // Qt does not take ownership of the translator. Moving the unique_ptr afterwards keeps the
    // object at the same address, so the installed pointer stays good.
    QCoreApplication::installTranslator(catalogue.get());
    m_installed = std::move(catalogue);
    StringTable::Instance().SetLanguage(QString::fromLatin1(choice->code));
    return Outcome::Loaded;
}

void LanguageModule::Unload()
{
    // With nothing installed the string table's language is left untouched.
    if (!m_installed)
        return;
    // The translator is taken out of the application before it is deleted.
    QCoreApplication::removeTranslator(m_installed.get());
    m_installed.reset();
    StringTable::Instance().SetLanguage(kEnglish);
}
