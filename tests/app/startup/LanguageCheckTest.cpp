// Every window of the program in each language, as the program tour shows them offscreen: no text
// left in English, no label or button too narrow for its text (at the default font and at 125%),
// no mnemonic letter shared within a menu or a window, and every text of the sources translated in
// the language's catalogue with its fields and mnemonic kept. The attribute boxes are left open
// across the switch to the language, and the main window's title is the language's own.
//
// A language is checked once its translator has marked it finished in
// res/translations/finished.txt; until then its checks are skipped, and
//     VELMARO_CHECK_LANGUAGE=<code> test_app --gtest_filter='Languages*'
// runs them anyway, listing what is left to do. English and a pseudo-language, in which every
// text the sources mark is changed and half as long again, are checked always: a text that stays
// English in the pseudo-language bypasses the catalogues.
#include "app/DocumentFileFixture.h"
#include "app/ProgramTour.h"
#include "app/ShownTexts.h"
#include "TsCatalogue.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/commands/CommandCatalog.h"
#include "app/startup/HelpPage.h"
#include "app/startup/LanguageModule.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/section-options/CInstrumentTuningSheet.h"
#include "model/sections/Piece.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMenu>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const QString kCatalogueSources = QStringLiteral(VELMARO_CATALOGUE_SOURCES);
const QString kFinishedList = kCatalogueSources + QStringLiteral("/finished.txt");

// Names, abbreviations and words that stay as they are in every language.
const QStringList kSameInEveryLanguage = {
    QStringLiteral("OK"),  QStringLiteral("Velmaro"), QStringLiteral("VELMARO"), QStringLiteral("MIDI"),
    QStringLiteral("SVG"), QStringLiteral("PDF"),     QStringLiteral("RTF"),     QStringLiteral("SoundFont"),
    QStringLiteral("FluidSynth"),
    // The font chooser's sample, and the document's font faces, which a system may lack.
    QStringLiteral("AaBbYyZz"), QStringLiteral("Times New Roman"),
    // The Languages dialog names each language in its own tongue.
    QStringLiteral("English"), QStringLiteral("Italiano"), QStringLiteral("Deutsch"), QStringLiteral("Fran\u00e7ais"),
    QStringLiteral("Espa\u00f1ol"),
};

// The language codes of the profile value "Language".
const std::map<QString, int> kLanguageValues = {
    {QStringLiteral("it"), 1}, {QStringLiteral("de"), 2}, {QStringLiteral("fr"), 3}, {QStringLiteral("es"), 4}};

// A language's line in the list of finished languages: "de finished".
bool MarkedFinished(const QString& code)
{
    QFile list(kFinishedList);
    if (!list.open(QIODevice::ReadOnly))
        return false;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n')) {
        const QStringList words = line.simplified().split(u' ');
        if (words.size() == 2 && words[0] == code)
            return words[1] == QStringLiteral("finished");
    }
    return false;
}

bool Requested(const QString& code) { return qEnvironmentVariable("VELMARO_CHECK_LANGUAGE") == code; }

// What one walk through the program saw.
struct Seen {
    std::map<QString, ShownTexts> texts;
    QStringList cut;
    QStringList shared;
    QStringList missing;
};

void LookAtMenu(const QString& name, const QMenu& menu, Seen& seen)
{
    for (const QString& letter : SharedMnemonics(menu.actions()))
        seen.shared << name + QStringLiteral(": ") + letter;
    int index = 0;
    for (const QAction* action : menu.actions()) {
        if (action->menu())
            LookAtMenu(QStringLiteral("%1/%2").arg(name).arg(index), *action->menu(), seen);
        ++index;
    }
}

