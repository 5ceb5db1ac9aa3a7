/*
 * Saves, converts and opens documents as real files in a temporary folder, then checks the
 * document's state, the bytes on disk and the messages shown. The fixture keeps the profile in
 * that same folder and collects the messages, so that a test can compare their exact text. Several
 * tests start from a saved document whose footnote names its file, and recognise it by that text
 * after a later open. The load flags live outside the document: guards set them around a save, and
 * the tests check that an open leaves them at zero.
 */
#include "model/files/LoadFlags.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so a comparison
// proves something only where the expected bytes are not empty.
QByteArray ReadRaw(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DocumentFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Opening a document stores its folder in the profile, so the profile must be a scratch
        // file before a test opens anything.
        Profile::UseFile(m_dir.filePath("profile.ini"));
    }

    // A saved document with a recognisable footnote; the load flags choose the stored form.
    QString Save(const QString& name, int oldFormat = 0)
    {
        CVelmaroDoc doc;
        EXPECT_TRUE(doc.OnNewDocument());
        doc.footnoteText = QStringLiteral("from ") + name;
        const QString path = m_dir.filePath(name);
        // The guard lives until the function returns, so the flag holds during the save below. A
        // value of 1 stores the older form.
        const LoadFlagGuard flag(LoadFlag::OldFormatLoadFlag, oldFormat);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Returning the whole list lets one comparison check the texts, their order and their number.
    QStringList Messages()
    {
        QStringList texts;
        for (const auto& m : m_messages->messages)
            texts << m.text;
        return texts;
    }

    QTemporaryDir m_dir;
    ScopedScriptedMessages m_messages;
};

TEST_F(DocumentFilesTest, OpensByExtensionWhateverItsCase)
{
    const QString path = Save("suite.qv3");
    EXPECT_TRUE(ReadRaw(path).startsWith("\x1f\x8b"));
    // QFile::copy does not overwrite, so on a file system that ignores case this copy would fail
    // and end the test here.
    ASSERT_TRUE(QFile::copy(path, Path("SUITE.QV3")));

    for (const QString& name : {QStringLiteral("suite.qv3"), QStringLiteral("SUITE.QV3")}) {
        SCOPED_TRACE(name.toStdString());
        CVelmaroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(Path(name)));
        // The copy has the same bytes, so both names must yield the footnote written for
        // "suite.qv3".
        EXPECT_EQ(doc.footnoteText, "from suite.qv3");
        EXPECT_EQ(doc.GetPathName(), Path(name));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.documentFolder, m_dir.path());
        EXPECT_EQ(Profile::Instance().GetString("Defaults", "DocumentsDir"), m_dir.path());
    }
    EXPECT_TRUE(m_messages->messages.empty());
}

TEST_F(DocumentFilesTest, AnOlderDocumentIsSavedAsQv3AndKeepsItsFile)
{
    const QString old = Save("dances.qv2", 1);
    const QByteArray oldBytes = ReadRaw(old);
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(old));
    EXPECT_EQ(doc.converted, 1);
    // A converted document counts as modified though nobody edited it, and it keeps the old path
    // until it is saved.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), old);
    EXPECT_EQ(GetLoadFlag(LoadFlag::OldFormatLoadFlag), 0);

    EXPECT_EQ(doc.DoFileSave(), CVelmaroDoc::SaveResult::Saved);
    EXPECT_EQ(doc.GetPathName(), Path("dances.qv3"));
    // The save went to a new name beside the old file, whose bytes must still be those read before
    // the open.
    EXPECT_EQ(ReadRaw(old), oldBytes);
    CVelmaroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(Path("dances.qv3")));
    EXPECT_EQ(reopened.footnoteText, "from dances.qv2");

    // A second ".qv2" document of that name must not overwrite the first one's ".qv3" file.
    CVelmaroDoc again;
    ASSERT_TRUE(again.OnOpenDocument(old));
    EXPECT_EQ(again.DoFileSave(), CVelmaroDoc::SaveResult::NeedsName);
}

TEST_F(DocumentFilesTest, ATemplateOpensUntitledAndModified)
{
    CVelmaroDoc source;
    ASSERT_TRUE(source.OnNewDocument());
    {
        // The block ends the guard before the document is opened, so the open has to tell a
        // template from the file itself and not from a flag left over from the save.
        const LoadFlagGuard templateMode(LoadFlag::TemplateModeFlag, 1);
        ASSERT_TRUE(source.OnSaveDocument(Path("default.qvt")));
    }
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("default.qvt")));
    EXPECT_TRUE(doc.GetPathName().isEmpty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(GetLoadFlag(LoadFlag::TemplateModeFlag), 0);
    EXPECT_EQ(doc.DoFileSave(), CVelmaroDoc::SaveResult::NeedsName);
}

