/*
 * Checks how MIDI events at absolute ticks become the stream events of a playback that may start
 * at a later measure. Each test lists events, sorts them, converts them from a given measure and
 * compares the result as lines of text, where the leading number is the ticks since the event
 * before. A quarter is 384 ticks throughout.
 */
#include "StreamFixture.h"

#include "midi/files/MidiBytes.h"
#include "midi/playback/MidiStreamConversion.h"
#include "midi/generation/MidiTiming.h"

#include <gtest/gtest.h>

namespace {

using E = MidiEventRecord;

E Tempo(qint32 tick, quint32 microseconds)
{
    // A tempo is the microseconds of a quarter in three bytes: 500000 makes 120 quarters a minute,
    // 666666 makes 90.
    const auto bytes = MidiTiming::TempoBytes(microseconds);
    return E::Meta(tick, Midi::kMetaTempo, {bytes[0], bytes[1], bytes[2]});
}

E On(qint32 tick, int pitch) { return E::Message(tick, 0x91, quint8(pitch), 80); }
E Off(qint32 tick, int pitch) { return E::Message(tick, 0x81, quint8(pitch), 80); }

// Six measures of a quarter each on channel 1, sorted for playing: the tempo changes to 90
// quarters a minute in measure 3 and the program in measure 4.
MidiEventList SixMeasures()
{
    // Measure m starts at tick m * 384, where the note before it ends and the next one begins.
    MidiEventList events = {
        Tempo(0, 500000), E::MeasureMarker(0, 0), E::Message(0, 0xB1, 0, 3), E::Message(0, 0xC1, 24),
        E::Message(0, 0xB1, 10, 40), On(0, 60),
        Off(384, 60), E::MeasureMarker(384, 1), On(384, 62),
        Off(768, 62), Tempo(768, 666666), E::MeasureMarker(768, 2), On(768, 64),
        Off(1152, 64), E::MeasureMarker(1152, 3), E::Message(1152, 0xC1, 40), On(1152, 65),
        Off(1536, 65), E::MeasureMarker(1536, 4), On(1536, 67),
        Off(1920, 67), E::MeasureMarker(1920, 5), On(1920, 69), Off(2304, 69),
    };
    SortMidiEvents(events);
    return events;
}

TEST(MidiStreamConversion, StartsAtTheMeasureWithTheSettingsAndTempoInForce)
{
    // Everything set before tick 1536 is sent again at the start: both programs in their order, so
    // that 40 is the one left in force, but of the two tempos just the later.
    const MidiStreamPlayback playback = ConvertForPlayback(SixMeasures(), 4);
    EXPECT_EQ(stream::Lines(playback.events), (QStringList{
        "0 cc 0=3 ch1", "0 cc 10=40 ch1", "0 program 24 ch1", "0 program 40 ch1", "0 tempo 666666",
        "0 bar 4 cb", "0 on 67 80 ch1",
        "384 off 67 ch1 cb", "0 bar 5 cb", "0 on 69 80 ch1", "384 off 69 ch1 cb",
        "0 end cb",
    })) << "the music starts at once, with no silence made of the skipped measures";
    EXPECT_EQ(playback.startTick, 1536);
    EXPECT_EQ(playback.endTick, 2304);
}

TEST(MidiStreamConversion, FromTheFirstMeasureEveryEventInPlace)
{
    const MidiStreamPlayback playback = ConvertForPlayback(SixMeasures(), 0);
    const QStringList lines = stream::Lines(playback.events);
    EXPECT_EQ(lines.mid(0, 8), (QStringList{
        "0 tempo 500000", "0 bar 0 cb", "0 cc 0=3 ch1", "0 cc 10=40 ch1", "0 program 24 ch1", "0 on 60 80 ch1",
        "384 off 60 ch1 cb", "0 bar 1 cb",
    }));
    // The tempo change falls on the same tick as the end of the second note, hence its delta of 0.
    EXPECT_TRUE(lines.contains("384 off 62 ch1 cb") && lines.contains("0 tempo 666666")) << lines.join(", ").toStdString();
    EXPECT_EQ(lines.last(), "0 end cb");
    EXPECT_EQ(playback.events.back(), PlaybackEndMarker);
    EXPECT_EQ(playback.startTick, 0);
}

TEST(MidiStreamConversion, WithoutATempoBeforeTheStartPlaysAHundredAndTwentyQuarters)
{
    // The dropped tempo splits the note's length into 216 and 168 ticks; the Off still has to
    // carry the sum, 384.
    MidiEventList events = {E::MeasureMarker(0, 0), On(0, 60), Off(384, 60), E::MeasureMarker(384, 1), On(384, 62),
                            Tempo(600, 0), Off(768, 62)};
    SortMidiEvents(events);
    EXPECT_EQ(stream::Lines(ConvertForPlayback(events, 1).events), (QStringList{
        "0 tempo 500000", "0 bar 1 cb", "0 on 62 80 ch1", "384 off 62 ch1 cb", "0 end cb",
    })) << "a tempo of 0 is left out and loses no time";
}

TEST(MidiStreamConversion, AMeasureWithoutMarkerPlaysFromTheStart)
{
    // No marker has the number 17, so the conversion falls back to tick 0 instead of giving an
    // empty playback.
    const MidiStreamPlayback playback = ConvertForPlayback(SixMeasures(), 17);
    EXPECT_EQ(stream::Lines(playback.events).mid(0, 3), (QStringList{"0 tempo 500000", "0 bar 0 cb", "0 cc 0=3 ch1"}));
    EXPECT_EQ(playback.startTick, 0);
    // Even an empty list yields the end marker with its callback.
    EXPECT_EQ(stream::Lines(ConvertForPlayback({}, 0).events), QStringList{"0 end cb"});
}

TEST(MidiStreamConversion, LeftOutMetasLoseNoTime)
{
    // The gaps around the two dropped events, 100, 100 and 184 ticks, have to add up to the 384 of
    // the Off.
    MidiEventList events = {E::MeasureMarker(0, 0), On(0, 60), E::Lyric(100, "la"),
                            E::Meta(200, Midi::kMetaTimeSignature, {3, 2, 24, 8}), Off(384, 60)};
    SortMidiEvents(events);
    EXPECT_EQ(stream::Lines(ConvertForPlayback(events, 0).events), (QStringList{
        "0 tempo 500000", "0 bar 0 cb", "0 on 60 80 ch1", "384 off 60 ch1 cb", "0 end cb",
    }));
}

} // namespace
