/*
 * Runs the catalog scan of CVelmaroApp over a small tree of real documents and checks which files
 * become entries, what is taken from them and when a file is read again. SetUp writes the tree and
 * names its root as the only catalog folder; each test then calls RescanCatalog and looks at
 * app.Catalog, CatalogChanged and the caught messages. The rescan test depends on times of last
 * write, which it sets itself, since an entry is refreshed only when that time differs from the
 * stored one. The last test checks the rule for file names without touching the disk.
 */
#include "support/ScratchProfile.h"
#include "CatalogTestSupport.h"

#include "app/CVelmaroApp.h"
#include "app/catalog/CatalogScan.h"

#include <QDateTime>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// An RTF text with a font table, a size and a bold word; the scan has to reduce it to the words
// Pavane Lachrimae.
const QString kRichTitle = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs28 Pavane \\b Lachrimae\\b0\\par}");

// A catalog folder of real documents beside files and folders the scan must pass over.
struct ScanFixture : ::testing::Test {
    ScratchProfile profile;
    ScratchCatalogFolder data;
    ScopedScriptedMessages messages;
    QTemporaryDir dir;
    QString root = dir.filePath(QStringLiteral("Music"));
    CVelmaroApp app;

    QString Path(const QString& relative) const { return root + u'/' + relative; }

    void SetUp() override
    {
        // The middle section has two staves but no texts, so it should vanish from the entry while
        // the third keeps its index. The number at the end of a section is its count of staves.
        ASSERT_TRUE(WriteCatalogDocument(Path("piece.qv3"),
                                         {{kRichTitle, "Lute solo", "J. Dowland", "Bar 3: a fret higher"},
                                          {QString(), QString(), QString(), QString(), 2},
                                          {"Galliard", QString(), QString(), QString(), 2}},
                                         "From a manuscript"));
        ASSERT_TRUE(WriteCatalogDocument(Path("old.qv2"), {{"Old dance"}}));
        ASSERT_TRUE(WriteCatalogDocument(Path("TEMPLATE.QVT"), {{"Template"}}));
        ASSERT_TRUE(WriteCatalogDocument(Path("sketch.qv1"), {{"Sketch"}}));
        ASSERT_TRUE(WriteCatalogDocument(Path("empty.qv3"), {{}}));
        ASSERT_TRUE(WriteCatalogDocument(Path(".hidden/secret.qv3"), {{"Secret"}}));
        ASSERT_TRUE(WriteCatalogDocument(Path("Lute/Songs/deeper.qv3"), {{"Deeper"}}));
        ASSERT_TRUE(WriteBytes(Path("broken.qv3"), "this is no document"));
        ASSERT_TRUE(WriteBytes(Path("notes.txt"), "not a document"));
        // Needs the folder Lute, which the document deeper.qv3 above has already created. A scan
        // that followed the link would enter Music again from inside itself without end.
        ASSERT_TRUE(QFile::link(root, Path("Lute/loop"))) << "a symbolic link back up the tree";
        // Root can enter a folder without permissions, so the locked folder would prove nothing
        // there.
        if (geteuid() != 0) {
            ASSERT_TRUE(WriteCatalogDocument(Path("Locked/inside.qv3"), {{"Locked"}}));
            // Comes after the document is written, since nothing can be created in the folder from
            // here on.
            QFile::setPermissions(Path("Locked"), QFileDevice::Permissions());
        }
        app.CatalogFolders.SetFolders({root});
    }
    // Runs before the members are destroyed. Without the permissions the temporary folder could
    // not empty Locked and would stay on disk.
    void TearDown() override
    {
        if (QFileInfo::exists(Path("Locked")))
            QFile::setPermissions(Path("Locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QStringList Catalogued() const
    {
        QStringList paths;
        for (const QString& path : app.Catalog.SortedPaths())
            paths.append(QDir(root).relativeFilePath(path));
        return paths;
    }
    static qint64 LastWrite(const QString& path) { return QFileInfo(path).lastModified().toSecsSinceEpoch(); }
    // ReadWrite opens the file without cutting its content. A failing ASSERT leaves only this
    // function, so the test itself goes on after it.
    static void SetLastWrite(const QString& path, qint64 seconds)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(seconds), QFileDevice::FileModificationTime));
    }
};

