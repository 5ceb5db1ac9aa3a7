#include "midi/playback/MidiSynthesizerDevice.h"

#include "midi/playback/FluidSynthesizer.h"
#include "midi/MidiStringIds.h"

#include <mutex>

namespace {

// Tried in turn when the audio driver FluidSynth prefers cannot be opened.
constexpr const char* kFallbackAudioDrivers[] = {"pulseaudio"};
constexpr const char* kAudioDriverSetting = "audio.driver";

// The one synthesizer of the program, shared by every open device, with one audio output for
// as long as any of them is open.
struct SharedSynthesizer {
    std::mutex mutex;
    std::unique_ptr<FluidSynthesizer> synthesizer;
    fluid_audio_driver_t* audio = nullptr;
    int openDevices = 0;

    // With the mutex held.
    MidiFailure OpenAudio()
    {
        // The driver calls the synthesizer back, which limits its sound as a rendering does.
        const auto open = [this] {
            return new_fluid_audio_driver2(synthesizer->Settings(), FluidSynthesizer::ProcessAudio, synthesizer.get());
        };
        audio = open();
        for (const char* driver : kFallbackAudioDrivers) {
            if (audio)
                break;
            fluid_settings_setstr(synthesizer->Settings(), kAudioDriverSetting, driver);
            audio = open();
        }
        if (!audio)
            return DeviceFailure(IDS_MIDI_NO_AUDIO_OUTPUT, {FluidSynthesizer::LastError()});
        return {};
    }

    ~SharedSynthesizer()
    {
        if (audio)
            delete_fluid_audio_driver(audio);
    }
};

SharedSynthesizer& Shared()
{
    static SharedSynthesizer shared;
    return shared;
}

} // namespace

MidiSynthesizerDevice::~MidiSynthesizerDevice()
{
    Close();
}

MidiFailure MidiSynthesizerDevice::Open()
{
    if (m_open)
        return {};
    SharedSynthesizer& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    MidiFailure failure;
    if (!shared.synthesizer)
        shared.synthesizer = FluidSynthesizer::Create(FluidSynthesizer::DefaultSoundFont(), failure);
    if (failure)
        return failure;
    if (!shared.audio)
        failure = shared.OpenAudio();
    if (failure)
        return failure;
    ++shared.openDevices;
    m_open = true;
    return {};
}

MidiFailure MidiSynthesizerDevice::Send(std::span<const quint8> message, qint64)
{
    if (m_open)
        Shared().synthesizer->Play(message);
    return {};
}

void MidiSynthesizerDevice::Close()
{
    if (!m_open)
        return;
    m_open = false;
    SharedSynthesizer& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    if (--shared.openDevices == 0) {
        delete_fluid_audio_driver(shared.audio);
        shared.audio = nullptr;
    }
}
