/*
 * Exercises the catalog's XML text, its folder rules and the saving of the catalog file, against
 * real files in temporary folders. The first half passes hand-made XML to CatalogXml::Read
 * together with a folder list and looks at the resulting CatalogIndex, or fills an index and looks
 * at the bytes of CatalogXml::Write. Files named by the entries have to be created before a read,
 * because an entry whose file does not exist is dropped. The application tests go through
 * CVelmaroApp instead, where CatalogChanged links the steps: a read that finds no usable file sets
 * it, and a failed save leaves it set. Two tests change process-wide state, the time zone and the
 * file size limit, and put it back before they end.
 */
#include "support/ScratchProfile.h"
#include "CatalogTestSupport.h"

#include "app/CVelmaroApp.h"
#include "app/catalog/CatalogFile.h"
#include "app/catalog/CatalogFolderList.h"
#include "app/catalog/CatalogXml.h"

#include <QDateTime>
#include <QTimeZone>

#include <csignal>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QByteArray kDeclaration = "<?xml version=\"1.0\"?>";

// Counts in UTC, so expected times do not depend on the zone of the machine that runs the tests.
qint64 UtcSeconds(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()).toSecsSinceEpoch();
}

// A folder with (empty) files for the catalog's entries to name.
struct CatalogFolderFixture : ::testing::Test {
    QTemporaryDir dir;
    // Initialised from dir, so it has to stay declared after it.
    QString music = dir.filePath(QStringLiteral("Music"));

    // The callers create no folders first, so this counts on WriteBytes to make missing parents
    // such as Music/Lute. The check is an EXPECT because an ASSERT returns without a value and
    // does not compile in a function that returns a QString.
    QString Touch(const QString& relative)
    {
        const QString path = dir.filePath(relative);
        EXPECT_TRUE(WriteBytes(path, QByteArray()));
        return path;
    }
    static CatalogFolderList Folders(const QStringList& folders)
    {
        CatalogFolderList list;
        list.SetFolders(folders);
        return list;
    }
    // Puts the elements inside the root as they are, without escaping, so callers can pass damaged
    // markup on purpose.
    static QByteArray Document(const QString& files)
    {
        return kDeclaration + "<Velmaro_catalog version=\"3.0\">" + files.toUtf8() + "</Velmaro_catalog>";
    }
};

