/*
 * Holds the one list of output devices in use and makes devices from it. The system's list is
 * created on first use, and Install swaps in another, handing the old one to the caller. A
 * reference from Instance lasts only as long as its list is kept.
 */
#include "midi/playback/MidiOutputDevices.h"

#include "midi/playback/MidiPortDevice.h"
#include "midi/playback/MidiSynthesizerDevice.h"

namespace {

std::unique_ptr<MidiOutputDevices>& Installed()
{
    static std::unique_ptr<MidiOutputDevices> devices = std::make_unique<SystemMidiOutputDevices>();
    return devices;
}

} // namespace

QStringList MidiOutputDevices::DeviceNames()
{
    return QStringList{kSynthesizerName} + PortNames();
}

std::unique_ptr<MidiClock> MidiOutputDevices::CreateClock()
{
    return std::make_unique<SystemMidiClock>();
}

MidiOutputDevices& MidiOutputDevices::Instance()
{
    return *Installed();
}

std::unique_ptr<MidiOutputDevices> MidiOutputDevices::Install(std::unique_ptr<MidiOutputDevices> devices)
{
    // Taken out before the assignment, which would otherwise destroy the list in use.
    std::unique_ptr<MidiOutputDevices> previous = std::move(Installed());
    Installed() = devices ? std::move(devices) : std::make_unique<SystemMidiOutputDevices>();
    return previous;
}

QStringList SystemMidiOutputDevices::PortNames()
{
    return MidiPortDevice::PortNames();
}

std::unique_ptr<MidiOutputDevice> SystemMidiOutputDevices::Create(int id, const QStringList& portNames)
{
    // With two port names, ids 0 and 1 open ports, while -1 and 2 give the synthesizer.
    if (id >= 0 && id < portNames.size())
        return std::make_unique<MidiPortDevice>(id, portNames[id]);
    return std::make_unique<MidiSynthesizerDevice>();
}

ScopedMidiOutputDevices::ScopedMidiOutputDevices(std::unique_ptr<MidiOutputDevices> devices)
    : m_previous(MidiOutputDevices::Install(std::move(devices)))
{
}

ScopedMidiOutputDevices::~ScopedMidiOutputDevices()
{
    MidiOutputDevices::Install(std::move(m_previous));
}
