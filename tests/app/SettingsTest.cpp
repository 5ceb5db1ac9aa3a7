/*
 * Checks how the program takes in its settings: the command line, the choice and loading of a
 * language catalogue, and the folder and recent-file lists kept in the profile. Tests that touch
 * the profile create a ScratchProfile first, then work through Profile::Instance(). The two list
 * tests that save also read the result back through scratch.Reopened(), so they compare stored
 * values and not the list still in memory. The language tests share a fixture whose scripted
 * messages record what the module reports.
 */
#include "support/ScratchProfile.h"

#include "app/AppProfile.h"
#include "app/startup/CMyCommandLineInfo.h"
#include "app/CVelmaroApp.h"
#include "app/catalog/CatalogFolderList.h"
#include "app/startup/LanguageModule.h"
#include "app/windows/RecentFileList.h"
#include "model/document/ProfileSections.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <limits>

namespace {

using ProfileSection::kDefaults;

CMyCommandLineInfo Parsed(const QStringList& arguments)
{
    CMyCommandLineInfo info;
    info.Parse(arguments);
    return info;
}

TEST(CommandLine, SwitchesAndFileNames)
{
    using C = CMyCommandLineInfo;
    // The switches are case-sensitive: "-m" style switches give FileNothing, while "-M" is ignored
    // and "/M" is taken as a file name. The reload column is false in the rows that print or give
    // FileNothing, and true in the others.
    const struct {
        QStringList arguments;
        C::ShellCommand command;
        QStringList files;
        bool reloadPlacement;
    } cases[] = {
        {{}, C::FileNew, {}, true},
        {{"a.qv3"}, C::FileOpen, {"a.qv3"}, true},
        {{"/home/user/Lute Book.qv3"}, C::FileOpen, {"/home/user/Lute Book.qv3"}, true},
        {{"a.qv3", "b.qv2"}, C::FileOpen, {"a.qv3", "b.qv2"}, true},
        {{"a.qv3", "/m"}, C::FileNothing, {"a.qv3"}, false},
        {{"/t", "a.qv3"}, C::FileNothing, {"a.qv3"}, false},
        {{"-t", "a.qv3"}, C::FileNothing, {"a.qv3"}, false},
        {{"a.qv3", "--m"}, C::FileNothing, {"a.qv3"}, false},
        {{"a.qv3", "-M"}, C::FileOpen, {"a.qv3"}, true},
        {{"/M"}, C::FileOpen, {"/M"}, true},
        {{"/p", "a.qv3"}, C::FilePrint, {"a.qv3"}, false},
        {{"-pt", "a.qv3", "Printer", "Driver", "Port"}, C::FilePrintTo, {"a.qv3"}, false},
        {{"/Embedding"}, C::FileNew, {}, true},
        {{"/unregserver"}, C::AppUnregister, {}, true},
        {{"-Automation", "a.qv3"}, C::FileOpen, {"a.qv3"}, true},
    };
    for (const auto& c : cases) {
        const C info = Parsed(c.arguments);
        const QString args = c.arguments.join(u' ');
        EXPECT_EQ(info.m_nShellCommand, c.command) << qPrintable(args);
        EXPECT_EQ(info.FileNames, c.files) << qPrintable(args);
        EXPECT_EQ(CVelmaroApp::ReloadWindowPlacement(info), c.reloadPlacement) << qPrintable(args);
    }
    // After "-pt" the four arguments are read by position as file, printer, driver and port, so
    // "Printer" must not turn up among the file names.
    const C printTo = Parsed({"-pt", "a.qv3", "Printer", "Driver", "Port"});
    EXPECT_EQ(printTo.PrinterName, QStringLiteral("Printer"));
    EXPECT_EQ(printTo.PortName, QStringLiteral("Port"));
    EXPECT_EQ(Parsed({"a.qv3", "/m"}).SwitchM, 1);
    EXPECT_EQ(Parsed({"/t", "a.qv3"}).SwitchT, 1);
    EXPECT_FALSE(Parsed({"/Embedding"}).ShowSplash);
    EXPECT_FALSE(Parsed({"-nologo"}).ShowSplash);
    EXPECT_TRUE(Parsed({"a.qv3"}).ShowSplash);
    EXPECT_TRUE(Parsed({"a.qv3", "-h"}).ShowHelp);
    EXPECT_TRUE(Parsed({"--version"}).ShowVersion);
    EXPECT_EQ(Parsed({"/h"}).FileNames, QStringList{"/h"}) << "a path, as '/' begins one";
    // With neither a help nor a version switch there is no text to print, which is nullopt and not
    // an empty string.
    EXPECT_EQ(Parsed({"a.qv3"}).InformationText(), std::nullopt);
}

TEST(LanguageModule, ChoiceTable)
{
    const struct {
        int language;
        const char* code;
        const char* catalogue;
    } cases[] = {
        {0, nullptr, nullptr},           {1, "it", "velmaro_it.qm"}, {2, "de", "velmaro_de.qm"},
        {3, "fr", "velmaro_fr.qm"},      {4, "es", "velmaro_es.qm"}, {5, nullptr, nullptr},
        {-1, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const LanguageChoice* choice = LanguageModule::Choice(c.language);
        // A null code marks the rows where no choice may be found: 0, which is English and needs
        // no catalogue, and the numbers just outside 1 to 4.
        if (!c.code) {
            EXPECT_EQ(choice, nullptr) << c.language;
            continue;
        }
        // Stops the test on null, because the next lines read through the pointer.
        ASSERT_NE(choice, nullptr) << c.language;
        EXPECT_STREQ(choice->code, c.code);
        EXPECT_STREQ(choice->catalogue, c.catalogue);
    }
}

// Members are built in this order and destroyed in reverse, so the module is destroyed while the
// scratch profile and the message recorder still exist.
struct LanguageFixture : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    LanguageModule module;
    const QString folder = QStringLiteral(VELMARO_TRANSLATIONS);
    const QString version = QStringLiteral(VELMARO_VERSION);

    // Translates anew at each call, so the result follows whichever catalogue is loaded at that
    // moment.
    QString MenuFile() const { return QCoreApplication::translate("MainMenu", "&File"); }
};

TEST_F(LanguageFixture, AModuleOfTheProgramsVersionSuppliesMenusAndNumberedTexts)
{
    // There is no Unload between the rounds: loading a language on top of another must replace it.
    for (int language = 1; language <= 4; ++language) {
        EXPECT_EQ(module.Load(language, folder, version), LanguageModule::Outcome::Loaded) << language;
        EXPECT_EQ(LanguageModule::Choice(language)->code, StringTable::Instance().Language());
    }
    // The loop ended with language 4, so German is loaded again before its texts are compared.
    ASSERT_EQ(module.Load(2, folder, version), LanguageModule::Outcome::Loaded);
    EXPECT_EQ(MenuFile(), QStringLiteral("&Datei"));
    EXPECT_EQ(LoadString(37688), QStringLiteral("Ohne Titel"));
    EXPECT_EQ(LoadString(57344), QStringLiteral("VELMARO - Lautentabulatur-Editor")) << "the main window's title";
    // Unloading must bring back English on both routes, the Qt translator behind the menus and the
    // numbered string table.
    module.Unload();
    EXPECT_EQ(MenuFile(), QStringLiteral("&File"));
    EXPECT_EQ(LoadString(37688), QStringLiteral("Untitled"));
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(LanguageFixture, AModuleOfAnotherVersionIsRefusedAndTheSettingReset)
{
    // Stores a choice other than English first; otherwise the reset checked at the end could not
    // be told from a setting that was never written.
    Profile::Instance().WriteInt(QString(), QStringLiteral("Language"), 2);
    // The last argument is the version the program claims to have. The catalogue carries the real
    // one, so the message must name both.
    EXPECT_EQ(module.Load(2, folder, QStringLiteral("9.9.9")), LanguageModule::Outcome::VersionMismatch);
    EXPECT_FALSE(module.IsLoaded());
    EXPECT_EQ(MenuFile(), QStringLiteral("&File"));
    EXPECT_EQ(StringTable::Instance().Language(), QStringLiteral("en"));
    ASSERT_EQ(messages->messages.size(), 1u);
    const QString text = messages->messages[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("velmaro_de.qm"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("is version ") + version)) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Velmaro is version 9.9.9"))) << qPrintable(text);
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
    // The default of -1 tells a stored 0 from an entry that was deleted.
    EXPECT_EQ(Profile::Instance().GetInt(QString(), QStringLiteral("Language"), -1), 0);
}

TEST_F(LanguageFixture, EnglishOrAMissingModuleTouchesNothing)
{
    // Despite its name the folder gets one file, so that two failures are covered: language 1 has
    // no file at all, and language 3 has a file that is not a catalogue. Both must give Missing,
    // without a message.
    QTemporaryDir empty;
    QFile junk(QDir(empty.path()).filePath(QStringLiteral("velmaro_fr.qm")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a catalogue");
    junk.close();
    EXPECT_EQ(module.Load(0, folder, version), LanguageModule::Outcome::English);
    EXPECT_EQ(module.Load(1, empty.path(), version), LanguageModule::Outcome::Missing);
    EXPECT_EQ(module.Load(3, empty.path(), version), LanguageModule::Outcome::Missing);
    EXPECT_FALSE(module.IsLoaded());
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(StringTable::Instance().Language(), QStringLiteral("en"));
}

TEST(CatalogFolders, ListKeepsMissingEntriesAndEmptyOnesCoverNothing)
{
    ScratchProfile scratch;
    Profile& profile = Profile::Instance();
    // The count says three, but CatalogFolder1 is not written. The gap must load as an empty
    // string, so that the third folder keeps position 2.
    profile.WriteInt(QStringLiteral("CatalogFolders"), QStringLiteral("nFolders"), 3);
    profile.WriteString(QStringLiteral("CatalogFolders"), QStringLiteral("CatalogFolder0"), QStringLiteral("/music/Lute"));
    profile.WriteString(QStringLiteral("CatalogFolders"), QStringLiteral("CatalogFolder2"), QStringLiteral("/music/Guitar"));
    CatalogFolderList list;
    list.Load(profile);
    EXPECT_EQ(list.Folders(), (QStringList{"/music/Lute", "", "/music/Guitar"}));

    // The result is a position in the whole list, gaps included, and a folder covers itself as
    // well as what lies below it.
    EXPECT_EQ(list.FolderCovering(QStringLiteral("/music/Guitar/Sanz")), 2);
    EXPECT_EQ(list.FolderCovering(QStringLiteral("/music/Lute")), 0);
    EXPECT_EQ(list.FolderCovering(QStringLiteral("/music/lute/Dowland")), -1) << "folders compare with their case";
    EXPECT_EQ(list.FolderCovering(QStringLiteral("/elsewhere")), -1) << "the empty entry must not match everything";

    list.Save(profile);
    Profile& again = scratch.Reopened();
    EXPECT_EQ(again.GetInt(QStringLiteral("CatalogFolders"), QStringLiteral("nFolders"), 0), 3);
    // The default "x" shows that the gap was saved as an empty entry and not left out; with
    // nFolders and three folders the section holds four entries.
    EXPECT_EQ(again.GetString(QStringLiteral("CatalogFolders"), QStringLiteral("CatalogFolder1"), QStringLiteral("x")),
              QString());
    EXPECT_EQ(again.Entries(QStringLiteral("CatalogFolders")).size(), 4);
}

TEST(CatalogFolders, ADamagedCountReadsNoFurtherThanTheLastFolderStored)
{
    ScratchProfile scratch;
    Profile& profile = Profile::Instance();
    const QString section = QStringLiteral("CatalogFolders");
    profile.WriteString(section, QStringLiteral("CatalogFolder0"), QStringLiteral("/music/Lute"));
    profile.WriteString(section, QStringLiteral("CatalogFolder3"), QStringLiteral("/music/Cittern"));
    profile.WriteString(section, QStringLiteral("CatalogFolderX"), QStringLiteral("/music/Other"));
    // The list ends at the last stored folder whose number is below the count. A huge count
    // therefore stops after CatalogFolder3 and gives four entries, and a count of 2 gives one,
    // since number 1 is not stored. CatalogFolderX has no number and never extends the list.
    const struct {
        int count;
        QStringList folders;
    } cases[] = {
        {std::numeric_limits<int>::max(), {"/music/Lute", "", "", "/music/Cittern"}},
        {4, {"/music/Lute", "", "", "/music/Cittern"}},
        {2, {"/music/Lute"}},
        {0, {}},
        {-5, {}},
    };
    for (const auto& c : cases) {
        // Just the count changes from row to row; the folder entries stay, and a fresh list keeps
        // one row's result out of the next.
        profile.WriteInt(section, QStringLiteral("nFolders"), c.count);
        CatalogFolderList list;
        list.Load(profile);
        EXPECT_EQ(list.Folders(), c.folders) << c.count;
    }
}

TEST(RecentFiles, NewestFirstFourAtMostCaseKept)
{
    ScratchProfile scratch;
    RecentFileList list;
    // The first four give d, c, b, A. Adding a makes five, so A drops off the end: a, d, c, b.
    // Adding b again moves it to the front without a duplicate: b, a, d, c.
    for (const char* path : {"/m/A.qv3", "/m/b.qv3", "/m/c.qv3", "/m/d.qv3", "/m/a.qv3", "/m/b.qv3"})
        list.Add(QString::fromLatin1(path));
    EXPECT_EQ(list.Entries(), (QStringList{"/m/b.qv3", "/m/a.qv3", "/m/d.qv3", "/m/c.qv3"}))
        << "b moved up; A and a are different files";
    list.Save(Profile::Instance());
    RecentFileList reread;
    reread.Load(scratch.Reopened());
    EXPECT_EQ(reread.Entries(), list.Entries());
    reread.Remove(0);
    EXPECT_EQ(reread.Entries().size(), 3);

    // A single '&' in a menu text marks the mnemonic, so the one in the file name is doubled;
    // position 0 is shown as number 1.
    EXPECT_EQ(RecentFileList::MenuText(0, QStringLiteral("/m/Bach & Weiss.qv3")), QStringLiteral("&1 /m/Bach && Weiss.qv3"));
    // This path has 109 characters. The shortened text must keep its beginning and the file name,
    // and the limit of 63 includes the "&4 " in front.
    const QString longPath = QStringLiteral("/") + QString(100, u'x') + QStringLiteral("/end.qv3");
    const QString shown = RecentFileList::MenuText(3, longPath);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("&4 /xxx")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/end.qv3")));
    EXPECT_LE(shown.size(), 63);
}

} // namespace