TEST_F(CatalogFolderFixture, AHandWrittenCatalogReadsFieldByField)
{
    // Without this file on disk the reader would drop the entry and the index would stay empty.
    Touch(QStringLiteral("Music/Lute/Pavane.qv3"));
    const QString lute = music + QStringLiteral("/Lute");
    // The three sections differ in what they leave out: the first has every text and an Index, the
    // second only an author among the known elements, and the third has markup inside its title
    // and a second TITLE.
    const QByteArray xml = Document(
        QStringLiteral("<FILE Name=\"Pavane.qv3\" Path=\"%1\" Modified=\"2021-03-04T05:06:07+01:00\" "
                       "Footnote=\"Edited &amp; fingered\">"
                       "<SECTION Ensemble=\"true\" Index=\"2\"><TITLE>Pavane &lt;Lachrimae&gt;</TITLE>"
                       "<SUBTITLE>R\u00e9cit</SUBTITLE><AUTHOR>J. D.</AUTHOR>"
                       "<ANNOTATIONS>first line\r\nsecond line</ANNOTATIONS></SECTION>"
                       "<SECTION Ensemble=\"false\"><AUTHOR>Anon.</AUTHOR><OTHER>ignored</OTHER></SECTION>"
                       "<SECTION Ensemble=\"-1\"><TITLE>a<b>b</b>c</TITLE><TITLE>second title</TITLE></SECTION>"
                       "</FILE>")
            .arg(lute));
    CatalogIndex index;
    ASSERT_TRUE(CatalogXml::Read(xml, Folders({music}), index));
    ASSERT_EQ(index.Size(), 1);
    const CatalogFile* file = index.Find(lute + QStringLiteral("/Pavane.qv3"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Name, QStringLiteral("Pavane.qv3"));
    EXPECT_EQ(file->Path, lute);
    // The offset is taken off: 05:06:07 at +01:00 is 04:06:07 UTC.
    EXPECT_EQ(file->Modified, UtcSeconds(2021, 3, 4, 4, 6, 7));
    EXPECT_EQ(file->Footnote, QStringLiteral("Edited & fingered"));
    ASSERT_EQ(file->Sections.size(), 3u);

    const CatalogSection& first = file->Sections[0];
    EXPECT_EQ(first.Title, QStringLiteral("Pavane <Lachrimae>"));
    EXPECT_EQ(first.Subtitle, QStringLiteral("R\u00e9cit"));
    EXPECT_EQ(first.Author, QStringLiteral("J. D."));
    EXPECT_EQ(first.Annotations, QStringLiteral("first line\nsecond line")) << "the parser reads CR LF as LF";
    // Compared with 0 and not with 1, since only zero or non-zero matters here; "true" and "-1"
    // both have to read as set.
    EXPECT_NE(first.Ensemble, 0);
    EXPECT_EQ(first.Index, 2);

    const CatalogSection& second = file->Sections[1];
    EXPECT_TRUE(second.Title.isEmpty() && second.Subtitle.isEmpty() && second.Annotations.isEmpty());
    EXPECT_EQ(second.Author, QStringLiteral("Anon."));
    EXPECT_EQ(second.Ensemble, 0);
    EXPECT_EQ(second.Index, 1) << "without Index, the place among the file's sections";

    const CatalogSection& third = file->Sections[2];
    EXPECT_EQ(third.Title, QStringLiteral("abc")) << "the text of the first TITLE with its descendants";
    EXPECT_NE(third.Ensemble, 0);
    // The place counts from 0, so the third section gets 2. The first section already claims 2
    // through its attribute, which shows that equal indexes are neither rejected nor shifted.
    EXPECT_EQ(third.Index, 2);
}

TEST_F(CatalogFolderFixture, WritingAndReadingBackKeepsEveryFieldAndTheBytes)
{
    const QString lute = music + QStringLiteral("/Lute");
    Touch(QStringLiteral("Music/Lute/Fantasie & <Air>.qv3"));
    Touch(QStringLiteral("Music/Gigue.qv2"));

    // The name and the footnote hold characters that XML must escape, and the footnote also has a
    // CR LF that has to come back as a single LF.
    CatalogFile fantasy{QStringLiteral("Fantasie & <Air>.qv3"), lute, UtcSeconds(2019, 7, 1, 12, 0, 59),
                        QStringLiteral("\u00a9 \"Editions\" 1610\r\nParis"), {}};
    // U+1D11E lies outside the 16-bit range and takes two QChars, so it would break if the halves
    // of the pair were written separately. The annotations mix CR LF and a lone CR, and both must
    // become LF.
    fantasy.Sections.push_back({QStringLiteral("Fantasie <1> & Air"), QStringLiteral("Dolc\u00e9 \u03a9 \U0001D11E"),
                                QStringLiteral("Besard"), QStringLiteral("Line 1\r\nLine 2\rLine 3"), 1, 0});
    // Index 3 differs from the section's place, which is 1, so the value read back can only come
    // from the attribute.
    fantasy.Sections.push_back({QString(), QStringLiteral("Only a subtitle"), QString(), QString(), 0, 3});
    CatalogFile gigue{QStringLiteral("Gigue.qv2"), music, 0, QString(), {}};
    // XML 1.0 allows neither U+0001 nor U+001F, not even as a character reference. If the writer
    // let them through, the whole document would fail to parse.
    gigue.Sections.push_back({QStringLiteral("Gigue\x01\x1f"), QString(), QString(), QString(), 0, 0});

    CatalogIndex written;
    written.Put(CatalogFullPath(fantasy.Path, fantasy.Name), fantasy);
    written.Put(CatalogFullPath(gigue.Path, gigue.Name), gigue);
    const QByteArray xml = CatalogXml::Write(written);

    CatalogIndex read;
    ASSERT_TRUE(CatalogXml::Read(xml, Folders({music}), read)) << xml.constData();
    ASSERT_EQ(read.Size(), 2);
    const CatalogFile* back = read.Find(CatalogFullPath(lute, fantasy.Name));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name, fantasy.Name);
    EXPECT_EQ(back->Path, lute);
    EXPECT_EQ(back->Modified, fantasy.Modified);
    EXPECT_EQ(back->Footnote, QStringLiteral("\u00a9 \"Editions\" 1610\nParis"));
    ASSERT_EQ(back->Sections.size(), 2u);
    EXPECT_EQ(back->Sections[0].Title, fantasy.Sections[0].Title);
    EXPECT_EQ(back->Sections[0].Subtitle, fantasy.Sections[0].Subtitle);
    EXPECT_EQ(back->Sections[0].Author, QStringLiteral("Besard"));
    EXPECT_EQ(back->Sections[0].Annotations, QStringLiteral("Line 1\nLine 2\nLine 3"));
    EXPECT_NE(back->Sections[0].Ensemble, 0) << "1 is written as true and read as non-zero";
    EXPECT_EQ(back->Sections[1].Subtitle, QStringLiteral("Only a subtitle"));
    EXPECT_EQ(back->Sections[1].Ensemble, 0);
    EXPECT_EQ(back->Sections[1].Index, 3);

    const CatalogFile* other = read.Find(CatalogFullPath(music, gigue.Name));
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->Sections.size(), 1u);
    EXPECT_EQ(other->Sections[0].Title, QStringLiteral("Gigue")) << "control characters are left out";

    // This holds only because the writer itself turns CR LF and CR into LF. If it wrote a raw CR,
    // the first text would contain it, the parser would read LF, and the second text would differ.
    EXPECT_EQ(CatalogXml::Write(read), xml) << "a catalog read back is written again byte for byte";
    // fantasy was put in first, yet Gigue.qv2 leads: after the shared Music/ its G sorts before
    // the L of Lute.
    EXPECT_TRUE(xml.startsWith(kDeclaration + "<Velmaro_catalog version=\"3.0\"><FILE Name=\"Gigue.qv2\""))
        << "files in the order of their full paths, no white space between elements";
    // A parser turns a raw line end in an attribute value into a space, so only the reference
    // brings the footnote's second line back.
    EXPECT_TRUE(xml.contains("1610&#10;Paris")) << "a line end inside an attribute is a character reference";
}

