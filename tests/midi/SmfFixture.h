// Standard MIDI File fixtures for the MIDI tests: chunks, tracks and events built by hand from the
// format's byte layout, and reading or writing a whole file through a memory file.
#pragma once

#include "midi/files/MidiStream.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "support/ByteBuilder.h"

#include <QByteArray>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>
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

// A variable-length quantity, written out here so that the import's reader is checked against
// bytes it did not write itself.
inline QByteArray VarLen(quint32 value)
{
    QByteArray bytes(1, char(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(char(0x80 | (value & 0x7F)));
    return bytes;
}

// One event of a track body: its delta time and its bytes.
struct Event {
    quint32 delta;
    QByteArray bytes;
};

inline Event On(quint32 delta, int pitch, int channel = 0, int velocity = 64)
{
    return {delta, ByteBuilder().bytes({quint8(0x90 | channel), quint8(pitch), quint8(velocity)})};
}
inline Event Off(quint32 delta, int pitch, int channel = 0)
{
    return {delta, ByteBuilder().bytes({quint8(0x80 | channel), quint8(pitch), 0x40})};
}
inline Event Meta(quint32 delta, quint8 type, const QByteArray& data)
{
    return {delta, ByteBuilder().bytes({0xFF, type}).raw(VarLen(quint32(data.size()))).raw(data)};
}
inline Event Tempo(quint32 delta, quint32 microseconds)
{
    return Meta(delta, 0x51, ByteBuilder().bytes({quint8(microseconds >> 16), quint8(microseconds >> 8), quint8(microseconds)}));
}
// A time signature with its denominator as the power of two the file stores.
inline Event Meter(quint32 delta, int numerator, int denominatorPower)
{
    return Meta(delta, 0x58, ByteBuilder().bytes({quint8(numerator), quint8(denominatorPower), 24, 8}));
}
inline Event Key(quint32 delta, int sharps, int minor = 0)
{
    return Meta(delta, 0x59, ByteBuilder().bytes({quint8(qint8(sharps)), quint8(minor)}));
}
inline Event Name(quint32 delta, const char* text) { return Meta(delta, 0x03, QByteArray(text)); }
inline Event Controller(quint32 delta, int controller, int value, int channel = 0)
{
    return {delta, ByteBuilder().bytes({quint8(0xB0 | channel), quint8(controller), quint8(value)})};
}
// A system-exclusive message: its data follow the status and their length.
inline Event Sysex(quint32 delta, const QByteArray& data)
{
    return {delta, ByteBuilder().u8(0xF0).raw(VarLen(quint32(data.size()))).raw(data)};
}

// A track chunk of the events, closed by the end of track.
inline QByteArray Track(const QList<Event>& events)
{
    QByteArray body;
    for (const Event& e : events)
        body += VarLen(e.delta) + e.bytes;
    body += ByteBuilder().bytes({0x00, 0xFF, 0x2F, 0x00});
    return Chunk("MTrk", body);
}
inline QByteArray Track(std::initializer_list<Event> events) { return Track(QList<Event>(events)); }

// A file of the given track chunks.
inline QByteArray File(quint16 format, quint16 division, const QList<QByteArray>& tracks)
{
    QByteArray bytes = Header(format, quint16(tracks.size()), division);
    for (const QByteArray& track : tracks)
        bytes += track;
    return bytes;
}

} // namespace smf
