// The tablature writer of the import: rhythm signs, chains, triplets, bars, meter, tempo and key,
// and the fingering of notes on courses.
#include "midi/MidiImportFixture.h"

#include "midi/import/MidiImportFingering.h"
#include "midi/import/MidiImportRecords.h"
#include "midi/import/MidiImportTablature.h"
#include "model/bars/BarFlags.h"
#include "model/sections/StaffAttributes.h"

namespace {

using namespace MidiImport;

// Runs note and meta records through the tablature writer and compares the bars it leaves, then
// tests the choice of course and fret by itself. Melodies are appended to a record list, put in
// time order and written to one staff, after which columns and spans are read back as text: a
// rhythm digit, dots, and a letter or point for each of six courses. Times are in ticks, 1536 to a
// quarter and 6144 to a whole note. The fingering tests leave the writer out and place pitches
// straight into a blank column.
MidiEventRecord NoteOn(qint64 tick, int pitch) { return MidiEventRecord::Message(qint32(tick), 0x90, quint8(pitch), 64); }
MidiEventRecord NoteOff(qint64 tick, int pitch) { return MidiEventRecord::Message(qint32(tick), 0x80, quint8(pitch), 0); }

// Notes one after another from `start`, each lasting its length (a length of 0 or below: a rest of
// that many ticks).
void AddMelody(MidiEventList& records, std::initializer_list<qint64> lengths, int pitch = 67, qint64 start = 0)
{
    qint64 tick = start;
    for (qint64 length : lengths) {
        if (length > 0) {
            records.push_back(NoteOn(tick, pitch));
            records.push_back(NoteOff(tick + length, pitch));
        }
        // A rest moves the time on by its size: {-2688, 1536} gives one note from 2688 to 4224.
        tick += length > 0 ? length : -length;
    }
}

void Write(CPiece& section, MidiEventList records, int quantum, bool fromPath, int staff = 0)
{
    // Meta records and markers stand in the list before the melody, even those with later ticks,
    // so sorting has to come before the gaps are computed. The list is a copy, and the caller's
    // order stays as it was.
    SortMidiEvents(records);
    RecomputeGaps(records);
    section.SelectStaff(staff);
    // With fromPath the writer measures out bars and takes meter, tempo and key from the records;
    // without it the section's own bars are filled, changing at the measure markers.
    MidiImportTablature(section, staff, {quantum, fromPath}).Write(records);
}

std::unique_ptr<CPiece> Section(int staves = 1)
{
    auto section = std::make_unique<CPiece>(QString(), QString(), QString());
    // Counts from 1 because a new section already has its first staff, a tablature one.
    for (int s = 1; s < staves; ++s)
        section->AddStaff(0);
    return section;
}

TEST(MidiImportTablature, RhythmSignsChainsAndTriplets)
{
    // The lists are filled by aggregate initialisation, which keeps their arrays alive as long as
    // the table. A constructor taking them as parameters would leave them dangling.
    struct Case {
        const char* what;
        std::initializer_list<qint64> lengths;
        int quantum;
        bool fromPath;
        const char* columns;
        const char* spans;
    };
    // 2688 is a dotted quarter of 2304 and a sixteenth of 384: a quantum of 384 keeps the
    // sixteenth as a tied column, one of 768 drops it. A 1/64 note is 96 ticks, so 1576 loses its
    // last 40 and 1632 gets a tied sign, yet a note of 90 on its own is still written. Three
    // eighths of 512 fill one quarter.
    const Case cases[] = {
        {"a quarter and a quarter", {1536, 1536}, 48, true, "3:a..... 3:a.....", ""},
        {"a dotted quarter", {2304}, 48, true, "3.:a.....", ""},
        {"2688 ending at a note off, Q 384", {2688}, 384, true, "3.:a..... 5:......", "tie 0"},
        {"2688 with Q 768", {2688}, 768, true, "3.:a.....", ""},
        {"a rest of 2688", {-2688, 1536}, 384, true, "3.:...... 5:...... 3:a.....", ""},
        {"three triplet eighths", {512, 512, 512}, 48, true, "4:a..... 4:a..... 4:a.....", "tuplet 0-2"},
        {"a triplet quarter and eighth after a quarter", {1536, 1024, 512}, 48, true, "3.:a..... 3:a..... 4:a.....",
         "tuplet 0-2"},
        {"a breve in a transcription", {12288}, 48, false, "1:a..... 1:......", "tie 0"},
        {"three breves in a transcription", {36864}, 48, false, "0:a..... 0:...... 0:......", "tie 0, tie 1"},
        {"shorter than a 1/64 note", {90}, 48, true, "7:a.....", ""},
        {"a quarter and less than a 1/64 note", {1576}, 48, false, "3:a.....", ""},
        {"a quarter tied to a 1/64 note", {1632}, 48, false, "3:a..... 7:......", "tie 0"},
    };
    for (const Case& c : cases) {
        const auto owned = Section();
        CPiece& section = *owned;
        MidiEventList records;
        AddMelody(records, c.lengths);
        Write(section, records, c.quantum, c.fromPath);
        EXPECT_EQ(import::Staff(section, 0), c.columns) << c.what;
        EXPECT_EQ(import::Spans(section.BarAt(0, 0, 0)).join(QStringLiteral(", ")), c.spans) << c.what;
    }
}

TEST(MidiImportTablature, BarsAreMeasuredOutAndOtherStavesRestInTheBarsAppended)
{
    struct Case {
        const char* what;
        std::initializer_list<qint64> lengths;
        const char* staff;
        QStringList bar0Spans;
    };
    // The first melody's second note runs from 3072 to 7680, so the bar line at 6144 cuts it into
    // a half and a quarter. The third melody's second note ends at 6144 exactly and needs no tie.
    const Case cases[] = {
        {"a note across the bar line", {3072, 4608}, "2:a..... 2:a..... | 3:......", {"tie 1"}},
        {"a note over two bars and a quarter", {6144 * 2 + 1536}, "1:a..... | 1:...... | 3:......", {"tie 0"}},
        {"a note ending on the bar line", {1536, 4608, 1536}, "3:a..... 2.:a..... | 3:a.....", {}},
    };
    for (const Case& c : cases) {
        const auto owned = Section(2);
        CPiece& section = *owned;
        MidiEventList records;
        AddMelody(records, c.lengths);
        Write(section, records, 48, true);
        EXPECT_EQ(import::Staff(section, 0), c.staff) << c.what;
        EXPECT_EQ(import::Spans(section.BarAt(0, 0, 0)), c.bar0Spans) << c.what;
        // The staff not written to gets a whole rest in its first bar too, which was there before
        // the import.
        EXPECT_EQ(import::Columns(section.BarAt(1, 0, 0)), QStringList{"1r:......"}) << c.what;
    }
}

TEST(MidiImportTablature, AStaffNotationStaffRestsWithAPlaceholderOfTheBarsLength)
{
    // 7/8: a double-dotted half on staff notation, a half on tablature, which has no double dot.
    CPiece section{QString(), QString(), QString()};
    section.AddStaff(StaffAttributes::StaffNotation);
    section.AddStaff(StaffAttributes::Tablature);
    // The low byte is the numerator and the next byte the denominator. A 7/8 bar lasts 7 * 768 =
    // 5376 ticks, the same as 3072 + 1536 + 768, a double-dotted half.
    MidiEventList records{MetaRecord(0, Midi::kMetaTimeSignature, 7 | 8 << 8)};
    AddMelody(records, {5376, 1536});
    Write(section, records, 48, true);
    const BarColumn& staffRest = *section.BarAt(1, 0, 0).GetColumn(0);
    EXPECT_EQ(staffRest.RhythmSign(), '2');
    // Masking with the whole dot field makes a single dot fail as well as a missing one.
    EXPECT_EQ(staffRest.StaffFlags(0) & (NoteFlags::Placeholder | NoteFlags::DotMask),
              NoteFlags::Placeholder | NoteFlags::DoubleDot);
    EXPECT_EQ(import::Columns(section.BarAt(2, 0, 0)), QStringList{"2r:......"});
}

TEST(MidiImportTablature, MeterTempoAndKeyBecomeBarAttributes)
{
    const auto owned = Section();
    CPiece& section = *owned;
    // The shift binds before the bitwise or, so the record holds 0x403, while the bar keeps the
    // numerator in the high byte as 0x304. Three quarters make 4608 ticks, which puts the tempo
    // record at the start of the second bar.
    MidiEventList records{MetaRecord(0, Midi::kMetaTimeSignature, 3 | 4 << 8),
                          MetaRecord(0, Midi::kMetaKeySignature, 1 | quint32(quint8(-3)) << 8),
                          MetaRecord(4608, Midi::kMetaTempo, 3'000'000)};
    AddMelody(records, {4608, 4608});
    Write(section, records, 48, true);
    EXPECT_EQ(import::Staff(section, 0), "2.:a..... | 2.:a.....");
    const CBar& first = section.BarAt(0, 0, 0);
    EXPECT_EQ(first.numericMeter, 0x304);
    EXPECT_EQ(first.TestBarFlags(BarFlags::MeterMask), BarFlags::NumericMeter);
    EXPECT_EQ(first.key, -13) << "three flats minor";
    EXPECT_EQ(section.BarAt(0, 0, 1).tempo, 40);
    EXPECT_EQ(section.BarAt(0, 0, 1).beatCode, 6) << "20 quarters a minute: 40 eighths";
}

TEST(MidiImportTablature, TempoMarksKeepTheirBeatWithinTheBeatCodes)
{
    struct Case {
        quint32 microseconds;
        int tempo;
        int beat;
    };
    // A quarter has beat code 4, and two codes up or down halve or double the note counted. 150000
    // microseconds give 400 quarters a minute, written as 200 at code 2. 0xFFFFFF gives about 3.6,
    // of which 3 count, hence 12 at code 8. The fastest tempo stops at 350.
    const Case cases[] = {
        {500'000, 120, 4},
        {3'000'000, 40, 6},
        {150'000, 200, 2},
        {1, 350, 0},
        {0xFFFFFF, 12, 8},
    };
    for (const Case& c : cases) {
        const auto owned = Section();
        CPiece& section = *owned;
        MidiEventList records{MetaRecord(0, Midi::kMetaTempo, c.microseconds)};
        AddMelody(records, {1536});
        Write(section, records, 48, true);
        EXPECT_EQ(section.BarAt(0, 0, 0).tempo, c.tempo) << c.microseconds;
        EXPECT_EQ(section.BarAt(0, 0, 0).beatCode, c.beat) << c.microseconds;
    }
}

TEST(MidiImportTablature, ATranscriptionTakesTempoAndMeterFromItsSectionNotFromTheFile)
{
    const auto owned = Section();
    CPiece& section = *owned;
    MidiEventList records{MetaRecord(0, Midi::kMetaTimeSignature, 3 | 4 << 8), MetaRecord(0, Midi::kMetaTempo, 3'000'000),
                          MidiEventRecord::MeasureMarker(0, 0)};
    AddMelody(records, {1536});
    Write(section, records, 48, false);
    EXPECT_EQ(section.BarAt(0, 0, 0).numericMeter, 0);
    // Meter and tempo stay at 0 although the records name both at tick 0.
    EXPECT_EQ(section.BarAt(0, 0, 0).tempo, 0);
}

TEST(MidiImportTablature, MeasureMarkersChooseTheBarsOfATranscription)
{
    const auto owned = Section();
    CPiece& section = *owned;
    section.AppendBar();
    // A marker pairs a tick with a bar index. The last note, from 7680 to 10752, is written as two
    // quarters meeting at 9216, the tick of the marker for bar 7, and both stay in bar 1.
    MidiEventList records{MidiEventRecord::MeasureMarker(0, 0), MidiEventRecord::MeasureMarker(6144, 1),
                          MidiEventRecord::MeasureMarker(9216, 7)};
    AddMelody(records, {4608, 3072, 3072});
    Write(section, records, 48, false);
    EXPECT_EQ(import::Staff(section, 0), "2.:a..... 3:a..... | 3:...... 3:a..... 3:......")
        << "a marker of a bar the section lacks is ignored";
    EXPECT_EQ(import::Spans(section.BarAt(0, 0, 0)), QStringList{"tie 1"}) << "the note sounding over the bar line";
    EXPECT_EQ(section.GetLastBarIndex(), 1);
}

TEST(MidiImportTablature, AnUndoneLoneTripletIsWrittenAgainIntoTheSameBars)
{
    const auto owned = Section(2);
    CPiece& section = *owned;
    MidiEventList records;
    // With Q 384 the rest of bar 0 (1100 ticks) is taken for a triplet quarter; the remainder in
    // bar 1 is not, so the group of one column is undone and written again without triplets.
    AddMelody(records, {5044, 1100 + 1536, 512, 512, 512});
    Write(section, records, 384, true);
    EXPECT_EQ(section.GetLastBarIndex(), 1) << "no bar is appended twice";
    // Undoing the group must not leave a bar without columns on either staff, the one written to
    // or the one that rests.
    for (int s = 0; s < 2; ++s) {
        for (int b = 0; b <= section.GetLastBarIndex(); ++b)
            EXPECT_GE(section.BarAt(s, 0, b).GetColumnCount(), 1) << "staff " << s << " bar " << b;
    }
    EXPECT_EQ(import::Staff(section, 0), "2.:a..... 5:...... 4:a..... | 3:...... 4:a..... 4:a..... 4:a.....");
    EXPECT_EQ(import::Spans(section.BarAt(0, 0, 1)), QStringList{"tuplet 1-3"})
        << "triplets after the undone group are written again";
}

TEST(MidiImportTablature, ALoneTripletAtTheEndIsWrittenAgainWithoutTriplets)
{
    const auto owned = Section();
    CPiece& section = *owned;
    MidiEventList records;
    // 1024 ticks are a triplet quarter with no partner. Written again they become an eighth of 768
    // and a tied 1/32 of 192, and the last 64 are less than a 1/64 note.
    AddMelody(records, {1536, 1024});
    Write(section, records, 48, true);
    EXPECT_EQ(import::Staff(section, 0), "3:a..... 4:a..... 6:......");
    EXPECT_EQ(import::Spans(section.BarAt(0, 0, 0)), QStringList{"tie 1"});
}

TEST(MidiImportTablature, MusicBeyondTheBarsTheMarkersCountIsRefused)
{
    const auto owned = Section();
    CPiece& section = *owned;
    MidiEventList records;
    // The rest fills kMaxBars whole bars, so the note falls in the bar after the last one allowed.
    // The cast makes the product 64 bits wide before it is negated.
    AddMelody(records, {-qint64(kWhole) * kMaxBars, 1536});
    // Caught by hand because the needed and permitted bar counts inside the exception are checked
    // too.
    try {
        Write(section, records, 48, true);
        FAIL() << "written beyond the bars the markers count";
    } catch (const TooLarge& e) {
        EXPECT_EQ(e.needed, kMaxBars + 1);
        EXPECT_EQ(e.limit, kMaxBars);
    }
}

TEST(MidiImportFingering, NotesTakeTheFirstFreeCourseNotTunedAboveThem)
{
    StaffTuning tuning = StaffTuning::Default();
    tuning.pitch[6] = 41;  // course 7 in F
    tuning.pitch[7] = 38;  // course 8 in D
    tuning.pitch[14] = 30; // course 15, whose number the bass row has no digit for
    struct Case {
        const char* what;
        std::initializer_list<int> pitches;
        const char* column;
        std::initializer_list<bool> placed;
    };
    // Course 1 is tuned to 67, so 69 is two frets up, letter c, and 77 is ten up, letter l with j
    // skipped. Without j the letters end at fret 24, so 25 has none. With course 6 taken by 43, 44
    // goes three frets up course 7, tuned to 41, as d in the bass row.
    const Case cases[] = {
        {"69 goes to course 1, a second 69 to course 2", {69, 69}, "-:ch....", {true, true}},
        {"ten frets up skips j", {77}, "-:l.....", {true}},
        {"a fret beyond z is dropped", {67 + 25}, "-:......", {false}},
        {"41 on the open seventh course", {41}, "-:...... 0", {true}},
        {"40 on the eighth course, fretted", {40}, "-:...... c/", {true}},
        {"a second bass takes the second bass row", {41, 38}, "-:...... 0 1", {true, true}},
        {"below every course but the fifteenth", {31}, "-:......", {false}},
        {"the sixth course taken, 44 falls to the basses", {43, 44}, "-:.....a d", {true, true}},
    };
    for (const Case& c : cases) {
        // A new bar for each case, since notes already placed occupy their courses.
        CBar bar(BarLayout::Tablature);
        bar.AppendBlankColumn();
        const MidiImportFingering fingering(tuning);
        // Moves in step with the pitches, so both lists of a case must have the same length.
        auto placed = c.placed.begin();
        for (int pitch : c.pitches)
            EXPECT_EQ(fingering.Place(bar, pitch), *placed++) << c.what << ": " << pitch;
        EXPECT_EQ(import::Column(bar, 0), c.column) << c.what;
    }
}

TEST(MidiImportFingering, CoursesOfEqualPitchKeepTheirOrder)
{
    StaffTuning tuning{};
    // Courses are tried from the highest tuning down, not by number. 66 is two frets over 64,
    // letter c, on courses 2 and 3, and six over 60, letter g, on course 1.
    tuning.pitch = {60, 64, 64, 55};
    CBar bar(BarLayout::Tablature);
    bar.AppendBlankColumn();
    const MidiImportFingering fingering(tuning);
    for (int pitch : {66, 66, 66})
        fingering.Place(bar, pitch);
    EXPECT_EQ(import::Column(bar, 0), "-:gcc...") << "course 2 before course 3, then course 1";
}

} // namespace
