/*
 * Checks the platform services through their public calls: string tables, the message service,
 * checked arrays, the profile store, and memory and disk files. Several tests touch state that the
 * whole process shares, namely the string table, the translators installed in the application and
 * the current Profile. A test that changes such state must therefore set it up itself, as the
 * Profile tests do with UseFile, or undo it, as the catalogue test does. Values meant to persist
 * are written, synced and then read after UseFile has been called on the same path again.
 */
#include "platform/files/CheckedArray.h"
#include "platform/files/DiskFile.h"
#include "platform/files/MemoryFile.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"
#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(StringTable, ParsesTabSeparatedLinesWithEscapes)
{
    // The doubled backslash puts a backslash and a letter into the table text, and Parse turns
    // that pair into a real line feed or tab. Comments, blank lines and "bad line", which has no
    // tab, yield no entry, so three numbers remain. Both line endings occur, and 37649 shows that
    // no carriage return sticks to the text.
    const auto table = StringTable::Parse(QStringLiteral("# comment\r\n37649\tStaff number not existant\r\n"
                                                         "37650\tCannot add group:\\nnew group\n"
                                                         "bad line\n\n12\tTab\\there\n"));
    EXPECT_EQ(table.value(37649), QStringLiteral("Staff number not existant"));
    EXPECT_EQ(table.value(37650), QStringLiteral("Cannot add group:\nnew group"));
    EXPECT_EQ(table.value(12), QStringLiteral("Tab\there"));
    EXPECT_EQ(table.size(), 3);
}

// The tables of a language are merged by file name, so a number that stands twice would silently
// take the text of the later file.
TEST(StringTable, EveryNumberStandsOnceInALanguagesTables)
{
    // A missing resource folder would list no languages and the loops would pass without checking
    // anything, hence the assertion on "en".
    const QDir root(QStringLiteral(":/strings"));
    const QStringList languages = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_TRUE(languages.contains(QStringLiteral("en")));
    for (const QString& language : languages) {
        // Starts empty for each language, since the same number is expected to recur in another
        // language's tables.
        QHash<int, QString> firstFile;
        const QDir dir(root.filePath(language));
        for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            // Parse returns a table keyed by number, so parsing a whole file at once would hide a
            // number repeated within it. Line by line, both occurrences are seen.
            for (const QString& line : text.split(u'\n')) {
                for (const int id : StringTable::Parse(line).keys()) {
                    const QString where = language + u'/' + name;
                    EXPECT_FALSE(firstFile.contains(id)) << id << " in " << where.toStdString() << " and "
                                                         << firstFile.value(id).toStdString();
                    // The insert replaces an earlier entry, so a third occurrence is reported
                    // against the second one.
                    firstFile.insert(id, where);
                }
            }
        }
    }
}

TEST(StringTable, ExceptionsShowTheirTableText)
{
    EXPECT_EQ(LoadString(IDS_ARCHIVE_GENERIC), QStringLiteral("Unexpected file format."));
    EXPECT_EQ(ArchiveException(ArchiveException::Cause::BadIndex).Message(), QStringLiteral("Unexpected file format."));
    EXPECT_TRUE(FileException(FileException::Cause::DiskFull, QStringLiteral("a.qv3")).Message().contains("a.qv3"));
}

// A language catalogue translates a numbered string by its table's context, its English text and
// its number, so that two strings of the same English text can differ in another language.
TEST(StringTable, TheInstalledCatalogueTranslatesByTableAndNumber)
{
    // Answers for one exact combination of context, number and English text. The null string
    // returned otherwise tells Qt that there is no translation here, and Qt falls back to the
    // source text.
    struct Catalogue : QTranslator {
        QString translate(const char* context, const char* source, const char* disambiguation, int) const override
        {
            return QByteArrayView(context) == "StringTable/platform" && QByteArrayView(disambiguation) == "61900"
                    && QByteArrayView(source) == "Unexpected file format."
                ? QStringLiteral("Unerwartetes Dateiformat.")
                : QString();
        }
    } catalogue;
    // 61904 must have the same English text as 61900, or the test would not prove that the number
    // tells them apart. It is asserted before the catalogue is installed, so a failure leaves
    // nothing behind.
    ASSERT_EQ(LoadString(61904), QStringLiteral("Unexpected file format."));
    QCoreApplication::installTranslator(&catalogue);
    EXPECT_EQ(LoadString(61900), QStringLiteral("Unerwartetes Dateiformat."));
    EXPECT_EQ(LoadString(61904), QStringLiteral("Unexpected file format.")) << "not translated: stays English";
    EXPECT_EQ(StringTable::Instance().English(61900), QStringLiteral("Unexpected file format."));
    // Must come before the last check, which shows that LoadString looks the text up anew and does
    // not keep the German one.
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(LoadString(61900), QStringLiteral("Unexpected file format."));
}

