// The timing clean-up of imported records: chords, bar lines, note values, lone triplets and
// the monophonic cut.
#include "midi/import/MidiImportTiming.h"

#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace MidiImport;
using namespace MidiImportPasses;

MidiEventRecord On(qint32 tick, int pitch = 60) { return MidiEventRecord::Message(tick, 0x90, quint8(pitch), 64); }
MidiEventRecord Off(qint32 tick, int pitch = 60) { return MidiEventRecord::Message(tick, 0x80, quint8(pitch), 0); }
MidiEventRecord Meter(qint32 tick, int numerator, int denominator)
{
    // The numerator sits in the low byte and the denominator in the next, so 3/4 is 3 | 4 << 8 =
    // 1027. The denominator is kept as a plain 4, not as the power of two that a MIDI file stores.
    return MetaRecord(tick, Midi::kMetaTimeSignature, quint32(numerator | denominator << 8));
}
MidiEventRecord Tempo(qint32 tick) { return MetaRecord(tick, Midi::kMetaTempo, 500000); }

std::vector<qint32> Ticks(const MidiEventList& records)
{
    std::vector<qint32> ticks;
    for (const MidiEventRecord& r : records)
        ticks.push_back(r.tick);
    return ticks;
}

// The tick of the first record of a kind (meta type, or status kind) in the list.
qint32 TickOf(const MidiEventList& records, quint8 status, quint8 data1)
{
    for (const MidiEventRecord& r : records) {
        if (r.status == status && r.data1 == data1)
            return r.tick;
    }
    // The ticks looked up in these tests are 0 or later, so a missing record fails the caller's
    // comparison and cannot pass for one at 0.
    return -1;
}

TEST(MidiImportTiming, TheChordWindowFollowsQuantumStaffKindAndPauseThreshold)
{
    // Index 9 is a quantum of 384 ticks, so its windows are 3 * 384 / 4 = 288 and, for staff
    // notation, 384 / 2 = 192. Where the pause threshold decides, the window lies 24 ticks under
    // it: 96 gives 72 and 384 gives 360.
    struct Case {
        int quantumIndex;
        int shortPause;
        bool fromPath;
        bool staffNotation;
        int window;
    };
    const Case cases[] = {
        {0, 96, true, false, 72},   // 3Q/4 = 36 is below the threshold of 96
        {0, 0, false, false, 36},   // a memory file has no threshold
        {0, 384, true, false, 360}, // "Ignore pauses shorter than" 1/16
        {9, 96, true, false, 288},  // quantised to 1/16
        {9, 96, true, true, 192},
        {0, 96, true, true, 72},
    };
    for (const Case& c : cases) {
        MidiImportTiming timing;
        timing.quantumIndex = c.quantumIndex;
        timing.shortPause = c.shortPause;
        timing.fromPath = c.fromPath;
        EXPECT_EQ(timing.ChordWindow(c.staffNotation), c.window) << c.quantumIndex << " " << c.shortPause;
    }
}

TEST(MidiImportTiming, NotesWithinTheWindowGatherIntoAChord)
{
    // A group gathers at the tick of its last note, so the note at 0 moves forward to 30. Note
    // offs move too: the one at 1236 lies 300 before 1536, inside the window of 360. A program
    // change goes back instead, from 20 to 0, and leaves the note before it in place.
    struct Case {
        const char* what;
        MidiEventList records;
        int window;
        std::vector<qint32> ticks;
    };
    const Case cases[] = {
        {"30 ticks after, W 72", {On(0), On(30, 64)}, 72, {30, 30}},
        {"80 ticks after, W 72", {On(0), On(80, 64)}, 72, {0, 80}},
        {"a note off 300 before the next note, W 360", {On(0), Off(1236), On(1536, 64)}, 360, {0, 1536, 1536}},
        {"a program change takes the time before it",
         {On(0), MidiEventRecord::Message(20, 0xC0, 5), On(1536, 64)}, 72, {0, 0, 1536}},
        {"a lyric syllable before its note does not keep the note from gathering",
         {On(0), Off(1500), MidiEventRecord::Message(1550, Midi::kMeta, Midi::kMetaLyric), On(1550, 64)}, 72,
         {0, 1550, 1550, 1550}},
    };
    for (const Case& c : cases) {
        MidiEventList records = c.records;
        GatherChords(records, c.window);
        EXPECT_EQ(Ticks(records), c.ticks) << c.what;
    }
}

TEST(MidiImportTiming, ARunOfCloseNotesGathersInOneWalk)
{
    // Neighbours are one tick apart, so this run shows that the window applies from one record to
    // the next and not from the start of the chord: the first note ends at 199999, far more than
    // 72 ticks away.
    MidiEventList records;
    for (qint32 t = 0; t < 200000; ++t)
        records.push_back(On(t, t % 100));
    // Moving the whole gathered group again at each new note would take about 200000 * 200000 / 2
    // moves, which the time limit is there to catch.
    QElapsedTimer timer;
    timer.start();
    GatherChords(records, 72);
    EXPECT_LT(timer.elapsed(), 2000) << "each record moves once";
    EXPECT_EQ(records.front().tick, 199999);
}