Seen Walk(CVelmaroApp& app)
{
    Seen seen;
    ProgramTour tour;
    tour.look = [&seen](const QString& name, QWidget& window) {
        CollectTexts(window, seen.texts[name]);
        for (const QString& line : CutTexts(window))
            seen.cut << name + QStringLiteral(": ") + line;
        for (const QString& line : SharedMnemonics(window))
            seen.shared << name + QStringLiteral(": ") + line;
    };
    tour.lookMenu = [&seen](const QString& name, const QMenu& menu) {
        CollectMenuTexts(menu, seen.texts[name], name);
        LookAtMenu(name, menu, seen);
    };
    tour.lookMenuBar = [&seen](const QString& name, const QWidget& menuBar) {
        for (const QString& line : SharedMnemonics(menuBar.actions()))
            seen.shared << name + QStringLiteral(": ") + line;
    };
    seen.missing = tour.Walk(app);
    return seen;
}

// The text as a user reads it: no mnemonic mark, no markup.
QString Plain(const QString& text)
{
    static const QRegularExpression markup(QStringLiteral("<[^<>]*>"));
    return CommandCatalog::WithoutMnemonic(text).remove(markup);
}

// The texts of a catalogue that its translator kept as they are in English, as patterns in which a
// field matches anything.
void AddKeptTexts(const Catalogue& catalogue, std::vector<QRegularExpression>& kept)
{
    for (const CatalogueMessage& message : catalogue.messages) {
        if (message.Open() || message.translation != message.source)
            continue;
        QString pattern = QRegularExpression::escape(Plain(message.source));
        // The escaped pattern writes a field's '%' as "\\%".
        pattern.replace(QRegularExpression(QStringLiteral("\\\\?%(L?[0-9]{1,2}|[a-z])")), QStringLiteral(".*"));
        kept.emplace_back(QRegularExpression::anchoredPattern(pattern));
    }
}

// Qt's own catalogue of a language, which translates Qt's dialogs and buttons, as a source file.
std::optional<Catalogue> QtCatalogue(const QString& code)
{
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(code);
    const QTemporaryDir folder;
    const QString ts = folder.filePath(QStringLiteral("qtbase.ts"));
    const QString lconvert = QFileInfo(QStringLiteral(VELMARO_LRELEASE)).dir().filePath(QStringLiteral("lconvert"));
    if (QProcess::execute(lconvert, {QStringLiteral("-i"), qm, QStringLiteral("-o"), ts}) != 0)
        return std::nullopt;
    return TsCatalogue::Read(ts);
}

// What may show the same in English and in another language.
struct SameInBoth {
    // Whole texts: the names of fonts and of paper sizes as Qt gives them.
    QSet<QString> names;
    // Names and the document's own texts within a text.
    QStringList words;
    // Whole texts that a translator (ours or Qt's) kept as they are.
    std::vector<QRegularExpression> kept;
};

// The words of a text that may be English: neither names nor the document's texts, nor roman
// numerals (which number the barré positions); two letters in a row make a word, as note and
// tablature letters stand alone.
QStringList Words(const QString& text, const SameInBoth& same)
{
    QString plain = Plain(text);
    for (const QString& name : same.words)
        plain.replace(name, QStringLiteral(" "));
    // File patterns ("*.mid") are the same in every language.
    static const QRegularExpression patterns(QStringLiteral("\\*\\.\\w+"));
    plain.remove(patterns);
    QStringList words;
    static const QRegularExpression letters(QStringLiteral("\\p{L}{2,}"));
    auto matches = letters.globalMatch(plain);
    while (matches.hasNext()) {
        const QString word = matches.next().captured();
        static const QRegularExpression roman(QStringLiteral("^[IVXLC]+$"));
        if (!roman.match(word).hasMatch())
            words << word;
    }
    return words;
}

