#include "midi/playback/FluidSynthesizer.h"

#include "midi/files/MidiBytes.h"
#include "midi/MidiStringIds.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace {

const QString kSoundFontFolder = QStringLiteral("/usr/share/sounds/sf2");
const QString kDefaultSoundFont = QStringLiteral("default-GM.sf2");
const QString kFallbackSoundFont = QStringLiteral("TimGM6mb.sf2");
constexpr int kPitchBendShift = 7;
// FluidSynth's own gain leaves a lute piece some 20 dB below full scale. With this one, at the
// default playback volume, lute pieces peak between 9 and 3 dB below it (a ten-course piece with
// its basses about 3.5 dB); fuller and faster chords, whose attacks pile up, are held below full
// scale by the limiter. Playing and rendering into a file share both.
constexpr double kGain = 1.6;
// A float sample of full scale and the 16-bit sample it becomes.
constexpr float kFullScale = 32767.0f;
const char* const kSampleRateSetting = "synth.sample-rate";
const char* const kGainSetting = "synth.gain";

std::mutex g_logMutex;
QString g_lastError;

void KeepError(int level, const char* message, void*)
{
    if (level > FLUID_ERR)
        return;
    const std::lock_guard lock(g_logMutex);
    g_lastError = QString::fromLocal8Bit(message);
}

// FluidSynth writes its messages to standard error; the program tells its user itself.
void QuietenLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, KeepError, nullptr);
    });
}

} // namespace

std::unique_ptr<FluidSynthesizer> FluidSynthesizer::Create(const QString& soundFont, MidiFailure& failure)
{
    QuietenLog();
    if (soundFont.isEmpty() || !QFileInfo::exists(soundFont)) {
        failure = DeviceFailure(IDS_MIDI_NO_SOUNDFONT, {soundFont.isEmpty() ? DefaultSoundFontPath() : soundFont});
        return {};
    }
    std::unique_ptr<FluidSynthesizer> synthesizer(new FluidSynthesizer);
    synthesizer->m_settings = new_fluid_settings();
    if (synthesizer->m_settings) {
        fluid_settings_setnum(synthesizer->m_settings, kSampleRateSetting, kSampleRate);
        fluid_settings_setnum(synthesizer->m_settings, kGainSetting, kGain);
        synthesizer->m_synth = new_fluid_synth(synthesizer->m_settings);
    }
    if (!synthesizer->m_synth) {
        failure = DeviceFailure(IDS_MIDI_SYNTHESIZER_FAILED, {LastError()});
        return {};
    }
    if (fluid_synth_sfload(synthesizer->m_synth, QFile::encodeName(soundFont).constData(), 1) == FLUID_FAILED) {
        failure = DeviceFailure(IDS_MIDI_SOUNDFONT_UNREADABLE, {soundFont, LastError()});
        return {};
    }
    return synthesizer;
}

QString FluidSynthesizer::DefaultSoundFontPath()
{
    return QDir(kSoundFontFolder).filePath(kDefaultSoundFont);
}

QString FluidSynthesizer::DefaultSoundFont()
{
    for (const QString& name : {kDefaultSoundFont, kFallbackSoundFont}) {
        const QString path = QDir(kSoundFontFolder).filePath(name);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString FluidSynthesizer::LastError()
{
    const std::lock_guard lock(g_logMutex);
    return g_lastError;
}

FluidSynthesizer::~FluidSynthesizer()
{
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

void FluidSynthesizer::Play(std::span<const quint8> message)
{
    if (message.empty())
        return;
    const int channel = message[0] & Midi::kChannelMask;
    const int data1 = message.size() > 1 ? message[1] : 0;
    const int data2 = message.size() > 2 ? message[2] : 0;
    // A note that is not sounding and a program the SoundFont lacks are not failures of the
    // device: the synthesizer's answers are not needed.
    switch (Midi::Kind(message[0])) {
    case Midi::kNoteOff: fluid_synth_noteoff(m_synth, channel, data1); break;
    case Midi::kNoteOn: fluid_synth_noteon(m_synth, channel, data1, data2); break;
    case Midi::kPolyAftertouch: fluid_synth_key_pressure(m_synth, channel, data1, data2); break;
    case Midi::kControlChange: fluid_synth_cc(m_synth, channel, data1, data2); break;
    case Midi::kProgramChange: fluid_synth_program_change(m_synth, channel, data1); break;
    case Midi::kChannelAftertouch: fluid_synth_channel_pressure(m_synth, channel, data1); break;
    case Midi::kPitchBend: fluid_synth_pitch_bend(m_synth, channel, data1 | data2 << kPitchBendShift); break;
    default: break;
    }
}

void FluidSynthesizer::Render(int frames, qint16* out)
{
    m_frames.resize(size_t(frames * kChannelsPerFrame));
    float* samples = m_frames.data();
    fluid_synth_write_float(m_synth, frames, samples, 0, kChannelsPerFrame, samples, 1, kChannelsPerFrame);
    m_limiter.Process(samples, samples + 1, frames, kChannelsPerFrame);
    for (float& sample : m_frames)
        *out++ = qint16(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
}

int FluidSynthesizer::ProcessAudio(void* data, int frames, int effectBuffers, float* effects[], int outBuffers,
                                   float* out[])
{
    auto& self = *static_cast<FluidSynthesizer*>(data);
    if (outBuffers < kChannelsPerFrame)
        return fluid_synth_process(self.m_synth, frames, effectBuffers, effects, outBuffers, out);
    // The effects are mixed into the first pair of buffers (a driver's own effect buffers stay
    // silent), so that the limiter holds what sounds in all.
    std::array<float*, 4> mixed = {out[0], out[1], out[0], out[1]};
    const int result = fluid_synth_process(self.m_synth, frames, int(mixed.size()), mixed.data(), outBuffers, out);
    for (int pair = 0; pair + 1 < outBuffers; pair += kChannelsPerFrame)
        self.m_limiter.Process(out[pair], out[pair + 1], frames, 1);
    return result;
}
