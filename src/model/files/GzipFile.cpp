/*
 * Moves data between memory and a gzip file through zlib, and turns zlib and system failures into
 * exceptions. Opening picks a rule from the flags, opens a descriptor and hands it to OpenStream,
 * which sets the two members that the other calls share: the zlib stream and our own descriptor.
 * Calls that transfer, seek or measure need both, so they check for an open stream first. Errno is
 * cleared before a zlib call, so that a value found afterwards belongs to that call. Closing,
 * aborting, reopening and destruction all end in EndStream.
 */
#include "model/files/GzipFile.h"

#include "platform/files/FileSizeSignal.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {
// zlib's calls take int-sized counts.
constexpr qint64 kMaxPiece = 1 << 30;
// Larger than zlib's default, so that small archive values do not cost a system call each.
constexpr unsigned kStreamBufferSize = 64 * 1024;
// ReadString reads a line in pieces of this many characters.
constexpr int kLinePiece = 128;

// The two fields must agree on direction, since zlib gets a descriptor already opened with
// osFlags.
struct OpenRule {
    int osFlags;
    const char* gzMode;
};

// Indexed by the disposition (open an existing file, create, create without truncating) and the
// access (read, write, read-write). A gzip stream goes one way only and zlib refuses the '+'
// modes, so read-write opens an existing file for reading and a created file for writing.
constexpr OpenRule kOpenRules[3][3] = {
    {{O_RDONLY, "rb"}, {O_WRONLY | O_APPEND, "ab"}, {O_RDONLY, "rb"}},
    {{O_WRONLY | O_CREAT | O_TRUNC, "wb"}, {O_WRONLY | O_CREAT | O_TRUNC, "wb"}, {O_WRONLY | O_CREAT | O_TRUNC, "wb"}},
    {{O_WRONLY | O_CREAT | O_APPEND, "ab"}, {O_WRONLY | O_CREAT | O_APPEND, "ab"}, {O_WRONLY | O_CREAT | O_APPEND, "ab"}},
};

const OpenRule& RuleFor(CGzipFile::OpenFlags flags)
{
    // ModeNoTruncate counts only together with ModeCreate; alone it still selects row 0.
    const int disposition = !flags.testFlag(CGzipFile::ModeCreate)       ? 0
                            : !flags.testFlag(CGzipFile::ModeNoTruncate) ? 1
                                                                         : 2;
    // Read-write is tested first, so it wins when both access bits are set. ModeCreate with
    // ModeWrite, 0x1001, gives disposition 1 and access 1: truncate and "wb".
    const int access = flags.testFlag(CGzipFile::ModeReadWrite) ? 2 : flags.testFlag(CGzipFile::ModeWrite) ? 1 : 0;
    return kOpenRules[disposition][access];
}

FileException OsError(const QString& path, int error)
{
    return FileException(error ? FileException::CauseFromErrno(error) : FileException::Cause::Generic, path, error);
}
} // namespace

CGzipFile::~CGzipFile() { EndStream(false); }

bool CGzipFile::Open(const QString& path, OpenFlags flags, FileException* error)
{
    EndStream(false);
    m_path = path;
    const OpenRule& rule = RuleFor(flags);
    errno = 0;
    const int descriptor = ::open(QFile::encodeName(path).constData(), rule.osFlags | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        if (error)
            *error = OsError(path, errno);
        return false;
    }
    return OpenStream(descriptor, path, flags, error);
}

bool CGzipFile::OpenStream(int descriptor, const QString& path, OpenFlags flags, FileException* error)
{
    // Open has already done this, but a derived class may call OpenStream directly; a second call
    // finds nothing to end.
    EndStream(false);
    m_path = path;
    if (RuleFor(flags).osFlags & O_WRONLY)
        IgnoreFileSizeSignal();
    // zlib closes the descriptor it is given, so it gets a duplicate and ours outlives gzclose.
    const int streamDescriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    errno = 0;
    gzFile stream = streamDescriptor >= 0 ? gzdopen(streamDescriptor, RuleFor(flags).gzMode) : nullptr;
    if (!stream) {
        // Saved before the close calls below, which may change errno.
        const int failure = errno;
        // gzdopen takes over the descriptor only when it succeeds.
        if (streamDescriptor >= 0)
            ::close(streamDescriptor);
        ::close(descriptor);
        if (failure == 0 || failure == ENOMEM)
            throw MemoryException();
        if (error)
            *error = OsError(path, failure);
        return false;
    }
    // zlib accepts a new buffer size only before the first read or write.
    gzbuffer(stream, kStreamBufferSize);
    m_stream = stream;
    m_descriptor = descriptor;
    return true;
}

void CGzipFile::RequireOpen() const
{
    if (!m_stream)
        throw FileException(FileException::Cause::InvalidFile, m_path);
}

void CGzipFile::ThrowGzError(int code, int osError) const
{
    switch (code) {
    case Z_OK:
    case Z_STREAM_END:
    case Z_NEED_DICT:
        return;
    case Z_ERRNO:
        throw OsError(m_path, osError);
    case Z_STREAM_ERROR:
    case Z_DATA_ERROR:
        throw ArchiveException(ArchiveException::Cause::BadIndex, m_path);
    case Z_MEM_ERROR:
        throw MemoryException();
    case Z_BUF_ERROR:
        // zlib's gzip functions report a stream that ends early with this code.
        throw ArchiveException(ArchiveException::Cause::EndOfFile, m_path);
    default:
        throw FileException(FileException::Cause::Generic, m_path, osError);
    }
}

