/*
 * Plays a queued list of events on a device from one timing thread. The control methods change the
 * state under m_mutex and wake the clock after letting go of it; the thread then works out afresh
 * what is due. Ticks become times through an anchor, a tick whose time is known, and the tempo in
 * force. Messages go to the device with the mutex held, signals are emitted without it.
 */
#include "midi/playback/MidiOutStream.h"

#include "midi/files/MidiBytes.h"
#include "midi/files/MidiEvent.h"
#include "midi/generation/MidiTiming.h"

#include <algorithm>
#include <atomic>

namespace {

// Every playback of the program has its own identity, so that no late callback is taken for
// one of a later playback, whichever stream made it.
std::atomic<quint64> g_lastPlayback{0};

} // namespace

MidiOutStream::MidiOutStream(std::unique_ptr<MidiOutputDevice> device, std::unique_ptr<MidiClock> clock)
    : m_device(std::move(device)),
      m_clock(clock ? std::move(clock) : std::make_unique<SystemMidiClock>()),
      m_tempo(MidiTiming::kDefaultMicrosecondsPerQuarter)
{
    m_thread = std::thread([this] { Run(); });
}

MidiOutStream::~MidiOutStream()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    // The thread must have ended before Close, so that nothing is sent to a closed device.
    m_clock->Wake();
    m_thread.join();
    Close();
}

MidiFailure MidiOutStream::Open()
{
    const std::lock_guard lock(m_mutex);
    if (m_open)
        return {};
    MidiFailure failure = m_device->Open();
    m_open = !failure;
    return failure;
}

void MidiOutStream::Close()
{
    // Stop comes first because its silencing messages need the open device, and before the lock
    // because it takes the same mutex itself.
    Stop();
    const std::lock_guard lock(m_mutex);
    if (m_open)
        m_device->Close();
    m_open = false;
}

quint64 MidiOutStream::Queue(MidiStreamEvents events)
{
    const quint64 playback = ++g_lastPlayback;
    {
        const std::lock_guard lock(m_mutex);
        Silence();
        m_sounding.Reset();
        m_events = std::move(events);
        m_playback = playback;
        Rewind(State::Held);
    }
    m_clock->Wake();
    return playback;
}

void MidiOutStream::Restart()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_state != State::Held)
            return;
        // A new anchor at the present moment keeps the time spent held out of the playback.
        m_anchorTick = m_heldTick;
        m_anchorTime = m_clock->Now();
        m_state = State::Running;
    }
    m_clock->Wake();
}

void MidiOutStream::Pause()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_state != State::Running)
            return;
        // The position is taken while the state is still Running; once Held, PositionAt would
        // return the old m_heldTick.
        m_heldTick = PositionAt(m_clock->Now());
        m_state = State::Held;
        Silence();
    }
    m_clock->Wake();
}

void MidiOutStream::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        Silence();
        m_events.clear();
        Rewind(State::Empty);
    }
    m_clock->Wake();
}

void MidiOutStream::Replay()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_state == State::Empty)
            return;
        Silence();
        Rewind(State::Running);
    }
    m_clock->Wake();
}

qint64 MidiOutStream::PositionTicks()
{
    const std::lock_guard lock(m_mutex);
    return PositionAt(m_clock->Now());
}

bool MidiOutStream::IsRunning()
{
    const std::lock_guard lock(m_mutex);
    return m_state == State::Running;
}

quint64 MidiOutStream::Playback()
{
    const std::lock_guard lock(m_mutex);
    return m_playback;
}

void MidiOutStream::Rewind(State state)
{
    m_next = 0;
    m_sentTick = 0;
    m_heldTick = 0;
    // The tempo goes back to the default too, or a replay would begin at the last tempo of the run
    // before.
    m_tempo = MidiTiming::kDefaultMicrosecondsPerQuarter;
    m_anchorTick = 0;
    m_anchorTime = m_clock->Now();
    m_state = state;
}

qint64 MidiOutStream::NextTick() const
{
    // After the last event this stays at its tick, which also stops the position there.
    return m_next < m_events.size() ? m_sentTick + m_events[m_next].delta : m_sentTick;
}

