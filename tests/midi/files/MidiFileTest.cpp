/*
 * Tests reading, writing, dumping and rescaling MIDI files at the level of chunks and events. Most
 * tests build a file from literal bytes, read it through smf::Read into a CMidiStream, and compare
 * the events' dump lines, their values or the bytes that smf::Write gives back. The two-track file
 * below is shared by several of them: its note track exists once with running status and once with
 * every status written out, and both must read as the same events. Later tests feed damaged files,
 * where a bad header is refused with a message and a bad track keeps the events read so far.
 */
#include "midi/SmfFixture.h"

#include "midi/files/MidiChunkReader.h"
#include "midi/MidiStringIds.h"
#include "midi/files/MidiVarLen.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using smf::Chunk;

// The conductor track of the hand-built file: name, tempo 500000, 6/8, one flat, end at 480.
const QByteArray kConductorBody = ByteBuilder()
    .bytes({0x00, 0xFF, 0x03, 0x05}).raw("Title")
    .bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20})
    .bytes({0x00, 0xFF, 0x58, 0x04, 0x06, 0x03, 0x24, 0x08})
    .bytes({0x00, 0xFF, 0x59, 0x02, 0xFF, 0x00})
    .bytes({0x83, 0x60, 0xFF, 0x2F, 0x00});

// A note track using running status for the second note on and the second note off.
const QByteArray kNoteBodyRunning = ByteBuilder()
    .bytes({0x00, 0xC0, 0x19})
    .bytes({0x00, 0xB0, 0x0A, 0x40})
    .bytes({0x00, 0x90, 0x3C, 0x40})
    .bytes({0x00, 0x3E, 0x40})
    .bytes({0x83, 0x00, 0x80, 0x3C, 0x40})
    .bytes({0x00, 0x3E, 0x40})
    .bytes({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7})
    .bytes({0x00, 0xFF, 0x05, 0x03}).raw("La ")
    .bytes({0x00, 0xFF, 0x2F, 0x00});

// The same track with every status byte written out.
const QByteArray kNoteBodyExplicit = ByteBuilder()
    .bytes({0x00, 0xC0, 0x19})
    .bytes({0x00, 0xB0, 0x0A, 0x40})
    .bytes({0x00, 0x90, 0x3C, 0x40})
    .bytes({0x00, 0x90, 0x3E, 0x40})
    .bytes({0x83, 0x00, 0x80, 0x3C, 0x40})
    .bytes({0x00, 0x80, 0x3E, 0x40})
    .bytes({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7})
    .bytes({0x00, 0xFF, 0x05, 0x03}).raw("La ")
    .bytes({0x00, 0xFF, 0x2F, 0x00});

// Delta 0, then the end of track meta event with length 0. Bodies built by hand below need it
// appended, while smf::Track adds its own.
const QByteArray kEndOfTrack = ByteBuilder().bytes({0x00, 0xFF, 0x2F, 0x00});

// A format 1 file at 96 ticks a quarter, with the conductor track first and the given body second.
QByteArray TwoTrackFile(const QByteArray& noteBody)
{
    return smf::Header(1, 2, 96) + Chunk("MTrk", kConductorBody) + Chunk("MTrk", noteBody);
}

// Deltas are decimal and data bytes hexadecimal: the 83 00 before the first note off is 3 * 128 =
// 384. smf::Events trims its lines, so the blank that ends "La " in the file does not show here.
const QStringList kNoteEvents = {
    "0: Midi C0 Program change   19",
    "0: Midi B0 Control change   0A 40",
    "0: Midi 90 Note on          3C 40",
    "0: Midi 90 Note on          3E 40",
    "384: Midi 80 Note off         3C 40",
    "0: Midi 80 Note off         3E 40",
    "0: Sysex",
    "0: Meta 05 Song lyric       La",
    "0: Meta 2F End of track",
};