TEST_F(DocumentFilesTest, MidiFilesAndOtherTypes)
{
    const QString midi = Path("tune.mid");
    // An empty file is enough to get the MIDI message. The temporary QFile closes at the end of
    // the statement.
    QFile(midi).open(QIODevice::WriteOnly);
    CVelmaroDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(midi));
    ASSERT_EQ(m_messages->messages.size(), 1u);
    EXPECT_EQ(m_messages->messages[0].text, "The import of MIDI files is not available yet.");

    // A document renamed to a type that is not read is refused, and the user is told which file.
    const QString other = Save("notes.tab");
    EXPECT_FALSE(doc.OnOpenDocument(other));
    // The messages are not cleared between the two opens, so the count goes on from the first
    // refusal.
    ASSERT_EQ(m_messages->messages.size(), 2u);
    EXPECT_EQ(m_messages->messages[1].text, QDir::toNativeSeparators(other) + "\nFiles of this type cannot be opened.");
}

TEST_F(DocumentFilesTest, FailedReadsReportAndClearTheLoadFlags)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const QByteArray good = ReadRaw(Save("good.qv3"));
    QByteArray corrupt = good;
    // Inverting bytes 20 to 39 spares gzip's fixed ten-byte header, so the file still looks like
    // gzip and the damage is met while its data are read.
    for (qsizetype i = 20; i < 40; ++i)
        corrupt[i] = char(~corrupt[i]);
    // Version 23 as a plain archive: an empty item list (in a ".qv3" file), then the version.
    const QByteArray version23("\x17\0\0\0", 4);
    const QString newer = QStringLiteral("\nThe file was made by a newer version of Velmaro, which this version cannot read.");
    // The extension decides what is expected first: the ".qv3" case needs the empty item list
    // before the version, while ".qvt" and ".qv2" start with the version. The truncated case is
    // the first half of a compressed ".qv3" file under the older extension.
    const Case cases[] = {
        {"version 23.qv3", QByteArray(4, '\0') + version23, newer},
        {"version 23.qvt", version23, newer},
        {"version 23.qv2", version23, newer},
        {"truncated.qv2", good.left(good.size() / 2), "\nUnexpected file format."},
        {"corrupt.qv3", corrupt, "\nUnexpected file format."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages->messages.clear();
        const QString path = Path(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        CVelmaroDoc doc;
        // This item stands for earlier content. Without it the later check for an empty item list
        // would pass even if a failed open left the document's items alone.
        doc.CreateClientItem(QByteArray("stale"));
        EXPECT_FALSE(doc.OnOpenDocument(path));
        ASSERT_EQ(m_messages->messages.size(), 1u);
        EXPECT_EQ(m_messages->messages[0].text, QDir::toNativeSeparators(path) + c.message) << "names the file";
        EXPECT_TRUE(doc.GetItems().empty());
        EXPECT_EQ(GetLoadFlag(LoadFlag::OldFormatLoadFlag), 0);
        EXPECT_EQ(GetLoadFlag(LoadFlag::TemplateModeFlag), 0);
        EXPECT_EQ(GetLoadFlag(LoadFlag::ProtectedLoadFlag), 0);
    }
}

// A folder where a file is read or written is named as one, whatever its name, and the save
// leaves the folder as it was.
TEST_F(DocumentFilesTest, AFolderIsToldApartFromAFile)
{
    const QString folderText = QStringLiteral(" is a folder, not a file.");
    // The names cover the known extensions and a name without one. "Suite.mid" must give the
    // folder text too, not the message about MIDI files.
    for (const char* name : {"Suite.qv3", "Suite.qv2", "Suite.qvt", "Suite.mid", "Suite"}) {
        SCOPED_TRACE(name);
        m_messages->messages.clear();
        const QString folder = Path(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        CVelmaroDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument(folder));
        EXPECT_EQ(Messages(), QStringList{QDir::toNativeSeparators(folder) + folderText});
        if (!folder.endsWith(".mid")) {
            m_messages->messages.clear();
            ASSERT_TRUE(doc.OnNewDocument());
            EXPECT_FALSE(doc.InsertDocument(folder));
            EXPECT_EQ(Messages(), QStringList{QDir::toNativeSeparators(folder) + folderText}) << "Insert File";
        }

        m_messages->messages.clear();
        ASSERT_TRUE(doc.OnNewDocument());
        // The list is taken just before the save, so that files already in the folder, such as the
        // profile, do not disturb the comparison afterwards.
        const QStringList files = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_FALSE(doc.OnSaveDocument(folder));
        EXPECT_EQ(Messages(), QStringList{QDir::toNativeSeparators(folder) + folderText});
        EXPECT_TRUE(QFileInfo(folder).isDir());
        // Without NoDotAndDotDot the entries "." and ".." would count, and no folder would pass as
        // empty.
        EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), files) << "no file was written beside it";
    }
}

TEST_F(DocumentFilesTest, FileErrorsNameTheFile)
{
    CVelmaroDoc doc;
    const QString missing = Path("missing.qv3");
    EXPECT_FALSE(doc.OnOpenDocument(missing));
    ASSERT_EQ(m_messages->messages.size(), 1u);
    EXPECT_TRUE(m_messages->messages[0].text.contains(missing));

    ASSERT_TRUE(doc.OnNewDocument());
    const QString nowhere = Path("no folder/suite.qv3");
    EXPECT_FALSE(doc.OnSaveDocument(nowhere));
    ASSERT_EQ(m_messages->messages.size(), 2u);
    // Only the path is checked, not the wording around it. A save does not create the absent
    // parent folder.
    EXPECT_TRUE(m_messages->messages[1].text.contains(nowhere));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

} // namespace
