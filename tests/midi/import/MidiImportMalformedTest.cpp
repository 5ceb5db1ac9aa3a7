// Damaged and hostile MIDI files: every one imports or is refused with a message, without a
// crash, a hang or unbounded memory.
#include "midi/MidiImportFixture.h"

#include "midi/import/MidiImportRecords.h"
#include "midi/MidiStringIds.h"
#include "model/bars/BarFlags.h"
#include "model/sections/StaffAttributes.h"
#include "platform/strings/StringTable.h"

#include <QRandomGenerator>

namespace {

using namespace smf;
using import::ImportFile;
using import::ImportTest;

// At division 384 each note lasts a quarter, the second struck as the first ends, so both fall in
// the first bar.
const QByteArray kNotes = Track({On(0, 67), Off(384, 67), On(0, 62), Off(384, 62)});

// The message of an import that left notes out from the first measure on.
QString LeftOut(int notes)
{
    // The second argument is the first measure affected. Cases here put their left-out notes at
    // the start, so it stays 1.
    return LoadString(IDS_MIDI_NOTES_LEFT_OUT).arg(notes).arg(1);
}

// A conductor track whose events, at tick 0, come before two quarter notes.
QByteArray WithConductor(std::initializer_list<Event> conductor)
{
    return File(1, 384, {Track(conductor), kNotes});
}

// A track whose first note on comes after deltas adding up to `tick` (division 1536: no rescaling).
QByteArray NoteAt(qint64 tick)
{
    // The body is put together byte by byte because one delta time cannot hold every tick asked
    // for.
    QByteArray body;
    constexpr quint32 kLargestDelta = 0x0FFFFFFF;
    // A variable-length delta of four bytes ends at 0x0FFFFFFF, so longer waits are carried by
    // empty text events, each taking the largest delta. For 2^30 the loop runs four times and
    // leaves 4 ticks for the note on itself.
    while (tick > kLargestDelta) {
        body += VarLen(kLargestDelta) + ByteBuilder().bytes({0xFF, 0x01, 0x00});
        tick -= kLargestDelta;
    }
    // Note on for pitch 60, then its note off 0x60 (96) ticks later. The cases near a bar line
    // count on that length.
    body += VarLen(quint32(tick)) + ByteBuilder().bytes({0x90, 60, 64, 0x60, 0x80, 60, 0});
    body += ByteBuilder().bytes({0x00, 0xFF, 0x2F, 0x00});
    return File(1, 1536, {Track({}), Chunk("MTrk", body)});
}

QByteArray ManyTracks(int count)
{
    QList<QByteArray> tracks{Track({})};
    // Every track holds one quarter note at tick 0, with pitches running from 40 to 79 and then
    // starting over, so tracks 0, 40, 80 and 120 all play pitch 40.
    for (int t = 0; t < count; ++t)
        tracks << Track({On(0, 40 + t % 40), Off(384, 40 + t % 40)});
    return File(1, 384, tracks);
}

// Each case runs through the whole import and is judged by three things: the return value, the
// exact list of messages, and, where given, the state of the piece.
TEST_F(ImportTest, MalformedFilesImportOrAreRefused)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool imported;
        QString message; // empty: none
        // May be null. It runs only for cases expected to import, after the result and the
        // messages have been compared.
        std::function<void(CPiece&)> check;
    };
    // The cut falls at the end of the second track, so its chunk header still promises the bytes
    // that are gone.
    const QByteArray truncated = File(1, 384, {Track({}), kNotes}).chopped(9);
    QByteArray wrongLength = File(1, 384, {Track({}), kNotes});
    // The offset adds up the 14 bytes of the header chunk, the 8-byte header and 4-byte
    // end-of-track event of the empty first track, and 7 to reach the low byte of the second
    // track's big-endian length. Changing the first track moves this byte.
    wrongLength[14 + 8 + 4 + 7] = char(0x7F); // the second track claims far more bytes than follow
    // A time signature that cannot be used must not stop the import: the first bar keeps the meter
    // flag value 1 and gets no numeric meter.
    auto noMeter = [](CPiece& s) {
        EXPECT_EQ(s.BarAt(0, 0, 0).TestBarFlags(BarFlags::MeterMask), 1);
        EXPECT_EQ(s.BarAt(0, 0, 0).numericMeter, 0);
    };
    // At division 1536 a 4/4 bar is 6144 ticks, so a note at 6144 * 16383 opens the bar with index
    // 16383, the last one allowed. The note starting 0x60 ticks before 6144 * 16384 ends exactly
    // on that bar's closing line and must not ask for another bar. Of thirty notes at one tick six
    // are kept, hence 24 left out.
    const Case cases[] = {
        {"time signature 0/4", WithConductor({Meter(0, 0, 2)}), true, {}, noMeter},
        {"time signature 3/128", WithConductor({Meter(0, 3, 7)}), true, {}, noMeter},
        {"time signature 3/2^200", WithConductor({Meter(0, 3, 200)}), true, {}, noMeter},
        {"tempo 0", WithConductor({Tempo(0, 0)}), true, {}, [](CPiece& s) { EXPECT_EQ(s.BarAt(0, 0, 0).tempo, 0); }},
        {"key of 9 sharps", WithConductor({Key(0, 9)}), true, {}, [](CPiece& s) { EXPECT_EQ(s.BarAt(0, 0, 0).key, 0); }},
        {"key with minor flag 2", WithConductor({Key(0, 2, 2)}), true, 0,
         [](CPiece& s) { EXPECT_EQ(s.BarAt(0, 0, 0).key, 0); }},
        {"a short meta event", WithConductor({Meta(0, 0x58, QByteArray(1, 3))}), true, {}, nullptr},
        {"a note 16383 bars on", NoteAt(qint64(6144) * 16383), true, 0,
         [](CPiece& s) { EXPECT_EQ(s.GetLastBarIndex(), 16383); }},
        {"a note ending on the last bar line", NoteAt(qint64(6144) * 16384 - 0x60), true, 0,
         [](CPiece& s) { EXPECT_EQ(s.GetLastBarIndex(), 16383); }},
        // 256 tracks are listed and 128 of them find a staff; below the lowest course: pitches 40 to 42
        // on the staves of twelve tracks.
        {"300 tracks", ManyTracks(300), true,
         "The MIDI file has more tracks with notes than can be imported: 172 notes on 172 tracks were left "
         "out.\n\n" + LeftOut(12),
         [](CPiece& s) { EXPECT_EQ(s.GetStaffCount(), CPiece::kMaxStaves); }},
        {"a truncated track", truncated, true, {}, nullptr},
        {"a track longer than the file", wrongLength, true, {}, nullptr},
        {"note offs without note ons and pitches 0 and 127",
         File(1, 384, {Track({}), Track({Off(0, 50), On(0, 0), On(0, 127), Off(384, 0), Off(0, 90)})}), true, LeftOut(2), nullptr},
        {"notes that never end", File(1, 384, {Track({}), Track({On(0, 60), On(384, 62), On(5000, 64)})}), true, {}, nullptr},
        {"thirty notes at one tick", File(1, 384, {Track({}), Track({On(0, 40), On(0, 41), On(0, 42), On(0, 43), On(0, 44),
                                                                     On(0, 45), On(0, 46), On(0, 47), On(0, 48), On(0, 49),
                                                                     On(0, 50), On(0, 51), On(0, 52), On(0, 53), On(0, 54),
                                                                     On(0, 55), On(0, 56), On(0, 57), On(0, 58), On(0, 59),
                                                                     On(0, 60), On(0, 61), On(0, 62), On(0, 63), On(0, 64),
                                                                     On(0, 65), On(0, 66), On(0, 67), On(0, 68), On(0, 69),
                                                                     Off(384, 40)})}),
         true, LeftOut(24), nullptr},
        {"a division of one", File(1, 1, {Track({}), Track({On(0, 60), Off(1, 60), On(3, 62), Off(1, 62)})}), true, {}, nullptr},
        {"a meter of 1/64 over long notes", File(1, 384, {Track({Meter(0, 1, 6)}), Track({On(0, 60), Off(7000, 60)})}), true, 0,
         nullptr},
        {"a meter of 255/1", File(1, 384, {Track({Meter(0, 255, 0)}), Track({On(0, 60), Off(100000, 60)})}), true, {}, nullptr},
    };
    for (const Case& c : cases) {
        // The message list outlives each import, so it is emptied first; otherwise a case would be
        // compared with its predecessors' messages too.
        messages->messages.clear();
        CPiece target{QString(), QString(), QString()};
        EXPECT_EQ(ImportFile(target, c.bytes), c.imported) << c.what;
        // A case without a message expects an empty list, not a list holding one empty string.
        const QStringList expected = c.message.isEmpty() ? QStringList() : QStringList{c.message};
        EXPECT_EQ(Messages(), expected) << c.what;
        if (c.check && c.imported)
            c.check(target);
    }
    // Notes in bar 16,385 and 2^30 ticks on need more bars than a staff holds: the message names the
    // bars up to the note's own.
    const struct {
        // The first two ticks bracket bar 16,385: its opening line, and a note that ends one tick
        // before its closing line. 2^30 / 6144 is about 174,762.7, so that note lies in bar
        // 174,763, and one tick more does not change the bar.
        qint64 tick;
        const char* bars;
    } tooFar[] = {{qint64(6144) * 16384, "16,385"}, {qint64(6144) * 16385 - 0x61, "16,385"},
                  {qint64(1) << 30, "174,763"}, {(qint64(1) << 30) + 1, "174,763"}};
    for (const auto& c : tooFar) {
        messages->messages.clear();
        CPiece target{QString(), QString(), QString()};
        EXPECT_FALSE(ImportFile(target, NoteAt(c.tick))) << c.tick;
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("The MIDI file is too large to import: it would need %1 "
                                                         "measures; at most 16,384 can be imported.")
                                              .arg(QLatin1String(c.bars))});
    }
}

