/*
 * Keeps a file's bytes in a QByteArray, with one position that reading, writing and seeking share.
 */
#include "platform/files/MemoryFile.h"

#include "platform/files/Exceptions.h"

#include <algorithm>
#include <cstring>

qint64 MemoryFile::Read(void* buffer, qint64 count)
{
    // With 10 bytes and the position at 8, a request for 5 gives 2; at 12, beyond the end, it
    // gives 0, as does a negative count.
    const qint64 n = std::clamp<qint64>(m_data.size() - m_position, 0, std::max<qint64>(count, 0));
    if (n > 0)
        std::memcpy(buffer, m_data.constData() + m_position, size_t(n));
    m_position += n;
    return n;
}

void MemoryFile::Write(const void* buffer, qint64 count)
{
    if (count <= 0)
        return;
    const qint64 end = m_position + count;
    // Tested before the buffer or the position changes, so a refused write leaves both as they
    // were.
    if (m_capacityLimit >= 0 && end > m_capacityLimit)
        throw MemoryException();
    if (end > m_data.size()) {
        // A run of small writes (an archive's values) grows the buffer rarely.
        if (end > m_data.capacity())
            m_data.reserve(std::max(end, 2 * m_data.capacity()));
        m_data.resize(end);
    }
    std::memcpy(m_data.data() + m_position, buffer, size_t(count));
    m_position = end;
}

qint64 MemoryFile::Seek(qint64 offset, SeekFrom from)
{
    const qint64 base = from == SeekFrom::Begin ? 0 : from == SeekFrom::Current ? m_position : m_data.size();
    const qint64 target = base + offset;
    if (target < 0)
        throw FileException(FileException::Cause::BadSeek, QStringLiteral("memory file"));
    // No upper bound applies: the position may lie beyond the end.
    m_position = target;
    return m_position;
}

void MemoryFile::SetLength(qint64 length)
{
    m_data.resize(std::max<qint64>(length, 0));
    m_position = std::min<qint64>(m_position, m_data.size());
}

QByteArray MemoryFile::Detach()
{
    QByteArray out = std::move(m_data);
    // Makes the emptiness explicit, not left to the move; the capacity limit stays in force.
    m_data = QByteArray();
    m_position = 0;
    return out;
}