TEST(MessageService, ScriptedAnswersAndRecords)
{
    ScopedScriptedMessages scripted;
    // One answer is queued for two questions: the first takes No, and the second, finding none
    // left, gets Retry.
    scripted->QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(ShowMessage(QStringLiteral("Save?"), MessageButtons::YesNoCancel), MessageAnswer::No);
    EXPECT_EQ(ShowMessage(QStringLiteral("Retry?"), MessageButtons::RetryCancel), MessageAnswer::Retry);
    ReportException(MemoryException());
    // Reported exceptions are recorded like questions, making three. The assertion guards the
    // indexing below.
    ASSERT_EQ(scripted->messages.size(), 3u);
    EXPECT_EQ(scripted->messages[0].text, QStringLiteral("Save?"));
    EXPECT_EQ(scripted->messages[2].icon, MessageIcon::Error);
    EXPECT_EQ(scripted->messages[2].text, LoadString(IDS_MEMORY));
}

TEST(CheckedArray, OutOfRangeRaisesInvalidArgument)
{
    CheckedArray<int> a{1, 2, 3};
    EXPECT_EQ(a[2], 3);
    EXPECT_THROW(a[3], InvalidArgumentException);
    EXPECT_THROW(a[-1], InvalidArgumentException);
    // Two elements from index 2 would need index 3, which does not exist. The size of 5 below, 3 +
    // 2, also shows that the refused erase removed nothing.
    EXPECT_THROW(a.erase(2, 2), InvalidArgumentException);
    // Inserting at the index equal to the size is allowed and appends two nines: 1, 2, 3, 9, 9.
    a.insert(3, 9, 2);
    EXPECT_EQ(a.size(), 5);
    EXPECT_EQ(a[4], 9);
}

TEST(Profile, ValuesSurviveAReopen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.ini"));
    Profile::UseFile(path);
    Profile& p = Profile::Instance();
    EXPECT_EQ(p.GetInt(QStringLiteral("Defaults"), QStringLiteral("EditFontHeight"), 18), 18);
    p.WriteInt(QStringLiteral("Defaults"), QStringLiteral("EditFontHeight"), 24);
    p.WriteInt(QString(), QStringLiteral("Language"), 2);
    p.WriteString(QStringLiteral("Defaults"), QStringLiteral("SymbolColour"), QStringLiteral("255 0 0"));
    // The length is given because the data holds a zero byte, at which a plain C string would end
    // after two bytes.
    p.WriteBinary(QStringLiteral("Tuning"), QStringLiteral("My lute"), QByteArray("\x43\x3e\x00\x80", 4));
    p.Sync();

    Profile::UseFile(path);
    // Fetched again after UseFile, so that nothing depends on the earlier reference still being
    // current.
    Profile& q = Profile::Instance();
    EXPECT_EQ(q.GetInt(QStringLiteral("Defaults"), QStringLiteral("EditFontHeight"), 18), 24);
    EXPECT_EQ(q.GetInt(QString(), QStringLiteral("Language"), 0), 2);
    EXPECT_EQ(q.GetString(QStringLiteral("Defaults"), QStringLiteral("SymbolColour")), QStringLiteral("255 0 0"));
    EXPECT_EQ(q.GetBinary(QStringLiteral("Tuning"), QStringLiteral("My lute")), QByteArray("\x43\x3e\x00\x80", 4));
    EXPECT_EQ(q.Entries(QStringLiteral("Tuning")), QStringList{QStringLiteral("My lute")});
    q.DeleteEntry(QStringLiteral("Tuning"), QStringLiteral("My lute"));
    EXPECT_TRUE(q.Entries(QStringLiteral("Tuning")).isEmpty());
    // A value that is not a number reads as the default.
    q.WriteString(QStringLiteral("Defaults"), QStringLiteral("PaperBack"), QStringLiteral("x"));
    EXPECT_EQ(q.GetInt(QStringLiteral("Defaults"), QStringLiteral("PaperBack"), 3), 3);
}

