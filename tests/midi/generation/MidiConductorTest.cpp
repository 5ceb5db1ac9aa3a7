/*
 * Runs MidiConductor over layers of bars and compares the tempo, meter, key and marker events,
 * printed as text lines, with the ticks they should fall on. A file gets key and meter signatures
 * and a marker for the end of the last bar, while playback gets none of these. Since each marker
 * falls where the bars before it end, the marker ticks also serve to check how long columns last.
 */
#include "midi/GeneratorFixture.h"

#include "midi/generation/MidiConductor.h"
#include "model/bars/BarFlags.h"
#include "model/bars/BarSpan.h"
#include "model/bars/NoteFlags.h"

#include <gtest/gtest.h>

namespace {

using gen::Staff;
using gen::Tab;

QStringList Conduct(const gen::Layer& layer, bool fileOutput, bool playRepeats)
{
    MidiEventList events;
    MidiConductor(events, fileOutput).Generate(layer.Bars(), playRepeats);
    return gen::Lines(events);
}

TEST(MidiConductor, RepeatsTempoAndMeterChangesInAFile)
{
    gen::Layer layer;
    const BarColumn quarter = Staff('3', {0});
    layer.Add(BarLayout::Staff, 1, {quarter, quarter, quarter, quarter});
    CBar& second = layer.Add(BarLayout::Staff, BarFlags::RepeatStart | 3, {quarter, quarter, quarter});
    // Tempo is stored as microseconds per quarter: 60000000 / 90 gives 666666, the fraction
    // dropped.
    second.tempo = 90;
    CBar& third = layer.Add(BarLayout::Staff, BarFlags::RepeatEnd, {quarter, quarter, quarter});
    third.tempo = 60;
    // With this beat code the 60 beats a minute are half notes, that is 120 quarters, so the tempo
    // event is 500000.
    third.beatCode = 2;
    layer.Add(BarLayout::Staff, 0, {Staff('2', {0}, NoteFlags::Dot)});

    // Bars 1 and 2 last 1152 ticks each and are played twice. The second pass repeats the tempo
    // events, since the tempo has to go back to 90, but not the 3/4, which is still in force.
    EXPECT_EQ(Conduct(layer, true, true), (QStringList{
        "0 key 0 major", "0 tempo 500000", "0 bar 0", "0 meter 4/4 24 8",
        "1536 tempo 666666", "1536 bar 1", "1536 meter 3/4 24 8",
        "2688 tempo 500000", "2688 bar 2",
        "3840 tempo 666666", "3840 bar 1",
        "4992 tempo 500000", "4992 bar 2",
        "6144 bar 3", "7296 bar 4",
    }));
    EXPECT_EQ(layer[0].key, 0) << "the first bar without a key is given C";
    EXPECT_FALSE(Conduct(layer, false, true).contains("7296 bar 4")) << "playback marks no end";
    EXPECT_EQ(layer[1].key, CBar::kKeyUnchanged);
}

TEST(MidiConductor, PlaybackHasNoSignaturesAndGivesNoKey)
{
    gen::Layer layer;
    CBar& first = layer.Add(BarLayout::Staff, 3, {Staff('2', {0}, NoteFlags::Dot)});
    first.tempo = 60;
    first.beatCode = 2;
    layer.Add(BarLayout::Staff, 0, {Staff('2', {0}, NoteFlags::Dot)});
    EXPECT_EQ(Conduct(layer, false, false), (QStringList{"0 tempo 500000", "0 bar 0", "1152 bar 1"}));
    EXPECT_EQ(layer[0].key, CBar::kKeyUnchanged);
}

TEST(MidiConductor, ColumnDurations)
{
    gen::Layer layer;
    // Tablature: a column with notes and no rhythm sign repeats the last value; a blank column
    // takes no time; a triplet is two thirds.
    layer.Add(BarLayout::Tablature, 0, {Tab(3, {{2, '0'}}), Tab(-1, {{3, '2'}}), Tab(-1), Tab(4, {{2, '1'}}, NoteFlags::Triplet)});
    // Staff: a grace note takes no time, a double dot is 7/4, a column without a rhythm sign none.
    layer.Add(BarLayout::Staff, 0, {Staff('4', {0}, NoteFlags::GraceSign), Staff('3', {0}, NoteFlags::DoubleDot), Staff(' ')});
    // A tuplet over three eighths.
    CBar& tuplet = layer.Add(BarLayout::Staff, 0, {Staff('4', {0}), Staff('4', {0}), Staff('4', {0}), Staff('3', {0})});
    // The durations below depend on this span, so the test stops if it cannot be added.
    ASSERT_TRUE(tuplet.AddSpan(0, 10, 2, 0, SpanKind::Tuplet, 1, 0, 0, 0, 0));
    layer.Add(BarLayout::Staff, 0, {Staff('/', {0})});
    layer.Add(BarLayout::Staff, 0, {});
    // The quarter, the same value repeated, nothing for the blank column, and 192 * 2 / 3 = 128
    // for the triplet eighth.
    const int bar1 = 384 + 384 + 128;
    const int bar2 = bar1 + 672;
    // Three eighths under the tuplet take 128 each; the quarter after them keeps its 384.
    const int bar3 = bar2 + 3 * 128 + 384;
    EXPECT_EQ(Conduct(layer, false, false), (QStringList{
        "0 tempo 500000", "0 bar 0",
        QStringLiteral("%1 bar 1").arg(bar1), QStringLiteral("%1 bar 2").arg(bar2),
        QStringLiteral("%1 bar 3").arg(bar3), QStringLiteral("%1 bar 4").arg(bar3 + 6144),
    }));
}

} // namespace
