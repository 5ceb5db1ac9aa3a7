// The time source of a MIDI output stream: the machine's steady clock, or a clock that tests and
// tools step by hand so that a playback runs as fast as they like and always alike.
#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <optional>

class MidiClock {
public:
    virtual ~MidiClock() = default;

    // Microseconds from a fixed start.
    virtual qint64 Now() = 0;
    // Called by the stream's timing thread alone: returns when the clock has reached the deadline
    // (without one, never by itself) or when Wake was called since the last sleep ended.
    virtual void Sleep(std::optional<qint64> deadline) = 0;
    // Ends the current sleep, or the next one at once.
    virtual void Wake() = 0;
};

class SystemMidiClock final : public MidiClock {
public:
    qint64 Now() override;
    void Sleep(std::optional<qint64> deadline) override;
    void Wake() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_woken = false;
};

// Time stands still until it is moved on. Each move returns only once the timing thread has
// done everything that is due and sleeps again, so that what the stream sent can be checked.
class SteppedMidiClock final : public MidiClock {
public:
    qint64 Now() override;
    void Sleep(std::optional<qint64> deadline) override;
    void Wake() override;

    // Moves the time on to `time` (never back).
    void AdvanceTo(qint64 time);
    void Advance(qint64 microseconds);
    // Waits until the timing thread has done what is due now.
    void Settle();
    // Once settled: the time the timing thread sleeps until; none when it waits for nothing.
    std::optional<qint64> NextDeadline();

private:
    bool Settled() const;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_now = 0;
    bool m_sleeping = false;
    bool m_woken = false;
    std::optional<qint64> m_deadline;
};
