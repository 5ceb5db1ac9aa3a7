#include "UrlRecorder.h"
#include "support/ScratchProfile.h"

#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/commands/CommandKeys.h"
#include "app/startup/HelpPage.h"
#include "app/startup/HelpWindow.h"
#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/base/OptionPage.h"
#include "dialogs/section-options/CDialogOpts.h"
#include "dialogs/section-options/COptsPage6.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/CommandRouter.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

struct HelpFixture : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    QTemporaryDir program;
    UrlRecorder browser;

    void SetUp() override
    {
        ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
        app.ProgramFolder = program.path() + u'/';
    }
    QString PagePath() const { return HelpPage::Path(app.ProgramFolder); }
    // A help page of a language, with a link to another page beside it.
    void InstallPage(const QString& language = QStringLiteral("en"))
    {
        ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("help")));
        QFile page(HelpPage::Path(app.ProgramFolder, language));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>Velmaro Help</title></head><body><h1>Contents</h1>"
                   "<p><a href=\"keys.html\">The keys</a></p></body></html>");
        QFile keys(program.filePath(QStringLiteral("help/keys.html")));
        ASSERT_TRUE(keys.open(QIODevice::WriteOnly));
        keys.write("<html><body><h1>Keys</h1><p><kbd>F1</kbd> shows this help.</p></body></html>");
    }
    CMainFrame& Frame() { return *app.MainFrame(); }
    // The page the help window shows.
    QUrl Shown() const
    {
        const HelpWindow* window = HelpPage::Window();
        return window && window->isVisible() ? window->Browser()->source() : QUrl();
    }
};

// The page opens in the program's own window, whether the desktop has a browser or not.
TEST_F(HelpFixture, HelpContentsShowsThePageInTheHelpWindowAndItsLinksAreFollowedThere)
{
    InstallPage();
    EXPECT_EQ(PagePath(), program.path() + QStringLiteral("/help/index.html"));
    EXPECT_TRUE(Frame().Router().Execute(ID_HELP_CONTENTS));
    EXPECT_EQ(Shown(), QUrl::fromLocalFile(PagePath()));
    EXPECT_TRUE(browser.opened.empty()) << "no outside browser is needed";
    HelpWindow& window = *HelpPage::Window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velmaro Help"));

    // The user clicks the link.
    QTextBrowser& text = *window.Browser();
    const QTextCursor link = text.document()->find(QStringLiteral("The keys"));
    ASSERT_FALSE(link.isNull());
    QTextCursor inside(text.document());
    inside.setPosition(link.selectionStart() + 2);
    QTest::mouseClick(text.viewport(), Qt::LeftButton, Qt::NoModifier, text.cursorRect(inside).center());
    EXPECT_EQ(Shown(), QUrl::fromLocalFile(program.filePath(QStringLiteral("help/keys.html"))));
    EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("shows this help")));
    EXPECT_TRUE(window.BackButton()->isEnabled());
    window.BackButton()->click();
    EXPECT_EQ(Shown(), QUrl::fromLocalFile(PagePath()));
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_TRUE(messages->messages.empty());

    // Asked again, the one window shows the page again.
    EXPECT_TRUE(Frame().Router().Execute(ID_HELP_CONTENTS));
    EXPECT_EQ(HelpPage::Window(), &window);
}

