/*
 * Reads and writes the 8-byte headers that start Standard MIDI File chunks, and the body of the
 * file's header chunk. ReadHeader sets the kind and length that SkipBody and CMidiHeader::Read
 * rely on, so it has to succeed before either handles a body. Bodies are read through a
 * MidiChunkReader bounded by that length.
 */
#include "midi/files/MidiChunk.h"

#include "midi/files/MidiChunkReader.h"
#include "platform/files/Archive.h"

#include <QtEndian>

#include <algorithm>

namespace {
bool IsChunkId(const char* id)
{
    return std::all_of(id, id + CMidiChunk::kIdLength, [](char c) { return c >= 0x20 && c < 0x7F; });
}

quint16 BigEndian16(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}
} // namespace

bool CMidiChunk::ReadHeader(Archive& ar)
{
    char bytes[kChunkHeaderLength];
    try {
        // A short read counts as the end of the file, and the fields keep their former values.
        if (ar.GetFile().Read(bytes, kChunkHeaderLength) != kChunkHeaderLength)
            return false;
    } catch (const VelmaroException&) {
        return false;
    }
    if (!IsChunkId(bytes))
        return false;
    ChunkId = QByteArray(bytes, kIdLength);
    ChunkKind = ChunkId == kHeaderId ? HeaderChunk : ChunkId == kTrackId ? TrackChunk : OtherChunk;
    ChunkLength = qFromBigEndian<quint32>(bytes + kIdLength);
    return true;
}

void CMidiChunk::WriteHeader(Archive& ar) const
{
    char bytes[kChunkHeaderLength];
    std::copy_n(ChunkId.constData(), kIdLength, bytes);
    qToBigEndian(ChunkWriteLength, bytes + kIdLength);
    ar.Write(bytes, kChunkHeaderLength);
}

void CMidiChunk::SkipBody(Archive& ar) const
{
    MidiChunkReader(ar.GetFile(), ChunkLength).SkipRest();
}

bool CMidiHeader::Read(Archive& ar)
{
    if (!ReadHeader(ar))
        return false;
    MidiChunkReader in(ar.GetFile(), ChunkLength);
    QByteArray body;
    // ReadBytes refuses a body shorter than 6 bytes; a longer one is accepted and its extra bytes
    // are skipped below.
    const bool complete = ChunkKind == HeaderChunk && in.ReadBytes(body, kBodyLength);
    if (complete) {
        Format = BigEndian16(body, 0);
        TrackCount = BigEndian16(body, 2);
        // The sign matters: bytes 01 E0 give 480 ticks, while E7 28 gives a negative SMPTE
        // division.
        Division = qint16(BigEndian16(body, 4));
    }
    // Also runs after a failure, to move the file past this chunk's body.
    in.SkipRest();
    return complete;
}

void CMidiHeader::Write(Archive& ar, int trackCount)
{
    TrackCount = quint16(trackCount);
    ChunkWriteLength = kBodyLength;
    WriteHeader(ar);
    char body[kBodyLength];
    qToBigEndian(Format, body);
    qToBigEndian(TrackCount, body + 2);
    qToBigEndian(Division, body + 4);
    ar.Write(body, kBodyLength);
}
