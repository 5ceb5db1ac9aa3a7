/*
 * Lets the message times drive the rendering: Send first renders the samples up to a message's
 * time and only then plays it, so that it is heard from its own frame on. Open must come first,
 * since without a synthesizer messages are dropped and RenderUntil renders nothing yet returns
 * true. Both hold the mutex while RenderTo runs.
 */
#include "midi/playback/MidiRenderDevice.h"

#include <algorithm>

namespace {
constexpr qint64 kMicrosecondsPerSecond = 1000000;
} // namespace

MidiRenderDevice::MidiRenderDevice(Sink sink, QString soundFont)
    : m_sink(std::move(sink)), m_soundFont(std::move(soundFont))
{
}

MidiFailure MidiRenderDevice::Open()
{
    const std::lock_guard lock(m_mutex);
    MidiFailure failure;
    if (!m_synthesizer)
        m_synthesizer = FluidSynthesizer::Create(m_soundFont, failure);
    return failure;
}

MidiFailure MidiRenderDevice::Send(std::span<const quint8> message, qint64 microseconds)
{
    const std::lock_guard lock(m_mutex);
    // Once the sink refused, the rest plays through unrendered: its owner reports why.
    if (m_synthesizer && RenderTo(microseconds))
        m_synthesizer->Play(message);
    return {};
}

// The synthesizer stays, so that RenderUntil can still render the ringing tail after a Close.
void MidiRenderDevice::Close() {}

bool MidiRenderDevice::RenderUntil(qint64 microseconds)
{
    const std::lock_guard lock(m_mutex);
    return !m_synthesizer || RenderTo(microseconds);
}

qint64 MidiRenderDevice::RenderedFrames() const
{
    const std::lock_guard lock(m_mutex);
    return m_rendered;
}

qint64 MidiRenderDevice::FrameAt(qint64 microseconds)
{
    return microseconds * FluidSynthesizer::kSampleRate / kMicrosecondsPerSecond;
}

bool MidiRenderDevice::RenderTo(qint64 microseconds)
{
    const qint64 end = FrameAt(microseconds);
    while (!m_refused && m_rendered < end) {
        // With 10000 frames due the blocks are 4096, 4096 and 1808 frames; a time already reached
        // renders none.
        const int frames = int(std::min<qint64>(end - m_rendered, kBlockFrames));
        m_block.resize(size_t(frames * FluidSynthesizer::kChannelsPerFrame));
        m_synthesizer->Render(frames, m_block.data());
        m_refused = !m_sink(m_block);
        m_rendered += frames;
    }
    return !m_refused;
}
