// A second, minimal Standard MIDI File reader for the tests, written from the format's byte
// layout alone, so that files the generator writes are checked by code that shares nothing
// with the program's own reader.
#pragma once

#include "midi/files/MidiTrack.h"

#include <QByteArray>
#include <QList>
#include <ostream>
#include <stdexcept>

namespace independent {

// One event at its absolute tick. The status keeps its channel bits, and a meta event's length is
// left out because the size of data gives it, so events from Reader and from EventsOf compare
// member by member.
struct Event {
    qint64 tick;
    int status;
    QByteArray data;   // data bytes; for a meta event its type, then its data

    bool operator==(const Event&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison shows for example
// "480 90 3c 40" for tick 480, status 0x90 and two data bytes.
inline void PrintTo(const Event& e, std::ostream* out)
{
    *out << e.tick << ' ' << QByteArray::number(e.status, 16).toStdString() << ' ' << e.data.toHex(' ').toStdString();
}

// The -1 values stand until Parse fills them in. declaredTracks is what the header claims; Parse
// does not compare it with the tracks it finds.
struct File {
    int format = -1;
    int declaredTracks = -1;
    int division = -1;
    QList<QList<Event>> tracks;
};

// The events of a track read by the program's own reader, in the same form.
inline QList<Event> EventsOf(const CMidiTrack& track)
{
    QList<Event> events;
    qint64 tick = 0;
    for (const CMidiEvent* e = track.GetEventList()->GetFirst(); e; e = e->GetNext()) {
        tick += e->GetDelta();
        CMidiData data;
        e->GetData(data);
        QByteArray bytes;
        if (data.DataKind == CMidiData::MetaKind) {
            bytes = QByteArray(1, char(data.DataMetaType)) + data.DataCopy;
        } else {
            bytes = QByteArray(1, char(data.DataByte1));
            // A message with a single data byte gets no second one, as in Reader::Track, or equal
            // events would compare unequal.
            if (CMidiMessageEvent::DataLengthOf(data.DataStatus) > 1)
                bytes += char(data.DataByte2);
        }
        events.append({tick, data.DataStatus, bytes});
    }
    return events;
}

// All reads move the one cursor m_at through Byte(), so running out of bytes throws wherever it
// happens. Parse does not rewind the cursor, so a Reader serves for one Parse.
class Reader {
public:
    explicit Reader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    File Parse()
    {
        File file;
        Expect("MThd");
        const quint32 headerLength = Number(4);
        file.format = int(Number(2));
        file.declaredTracks = int(Number(2));
        file.division = int(Number(2));
        // Six header bytes are read by now; a header of length 8 has its last two passed over
        // here.
        m_at += qsizetype(headerLength) - 6;
        while (m_at < m_bytes.size()) {
            Expect("MTrk");
            const qsizetype length = qsizetype(Number(4));
            const qsizetype end = m_at + length;
            file.tracks.append(Track(end));
            // Track stops as soon as the cursor reaches or passes the end, so an event that
            // crosses it is caught here.
            if (m_at != end)
                throw std::runtime_error("track length disagrees with its events");
        }
        return file;
    }

private:
    quint8 Byte()
    {
        if (m_at >= m_bytes.size())
            throw std::runtime_error("past the end");
        return quint8(m_bytes[m_at++]);
    }
    quint32 Number(int n)
    {
        quint32 v = 0;
        while (n-- > 0)
            v = v << 8 | Byte();
        return v;
    }
    // Seven bits a byte, highest first, until a byte without its top bit: 83 60 gives 3 * 128 + 96
    // = 480.
    quint32 VarLen()
    {
        quint32 v = 0;
        quint8 b;
        do {
            b = Byte();
            v = v << 7 | (b & 0x7F);
        } while (b & 0x80);
        return v;
    }
    QByteArray Bytes(quint32 n)
    {
        QByteArray out;
        while (n-- > 0)
            out.append(char(Byte()));
        return out;
    }
    void Expect(const char* id)
    {
        if (Bytes(4) != QByteArray(id))
            throw std::runtime_error("chunk id");
    }
    QList<Event> Track(qsizetype end)
    {
        QList<Event> events;
        qint64 tick = 0;
        int running = 0;
        while (m_at < end) {
            tick += VarLen();
            int status = Byte();
            if (status < 0x80) {
                // This byte is already the first data byte of a message under running status, so
                // it is given back to be read as data.
                --m_at;
                status = running;
            }
            if (status == 0xFF) {
                // Read in its own statement, so that the type is taken before the length whatever
                // order the operands below are evaluated in.
                const quint8 type = Byte();
                events.append({tick, status, QByteArray(1, char(type)) + Bytes(VarLen())});
                // Leaves running untouched, so a meta event does not change the running status.
                continue;
            }
            running = status;
            const int kind = status & 0xF0;
            events.append({tick, status, Bytes(kind == 0xC0 || kind == 0xD0 ? 1 : 2)});
        }
        return events;
    }

    QByteArray m_bytes;
    qsizetype m_at = 0;
};

} // namespace independent