TEST_F(ScanFixture, TheScanCataloguesTheDocumentsOfTheFoldersAndPassesABrokenOneOver)
{
    const CatalogScan::UnreadableFiles unreadable = app.RescanCatalog();
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].path, Path("broken.qv3"));
    EXPECT_FALSE(unreadable[0].reason.isEmpty()) << "the reader's reason comes along";
    // The path already comes in its own field, so a caller can join the two without naming the
    // file twice.
    EXPECT_FALSE(unreadable[0].reason.contains(QStringLiteral("broken.qv3"))) << unreadable[0].reason.toStdString();
    EXPECT_EQ(Catalogued(), (QStringList{"Lute/Songs/deeper.qv3", "empty.qv3", "old.qv2", "piece.qv3"}))
        << "no template, no qv1 file, nothing hidden, the link not followed, nothing locked";
    EXPECT_EQ(app.CatalogChanged, 1);
    EXPECT_EQ(GetLoadFlag(LoadFlag::OldFormatLoadFlag), 0);
    EXPECT_TRUE(messages->messages.empty()) << "the scan itself says nothing of broken.qv3";

    const CatalogFile* piece = app.Catalog.Find(Path("piece.qv3"));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Name, QStringLiteral("piece.qv3"));
    EXPECT_EQ(piece->Path, root);
    EXPECT_EQ(piece->Modified, LastWrite(Path("piece.qv3")));
    EXPECT_EQ(piece->Footnote, QStringLiteral("From a manuscript"));
    ASSERT_EQ(piece->Sections.size(), 2u) << "the section without texts is left out";
    EXPECT_EQ(piece->Sections[0].Title, QStringLiteral("Pavane Lachrimae")) << "a rich-text heading as plain text";
    EXPECT_EQ(piece->Sections[0].Subtitle, QStringLiteral("Lute solo"));
    EXPECT_EQ(piece->Sections[0].Author, QStringLiteral("J. Dowland"));
    EXPECT_EQ(piece->Sections[0].Annotations, QStringLiteral("Bar 3: a fret higher"));
    EXPECT_EQ(piece->Sections[0].Ensemble, 0);
    EXPECT_EQ(piece->Sections[0].Index, 0);
    EXPECT_EQ(piece->Sections[1].Title, QStringLiteral("Galliard"));
    EXPECT_EQ(piece->Sections[1].Ensemble, 1) << "two staves";
    // The dropped section was number 1, so the place in the entry, 1, and the index in the
    // document, 2, differ here.
    EXPECT_EQ(piece->Sections[1].Index, 2) << "its index in the document";

    EXPECT_EQ(app.Catalog.Find(Path("old.qv2"))->Sections.at(0).Title, QStringLiteral("Old dance"))
        << "read without the embedded-object part";
    EXPECT_TRUE(app.Catalog.Find(Path("empty.qv3"))->Sections.empty());
    EXPECT_EQ(app.Catalog.Find(Path("Lute/Songs/deeper.qv3"))->Path, Path("Lute/Songs"));

    // The broken file gets no entry, so there is no stored time that could make the scan skip it.
    EXPECT_EQ(app.RescanCatalog(), unreadable) << "a broken file is tried again at every scan";
}

TEST_F(ScanFixture, ARescanReadsOnlyFilesWhoseLastWriteChanged)
{
    app.RescanCatalog();
    messages->messages.clear();
    app.CatalogChanged = 0;
    // It would otherwise be tried again in each scan below and blur what they show.
    ASSERT_TRUE(QFile::remove(Path("broken.qv3")));

    // Unchanged time of last write: the file is not opened, though it could no longer be read.
    const qint64 pieceTime = LastWrite(Path("piece.qv3"));
    ASSERT_TRUE(WriteBytes(Path("piece.qv3"), "damaged since"));
    // Writing moved the time forward. With the old one put back, the scan has no sign of a change
    // and must keep the entry with its two sections.
    SetLastWrite(Path("piece.qv3"), pieceTime);
    app.RescanCatalog();
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(app.CatalogChanged, 0);
    EXPECT_EQ(app.Catalog.Find(Path("piece.qv3"))->Sections.size(), 2u);

    ASSERT_TRUE(WriteCatalogDocument(Path("piece.qv3"), {{"Pavane", QString(), QString(), QString(), 3}}));
    // Times are compared here in whole seconds, and a rewrite may fall in the same second as the
    // first one. Ten seconds more make the change certain.
    SetLastWrite(Path("piece.qv3"), pieceTime + 10);
    app.RescanCatalog();
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(app.CatalogChanged, 1);
    const CatalogFile* piece = app.Catalog.Find(Path("piece.qv3"));
    ASSERT_EQ(piece->Sections.size(), 1u) << "the entry is replaced";
    EXPECT_EQ(piece->Sections[0].Title, QStringLiteral("Pavane"));
    // Three staves give 1, as two do: the field is a flag and not a count.
    EXPECT_EQ(piece->Sections[0].Ensemble, 1);
    EXPECT_EQ(piece->Modified, pieceTime + 10);
    EXPECT_TRUE(piece->Footnote.isEmpty());
}

TEST_F(ScanFixture, AHiddenCatalogFolderAndFoldersThatAreGoneOrEmpty)
{
    // The rule against hidden folders holds for those met inside a catalog folder, not for one
    // named in the list itself. The empty name and the missing folder are passed over without a
    // message.
    app.CatalogFolders.SetFolders({QString(), Path(".hidden"), dir.filePath("gone")});
    app.RescanCatalog();
    EXPECT_EQ(Catalogued(), QStringList{".hidden/secret.qv3"}) << "a hidden folder named as a catalog folder is scanned";
    EXPECT_TRUE(messages->messages.empty());
}

TEST(CatalogScan, FileNamesTheCatalogTakes)
{
    // The ending is a dot, qv and exactly one more character, in either case: z is taken, while t
    // and 1 are refused. a.qv is too short, a.qv33 too long, and qv3 and a_qv3 have no dot.
    const struct {
        const char* name;
        bool taken;
    } cases[] = {
        {"piece.qv3", true}, {"PIECE.QV3", true}, {"old.qv2", true},   {"x.qvz", true},
        {"t.qvt", false},    {"T.QVT", false},    {"s.qv1", false},     {"s.QV1", false},
        {"a.qv", false},     {"a.qv33", false},   {"a.qw3", false},     {"qv3", false},
        {"a_qv3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatalogScan::IsCatalogFileName(QString::fromLatin1(c.name)), c.taken) << c.name;
}

} // namespace