// Tracks of one note each, held for `bars` whole-note bars (division 384).
QByteArray HeldNotes(int tracks, int bars)
{
    // Division 384 makes a whole-note bar 1536 ticks. The empty first track adds no staff, so the
    // staff count equals the number of note tracks.
    QList<QByteArray> list{Track({})};
    // Channels are numbered 0 to 15, so with more than sixteen tracks they are used again.
    for (int t = 0; t < tracks; ++t)
        list << Track({On(0, 60, t % 16), Off(quint32(bars) * 1536, 60, t % 16)});
    return File(1, 384, list);
}

TEST_F(ImportTest, ABookOfSeveralThousandBarsImportsAndNotesHeldOnEveryStaffAreRefused)
{
    // Four staves of 4,000 bars make 16,000, well below the total of 65,536. Each note ends on the
    // last bar line, so the last index is 3999 and no empty bar follows.
    ASSERT_TRUE(ImportFile(section, HeldNotes(4, 4000)));
    EXPECT_EQ(section.GetStaffCount(), 4);
    EXPECT_EQ(section.GetLastBarIndex(), 3999);
    EXPECT_TRUE(Messages().isEmpty());

    // A few kilobytes asking for 16 staves of 4,100 bars, or 128 or 15 staves of 16,383 bars:
    // refused, with the bars they need, before the import has appended more bars to the section's
    // first than it may.
    const struct {
        // The limit applies to staves times bars: 16 * 4,100 = 65,600 is already too many, though
        // 4,100 bars alone would fit on a staff.
        int staves;
        int bars;
        const char* message;
    } refused[] = {
        {16, 4100, "The MIDI file is too large to import: it would need 65,600 measures; at most 65,536 can be imported."},
        {CPiece::kMaxStaves, 16383,
         "The MIDI file is too large to import: it would need 2,097,024 measures; at most 65,536 can be imported."},
        {15, 16383, "The MIDI file is too large to import: it would need 245,745 measures; at most 65,536 can be imported."},
    };
    for (const auto& c : refused) {
        messages->messages.clear();
        CPiece target{QString(), QString(), QString()};
        EXPECT_FALSE(ImportFile(target, HeldNotes(c.staves, c.bars))) << c.staves;
        EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.message)}) << c.staves;
        // A refused import may have grown the piece before it stopped. The last bar index equals
        // the bars added after a staff's first, so the product counts appended bars only.
        EXPECT_LE(qint64(target.GetStaffCount()) * target.GetLastBarIndex(), MidiImport::kMaxAppendedBarSlots);
    }
}