TEST(MidiImportTiming, EventsArePulledOntoBarLines)
{
    // Without a meter the bars are 4/4, 6144 ticks long. The meter at 6100 moves by 44, which
    // carries the note after it from 10700 to 10744, and that is 8 short of the next 3/4 bar line,
    // 6144 + 4608 = 10752. A tempo goes to the nearer bar line even from 1000 or 2144 ticks away,
    // while a note moves from 20 or 36 ticks away but not from 3000.
    struct Case {
        const char* what;
        MidiEventList records;
        bool keepStart;
        std::vector<qint32> ticks;
    };
    const Case cases[] = {
        {"3/4 at 5000 goes to its bar's start and bars run every 4608",
         {On(0), Meter(5000, 3, 4), On(9200)}, false, {0, 0, 9216}},
        {"3/4 at 6100 is pulled onto 6144, with what follows",
         {On(0), Meter(6100, 3, 4), On(10700)}, false, {0, 6144, 10752}},
        {"tempo 1000 after a bar line moves back to it", {On(0), Tempo(7144)}, false, {0, 6144}},
        {"tempo 4000 after a bar line moves to the next", {On(0), Tempo(10144)}, false, {0, 12288}},
        {"a record far after the bar line stays", {On(0), On(3000)}, false, {0, 3000}},
        {"a note just after the first bar line", {On(0), On(6180)}, false, {0, 6144}},
        {"a record at 0 keeps the first bar line of a staff-notation staff", {On(0), On(10)}, true, {0, 0}},
        {"otherwise the grid has passed 0", {On(0), On(10)}, false, {0, 10}},
        {"a note near the thousandth bar line", {On(0), On(6144 * 1000 - 20)}, false, {0, 6144 * 1000}},
    };
    for (const Case& c : cases) {
        MidiEventList records = c.records;
        PullToBarLines(records, 48, 72, c.keepStart);
        EXPECT_EQ(Ticks(records), c.ticks) << c.what;
    }
}

TEST(MidiImportTiming, BarsShorterThanTheQuantumStillEnd)
{
    // A 1/64 meter (96 ticks) with a quantum of an eighth: a record on a bar line stays there.
    MidiEventList records{Meter(0, 1, 64), On(100), On(250), On(5000), Off(5100)};
    PullToBarLines(records, 768, 576, false);
    // Several bar lines of 96 ticks lie within one quantum of 768. The call has to return, and no
    // record may end up before its predecessor; the exact ticks are left open.
    for (size_t i = 1; i < records.size(); ++i)
        EXPECT_LE(records[i - 1].tick, records[i].tick);
}

TEST(MidiImportTiming, GapsSnapToNoteValues)
{
    struct Case {
        const char* what;
        MidiEventList records;
        int quantumIndex;
        std::vector<qint32> ticks;
    };
    // A gap of 1000 with Q 384 is nearest to the triplet 1024; the gap after it decides.
    auto following = [](qint32 h) { return MidiEventList{On(0), On(1000), On(1000 + h), Off(1000 + h + 3072)}; };
    // The multiple of 384 nearest to 1000 is 1152, which is also the dotted eighth. With Q = 48,
    // 20000 / 48 is about 416.7, so the gap becomes 417 * 48 = 20016. In the last case 16424 moves
    // by 2008 to 18432, past the note at 17424, so the later records must shift as well to stay in
    // order; their gaps of 1000 and 3000 then snap to 1152 and 3024.
    const Case cases[] = {
        {"a gap of 40 joins the column before", {On(0), On(40), Off(1536)}, 0, {0, 0, 1536}},
        {"1000, then a triplet gap: the dotted value", following(1000), 9, {0, 1152}},
        {"1000, then a gap 36 below a quarter: the triplet stays", following(1500), 9, {0, 1024}},
        {"1000, then a quarter: the next multiple of Q", following(1536), 9, {0, 1152}},
        {"1000, then a gap 104 below a dotted quarter: the triplet stays", following(2200), 9, {0, 1024}},
        {"1000, then a gap nearest to a triplet half: the dotted value", following(1800), 9, {0, 1152}},
        {"a gap beyond the table: the nearest multiple of Q", {On(0), On(20000), Off(21536)}, 0, {0, 20016}},
        {"a gap far from any value within Q: the nearest multiple", {On(0), On(5000), Off(6536)}, 0, {0, 4992}},
        {"records of one time stay together when the first moves by less than Q",
         {On(0), Off(1591), On(1591, 64), Off(3127, 64)}, 9, {0, 1536, 1536, 3072}},
        {"a record moved by Q or more takes the later ones along",
         {On(0), On(16424), On(17424), Off(20424)}, 0, {0, 18432, 19584, 22608}},
    };
    for (const Case& c : cases) {
        MidiEventList records = c.records;
        SnapNoteValues(records, c.quantumIndex);
        std::vector<qint32> ticks = Ticks(records);
        // The lists built by the lambda hold four records while their cases state two ticks, so
        // the rest is cut off before comparing.
        ticks.resize(c.ticks.size());
        EXPECT_EQ(ticks, c.ticks) << c.what;
    }
}