TEST(Profile, KeepsValueNamesAsGivenAndTellsBinaryFromText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.ini"));
    const QString section = QStringLiteral("Tuning");
    // Slashes, backslashes and percent signs are likely to clash with key separators or escapes in
    // an ini file. "%2F" must come back as written, not as a slash.
    const QStringList names = {QStringLiteral("Lute in G/A"), QStringLiteral("Theorbo \\ 14"),
                               QStringLiteral("50% of %2F"), QStringLiteral("//")};
    Profile::UseFile(path);
    // Each value is the name's own bytes, so entries that got mixed up would show.
    for (const QString& name : names)
        Profile::Instance().WriteBinary(section, name, name.toUtf8());
    // QSettings marks byte arrays in ini files with this word, yet a text that begins with it must
    // still count as text.
    Profile::Instance().WriteString(section, QStringLiteral("Text"), QStringLiteral("@ByteArray"));
    Profile::Instance().WriteInt(section, QStringLiteral("Number"), 32);
    Profile::Instance().Sync();

    Profile::UseFile(path);
    Profile& p = Profile::Instance();
    // Both lists are sorted because the order of Entries is not part of what is tested.
    QStringList listed = p.Entries(section);
    listed.sort();
    QStringList expected = names + QStringList{QStringLiteral("Number"), QStringLiteral("Text")};
    expected.sort();
    EXPECT_EQ(listed, expected);
    for (const QString& name : names) {
        EXPECT_TRUE(p.IsBinary(section, name)) << name.toStdString();
        EXPECT_EQ(p.GetBinary(section, name), name.toUtf8()) << name.toStdString();
    }
    EXPECT_FALSE(p.IsBinary(section, QStringLiteral("Text")));
    EXPECT_FALSE(p.IsBinary(section, QStringLiteral("Number")));
    EXPECT_FALSE(p.IsBinary(section, QStringLiteral("Missing")));
    p.DeleteEntry(section, names[0]);
    EXPECT_FALSE(p.Entries(section).contains(names[0]));
    EXPECT_TRUE(p.Entries(section).contains(names[1]));
}

TEST(Files, MemoryFileSeeksAndGrows)
{
    MemoryFile f;
    f.Write("abcdef", 6);
    // Two back from the end of six bytes is offset 4, so XYZ overwrites "ef" and grows the file to
    // seven bytes. Asking for ten later returns those seven instead of failing.
    f.Seek(-2, FileStream::SeekFrom::End);
    f.Write("XYZ", 3);
    EXPECT_EQ(f.Data(), QByteArray("abcdXYZ"));
    f.SeekToBegin();
    char buf[10];
    EXPECT_EQ(f.Read(buf, 10), 7);
    EXPECT_THROW(f.Seek(-1, FileStream::SeekFrom::Begin), FileException);
}

TEST(Files, DiskFileReportsTheCause)
{
    QTemporaryDir dir;
    try {
        // The constructor itself must throw; reaching the next line means that the open succeeded.
        DiskFile missing(dir.filePath(QStringLiteral("none.qv3")), DiskFile::Mode::Read);
        ADD_FAILURE();
    } catch (const FileException& e) {
        EXPECT_EQ(e.GetCause(), FileException::Cause::FileNotFound);
    }
    {
        // Written and closed before the same path is opened for reading, so the length covers all
        // five bytes.
        DiskFile out(dir.filePath(QStringLiteral("x.bin")), DiskFile::Mode::Write);
        out.Write("12345", 5);
        out.Close();
    }
    DiskFile in(dir.filePath(QStringLiteral("x.bin")), DiskFile::Mode::Read);
    EXPECT_EQ(in.GetLength(), 5);
}

} // namespace