TEST_F(ImportTest, ALongGapInATranscriptionsMemoryFileBecomesItsBreveRests)
{
    // 512 breves of silence, then a quarter note (division 1536: no rescaling).
    constexpr quint32 kBreves = 512;
    // A breve is eight quarters, 8 * 1536 = 12288 ticks, so the note starts at tick 6,291,456,
    // which one delta can still hold.
    const QByteArray bytes = File(1, 1536, {Track({}), Track({On(kBreves * 12288, 67), Off(1536, 67)})});
    for (const bool asTablature : {false, true}) {
        // The section is emptied for each pass, leaving one staff of the wanted kind as the
        // source; the import then adds its own as staff 1.
        section.RemoveAll();
        section.AddStaff(asTablature ? StaffAttributes::Tablature : StaffAttributes::StaffNotation);
        MemoryFile file(bytes);
        MidiImportRequest request;
        request.file = &file;
        request.asTablature = asTablature;
        request.sourceStaff = 0;
        ASSERT_TRUE(MidiFileImport().Import(section, request)) << Messages().join(u',').toStdString();
        ASSERT_EQ(section.GetStaffCount(), 2);
        ASSERT_EQ(section.GetLastBarIndex(), 0) << "a memory file's bars are its markers'";
        const CBar& bar = section.BarAt(1, 0, 0);
        // The file has no markers and so makes a single bar: 512 rests and the note give 513
        // columns in it.
        ASSERT_EQ(bar.GetColumnCount(), int(kBreves) + 1) << asTablature;
        const auto column = [&](int c) { return asTablature ? import::Column(bar, c) : import::StaffColumn(bar, c); };
        for (int c = 0; c < int(kBreves); ++c)
            ASSERT_EQ(column(c), asTablature ? "0:......" : "0r:") << c;
        // Pitch 67 is G4, which in tablature is the open first course; the leading 3 is the
        // quarter-note value.
        EXPECT_EQ(column(int(kBreves)), asTablature ? "3:a....." : "3:G4");
    }
}

