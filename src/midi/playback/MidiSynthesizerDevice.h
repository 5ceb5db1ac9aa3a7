// The built-in synthesizer, the default output device ("MIDI Mapper"): FluidSynth with the
// system's General MIDI SoundFont, sounding through FluidSynth's own audio driver. The SoundFont
// is loaded at the first Open and kept for the run; the audio output is open only while a
// device is.
#pragma once

#include "midi/playback/MidiOutputDevice.h"

class MidiSynthesizerDevice final : public MidiOutputDevice {
public:
    ~MidiSynthesizerDevice() override;

    MidiFailure Open() override;
    MidiFailure Send(std::span<const quint8> message, qint64 microseconds) override;
    void Close() override;

private:
    bool m_open = false;
};
