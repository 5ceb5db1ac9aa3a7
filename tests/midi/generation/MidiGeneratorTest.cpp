/*
 * Runs GenerateMidi on a small piece with two staves, either into an event list for playback or
 * into a memory file that is then parsed. The fixture builds the piece anew for each test, and the
 * tests change its channels, tuning or notes before generating. Besides the events they check what
 * generation does to the piece: which keys, rhythms and tunings it writes back, and that the
 * cursor stays put. When generation is cancelled or fails, the result is 0 and both list and file
 * must be left empty.
 */
#include "midi/GeneratorFixture.h"
#include "midi/IndependentSmfReader.h"
#include "midi/SmfFixture.h"

#include "midi/files/MidiFileWriter.h"
#include "midi/generation/MidiGenerator.h"
#include "midi/MidiStringIds.h"
#include "model/bars/BarFlags.h"
#include "model/tablature/InstrumentTuningSheet.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"
#include "platform/strings/StringTable.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using gen::Staff;
using gen::Tab;

// Replaces the whole content of a bar, so a test can call it again on a bar that SetUp has already
// filled.
void SetColumns(CBar& bar, std::initializer_list<BarColumn> columns)
{
    bar.RemoveAll();
    for (const BarColumn& c : columns) {
        const int i = bar.AppendColumn(c);
        if (bar.IsStaffBar())
            bar.SetColumnText(i, QString());
    }
}

// The byte holds the channel plus one, which leaves 0 free to mean that the staff has no channel
// and is not played.
void SetChannelByte(CPiece& piece, int staff, int channelPlusOne)
{
    PieceStaff& s = piece.Staff(staff);
    s.attributes = StaffAttributes::WithByte(s.attributes, StaffAttributes::ChannelShift, quint8(channelPlusOne));
}

// A tablature staff (channel 0) and a staff-notation staff (channel 1) over three bars: 4/4, a
// repeated bar at 90 quarters a minute, then 3/4.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings come from a file in a temporary directory, so the results do not depend on the
        // user's own profile, and a volume written by one test does not reach the next.
        Profile::UseFile(m_profileDir.filePath("profile.ini"));
        piece.AddStaff(StaffAttributes::StaffNotation);
        piece.AppendBar();
        piece.AppendBar();
        SetChannelByte(piece, 1, 2);
        SetColumns(piece.BarAt(0, 0, 0), {Tab(1, {{2, '0'}})});
        SetColumns(piece.BarAt(0, 0, 1), {Tab(1, {{2, '2'}})});
        SetColumns(piece.BarAt(0, 0, 2), {Tab(2, {{3, '0'}}, NoteFlags::Dot)});
        SetColumns(piece.BarAt(1, 0, 0), {Staff('1', {0})});
        SetColumns(piece.BarAt(1, 0, 1), {Staff('1', {2})});
        SetColumns(piece.BarAt(1, 0, 2), {Staff('2', {4}, NoteFlags::Dot)});
        // Both staves get the same flags and tempo. The low values stand for the meter, 1 for 4/4
        // and 3 for 3/4, as the generated meter events show.
        for (int staff = 0; staff < 2; ++staff) {
            piece.BarAt(staff, 0, 0).SetBarFlags(1);
            piece.BarAt(staff, 0, 1).SetBarFlags(BarFlags::RepeatStart | BarFlags::RepeatEnd);
            piece.BarAt(staff, 0, 1).tempo = 90;
            piece.BarAt(staff, 0, 2).SetBarFlags(3);
        }
        piece.BarAt(1, 0, 0).clef = 1;
        // Leaves bar 0 without a key, so the tests can tell whether generation has written one: a
        // file does, playback does not.
        piece.BarAt(0, 0, 0).key = CBar::kKeyUnchanged;
        piece.SelectStaff(0);
    }

    // Generates with default options, that is without repeats, and returns the bytes. The result
    // is checked with EXPECT because ASSERT cannot be used in a function that returns a value.
    QByteArray WriteFile(int expectedResult = 1)
    {
        MemoryFile file;
        EXPECT_EQ(GenerateMidi(piece, {}, nullptr, nullptr, &file), expectedResult);
        return file.Data();
    }

    QTemporaryDir m_profileDir;
    CPiece piece{"{\\rtf1{\\fonttbl\\f0 Times;}\\b Galliard\\b0}", "", ""};
};

