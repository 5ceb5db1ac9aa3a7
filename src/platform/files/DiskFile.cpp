/*
 * Reads and writes a disk file through QFile and turns failures into a FileException that carries
 * the path. The constructor opens the file or throws, so a constructed object starts out open.
 * Read, Write and Flush clear errno before they call QFile, and Fail builds the exception from the
 * value that call left behind.
 */
#include "platform/files/DiskFile.h"

#include "platform/files/Exceptions.h"
#include "platform/files/FileSizeSignal.h"

#include <QFileInfo>

#include <cerrno>

DiskFile::DiskFile(const QString& path, Mode mode) : m_file(path)
{
    // Write empties an existing file on opening, while ReadWrite keeps its bytes.
    const QIODevice::OpenMode qtMode = mode == Mode::Read    ? QIODevice::ReadOnly
                                       : mode == Mode::Write ? QIODevice::WriteOnly | QIODevice::Truncate
                                                             : QIODevice::ReadWrite;
    if (mode != Mode::Read)
        IgnoreFileSizeSignal();
    // The file layer refuses a folder without saying why.
    if (QFileInfo(path).isDir())
        throw FileException(FileException::Cause::IsFolder, path, EISDIR);
    // An errno value left by an earlier call would otherwise be taken for the cause of this one.
    errno = 0;
    if (!m_file.open(qtMode)) {
        const int error = errno;
        throw FileException(error ? FileException::CauseFromErrno(error) : FileException::Cause::FileNotFound,
                            path, error);
    }
}

DiskFile::~DiskFile() = default;

void DiskFile::Fail() const
{
    const int error = errno;
    throw FileException(error ? FileException::CauseFromErrno(error) : FileException::Cause::Generic,
                        m_file.fileName(), error);
}

qint64 DiskFile::Read(void* buffer, qint64 count)
{
    errno = 0;
    const qint64 n = m_file.read(static_cast<char*>(buffer), count);
    if (n < 0)
        Fail();
    return n;
}

void DiskFile::Write(const void* buffer, qint64 count)
{
    errno = 0;
    if (m_file.write(static_cast<const char*>(buffer), count) != count)
        Fail();
}

qint64 DiskFile::Seek(qint64 offset, SeekFrom from)
{
    const qint64 base = from == SeekFrom::Begin ? 0 : from == SeekFrom::Current ? m_file.pos() : m_file.size();
    // From the end, an offset of -4 in a 10-byte file gives 6; a target below 0 throws.
    if (base + offset < 0 || !m_file.seek(base + offset))
        throw FileException(FileException::Cause::BadSeek, m_file.fileName());
    return m_file.pos();
}

void DiskFile::Flush()
{
    errno = 0;
    if (!m_file.flush())
        Fail();
}

void DiskFile::Close()
{
    if (!m_file.isOpen())
        return;
    // close() returns no result, so buffered bytes that cannot be written have to be reported
    // here.
    Flush();
    m_file.close();
}
