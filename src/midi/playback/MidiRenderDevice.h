// An output device that renders what it is sent into samples with the built-in synthesizer's
// sound, as fast as the machine can: each message sounds at its time, counted in microseconds
// from the stream clock's 0. The samples go, block by block as they are rendered, to a sink (a
// file being written), so that a rendering of any length takes the memory of one block. For tools
// and tests, which have no sound card.
#pragma once

#include "midi/playback/FluidSynthesizer.h"
#include "midi/playback/MidiOutputDevice.h"

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

class MidiRenderDevice final : public MidiOutputDevice {
public:
    // Takes interleaved stereo samples of 16 bits at FluidSynthesizer::kSampleRate frames a
    // second; false when it cannot, which ends the rendering (the messages after it are dropped).
    using Sink = std::function<bool(std::span<const qint16>)>;
    static constexpr int kBlockFrames = 4096;

    explicit MidiRenderDevice(Sink sink, QString soundFont = FluidSynthesizer::DefaultSoundFont());

    MidiFailure Open() override;
    MidiFailure Send(std::span<const quint8> message, qint64 microseconds) override;
    void Close() override;

    // Renders on up to the time (the sound of notes ending or released goes on); false when the
    // sink refused a block.
    bool RenderUntil(qint64 microseconds);
    qint64 RenderedFrames() const;
    static qint64 FrameAt(qint64 microseconds);

private:
    bool RenderTo(qint64 microseconds);

    Sink m_sink;
    QString m_soundFont;
    mutable std::mutex m_mutex;
    std::unique_ptr<FluidSynthesizer> m_synthesizer;
    std::vector<qint16> m_block;
    qint64 m_rendered = 0;
    bool m_refused = false;
};
