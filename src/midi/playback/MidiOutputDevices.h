// Stands in for the system's list of MIDI output devices and the MIDI mapper: the built-in
// synthesizer (id -1, "MIDI Mapper") and the output ports of the system's MIDI sequencer
// (ids 0 to n - 1). The program uses the installed list; tests install their own, as they do
// the message service.
#pragma once

#include "midi/playback/MidiClock.h"
#include "midi/playback/MidiOutputDevice.h"

#include <QStringList>

#include <memory>

class MidiOutputDevices {
public:
    // The built-in synthesizer, the default device.
    static constexpr int kSynthesizerId = -1;
    static inline const QString kSynthesizerName = QStringLiteral("MIDI Mapper");

    virtual ~MidiOutputDevices() = default;

    // The output ports as they are now, by id.
    virtual QStringList PortNames() = 0;
    // The device of that id; an id that names no port of these plays on the synthesizer.
    virtual std::unique_ptr<MidiOutputDevice> Create(int id, const QStringList& portNames) = 0;

    // The time source that playback runs by: the machine's clock; tests and tools step their own.
    virtual std::unique_ptr<MidiClock> CreateClock();

    // The device to play on for that id, among the ports as they are now.
    std::unique_ptr<MidiOutputDevice> DeviceFor(int id) { return Create(id, PortNames()); }
    // The devices a user chooses from, in id order from -1: the synthesizer, then the ports.
    QStringList DeviceNames();

    // The list in use: the system's until another is installed.
    static MidiOutputDevices& Instance();
    // Installs a list (nullptr restores the system's) and returns the previous one.
    static std::unique_ptr<MidiOutputDevices> Install(std::unique_ptr<MidiOutputDevices> devices);
};

// The built-in synthesizer and the sequencer's ports (none where there is no sequencer).
class SystemMidiOutputDevices final : public MidiOutputDevices {
public:
    QStringList PortNames() override;
    std::unique_ptr<MidiOutputDevice> Create(int id, const QStringList& portNames) override;
};

// Installs a list for the lifetime of the guard and puts the previous one back.
class ScopedMidiOutputDevices {
public:
    explicit ScopedMidiOutputDevices(std::unique_ptr<MidiOutputDevices> devices);
    ~ScopedMidiOutputDevices();
    ScopedMidiOutputDevices(const ScopedMidiOutputDevices&) = delete;
    ScopedMidiOutputDevices& operator=(const ScopedMidiOutputDevices&) = delete;

private:
    std::unique_ptr<MidiOutputDevices> m_previous;
};