TEST(MidiVarLen, EncodesAndDecodesTheTable)
{
    struct Case {
        quint32 value;
        QByteArray bytes;
    };
    // The values sit on both sides of each step in length: 0x7F takes one byte and 0x80 two,
    // 0x3FFF two and 0x4000 three, 0x1FFFFF three and 0x200000 four. The last is the largest that
    // four bytes of seven bits hold.
    const Case cases[] = {
        {0x00, ByteBuilder().bytes({0x00})},
        {0x7F, ByteBuilder().bytes({0x7F})},
        {0x80, ByteBuilder().bytes({0x81, 0x00})},
        {0x2000, ByteBuilder().bytes({0xC0, 0x00})},
        {0x3FFF, ByteBuilder().bytes({0xFF, 0x7F})},
        {0x4000, ByteBuilder().bytes({0x81, 0x80, 0x00})},
        {0xFFFF, ByteBuilder().bytes({0x83, 0xFF, 0x7F})},
        {0x1FFFFF, ByteBuilder().bytes({0xFF, 0xFF, 0x7F})},
        {0x200000, ByteBuilder().bytes({0x81, 0x80, 0x80, 0x00})},
        {0x0FFFFFFF, ByteBuilder().bytes({0xFF, 0xFF, 0xFF, 0x7F})},
    };
    for (const Case& c : cases) {
        QByteArray written;
        AppendVarLen(written, c.value);
        EXPECT_EQ(written.toHex(), c.bytes.toHex()) << c.value;

        // One more byte follows the value and lies within the reader's limit, so Consumed shows
        // that reading stops at the byte without its top bit and not merely at the limit.
        MemoryFile file(c.bytes + ByteBuilder().bytes({0x55}).data());
        MidiChunkReader in(file, quint32(c.bytes.size() + 1));
        // Starts at 1 so that the first case, whose value is 0, proves that ReadVarLen stored
        // something.
        quint32 value = 1;
        ASSERT_TRUE(in.ReadVarLen(value)) << c.value;
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(in.Consumed(), quint32(c.bytes.size())) << c.value;
    }
}

TEST(MidiVarLen, LimitsAndMissingBytes)
{
    QByteArray written;
    AppendVarLen(written, 0xFFFFFFFF);
    EXPECT_EQ(written.toHex(), QByteArray("ffffff7f")) << "values beyond 28 bits are capped, not cut";

    // Both bytes announce another one, but the chunk ends after two.
    MemoryFile file(ByteBuilder().bytes({0x81, 0x80}));
    MidiChunkReader in(file, 2);
    quint32 value = 0;
    EXPECT_FALSE(in.ReadVarLen(value)) << "a value that ends early is an error, whatever its bits";
}

// Follows each event of the hand-built file from its bytes to its dump line, and for some on to
// its value and its flat copy in CMidiData.
TEST(MidiFileRead, HandBuiltFileEventByEvent)
{
    ScopedScriptedMessages messages;
    auto stream = smf::Read(TwoTrackFile(kNoteBodyRunning));
    EXPECT_TRUE(messages->messages.empty());
    ASSERT_FALSE(stream->IsRefused());
    EXPECT_EQ(stream->GetFormat(), 1);
    EXPECT_EQ(stream->GetDivision(), 96);
    ASSERT_EQ(stream->GetTrackCount(), 2);

    // 83 60 gives the final delta of 480. The time signature stores its denominator as a power of
    // two, so 06 03 is shown as 6:8, and 24 hex as 36.
    EXPECT_EQ(smf::Events(smf::Track(*stream, 1)), (QStringList{
        "0: Meta 03 Track name       Title",
        "0: Meta 51 Set tempo        500000",
        "0: Meta 58 Time signature   6:8  36 8",
        "0: Meta 59 Key signature",
        "480: Meta 2F End of track",
    }));
    EXPECT_EQ(smf::Events(smf::Track(*stream, 2)), kNoteEvents);

    // Values and flat copies of the conductor's events.
    const CMidiEvent* name = smf::Track(*stream, 1)->GetEventList()->GetFirst();
    const CMidiEvent* tempo = name->GetNext();
    const CMidiEvent* meter = tempo->GetNext();
    const CMidiEvent* key = meter->GetNext();
    EXPECT_EQ(name->GetText(), QStringLiteral("Title"));
    EXPECT_EQ(name->GetMetaKind(), CMidiEvent::TextMeta);
    EXPECT_EQ(tempo->GetValue(), 500000);
    EXPECT_EQ(tempo->GetMetaKind(), CMidiEvent::TempoMeta);
    // Packed with the first byte lowest: 06 is the numerator, 08 the denominator already worked
    // out from the power 3, then 24 and 08 as stored.
    EXPECT_EQ(meter->GetValue(), 0x08240806);
    // Here the first byte is the higher one: FF is -1, one flat, and 00 is major.
    EXPECT_EQ(key->GetValue(), 0xFF00);
    EXPECT_EQ(key->GetMetaKind(), CMidiEvent::KeySignatureMeta);
    // After the key signature comes the end of track, and nothing may follow it.
    EXPECT_EQ(key->GetNext()->GetNext(), nullptr);

    CMidiData data;
    meter->GetData(data);
    EXPECT_EQ(data.DataKind, CMidiData::MetaKind);
    EXPECT_EQ(data.DataStatus, 0xFF);
    EXPECT_EQ(data.DataMetaType, 0x58);
    EXPECT_EQ(data.DataLength, 4);
    // The copy keeps the raw bytes, with the power 03 where GetValue gives the denominator 8.
    EXPECT_EQ(data.DataCopy.toHex(), QByteArray("06032408"));

    // The fifth event, the first note off. The same data object is used again on purpose, so the
    // meta bytes copied above must be gone afterwards.
    const CMidiEvent* noteOff = smf::Track(*stream, 2)->GetEventList()->GetFirst()->GetNext()->GetNext()->GetNext()->GetNext();
    noteOff->GetData(data);
    EXPECT_EQ(data.DataKind, CMidiData::MessageKind);
    EXPECT_EQ(data.DataDelta, 384u);
    EXPECT_EQ(data.DataStatus, 0x80);
    EXPECT_EQ(data.DataByte1, 0x3C);
    EXPECT_EQ(data.DataCopy.size(), 0) << "GetData clears what an earlier event left";
}

