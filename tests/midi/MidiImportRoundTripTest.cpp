// A tablature staff written by the generator into a memory file, as Mensural to Tablature does,
// and imported back as a new tablature staff: the import and the generator check each other.
#include "GeneratorFixture.h"
#include "MidiImportFixture.h"

#include "midi/MidiGenerator.h"
#include "midi/MidiTablature.h"
#include "model/BarFlags.h"

namespace {

using gen::Tab;
using import::ImportTest;

// Replaces whatever the bar held, so a test's columns start at index 0 and the flags are exactly
// those given.
void SetColumns(CBar& bar, std::initializer_list<BarColumn> columns, quint16 flags)
{
    bar.RemoveAll();
    for (const BarColumn& c : columns)
        bar.AppendColumn(c);
    bar.SetBarFlags(flags);
}

// The notes struck in one bar, as the generator plays the bar alone: "tick pitch" from its start.
QStringList NotesOfBar(CPiece& section, int staff, int bar)
{
    MidiEventList events;
    const MidiStaffSettings settings{events, 0, 64, 0, true, false};
    MidiTablature(settings, section.GetStaffTuning(staff), {}).Generate({&section.BarAt(staff, 0, bar)});
    QStringList notes;
    // Keeps the first and third fields of the note on lines, tick and pitch. Lengths and note offs
    // are not compared.
    for (const QString& line : gen::Lines(events)) {
        if (line.contains(QStringLiteral(" on ")))
            notes << line.section(u' ', 0, 0) + u' ' + line.section(u' ', 2, 2);
    }
    return notes;
}

// One staff of four bars that between them hold chords, bass notes, a dotted rhythm, a triplet, a
// rest and different bar flags. Generated writes the section as it stands at the call, so a test
// changes it beforehand.
class RoundTripTest : public ImportTest {
protected:
    void SetUp() override
    {
        // The base class points the profile at a scratch file, so this comes before anything else
        // is set up.
        ImportTest::SetUp();
        StaffTuning lute = StaffTuning::Default();
        lute.pitch[6] = 41;
        section.GetStaffTuning(0) = lute;
        for (int b = 1; b < 4; ++b)
            section.AppendBar();
        SetColumns(section.BarAt(0, 0, 0),
                   {Tab(3, {{2, '0'}, {4, '2'}}), Tab(4, {{3, '1'}}), Tab(4, {{3, '3'}}), Tab(2, {{5, '0'}, {8, '0'}})},
                   1);
        SetColumns(section.BarAt(0, 0, 1),
                   {Tab(3, {{2, '2'}}, NoteFlags::Dot), Tab(4, {{2, '0'}}), Tab(4, {{3, '0'}}),
                    Tab(4, {{3, '2'}}), Tab(4, {{3, '3'}}), Tab(3, {{7, '0'}, {4, '0'}})},
                   0);
        // Brackets columns 2 to 4, the three equal notes after the dotted pair; the import must
        // find this triplet again from the ticks alone.
        section.BarAt(0, 0, 1).AddSpan(2, 0, 2, 0, SpanKind::Tuplet, 1, 0, 0, 0, 0);
        SetColumns(section.BarAt(0, 0, 2), {Tab(1, {{6, '3'}})}, BarFlags::RepeatStart);
        SetColumns(section.BarAt(0, 0, 3), {Tab(2, {{2, '5'}}), Tab(3, {}, NoteFlags::Rest), Tab(3, {{5, '2'}})},
                   BarFlags::DoubleBarLine);
        section.SelectStaff(0);
    }

    // The section as Mensural to Tablature has it written.
    QByteArray Generated()
    {
        MemoryFile file;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return one.
        EXPECT_EQ(GenerateMidi(section, {}, nullptr, nullptr, &file), 1);
        return file.Data();
    }
};

TEST_F(RoundTripTest, ATablatureStaffComesBackWithTheSamePitchesAtTheSameTimesInEveryBar)
{
    // A copy, so that the answer below does not depend on the section's own tunings while the
    // import adds a staff.
    const StaffTuning tuning = section.GetStaffTuning(0);
    import::ScriptedSheet& sheet = UseSheet([&tuning](std::vector<StaffTuning>& tunings) {
        // The new staff's tuning is the last. With the source staff's tuning, both staves sound
        // alike when NotesOfBar plays them.
        tunings.back() = tuning;
        return true;
    });
    MemoryFile file(Generated());
    MidiImportRequest request;
    request.file = &file;
    request.sourceStaff = 0;
    ASSERT_TRUE(MidiFileImport().Import(section, request)) << Messages().join(", ").toStdString();
    EXPECT_TRUE(Messages().isEmpty());
    // ASSERT, since the checks below reach into staff 1.
    ASSERT_EQ(section.GetStaffCount(), 2) << "the new staff is the last";
    EXPECT_EQ(sheet.layout, InstrumentTuningSheet::Layout::TuningOnly);
    EXPECT_EQ(sheet.selected, 1);
    ASSERT_EQ(section.GetLastBarIndex(), 3);
    for (int b = 0; b <= 3; ++b) {
        EXPECT_EQ(NotesOfBar(section, 1, b), NotesOfBar(section, 0, b)) << "bar " << b;
        EXPECT_EQ(section.BarAt(1, 0, b).TestBarFlags(0xFFFF), section.BarAt(0, 0, b).TestBarFlags(0xFFFF))
            << "bar " << b << " takes the source staff's bar flags";
    }
    // Two empty lists would also compare equal in the loop, so this makes sure there were notes to
    // compare.
    EXPECT_FALSE(NotesOfBar(section, 0, 1).isEmpty());
    EXPECT_TRUE(import::Spans(section.BarAt(1, 0, 1)).contains("tuplet 2-4"));
    EXPECT_EQ(section.title, "Old title") << "a transcription keeps its section's title";
}

// With the section filled to kMaxStaves the import must return false and leave the number of
// staves as it was.
TEST_F(RoundTripTest, AMemoryFileWithoutRoomForAnotherStaffIsNotImported)
{
    while (section.GetStaffCount() < CPiece::kMaxStaves)
        section.AddStaff(0);
    MemoryFile file(Generated());
    MidiImportRequest request;
    request.file = &file;
    EXPECT_FALSE(MidiFileImport().Import(section, request));
    EXPECT_EQ(section.GetStaffCount(), CPiece::kMaxStaves);
}

// The sheet's answer of false stands for Cancel. The import then returns false but shows no
// message, since cancelling is the user's choice and not an error.
TEST_F(RoundTripTest, ACancelledTuningLeavesTheNewStaffForTheCommandToUndo)
{
    UseSheet([](auto&) { return false; });
    MemoryFile file(Generated());
    MidiImportRequest request;
    request.file = &file;
    EXPECT_FALSE(MidiFileImport().Import(section, request));
    EXPECT_TRUE(Messages().isEmpty());
}

} // namespace