TEST_F(GeneratorTest, PlaybackWithRepeatsTempoAndMeterChanges)
{
    MidiEventList events;
    MidiGenerateOptions options;
    options.playback = true;
    options.playRepeats = true;
    // In playback the result is the number of events, whereas a written file gives 1.
    const int count = GenerateMidi(piece, options, &events, nullptr, nullptr);
    const QStringList lines = gen::Lines(events);
    EXPECT_EQ(count, lines.size());
    // Within a tick the order is note-offs, tempo, marker, note-ons. Notes go from high to low
    // whatever their staff, so at 4608 channel 1 with 67 comes before channel 0 with 62. Bar 1
    // sounds at 1536 and again at 3072, with no second tempo event because 90 is still in force.
    EXPECT_EQ(lines, (QStringList{
        "0 tempo 500000", "0 bar 0",
        "0 cc 0=0 ch1", "0 cc 10=64 ch1", "0 cc 0=0 ch0", "0 cc 10=64 ch0", "0 program 25 ch1", "0 program 25 ch0",
        "0 on 67 80 ch0", "0 on 60 80 ch1",
        "1536 off 67 ch0", "1536 off 60 ch1", "1536 tempo 666666", "1536 bar 1", "1536 on 69 80 ch0", "1536 on 64 80 ch1",
        "3072 off 69 ch0", "3072 off 64 ch1", "3072 bar 1", "3072 on 69 80 ch0", "3072 on 64 80 ch1",
        "4608 off 69 ch0", "4608 off 64 ch1", "4608 bar 2", "4608 on 67 80 ch1", "4608 on 62 80 ch0",
        "5760 off 67 ch1", "5760 off 62 ch0",
    }));
    EXPECT_EQ(piece.BarAt(0, 0, 0).key, CBar::kKeyUnchanged) << "playback writes no key into the section";
}

TEST_F(GeneratorTest, PlaybackTransposesAtThePlaybackVolume)
{
    Profile::Instance().WriteInt("Defaults", "Playback Volume", 100);
    // Staff 1 sounds two semitones lower, so its 60 becomes 58. Staff 0 has no transposition and
    // keeps 67.
    piece.Staff(1).transposition = -2;
    MidiEventList events;
    MidiGenerateOptions options;
    options.playback = true;
    GenerateMidi(piece, options, &events, nullptr, nullptr);
    const QStringList lines = gen::Lines(events);
    EXPECT_TRUE(lines.contains("0 on 58 100 ch1")) << lines.join(", ").toStdString();
    EXPECT_TRUE(lines.contains("0 on 67 100 ch0"));

    MemoryFile file;
    GenerateMidi(piece, {}, nullptr, nullptr, &file);
    const independent::File parsed = independent::Reader(file.Data()).Parse();
    // Track 0 is the conductor and track 1 the first staff, so track 2 is the staff on channel 1.
    // Its two controllers and the program come first, which puts the first note at index 3; 3c 40
    // is pitch 60 at velocity 64.
    EXPECT_EQ(parsed.tracks[2][3], (independent::Event{0, 0x91, QByteArray::fromHex("3c40")}))
        << "a file is written untransposed at velocity 64";
}

