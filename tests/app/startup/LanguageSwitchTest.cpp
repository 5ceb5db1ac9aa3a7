/*
 * Tests switching the program's language while it runs, first on a bare LanguageModule and then
 * through Options > Language in a started application. Each test gets a temporary folder holding
 * catalogues in different states, built with lrelease, and a scratch profile. A switch is judged
 * by what it leaves behind: the outcome returned, the profile's "Language" value, the texts that
 * translation and StringTable now give, and the messages shown. The languages go by number: 0 is
 * English, 1 Italian, 2 German, 3 French and 4 Spanish. The command tests build on the same
 * fixture, so the catalogues must be made before the application is pointed at them.
 */
#include "support/ScratchProfile.h"

#include "app/NewDocumentAnswered.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "app/startup/LanguageModule.h"
#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/small/CDialogLanguages.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "platform/gui/desktop/WindowTitleRoom.h"
#include "support/ModalRuns.h"
#include "view/CVelmaroView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTabBar>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

const QString kVersion = QStringLiteral(VELMARO_VERSION);
// The mismatch tests hold only while the program's own version is something other than this.
const QString kOtherVersion = QStringLiteral("0.0.1");

QString Language() { return StringTable::Instance().Language(); }
// The default of -1 tells a setting that was not written from 0, which is written for English.
int LanguageSetting() { return Profile::Instance().GetInt(QString(), QStringLiteral("Language"), -1); }
// Asks the installed translators directly. When none of them knows the text, Qt gives back the
// source, so "&File" means that no catalogue is in force for it.
QString MenuFile() { return QCoreApplication::translate("MainMenu", "&File"); }

// A folder of language catalogues made for the test: "velmaro_<code>.qm", built with lrelease
// from a few texts and the program version the catalogue claims.
class Catalogues {
public:
    // Neither lrelease nor QFile creates missing folders, so the catalogue folder has to exist
    // before the first catalogue is written.
    Catalogues() { QDir().mkpath(Folder()); }
    QString Folder() const { return LanguageModule::CatalogueFolder(m_dir.path()); }
    QString ProgramFolder() const { return m_dir.path() + u'/'; }