TEST_F(ImportTest, TwoHundredTracksForOneStaffMakeOneStaff)
{
    UseOptions([](MidiTrackOptions& entries, auto&) {
        // Sending each entry to destination 0 merges all the tracks. Their notes all start at tick
        // 0 and last a quarter, so one bar is enough.
        for (MidiTrackEntry& e : entries)
            e.destination = 0;
        return true;
    });
    ASSERT_TRUE(ImportFile(section, ManyTracks(200)));
    EXPECT_EQ(section.GetStaffCount(), 1);
    EXPECT_EQ(section.GetLastBarIndex(), 0);
}

// Every entry with notes as staff notation, with a layering, sent to one staff when asked.
import::ScriptedOptions::Answer StaffNotation(int layering, bool polyphonic, bool oneStaff = false)
{
    // The arguments are captured by value because the answer is called during a later import,
    // after this function has returned.
    return [=](MidiTrackOptions& entries, MidiImportChoices& choices) {
        for (MidiTrackEntry& e : entries) {
            // Entries marked Void are passed over, since setting a mode below would turn them into
            // staves.
            if (e.mode == MidiTrackEntry::Void)
                continue;
            e.mode = MidiTrackEntry::StaffNotation;
            e.layering = layering;
            e.splitNote = 0;
            if (oneStaff)
                e.destination = 0;
        }
        choices.polyphonic = polyphonic;
        return true;
    };
}

