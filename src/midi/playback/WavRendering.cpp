/*
 * Drives a stream on a stepped clock, whose render device hands its sample blocks to the WAV
 * writer through a callback. Render opens the file and writes a provisional header before any
 * sample, then plays, renders the tail, rewrites the header and commits, in that order; returning
 * before the commit discards the new file.
 */
#include "midi/playback/WavRendering.h"

#include "midi/playback/FluidSynthesizer.h"
#include "midi/playback/MidiOutStream.h"
#include "midi/playback/MidiRenderDevice.h"
#include "midi/playback/WavFileWriter.h"
#include "platform/files/FileSizeSignal.h"

#include <QSaveFile>

#include <cerrno>

namespace WavRendering {

qint64 PlayThrough(MidiOutStream& stream, SteppedMidiClock& clock, MidiStreamEvents events)
{
    stream.Queue(std::move(events));
    stream.Restart();
    while (const std::optional<qint64> next = clock.NextDeadline())
        clock.AdvanceTo(*next);
    return clock.Now();
}

MidiFailure Render(MidiStreamEvents playback, const QString& path, const QString& soundFont)
{
    // A write past the process's file-size limit fails instead of ending the program.
    IgnoreFileSizeSignal();
    QSaveFile file(path);
    WavFileWriter wav(file, FluidSynthesizer::kSampleRate, FluidSynthesizer::kChannelsPerFrame);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WavFileWriter::FailureText(file, errno);
    if (!wav.Begin())
        return wav.Error();

    auto device = std::make_unique<MidiRenderDevice>(
        [&wav](std::span<const qint16> samples) { return wav.Append(samples); }, soundFont);
    // Taken before the move: the device and the clock go to the stream, and these references reach
    // them while it lives.
    MidiRenderDevice& render = *device;
    auto stepped = std::make_unique<SteppedMidiClock>();
    SteppedMidiClock& clock = *stepped;
    MidiOutStream stream(std::move(device), std::move(stepped));
    if (const MidiFailure failure = stream.Open())
        return failure;
    const qint64 end = PlayThrough(stream, clock, std::move(playback));
    render.RenderUntil(end + kTailMicroseconds);
    // A block the writer refused during playback isn't reported there: Finish returns false for it
    // here, with the cause in Error.
    if (!wav.Finish())
        return wav.Error();
    errno = 0;
    if (!file.commit())
        return WavFileWriter::FailureText(file, errno);
    return {};
}

} // namespace WavRendering
