/*
 * Checks the output of MidiFileWriter, first against chunks assembled by hand and then by reading
 * a whole file back with two separate parsers, which must agree with each other and with the
 * events put in. Output goes to a MemoryFile, and the header is written before the conductor track
 * and the staff tracks. The event lists are partly out of order on purpose, because the writer
 * sorts them, and a staff list is empty once written. The last two tests call static helpers that
 * strip title markup and turn file exceptions into warnings.
 */
#include "midi/IndependentSmfReader.h"
#include "midi/SmfFixture.h"

#include "midi/files/MidiFileWriter.h"
#include "midi/MidiStringIds.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

#include <gtest/gtest.h>

namespace {

using E = MidiEventRecord;

QByteArray Notice()
{
    return QByteArray(MidiFileWriter::kNotice, MidiFileWriter::kNoticeLength);
}

TEST(MidiFileWriter, StaffTrackBytesWithRunningStatus)
{
    MemoryFile file;
    MidiFileWriter writer(file);
    // The note-off at tick 384 stands first and the pitches are mixed, so the expected bytes match
    // only if the writer sorts: controllers, program, notes from high to low, then the note-offs.
    MidiEventList events = {
        E::Message(384, 0x83, 62, 64), E::Message(0, 0xB3, 0, 0), E::Message(0, 0xC3, 25),
        E::Message(0, 0xB3, 10, 64),   E::Message(0, 0x93, 60, 64), E::Message(0, 0x93, 62, 64),
        E::Message(384, 0x83, 60, 64),
    };
    writer.WriteStaffTrack(events);
    EXPECT_TRUE(events.empty()) << "a written track frees its records";
    // Delta times have variable length: 384 is 3 * 128 + 0 and is written 83 00. The 83 that
    // follows is the note-off status on channel 3, not more of the delta.
    const QByteArray expected = smf::Chunk("MTrk", ByteBuilder().bytes({
        0x00, 0xB3, 0x00, 0x00,  // bank select
        0x00, 0xB3, 0x0A, 0x40,  // pan: a controller always carries its status
        0x00, 0xC3, 0x19,        // program
        0x00, 0x93, 0x3E, 0x40,  // the higher pitch first
        0x00, 0x3C, 0x40,        // running status
        0x83, 0x00, 0x83, 0x3E, 0x40,
        0x00, 0x3C, 0x40,
        0x00, 0xFF, 0x2F, 0x00,
    }));
    EXPECT_EQ(file.Data().toHex(' '), expected.toHex(' '));
}

TEST(MidiFileWriter, ConductorTrackWithNoticeTitleAndMarkers)
{
    MemoryFile file;
    MidiFileWriter writer(file);
    writer.WriteHeader(1);
    MidiEventList events = {
        E::MeasureMarker(0, 0), E::Meta(0, 0x59, {0, 0}), E::Meta(0, 0x51, {0x07, 0xA1, 0x20}),
        E::Meta(0, 0x58, {4, 2, 24, 8}), E::MeasureMarker(1536, 1), E::MeasureMarker(3072, 2),
    };
    writer.WriteConductorTrack("Fantasia", events);
    // At tick 0 the marker moves behind key and tempo but stays ahead of the meter. The bars are
    // 1536 ticks long, 12 * 128, hence the delta 8C 00. The literal 50 pins the length of the
    // notice, so a longer or shorter notice needs a change here too.
    const QByteArray expected = smf::Header(1, 1, 384) + smf::Chunk("MTrk", ByteBuilder()
        .bytes({0x00, 0xFF, 0x02, 50}).raw(Notice())
        .bytes({0x00, 0xFF, 0x03, 8}).raw("Fantasia")
        .bytes({0x00, 0xFF, 0x59, 0x02, 0x00, 0x00})
        .bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20})
        .bytes({0x00, 0xA0, 0x00, 0x00})
        .bytes({0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08})
        .bytes({0x8C, 0x00, 0xA0, 0x01, 0x00})
        .bytes({0x8C, 0x00, 0xA0, 0x02, 0x00})
        .bytes({0x00, 0xFF, 0x2F, 0x00}));
    EXPECT_EQ(file.Data().toHex(' '), expected.toHex(' '));
}

