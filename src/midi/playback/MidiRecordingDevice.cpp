/*
 * Appends what it is sent to a list under the one mutex that also guards the open flag and the
 * failure, so that reads from another thread see whole messages.
 */
#include "midi/playback/MidiRecordingDevice.h"

MidiFailure MidiRecordingDevice::Open()
{
    const std::lock_guard lock(m_mutex);
    m_open = !m_failure;
    return m_failure;
}

MidiFailure MidiRecordingDevice::Send(std::span<const quint8> message, qint64 microseconds)
{
    const std::lock_guard lock(m_mutex);
    // Only a failure turns a message away: the open flag isn't consulted, so one sent before Open
    // or after Close is kept too.
    if (m_failure)
        return m_failure;
    m_messages.push_back({microseconds, QByteArray(reinterpret_cast<const char*>(message.data()), qsizetype(message.size()))});
    return {};
}

void MidiRecordingDevice::Close()
{
    const std::lock_guard lock(m_mutex);
    m_open = false;
}

std::vector<MidiRecordingDevice::Message> MidiRecordingDevice::Messages() const
{
    const std::lock_guard lock(m_mutex);
    return m_messages;
}

bool MidiRecordingDevice::IsOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_open;
}

void MidiRecordingDevice::FailWith(const QString& text)
{
    const std::lock_guard lock(m_mutex);
    m_failure = text;
}