TEST(CatalogXml, OptionalAttributesAndElementsAreLeftOutWhenEmpty)
{
    EXPECT_EQ(CatalogXml::Write(CatalogIndex()), kDeclaration + "<Velmaro_catalog version=\"3.0\"/>");

    // Each text in fault says what went wrong if its case fails. The second case holds one section
    // with nothing in it: the section is dropped, and the FILE element then closes itself as if it
    // had none.
    const struct {
        const char* fault;
        CatalogFile file;
        // Built with ModifiedText(0) and not with a fixed string, because the written time carries
        // the local offset and so varies with the zone of the machine.
        QByteArray expected;
    } cases[] = {
        {"an empty footnote is written", {QStringLiteral("a.qv3"), QStringLiteral("/m"), 0, QString(), {}},
         "<FILE Name=\"a.qv3\" Path=\"/m\" Modified=\"" + CatalogXml::ModifiedText(0).toUtf8() + "\"/>"},
        {"a section without texts is written",
         {QStringLiteral("a.qv3"), QStringLiteral("/m"), 0, QStringLiteral("F"), {CatalogSection{}}},
         "<FILE Name=\"a.qv3\" Path=\"/m\" Modified=\"" + CatalogXml::ModifiedText(0).toUtf8() + "\" Footnote=\"F\"/>"},
        {"empty texts of a section are written",
         {QStringLiteral("a.qv3"), QStringLiteral("/m"), 0, QString(),
          {CatalogSection{QString(), QString(), QStringLiteral("Mace"), QString(), 0, 4}}},
         "<FILE Name=\"a.qv3\" Path=\"/m\" Modified=\"" + CatalogXml::ModifiedText(0).toUtf8()
             + "\"><SECTION Ensemble=\"false\" Index=\"4\"><AUTHOR>Mace</AUTHOR></SECTION></FILE>"},
    };
    for (const auto& c : cases) {
        CatalogIndex index;
        index.Put(QStringLiteral("/m/a.qv3"), c.file);
        EXPECT_EQ(CatalogXml::Write(index), kDeclaration + "<Velmaro_catalog version=\"3.0\">" + c.expected + "</Velmaro_catalog>")
            << c.fault;
    }
}

