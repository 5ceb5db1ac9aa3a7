// One event of a queued playback as the output stream plays it: a delta time in ticks of 384 per
// quarter note and an event word. The event word's high byte holds the kind and the callback
// flag, its low 24 bits the parameter: a short message's bytes (status in the low byte), a tempo
// in microseconds per quarter note, or a no-operation's value (the measure index of a marker).
#pragma once

#include <QtGlobal>

#include <vector>

struct MidiStreamEvent {
    enum Kind : quint8 { ShortMessage = 0x00, Tempo = 0x01, NoOperation = 0x02 };

    // The stream reports the event to its owner once it has been played.
    static constexpr quint32 kCallbackFlag = 0x40000000;
    static constexpr int kKindShift = 24;
    static constexpr quint32 kKindMask = 0x3F;
    static constexpr quint32 kParameterMask = 0x00FFFFFF;
    // The parameter of the no-operation that ends every playback.
    static constexpr quint32 kEndParameter = 0x00FFFFFF;
    static constexpr int kByteBits = 8;

    static constexpr MidiStreamEvent Message(quint32 delta, quint8 status, quint8 data1, quint8 data2, bool callback)
    {
        return {delta, quint32(status) | quint32(data1) << kByteBits | quint32(data2) << 2 * kByteBits |
                           (callback ? kCallbackFlag : 0)};
    }
    static constexpr MidiStreamEvent TempoChange(quint32 delta, quint32 microsecondsPerQuarter, bool callback)
    {
        return {delta, quint32(Tempo) << kKindShift | (microsecondsPerQuarter & kParameterMask) |
                           (callback ? kCallbackFlag : 0)};
    }
    // A measure marker: a no-operation with the callback flag carrying the measure index.
    static constexpr MidiStreamEvent MeasureMarker(quint32 delta, int measureIndex)
    {
        return {delta, quint32(NoOperation) << kKindShift | kCallbackFlag | (quint32(measureIndex) & kParameterMask)};
    }

    constexpr Kind EventKind() const { return Kind((word >> kKindShift) & kKindMask); }
    constexpr quint32 Parameter() const { return word & kParameterMask; }
    constexpr bool HasCallback() const { return (word & kCallbackFlag) != 0; }
    constexpr bool IsEndMarker() const { return EventKind() == NoOperation && Parameter() == kEndParameter; }
    constexpr bool IsMeasureMarker() const { return EventKind() == NoOperation && !IsEndMarker(); }
    constexpr quint8 Byte(int index) const { return quint8(word >> (index * kByteBits)); }

    constexpr bool operator==(const MidiStreamEvent&) const = default;

    quint32 delta = 0;
    quint32 word = 0;
};

// The last event of every queued playback: at once after the one before, a no-operation with the
// callback flag whose parameter has every bit set.
inline constexpr MidiStreamEvent PlaybackEndMarker{
    0, quint32(MidiStreamEvent::NoOperation) << MidiStreamEvent::kKindShift | MidiStreamEvent::kCallbackFlag |
           MidiStreamEvent::kEndParameter};
static_assert(PlaybackEndMarker.word == 0x42FFFFFF);

using MidiStreamEvents = std::vector<MidiStreamEvent>;