// Whether a text holds words or abbreviations ("b.") besides names, the document's texts and file
// extensions; lone letters (note names, tablature letters) and roman numerals are none.
bool HoldsWords(const QString& text, const SameInBoth& same)
{
    QString plain = Plain(text);
    for (const QString& name : same.words)
        plain.replace(name, QStringLiteral(" "));
    static const QRegularExpression extensions(QStringLiteral("\\*?\\.\\w+"));
    plain.remove(extensions);
    static const QRegularExpression token(QStringLiteral("\\p{L}+\\.?"));
    static const QRegularExpression roman(QStringLiteral("^[IVXLC]+$"));
    auto matches = token.globalMatch(plain);
    while (matches.hasNext()) {
        const QString word = matches.next().captured();
        if ((word.size() > 1 && !roman.match(word).hasMatch()) || word.endsWith(u'.'))
            return true;
    }
    return false;
}

// Whether a text shown in another language is still English where the English program shows
// `english`. Word by word, any English word left is a fault (as in the pseudo-language, which
// changes every word it translates, and where Qt's own texts keep short words such as "in");
// else the whole text must be the same.
bool StillEnglish(const QString& english, const QString& shown, const SameInBoth& same, bool wordByWord)
{
    if (!wordByWord && shown != english)
        return false;
    const QString plain = Plain(shown);
    if (same.names.contains(plain) || QFileInfo(plain).isAbsolute())
        return false;
    // Entries of a numbered list ("42.   Viola") are kept as their names are.
    static const QRegularExpression listNumber(QStringLiteral("^\\d+\\.\\s+"));
    const QString entry = QString(plain).remove(listNumber);
    for (const QRegularExpression& pattern : same.kept) {
        if (pattern.match(plain).hasMatch() || pattern.match(entry).hasMatch())
            return false;
    }
    // Keys as Qt names them.
    const QKeySequence keys = QKeySequence::fromString(plain, QKeySequence::NativeText);
    if (!keys.isEmpty() && keys.toString(QKeySequence::NativeText) == plain)
        return false;
    // The pseudo-language changes every text it translates, the shortest too ("b. %1").
    if (wordByWord && shown == english && HoldsWords(shown, same))
        return true;
    const QStringList words = Words(shown, same);
    if (!wordByWord)
        return !words.isEmpty();
    const QStringList englishWords = Words(english, same);
    static const QRegularExpression vowel(QStringLiteral("[aeiouyAEIOUY]"));
    return std::any_of(words.begin(), words.end(),
                       [&](const QString& word) { return word.size() > 2 && word.contains(vowel) && englishWords.contains(word); });
}

QString Listed(const QStringList& lines) { return lines.join(QStringLiteral("\n  ")); }

