// A tablature staff written by the generator into a memory file, as Mensural to Tablature does,
// and imported back as a new tablature staff: the import and the generator check each other.
#include "midi/GeneratorFixture.h"
#include "midi/MidiImportFixture.h"

#include "midi/generation/MidiGenerator.h"
#include "midi/generation/MidiStaffNotation.h"
#include "midi/generation/MidiTablature.h"
#include "model/bars/BarFlags.h"
#include "model/sections/StaffAttributes.h"

namespace {

using gen::Tab;
using import::ImportTest;

void SetColumns(CBar& bar, std::initializer_list<BarColumn> columns, quint16 flags)
{
    bar.RemoveAll();
    for (const BarColumn& c : columns)
        bar.AppendColumn(c);
    bar.SetBarFlags(flags);
}

// The notes struck by generated events: "tick pitch".
QStringList Struck(const MidiEventList& events)
{
    QStringList notes;
    for (const QString& line : gen::Lines(events)) {
        if (line.contains(QStringLiteral(" on ")))
            notes << line.section(u' ', 0, 0) + u' ' + line.section(u' ', 2, 2);
    }
    return notes;
}

// The notes struck in one bar, as the generator plays the bar alone: "tick pitch" from its start.
QStringList NotesOfBar(CPiece& section, int staff, int bar)
{
    MidiEventList events;
    const MidiStaffSettings settings{events, 0, 64, 0, true, false};
    MidiTablature(settings, section.GetStaffTuning(staff), {}).Generate({&section.BarAt(staff, 0, bar)});
    return Struck(events);
}

class RoundTripTest : public ImportTest {
protected:
    void SetUp() override
    {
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
        EXPECT_EQ(GenerateMidi(section, {}, nullptr, nullptr, &file), 1);
        return file.Data();
    }
};

TEST_F(RoundTripTest, ATablatureStaffComesBackWithTheSamePitchesAtTheSameTimesInEveryBar)
{
    const StaffTuning tuning = section.GetStaffTuning(0);
    import::ScriptedSheet& sheet = UseSheet([&tuning](std::vector<StaffTuning>& tunings) {
        tunings.back() = tuning;
        return true;
    });
    MemoryFile file(Generated());
    MidiImportRequest request;
    request.file = &file;
    request.sourceStaff = 0;
    ASSERT_TRUE(MidiFileImport().Import(section, request)) << Messages().join(", ").toStdString();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_EQ(section.GetStaffCount(), 2) << "the new staff is the last";
    EXPECT_EQ(sheet.layout, InstrumentTuningSheet::Layout::TuningOnly);
    EXPECT_EQ(sheet.selected, 1);
    ASSERT_EQ(section.GetLastBarIndex(), 3);
    for (int b = 0; b <= 3; ++b) {
        EXPECT_EQ(NotesOfBar(section, 1, b), NotesOfBar(section, 0, b)) << "bar " << b;
        EXPECT_EQ(section.BarAt(1, 0, b).TestBarFlags(0xFFFF), section.BarAt(0, 0, b).TestBarFlags(0xFFFF))
            << "bar " << b << " takes the source staff's bar flags";
    }
    EXPECT_FALSE(NotesOfBar(section, 0, 1).isEmpty());
    EXPECT_TRUE(import::Spans(section.BarAt(1, 0, 1)).contains("tuplet 2-4"));
    EXPECT_EQ(section.title, "Old title") << "a transcription keeps its section's title";
}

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

// A staff-notation staff written by the generator into a memory file, as Tablature to Mensural has
// it written, and imported back as staff notation: the notes come back at the same times.
namespace {

using gen::Staff;

// Every note struck on a staff, all layers played from the start: "tick pitch", sorted.
QStringList NotesOfStaff(CPiece& section, int staff)
{
    MidiEventList events;
    const MidiStaffSettings settings{events, 0, 64, 0, true, false};
    std::vector<std::vector<CBar*>> layers;
    for (int l = 0; l <= section.Staff(staff).lastLayer; ++l) {
        std::vector<CBar*> bars;
        for (const auto& bar : section.Layer(staff, l))
            bars.push_back(bar.get());
        layers.push_back(bars);
    }
    MidiStaffNotation(settings, false).Generate(layers);
    QStringList notes = Struck(events);
    notes.sort();
    return notes;
}

class StaffRoundTripTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        section.RemoveAll();
        section.AddStaff(StaffAttributes::StaffNotation);
        for (int b = 1; b < 3; ++b)
            section.AppendBar();
        CBar& first = section.BarAt(0, 0, 0);
        first.clef = 1;
        first.key = -1;
        // F major: a quarter, a chord, a half B flat from the key; a dotted half and two eighths,
        // B flat and B natural; a half, a quarter rest and an F sharp.
        SetColumns(first, {Staff('3', {4}), Staff('3', {9, 7}), Staff('2', {6})}, 1);
        SetColumns(section.BarAt(0, 0, 1), {Staff('2', {7}, NoteFlags::Dot), Staff('4', {6}), Staff('4', {6}, NoteFlags::Sharp)}, 0);
        SetColumns(section.BarAt(0, 0, 2), {Staff('2', {2}), Staff('3', {6}, NoteFlags::Rest), Staff('3', {3}, NoteFlags::Sharp)},
                   BarFlags::DoubleBarLine);
        for (int b = 0; b < 3; ++b) {
            CBar& bar = section.BarAt(0, 0, b);
            for (int c = 0; c <= bar.GetLastColumn(); ++c)
                bar.SetColumnText(c, QString());
        }
        section.SelectStaff(0);
    }