TEST(MidiFileRead, RunningStatusReadsLikeExplicitStatus)
{
    auto running = smf::Read(TwoTrackFile(kNoteBodyRunning));
    auto explicitStatus = smf::Read(TwoTrackFile(kNoteBodyExplicit));
    ASSERT_EQ(explicitStatus->GetTrackCount(), 2);
    EXPECT_EQ(smf::Events(smf::Track(*explicitStatus, 2)), smf::Events(smf::Track(*running, 2)));
    // The write length counts a status byte only where it changes.
    EXPECT_EQ(smf::Track(*explicitStatus, 2)->GetWriteLength(), quint32(kNoteBodyRunning.size()));
    // Writing shortens the explicit form by the two repeated status bytes, 90 and 80. The lyric
    // and the end of track both keep their FF although they follow one another, so running status
    // is not applied to meta events.
    EXPECT_EQ(smf::Write(*explicitStatus), TwoTrackFile(kNoteBodyRunning));
}

TEST(MidiFileRead, DataBytesAfterAMetaEventRepeatItsStatus)
{
    // The second event has no FF: after its delta of 0 the bytes 01 01 'b' are taken as type,
    // length and text under the status of the event before.
    const QByteArray body = ByteBuilder().bytes({0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0x01, 0x01, 'b'}).raw(kEndOfTrack);
    auto stream = smf::Read(smf::Header(0, 1, 96) + Chunk("MTrk", body));
    EXPECT_EQ(smf::Events(smf::Track(*stream, 1)), (QStringList{
        "0: Meta 01 General text     a", "0: Meta 01 General text     b", "0: Meta 2F End of track"}));
}

// The file already uses running status wherever the writer does, so reading and writing it must
// give back the same bytes. Comparing hex text keeps a failure readable.
TEST(MidiFileWrite, RoundTripKeepsEveryByte)
{
    const QByteArray original = TwoTrackFile(kNoteBodyRunning);
    auto stream = smf::Read(original);
    const QByteArray written = smf::Write(*stream);
    EXPECT_EQ(written.toHex(), original.toHex());
    auto again = smf::Read(written);
    ASSERT_EQ(again->GetTrackCount(), 2);
    EXPECT_EQ(smf::Events(smf::Track(*again, 2)), kNoteEvents);
}

