// Stream events and messages sent to a recording device as readable lines, and a stream that
// plays on a recording device by a clock stepped by hand.
#pragma once

#include "midi/GeneratorFixture.h"

#include "midi/playback/MidiOutStream.h"
#include "midi/playback/MidiRecordingDevice.h"

#include <QStringList>

namespace stream {

// "delta what values", with " cb" when the event carries the callback flag.
inline QString Describe(const MidiStreamEvent& e)
{
    const QString delta = QString::number(e.delta) + QLatin1Char(' ');
    const QString callback = e.HasCallback() ? QStringLiteral(" cb") : QString();
    if (e.IsEndMarker())
        return delta + QStringLiteral("end") + callback;
    if (e.IsMeasureMarker())
        return delta + QStringLiteral("bar %1").arg(e.Parameter()) + callback;
    if (e.EventKind() == MidiStreamEvent::Tempo)
        return delta + QStringLiteral("tempo %1").arg(e.Parameter()) + callback;
    MidiEventRecord record = MidiEventRecord::Message(0, e.Byte(0), e.Byte(1), e.Byte(2));
    return delta + gen::Describe(record).mid(2) + callback;
}

inline QStringList Lines(const MidiStreamEvents& events)
{
    QStringList lines;
    for (const MidiStreamEvent& e : events)
        lines << Describe(e);
    return lines;
}

// "microseconds hex bytes", one line per message sent.
inline QStringList Sent(const MidiRecordingDevice& device)
{
    QStringList lines;
    for (const MidiRecordingDevice::Message& m : device.Messages())
        lines << QStringLiteral("%1 %2").arg(m.microseconds).arg(QString::fromLatin1(m.bytes.toHex(' ')));
    return lines;
}

// A stream on a recording device and a stepped clock, both kept at hand.
struct SteppedStream {
    SteppedStream()
    {
        auto recording = std::make_unique<MidiRecordingDevice>();
        auto stepped = std::make_unique<SteppedMidiClock>();
        device = recording.get();
        clock = stepped.get();
        out = std::make_unique<MidiOutStream>(std::move(recording), std::move(stepped));
    }

    MidiRecordingDevice* device;
    SteppedMidiClock* clock;
    std::unique_ptr<MidiOutStream> out;
};

} // namespace stream