TEST(CatalogXml, ModifiedReadsBackToTheSecondInTheRepeatedHourOfAClockChange)
{
    // A null result means TZ was not set at all, which differs from set but empty; the restore at
    // the end relies on that difference.
    const QByteArray savedZone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The C library may keep the zone it read earlier, so it is told to read TZ again after each
    // change.
    tzset();
    // 29 October 2023: the clocks went back from 03:00 summer time to 02:00, so 02:30 came twice.
    const qint64 firstPass = UtcSeconds(2023, 10, 29, 0, 30, 15);
    // One hour after the first pass, but with the same wall-clock time, 02:30:15. Only the offset
    // in the text tells the two apart, +02:00 against +01:00; without it one of them would read
    // back 3600 seconds off.
    const qint64 secondPass = UtcSeconds(2023, 10, 29, 1, 30, 15);
    const QString firstText = CatalogXml::ModifiedText(firstPass);
    const QString secondText = CatalogXml::ModifiedText(secondPass);
    EXPECT_EQ(firstText, QStringLiteral("2023-10-29T02:30:15+02:00"));
    EXPECT_EQ(secondText, QStringLiteral("2023-10-29T02:30:15+01:00"));
    EXPECT_EQ(CatalogXml::ModifiedFromText(firstText), firstPass);
    EXPECT_EQ(CatalogXml::ModifiedFromText(secondText), secondPass);
    // The third text has the shape of a time but month 13, day 40 and hour 25, so matching the
    // pattern is not enough. Each of these gives 0 and no error.
    for (const char* unreadable : {"", "yesterday", "2023-13-40T25:00:00", "1697"})
        EXPECT_EQ(CatalogXml::ModifiedFromText(QString::fromLatin1(unreadable)), 0) << unreadable;
    // Later tests in the same process would otherwise run in Berlin time.
    if (savedZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedZone);
    tzset();
}

