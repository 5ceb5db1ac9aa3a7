#include "midi/playback/MidiPortDevice.h"

#include "midi/MidiStringIds.h"

#include <QFileInfo>
#include <QStringList>

#include <rtmidi/RtMidi.h>

namespace {

const std::string kClientName = "Velmaro";
// The ALSA sequencer's device file: without it there is no sequencer, and RtMidi and ALSA would
// only print their failure to find one.
const QString kSequencerDevice = QStringLiteral("/dev/snd/seq");
const std::string kPortName = "Velmaro playback";

std::unique_ptr<RtMidiOut> SequencerOutput()
{
    return std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
}

} // namespace

MidiPortDevice::MidiPortDevice(int port, QString name) : m_port(port), m_name(std::move(name)) {}

MidiPortDevice::~MidiPortDevice() = default;

QStringList MidiPortDevice::PortNames()
{
    // Without a sequencer (no sound hardware) RtMidi throws: there are no ports then.
    QStringList names;
    if (!QFileInfo::exists(kSequencerDevice))
        return names;
    try {
        const std::unique_ptr<RtMidiOut> output = SequencerOutput();
        const unsigned count = output->getPortCount();
        for (unsigned port = 0; port < count; ++port)
            names << QString::fromStdString(output->getPortName(port));
    } catch (const RtMidiError&) {
        names.clear();
    }
    return names;
}

MidiFailure MidiPortDevice::TakeError(int stringId)
{
    if (m_error.empty())
        return {};
    const QString text = QString::fromStdString(m_error);
    m_error.clear();
    return DeviceFailure(stringId, {m_name, text});
}

MidiFailure MidiPortDevice::Open()
{
    if (m_output)
        return {};
    try {
        m_output = SequencerOutput();
    } catch (const RtMidiError& e) {
        m_error = e.getMessage();
        return TakeError(IDS_MIDI_PORT_NOT_OPENED);
    }
    // From here RtMidi reports through the callback instead of throwing.
    m_output->setErrorCallback(
        [](RtMidiError::Type, const std::string& text, void* device) {
            static_cast<MidiPortDevice*>(device)->m_error = text;
        },
        this);
    // The ports may have changed since the list was read: the name decides.
    if (m_port < 0 || unsigned(m_port) >= m_output->getPortCount() ||
        QString::fromStdString(m_output->getPortName(unsigned(m_port))) != m_name) {
        m_output.reset();
        return DeviceFailure(IDS_MIDI_PORT_NOT_OPENED, {m_name, QString()});
    }
    m_output->openPort(unsigned(m_port), kPortName);
    if (MidiFailure failure = TakeError(IDS_MIDI_PORT_NOT_OPENED)) {
        m_output.reset();
        return failure;
    }
    return {};
}

MidiFailure MidiPortDevice::Send(std::span<const quint8> message, qint64)
{
    if (!m_output)
        return DeviceFailure(IDS_MIDI_PORT_GONE, {m_name, QString()});
    m_output->sendMessage(message.data(), message.size());
    return TakeError(IDS_MIDI_PORT_GONE);
}

void MidiPortDevice::Close()
{
    m_output.reset();
}