TEST(MidiImportTiming, ALoneTripletGapBecomesTheDottedValueOfItsLevel)
{
    // 1024 is a triplet quarter and 1152 the dotted eighth. The zero gaps inside a chord have to
    // be passed over in the search for neighbours, or each 512 between two zeros would count as
    // alone.
    struct Case {
        const char* what;
        std::vector<qint32> gaps;
        std::vector<qint32> expected;
    };
    const Case cases[] = {
        {"between quarters", {1536, 1024, 1536}, {1536, 1152, 1536}},
        {"a run of triplets stays", {1536, 512, 512, 512, 1536}, {1536, 512, 512, 512, 1536}},
        {"a run of chords of triplets stays", {1536, 512, 0, 512, 0, 512, 0, 1536}, {1536, 512, 0, 512, 0, 512, 0, 1536}},
        {"beside a gap of no value", {1536, 1024, 1000}, {1536, 1024, 1000}},
        {"alone in the list", {1024}, {1152}},
    };
    for (const Case& c : cases) {
        MidiEventList records;
        qint32 tick = 0;
        for (qint32 gap : c.gaps)
            records.push_back(On(tick += gap));
        // On sets a tick and no gap, and the gaps are what the next pass works on. The first gap
        // counts from tick 0.
        RecomputeGaps(records);
        DotLoneTriplets(records, 0);
        std::vector<qint32> gaps;
        for (const MidiEventRecord& r : records)
            gaps.push_back(r.gap);
        EXPECT_EQ(gaps, c.expected) << c.what;
        // In the first case the last tick goes from 1536 + 1024 + 1536 = 4096 to 4224, later by
        // the 128 added to the triplet.
        qint32 sum = 0;
        for (qint32 gap : c.expected)
            sum += gap;
        EXPECT_EQ(records.back().tick, sum) << c.what << ": later records move with the gap";
    }
}

TEST(MidiImportTiming, TheMonophonicCutEndsEveryNoteWhenTheNextBegins)
{
    // The notes overlap from 768 to 1536. Changing only the tick of the first note off would leave
    // it behind the note on at 768, so its place in the list has to change too.
    MidiEventList records{On(0, 60), On(768, 64), Off(1536, 60), Off(2304, 64)};
    CutOverlaps(records);
    EXPECT_EQ(Ticks(records), (std::vector<qint32>{0, 768, 768, 2304}));
    EXPECT_EQ(records[1].status, 0x80) << "the note off comes before the next note on";

    // Thirty notes of a chord: every one of them ends at the next note.
    MidiEventList chord;
    // Pitches 40 to 69 are distinct and leave out 90, so each note off belongs to one note. The
    // note off of 90 has no later note to cut it and stays at 3000, which makes the count 30 and
    // not 31.
    for (int p = 0; p < 30; ++p)
        chord.push_back(On(0, 40 + p));
    chord.push_back(On(100, 90));
    for (int p = 0; p < 30; ++p)
        chord.push_back(Off(3000, 40 + p));
    chord.push_back(Off(3000, 90));
    SortMidiEvents(chord);
    CutOverlaps(chord);
    int endedAt100 = 0;
    for (const MidiEventRecord& r : chord)
        endedAt100 += IsNoteOff(r) && r.tick == 100 ? 1 : 0;
    EXPECT_EQ(endedAt100, 30);
}

TEST(MidiImportTiming, TheCleanUpsSetTheStaffsProgramAndPanAndComputeGaps)
{
    CPiece section{QString(), QString(), QString()};
    section.SelectStaff(0);
    MidiImportTiming timing;
    timing.fromPath = true;
    timing.shortPause = 96;
    timing.monophonic = true;
    MidiEventList records{MidiEventRecord::Message(0, 0xC0, 40), MidiEventRecord::Message(0, 0xB0, 10, 20),
                          On(0, 60), On(1536, 64), Off(3072, 60), Off(4608, 64)};
    timing.CleanStaffNotation(records, section);
    EXPECT_EQ(section.GetStaffProgram(), 40);
    EXPECT_EQ(section.GetStaffPan(), 20);
    EXPECT_EQ(TickOf(records, 0x80, 60), 1536) << "monophonic: the first note ends at the second";
    // The last record is at 4608 and the one before it at 1536, because the cut moved the note off
    // of 60 away from 3072. Gaps taken before the cut would give 1536 here.
    EXPECT_EQ(records.back().gap, 3072);
}

} // namespace
