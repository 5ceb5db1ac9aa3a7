/*
 * Hands out a chunk's body from a buffer refilled in blocks of up to 4096 bytes. Fill counts what
 * was taken from the file, and the read methods count what was consumed; consumed never exceeds
 * fetched, nor fetched the chunk's length, so Remaining cannot wrap below zero.
 */
#include "midi/files/MidiChunkReader.h"

#include "midi/files/MidiBytes.h"
#include "platform/files/Exceptions.h"

#include <algorithm>

namespace {
// Bytes taken from the file at a time.
constexpr quint32 kBlockSize = 4096;
} // namespace

MidiChunkReader::MidiChunkReader(FileStream& file, quint32 length) : m_file(file), m_length(length) {}

bool MidiChunkReader::Fill()
{
    if (m_failed || m_fetched >= m_length)
        return false;
    const quint32 wanted = std::min(kBlockSize, m_length - m_fetched);
    m_buffer.resize(wanted);
    m_position = 0;
    qint64 got = 0;
    try {
        got = m_file.Read(m_buffer.data(), wanted);
    } catch (const VelmaroException&) {
        got = 0;
    }
    m_buffer.resize(std::max<qint64>(got, 0));
    m_fetched += quint32(m_buffer.size());
    // An empty read or a file error is final: later calls return false without touching the file.
    if (m_buffer.isEmpty())
        m_failed = true;
    return !m_failed;
}

bool MidiChunkReader::ReadByte(quint8& byte)
{
    if (m_position >= m_buffer.size() && !Fill())
        return false;
    byte = quint8(m_buffer[m_position++]);
    ++m_consumed;
    return true;
}

void MidiChunkReader::UnreadByte()
{
    // Holds right after a successful ReadByte, even one that refilled the buffer, because the byte
    // it returned is still there.
    Q_ASSERT(m_position > 0);
    --m_position;
    --m_consumed;
}

bool MidiChunkReader::ReadBytes(QByteArray& out, quint32 count)
{
    out.clear();
    // Refused before anything is consumed. A file that ends early is noticed only in the loop,
    // which may leave part of the data in out.
    if (count > Remaining())
        return false;
    while (quint32(out.size()) < count) {
        if (m_position >= m_buffer.size() && !Fill())
            return false;
        const qsizetype n = std::min<qsizetype>(m_buffer.size() - m_position, count - out.size());
        out.append(m_buffer.constData() + m_position, n);
        m_position += n;
        m_consumed += quint32(n);
    }
    return true;
}

bool MidiChunkReader::ReadVarLen(quint32& value)
{
    value = 0;
    for (int i = 0; i < Midi::kMaxVarLenBytes; ++i) {
        quint8 byte = 0;
        if (!ReadByte(byte))
            return false;
        // Seven bits per byte, highest first: 81 48 gives 1 * 128 + 72 = 200.
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & Midi::kStatusBit))
            break;
    }
    // Also reached when the fourth byte still has its high bit set; a fifth byte is left unread.
    return true;
}

void MidiChunkReader::SkipRest()
{
    m_consumed += quint32(m_buffer.size() - m_position);
    m_position = m_buffer.size();
    while (Fill()) {
        m_consumed += quint32(m_buffer.size());
        m_position = m_buffer.size();
    }
}
