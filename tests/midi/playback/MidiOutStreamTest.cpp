/*
 * Checks a MIDI output stream from the outside: events are queued with their distance in ticks,
 * and the tests look at what reaches the device, at the position and at the callbacks. Apart from
 * the last test, which runs in real time, the clock is stepped by hand, so times can be compared
 * to the microsecond. A run goes through Open, Queue and Restart before the clock moves on. Sent
 * gives a message as its time in microseconds and its bytes in hex. A quarter note is 384 ticks,
 * and a tempo is its length in microseconds.
 */
#include "StreamFixture.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using stream::Sent;
using stream::SteppedStream;
using S = MidiStreamEvent;

// This shows as 64 in the expected strings, which are in hex. A queued note off has velocity 64
// and shows as 40, while one the stream adds to silence a note shows as 00.
constexpr quint8 kVelocity = 100;

S On(quint32 delta, int pitch, int channel = 0)
{
    // The last argument asks for a position callback: in the callback test below, the note off
    // with a delta of 384 comes back as one and the note on with a delta of 0 does not.
    return S::Message(delta, quint8(0x90 | channel), quint8(pitch), kVelocity, delta != 0);
}

S Off(quint32 delta, int pitch, int channel = 0)
{
    return S::Message(delta, quint8(0x80 | channel), quint8(pitch), 64, delta != 0);
}

// Collects the callbacks that reach the test's (user-interface) thread.
struct Callbacks {
    explicit Callbacks(MidiOutStream& out)
    {
        // With the receiver as context, Qt runs the lambda in the receiver's thread. A callback
        // emitted from another thread waits in that thread's event queue until Take processes it.
        QObject::connect(&out, &MidiOutStream::PositionCallback, &receiver, [this](MidiPositionCallback c) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            received.push_back(c);
        });
        QObject::connect(&out, &MidiOutStream::Failed, &receiver, [this](quint64 playback, const QString& text) {
            failures.push_back({playback, text});
        });
    }
    // What has been posted so far.
    const std::vector<MidiPositionCallback>& Take()
    {
        // The list is not cleared, so the result holds everything received since the start. A
        // count that is unchanged at the next call means that no callback came in between.
        QCoreApplication::processEvents();
        return received;
    }

    QObject receiver;
    std::vector<MidiPositionCallback> received;
    std::vector<std::pair<quint64, QString>> failures;
};

void Play(SteppedStream& s, MidiStreamEvents events)
{
    // Open gives back a value when it fails. A fatal assertion leaves only this helper, and the
    // test that called it goes on.
    ASSERT_FALSE(s.out->Open());
    s.out->Queue(std::move(events));
    s.out->Restart();
    s.clock->Settle();
}

