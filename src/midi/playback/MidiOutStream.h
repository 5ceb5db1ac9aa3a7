// Stands in for the system's MIDI stream services: a whole playback is queued at once and a
// timing thread sends each event to the output device at its time, at 384 ticks per quarter note
// and the tempo of the tempo events. Every event with the callback flag is reported through
// PositionCallback once played; connect it to an object of the user-interface thread, which then
// receives it as a queued call. Nothing thrown on the timing thread leaves it: a device that
// fails stops the playback and is reported through Failed.
#pragma once

#include "midi/playback/MidiClock.h"
#include "midi/playback/MidiOutputDevice.h"
#include "midi/playback/MidiSoundingNotes.h"
#include "midi/playback/MidiStreamEvent.h"

#include <QObject>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct MidiPositionCallback {
    // The playback the event belongs to, as Queue named it: a callback of an earlier playback
    // that arrives late can be told apart and dropped.
    quint64 playback = 0;
    // Its delta is the event's own; the measure markers and the PlaybackEndMarker are told apart
    // by its accessors.
    MidiStreamEvent event;
    // The event's tick, counted since the playback was queued or replayed.
    qint64 tick = 0;
};
Q_DECLARE_METATYPE(MidiPositionCallback)

class MidiOutStream final : public QObject {
    Q_OBJECT

public:
    // Plays on the device by the clock (the machine's time when none is given).
    explicit MidiOutStream(std::unique_ptr<MidiOutputDevice> device, std::unique_ptr<MidiClock> clock = {});
    // Silences and closes the device; no callback is sent afterwards.
    ~MidiOutStream() override;
    MidiOutStream(const MidiOutStream&) = delete;
    MidiOutStream& operator=(const MidiOutStream&) = delete;

    MidiFailure Open();
    // Stops and lets go of the device.
    void Close();

    // Replaces whatever was queued with a whole playback, held at its start until Restart.
    // Returns the playback's identity, which its callbacks carry.
    quint64 Queue(MidiStreamEvents events);
    // Plays on from the position held: the start of the playback, or where Pause held it.
    void Restart();
    // Holds the position and silences every sounding note.
    void Pause();
    // Silences every sounding note and drops the playback; the position goes back to 0.
    void Stop();
    // Silences every sounding note and plays the queued playback again from its first event.
    void Replay();

    // Ticks played since the playback was queued or replayed; held while paused.
    qint64 PositionTicks();
    // Queued and neither paused nor stopped (also once the last event is played).
    bool IsRunning();
    // The identity of the playback queued last; 0 before the first.
    quint64 Playback();

    MidiOutputDevice& Device() { return *m_device; }
    MidiClock& Clock() { return *m_clock; }

signals:
    void PositionCallback(MidiPositionCallback callback);
    // The device failed while playing; the playback is held where it failed.
    void Failed(quint64 playback, QString text);

private:
    enum class State { Empty, Held, Running };

    // The timing thread.
    void Run();
    qint64 NextTick() const;
    qint64 TimeOfTick(qint64 tick) const;
    qint64 PositionAt(qint64 now) const;
    // Sends the next event (with the mutex held).
    MidiFailure PlayNext(std::vector<MidiPositionCallback>& callbacks);
    MidiFailure Send(std::span<const quint8> message, qint64 time);
    // Sends to the device, whatever it throws turned into a failure.
    MidiFailure Deliver(std::span<const quint8> message, qint64 time);
    void Silence();
    void Rewind(State state);

    std::unique_ptr<MidiOutputDevice> m_device;
    std::unique_ptr<MidiClock> m_clock;

    std::mutex m_mutex;
    bool m_quit = false;
    bool m_open = false;
    State m_state = State::Empty;
    MidiStreamEvents m_events;
    quint64 m_playback = 0;
    // The next event to send and the tick of the one sent last.
    size_t m_next = 0;
    qint64 m_sentTick = 0;
    // The tempo in force and where it took effect: tick m_anchorTick falls on m_anchorTime.
    quint32 m_tempo = 0;
    qint64 m_anchorTick = 0;
    qint64 m_anchorTime = 0;
    qint64 m_heldTick = 0;
    // No message goes to the device before the one sent last.
    qint64 m_lastSendTime = 0;
    MidiSoundingNotes m_sounding;

    std::thread m_thread;
};
