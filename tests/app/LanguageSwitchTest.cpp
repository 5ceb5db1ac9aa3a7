/*
 * Builds small real catalogues with lrelease in a temporary folder and checks how LanguageModule
 * lists, loads, refuses and unloads them. The first group of tests calls Switch directly and
 * judges it by its outcome and by what it leaves behind: the stored setting, a translated menu
 * text, the string table's language and the messages shown. The tests of a refused switch load
 * German first, so that there is a state to be kept. The second group starts the whole program,
 * points it at the same catalogues and answers the language dialog from a timer while the command
 * is still running.
 */
#include "support/ScratchProfile.h"

#include "app/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "dialogs/CommandIds.h"
#include "app/LanguageModule.h"
#include "dialogs/CDialogLanguages.h"
#include "platform/MessageService.h"
#include "platform/StringTable.h"
#include "platform/gui/CommandRouter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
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
// It only has to differ from kVersion.
const QString kOtherVersion = QStringLiteral("0.0.1");

QString Language() { return StringTable::Instance().Language(); }
// The default of -1 tells a setting that was never written from 0, which stands for English.
int LanguageSetting() { return Profile::Instance().GetInt(QString(), QStringLiteral("Language"), -1); }
// Translated anew at each call, so it shows the catalogue installed at that moment; with none
// installed the source text "&File" comes back.
QString MenuFile() { return QCoreApplication::translate("MainMenu", "&File"); }

// A folder of language catalogues made for the test: "velmaro_<code>.qm", built with lrelease
// from a few texts and the program version the catalogue claims.
class Catalogues {
public:
    // The folder must exist before lrelease or MakeDamaged writes into it.
    Catalogues() { QDir().mkpath(Folder()); }
    QString Folder() const { return LanguageModule::CatalogueFolder(m_dir.path()); }
    QString ProgramFolder() const { return m_dir.path() + u'/'; }

    // Writes a translation source and compiles it. The version given becomes the translation of
    // "ProductVersion", which is how a catalogue can claim any version. The assertions leave only
    // this method, so a failed build shows up in the calling test's own checks as well.
    void Make(const char* code, const QString& version, const QString& fileMenu)
    {
        const QString ts = QDir(m_dir.path()).filePath(QStringLiteral("%1.ts").arg(QLatin1StringView(code)));
        QFile file(ts);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The texts go into XML, so "&Datei" is escaped to "&amp;Datei" and lrelease reads it back
        // as "&Datei". The three values are filled in by one call, so a percent sign in one of
        // them is not taken for a place marker.
        file.write(QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="%1">
<context><name>LanguageModule</name>
<message><source>ProductVersion</source><translation>%2</translation></message></context>
<context><name>MainMenu</name>
<message><source>&amp;File</source><translation>%3</translation></message></context>
</TS>
)")
                       .arg(QLatin1StringView(code), version, fileMenu.toHtmlEscaped())
                       .toUtf8());
        // lrelease is another process: the text must be flushed to the disk before it starts.
        file.close();
        const QString qm = QDir(Folder()).filePath(QStringLiteral("velmaro_%1.qm").arg(QLatin1StringView(code)));
        // execute() waits for the program to end and returns its exit code, or a negative number
        // if it could not be started or crashed.
        ASSERT_EQ(QProcess::execute(QStringLiteral(VELMARO_LRELEASE), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm}), 0);
    }

    // A file where a catalogue should be that is none.
    void MakeDamaged(const char* code)
    {
        QFile file(QDir(Folder()).filePath(QStringLiteral("velmaro_%1.qm").arg(QLatin1StringView(code))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a catalogue");
    }

private:
    // Removes the folder with all catalogues when the fixture is destroyed.
    QTemporaryDir m_dir;
};

struct LanguageSwitch : ::testing::Test {
    void SetUp() override
    {
        // German of this version, French of another, Spanish damaged, no Italian.
        catalogues.Make("de", kVersion, QStringLiteral("&Datei"));
        catalogues.Make("fr", kOtherVersion, QStringLiteral("&Fichier"));
        catalogues.MakeDamaged("es");
    }
    // A loaded catalogue acts on the whole process, so it must not stay for the next test.
    void TearDown() override { module.Unload(); }

    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    Catalogues catalogues;
    // Declared last and so destroyed first, while the catalogue files it may have loaded from
    // still exist.
    LanguageModule module;
};

TEST_F(LanguageSwitch, TheCataloguesThatLoadAreAvailableWhateverTheirVersion)
{
    // 2 is German and 3 is French. French is listed although its version differs, because the
    // version is tested only by Switch; the damaged file is left out.
    EXPECT_EQ(LanguageModule::Available(catalogues.Folder()), (std::vector<int>{2, 3}));
    // A folder that does not exist gives an empty list.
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
    ASSERT_EQ(module.Switch(2, catalogues.Folder(), kVersion), LanguageModule::Outcome::Loaded);
    EXPECT_EQ(module.Switch(3, catalogues.Folder(), kVersion), LanguageModule::Outcome::VersionMismatch);
    ASSERT_EQ(messages->messages.size(), 1u);
    const QString text = messages->messages[0].text;
    // The text is checked in pieces, because the path of the temporary folder changes from run to
    // run.
    EXPECT_TRUE(text.startsWith(QStringLiteral("The file "))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("velmaro_fr.qm is version ") + kOtherVersion)) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("\nVelmaro is version ") + kVersion)) << qPrintable(text);
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(module.IsLoaded());
    EXPECT_EQ(MenuFile(), QStringLiteral("&Datei"));
    EXPECT_EQ(Language(), QStringLiteral("de"));
    EXPECT_EQ(LanguageSetting(), 2);
}

