/*
 * Two clocks let a thread sleep until a deadline or a wake. Both keep a wake in m_woken under the
 * mutex, so one that comes before the sleep ends that sleep at once. The stepped clock's sleeper
 * and its stepper wait on the same condition variable, each for its own condition.
 */
#include "midi/playback/MidiClock.h"

#include <algorithm>
#include <chrono>

using std::chrono::microseconds;
using std::chrono::steady_clock;

qint64 SystemMidiClock::Now()
{
    return std::chrono::duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemMidiClock::Sleep(std::optional<qint64> deadline)
{
    std::unique_lock lock(m_mutex);
    const auto woken = [this] { return m_woken; };
    if (deadline)
        m_wake.wait_until(lock, steady_clock::time_point(microseconds(*deadline)), woken);
    else
        m_wake.wait(lock, woken);
    m_woken = false;
}

void SystemMidiClock::Wake()
{
    const std::lock_guard lock(m_mutex);
    m_woken = true;
    m_wake.notify_all();
}

qint64 SteppedMidiClock::Now()
{
    const std::lock_guard lock(m_mutex);
    return m_now;
}

void SteppedMidiClock::Sleep(std::optional<qint64> deadline)
{
    std::unique_lock lock(m_mutex);
    m_sleeping = true;
    m_deadline = deadline;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_woken || (m_deadline && m_now >= *m_deadline); });
    m_woken = false;
    m_sleeping = false;
}

void SteppedMidiClock::Wake()
{
    const std::lock_guard lock(m_mutex);
    m_woken = true;
    m_changed.notify_all();
}

bool SteppedMidiClock::Settled() const
{
    // A notified thread keeps m_sleeping set until it runs again, so a pending wake and the
    // deadline count too: at time 1000 a deadline of 1000 is not settled, one of 1001 is.
    return m_sleeping && !m_woken && (!m_deadline || *m_deadline > m_now);
}

void SteppedMidiClock::AdvanceTo(qint64 time)
{
    std::unique_lock lock(m_mutex);
    m_now = std::max(m_now, time);
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return Settled(); });
}

void SteppedMidiClock::Advance(qint64 microseconds)
{
    AdvanceTo(Now() + microseconds);
}

void SteppedMidiClock::Settle()
{
    AdvanceTo(Now());
}

std::optional<qint64> SteppedMidiClock::NextDeadline()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return Settled(); });
    return m_deadline;
}