TEST_F(CatalogFolderFixture, TheReaderKeepsOnlyEntriesUnderTheFoldersWhoseFilesExist)
{
    // All five files exist, so when one of them is missing from a result the folder rule dropped
    // it and not the check for existence. Music and music are two folders only on a file system
    // that tells case apart.
    Touch(QStringLiteral("Music/a.qv3"));
    Touch(QStringLiteral("Music/Lute/b.qv3"));
    Touch(QStringLiteral("Music2/c.qv3"));
    Touch(QStringLiteral("music/d.qv3"));
    Touch(QStringLiteral("Other/e.qv3"));
    const QString root = dir.path();
    // The text in extra goes directly behind the Modified attribute, so it has to begin with a
    // space. Passing all three values to one arg call keeps a % inside a path from being taken for
    // a place marker.
    const auto file = [](const QString& path, const QString& name, const QString& extra = {}) {
        return QStringLiteral("<FILE Name=\"%1\" Path=\"%2\" Modified=\"2020-01-01T00:00:00+00:00\"%3/>").arg(name, path, extra);
    };
    const struct {
        const char* fault;
        QStringList folders;
        QString files;
        QStringList kept;  // full paths below the scratch folder
        // Left empty by most cases, which then skip the footnote check.
        QString footnoteOfFirst = {};
    } cases[] = {
        {"a folder covers itself and what lies inside it", {music},
         file(music, "a.qv3") + file(music + "/Lute", "b.qv3"), {"Music/Lute/b.qv3", "Music/a.qv3"}},
        {"Music does not cover Music2", {music}, file(root + "/Music2", "c.qv3"), {}},
        {"a folder compares with its case", {music}, file(root + "/music", "d.qv3"), {}},
        {"a trailing / of a folder changes nothing", {music + "/"}, file(music, "a.qv3"), {"Music/a.qv3"}},
        {"a file that is gone is dropped", {music}, file(music, "gone.qv3"), {}},
        {"of two entries of one file the first is kept", {music},
         file(music, "a.qv3", " Footnote=\"first\"") + file(music, "a.qv3", " Footnote=\"second\""), {"Music/a.qv3"},
         "first"},
        {"an empty folder list keeps nothing", {}, file(music, "a.qv3"), {}},
        {"a FILE without Name is skipped", {music},
         "<FILE Path=\"" + music + "\"/>" + file(music, "a.qv3"), {"Music/a.qv3"}},
        {"a FILE without Path is skipped", {music}, "<FILE Name=\"a.qv3\"/>", {}},
        {"a name that leads out of its folder is skipped", {music},
         file(music, "../Other/e.qv3") + file(music + "/Lute", "..") + file(music, "."), {}},
        {"a path that leads out of the folder is skipped", {music}, file(music + "/../Other", "e.qv3"), {}},
        {"unknown elements are passed over", {music}, "<NOTE><FILE Name=\"x\"/></NOTE>" + file(music, "a.qv3"),
         {"Music/a.qv3"}},
    };
    for (const auto& c : cases) {
        CatalogIndex index;
        // The read succeeds even where nothing is kept: a dropped entry is a normal outcome, and
        // only a document that cannot be parsed is a failure.
        ASSERT_TRUE(CatalogXml::Read(Document(c.files), Folders(c.folders), index)) << c.fault;
        QStringList kept;
        for (const QString& path : index.SortedPaths())
            kept.append(QDir(root).relativeFilePath(path));
        // Order counts too. In the first case Lute/b.qv3 comes before a.qv3 because the capital L
        // sorts before the small a.
        EXPECT_EQ(kept, c.kept) << c.fault;
        if (!c.footnoteOfFirst.isEmpty() && !index.IsEmpty()) {
            EXPECT_EQ(index.Find(index.SortedPaths().front())->Footnote, c.footnoteOfFirst) << c.fault;
        }
    }

    // Read adds to the index it is given and does not clear it, so an entry already there is
    // treated like the first of two duplicates.
    CatalogIndex index;
    CatalogFile present{QStringLiteral("a.qv3"), music, 5, QStringLiteral("in memory"), {}};
    index.Put(CatalogFullPath(music, QStringLiteral("a.qv3")), present);
    ASSERT_TRUE(CatalogXml::Read(Document(file(music, "a.qv3", " Footnote=\"from the file\"")), Folders({music}), index));
    EXPECT_EQ(index.Find(CatalogFullPath(music, QStringLiteral("a.qv3")))->Footnote, QStringLiteral("in memory"))
        << "an entry in the index wins over the file's";

    // Values that cannot be read fall back to 0 one by one; the entry and its titles are still
    // kept.
    CatalogIndex unreadable;
    ASSERT_TRUE(CatalogXml::Read(Document("<FILE Name=\"a.qv3\" Path=\"" + music + "\" Modified=\"soon\">"
                                          "<SECTION Ensemble=\"maybe\"><TITLE>T</TITLE></SECTION>"
                                          "<SECTION><TITLE>U</TITLE></SECTION></FILE>"),
                                 Folders({music}), unreadable));
    const CatalogFile* entry = unreadable.Find(CatalogFullPath(music, QStringLiteral("a.qv3")));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Modified, 0) << "an unreadable time reads as 0, so that the scan reads the file again";
    ASSERT_EQ(entry->Sections.size(), 2u);
    EXPECT_EQ(entry->Sections[0].Ensemble, 0) << "an unknown Ensemble reads as false";
    EXPECT_EQ(entry->Sections[1].Ensemble, 0) << "a missing Ensemble reads as false";
}

