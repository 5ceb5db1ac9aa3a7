// An output for the messages of a playback: the built-in synthesizer, a port of the system's MIDI
// sequencer, or a recording for tests and tools.
#pragma once

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <optional>
#include <span>

// The text of a failure, to be shown to the user; none when the call succeeded.
using MidiFailure = std::optional<QString>;

// The failure text of the string table whose marks %1, %2... take the values in turn; a value
// left empty leaves no empty line behind.
MidiFailure DeviceFailure(int stringId, std::initializer_list<QString> values);

class MidiOutputDevice {
public:
    virtual ~MidiOutputDevice() = default;

    // Makes the device ready to sound.
    virtual MidiFailure Open() = 0;
    // Sends one channel message (the status byte and its data bytes), played at the stream's
    // time in microseconds. Fails when the device cannot take it, as when it went away.
    virtual MidiFailure Send(std::span<const quint8> message, qint64 microseconds) = 0;
    // Lets go of what Open took; Open may follow again.
    virtual void Close() = 0;
};
