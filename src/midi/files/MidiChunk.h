// The chunks of a Standard MIDI File: a 4-character id, a 4-byte big-endian length and a body;
// the header chunk holds format, track count and division.
#pragma once

#include "midi/files/MidiEvent.h"

#include <QByteArray>
#include <QtGlobal>

class Archive;

class CMidiChunk : public CMidiObject {
public:
    enum Kind { OtherChunk = 0, HeaderChunk = 1, TrackChunk = 2 };

    static constexpr qsizetype kIdLength = 4;
    static constexpr qsizetype kChunkHeaderLength = 8;
    static inline const QByteArray kHeaderId = QByteArrayLiteral("MThd");
    static inline const QByteArray kTrackId = QByteArrayLiteral("MTrk");

    // Reads id and length. False at the end of the file, on a file error, or when the four
    // bytes are not printable characters (no chunk starts there).
    bool ReadHeader(Archive& ar);
    // Writes the id and ChunkWriteLength.
    void WriteHeader(Archive& ar) const;
    // Drops the body of a chunk whose header was read, as far as the file reaches.
    void SkipBody(Archive& ar) const;

    int GetKind() const { return ChunkKind; }
    const QByteArray& GetId() const { return ChunkId; }
    quint32 GetLength() const { return ChunkLength; }
    // The body length the last write wrote, or that writing what was read will write.
    quint32 GetWriteLength() const { return ChunkWriteLength; }

protected:
    explicit CMidiChunk(QByteArray id) : ChunkId(std::move(id)) {}

    int ChunkKind = OtherChunk;
    QByteArray ChunkId;
    quint32 ChunkLength = 0;
    quint32 ChunkWriteLength = 0;
};

class CMidiHeader : public CMidiChunk {
public:
    static constexpr quint32 kBodyLength = 6;

    CMidiHeader() : CMidiChunk(kHeaderId) {}

    // Reads the first chunk; false when it is not a complete header chunk.
    bool Read(Archive& ar);
    // Writes the header chunk announcing the given number of tracks.
    void Write(Archive& ar, int trackCount);

    void Set(quint16 format, qint16 division)
    {
        Format = format;
        Division = division;
    }
    quint16 GetFormat() const { return Format; }
    quint16 GetTrackCount() const { return TrackCount; }
    qint16 GetDivision() const { return Division; }

private:
    quint16 Format = 0;
    quint16 TrackCount = 0;
    // Ticks per quarter note; negative values are SMPTE frame timing.
    qint16 Division = 0;

    friend class CMidiStream;
};
