// A FluidSynth synthesizer with a SoundFont loaded: plays channel messages and renders them into
// samples, for the built-in synthesizer device and for rendering a playback into a file.
#pragma once

#include "midi/playback/MidiOutputDevice.h"
#include "midi/playback/PeakLimiter.h"

#include <fluidsynth.h>

#include <memory>
#include <vector>

class FluidSynthesizer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannelsPerFrame = 2;

    // The synthesizer with the SoundFont loaded, or none and the failure's text.
    static std::unique_ptr<FluidSynthesizer> Create(const QString& soundFont, MidiFailure& failure);
    // The General MIDI SoundFont of the system ("default-GM.sf2", else "TimGM6mb.sf2" beside
    // it); empty when neither is there.
    static QString DefaultSoundFont();
    // Where the system's General MIDI SoundFont is looked for.
    static QString DefaultSoundFontPath();
    // The last error FluidSynth reported (its own log is kept quiet).
    static QString LastError();

    ~FluidSynthesizer();
    FluidSynthesizer(const FluidSynthesizer&) = delete;
    FluidSynthesizer& operator=(const FluidSynthesizer&) = delete;

    // Plays one channel message at once.
    void Play(std::span<const quint8> message);
    // Renders frames of interleaved stereo 16-bit samples into out, limited below full scale.
    void Render(int frames, qint16* out);
    // The audio callback of a FluidSynth audio driver (data: the synthesizer): renders the
    // driver's buffers, the effects mixed in, limited below full scale as Render is.
    static int ProcessAudio(void* data, int frames, int effectBuffers, float* effects[], int outBuffers, float* out[]);

    fluid_settings_t* Settings() const { return m_settings; }
    fluid_synth_t* Synth() const { return m_synth; }

private:
    FluidSynthesizer() = default;

    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    // One for Render and one for the audio driver's thread: only one of them runs a synthesizer.
    PeakLimiter m_limiter{kSampleRate};
    std::vector<float> m_frames;
};
