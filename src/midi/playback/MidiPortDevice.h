// An output port of the system's MIDI sequencer (ALSA) as an output device, through RtMidi.
#pragma once

#include "midi/playback/MidiOutputDevice.h"

#include <memory>
#include <string>

class RtMidiOut;

class MidiPortDevice final : public MidiOutputDevice {
public:
    // The port as the device list numbered and named it.
    MidiPortDevice(int port, QString name);
    ~MidiPortDevice() override;

    MidiFailure Open() override;
    MidiFailure Send(std::span<const quint8> message, qint64 microseconds) override;
    void Close() override;

    // The names of the sequencer's output ports, in port order; none without a sequencer.
    static QStringList PortNames();

private:
    MidiFailure TakeError(int stringId);

    int m_port;
    QString m_name;
    std::unique_ptr<RtMidiOut> m_output;
    // What RtMidi reported since it was last looked at.
    std::string m_error;
};