TEST_F(LanguageSwitch, AModuleThatCannotBeReadChangesNothingSilently)
{
    ASSERT_EQ(module.Switch(2, catalogues.Folder(), kVersion), LanguageModule::Outcome::Loaded);
    // One of these languages has the damaged file and the other has no file at all; both give the
    // same outcome and no message.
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
    // The version passed is deliberately the wrong one: English has no catalogue to compare it
    // with, so the switch still succeeds.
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
        LanguageSwitch::SetUp();
        ASSERT_TRUE(app.InitInstance({}));
        // Set after InitInstance, so the program has started in English before the test catalogues
        // come within its reach.
        app.ProgramFolder = catalogues.ProgramFolder();
    }
    void TearDown() override
    {
        // The program ends before the base class unloads its module, the reverse of the order in
        // SetUp.
        app.ExitInstance(0);
        LanguageSwitch::TearDown();
    }

    // Runs the command; while the dialog shows, notes its entries and picks `entry`.
    QStringList PickFromMenu(const QString& entry)
    {
        QStringList listed;
        // The command blocks while the dialog is modal, so the pick is queued beforehand and runs
        // in the dialog's own event loop. If another window is up, nothing is noted and the
        // comparison of the returned list fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CDialogLanguages*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QComboBox& list = *dialog->Languages();
            for (int i = 0; i < list.count(); ++i)
                listed << list.itemText(i);
            listed << QStringLiteral("selected: ") + list.currentText();
            const int index = list.findText(entry);
            list.setCurrentIndex(index);
            // Setting the index from code does not emit activated(), which Qt keeps for a choice
            // by the user, so it is emitted by hand.
            emit list.activated(index);
        });
        // Returns after the dialog has ended, so the list captured by reference is still alive
        // when the timer fills it.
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

    QString OptionsMenuLanguageEntry() const
    {
        const QAction* language = app.MainFrame()->Router().FindAction(ID_OPTIONS_LANGUAGE);
        return language ? language->text() : QString();
    }

    CVelmaroApp app;
};

TEST_F(LanguageCommand, ThePickSwitchesTheMenusAtOnce)
{
    EXPECT_EQ(OptionsMenuLanguageEntry(), QStringLiteral("&Language..."));
    EXPECT_EQ(PickFromMenu(QStringLiteral("Deutsche")),
              (QStringList{"English", "Deutsche", "Fran\u00e7aise", "selected: English"}));
    EXPECT_EQ(LanguageSetting(), 2);
    EXPECT_EQ(MenuTitles().front(), QStringLiteral("&Datei"));
    // The number of menus is checked too, so a switch that added translated menus beside the old
    // ones would fail.
    EXPECT_EQ(MenuTitles().size(), 8);

    EXPECT_EQ(PickFromMenu(QStringLiteral("Fran\u00e7aise")),
              (QStringList{"English", "Deutsche", "Fran\u00e7aise", "selected: Deutsche"}));
    // French is offered but refused: one message, and the menus and the setting stay German.
    EXPECT_EQ(messages->messages.size(), 1u) << "another version";
    EXPECT_EQ(MenuTitles().front(), QStringLiteral("&Datei"));
    EXPECT_EQ(LanguageSetting(), 2);

    PickFromMenu(QStringLiteral("English"));
    EXPECT_EQ(MenuTitles().front(), QStringLiteral("&File"));
    EXPECT_EQ(LanguageSetting(), 0);
    const QMenu* file = app.MainFrame()->menuBar()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    // The key is checked apart from the text, since translating a menu could lose it.
    EXPECT_EQ(file->actions().front()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N"))) << "shortcuts come back";
    EXPECT_EQ(app.MainFrame()->MainToolbar()->windowTitle(), QStringLiteral("Velmaro Toolbar"));
}

} // namespace
