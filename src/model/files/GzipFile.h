// A document file: a zlib gzip stream on a file descriptor, read and written as a FileStream so
// that the archive handles compressed data without knowing it. Reading is transparent: a file
// that is not gzip-compressed is read as it is.
#pragma once

#include "platform/files/Exceptions.h"
#include "platform/files/FileStream.h"

#include <QByteArray>
#include <QFlags>
#include <QString>

struct gzFile_s;

class CGzipFile : public FileStream {
public:
    enum OpenFlag : unsigned {
        ModeRead = 0x0,
        ModeWrite = 0x1,
        ModeReadWrite = 0x2,
        ModeCreate = 0x1000,
        ModeNoTruncate = 0x2000,
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    CGzipFile() = default;
    CGzipFile(const CGzipFile&) = delete;
    CGzipFile& operator=(const CGzipFile&) = delete;
    // Closes an open stream, ignoring errors.
    ~CGzipFile() override;

    // Opens the file and its gzip stream. On failure returns false and, when error is given,
    // stores the cause there; a stream that cannot be set up for want of memory raises the
    // memory exception.
    virtual bool Open(const QString& path, OpenFlags flags, FileException* error = nullptr);
    bool IsOpen() const { return m_stream != nullptr; }

    qint64 Read(void* buffer, qint64 count) override;
    void Write(const void* buffer, qint64 count) override;
    // Seeks in the uncompressed data; the end of a gzip stream cannot be sought.
    qint64 Seek(qint64 offset, SeekFrom from) override;
    // The position in the uncompressed data.
    qint64 GetPosition() const override;
    // The size of the file on disk (the compressed size).
    qint64 GetLength() const override;
    // Writes out the pending compressed data (a sync flush).
    void Flush() override;
    // Closes the stream and the file; a zlib error is raised after the file is closed.
    void Close() override;
    // Closes the stream and the file, ignoring errors.
    virtual void Abort();
    QString GetFilePath() const override { return m_path; }

    // Writes a zero-terminated text as it is.
    void WriteString(const char* text);
    // Reads one line of any length without its line feed; false at the end of the data.
    bool ReadString(QByteArray& line);
    // Reads at most size - 1 characters up to and including a line feed into buffer, zero-
    // terminated; nullptr at the end of the data.
    char* ReadLine(char* buffer, int size);

    // Raises the exception for a zlib result code; returns for the codes that are no error.
    void ThrowGzError(int code, int osError) const;
    // Raises the exception for the stream's last error, if any.
    void CheckGzError() const;

protected:
    // Ends the stream and closes the file, optionally forcing its data to the disk first.
    // Returns the zlib result (Z_ERRNO when the synchronisation failed) and the system error.
    struct EndResult {
        int code;
        int osError;
    };
    EndResult EndStream(bool syncToDisk);
    // Opens the gzip stream on a descriptor that the file owns from now on (it is closed on
    // failure too), for the path that GetFilePath names; the result as Open's.
    virtual bool OpenStream(int descriptor, const QString& path, OpenFlags flags, FileException* error);
    int Descriptor() const { return m_descriptor; }
    void SetFilePath(const QString& path) { m_path = path; }

private:
    void RequireOpen() const;
    // Raises the exception for a zlib call that failed: the stream's error, or else the fallback
    // cause when zlib refused the call without recording one.
    [[noreturn]] void FailedCall(FileException::Cause fallback) const;

    gzFile_s* m_stream = nullptr;
    // Our own descriptor of the open file: the stream owns a duplicate of it, so the file can
    // still be measured and synchronised after the stream has written its last bytes.
    int m_descriptor = -1;
    QString m_path;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CGzipFile::OpenFlags)