// Only format and division are set on the header; the track count of 1 in the expected bytes has
// to come from the tracks added to the stream.
TEST(MidiFileWrite, BuiltStreamAnnouncesItsTracksAndSetsLengths)
{
    CMidiStream stream;
    stream.GetHeader().Set(1, 384);
    CMidiTrack* track = stream.GetTracks().AddTrack();
    track->AppendEvent(std::make_unique<CMidiMessageEvent>(0, 0x91, 60, 100));
    track->AppendEvent(std::make_unique<CMidiMessageEvent>(200, 0x91, 60, 0));
    track->AppendEvent(std::make_unique<CMidiMetaEvent>(0, 0x2F, QByteArray()));
    // The delta of 200 is 1 * 128 + 72 and becomes 81 48. The second note has the same status, 91,
    // so only its pitch and velocity are written.
    const QByteArray expected = smf::Header(1, 1, 384)
        + Chunk("MTrk", ByteBuilder().bytes({0x00, 0x91, 60, 100, 0x81, 0x48, 60, 0x00}).raw(kEndOfTrack));
    EXPECT_EQ(smf::Write(stream).toHex(), expected.toHex());
    // Two events of four bytes each and four for the end of track; the chunk's id and length field
    // are not counted.
    EXPECT_EQ(track->GetWriteLength(), 12u);
}

// The first write already throws, and the exception must pass through the archive and Serialize
// instead of being swallowed on the way.
TEST(MidiFileWrite, FileErrorsReachTheCaller)
{
    class FullDisk : public MemoryFile {
    public:
        void Write(const void*, qint64) override { throw FileException(FileException::Cause::DiskFull, "x.mid"); }
    };
    auto stream = smf::Read(TwoTrackFile(kNoteBodyRunning));
    FullDisk file;
    Archive ar(file, Archive::Mode::Store);
    EXPECT_THROW(stream->Serialize(ar), FileException);
}

TEST(MidiFileRead, MalformedInputIsReadSafely)
{
    const QByteArray header = smf::Header(1, 2, 96);
    const QByteArray note = ByteBuilder().bytes({0x00, 0x90, 0x3C, 0x40});
    const QByteArray goodTrack = Chunk("MTrk", note + kEndOfTrack);
    struct Case {
        const char* fault;
        QByteArray bytes;
        int messageId;   // 0: no message
        int tracks;
        int eventsInLastTrack;
    };
    // The tracks column counts the tracks found, whatever the header announces. In the truncated
    // case 14 header bytes, 8 of the chunk and 5 of the body remain: one whole note of 4 bytes and
    // a lone delta, so one event. The event running past its chunk must not borrow its last byte
    // from the next one, which would spoil the good track after it. The foreign chunk has an odd
    // length, 7, and is followed directly by the next chunk without a padding byte.
    const Case cases[] = {
        {"empty file", {}, IDS_MIDI_FILE_INVALID, 0, 0},
        {"no header chunk", Chunk("RIFF", "abcd") + goodTrack, IDS_MIDI_FILE_INVALID, 0, 0},
        {"header too short", Chunk("MThd", ByteBuilder().bytes({0, 1, 0, 1})) + goodTrack, IDS_MIDI_FILE_INVALID, 0, 0},
        {"division 0", smf::Header(1, 1, 0) + goodTrack, IDS_MIDI_BAD_DIVISION, 0, 0},
        {"SMPTE timing", smf::Header(1, 1, 0xE728) + goodTrack, IDS_MIDI_BAD_DIVISION, 0, 0},
        {"longer header body is skipped", Chunk("MThd", ByteBuilder().bytes({0, 1, 0, 1, 0, 96, 9, 9})) + goodTrack, 0, 1, 2},
        {"truncated track keeps its events", (header + Chunk("MTrk", note + note)).left(14 + 8 + 5), 0, 1, 1},
        {"track length beyond the file", header + QByteArray("MTrk") + smf::BigEndian32(0xFFFFFFFF) + note, 0, 1, 1},
        {"foreign chunk between tracks is skipped", header + goodTrack + Chunk("XFIH", "1234567") + goodTrack, 0, 2, 2},
        {"huge meta length ends the track only", header
             + Chunk("MTrk", note + ByteBuilder().bytes({0x00, 0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F, 'x'}).data()) + goodTrack, 0, 2, 2},
        {"huge sysex length", header + Chunk("MTrk", ByteBuilder().bytes({0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F})) , 0, 1, 0},
        {"running status without a status", header + Chunk("MTrk", ByteBuilder().bytes({0x00, 0x3C, 0x40}).data() + kEndOfTrack) + goodTrack, 0, 2, 2},
        {"event running past its chunk", header + Chunk("MTrk", ByteBuilder().bytes({0x00, 0x90, 0x3C})) + goodTrack, 0, 2, 2},
        {"delta of 0xFFFF is a value", header + Chunk("MTrk", ByteBuilder().bytes({0x83, 0xFF, 0x7F, 0x90, 0x3C, 0x40}).data() + kEndOfTrack), 0, 1, 2},
        {"garbage after the tracks", header + goodTrack + QByteArray("\x01\x02\x03", 3), 0, 1, 2},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that messages from an earlier one are not counted.
        ScopedScriptedMessages messages;
        auto stream = smf::Read(c.bytes);
        EXPECT_EQ(stream->GetTrackCount(), c.tracks) << c.fault;
        // Only a fault that has a message refuses the file. The other cases still give a stream
        // that can be used.
        EXPECT_EQ(stream->IsRefused(), c.messageId != 0) << c.fault;
        if (c.messageId) {
            // ASSERT, because the next line takes the first message.
            ASSERT_EQ(messages->messages.size(), 1u) << c.fault;
            EXPECT_EQ(messages->messages[0].text, LoadString(c.messageId)) << c.fault;
        } else {
            EXPECT_TRUE(messages->messages.empty()) << c.fault;
        }
        // With no tracks smf::Track would have none to return, and smf::Events follows its pointer
        // unchecked.
        if (c.tracks > 0) {
            EXPECT_EQ(smf::Events(smf::Track(*stream, c.tracks)).size(), c.eventsInLastTrack) << c.fault;
        }
    }
}

