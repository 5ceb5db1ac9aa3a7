// An output device that keeps every message with its time, for tests and tools. Safe to read
// from another thread than the one that sends.
#pragma once

#include "midi/playback/MidiOutputDevice.h"

#include <QByteArray>

#include <mutex>
#include <vector>

class MidiRecordingDevice final : public MidiOutputDevice {
public:
    struct Message {
        qint64 microseconds = 0;
        QByteArray bytes;
    };

    MidiFailure Open() override;
    MidiFailure Send(std::span<const quint8> message, qint64 microseconds) override;
    void Close() override;

    std::vector<Message> Messages() const;
    bool IsOpen() const;
    // From now on Open and Send fail with this text, as a port that went away.
    void FailWith(const QString& text);

private:
    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
    bool m_open = false;
    MidiFailure m_failure;
};