    // `more` holds further contexts of the catalogue, as written in the file.
    void Make(const char* code, const QString& version, const QString& fileMenu, const QString& more = QString())
    {
        // The source lies beside the catalogue folder and not in it, so the folder that
        // Available() searches holds nothing but the .qm files.
        const QString ts = QDir(m_dir.path()).filePath(QStringLiteral("%1.ts").arg(QLatin1StringView(code)));
        QFile file(ts);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The menu text is escaped here ("&Datei" becomes "&amp;Datei"), but `more` goes in as it
        // is and must already be well-formed XML. The arg() call with several arguments fills all
        // the fields in one pass, so a "%1" inside an inserted text would stay as written.
        file.write(QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="%1">
<context><name>LanguageModule</name>
<message><source>ProductVersion</source><translation>%2</translation></message></context>
<context><name>MainMenu</name>
<message><source>&amp;File</source><translation>%3</translation></message></context>
%4
</TS>
)")
                       .arg(QLatin1StringView(code), version, fileMenu.toHtmlEscaped(), more)
                       .toUtf8());
        // lrelease is another process, so the text must be written out to the disk before it
        // starts.
        file.close();
        const QString qm = QDir(Folder()).filePath(QStringLiteral("velmaro_%1.qm").arg(QLatin1StringView(code)));
        ASSERT_EQ(QProcess::execute(QStringLiteral(VELMARO_LRELEASE), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm}), 0);
    }

    // A file where a catalogue should be that is none.
    void MakeDamaged(const char* code)
    {
        // The file has the name of a real catalogue, so loading fails on its content and not
        // because it is absent.
        QFile file(QDir(Folder()).filePath(QStringLiteral("velmaro_%1.qm").arg(QLatin1StringView(code))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a catalogue");
    }

private:
    QTemporaryDir m_dir;
};

struct LanguageSwitch : ::testing::Test {
    // The further German contexts give the command tests something to look at besides the menu: a
    // dialog title, a section tab and a page of an attribute box.
    void SetUp() override
    {
        // German of this version, French of another, Spanish damaged, no Italian.
        catalogues.Make("de", kVersion, QStringLiteral("&Datei"), QStringLiteral(R"(
<context><name>CDialogLanguages</name>
<message><source>Languages</source><translation>Sprachen der Benutzeroberfl\u00e4che</translation></message></context>
<context><name>StringTable/view</name>
<message><source>Section %d</source><comment>37663</comment><translation>Satz %d</translation></message></context>
<context><name>CBarAttribDialog</name>
<message><source>Meter</source><translation>Mensur</translation></message></context>)"));
        catalogues.Make("fr", kOtherVersion, QStringLiteral("&Fichier"));
        catalogues.MakeDamaged("es");
    }
    // Runs before the members are destroyed, so the module is unloaded while the catalogue folder
    // and the scratch profile still exist.
    void TearDown() override { module.Unload(); }

    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    Catalogues catalogues;
    LanguageModule module;
};

// French is listed although its version differs, because the version is tested at the switch and
// not here. Italian (1) has no file and Spanish (4) does not load. A folder that does not exist
// gives an empty list.
TEST_F(LanguageSwitch, TheCataloguesThatLoadAreAvailableWhateverTheirVersion)
{
    EXPECT_EQ(LanguageModule::Available(catalogues.Folder()), (std::vector<int>{2, 3}));
    EXPECT_TRUE(LanguageModule::Available(QDir(catalogues.Folder()).filePath(QStringLiteral("none"))).empty());
}

TEST_F(LanguageSwitch, AMatchingModuleIsWrittenAndInstalled)
{
    EXPECT_EQ(module.Switch(2, catalogues.Folder(), kVersion), LanguageModule::Outcome::Loaded);
    EXPECT_EQ(LanguageSetting(), 2);
    EXPECT_EQ(MenuFile(), QStringLiteral("&Datei"));
    EXPECT_EQ(Language(), QStringLiteral("de"));
    // Picking the language in use loads its module again.
    EXPECT_EQ(module.Switch(2, catalogues.Folder(), kVersion), LanguageModule::Outcome::Loaded);
    EXPECT_EQ(MenuFile(), QStringLiteral("&Datei"));
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(LanguageSwitch, AMismatchChangesNothing)
{
    // Starting from German tells "nothing changed" from a fall back to English, which would also
    // leave the French texts out.
    ASSERT_EQ(module.Switch(2, catalogues.Folder(), kVersion), LanguageModule::Outcome::Loaded);
    EXPECT_EQ(module.Switch(3, catalogues.Folder(), kVersion), LanguageModule::Outcome::VersionMismatch);
    ASSERT_EQ(messages->messages.size(), 1u);
    const QString text = messages->messages[0].text;
    // The message is expected in English although German is in force, since the German catalogue
    // made here has no translation for it.
    EXPECT_TRUE(text.startsWith(QStringLiteral("The file "))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("velmaro_fr.qm is version ") + kOtherVersion)) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("\nVelmaro is version ") + kVersion)) << qPrintable(text);
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(module.IsLoaded());
    EXPECT_EQ(MenuFile(), QStringLiteral("&Datei"));
    EXPECT_EQ(Language(), QStringLiteral("de"));
    EXPECT_EQ(LanguageSetting(), 2);
}

