// The output devices of the playback tests: one recording device and one clock stepped by hand,
// shared by every playback of a test, so that what was sent and when can be read after the
// playback is over and the music runs as fast as the test steps it.
#pragma once

#include "midi/playback/MidiClock.h"
#include "midi/playback/MidiOutputDevices.h"
#include "midi/playback/MidiRecordingDevice.h"

#include <memory>
#include <vector>

// The devices of the tests: the ports the test names, each device and clock a stand-in for the
// shared recording and the shared clock.
class RecordingOutputDevices : public MidiOutputDevices {
public:
    struct Shared {
        MidiRecordingDevice recording;
        SteppedMidiClock clock;
        QStringList ports;
        // The id each playback asked for, in turn.
        std::vector<int> createdIds;
    };

    explicit RecordingOutputDevices(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    QStringList PortNames() override { return m_shared->ports; }
    std::unique_ptr<MidiOutputDevice> Create(int id, const QStringList&) override
    {
        m_shared->createdIds.push_back(id);
        return std::make_unique<Device>(m_shared);
    }
    std::unique_ptr<MidiClock> CreateClock() override { return std::make_unique<Clock>(m_shared); }

private:
    class Device : public MidiOutputDevice {
    public:
        explicit Device(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
        MidiFailure Open() override { return m_shared->recording.Open(); }
        MidiFailure Send(std::span<const quint8> message, qint64 microseconds) override
        {
            return m_shared->recording.Send(message, microseconds);
        }
        void Close() override { m_shared->recording.Close(); }

    private:
        std::shared_ptr<Shared> m_shared;
    };
    class Clock : public MidiClock {
    public:
        explicit Clock(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
        qint64 Now() override { return m_shared->clock.Now(); }
        void Sleep(std::optional<qint64> deadline) override { m_shared->clock.Sleep(deadline); }
        void Wake() override { m_shared->clock.Wake(); }

    private:
        std::shared_ptr<Shared> m_shared;
    };

    std::shared_ptr<Shared> m_shared;
};