TEST_F(CatalogFolderFixture, AHostileOrDamagedFileIsAFailedReadThatChangesNothing)
{
    Touch(QStringLiteral("Music/a.qv3"));
    // Only the start tag. Cases add their own content and end tag, leave it open on purpose, or
    // cut the last character, the >, to append another attribute.
    const QString entry = "<FILE Name=\"a.qv3\" Path=\"" + music + "\" Modified=\"2020-01-01T00:00:00Z\">";
    // 100000 elements inside one another; a reader that calls itself once per level could run out
    // of stack here.
    const QByteArray deep = QByteArray("<x>").repeated(100000) + QByteArray("</x>").repeated(100000);
    const QByteArray hugeText = QByteArray(8 * 1024 * 1024, 'a');
    // The cases marked readable are well-formed, only extreme. Deep nesting at the top has x as
    // its root and still reads as true, so an unexpected root element is no failure. In the entity
    // case a stands for 10 characters, b for 100 and c for 1000, so the title would hold just
    // 10000, and the read is refused all the same.
    const struct {
        const char* what;
        QByteArray document;
        bool readable;
    } cases[] = {
        {"an empty file", "", false},
        {"a file that is no XML", "Velmaro catalog", false},
        {"an element left open", kDeclaration + "<Velmaro_catalog>" + entry.toUtf8(), false},
        {"a second root", Document(QString()) + "<Velmaro_catalog/>", false},
        {"a stray &", Document(entry + "<SECTION><TITLE>A & B</TITLE></SECTION></FILE>"), false},
        {"entity expansion",
         kDeclaration + "<!DOCTYPE c [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><Velmaro_catalog>"
             + entry.toUtf8() + "<SECTION><TITLE>&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;</TITLE></SECTION></FILE></Velmaro_catalog>",
         false},
        {"an external entity",
         kDeclaration + "<!DOCTYPE c [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Velmaro_catalog>" + entry.toUtf8()
             + "<SECTION><TITLE>&x;</TITLE></SECTION></FILE></Velmaro_catalog>",
         false},
        {"deep nesting at the top", kDeclaration + deep, true},
        {"deep nesting in a title", Document(entry + "<SECTION><TITLE>" + deep + "</TITLE></SECTION></FILE>"), true},
        {"a huge attribute", Document(entry.chopped(1) + " Footnote=\"" + hugeText + "\"></FILE>"), true},
    };
    for (const auto& c : cases) {
        CatalogIndex index;
        // This entry lies outside Music and its file is not created here, yet it must survive
        // every case: the folder and existence rules apply to entries from the document, not to
        // those already in the index.
        index.Put(QStringLiteral("/kept/k.qv3"), CatalogFile{QStringLiteral("k.qv3"), QStringLiteral("/kept"), 1, {}, {}});
        EXPECT_EQ(CatalogXml::Read(c.document, Folders({music}), index), c.readable) << c.what;
        EXPECT_NE(index.Find(QStringLiteral("/kept/k.qv3")), nullptr) << c.what;
        // In several cases a whole FILE start tag for an existing file comes before the damage.
        // The size stays 1 only if nothing reaches the index until the document has been read to
        // its end.
        if (!c.readable) {
            EXPECT_EQ(index.Size(), 1) << c.what << ": a failed read adds nothing";
        }
    }
}

// The catalog file of the application: where it lives, a failed read, a failed save.
struct AppCatalogFixture : ::testing::Test {
    ScratchProfile profile;
    ScratchCatalogFolder data;
    ScopedScriptedMessages messages;
    QTemporaryDir dir;
    // Declared last, so it is built after the profile, the data folder and the message catcher and
    // destroyed before them.
    CVelmaroApp app;

    // Inside the fixture this name hides the type CatalogFile, which is why FillCatalog writes
    // ::CatalogFile.
    QString CatalogFile() const { return QDir(data.Path()).filePath(QStringLiteral("Velmaro catalog.xml")); }
    // Fills only the index in memory. A test that also needs the documents on disk has to write
    // them itself under the same names.
    void FillCatalog(int files)
    {
        for (int i = 0; i < files; ++i) {
            const QString name = QStringLiteral("Piece %1.qv3").arg(i);
            ::CatalogFile entry{name, dir.path(), 1000 + i, QStringLiteral("footnote"), {}};
            entry.Sections.push_back({QStringLiteral("Title"), {}, {}, {}, 0, 0});
            app.Catalog.Put(CatalogFullPath(dir.path(), name), entry);
        }
    }
};