// Italian has no file and Spanish has a damaged one. Both give the same outcome and, unlike a
// version mismatch, no message.
TEST_F(LanguageSwitch, AModuleThatCannotBeReadChangesNothingSilently)
{
    ASSERT_EQ(module.Switch(2, catalogues.Folder(), kVersion), LanguageModule::Outcome::Loaded);
    for (const int language : {1, 4}) {
        EXPECT_EQ(module.Switch(language, catalogues.Folder(), kVersion), LanguageModule::Outcome::Missing);
        EXPECT_EQ(MenuFile(), QStringLiteral("&Datei"));
        EXPECT_EQ(LanguageSetting(), 2);
    }
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(LanguageSwitch, EnglishUnloadsAndWritesZeroWithoutAVersionTest)
{
    ASSERT_EQ(module.Switch(2, catalogues.Folder(), kVersion), LanguageModule::Outcome::Loaded);
    // The version passed would be a mismatch for the German catalogue. English has no catalogue to
    // compare it with, so the switch succeeds all the same.
    EXPECT_EQ(module.Switch(0, catalogues.Folder(), kOtherVersion), LanguageModule::Outcome::English);
    EXPECT_FALSE(module.IsLoaded());
    EXPECT_EQ(LanguageSetting(), 0);
    EXPECT_EQ(MenuFile(), QStringLiteral("&File"));
    EXPECT_EQ(Language(), QStringLiteral("en"));
    EXPECT_TRUE(messages->messages.empty());
}

// Options > Language, as the user runs it from the menu: the entry picked while the dialog shows.
struct LanguageCommand : LanguageSwitch {
    void SetUp() override
    {
        // The catalogues come first, then the start of the program, and last the folder, so the
        // program starts up before it is pointed at the test's catalogues.
        LanguageSwitch::SetUp();
        ASSERT_TRUE(app.InitInstance({}));
        app.ProgramFolder = catalogues.ProgramFolder();
    }
    void TearDown() override
    {
        // The application ends before the base fixture unloads its own module, the reverse of the
        // order in SetUp.
        app.ExitInstance(0);
        LanguageSwitch::TearDown();
    }

    // Runs the command; while the dialog shows, notes its entries and picks `entry`.
    QStringList PickFromMenu(const QString& entry)
    {
        QStringList listed;
        // Execute() does not return while the modal dialog shows, so the pick is queued beforehand
        // and runs in the dialog's own event loop. The captured references stay valid because this
        // method is still waiting in Execute(). If another window is modal, or none, the list
        // comes back empty and a comparison with it fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CDialogLanguages*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QComboBox& list = *dialog->Languages();
            for (int i = 0; i < list.count(); ++i)
                listed << list.itemText(i);
            // Noted before the pick, so it names the language in force until now: after a switch
            // to German the next call ends with "selected: Deutsch".
            listed << QStringLiteral("selected: ") + list.currentText();
            const int index = list.findText(entry);
            // Setting the index from code does not emit activated(), which Qt keeps for a choice
            // by the user, so the signal is emitted by hand. Nothing else here closes the dialog.
            list.setCurrentIndex(index);
            emit list.activated(index);
        });
        EXPECT_TRUE(app.MainFrame()->Router().Execute(ID_OPTIONS_LANGUAGE));
        return listed;
    }

    QStringList MenuTitles() const
    {
        QStringList titles;
        for (const QAction* action : app.MainFrame()->menuBar()->actions())
            titles << action->text();
        return titles;
    }

    // Empty when the command has no action, so a comparison fails instead of the test crashing.
    QString OptionsMenuLanguageEntry() const
    {
        const QAction* language = app.MainFrame()->Router().FindAction(ID_OPTIONS_LANGUAGE);
        return language ? language->text() : QString();
    }

    CVelmaroApp app;
};

// The dialog is as wide as its title and its longest entry, whatever the language; its entries
// name each language in its own tongue.
TEST_F(LanguageCommand, TheDialogShowsItsTitleAndEveryEntryWhole)
{
    for (const char* language : {"English", "Deutsch"}) {
        // The language is switched in a first run of the dialog, and a second run is then measured
        // in that language.
        PickFromMenu(QString::fromUtf8(language));
        // The checks sit in a handler that runs only if the dialog appears. Without this flag the
        // test would pass when it does not.
        bool seen = false;
        WhenModal<CDialogLanguages>([&seen](CDialogLanguages& dialog) {
            seen = true;
            EXPECT_GE(dialog.width(), WindowTitleRoom::TitleWidth(dialog)) << qPrintable(dialog.windowTitle());
            const QComboBox& list = *dialog.Languages();
            EXPECT_GE(list.width(), list.sizeHint().width());
            QStringList entries;
            for (int i = 0; i < list.count(); ++i) {
                entries << list.itemText(i);
                EXPECT_GE(list.width(), list.fontMetrics().horizontalAdvance(list.itemText(i))) << i;
            }
            // Italian and Spanish are left out because their catalogues do not load, while French
            // is offered in spite of its version.
            EXPECT_EQ(entries, (QStringList{"English", "Deutsch", "Fran\u00e7ais"}));
            dialog.reject();
        });
        EXPECT_TRUE(app.MainFrame()->Router().Execute(ID_OPTIONS_LANGUAGE));
        EXPECT_TRUE(seen);
    }
    // The last pick was German, and rejecting the dialog afterwards has not changed the setting.
    EXPECT_EQ(LanguageSetting(), 2);
}