    // Tablature to Mensural: the staff written into a memory file and imported as staff notation.
    bool Transcribe(bool grandStaff = false, int splitNote = 0)
    {
        MemoryFile file;
        if (GenerateMidi(section, {}, nullptr, nullptr, &file) != 1)
            return false;
        MemoryFile generated(file.Data());
        MidiImportRequest request;
        request.file = &generated;
        request.asTablature = false;
        request.grandStaff = grandStaff;
        request.splitNote = splitNote;
        request.sourceStaff = 0;
        return MidiFileImport().Import(section, request);
    }
};

TEST_F(StaffRoundTripTest, AStaffNotationStaffComesBackWithTheSamePitchesAtTheSameTimes)
{
    ASSERT_TRUE(Transcribe()) << Messages().join(", ").toStdString();
    ASSERT_EQ(section.GetStaffCount(), 2);
    EXPECT_EQ(section.GetStaffKind(1), StaffAttributes::StaffNotation);
    const QStringList source = NotesOfStaff(section, 0);
    EXPECT_EQ(source.size(), 9);
    EXPECT_EQ(NotesOfStaff(section, 1), source);
    // Spelled from the key: B natural as the B with a sharp against the key's flat, F sharp as G flat.
    EXPECT_EQ(import::StaffLayer(section, 1), "3:G4 3:E5,C5 2:B4 | 2.:C5 4:B4 4:B#4 | 2:E4 3r: 3:Gb4");
}

TEST_F(StaffRoundTripTest, AGrandStaffTranscriptionDividesTheNotesBetweenTwoNewStaves)
{
    ASSERT_TRUE(Transcribe(true, -5)) << "divided at F above middle C: " << Messages().join(", ").toStdString();
    ASSERT_EQ(section.GetStaffCount(), 3);
    QStringList both = NotesOfStaff(section, 1) + NotesOfStaff(section, 2);
    both.sort();
    EXPECT_EQ(both, NotesOfStaff(section, 0));
    EXPECT_EQ(import::StaffLayer(section, 2), "1r: | 1r: | 2:E4 2r:") << "E4 alone lies at or below F";
    EXPECT_EQ(section.BarAt(2, 0, 0).clef, 7);
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(section.BarAt(2, 0, b).TestBarFlags(0xFFFF), section.BarAt(0, 0, b).TestBarFlags(0xFFFF)) << b;
}

TEST_F(ImportTest, APolyphonicTranscriptionOfATenCourseLuteHoldsEveryNoteOnceAndKeepsTiedNotesSounding)
{
    StaffTuning lute = StaffTuning::Default();
    for (const auto& [course, pitch] : {std::pair{7, 41}, {8, 40}, {9, 38}, {10, 36}})
        lute.pitch[size_t(course - 1)] = pitch;
    section.GetStaffTuning(0) = lute;
    for (int b = 0; b < 3; ++b)
        section.AppendBar();
    // The six courses open with the seventh, a chord of seven notes ending together; struck again
    // in the middle of a bar, they ring on into the next under a line on the first course.
    const BarColumn chord = Tab(1, {{2, '0'}, {3, '0'}, {4, '0'}, {5, '0'}, {6, '0'}, {7, '0'}, {8, '0'}});
    SetColumns(section.BarAt(0, 0, 0), {chord}, 1);
    BarColumn halfChord = chord;
    halfChord[0] = 2;
    SetColumns(section.BarAt(0, 0, 1), {Tab(2, {{2, '3'}}), halfChord}, 0);
    SetColumns(section.BarAt(0, 0, 2), {Tab(3, {{2, '2'}}), Tab(3, {{2, '3'}}), Tab(3, {{2, '5'}}), Tab(3, {{2, '3'}})}, 0);
    SetColumns(section.BarAt(0, 0, 3), {Tab(1, {{2, '2'}, {4, '0'}, {7, '0'}})}, BarFlags::DoubleBarLine);
    section.SelectStaff(0);
    const QStringList plucked = import::Struck(section, {0});

    MemoryFile file;
    ASSERT_EQ(GenerateMidi(section, {}, nullptr, nullptr, &file), 1);
    MemoryFile generated(file.Data());
    MidiImportRequest request;
    request.file = &generated;
    request.asTablature = false;
    request.sourceStaff = 0;
    ASSERT_TRUE(MidiFileImport().Import(section, request)) << Messages().join(", ").toStdString();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(", ").toStdString();
    QStringList transcribed;
    for (int s = 1; s < section.GetStaffCount(); ++s)
        transcribed += NotesOfStaff(section, s);
    transcribed.sort();
    EXPECT_EQ(transcribed.join(", ").toStdString(), plucked.join(", ").toStdString());
}

} // namespace
