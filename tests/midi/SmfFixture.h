// Standard MIDI File fixtures for the MIDI tests: chunks built by hand from the format's byte
// layout, and reading or writing a whole file through a memory file.
#pragma once

#include "midi/files/MidiStream.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "support/ByteBuilder.h"

#include <QByteArray>
#include <QStringList>
#include <QTextStream>

#include <memory>

namespace smf {

inline QByteArray BigEndian32(quint32 v)
{
    return ByteBuilder().bytes({quint8(v >> 24), quint8(v >> 16), quint8(v >> 8), quint8(v)});
}

// A chunk: its id, its body's length big-endian, the body.
inline QByteArray Chunk(const char* id, const QByteArray& body)
{
    return ByteBuilder().raw(id).raw(BigEndian32(quint32(body.size()))).raw(body);
}

inline QByteArray Header(quint16 format, quint16 tracks, quint16 division)
{
    return Chunk("MThd", ByteBuilder().bytes({quint8(format >> 8), quint8(format), quint8(tracks >> 8),
                                              quint8(tracks), quint8(division >> 8), quint8(division)}));
}

inline std::unique_ptr<CMidiStream> Read(const QByteArray& bytes)
{
    MemoryFile file(bytes);
    Archive ar(file, Archive::Mode::Load);
    auto stream = std::make_unique<CMidiStream>();
    stream->Serialize(ar);
    return stream;
}

inline QByteArray Write(CMidiStream& stream)
{
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    stream.Serialize(ar);
    return file.Data();
}

// Every event of a track as "delta: dump line".
inline QStringList Events(const CMidiTrack* track)
{
    QStringList lines;
    for (const CMidiEvent* event = track->GetEventList()->GetFirst(); event; event = event->GetNext()) {
        QString line;
        QTextStream out(&line);
        event->Dump(out);
        out.flush();
        lines << QString::number(event->GetDelta()) + QStringLiteral(": ") + line.trimmed();
    }
    return lines;
}

// The n-th track (1-based) of a stream, without touching its cursor.
inline CMidiTrack* Track(CMidiStream& stream, int n)
{
    CMidiTrack* track = stream.GetTracks().GetTrackAfter(nullptr);
    while (track && --n > 0)
        track = stream.GetTracks().GetTrackAfter(track);
    return track;
}

} // namespace smf
