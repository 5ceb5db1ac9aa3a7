// One time-stamped MIDI event as the generator makes it and the MIDI import collects it, and
// the order in which such events are played and written.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

struct MidiEventRecord {
    // Channel 0 poly-aftertouch status that marks where a measure starts being played; the two
    // data bytes carry the 14-bit measure index.
    static constexpr quint8 kMeasureMarkerStatus = 0xA0;
    static constexpr int kInlineDataSize = 5;
    // A lyric's stored text holds at most this many bytes (a 256-byte block with its terminator).
    static constexpr int kMaxTextLength = 255;

    static MidiEventRecord Message(qint32 tick, quint8 status, quint8 data1, quint8 data2 = 0);
    static MidiEventRecord MeasureMarker(qint32 tick, int measureIndex);
    // A short meta event whose data (at most five bytes) is kept inline.
    static MidiEventRecord Meta(qint32 tick, quint8 type, std::span<const quint8> data);
    static MidiEventRecord Meta(qint32 tick, quint8 type, std::initializer_list<quint8> data)
    {
        return Meta(tick, type, std::span<const quint8>(data.begin(), data.size()));
    }
    // A lyric from a column text: cut at the first carriage return and to fit the stored text;
    // a trailing '-' is removed, otherwise a blank is appended.
    static MidiEventRecord Lyric(qint32 tick, const QString& columnText);

    bool IsMeasureMarker() const { return status == kMeasureMarkerStatus; }
    int MeasureIndex() const { return data1 | data2 << 7; }

    // Absolute time in ticks from the start of the section.
    qint32 tick = 0;
    // Not set by the generator; the MIDI import keeps its working gap to the previous record here.
    qint32 gap = 0;
    quint8 status = 0;
    // Pitch, controller or program; for a meta event its type.
    quint8 data1 = 0;
    // Velocity or controller value; for a generated meta event the length of its data.
    quint8 data2 = 0;
    std::array<quint8, kInlineDataSize> inlineData{};
    // A lyric's text in the stored code page (without terminator).
    QByteArray text;
};

using MidiEventList = std::vector<MidiEventRecord>;

// Negative when a plays before b, positive when after, 0 when neither goes first. The order is
// by tick, then at one tick: note offs, metas, measure markers, time signatures, other channel
// messages, control changes, program changes, lyrics, note ons. It is a strict weak order.
int CompareMidiEvents(const MidiEventRecord& a, const MidiEventRecord& b);

// Sorts by CompareMidiEvents, keeping events that compare equal in generation order.
void SortMidiEvents(MidiEventList& events);
