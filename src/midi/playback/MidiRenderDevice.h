// An output device that renders what it is sent into samples with the built-in synthesizer's
// sound, as fast as the machine can: each message sounds at its time, counted in microseconds
// from the stream clock's 0. For tools and tests, which have no sound card.
#pragma once

#include "midi/playback/FluidSynthesizer.h"
#include "midi/playback/MidiOutputDevice.h"

#include <memory>
#include <mutex>
#include <vector>

class MidiRenderDevice final : public MidiOutputDevice {
public:
    explicit MidiRenderDevice(QString soundFont = FluidSynthesizer::DefaultSoundFont());

    MidiFailure Open() override;
    MidiFailure Send(std::span<const quint8> message, qint64 microseconds) override;
    void Close() override;

    // Renders on up to the time (the sound of notes ending or released goes on).
    void RenderUntil(qint64 microseconds);
    // Interleaved stereo samples of 16 bits at FluidSynthesizer::kSampleRate frames a second.
    std::vector<qint16> Samples() const;
    static qint64 FrameAt(qint64 microseconds);

private:
    void RenderTo(qint64 microseconds);

    QString m_soundFont;
    mutable std::mutex m_mutex;
    std::unique_ptr<FluidSynthesizer> m_synthesizer;
    std::vector<qint16> m_samples;
};