TEST_F(ImportTest, MalformedFilesImportAsStaffNotationInEveryLayout)
{
    QByteArray thirty;
    // Thirty note ons at tick 0, pitches 40 to 69. The single note off that follows ends pitch 40
    // only, so the other 29 are still sounding at the end of the track.
    for (int p = 40; p < 70; ++p)
        thirty += VarLen(0) + ByteBuilder().bytes({0x90, quint8(p), 64});
    thirty += VarLen(384) + ByteBuilder().bytes({0x80, 40, 0, 0x00, 0xFF, 0x2F, 0x00});
    struct Case {
        const char* what;
        QByteArray bytes;
        bool oneStaff;
        // Notes no layer can hold are told of.
        bool leftOut;
    };
    const Case cases[] = {
        {"thirty notes at one tick", File(1, 384, {Track({}), Chunk("MTrk", thirty)}), false, true},
        // The last chord, struck where the file ends, has no length.
        {"notes that never end", File(1, 384, {Track({}), Track({On(0, 60), On(384, 62), On(5000, 64), On(0, 60), On(0, 67)})}),
         false, true},
        {"note offs without note ons and pitches 0, 115 and 127",
         File(1, 384, {Track({}), Track({Off(0, 50), On(0, 0), On(0, 127), On(0, 115), Off(384, 0), Off(0, 127), Off(0, 90)})}),
         false, true},
        {"many tracks to one staff", ManyTracks(40), true, true},
        // A voice of its own for the note that never ends, which then has no length.
        {"a meter of 1/64 over long notes", File(1, 384, {Track({Meter(0, 1, 6)}), Track({On(0, 60), On(0, 30), Off(7000, 60)})}),
         false, true},
    };
    // Every file goes through three layerings, each with and without polyphony, so six imports per
    // case. All of them must succeed and agree on whether notes were left out.
    for (const Case& c : cases) {
        for (const int layering : {MidiTrackEntry::OneStaff, MidiTrackEntry::TwoLayersPerStaff, MidiTrackEntry::GrandStaff}) {
            for (const bool polyphonic : {true, false}) {
                UseOptions(StaffNotation(layering, polyphonic, c.oneStaff));
                messages->messages.clear();
                CPiece target{QString(), QString(), QString()};
                EXPECT_TRUE(ImportFile(target, c.bytes)) << c.what << " layering " << layering;
                const QStringList told = Messages();
                EXPECT_EQ(told.size(), c.leftOut ? 1 : 0) << c.what;
                if (c.leftOut && !told.isEmpty()) {
                    // Only the message's first line is compared, because how many notes are left
                    // out may differ between layouts.
                    EXPECT_TRUE(told[0].startsWith(LeftOut(0).section(u'\n', 0, 0))) << c.what;
                }
                EXPECT_GE(target.GetStaffCount(), 1) << c.what;
            }
        }
    }
}

// A short song of two tracks with lyrics, its bytes damaged in a few places each round, imported
// after prepare(round): it imports or is refused, and the section keeps a staff.
void ImportDamagedSongs(quint32 seed, int rounds, const std::function<void(int)>& prepare)
{
    // The undamaged song covers names, tempo, meter, key, lyrics, overlapping notes and two
    // channels, so a damaged byte can land in many kinds of event.
    const QByteArray good = File(1, 96, {Track({Name(0, "Song"), Tempo(0, 500000), Meter(0, 3, 2), Key(0, -2)}),
                                         Track({Meta(0, 5, "Ky"), On(0, 67), On(0, 55), Off(96, 67), Meta(0, 5, "ri"), On(0, 69),
                                                Off(48, 69), On(32, 71), Off(32, 71), Off(0, 55), On(200, 43), Off(1000, 43)}),
                                         Track({On(10, 60, 1), Off(300, 60, 1), On(0, 62, 1), Off(96, 62, 1)})});
    // A fixed seed repeats the same damage on each run, so the round number printed on failure is
    // enough to find the bytes again.
    QRandomGenerator random(seed);
    for (int round = 0; round < rounds; ++round) {
        prepare(round);
        // Each round starts from the good bytes, so damage does not pile up.
        QByteArray bytes = good;
        // One to four bytes are overwritten. A position may be drawn twice, or a byte replaced by
        // its own value, so a round can change fewer.
        const int flips = 1 + int(random.bounded(4));
        for (int f = 0; f < flips; ++f)
            bytes[qsizetype(random.bounded(quint32(bytes.size())))] = char(random.bounded(256));
        CPiece target{QString(), QString(), QString()};
        // The result is ignored on purpose, as either outcome is allowed; the staff check holds
        // for both.
        ImportFile(target, bytes);
        EXPECT_GE(target.GetStaffCount(), 1) << round;
    }
}

TEST_F(ImportTest, DamagedBytesNeverCrashTheImport)
{
    // Nothing is prepared, so these rounds run with the options the fixture starts with.
    ImportDamagedSongs(39, 400, [](int) {});
}

TEST_F(ImportTest, DamagedBytesNeverCrashTheStaffNotationImport)
{
    // The remainders by 3 and by 2 go through all six pairs of layering and polyphony every six
    // rounds, so 300 rounds give each pair 50 damaged songs.
    ImportDamagedSongs(40, 300, [this](int round) { UseOptions(StaffNotation(round % 3, round % 2 == 0)); });
}

} // namespace