TEST(MidiFileRead, LegalLargeDeltaIsKept)
{
    auto stream = smf::Read(smf::Header(0, 1, 96)
                            + Chunk("MTrk", ByteBuilder().bytes({0x83, 0xFF, 0x7F, 0x90, 0x3C, 0x40}).data() + kEndOfTrack));
    // 83 FF 7F is 3 * 16384 + 127 * 128 + 127 = 65535, a value that must not be taken for an error
    // mark.
    EXPECT_EQ(smf::Track(*stream, 1)->GetEventList()->GetFirst()->GetDelta(), 0xFFFFu);
}

// Reads every shorter prefix of the file and then 2000 damaged copies. Nothing is expected of the
// results; the test passes when no call crashes, hangs or throws.
TEST(MidiFileRead, EveryTruncationAndCorruptionEndsCleanly)
{
    // Catches the messages of refused files for the whole run; how many there are does not matter.
    ScopedScriptedMessages messages;
    const QByteArray original = TwoTrackFile(kNoteBodyRunning);
    for (qsizetype length = 0; length < original.size(); ++length)
        smf::Read(original.left(length));
    // A fixed seed gives the same damaged files on every run, so a failure can be repeated.
    QRandomGenerator random(12);
    for (int round = 0; round < 2000; ++round) {
        QByteArray damaged = original;
        // The upper bound is exclusive, so one to five bytes are replaced. Lengths, statuses and
        // the header are all within reach.
        for (int i = random.bounded(1, 6); i > 0; --i)
            damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
        auto stream = smf::Read(damaged);
        // Whatever was read from a damaged file must also survive being written again.
        if (stream->GetTrackCount() > 0)
            smf::Write(*stream);
    }
    SUCCEED();
}

TEST(MidiDump, LinesOfMetaValues)
{
    // Returns the raw line with its padding and newline, which smf::Events would trim. The flush
    // comes before the return because the stream may still hold text in its buffer.
    auto line = [](const CMidiEvent& event) {
        QString text;
        QTextStream out(&text);
        event.Dump(out);
        out.flush();
        return text;
    };
    EXPECT_EQ(line(CMidiMetaEvent(0, 0x58, QByteArray::fromHex("06032408"))),
              QStringLiteral("Meta 58 Time signature   6:8  36 8\n"));
    // Two bytes, the higher first: 1 * 256 + 2 = 258.
    EXPECT_EQ(line(CMidiMetaEvent(0, 0x00, QByteArray::fromHex("0102"))),
              QStringLiteral("Meta 00 Sequence number  258\n"));
    EXPECT_EQ(line(CMidiMetaEvent(0, 0x20, QByteArray::fromHex("09"))),
              QStringLiteral("Meta 20 Channel prefix   9\n"));
    EXPECT_EQ(line(CMidiMetaEvent(0, 0x01, {})), QStringLiteral("Meta 01 General text     \n"));
    // A type without a name is still dumped with its number, but its data are not shown.
    EXPECT_EQ(line(CMidiMetaEvent(0, 0x42, QByteArray::fromHex("01"))), QStringLiteral("Meta 42 Unknown          \n"));
    EXPECT_EQ(line(CMidiMessageEvent(0, 0xE3, 0x00, 0x40)), QStringLiteral("Midi E3 Pitch bend       00 40\n"));

    // GetText and the dump line both stop at 255 of the 300 characters.
    const CMidiMetaEvent longText(0, 0x05, QByteArray(300, 'x'));
    EXPECT_EQ(longText.GetText(), QString(255, 'x'));
    EXPECT_EQ(line(longText), QStringLiteral("Meta 05 Song lyric       ") + QString(255, 'x') + '\n');

    // Short events give 0 for the bytes they lack.
    EXPECT_EQ(CMidiMetaEvent(0, 0x51, QByteArray::fromHex("07")).GetValue(), 0x070000);
    // The power 0x40 would mean a denominator of 2 to the 64th, which does not fit its byte; that
    // byte is 0 and only the numerator 4 is left.
    EXPECT_EQ(CMidiMetaEvent(0, 0x58, QByteArray::fromHex("0440")).GetValue(), 0x04);
}