TEST_F(GeneratorTest, FileOfThreeTracksReadAlikeByBothReaders)
{
    const QByteArray bytes = WriteFile();
    const independent::File parsed = independent::Reader(bytes).Parse();
    EXPECT_EQ(parsed.format, 1);
    EXPECT_EQ(parsed.declaredTracks, 3);
    EXPECT_EQ(parsed.division, 384);
    ASSERT_EQ(parsed.tracks.size(), 3);
    const QByteArray notice(MidiFileWriter::kNotice, MidiFileWriter::kNoticeLength);
    using E = independent::Event;
    // Without repeats the bars start at 0, 1536 and 3072, and the end is at 3072 + 1152 = 4224.
    // The tempo bytes 0a2c2a are 666666, or 90 quarters a minute.
    EXPECT_EQ(parsed.tracks[0], (QList<E>{
        {0, 0xFF, "\x02" + notice}, {0, 0xFF, "\x03" "Galliard"}, {0, 0xFF, QByteArray::fromHex("590000")},
        {0, 0xFF, QByteArray::fromHex("5107a120")}, {0, 0xA0, QByteArray::fromHex("0000")},
        {0, 0xFF, QByteArray::fromHex("5804021808")},
        {1536, 0xFF, QByteArray::fromHex("510a2c2a")}, {1536, 0xA0, QByteArray::fromHex("0100")},
        {3072, 0xA0, QByteArray::fromHex("0200")}, {3072, 0xFF, QByteArray::fromHex("5803021808")},
        {4224, 0xA0, QByteArray::fromHex("0300")}, {4224, 0xFF, "\x2F"},
    })) << "no repeats in a file by default; the title keeps only its text; the last bar's end is marked";
    EXPECT_EQ(piece.BarAt(0, 0, 0).key, 0) << "a file gives bar 0 without a key the key of C";

    auto stream = smf::Read(bytes);
    ASSERT_EQ(stream->GetTrackCount(), 3);
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(independent::EventsOf(*smf::Track(*stream, t + 1)), parsed.tracks[t]) << "track " << t;
}

TEST_F(GeneratorTest, OnlyShownStavesWithAChannelArePlayed)
{
    // With no channel on staff 1, the conductor and staff 0 remain. Hiding staff 0 as well leaves
    // the conductor alone, and that still counts as a successful run.
    SetChannelByte(piece, 1, 0);
    EXPECT_EQ(independent::Reader(WriteFile()).Parse().tracks.size(), 2);
    piece.SetStaffVisible(0, false);
    const independent::File parsed = independent::Reader(WriteFile()).Parse();
    EXPECT_EQ(parsed.declaredTracks, 1);
    EXPECT_EQ(parsed.tracks.size(), 1) << "the conductor alone";
}

TEST_F(GeneratorTest, CoursesWithoutAPitchAskForATuning)
{
    // A pitch of 0 marks a course without a note. The third course is used by the note given as 4
    // in bar 1 and not by those given as 2 or 3, which is why the message names measure 2.
    piece.GetStaffTuning(0).pitch[2] = 0;
    SetColumns(piece.BarAt(0, 0, 1), {Tab(-1, {{2, '2'}}), Tab(1, {{4, '0'}})});
    // The first column has no rhythm sign, and there is no earlier value it could repeat.
    SetColumns(piece.BarAt(0, 0, 0), {Tab(-1, {{2, '0'}})});
    {
        ScopedScriptedMessages messages;
        messages->QueueAnswer(MessageAnswer::Cancel);
        MemoryFile file;
        EXPECT_EQ(GenerateMidi(piece, {}, nullptr, nullptr, &file), 0);
        EXPECT_TRUE(file.Data().isEmpty());
        ASSERT_EQ(messages->messages.size(), 1u);
        EXPECT_EQ(messages->messages[0].text,
                  "Some courses are not associated\nwith a note in staff 1, measure 2\nPlease change instrument choice");
        EXPECT_EQ(messages->messages[0].buttons, MessageButtons::OkCancel);
        // Sign 4 is an eighth. It is written into the piece itself and stays there even though the
        // run was cancelled.
        EXPECT_EQ(piece.BarAt(0, 0, 0).GetColumn(0)->RhythmSign(), 4) << "the first column gets a rhythm";
    }
    {
        ScopedScriptedMessages messages;
        EXPECT_EQ(WriteFile(0).size(), 0) << "without a tuning sheet OK cannot mend the tuning";
    }
    int sheetCalls = 0;
    // Stands in for the dialogs' sheet: the user gives course 3 a pitch.
    class Sheet : public InstrumentTuningSheet {
    public:
        // Keeps a reference to the test's counter, since the sheet itself is handed over to
        // Install. The counter must therefore outlive the installed sheet.
        explicit Sheet(int& calls) : m_calls(calls) {}
        std::optional<StaffTuning> Choose(const QString& title, CPiece& piece, int staff) override
        {
            ++m_calls;
            EXPECT_EQ(title, "Instrument Tuning");
            EXPECT_EQ(staff, 0);
            // Works on a copy: the piece changes only when the generator takes over the returned
            // tuning.
            StaffTuning tuning = piece.GetStaffTuning(staff);
            tuning.pitch[2] = 55;
            // Changed as well to show that the generator takes the pitches from the answer but not
            // the octave strings.
            tuning.octave[4] = 0;
            return tuning;
        }

    private:
        int& m_calls;
    };
    // Install hands back the sheet that was there before, which has to be kept in order to restore
    // it.
    auto previous = InstrumentTuningSheet::Install(std::make_unique<Sheet>(sheetCalls));
    ScopedScriptedMessages messages;
    MidiEventList events;
    bool edited = false;
    MidiGenerateOptions options;
    options.playback = true;
    // EXPECT rather than ASSERT, so that a failure here still reaches the line that restores the
    // sheet. Otherwise a later test could call one whose counter is gone.
    EXPECT_GT(GenerateMidi(piece, options, &events, &edited, nullptr), 0);
    InstrumentTuningSheet::Install(std::move(previous));
    EXPECT_TRUE(edited);
    // One call is enough: generation goes on with the new pitch and does not ask again.
    EXPECT_EQ(sheetCalls, 1);
    EXPECT_EQ(piece.GetStaffTuning(0).pitch[2], 55);
    EXPECT_EQ(piece.GetStaffTuning(0).octave[4], 1) << "the octave strings stay";
}