void CGzipFile::CheckGzError() const
{
    // Taken first, because the calls that follow may overwrite errno.
    const int osError = errno;
    if (!m_stream)
        return;
    int code = Z_OK;
    gzerror(m_stream, &code);
    ThrowGzError(code, osError);
}

void CGzipFile::FailedCall(FileException::Cause fallback) const
{
    const int osError = errno;
    CheckGzError();
    // zlib refused the call without recording an error (an unsupported seek, for one).
    throw FileException(fallback, m_path, osError);
}

qint64 CGzipFile::Read(void* buffer, qint64 count)
{
    RequireOpen();
    auto* out = static_cast<char*>(buffer);
    qint64 total = 0;
    while (total < count) {
        // A count of 2.5 GiB goes through as pieces of 1, 1 and 0.5 GiB.
        const auto piece = unsigned(std::min(count - total, kMaxPiece));
        errno = 0;
        const int n = gzread(m_stream, out + total, piece);
        if (n < 0)
            FailedCall(FileException::Cause::Generic);
        total += n;
        // A short piece means the data ended. A gzip stream cut off in the middle also ends this
        // way, without an exception here; gzclose then returns Z_BUF_ERROR and Close raises it.
        if (unsigned(n) < piece)
            break;
    }
    return total;
}

void CGzipFile::Write(const void* buffer, qint64 count)
{
    RequireOpen();
    const auto* in = static_cast<const char*>(buffer);
    while (count > 0) {
        const auto piece = unsigned(std::min(count, kMaxPiece));
        errno = 0;
        // gzwrite returns 0 on failure, and piece is at least 1 here, so the comparison catches
        // it.
        if (gzwrite(m_stream, in, piece) != int(piece))
            FailedCall(FileException::Cause::Generic);
        in += piece;
        count -= piece;
    }
}

qint64 CGzipFile::Seek(qint64 offset, SeekFrom from)
{
    RequireOpen();
    const int whence = from == SeekFrom::Begin ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
    errno = 0;
    // A seek from the end returns -1 with no recorded error, so it surfaces as BadSeek.
    const z_off_t position = gzseek(m_stream, z_off_t(offset), whence);
    if (position == -1)
        FailedCall(FileException::Cause::BadSeek);
    return position;
}

qint64 CGzipFile::GetPosition() const
{
    RequireOpen();
    errno = 0;
    const z_off_t position = gztell(m_stream);
    if (position == -1)
        FailedCall(FileException::Cause::BadSeek);
    return position;
}

qint64 CGzipFile::GetLength() const
{
    RequireOpen();
    struct stat status {};
    // While writing, bytes still held in zlib's buffers are not counted.
    if (::fstat(m_descriptor, &status) != 0)
        throw OsError(m_path, errno);
    return status.st_size;
}

void CGzipFile::Flush()
{
    RequireOpen();
    errno = 0;
    // On a stream opened for reading, zlib answers Z_STREAM_ERROR, which is raised as BadIndex.
    const int result = gzflush(m_stream, Z_SYNC_FLUSH);
    if (result != Z_OK)
        ThrowGzError(result, errno);
}

CGzipFile::EndResult CGzipFile::EndStream(bool syncToDisk)
{
    EndResult result{Z_OK, 0};
    if (m_stream) {
        errno = 0;
        // This writes the last compressed bytes and the gzip trailer, so it must come before the
        // fsync. The stream is gone even if it fails.
        result.code = gzclose(m_stream);
        result.osError = errno;
        m_stream = nullptr;
    }
    if (m_descriptor >= 0) {
        if (syncToDisk && result.code == Z_OK && ::fsync(m_descriptor) != 0)
            result = {Z_ERRNO, errno};
        // Closed whatever happened before, but an earlier error is the one kept.
        if (::close(m_descriptor) != 0 && result.code == Z_OK)
            result = {Z_ERRNO, errno};
        m_descriptor = -1;
    }
    return result;
}

void CGzipFile::Close()
{
    const EndResult result = EndStream(false);
    ThrowGzError(result.code, result.osError);
}

void CGzipFile::Abort() { EndStream(false); }

void CGzipFile::WriteString(const char* text)
{
    RequireOpen();
    const size_t length = std::strlen(text);
    errno = 0;
    const int written = gzputs(m_stream, text);
    if (written < 0 || size_t(written) != length)
        FailedCall(FileException::Cause::Generic);
}

char* CGzipFile::ReadLine(char* buffer, int size)
{
    RequireOpen();
    errno = 0;
    // A null result means the end or an error; the check below tells them apart.
    char* line = gzgets(m_stream, buffer, size);
    if (!line)
        CheckGzError();
    return line;
}

bool CGzipFile::ReadString(QByteArray& line)
{
    line.clear();
    bool readAny = false;
    char piece[kLinePiece + 1];
    while (ReadLine(piece, sizeof piece)) {
        readAny = true;
        const auto length = qsizetype(std::strlen(piece));
        line.append(piece, length);
        // A line of 300 characters arrives as 128, 128 and 45 with its feed. One of 127 plus the
        // feed fills a piece exactly, and the second test stops it running into the next line. The
        // length test comes first, so an empty piece is not indexed at -1.
        if (length < kLinePiece || piece[length - 1] == '\n')
            break;
    }
    if (line.endsWith('\n'))
        line.chop(1);
    // An empty line gives true with no text, which sets it apart from the end of the data.
    return readAny;
}