TEST_F(AppCatalogFixture, TheCatalogFileLivesInTheDataFolderAndTheExitWritesItWhenChanged)
{
    app.CatalogFolders.SetFolders({dir.path()});
    app.ReadCatalog();
    // The flag makes the exit write a first catalog, even an empty one; reading alone creates no
    // file.
    EXPECT_EQ(app.CatalogChanged, 1) << "no catalog file yet";
    EXPECT_FALSE(QFile::exists(CatalogFile()));

    app.ExitInstance(0);
    EXPECT_EQ(ReadBytes(CatalogFile()), kDeclaration + "<Velmaro_catalog version=\"3.0\"/>");

    // Cleared by hand, so that a 1 after the next read can only come from that read.
    app.CatalogChanged = 0;
    ASSERT_TRUE(WriteBytes(CatalogFile(), "<?xml version=\"1.0\"?><Velmaro_catalog"));
    app.ReadCatalog();
    EXPECT_EQ(app.CatalogChanged, 1) << "a catalog file that is not well-formed";
    app.CatalogChanged = 0;
    ASSERT_TRUE(WriteBytes(CatalogFile(), kDeclaration + "<Velmaro_catalog version=\"2.0\"/>"));
    app.ReadCatalog();
    EXPECT_EQ(app.CatalogChanged, 0) << "the version is not checked";
    // None of the reads, neither of the missing nor of the damaged file, shows the user a message.
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(AppCatalogFixture, AFailedSaveKeepsTheOldFileAndTheChangedFlag)
{
    const QByteArray old = kDeclaration + "<Velmaro_catalog version=\"3.0\"/>";
    ASSERT_TRUE(WriteBytes(CatalogFile(), old));
    // The save must go past the limit of 64 bytes set below. An empty catalog takes only 53 bytes
    // and would fit, so the index needs entries.
    FillCatalog(50);
    app.CatalogFolders.SetFolders({dir.path()});
    app.CatalogChanged = 1;
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(WriteCatalogDocument(dir.filePath(QStringLiteral("Piece %1.qv3").arg(i)), {{QStringLiteral("Title")}}));

    // A write error: files may grow no larger than 64 bytes while the save runs.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write fails with an error that the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. Without privileges a process can raise it again up to the
    // hard limit, but could not raise a lowered hard limit.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is stored and checked after the limit is lifted: a failing ASSERT here would
    // leave the test with the limit still in force, and test output sent to a file would fall
    // under it too.
    const bool written = app.WriteCatalog();
    app.RebuildCatalog();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(CatalogFile()), old) << "the old catalog is kept byte for byte";
    EXPECT_EQ(app.CatalogChanged, 1) << "so that the exit tries again";
    EXPECT_EQ(QDir(data.Path()).entryList(QDir::Files), QStringList{QStringLiteral("Velmaro catalog.xml")})
        << "no temporary file is left behind";

    // Root may write whatever the permission bits say, so the check would fail for it.
    if (geteuid() != 0) {
        // Read and execute still let the folder be listed and the old file be read, but no file
        // can be created in it or renamed into it.
        QFile::setPermissions(data.Path(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(app.WriteCatalog()) << "a folder that may not be written";
        EXPECT_EQ(ReadBytes(CatalogFile()), old);
        // Needed for the save below and for removing the folder afterwards.
        QFile::setPermissions(data.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The same index now saves, so the failures above came from the limit and the permissions and
    // not from its content.
    ASSERT_TRUE(app.WriteCatalog());
    EXPECT_NE(ReadBytes(CatalogFile()), old);
}

TEST(CatalogFolders, AFolderCoversOnlyWholePathComponents)
{
    CatalogFolderList list;
    list.SetFolders({QStringLiteral("/music/Lute/"), QStringLiteral("/music"), QStringLiteral("/"), QString()});
    EXPECT_EQ(list.Folders(), (QStringList{"/music/Lute", "/music", "/", ""})) << "kept without a trailing /";
    // covering is the position in the list above, or -1 for none. /music/Lute2 is not inside
    // /music/Lute, so it falls to /music at 1; /music2/a falls through to / at 2. The relative
    // path gets -1, which also shows that the empty folder name covers nothing.
    const struct {
        const char* path;
        int covering;
    } cases[] = {
        {"/music/Lute", 0}, {"/music/Lute/Dowland", 0}, {"/music/Lute2", 1}, {"/music", 1},
        {"/music2/a", 2},   {"/musicLute", 2},          {"relative/path", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.FolderCovering(QString::fromLatin1(c.path)), c.covering) << c.path;
}

} // namespace