TEST_F(GeneratorTest, AbandonedGenerationLeavesNothing)
{
    // Steps 0, 2 and 4 sound as 60, 64 and 67 in this clef, so step 60, eight octaves and four
    // steps up, would be 60 + 96 + 7 = 163, beyond the highest MIDI note, 127. Generation stops at
    // this second column.
    SetColumns(piece.BarAt(1, 0, 2), {Staff('3', {0}), Staff('3', {60})});
    ScopedScriptedMessages messages;
    // Starts with a leftover record, so an empty list afterwards shows that the failed run cleared
    // it.
    MidiEventList events = {MidiEventRecord::MeasureMarker(0, 0)};
    MidiGenerateOptions options;
    options.playback = true;
    EXPECT_EQ(GenerateMidi(piece, options, &events, nullptr, nullptr), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(WriteFile(0).isEmpty()) << "a file gets nothing either";
    // One message from the playback run and one from the file run. Measure and chord are counted
    // from 1, so bar 2, column 1 reads as measure 3, chord 2.
    ASSERT_EQ(messages->messages.size(), 2u);
    EXPECT_TRUE(messages->messages[0].text.endsWith("measure 3, chord 2"));
}

TEST_F(GeneratorTest, WriteErrorsAreReported)
{
    // Fails at the first write. The exception must not leave GenerateMidi, which reports it as a
    // warning and returns 0.
    class FullDisk : public MemoryFile {
    public:
        void Write(const void*, qint64) override { throw FileException(FileException::Cause::DiskFull, "m.mid"); }
    };
    ScopedScriptedMessages messages;
    FullDisk file;
    EXPECT_EQ(GenerateMidi(piece, {}, nullptr, nullptr, &file), 0);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, LoadString(IDS_MIDI_WRITE_DISK_FULL));
}

TEST_F(GeneratorTest, TheSectionCursorStays)
{
    // Staff 1 and bar 2 are chosen because a cursor reset to the start, or left on another staff
    // by the walk through the piece, would then show.
    piece.SelectStaff(1);
    piece.SelectBar(2);
    piece.BarAt(1, 0, 2).SetCurrentColumn(0);
    WriteFile();
    EXPECT_EQ(piece.GetCurrentStaffIndex(), 1);
    EXPECT_EQ(piece.GetCurrentBarIndex(), 2);
    EXPECT_EQ(piece.BarAt(1, 0, 2).GetCurrentColumn(), 0);
}

} // namespace
