/*
 * Checks a file stream that reads and writes gzip data, and its mirrored variant for safe saving,
 * against real files in a temporary folder. Helpers make the input with zlib and look at the raw
 * bytes with QFile, so that a mistake shared by the stream's reading and writing can be noticed.
 * The first tests cover reading, appending, lines, damage and seeking. The later ones follow a
 * save: data go to a mirror file beside the target, Close puts them in the target's place, and
 * Abort or destruction drops them and leaves the target as it was.
 */
#include "model/files/GzipMirrorFile.h"
#include "platform/files/Archive.h"
#include "support/ByteBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

namespace {

// gzip-compresses data with zlib itself, independent of the class under test.
QByteArray Gzip(const QByteArray& plain)
{
    // The zeroed structure matters: deflateInit2 reads the allocator fields, and null there
    // selects zlib's own allocator.
    z_stream stream{};
    // 15 is zlib's largest window, and adding 16 asks for a gzip header and trailer in place of
    // zlib's own.
    constexpr int kGzipWindow = 15 + 16;
    EXPECT_EQ(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the worst-case size, so the single deflate call below can finish;
    // anything but Z_STREAM_END would mean that the output did not fit.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(plain.size())) + 32), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// ASSERT_TRUE needs a function that returns void. When it fails it leaves only this helper, and
// the calling test goes on.
void WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadRaw(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything the stream yields, read in small pieces.
QByteArray ReadThrough(const QString& path)
{
    CGzipFile file;
    EXPECT_TRUE(file.Open(path, CGzipFile::ModeRead));
    QByteArray all;
    // Seven bytes make the reads end in the middle of values and lines. The loop stops when Read
    // returns 0, and an exception from Read passes to the caller, which the test of damaged
    // streams relies on.
    char piece[7];
    while (const qint64 n = file.Read(piece, sizeof piece))
        all.append(piece, n);
    file.Close();
    return all;
}

// The fixed seed gives the same bytes on each run. Random bytes hardly compress, so the file on
// disk is about as large as the data, which the tests with a size limit need.
QByteArray RandomBytes(qsizetype count)
{
    QByteArray bytes(count, '\0');
    QRandomGenerator generator(7);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// Creating starts the file afresh; a test below opens with ModeWrite alone and finds the old data
// kept.
constexpr CGzipFile::OpenFlags kSaveFlags = CGzipFile::ModeCreate | CGzipFile::ModeReadWrite;

TEST(GzipFile, CompressedAndPlainArchivesReadAlike)
{
    QTemporaryDir dir;
    const QByteArray archive = ByteBuilder().u16(22).str("Pavane").u32(0xDEADBEEF);
    const QString plain = dir.filePath("plain.qv3");
    const QString compressed = dir.filePath("compressed.qv3");
    WriteRaw(plain, archive);
    WriteRaw(compressed, Gzip(archive));

    // The plain file has no gzip signature and must come through unchanged, so the same checks
    // hold for both.
    for (const QString& path : {plain, compressed}) {
        SCOPED_TRACE(path.toStdString());
        CGzipFile file;
        ASSERT_TRUE(file.Open(path, CGzipFile::ModeRead));
        Archive ar(file, Archive::Mode::Load);
        EXPECT_EQ(ar.ReadWord(), 22);
        EXPECT_EQ(ar.ReadString(), QStringLiteral("Pavane"));
        EXPECT_EQ(ar.ReadDWord(), 0xDEADBEEFu);
        // The position counts uncompressed bytes, whereas the length checked below is the file's
        // size on disk. For the compressed file these are different measures.
        EXPECT_EQ(file.GetPosition(), archive.size());
        EXPECT_THROW(ar.ReadByte(), ArchiveException);
        EXPECT_EQ(file.GetLength(), QFileInfo(path).size());
    }
}

TEST(GzipFile, WritesGzipAndAppendsWithoutCreate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("song.qv3");
    const QByteArray first = RandomBytes(100000);
    {
        CGzipFile file;
        ASSERT_TRUE(file.Open(path, kSaveFlags));
        file.Write(first.constData(), first.size());
        file.Flush();
        file.Close();
    }
    EXPECT_TRUE(ReadRaw(path).startsWith("\x1f\x8b"));
    EXPECT_EQ(ReadThrough(path), first);

    CGzipFile file;
    // Without ModeCreate the new text goes after the old data. Had the file been emptied, the read
    // below would give just "tail".
    ASSERT_TRUE(file.Open(path, CGzipFile::ModeWrite));
    file.WriteString("tail");
    file.Close();
    EXPECT_EQ(ReadThrough(path), first + "tail");
}

TEST(GzipFile, ReadStringReturnsWholeLines)
{
    struct Case {
        const char* name;
        QByteArray text;
        QList<QByteArray> lines;
    };
    const QByteArray longLine(300, 'x');
    const QByteArray pieceLine(128, 'y');
    // 300 bytes exceed one piece of 128, so that line has to be put together from several. In the
    // last case the second line feed ends an empty line and does not begin a third.
    const Case cases[] = {
        {"long line, last line without a line feed", longLine + "\nlast", {longLine, "last"}},
        {"line of exactly one piece at the end", pieceLine, {pieceLine}},
        {"line of one piece and a line feed", pieceLine + "\n\n", {pieceLine, ""}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("lines.txt");
        WriteRaw(path, Gzip(c.text));
        CGzipFile file;
        ASSERT_TRUE(file.Open(path, CGzipFile::ModeRead));
        QByteArray line;
        for (const QByteArray& expected : c.lines) {
            EXPECT_TRUE(file.ReadString(line));
            EXPECT_EQ(line, expected);
        }
        // At the end of the data the call returns false and also clears the line, so the caller
        // does not see the previous one again.
        EXPECT_FALSE(file.ReadString(line));
        EXPECT_TRUE(line.isEmpty());
    }
}

TEST(GzipFile, DamagedStreamsRaiseArchiveErrors)
{
    QTemporaryDir dir;
    const QByteArray plain = RandomBytes(20000);
    QByteArray corrupt = Gzip(plain);
    // The inverted bytes lie well behind the gzip header. Even if they still decode, the checksum
    // at the end of a gzip stream no longer matches.
    for (qsizetype i = 100; i < 140; ++i)
        corrupt[i] = char(~corrupt[i]);
    const QString corruptPath = dir.filePath("corrupt.qv3");
    WriteRaw(corruptPath, corrupt);
    try {
        ReadThrough(corruptPath);
        FAIL() << "a corrupt stream was read";
    } catch (const ArchiveException& e) {
        EXPECT_EQ(e.GetCause(), ArchiveException::Cause::BadIndex);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Unexpected file format.")));
    }

    const QString truncatedPath = dir.filePath("truncated.qv3");
    WriteRaw(truncatedPath, Gzip(plain).left(5000));
    CGzipFile file;
    ASSERT_TRUE(file.Open(truncatedPath, CGzipFile::ModeRead));
    Archive ar(file, Archive::Mode::Load);
    QByteArray buffer(plain.size(), '\0');
    try {
        // The archive must deliver the full 20000 bytes or throw; the 5000 compressed bytes kept
        // cannot supply them, as random data hardly shrink.
        ar.Read(buffer.data(), buffer.size());
        FAIL() << "a truncated stream was read whole";
    } catch (const ArchiveException& e) {
        EXPECT_EQ(e.GetCause(), ArchiveException::Cause::EndOfFile);
    }
}

TEST(GzipFile, SeeksInTheUncompressedData)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("seek.qv3");
    WriteRaw(path, Gzip("0123456789"));
    CGzipFile file;
    ASSERT_TRUE(file.Open(path, CGzipFile::ModeRead));
    // Offsets count uncompressed bytes: 4 from the start, then 2 further gives 6, where the digit
    // '6' stands.
    EXPECT_EQ(file.Seek(4, FileStream::SeekFrom::Begin), 4);
    EXPECT_EQ(file.Seek(2, FileStream::SeekFrom::Current), 6);
    char c = 0;
    EXPECT_EQ(file.Read(&c, 1), 1);
    EXPECT_EQ(c, '6');
    try {
        file.Seek(0, FileStream::SeekFrom::End);
        FAIL() << "zlib cannot seek from the end, which must not pass for success";
    } catch (const FileException& e) {
        EXPECT_EQ(e.GetCause(), FileException::Cause::BadSeek);
    }
}

TEST(GzipFile, FailedOpenFillsTheRecordAndClosedFileRefuses)
{
    QTemporaryDir dir;
    CGzipFile file;
    // The record starts with a generic cause and no name, so the checks below prove that the
    // failed open filled in both.
    FileException error(FileException::Cause::Generic, {});
    EXPECT_FALSE(file.Open(dir.filePath("missing.qv3"), CGzipFile::ModeRead, &error));
    EXPECT_EQ(error.GetCause(), FileException::Cause::FileNotFound);
    EXPECT_EQ(error.FileName(), dir.filePath("missing.qv3"));
    char c;
    EXPECT_THROW(file.Read(&c, 1), FileException);
    EXPECT_THROW(file.GetLength(), FileException);
}

// Makes every write of this process beyond a size fail, as a file-size limit does.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so an object of this class should live just as long
    // as the writes it is meant to stop.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // By default SIGXFSZ ends the process. With the signal ignored, the write fails with an
        // error that the stream can report.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard limit keeps its old value, so the destructor
        // may raise the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal handler, so at no point is the low limit in force
        // with the default action.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

class GzipMirrorFileTest : public ::testing::Test {
protected:
    // Others get no access, which differs from what a usual umask gives a new file, so kept
    // permissions can be told from default ones. Qt reports the rights of the current user apart
    // from the owner's, hence both pairs.
    static constexpr QFile::Permissions kTargetPermissions =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        target = m_dir.filePath("suite.qv3");
        WriteRaw(target, m_old);
        ASSERT_TRUE(QFile::setPermissions(target, kTargetPermissions));
    }

    // Every name in the folder, hidden ones too.
    QStringList Entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // The list of names matters as much as the bytes: a mirror left behind would show up as a
    // second entry.
    void ExpectTargetUnchanged() const
    {
        EXPECT_EQ(ReadRaw(target), m_old);
        EXPECT_EQ(Entries(), QStringList{"suite.qv3"});
    }

    QTemporaryDir m_dir;
    const QByteArray m_old = "the old document";
    QString target;
};

TEST_F(GzipMirrorFileTest, AbortLeavesTheTargetAndNoMirror)
{
    CGzipMirrorFile file;
    ASSERT_TRUE(file.Open(target, kSaveFlags));
    EXPECT_FALSE(file.MirrorPath().isEmpty());
    EXPECT_EQ(QFileInfo(file.MirrorPath()).absolutePath(), m_dir.path());
    // The stream still answers with the target's path, not the mirror's.
    EXPECT_EQ(file.GetFilePath(), target);
    file.WriteString("new");
    file.Abort();
    ExpectTargetUnchanged();
}

TEST_F(GzipMirrorFileTest, CloseReplacesTheTargetAndKeepsItsPermissions)
{
    CGzipMirrorFile file;
    ASSERT_TRUE(file.Open(target, kSaveFlags));
    file.WriteString("the new document");
    EXPECT_EQ(ReadRaw(target), m_old);
    file.Close();
    EXPECT_EQ(ReadThrough(target), "the new document");
    // The execute bits are left out of the comparison; the other permissions must match exactly.
    EXPECT_EQ(QFile::permissions(target) & ~QFile::Permissions(QFile::ExeOwner | QFile::ExeUser), kTargetPermissions);
    EXPECT_EQ(Entries(), QStringList{"suite.qv3"});
}

TEST_F(GzipMirrorFileTest, DestroyingAnUnclosedMirrorRemovesIt)
{
    {
        CGzipMirrorFile file;
        ASSERT_TRUE(file.Open(target, kSaveFlags));
        file.WriteString("half written");
    }
    ExpectTargetUnchanged();
}

TEST_F(GzipMirrorFileTest, ANewFileAppearsOnlyWhenComplete)
{
    CGzipMirrorFile reader;
    ASSERT_TRUE(reader.Open(target, CGzipFile::ModeRead));
    EXPECT_TRUE(reader.MirrorPath().isEmpty());
    reader.Close();

    const QString fresh = m_dir.filePath("fresh.qv3");
    // The first pass drops its writer unclosed, the second closes it. That the file is still
    // absent during the second pass shows that the first left nothing under this name.
    for (const bool complete : {false, true}) {
        CGzipMirrorFile writer;
        ASSERT_TRUE(writer.Open(fresh, kSaveFlags));
        writer.WriteString("fresh");
        EXPECT_FALSE(QFileInfo::exists(fresh));
        if (complete)
            writer.Close();
    }
    EXPECT_EQ(ReadThrough(fresh), "fresh");
    // The permissions a file created directly would have had.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &status), 0);
    // The mask can be read only by setting it, hence the two umask calls above. With a mask of 022
    // the expected mode is 0644.
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
    EXPECT_EQ(Entries(), (QStringList{"fresh.qv3", "suite.qv3"}));
}

TEST_F(GzipMirrorFileTest, SavingThroughALinkReplacesTheLinkedFile)
{
    const QString link = m_dir.filePath("link.qv3");
    ASSERT_TRUE(QFile::link(target, link));
    CGzipMirrorFile file;
    ASSERT_TRUE(file.Open(link, kSaveFlags));
    file.WriteString("through the link");
    file.Close();
    // Replacing the link itself would leave a plain file under its name and the old data in the
    // target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadThrough(target), "through the link");
}

TEST_F(GzipMirrorFileTest, AWriteThatFailsMidwayLeavesTheOldFile)
{
    struct Case {
        const char* name;
        qsizetype bytes;     // random data, so that compression cannot shrink it below the limit
        rlim_t limit;
        bool failsInWrite;   // else the data fit zlib's buffer and the failure comes with Close
    };
    // In the first case 1 MiB meets a limit of 64 KiB, so Write itself fails. In the second, 4 KiB
    // stay in the buffer and exceed the 1 KiB limit when Close writes them out.
    const Case cases[] = {
        {"the limit is reached while writing", 1 << 20, 64 * 1024, true},
        {"the limit is reached while closing", 4 * 1024, 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray data = RandomBytes(c.bytes);
        CGzipMirrorFile file;
        ASSERT_TRUE(file.Open(target, kSaveFlags));
        try {
            // Declared inside the try block, the limit is lifted before the handler runs, so the
            // checks and Abort work under normal conditions.
            const FileSizeLimit sizeLimit(c.limit);
            file.Write(data.constData(), data.size());
            EXPECT_FALSE(c.failsInWrite);
            file.Close();
            FAIL() << "the file-size limit went unnoticed";
        } catch (const FileException& e) {
            EXPECT_EQ(e.GetCause(), FileException::Cause::FileTooLarge);
            // The user knows the target and not the mirror, so the error must carry the target's
            // name.
            EXPECT_EQ(e.FileName(), target);
        }
        // The old file must be whole even before Abort, whose remaining task is to remove the
        // mirror.
        EXPECT_EQ(ReadRaw(target), m_old);
        file.Abort();
        ExpectTargetUnchanged();
    }
}

} // namespace
