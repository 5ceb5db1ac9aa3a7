/*
 * Checks which notes lute tablature strikes and, above all, when it stops them, since tablature
 * writes no note lengths. Most tests build a layer with Tab, giving a rhythm digit and pairs of
 * row and sign, and hand it to Play, which runs MidiTablature on the lute tuning and returns the
 * events as text. A line reads tick, on or off, pitch, velocity for a note on, and channel. Row 2
 * is the first course, so row 8 is the first row of bass signs.
 */
#include "midi/GeneratorFixture.h"

#include "midi/generation/MidiTablature.h"
#include "model/bars/BarFlags.h"
#include "model/bars/BarSpan.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"

#include <gtest/gtest.h>

namespace {

using gen::Tab;

// Courses 1..6 of a renaissance lute in G, a seventh course in F; octave strings on 5 and 6.
StaffTuning LuteTuning()
{
    // The pitches are MIDI numbers indexed from 0, so entry 6 is the seventh course and 41 is its
    // F.
    StaffTuning t = StaffTuning::Default();
    t.pitch[6] = 41;
    return t;
}

QStringList Play(const gen::Layer& layer, MidiTablature::Options options = {}, bool fileOutput = true)
{
    MidiEventList events;
    const MidiStaffSettings settings{events, 0, 64, 0, fileOutput, false};
    const StaffTuning tuning = LuteTuning();
    MidiTablature(settings, tuning, options).Generate(layer.Bars());
    return gen::Lines(events);
}

TEST(MidiTablature, AMelodyOnOneCourseEndsEachNoteAtTheNext)
{
    gen::Layer layer;
    // The rhythm -1 gives the third column no sign of its own. It takes over the 384 ticks of the
    // column before, so its note runs from 768 to 1152.
    layer.Add(BarLayout::Tablature, 1, {Tab(3, {{2, '0'}}), Tab(3, {{2, '2'}}), Tab(-1, {{2, '3'}})});
    EXPECT_EQ(Play(layer), (QStringList{
        "0 on 67 64 ch0", "384 off 67 ch0", "384 on 69 64 ch0", "768 off 69 ch0", "768 on 70 64 ch0", "1152 off 70 ch0"}));
}

TEST(MidiTablature, ARingingCourseSoundsOnUntilTheMeasureRuleStopsIt)
{
    gen::Layer layer;
    const BarColumn third = Tab(3, {{4, '0'}});
    // Four quarters of 384 make a bar of 1536 ticks. The open first course is never struck again,
    // so nothing but the rule can stop it at 2304, the third column of the second bar.
    layer.Add(BarLayout::Tablature, 1, {Tab(3, {{2, '0'}}), third, third, third});
    layer.Add(BarLayout::Tablature, 0, {third, third, third, third});
    const QStringList lines = Play(layer);
    EXPECT_EQ(lines.first(), "0 on 67 64 ch0");
    EXPECT_TRUE(lines.contains("2304 off 67 ch0")) << lines.join(", ").toStdString();
    EXPECT_EQ(lines.filter(" 67 ").size(), 2) << "struck once, stopped once";
}

TEST(MidiTablature, MonophonicEndsEveryNoteAtTheNextColumn)
{
    gen::Layer layer;
    layer.Add(BarLayout::Tablature, 1, {Tab(3, {{2, '0'}}), Tab(3, {{4, '0'}})});
    EXPECT_EQ(Play(layer, {TabFormat::French, true, false}), (QStringList{
        "0 on 67 64 ch0", "384 off 67 ch0", "384 on 57 64 ch0", "768 off 57 ch0"}));
    // With the default options the two notes lie on different courses, so the second does not stop
    // the first, and 67 lasts to the end of the music at 768.
    EXPECT_TRUE(Play(layer).contains("768 off 67 ch0")) << "without it the first course rings on";
}

TEST(MidiTablature, CourseOctavesSoundTogetherAndEndTogether)
{
    gen::Layer layer;
    // Row 6 is the fifth course: open it gives 48 and its octave 60, at the second fret 50 and 62.
    // Striking the course again at 768 has to stop both strings.
    layer.Add(BarLayout::Tablature, 1, {Tab(2, {{6, '0'}}), Tab(3, {{6, '2'}})});
    EXPECT_EQ(Play(layer, {TabFormat::French, false, true}, false), (QStringList{
        "0 on 60 64 ch0", "0 on 48 64 ch0", "768 off 60 ch0", "768 off 48 ch0",
        "768 on 62 64 ch0", "768 on 50 64 ch0", "1152 off 62 ch0", "1152 off 50 ch0"}));
}

TEST(MidiTablature, RestsStopWhatRingsOnce)
{
    gen::Layer layer;
    layer.Add(BarLayout::Tablature, 1, {Tab(3, {{2, '0'}, {4, '2'}}), Tab(3, {}, NoteFlags::Rest), Tab(3, {}, NoteFlags::Rest),
                                        Tab(3, {{3, '0'}})});
    // The first rest stops both notes at 384. The second finds nothing sounding and writes no
    // event but still takes its quarter, so the next note starts at 3 x 384 = 1152.
    EXPECT_EQ(Play(layer), (QStringList{
        "0 on 67 64 ch0", "0 on 59 64 ch0", "384 off 67 ch0", "384 off 59 ch0", "1152 on 62 64 ch0", "1536 off 62 ch0"}));
}

TEST(MidiTablature, TiedNoteIsStruckOnce)
{
    gen::Layer layer;
    CBar& bar = layer.Add(BarLayout::Tablature, 1, {Tab(3, {{3, '2'}}), Tab(3, {{3, '2'}, {5, '0'}}), Tab(3, {{3, '0'}})});
    // The slur joins the two equal signs on row 3 in neighbouring columns, which makes it a tie:
    // pitch 64 gets no second note on at 384 and sounds until its course is struck again at 768.
    ASSERT_TRUE(bar.AddSpan(0, 3, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0));
    EXPECT_EQ(Play(layer), (QStringList{
        "0 on 64 64 ch0", "384 on 53 64 ch0", "768 off 64 ch0", "768 on 62 64 ch0", "1152 off 62 ch0", "1152 off 53 ch0"}))
        << "the other note of the tied column is struck, and rings on";
}

TEST(MidiTablature, BassSignsAndTheirCourses)
{
    struct Case {
        quint8 shown;
        quint32 flags;
        int lastIndex;
        int course;
        int fret;
    };
    // In these cases the bits 0x80000 and 0x100000 move the sign one and two courses down from the
    // seventh, and both together three. With 0x200000 alone the sign is a course number instead of
    // a fret, and with all three bits set it is a plain fret on the seventh course again.
    const Case cases[] = {
        {'a', 0, 5, 7, 0}, {'c', 0, 0, 7, 2}, {'3', 0, 0, 7, 3},
        {'B', 0, 0, 8, 1}, {'J', 0, 0, 9, 1},
        {'/', 0, 4, 7, 4},                                   // no fret of its own: the last one
        {'1', 0x80000, 0, 8, 1}, {'1', 0x100000, 0, 9, 1}, {'1', 0x180000, 0, 10, 1},
        {'3', 0x200000, 0, 10, 0},                           // the course number: course 7 + 3, open
        {'2', 0x380000, 0, 7, 2},
    };
    for (const Case& c : cases) {
        // Each case starts from its own last index, so its result does not depend on the case
        // before.
        int last = c.lastIndex;
        const MidiTablature::BassNote note = MidiTablature::BassSign(c.shown, c.flags, last);
        EXPECT_EQ(note.course, c.course) << c.shown << " " << c.flags;
        EXPECT_EQ(note.fret, c.fret) << c.shown << " " << c.flags;
    }

    // French tablature stores the bass letter 'c' as '2' and shows it as 'c' again.
    gen::Layer layer;
    layer.Add(BarLayout::Tablature, 1, {Tab(2, {{8, '2'}})});
    EXPECT_EQ(Play(layer), (QStringList{"0 on 43 64 ch0", "768 off 43 ch0"}));
}

// The French bass rows store course numbers and capitals under the digits; every format reads them
// as the French characters and plays the courses they name.
TEST(MidiTablature, FrenchBassSignsSoundAlikeInEveryFormat)
{
    gen::Layer layer;
    BarColumn numbered = Tab(2, {{8, 0x01}});  // "2" as a course number: the ninth course, open
    numbered.SetTabFlags(8, NoteFlags::BassFormCourseNumber);
    // "C" on the first row, the eighth course at the 2nd fret; "J" on the second, the ninth at the 1st.
    layer.Add(BarLayout::Tablature, 1, {Tab(2, {{8, 0x12}, {1, 0x19}}), numbered});
    StaffTuning tuning = LuteTuning();
    tuning.pitch[7] = 40;
    tuning.pitch[8] = 38;
    const QStringList french = [&] {
        MidiEventList events;
        MidiTablature({events, 0, 64, 0, true, false}, tuning, {TabFormat::French}).Generate(layer.Bars());
        return gen::Lines(events);
    }();
    // The pitches are 40 + 2 = 42 and 38 + 1 = 39, then the open ninth course at 38. The new sign
    // on row 8 ends the 42 that stood on that row, while the 39 from row 1 rings on to the end.
    EXPECT_EQ(french, (QStringList{"0 on 42 64 ch0", "0 on 39 64 ch0", "768 off 42 ch0", "768 on 38 64 ch0",
                                   "1536 off 39 ch0", "1536 off 38 ch0"}));
    for (const int format : {TabFormat::Italian, TabFormat::Spanish, TabFormat::Neapolitan, TabFormat::German}) {
        MidiEventList events;
        MidiTablature({events, 0, 64, 0, true, false}, tuning, {format}).Generate(layer.Bars());
        EXPECT_EQ(gen::Lines(events), french) << format;
    }
}

TEST(MidiTablature, DoubleBarLineStopsEverything)
{
    gen::Layer layer;
    layer.Add(BarLayout::Tablature, 1 | BarFlags::DoubleBarLine, {Tab(2, {{2, '0'}})});
    // The second bar strikes another course, so without the double bar line the 67 would not be
    // stopped at 768.
    layer.Add(BarLayout::Tablature, 0, {Tab(3, {{4, '0'}}), Tab(3, {{4, '0'}})});
    const QStringList lines = Play(layer);
    EXPECT_TRUE(lines.contains("768 off 67 ch0")) << lines.join(", ").toStdString();
}

} // namespace