struct Languages : DocumentFixture {
    QString documentPath;
    QStringList documentTexts;
    std::unique_ptr<InstrumentTuningSheet> previousTuningSheet;
    // A default QFont is the application's font of the moment, so the one before is kept.
    const QFont originalFont = QApplication::font();

    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The Instrument Tuning sheet as the program installs it.
        previousTuningSheet = InstrumentTuningSheet::Install(std::make_unique<InstrumentTuningSheetDialog>());
        documentPath = FilePath(QStringLiteral("tour.qv3"));
        ASSERT_TRUE(ProgramTour::SaveDocument(documentPath));
        documentTexts = {QStringLiteral("Fantasia"), QStringLiteral("Gagliarda"), QStringLiteral("tour")};
        ASSERT_NE(app.OpenDocumentFile(documentPath), nullptr);
        app.MainFrame()->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        QApplication::setFont(originalFont);
        InstrumentTuningSheet::Install(std::move(previousTuningSheet));
        DocumentFixture::TearDown();
    }

    // Switches the program to a language whose catalogues lie in "translations" below a folder,
    // with both attribute boxes open, which the tour then finds in the new language.
    void UseLanguage(const QString& code, const QString& programFolder)
    {
        CommandRouter& router = app.MainFrame()->Router();
        ASSERT_NE(ProgramTour::ActiveView(app), nullptr);
        ASSERT_TRUE(router.Execute(ID_VIEW_MEASURE_ATTRIBUTES) && router.Execute(ID_VIEW_NOTE_ATTRIBUTES));
        app.ProgramFolder = programFolder;
        app.SetLanguage(kLanguageValues.at(code));
        ASSERT_EQ(StringTable::Instance().Language(), code) << "the catalogue of " << qPrintable(code) << " loads";
    }

    // The program's texts at 125 % of the default font.
    static void EnlargeFont()
    {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * 1.25);
        QApplication::setFont(font);
    }

    // What may show the same in English and in the language now in force.
    SameInBoth Same(const std::optional<Catalogue>& catalogue, const QString& code) const
    {
        SameInBoth same;
        for (const QString& family : QFontDatabase::families())
            same.names.insert(family);
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
            same.names.insert(QPageSize::name(QPageSize::PageSizeId(id)));
        same.words = documentTexts + kSameInEveryLanguage;
        // The longer names first, so that a name holding a shorter one goes whole.
        std::sort(same.words.begin(), same.words.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        if (catalogue)
            AddKeptTexts(*catalogue, same.kept);
        if (const std::optional<Catalogue> qt = QtCatalogue(code))
            AddKeptTexts(*qt, same.kept);
        return same;
    }

    // The English texts that another language still shows, window by window.
    static QStringList EnglishLeft(const Seen& english, const Seen& other, const SameInBoth& same, bool wordByWord)
    {
        QStringList left;
        for (const auto& [window, texts] : other.texts) {
            const auto englishWindow = english.texts.find(window);
            if (englishWindow == english.texts.end())
                continue;
            for (const auto& [key, text] : texts) {
                const auto englishText = englishWindow->second.find(key);
                if (englishText != englishWindow->second.end() && StillEnglish(englishText->second, text, same, wordByWord))
                    left << QStringLiteral("%1: %2: \"%3\"").arg(window, key, text);
            }
        }
        return left;
    }
};

TEST_F(Languages, EnglishFitsItsWindowsAndSharesNoMnemonic)
{
    for (const bool enlarged : {false, true}) {
        if (enlarged)
            EnlargeFont();
        const Seen seen = Walk(app);
        const char* font = enlarged ? "at 125%" : "at the default font";
        EXPECT_TRUE(seen.missing.empty()) << "not shown: " << qPrintable(seen.missing.join(u','));
        EXPECT_TRUE(seen.cut.empty()) << font << ", cut:\n  " << qPrintable(Listed(seen.cut));
        if (!enlarged) {
            EXPECT_TRUE(seen.shared.empty()) << "shared mnemonics:\n  " << qPrintable(Listed(seen.shared));
        }
    }
}

// The pseudo-language changes every text that goes through a catalogue, so a text the program
// shows unchanged never reaches one; its texts are half as long again, as a longer language's are.
TEST_F(Languages, EveryTextGoesThroughTheCataloguesAndLongerTextsFit)
{
    const Seen english = Walk(app);
    UseLanguage(QStringLiteral("de"), QStringLiteral(VELMARO_PSEUDO_PROGRAM_DIR "/"));
    for (const bool enlarged : {false, true}) {
        if (enlarged)
            EnlargeFont();
        const Seen pseudo = Walk(app);
        const char* font = enlarged ? "at 125%" : "at the default font";
        EXPECT_TRUE(pseudo.missing.empty()) << "not shown: " << qPrintable(pseudo.missing.join(u','));
        if (!enlarged) {
            const QStringList left = EnglishLeft(english, pseudo, Same(std::nullopt, QStringLiteral("de")), true);
            EXPECT_TRUE(left.empty()) << "not translatable:\n  " << qPrintable(Listed(left));
        }
        EXPECT_TRUE(pseudo.cut.empty()) << font << ", cut:\n  " << qPrintable(Listed(pseudo.cut));
    }
}

struct Language : Languages, ::testing::WithParamInterface<const char*> {
    QString Code() const { return QString::fromLatin1(GetParam()); }
    QString CataloguePath() const { return kCatalogueSources + QStringLiteral("/velmaro_%1.ts").arg(Code()); }
};