qint64 MidiOutStream::TimeOfTick(qint64 tick) const
{
    // At 384 ticks per quarter and a tempo of 500000, a tick 192 past the anchor falls 250000
    // microseconds after it.
    return m_anchorTime + (tick - m_anchorTick) * m_tempo / MidiTiming::kTicksPerQuarter;
}

qint64 MidiOutStream::PositionAt(qint64 now) const
{
    if (m_state != State::Running)
        return m_heldTick;
    // The position never passes an event that is not sent yet, so that a pause there resumes
    // with the tempo the thread has seen.
    const qint64 ticks = m_anchorTick + (now - m_anchorTime) * MidiTiming::kTicksPerQuarter / m_tempo;
    // With the next event at tick 384 still unsent, a computed position of 400 is given as 384.
    return std::min(std::max(ticks, m_anchorTick), NextTick());
}

MidiFailure MidiOutStream::Deliver(std::span<const quint8> message, qint64 time)
{
    m_lastSendTime = std::max(m_lastSendTime, time);
    try {
        return m_device->Send(message, m_lastSendTime);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
}

MidiFailure MidiOutStream::Send(std::span<const quint8> message, qint64 time)
{
    // Noted before it is delivered, so that a message whose sending fails is already known to the
    // Silence that follows.
    m_sounding.Sent(message);
    return Deliver(message, time);
}

void MidiOutStream::Silence()
{
    // A device that fails here has gone away and sounds nothing any more.
    const qint64 now = m_clock->Now();
    // Deliver rather than Send, so that the silencing messages are not themselves noted in
    // m_sounding.
    for (const MidiSoundingNotes::Message& message : m_sounding.SilencingMessages())
        Deliver(message, now);
    m_sounding.Silenced();
}

MidiFailure MidiOutStream::PlayNext(std::vector<MidiPositionCallback>& callbacks)
{
    const MidiStreamEvent event = m_events[m_next];
    const qint64 tick = NextTick();
    const qint64 time = TimeOfTick(tick);
    // Moving on before the sending means that an event that fails is not sent again after Restart.
    ++m_next;
    m_sentTick = tick;
    MidiFailure failure;
    switch (event.EventKind()) {
    case MidiStreamEvent::ShortMessage: {
        const quint8 status = event.Byte(0);
        if (status >= Midi::kStatusBit && status < Midi::kSystemExclusive) {
            const std::array<quint8, 3> bytes{status, event.Byte(1), event.Byte(2)};
            failure = Send(std::span(bytes).first(size_t(1 + CMidiMessageEvent::DataLengthOf(status))), time);
        }
        break;
    }
    case MidiStreamEvent::Tempo:
        // A tempo of 0 would stop the clock for ever: the tempo in force stays.
        if (event.Parameter() != 0) {
            // The anchor moves to the event's due time, not the present, so lateness does not add
            // up. If tempo 500000 holds from tick 0 at time 0 and 250000 follows at tick 384, the
            // anchor becomes 384 at 500000, and tick 768 falls at 750000.
            m_anchorTick = tick;
            m_anchorTime = time;
            m_tempo = event.Parameter();
        }
        break;
    default:
        break;
    }
    if (!failure && event.HasCallback())
        callbacks.push_back({m_playback, event, tick});
    return failure;
}

void MidiOutStream::Run()
{
    std::vector<MidiPositionCallback> callbacks;
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        // Stays empty when the playback is held, dropped or played to its end: the thread then
        // sleeps until a wake.
        std::optional<qint64> deadline;
        MidiFailure failure;
        while (m_state == State::Running && m_next < m_events.size()) {
            const qint64 due = TimeOfTick(NextTick());
            if (due > m_clock->Now()) {
                deadline = due;
                break;
            }
            failure = PlayNext(callbacks);
            if (failure) {
                Silence();
                m_heldTick = m_sentTick;
                m_state = State::Held;
                break;
            }
        }
        // Copied under the lock, since Queue may name a new playback before Failed is emitted.
        const quint64 playback = m_playback;
        lock.unlock();
        // Signals leave without the lock, so that no receiver can wait on it.
        for (const MidiPositionCallback& callback : callbacks)
            emit PositionCallback(callback);
        callbacks.clear();
        if (failure)
            emit Failed(playback, *failure);
        // A change made since the unlock is not lost: its Wake is kept by the clock and ends this
        // sleep at once.
        m_clock->Sleep(deadline);
        lock.lock();
    }
}