TEST(MidiOutStream, EachEventIsSentAtItsTimeByTheTempo)
{
    struct Case {
        quint32 tempo;
        QStringList sent;
    };
    const Case cases[] = {
        {500000, {"0 90 3c 64", "500000 80 3c 40", "750000 90 3e 64"}},
        {1000000, {"0 90 3c 64", "1000000 80 3c 40", "1500000 90 3e 64"}},
        {250000, {"0 90 3c 64", "250000 80 3c 40", "375000 90 3e 64"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempo);
        SteppedStream s;
        Play(s, {S::TempoChange(0, c.tempo, false), On(0, 60), Off(384, 60), On(192, 62), PlaybackEndMarker});
        EXPECT_EQ(Sent(*s.device), c.sent.mid(0, 1));
        // The note off is due at exactly c.tempo, one quarter after the start. The later jump to
        // 10 seconds passes both remaining messages in one step, and each must still carry its own
        // time.
        s.clock->AdvanceTo(qint64(c.tempo) - 1);
        EXPECT_EQ(Sent(*s.device), c.sent.mid(0, 1)) << "nothing before its time";
        s.clock->AdvanceTo(10'000'000);
        EXPECT_EQ(Sent(*s.device), c.sent);
        EXPECT_EQ(s.out->PositionTicks(), 576) << "the position stays at the last event";
    }
}

TEST(MidiOutStream, ATempoChangeTakesEffectAtItsTick)
{
    SteppedStream s;
    // The first change falls at 500000, and the next quarter takes 250000, so 62 starts at 750000.
    // The quarter after the tempo of 0 takes 250000 again and ends at 1000000.
    Play(s, {S::TempoChange(0, 500000, false), On(0, 60), S::TempoChange(384, 250000, true), Off(0, 60),
             S::TempoChange(384, 0, true), On(0, 62), Off(384, 62), PlaybackEndMarker});
    s.clock->AdvanceTo(625000);
    EXPECT_EQ(s.out->PositionTicks(), 384 + 192) << "125 ms at the new tempo is 192 ticks past the change";
    s.clock->AdvanceTo(10'000'000);
    EXPECT_EQ(Sent(*s.device), (QStringList{"0 90 3c 64", "500000 80 3c 40", "750000 90 3e 64", "1000000 80 3e 40"}))
        << "a tempo of 0 keeps the tempo in force";
}

TEST(MidiOutStream, PauseHoldsThePositionAndSilencesAndResumeGoesOnFromIt)
{
    SteppedStream s;
    Play(s, {S::TempoChange(0, 500000, false), On(0, 60), On(0, 64), On(0, 67, 2), Off(384, 60), Off(0, 64),
             Off(0, 67, 2), On(0, 72), Off(384, 72), PlaybackEndMarker});
    s.clock->AdvanceTo(250000);
    EXPECT_EQ(s.out->PositionTicks(), 192);
    s.out->Pause();
    EXPECT_EQ(Sent(*s.device).mid(3), (QStringList{"250000 80 3c 00", "250000 80 40 00", "250000 82 43 00",
                                                   "250000 b0 78 00", "250000 b2 78 00"}))
        << "a note-off for each held note, then All Sound Off on each channel used";
    s.clock->AdvanceTo(5'000'000);
    EXPECT_EQ(s.out->PositionTicks(), 192);
    EXPECT_EQ(Sent(*s.device).size(), 8u) << "nothing is sent while paused";

    // The pause came at tick 192 of 384, so 250000 microseconds of the quarter are left and the
    // note offs are due at 5250000. They are sent although the notes were already silenced, and
    // the held notes are not struck again.
    s.out->Restart();
    s.clock->AdvanceTo(5'249'999);
    EXPECT_EQ(Sent(*s.device).size(), 8u);
    s.clock->AdvanceTo(5'250'000);
    EXPECT_EQ(Sent(*s.device).mid(8), (QStringList{"5250000 80 3c 40", "5250000 80 40 40", "5250000 82 43 40",
                                                   "5250000 90 48 64"}))
        << "the rest of the beat is played after the pause";
    EXPECT_EQ(s.out->PositionTicks(), 384);
}

TEST(MidiOutStream, StopSilencesDropsThePlaybackAndSendsNoMoreCallbacks)
{
    SteppedStream s;
    Callbacks callbacks(*s.out);
    Play(s, {S::TempoChange(0, 500000, false), S::MeasureMarker(0, 0), On(0, 60), On(0, 62, 1),
             S::MeasureMarker(384, 1), Off(0, 60), Off(0, 62, 1), PlaybackEndMarker});
    s.clock->AdvanceTo(100000);
    EXPECT_EQ(callbacks.Take().size(), 1u);
    s.out->Stop();
    EXPECT_EQ(Sent(*s.device), (QStringList{"0 90 3c 64", "0 91 3e 64", "100000 80 3c 00", "100000 81 3e 00",
                                            "100000 b0 78 00", "100000 b1 78 00"}));
    EXPECT_FALSE(s.out->IsRunning());
    EXPECT_EQ(s.out->PositionTicks(), 0);
    // Stop leaves nothing to go on with, unlike Pause, so the marker at tick 384 is not reached
    // even after this call.
    s.out->Restart();
    s.clock->AdvanceTo(10'000'000);
    EXPECT_EQ(Sent(*s.device).size(), 6u);
    EXPECT_EQ(callbacks.Take().size(), 1u);
}

TEST(MidiOutStream, CallbacksCarryTheirPlaybackTheEventAndItsTick)
{
    SteppedStream s;
    Callbacks callbacks(*s.out);
    const quint64 first = s.out->Queue({S::MeasureMarker(0, 7)});
    const MidiStreamEvents events = {S::TempoChange(0, 500000, false), S::MeasureMarker(0, 3), On(0, 60),
                                     Off(384, 60), S::MeasureMarker(0, 4), PlaybackEndMarker};
    Play(s, events);
    const quint64 playback = s.out->Playback();
    EXPECT_NE(playback, first);
    s.clock->AdvanceTo(1'000'000);
    const auto& received = callbacks.Take();
    ASSERT_EQ(received.size(), 4u) << "the marker of the playback replaced never plays";
    // events[0] and events[2] are missing because they ask for no callback. Ticks count from the
    // start of the playback, so the marker with a delta of 0 after the note off is at 384 too.
    const std::pair<MidiStreamEvent, qint64> expected[] = {
        {events[1], 0}, {events[3], 384}, {events[4], 384}, {PlaybackEndMarker, 384}};
    for (size_t i = 0; i < received.size(); ++i) {
        EXPECT_EQ(received[i].playback, playback);
        EXPECT_EQ(received[i].event, expected[i].first) << i;
        EXPECT_EQ(received[i].tick, expected[i].second) << i;
    }
}

TEST(MidiOutStream, ReplayPlaysTheWholePlaybackAgainFromItsStart)
{
    SteppedStream s;
    Callbacks callbacks(*s.out);
    MidiStreamEvents events = {S::TempoChange(0, 500000, false), S::MeasureMarker(0, 0), On(0, 60)};
    // More events than any one buffer of the system's streams held.
    for (int i = 0; i < 3000; ++i) {
        events.push_back(On(1, 62));
        events.push_back(Off(1, 62));
    }
    // Neither this note nor 60 has a note off, so both are still held when the playback ends. The
    // messages come to 1 + 2 * 3000 + 1 = 6002.
    events.push_back(On(0, 64));
    events.push_back(PlaybackEndMarker);
    Play(s, events);
    s.clock->AdvanceTo(60'000'000);
    ASSERT_EQ(Sent(*s.device).size(), 6002u);
    ASSERT_TRUE(callbacks.Take().back().event.IsEndMarker());

    s.out->Replay();
    s.clock->Settle();
    EXPECT_EQ(s.out->PositionTicks(), 0);
    const QStringList sent = Sent(*s.device);
    EXPECT_EQ(sent.mid(6002, 3), (QStringList{"60000000 80 3c 00", "60000000 80 40 00", "60000000 b0 78 00"}))
        << "the notes still held are silenced first";
    // The next note on is one tick later, about 1302 microseconds, so it is not out yet.
    EXPECT_EQ(sent.mid(6005), QStringList{"60000000 90 3c 64"}) << "then the first measure plays again at once";
    s.clock->AdvanceTo(120'000'000);
    EXPECT_EQ(Sent(*s.device).size(), 6005u + 6002u);
    EXPECT_EQ(callbacks.Take().back().playback, s.out->Playback());
}

TEST(MidiOutStream, ADeviceFailureStopsThePlaybackAndIsReported)
{
    SteppedStream s;
    Callbacks callbacks(*s.out);
    Play(s, {S::TempoChange(0, 500000, false), On(0, 60), Off(384, 60), On(0, 62), Off(384, 62), PlaybackEndMarker});
    // Set after Play, so the note on at 0 has gone out and the note off at tick 384 is the first
    // message to fail.
    s.device->FailWith("The port went away.");
    s.clock->AdvanceTo(10'000'000);
    callbacks.Take();
    ASSERT_EQ(callbacks.failures.size(), 1u);
    EXPECT_EQ(callbacks.failures[0], std::make_pair(s.out->Playback(), QString("The port went away.")));
    EXPECT_FALSE(s.out->IsRunning());
    EXPECT_EQ(s.out->PositionTicks(), 384) << "held where it failed";
    EXPECT_EQ(Sent(*s.device), QStringList{"0 90 3c 64"});

    SteppedStream closed;
    closed.device->FailWith("No device.");
    EXPECT_EQ(closed.out->Open(), QString("No device."));
    EXPECT_FALSE(closed.device->IsOpen());
}

TEST(MidiOutStream, PlaysOnTheMachinesClockAndEndsWhenDestroyedWhilePlaying)
{
    auto recording = std::make_unique<MidiRecordingDevice>();
    // The stream takes ownership of the device in the next step, so this pointer is good only
    // while out lives.
    MidiRecordingDevice* device = recording.get();
    MidiOutStream out(std::move(recording));
    ASSERT_FALSE(out.Open());
    // 38400 ticks are 100 quarters, or 50 seconds, so the playback is still under way when out is
    // destroyed at the end of the test.
    out.Queue({S::TempoChange(0, 500000, false), On(0, 60), Off(38400, 60), PlaybackEndMarker});
    out.Restart();
    while (device->Messages().empty())
        QThread::msleep(1);
    EXPECT_TRUE(out.IsRunning());
    EXPECT_LT(out.PositionTicks(), 38400);
}

} // namespace