TEST(MidiFileWriter, BothReadersAgreeOnEveryEvent)
{
    MidiEventList conductor = {
        E::MeasureMarker(0, 0), E::Meta(0, 0x51, {0x07, 0xA1, 0x20}), E::Meta(0, 0x58, {3, 2, 24, 8}),
        E::MeasureMarker(1152, 1), E::Meta(1152, 0x51, {0x0F, 0x42, 0x40}), E::MeasureMarker(1152 + 1152, 0),
    };
    MidiEventList staff = {
        E::Message(0, 0xB1, 0, 0), E::Message(0, 0xC1, 25), E::Message(0, 0xB1, 10, 30),
        E::Message(0, 0x91, 67, 64), E::Lyric(0, "Ky-"), E::Message(384, 0x81, 67, 64),
        E::Message(384, 0x91, 69, 64), E::Lyric(384, "ri"), E::Message(1152, 0x81, 69, 64),
    };
    // Writing empties the staff list, so what the file should hold has to be copied beforehand.
    const MidiEventList conductorCopy = conductor;
    const MidiEventList staffCopy = staff;
    MemoryFile file;
    MidiFileWriter writer(file);
    writer.WriteHeader(2);
    writer.WriteConductorTrack("{\\rtf1{\\fonttbl\\f0 Arial;}\\b Kyrie\\b0 }", conductor);
    writer.WriteStaffTrack(staff);

    const independent::File parsed = independent::Reader(file.Data()).Parse();
    EXPECT_EQ(parsed.format, 1);
    EXPECT_EQ(parsed.declaredTracks, 2);
    EXPECT_EQ(parsed.division, 384);
    ASSERT_EQ(parsed.tracks.size(), 2);

    auto stream = smf::Read(file.Data());
    ASSERT_EQ(stream->GetTrackCount(), 2);
    // smf::Track counts from 1, while the parsed list counts from 0.
    for (int t = 0; t < 2; ++t)
        EXPECT_EQ(independent::EventsOf(*smf::Track(*stream, t + 1)), parsed.tracks[t]) << "track " << t;

    // And both hold what was generated, in sorted order, framed by notice, title and end.
    MidiEventList sorted = conductorCopy;
    SortMidiEvents(sorted);
    // A meta event is compared as its type byte followed by its payload. The type stands in a
    // literal of its own because a hex escape swallows any hex digits after it, as a title
    // starting with A to F would show.
    QList<independent::Event> expected = {{0, 0xFF, "\x02" + Notice()}, {0, 0xFF, "\x03" "Kyrie"}};
    for (const E& e : sorted) {
        // For a meta record data1 is the type and data2 the payload length: the tempo gives 51 and
        // then three bytes. A marker gives its two data bytes.
        const QByteArray data = e.status == 0xFF
            ? QByteArray(1, char(e.data1)) + QByteArray(reinterpret_cast<const char*>(e.inlineData.data()), e.data2)
            : QByteArray(1, char(e.data1)) + QByteArray(1, char(e.data2));
        expected.append({e.tick, e.status, data});
    }
    expected.append({2304, 0xFF, "\x2F"});
    EXPECT_EQ(parsed.tracks[0], expected);

    sorted = staffCopy;
    SortMidiEvents(sorted);
    expected.clear();
    for (const E& e : sorted) {
        QByteArray data(1, char(e.data1));
        // Lyrics carry their text after the type byte. A program change (0xC1 & 0xF0 is 0xC0) has
        // a single data byte, so data2 must not be added.
        if (e.status == 0xFF)
            data += e.text;
        else if ((e.status & 0xF0) != 0xC0)
            data += char(e.data2);
        expected.append({e.tick, e.status, data});
    }
    expected.append({1152, 0xFF, "\x2F"});
    EXPECT_EQ(parsed.tracks[1], expected);
}

TEST(MidiFileWriter, TitleMarkupIsStripped)
{
    struct Case {
        QString stored;
        QString name;
    };
    // Braces and backslashes alone do not make a title markup: the third case has both and must
    // come through unchanged.
    const Case cases[] = {
        {"{\\rtf1\\ansi{\\fonttbl\\f0\\fswiss Arial;}\\b Title\\b0 }", "Title"},
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times;}}\\viewkind4\\pard\\b Lachrimae\\b0\\par}", "Lachrimae"},
        {"Fantasia {2} \\ C", "Fantasia {2} \\ C"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MidiFileWriter::PlainTitle(c.stored), c.name) << c.stored.toStdString();
}

TEST(MidiFileWriter, FileErrorsAreReportedByCause)
{
    struct Case {
        FileException::Cause cause;
        int id;
    };
    const Case cases[] = {
        {FileException::Cause::FileNotFound, IDS_MIDI_WRITE_NOT_FOUND},
        {FileException::Cause::BadPath, IDS_MIDI_WRITE_NOT_FOUND},
        {FileException::Cause::AccessDenied, IDS_MIDI_WRITE_ACCESS_DENIED},
        {FileException::Cause::DiskFull, IDS_MIDI_WRITE_DISK_FULL},
        {FileException::Cause::HardIO, IDS_MIDI_WRITE_UNEXPECTED},
        {FileException::Cause::FileTooLarge, IDS_MIDI_WRITE_UNEXPECTED},
        {FileException::Cause::SharingViolation, IDS_FAILED_TO_OPEN_DOC},
    };
    for (const Case& c : cases) {
        // A new message script for each case keeps the count at exactly one warning per error.
        ScopedScriptedMessages messages;
        MidiFileWriter::ReportMidiFileError(FileException(c.cause, "out.mid"));
        ASSERT_EQ(messages->messages.size(), 1u);
        // The placeholder is filled with nothing although the exception names out.mid, so the file
        // name must not show up in the text.
        EXPECT_EQ(messages->messages[0].text, LoadString(c.id).replace("%1", QString()));
        EXPECT_FALSE(messages->messages[0].text.contains("%1"));
        EXPECT_EQ(messages->messages[0].icon, MessageIcon::Warning);
    }
}

} // namespace
