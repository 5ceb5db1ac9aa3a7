// Stands in for the framework's file class: the byte stream an archive reads and writes.
#pragma once

#include <QString>
#include <QtGlobal>

class FileStream {
public:
    enum class SeekFrom { Begin, Current, End };

    virtual ~FileStream() = default;

    // Reads up to count bytes; returns how many were read (0 at the end).
    virtual qint64 Read(void* buffer, qint64 count) = 0;
    // Writes all bytes or raises the file exception.
    virtual void Write(const void* buffer, qint64 count) = 0;
    virtual qint64 Seek(qint64 offset, SeekFrom from) = 0;
    virtual qint64 GetPosition() const = 0;
    // The length in bytes, or -1 when the stream cannot tell (a compressed stream).
    virtual qint64 GetLength() const = 0;
    virtual void Flush() {}
    virtual void Close() {}
    virtual QString GetFilePath() const { return {}; }

    void SeekToBegin() { Seek(0, SeekFrom::Begin); }
    qint64 SeekToEnd() { return Seek(0, SeekFrom::End); }
};
