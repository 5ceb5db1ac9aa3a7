#include "midi/playback/MidiRenderDevice.h"

namespace {
constexpr qint64 kMicrosecondsPerSecond = 1000000;
} // namespace

MidiRenderDevice::MidiRenderDevice(QString soundFont) : m_soundFont(std::move(soundFont)) {}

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
    if (m_synthesizer) {
        RenderTo(microseconds);
        m_synthesizer->Play(message);
    }
    return {};
}

void MidiRenderDevice::Close() {}

void MidiRenderDevice::RenderUntil(qint64 microseconds)
{
    const std::lock_guard lock(m_mutex);
    if (m_synthesizer)
        RenderTo(microseconds);
}

std::vector<qint16> MidiRenderDevice::Samples() const
{
    const std::lock_guard lock(m_mutex);
    return m_samples;
}

qint64 MidiRenderDevice::FrameAt(qint64 microseconds)
{
    return microseconds * FluidSynthesizer::kSampleRate / kMicrosecondsPerSecond;
}

void MidiRenderDevice::RenderTo(qint64 microseconds)
{
    const qint64 rendered = qint64(m_samples.size()) / FluidSynthesizer::kChannelsPerFrame;
    const qint64 frames = FrameAt(microseconds) - rendered;
    if (frames <= 0)
        return;
    m_samples.resize(m_samples.size() + size_t(frames * FluidSynthesizer::kChannelsPerFrame));
    m_synthesizer->Render(int(frames), m_samples.data() + rendered * FluidSynthesizer::kChannelsPerFrame);
}