TEST(MidiStream, RescalingUsesAbsoluteTimesWithoutOverflow)
{
    QByteArray body;
    // A thousand notes one tick apart. At 1536 instead of 480 ticks a quarter each tick becomes
    // 3.2, which no single delta can hold, so the fractions must be carried along.
    for (int i = 0; i < 1000; ++i)
        body += ByteBuilder().bytes({0x01, 0x90, 0x3C, 0x40}).data();
    // The end of track gets the largest delta that four bytes hold. Multiplied by 1536 it no
    // longer fits 32 bits, and the rescaled delta exceeds the 28 bits a file can store.
    body += ByteBuilder().bytes({0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00}).data();
    auto stream = smf::Read(smf::Header(0, 1, 480) + Chunk("MTrk", body));
    stream->Rescale();
    EXPECT_EQ(stream->GetDivision(), IMPORT_TICKS_PER_QUARTER);
    quint64 tick = 0;
    const CMidiEvent* event = smf::Track(*stream, 1)->GetEventList()->GetFirst();
    // Adds up the deltas of the notes and leaves event at the end of track, whose capped delta is
    // checked below.
    for (int i = 0; i < 1000; ++i, event = event->GetNext())
        tick += event->GetDelta();
    EXPECT_EQ(tick, 1000u * 1536 / 480) << "per-event truncation would lose 200 ticks";
    EXPECT_EQ(event->GetDelta(), 0x0FFFFFFFu) << "a delta too large after rescaling is capped";

    // The plain case: 0x60 is 96 ticks, one quarter in this file, and becomes 1536.
    auto quarter = smf::Read(smf::Header(0, 1, 96) + Chunk("MTrk", ByteBuilder().bytes({0x60, 0xFF, 0x2F, 0x00})));
    quarter->Rescale();
    EXPECT_EQ(smf::Track(*quarter, 1)->GetEventList()->GetFirst()->GetDelta(), 1536u);
}

// Walks the stream's own cursor while smf::Track looks up tracks without moving it, so the two do
// not disturb each other.
TEST(MidiStream, TrackCursorAndDeletion)
{
    auto stream = smf::Read(smf::Header(1, 3, 96) + Chunk("MTrk", kEndOfTrack) + Chunk("MTrk", kEndOfTrack)
                            + Chunk("MTrk", kEndOfTrack));
    ASSERT_EQ(stream->GetTrackCount(), 3);
    CMidiTrack* first = stream->GetFirstTrack();
    EXPECT_EQ(first->GetTrackNumber(), 1);
    EXPECT_EQ(stream->GetNextTrack(), first) << "the first call after GetFirstTrack returns the first track again";
    CMidiTrack* second = stream->GetNextTrack();
    EXPECT_EQ(second->GetTrackNumber(), 2);
    // After the second track was returned the cursor stands on the third, so it is the cursor's
    // own track that is deleted. Nothing comes after it, and the next call gives null.
    stream->DeleteTrack(smf::Track(*stream, 3));
    EXPECT_EQ(stream->GetTrackCount(), 2);
    EXPECT_EQ(stream->GetNextTrack(), nullptr) << "deleting the cursor's track moves the cursor on";
}

} // namespace