// The page of the language in use, where there is one; else the English page.
TEST_F(HelpFixture, HelpContentsShowsThePageOfTheLanguageInUse)
{
    InstallPage();
    InstallPage(QStringLiteral("de"));
    const QString german = program.path() + QStringLiteral("/help/index_de.html");
    ASSERT_EQ(HelpPage::Path(app.ProgramFolder, QStringLiteral("de")), german);
    const struct {
        const char* language;
        QString opened;
    } cases[] = {{"de", german}, {"fr", PagePath()}, {"en", PagePath()}};
    for (const auto& c : cases) {
        StringTable::Instance().SetLanguage(QString::fromLatin1(c.language));
        EXPECT_TRUE(Frame().Router().Execute(ID_HELP_CONTENTS));
        EXPECT_EQ(Shown(), QUrl::fromLocalFile(c.opened)) << c.language;
    }
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(HelpFixture, EscapeClosesTheHelpWindowWhereverItsFocusIs)
{
    InstallPage();
    for (const bool onPage : {true, false}) {
        ASSERT_TRUE(Frame().Router().Execute(ID_HELP_CONTENTS));
        const QPointer<HelpWindow> window = HelpPage::Window();
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* focus = onPage ? static_cast<QWidget*>(window->Browser()) : window;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(window && window->isVisible()) << (onPage ? "from the page" : "from the window");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HelpFixture, F1InASheetReachesTheHelpWindowThroughTheMainWindow)
{
    InstallPage();
    CMyPropertySheet sheet(&Frame());
    sheet.AddPage(new QWidget, QStringLiteral("Measure"));
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    QTest::keyClick(&sheet, Qt::Key_F1);
    EXPECT_EQ(Shown(), QUrl::fromLocalFile(PagePath()));
}

TEST_F(HelpFixture, AMissingPageIsReportedAndNothingOpens)
{
    EXPECT_FALSE(HelpPage::Show());
    EXPECT_EQ(Shown(), QUrl());
    EXPECT_TRUE(browser.opened.empty());
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_TRUE(messages->messages[0].text.contains(PagePath())) << qPrintable(messages->messages[0].text);
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
}

// "Open in Browser" shows where the desktop has a browser, and hands it the page shown.
TEST_F(HelpFixture, OpenInBrowserHandsThePageShownToTheBrowser)
{
    InstallPage();
    for (const bool available : {false, true}) {
        HelpWindow window(available, &Frame());
        window.ShowPage(PagePath());
        EXPECT_EQ(window.OpenInBrowserButton()->isVisible(), available);
    }
    HelpWindow window(true, &Frame());
    window.ShowPage(PagePath());
    window.OpenInBrowserButton()->click();
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], QUrl::fromLocalFile(PagePath()));
}

TEST(HelpPage, TheBuildPlacesThePageBesideTheProgram)
{
    // The program sits at the top of the build folder, beside the test artefacts.
    QDir build(QStringLiteral(VELMARO_TEST_OUTPUT));
    ASSERT_TRUE(build.cdUp());
    QFile page(HelpPage::Path(build.path() + u'/'));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << qPrintable(page.fileName());
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<title>Velmaro Help</title>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<kbd>F1</kbd>")));
    for (const char* language : {"it", "de", "fr", "es"})
        EXPECT_TRUE(QFile::exists(HelpPage::Path(build.path() + u'/', QString::fromLatin1(language)))) << language;
}

// Every key combination a page names, in every language, is a key of a command, as the program
// has it out of the box (Redo has both Ctrl+Shift+Z and Ctrl+Y); the pages give the first steps.
TEST(HelpPage, TheKeysThePagesNameAreTheProgramsKeys)
{
    QDir build(QStringLiteral(VELMARO_TEST_OUTPUT));
    ASSERT_TRUE(build.cdUp());
    const CommandKeys keys;
    EXPECT_EQ(keys.Holder(QKeySequence(QStringLiteral("Ctrl+Y"))), int(ID_EDIT_REDO));
    EXPECT_EQ(keys.Holder(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))), int(ID_EDIT_REDO));
    static const QRegularExpression named(QStringLiteral("<kbd>((?:Ctrl|Alt|Shift)\\+[^<]+|F[0-9]+)</kbd>"));
    for (const char* language : {"en", "it", "de", "fr", "es"}) {
        QFile page(HelpPage::Path(build.path() + u'/', QString::fromLatin1(language)));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << language;
        const QString text = QString::fromUtf8(page.readAll());
        int checked = 0;
        for (auto match = named.globalMatch(text); match.hasNext();) {
            const QString key = match.next().captured(1);
            EXPECT_NE(keys.Holder(QKeySequence(key, QKeySequence::PortableText)), 0) << language << ": " << qPrintable(key);
            ++checked;
        }
        EXPECT_GT(checked, 0) << language;
        // The step of the selection by Ctrl+click, in whatever words.
        EXPECT_TRUE(text.contains(QStringLiteral("<kbd>Ctrl</kbd>+"))) << language << " gives the first steps";
        if (QLatin1String(language) == QLatin1String("en")) {
            for (const char* step : {"rhythm line", "Ctrl</kbd>+click", "Meter page", "Section page",
                                     "moves past the new note by itself", "drag to its last note"})
                EXPECT_TRUE(text.contains(QString::fromLatin1(step))) << "the first steps tell of " << step;
        }
    }
}