// The section tabs and an open attribute box follow a language switch at once, as the menus do; the
// box keeps its page, and boxes and editors open at the switch go on working and close.
TEST_F(LanguageCommand, ASwitchWithBoxesAndAnEditorOpenLeavesTheProgramWorking)
{
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    CMainFrame& frame = *app.MainFrame();
    frame.show();
    CommandRouter& router = frame.Router();
    CVelmaroView* view = CVelmaroView::Of(frame.ActiveChild()->EditView());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(router.Execute(ID_VIEW_MEASURE_ATTRIBUTES));
    ASSERT_TRUE(router.Execute(ID_VIEW_NOTE_ATTRIBUTES));
    // The editor is opened last because it holds the keyboard until it closes.
    ASSERT_TRUE(router.Execute(ID_EDIT_PREFACE));
    ASSERT_NE(view->TextEditorWindow, nullptr);
    // Looked up once and used after both switches, so the tab bar itself has to outlive them and
    // only its texts may change.
    const QTabBar* tabs = frame.ActiveChild()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Section 1"));
    // Searched anew at each call, since a switch may put other widgets in the place of the box or
    // its pages.
    const auto boxPages = [view] { return dynamic_cast<QWidget*>(view->MeasureBox)->findChild<QTabWidget*>(); };
    // A page other than the first, so that a box which merely started afresh on its first page
    // would be noticed after the switch.
    boxPages()->setCurrentIndex(1);
    EXPECT_EQ(boxPages()->tabText(1), QStringLiteral("Meter"));

    PickFromMenu(QStringLiteral("Deutsch"));
    // The German catalogue turns "Section %d" into "Satz %d", and the first section fills in 1.
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Satz 1"));
    ASSERT_NE(view->MeasureBox, nullptr);
    ASSERT_NE(view->NoteBox, nullptr);
    EXPECT_EQ(boxPages()->tabText(1), QStringLiteral("Mensur")) << "the open box in the new language";
    EXPECT_EQ(boxPages()->currentIndex(), 1) << "on the page it showed";
    EXPECT_TRUE(dynamic_cast<QWidget*>(view->NoteBox)->isVisible());
    // The editor holds the keyboard until it closes; the staves can be edited after it.
    EXPECT_TRUE(view->CloseTextEditor());
    EXPECT_TRUE(router.Execute(ID_EDIT_ADD_MENSURAL_STAFF));
    EXPECT_TRUE(router.Execute(ID_VIEW_NEXT_STAFF));
    QCoreApplication::processEvents();
    view->CloseMeasureBox();
    view->CloseNoteBox();
    EXPECT_TRUE(router.Execute(ID_VIEW_MEASURE_ATTRIBUTES));
    EXPECT_NE(view->MeasureBox, nullptr);

    PickFromMenu(QStringLiteral("English"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Section 1"));
    // The staff of the new document and the mensural one added under German; the second switch has
    // left the document alone.
    EXPECT_EQ(view->Document->GetSection(0).GetStaffCount(), 2);
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(LanguageCommand, ThePickSwitchesTheMenusAtOnce)
{
    EXPECT_EQ(OptionsMenuLanguageEntry(), QStringLiteral("&Language..."));
    EXPECT_EQ(PickFromMenu(QStringLiteral("Deutsch")),
              (QStringList{"English", "Deutsch", "Fran\u00e7ais", "selected: English"}));
    EXPECT_EQ(LanguageSetting(), 2);
    EXPECT_EQ(MenuTitles().front(), QStringLiteral("&Datei"));
    // The count would be off if the switch added new menus beside the old ones.
    EXPECT_EQ(MenuTitles().size(), 8);

    EXPECT_EQ(PickFromMenu(QStringLiteral("Fran\u00e7ais")),
              (QStringList{"English", "Deutsch", "Fran\u00e7ais", "selected: Deutsch"}));
    // French can be picked but is refused for its version, with one message, so the menus and the
    // setting stay German.
    EXPECT_EQ(messages->messages.size(), 1u) << "another version";
    EXPECT_EQ(MenuTitles().front(), QStringLiteral("&Datei"));
    EXPECT_EQ(LanguageSetting(), 2);

    PickFromMenu(QStringLiteral("English"));
    EXPECT_EQ(MenuTitles().front(), QStringLiteral("&File"));
    EXPECT_EQ(LanguageSetting(), 0);
    const QMenu* file = app.MainFrame()->menuBar()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->actions().front()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N"))) << "shortcuts come back";
    EXPECT_EQ(app.MainFrame()->MainToolbar()->windowTitle(), QStringLiteral("Velmaro Toolbar"));
}

} // namespace
