// Stands in for the framework's memory file: a growable byte buffer read and written as a file.
#pragma once

#include "platform/files/FileStream.h"

#include <QByteArray>

class MemoryFile : public FileStream {
public:
    MemoryFile() = default;
    explicit MemoryFile(QByteArray data) : m_data(std::move(data)) {}

    qint64 Read(void* buffer, qint64 count) override;
    void Write(const void* buffer, qint64 count) override;
    qint64 Seek(qint64 offset, SeekFrom from) override;
    qint64 GetPosition() const override { return m_position; }
    qint64 GetLength() const override { return m_data.size(); }

    // Truncates or zero-extends; the position stays, clamped to the new length.
    void SetLength(qint64 length);
    // A file that cannot grow beyond `bytes` (-1: no limit): a write past it raises the memory
    // exception, as a memory file does when its buffer cannot grow.
    void SetCapacityLimit(qint64 bytes) { m_capacityLimit = bytes; }
    const QByteArray& Data() const { return m_data; }
    // Hands the buffer out and leaves the file empty.
    QByteArray Detach();

private:
    QByteArray m_data;
    qint64 m_position = 0;
    qint64 m_capacityLimit = -1;
};