// The sheet File > New opens and the pages of its section, instrument, tablature style and staves,
// named as the program shows them in the language of the catalogue loaded.
QStringList NewDocumentSheetNames(const QString& language)
{
    QTranslator programTexts;
    if (language != QLatin1String("en") &&
        !programTexts.load(QStringLiteral("velmaro_") + language, QStringLiteral(VELMARO_TRANSLATIONS)))
        return {};
    QCoreApplication::installTranslator(&programTexts);
    CDialogOpts sheet;
    sheet.AddInstrumentPage(new COptsPage6(COptsPage6::Binding::Unbound));
    // Section, Styles and Staves are the first, second and fourth page; Instrument comes last.
    const QList<OptionPage*>& pages = sheet.Pages();
    const QStringList names{sheet.windowTitle(), pages.at(0)->Title(), pages.at(1)->Title(), pages.at(3)->Title(),
                            pages.last()->Title()};
    QCoreApplication::removeTranslator(&programTexts);
    return names;
}

// The first steps answer a newcomer's first hour in every language: a new document's tablature, how
// to change it, a note, a chord, a voice's notes and lyrics with a second verse, a rest, a bar line,
// slurs, seeing the pages and printing them, with the name the print dialog gives its PDF writer in
// that language.
TEST(HelpPage, TheFirstStepsAnswerTheFirstHourInEveryLanguage)
{
    QDir build(QStringLiteral(VELMARO_TEST_OUTPUT));
    ASSERT_TRUE(build.cdUp());
    const struct {
        const char* language;
        const char* newDocumentStyle;
        // How the lyrics step names a second verse, and the key that starts it.
        const char* secondVerse;
        const char* enter;
    } languages[] = {{"en", "Italian tablature", "second verse", "Enter"},
                     {"it", "intavolatura italiana", "seconda strofa", "Invio"},
                     {"de", "italienischer Tabulatur", "zweite Strophe", "Eingabe"},
                     {"fr", "tablature italienne", "second couplet", "Entr\u00E9e"},
                     {"es", "tablatura italiana", "segunda estrofa", "Intro"}};
    const char* const steps[] = {"new-document", "tablature-style", "note", "chord", "staff-notation", "lyrics",
                                 "rest", "bar-line", "slurs", "preview", "print"};
    for (const auto& l : languages) {
        const QString language = QString::fromLatin1(l.language);
        QFile page(HelpPage::Path(build.path() + u'/', language));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << l.language;
        const QString text = QString::fromUtf8(page.readAll());
        // An item's text as the page shows it, its blanks and line breaks each one blank.
        const auto item = [&](const char* id) {
            const QRegularExpression pattern(QStringLiteral("<li id=\"%1\">(.*?)</li>").arg(QLatin1String(id)),
                                             QRegularExpression::DotMatchesEverythingOption);
            return pattern.match(text).captured(1).simplified();
        };
        for (const char* step : steps)
            EXPECT_FALSE(item(step).isEmpty()) << l.language << " tells of " << step;
        EXPECT_TRUE(item("new-document").contains(QString::fromUtf8(l.newDocumentStyle))) << l.language;
        const QString lyrics = item("lyrics");
        EXPECT_TRUE(lyrics.contains(QString::fromUtf8(l.secondVerse))
                    && lyrics.contains(QStringLiteral("<kbd>%1</kbd>").arg(QString::fromUtf8(l.enter))))
            << l.language << " tells how a second verse is written";
        const QStringList sheetNames = NewDocumentSheetNames(language);
        ASSERT_EQ(sheetNames.size(), 5) << l.language << ": the program's catalogue loads";
        for (const QString& name : sheetNames)
            EXPECT_TRUE(item("new-document").contains(name)) << l.language << ": File > New shows " << qPrintable(name);
        QTranslator qtTexts;
        if (language != QLatin1String("en")) {
            ASSERT_TRUE(qtTexts.load(QStringLiteral("qtbase_") + language,
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                << l.language;
        }
        QString pdfWriter = qtTexts.translate("QPrintDialog", "Print to File (PDF)");
        if (pdfWriter.isEmpty())
            pdfWriter = QStringLiteral("Print to File (PDF)");
        EXPECT_TRUE(item("print").contains(pdfWriter)) << l.language << ": " << qPrintable(pdfWriter);
    }
}

} // namespace
