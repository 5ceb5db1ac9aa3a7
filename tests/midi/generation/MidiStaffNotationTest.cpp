#include "midi/GeneratorFixture.h"

#include "midi/generation/MidiStaffNotation.h"
#include "midi/MidiStringIds.h"
#include "model/bars/BarFlags.h"
#include "model/bars/BarSpan.h"
#include "model/bars/NoteFlags.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

#include <gtest/gtest.h>

namespace {

using gen::Staff;

// Clef 1 puts note code 0 (middle C) on staff line 10.
constexpr int kClef = 1;
constexpr int kMiddleCLine = 10;

QStringList Play(std::vector<gen::Layer*> layers, bool fileOutput = false, int transposition = 0, bool continuo = false)
{
    MidiEventList events;
    const MidiStaffSettings settings{events, 2, 80, transposition, fileOutput, true};
    std::vector<std::vector<CBar*>> bars;
    for (gen::Layer* layer : layers) {
        (*layer)[0].clef = kClef;
        bars.push_back(layer->Bars());
    }
    MidiStaffNotation(settings, continuo).Generate(bars);
    return gen::Lines(events);
}

TEST(MidiStaffNotation, PitchOfNoteCodes)
{
    struct Case {
        int code;
        quint32 flags;
        int key;
        int pitch;
    };
    const Case cases[] = {
        {0, 0, 0, 60}, {7, 0, 0, 72}, {-1, 0, 0, 59}, {-8, 0, 0, 47}, {4, 0, 0, 67},
        {6, 0, -1, 70},                  // B flat in F major
        {6, NoteFlags::Sharp, -1, 71},   // the sharp sign on B in F major: B natural
        {3, 0, 1, 66},                   // F sharp in G major
        {2, 0, 8, 63},                   // minor with two flats: E flat
        {2, NoteFlags::Flat, 0, 63},
        {0, 0, 7, 61}, {3, 0, -7, 64},   // every sharp, every flat
        {-35, 0, 0, 0}, {-36, 0, 0, -1}, {-43, 0, 0, -13}, // below MIDI 0: out of range, not an octave up
    };
    for (const Case& c : cases)
        EXPECT_EQ(MidiStaffNotation::Pitch(c.code, c.flags, c.key), c.pitch) << c.code << " key " << c.key;
}

TEST(MidiStaffNotation, TiesRestsGraceNotesAndEmptyColumns)
{
    gen::Layer layer;
    CBar& tied = layer.Add(BarLayout::Staff, 0, {Staff('2', {0}), Staff('2', {0})});
    ASSERT_TRUE(tied.AddSpan(0, kMiddleCLine, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0));
    layer.Add(BarLayout::Staff, 0, {Staff('3', {2}, NoteFlags::Rest), Staff(' '), Staff('3', {2, 4})});
    layer.Add(BarLayout::Staff, 0, {Staff('4', {1}, NoteFlags::GraceSign), Staff('3', {0}), Staff('3', {0})});
    EXPECT_EQ(Play({&layer}), (QStringList{
        "0 on 60 80 ch2",
        "1536 off 60 ch2",                            // one note for two tied halves
        "1920 on 67 80 ch2", "1920 on 64 80 ch2",     // after a quarter rest; the empty column takes no time
        "2304 off 67 ch2", "2304 off 64 ch2",
        "2304 on 62 80 ch2", "2496 off 62 ch2",       // the grace note...
        "2496 on 60 80 ch2", "2688 off 60 ch2",       // ...takes its time from the next note
        "2688 on 60 80 ch2", "3072 off 60 ch2",
    }));
}

TEST(MidiStaffNotation, ASlurOverNotesIsNoTie)
{
    gen::Layer layer;
    CBar& bar = layer.Add(BarLayout::Staff, 0, {Staff('3', {0}), Staff('3', {2}), Staff('3', {0})});
    ASSERT_TRUE(bar.AddSpan(0, kMiddleCLine, 2, 0, SpanKind::Slur, 1, 0, 0, 0, 0));
    EXPECT_EQ(Play({&layer}), (QStringList{
        "0 on 60 80 ch2", "384 off 60 ch2", "384 on 64 80 ch2", "768 off 64 ch2", "768 on 60 80 ch2", "1152 off 60 ch2",
    }));
}

TEST(MidiStaffNotation, LayersKeysClefsAndRepeats)
{
    gen::Layer upper;
    CBar& first = upper.Add(BarLayout::Staff, BarFlags::RepeatStart, {Staff('3', {3})});
    first.key = 1;
    CBar& second = upper.Add(BarLayout::Staff, BarFlags::RepeatEnd, {Staff('3', {3})});
    second.key = 0;
    second.clef = 3; // line 6 now; code 3 is F, a step lower on the page
    gen::Layer lower;
    lower.Add(BarLayout::Staff, 0, {Staff('2', {-7})});
    lower.Add(BarLayout::Staff, 0, {});
    EXPECT_EQ(Play({&upper, &lower}), (QStringList{
        "0 on 66 80 ch2", "0 on 48 80 ch2",  // G major: F sharp; the second layer from the start
        "384 off 66 ch2", "384 on 65 80 ch2",
        "768 off 65 ch2", "768 off 48 ch2", "768 on 66 80 ch2", // the repeat restores G major
        "1152 off 66 ch2", "1152 on 65 80 ch2", "1536 off 65 ch2",
    }));
}

TEST(MidiStaffNotation, LyricsInFilesOnly)
{
    gen::Layer layer;
    CBar& bar = layer.Add(BarLayout::Staff, 0, {Staff('3', {0}), Staff('3', {1})});
    bar.SetColumnText(0, "Ky-");
    bar.SetColumnText(1, "ri");
    EXPECT_EQ(Play({&layer}, true), (QStringList{
        "0 lyric 'Ky'", "0 on 60 80 ch2", "384 off 60 ch2", "384 lyric 'ri '", "384 on 62 80 ch2", "768 off 62 ch2"}));
    EXPECT_FALSE(Play({&layer}, false).join(' ').contains("lyric"));
}

TEST(MidiStaffNotation, ContinuoTakesTheSecondRhythmLine)
{
    gen::Layer layer;
    BarColumn column = Staff('3', {0});
    column[BarColumn::Staff::kSecondRhythmByte] = '2';
    column[BarColumn::Staff::kSecondDotsByte] = quint8(NoteFlags::Dot);
    layer.Add(BarLayout::StaffTwoRhythms, 0, {column});
    EXPECT_EQ(Play({&layer}, false, 0, true), (QStringList{"0 on 60 80 ch2", "1152 off 60 ch2"}));
}

TEST(MidiStaffNotation, PitchOutOfRangeAbandonsWithTheBarAndColumn)
{
    gen::Layer layer;
    layer.Add(BarLayout::Staff, 0, {Staff('3', {0})});
    layer.Add(BarLayout::Staff, 0, {Staff('3', {0}), Staff('3', {35})});
    ScopedScriptedMessages messages;
    EXPECT_THROW(Play({&layer}, false, 30), MidiGenerationAbandoned);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, "The A pitch alteration is too big\nSome notes are out of range at measure 2, chord 2");
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
}

} // namespace