// Whatever the state of the translation, a translated text keeps its source's fields, mnemonic
// mark and (in the numbered strings) line breaks, which the program fills and splits.
TEST_P(Language, TranslationsKeepTheirFieldsAndMnemonics)
{
    const std::optional<Catalogue> catalogue = TsCatalogue::Read(CataloguePath());
    ASSERT_TRUE(catalogue.has_value()) << qPrintable(CataloguePath());
    QStringList faults;
    for (const CatalogueMessage& message : catalogue->messages) {
        const QString fault = TsCatalogue::Fault(message);
        if (!fault.isEmpty())
            faults << QStringLiteral("%1 \"%2\" -> \"%3\": %4").arg(message.context, message.source, message.translation, fault);
    }
    EXPECT_TRUE(faults.empty()) << qPrintable(Listed(faults));
}

TEST_P(Language, IsFinished)
{
    const std::optional<Catalogue> catalogue = TsCatalogue::Read(CataloguePath());
    const std::optional<Catalogue> sources = TsCatalogue::Read(QStringLiteral(VELMARO_CATALOGUE_TEMPLATE));
    ASSERT_TRUE(catalogue.has_value() && sources.has_value());

    // Every text of the sources, translated.
    std::map<std::tuple<QString, QString, QString>, const CatalogueMessage*> translated;
    for (const CatalogueMessage& message : catalogue->messages)
        translated[{message.context, message.source, message.comment}] = &message;
    QStringList untranslated;
    for (const CatalogueMessage& message : sources->messages) {
        const auto found = translated.find({message.context, message.source, message.comment});
        if (found == translated.end())
            untranslated << QStringLiteral("%1 \"%2\" (not in the catalogue yet: refresh it)").arg(message.context, message.source);
        else if (found->second->Open())
            untranslated << QStringLiteral("%1 %2 \"%3\"").arg(message.context, message.comment, message.source);
    }
    if (!MarkedFinished(Code()) && !Requested(Code()))
        GTEST_SKIP() << untranslated.size() << " texts to translate into " << GetParam()
                     << "; the language is not marked finished in res/translations/finished.txt (VELMARO_CHECK_LANGUAGE="
                     << GetParam() << " checks it anyway)";
    EXPECT_TRUE(untranslated.empty()) << untranslated.size() << " texts to translate:\n  " << qPrintable(Listed(untranslated));

    // The help page.
    QFile page(HelpPage::Path(QStringLiteral(VELMARO_TRANSLATIONS "/../"), Code()));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << qPrintable(page.fileName());
    EXPECT_FALSE(page.readAll().contains("name=\"translation\" content=\"unfinished\""))
        << qPrintable(page.fileName()) << " is marked unfinished";

    // Every window.
    const Seen english = Walk(app);
    const QString englishTitle = app.MainFrame()->windowTitle();
    UseLanguage(Code(), QStringLiteral(VELMARO_TRANSLATIONS "/../"));
    EXPECT_NE(app.MainFrame()->windowTitle(), englishTitle) << "the main window's title";
    const Seen other = Walk(app);
    EXPECT_TRUE(other.missing.empty()) << "not shown: " << qPrintable(other.missing.join(u','));
    const QStringList left = EnglishLeft(english, other, Same(catalogue, Code()), false);
    EXPECT_TRUE(left.empty()) << left.size() << " texts still English:\n  " << qPrintable(Listed(left));
    EXPECT_TRUE(other.shared.empty()) << "shared mnemonics:\n  " << qPrintable(Listed(other.shared));
    EXPECT_TRUE(other.cut.empty()) << "cut at the default font:\n  " << qPrintable(Listed(other.cut));
    EnlargeFont();
    const Seen enlarged = Walk(app);
    EXPECT_TRUE(enlarged.cut.empty()) << "cut at 125%:\n  " << qPrintable(Listed(enlarged.cut));
}

INSTANTIATE_TEST_SUITE_P(Languages, Language, ::testing::Values("it", "de", "fr", "es"));

} // namespace
