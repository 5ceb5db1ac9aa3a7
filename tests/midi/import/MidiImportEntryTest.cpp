// The import's entry: reading the file, the track table, the options, the staves, the tuning
// sheet and the steps that end an import.
#include "midi/MidiImportFixture.h"

#include "midi/import/MidiImportTracks.h"
#include "midi/MidiStringIds.h"
#include "model/bars/BarFlags.h"
#include "model/document/ProfileSections.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/StringTable.h"

#include <QDir>
#include <QFile>

#include <numeric>

namespace {

using namespace smf;
using import::ImportFile;
using import::ImportTest;

// Stands first in most format-1 files below, so that the first entry of the track table belongs to
// the track of notes after it.
const QByteArray kEmptyConductor = Track({});

// The attribute byte holds the playback channel plus one, so 1 means channel 0, and 0 is left to
// mean that the staff has no channel.
int ChannelPlusOne(const CPiece& section, int staff)
{
    return StaffAttributes::ByteAt(section.Staff(staff).attributes, StaffAttributes::ChannelShift);
}

TEST_F(ImportTest, ADivisionOf96GivesQuartersOf1536Ticks)
{
    const QByteArray file = File(1, 96, {kEmptyConductor, Track({On(0, 67), Off(96, 67), On(0, 69), Off(96, 69)})});
    ASSERT_TRUE(ImportFile(section, file)) << Messages().join(", ").toStdString();
    // Each column reads as a rhythm digit and then one place per course, the first course
    // leftmost. Letters count frets from a for the open string: the first course is tuned to 67,
    // so 67 is a and 69, two frets up, is c.
    EXPECT_EQ(import::Staff(section, 0), "3:a..... 3:c.....");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ImportTest, FilesThatCannotBeImportedSaySo)
{
    struct Case {
        const char* fault;
        QByteArray bytes;
        const char* message;
    };
    // On and Off take the ticks since the previous event, then the pitch. With a division of 96
    // this is one quarter note.
    const QByteArray notes = Track({On(0, 60), Off(96, 60)});
    const char* const invalid = "The MIDI file is invalid";
    const char* const noNotes = "The MIDI file holds no notes to import.";
    // Where a file is readable but has no notes, the cases cover the different ways that can
    // happen. The last one does hold a note on, but its velocity is 0, which MIDI treats as a note
    // off. In the SMPTE case the top bit of the division 0xE728 is set, so the value is no count
    // of ticks per quarter.
    const Case cases[] = {
        {"format 2", File(2, 96, {kEmptyConductor, notes}), "Unsupported MIDI file format"},
        {"a format beyond 2", File(7, 96, {kEmptyConductor, notes}), "Unsupported MIDI file format"},
        {"no track", Header(1, 0, 96), invalid},
        {"no header", QByteArray("not a MIDI file at all"), invalid},
        {"SMPTE time", File(1, 0xE728, {kEmptyConductor, notes}),
         "The MIDI file counts time in SMPTE frames or has a time division of 0; it cannot be read."},
        {"only a conductor track", File(1, 96, {Track({Name(0, "Song"), Tempo(0, 500000)})}), noNotes},
        {"tracks without notes", File(1, 96, {kEmptyConductor, Track({Name(0, "Lute")})}), noNotes},
        {"controllers and system-exclusive messages",
         File(1, 96, {Track({Controller(0, 7, 100), Sysex(0, QByteArray::fromHex("7E7F0901F7"))}),
                      Track({Controller(0, 10, 64, 3), Meta(96, 0x01, "text")})}),
         noNotes},
        {"no channel with notes", File(0, 96, {Track({On(0, 60, 3, 0), Tempo(0, 400000), Controller(0, 64, 127)})}),
         noNotes},
    };
    for (const Case& c : cases) {
        // The messages gather over the whole test, so they are emptied before each case to let the
        // count of one below hold.
        messages->messages.clear();
        import::ScriptedOptions& options = UseOptions([](auto&, auto&) { return true; });
        // A new piece has one staff. An import that had begun to build its staves would show in
        // that count.
        CPiece target(QStringLiteral("Kept"), QString(), QString());
        EXPECT_FALSE(ImportFile(target, c.bytes)) << c.fault;
        ASSERT_EQ(messages->messages.size(), 1u) << c.fault;
        EXPECT_EQ(messages->messages[0].text, QString::fromLatin1(c.message)) << c.fault;
        EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error) << c.fault;
        EXPECT_EQ(options.calls, 0) << c.fault << ": ends before the options dialog";
        EXPECT_EQ(target.GetStaffCount(), 1) << c.fault << ": the section is not touched";
    }
}

// Format-1 files as many programs write them, with notes in the first track: every note the
// file strikes is struck by the staves, at its time.
TEST_F(ImportTest, AFormatOneFileWhoseFirstTrackHoldsNotesImportsEveryNote)
{
    // Quarter-note chords of three voices, each on its own channel and track; the first track
    // also holds the meter and the tempo.
    const auto chords = [](int channel, std::initializer_list<int> pitches, std::initializer_list<Event> before = {}) {
        // The events given in before come first, at the head of the track. Each pitch then starts
        // with no delay and lasts 384 ticks, one quarter at the division of 384 used below, so the
        // notes follow one another without gaps.
        QList<Event> events(before);
        for (const int pitch : pitches)
            events << On(0, pitch, channel) << Off(384, pitch, channel);
        return Track(events);
    };
    QList<QByteArray> sixtyFour;
    // Track t waits t x 96 ticks, a sixteenth each, and its note lasts as long, so it ends where
    // the next track's note begins. The pitches run from 43 to 66 and then start over, which keeps
    // them from falling below the lowest course, tuned to 43.
    for (int t = 0; t < 64; ++t)
        sixtyFour << Track({On(quint32(t) * 96, 43 + t % 24), Off(96, 43 + t % 24)});
    const struct {
        const char* what;
        QByteArray file;
        int staves;
    } cases[] = {
        {"one track", File(1, 384, {chords(0, {67, 69, 71, 72, 74, 72, 71, 69}, {Name(0, "Solo"), Tempo(0, 600000)})}), 1},
        {"chords on three channels",
         File(1, 384, {chords(0, {67, 69, 71, 72, 67, 69, 71, 72}, {Meter(0, 4, 2), Tempo(0, 500000)}),
                       chords(1, {62, 64, 66, 67, 62, 64, 66, 67}), chords(2, {55, 57, 59, 60, 55, 57, 59, 60})}),
         3},
        {"two tracks of scales",
         File(1, 384, {chords(0, {60, 62, 64, 65, 67, 69, 71, 72}), chords(5, {48, 50, 52, 53, 55, 57, 59, 60})}), 2},
        {"sixty-four tracks", File(1, 384, sixtyFour), 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages->messages.clear();
        import::ScriptedOptions& options = UseOptions([](auto&, auto&) { return true; });
        CPiece target{QString(), QString(), QString()};
        ASSERT_TRUE(ImportFile(target, c.file));
        EXPECT_TRUE(Messages().isEmpty());
        // No track is set aside as a conductor here: the first one holds notes, so it gets entry 0
        // and staff 0 even when it also carries the meter and tempo.
        ASSERT_EQ(options.shown.size(), size_t(c.staves)) << "an entry for every track, the first among them";
        EXPECT_EQ(options.shown[0].mode, MidiTrackEntry::Tablature);
        EXPECT_EQ(options.shown[0].destination, 0);
        ASSERT_EQ(target.GetStaffCount(), c.staves);
        std::vector<int> staves(size_t(c.staves));
        // The list names every staff from 0 up, so that the notes struck on all of them together
        // are compared with the note ons read from the file's own bytes.
        std::iota(staves.begin(), staves.end(), 0);
        EXPECT_EQ(import::Struck(target, staves), import::NoteOns(c.file));
    }
}

TEST_F(ImportTest, NotesThatFindNoCourseAreToldOfInOneMessageWithTheirCountAndFirstMeasure)
{
    // A whole note; in the second measure a run of five sixteenths, each ending just before the
    // next, which "Ignore pauses shorter than 1/8" gathers into one chord; in the third measure a
    // note below the lowest course.
    const QByteArray file =
        File(1, 96, {kEmptyConductor, Track({On(0, 67), Off(384, 67), On(0, 50), Off(23, 50), On(1, 48), Off(23, 48), On(1, 47),
                                             Off(23, 47), On(1, 45), Off(23, 45), On(1, 43), Off(23, 43), On(265, 40), Off(96, 40)})});
    // The two cases import the same file and differ in one choice. The run starts at tick 384, and
    // its notes sound for 23 ticks with a gap of 1, so it ends at 384 + 4 x 24 + 23 = 503. The
    // next note on, 265 ticks later, falls on 768, the start of the third measure.
    struct Case {
        bool ignorePauses;
        const char* measures;
        const char* told;
    };
    // The lowest course is tuned to 43, so the 40 in measure 3 finds no place in either case. In
    // the second case 50 goes to the fifth course as c (48 + 2) and 48 to the sixth as f (43 + 5).
    // That leaves 47, 45 and 43 without a course: three notes and the 40 make four, and the first
    // of them is in measure 2.
    const Case cases[] = {
        {false, "1:a..... | 5:....c. 5:....a. 5:.....e 5:.....c 5:.....a 2:...... 4:...... 5:...... | 3:......",
         "Notes left out: 1, from measure #3"},
        // The chord of five takes the two lowest courses; three of its notes find none.
        {true, "1:a..... | 3:...... 5:....cf 2:...... 4:...... 5:...... | 3:......", "Notes left out: 4, from measure #2"},
    };
    for (const Case& c : cases) {
        UseOptions([&c](MidiTrackOptions&, MidiImportChoices& choices) {
            choices.ignoreShortPauses = c.ignorePauses;
            // The value is the same in both cases, so the flag alone decides whether the run
            // becomes a chord.
            choices.shortPauseValue = 16;
            return true;
        });
        messages->messages.clear();
        CPiece target{QString(), QString(), QString()};
        ASSERT_TRUE(ImportFile(target, file));
        EXPECT_EQ(import::Staff(target, 0).toStdString(), c.measures);
        ASSERT_EQ(messages->messages.size(), 1u) << "one message for the whole import";
        EXPECT_EQ(messages->messages[0].icon, MessageIcon::Warning);
        // The count covers the whole import, while the measure is that of the first note left out,
        // counted from 1.
        EXPECT_EQ(messages->messages[0].text,
                  "Some notes of the MIDI file found no free course or place on the staff and were left out.\n" + QString(c.told));
    }
}

TEST_F(ImportTest, AFileThatCannotBeOpenedSaysSo)
{
    MidiFileImport importer;
    MidiImportRequest request;
    // Nothing has been written under this name, so opening it fails.
    request.path = m_dir.filePath(QStringLiteral("missing.mid"));
    EXPECT_FALSE(importer.Import(section, request));
    EXPECT_EQ(Messages(), QStringList{"Failed to open document."});

    messages->messages.clear();
    request.path = m_dir.filePath(QStringLiteral("folder.mid"));
    // The folder has the ending of a MIDI file, so the name alone does not give it away. It must
    // exist before the import is called, or the first message would come again.
    ASSERT_TRUE(QDir().mkpath(request.path));
    EXPECT_FALSE(importer.Import(section, request));
    EXPECT_EQ(Messages(), QStringList{QDir::toNativeSeparators(request.path) + " is a folder, not a file."});
}

TEST_F(ImportTest, ADocumentOpensAMidiFileThroughTheInstalledImport)
{
    // The ending is in capitals, which checks that the document recognises a MIDI file whatever
    // the case of its letters.
    const QString path = m_dir.filePath(QStringLiteral("song.MID"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(File(1, 96, {Track({Name(0, "Song")}), Track({On(0, 67), Off(96, 67)})}));
    // Closing writes out what is still buffered, so the document finds the complete file when it
    // opens the path.
    out.close();
    CVelmaroDoc doc;
    // The importer is shared by the whole program. Install hands back the one in place before,
    // which is kept so that it can be restored.
    auto previous = MidiImporter::Install(std::make_unique<MidiFileImport>());
    // Opening makes the file's folder the current one.
    const QString current = QDir::currentPath();
    // The result is stored and not asserted at once: a failed ASSERT leaves the test immediately,
    // and the folder and the importer would then stay changed for the tests that follow.
    const bool opened = doc.OnOpenDocument(path);
    QDir::setCurrent(current);
    MidiImporter::Install(std::move(previous));
    ASSERT_TRUE(opened) << Messages().join(", ").toStdString();
    ASSERT_NE(doc.GetCurrentSection(), nullptr);
    EXPECT_EQ(doc.GetCurrentSection()->title, "Song");
    EXPECT_EQ(import::Staff(*doc.GetCurrentSection(), 0), "3:a.....");
}

TEST_F(ImportTest, FormatZeroMakesAnEntryPerChannelInTheOrderOfFirstNotes)
{
    // Channel 9 sounds first, so it gets staff 0 although its number is higher. The 50 on channel
    // 9 has velocity 0 and counts as a note off, so it must leave no trace on the staff.
    const QByteArray file = File(0, 96, {Track({Tempo(0, 500000), On(0, 60, 9), On(0, 64, 0), On(0, 50, 9, 0),
                                                Off(96, 60, 9), Off(0, 64, 0)})});
    import::ScriptedOptions& options = UseOptions([](auto&, auto&) { return true; });
    ASSERT_TRUE(ImportFile(section, file));
    ASSERT_EQ(options.shown.size(), 2u);
    EXPECT_EQ(options.shown[0].channel, 9);
    EXPECT_EQ(options.shown[0].destination, 0);
    EXPECT_EQ(options.shown[1].channel, 0);
    EXPECT_EQ(options.shown[1].destination, 1);
    EXPECT_EQ(options.shown[1].mode, MidiTrackEntry::Tablature);
    ASSERT_EQ(section.GetStaffCount(), 2);
    // The third course is tuned to 57, so 60 is its third fret, d. On the other staff 64 is the
    // second fret of the second course, tuned to 62.
    EXPECT_EQ(import::Staff(section, 0), "3:..d...") << "channel 9 is a channel like any other";
    EXPECT_EQ(import::Staff(section, 1), "3:.c....");
    EXPECT_EQ(ChannelPlusOne(section, 0), 1) << "playback channels come from the staff, not the file";
    EXPECT_EQ(ChannelPlusOne(section, 1), 2);
}

TEST_F(ImportTest, FormatOneMakesAnEntryPerTrackAndANameOnlyTrackIsVoid)
{
    const QByteArray file = File(1, 96, {Track({Name(0, "Pavana")}), Track({On(0, 67), Off(96, 67)}),
                                         Track({Name(0, "Nothing")}), Track({On(0, 62), Off(96, 62)})});
    import::ScriptedOptions& options = UseOptions([](auto&, auto&) { return true; });
    ASSERT_TRUE(ImportFile(section, file));
    // Four tracks give three entries: the first holds just a name and serves as the conductor, so
    // it is not offered.
    ASSERT_EQ(options.shown.size(), 3u);
    EXPECT_EQ(options.shown[0].mode, MidiTrackEntry::Tablature);
    EXPECT_EQ(options.shown[1].mode, MidiTrackEntry::Void);
    // A void entry has -1 for a staff and uses up no number, so the next track gets staff 1 and no
    // empty staff appears between them.
    EXPECT_EQ(options.shown[1].destination, -1);
    EXPECT_EQ(options.shown[2].destination, 1);
    EXPECT_EQ(section.GetStaffCount(), 2);
    EXPECT_EQ(import::Staff(section, 1), "3:.a....");
    EXPECT_EQ(section.title, "Pavana") << "a file import takes the conductor's track name";
}

TEST_F(ImportTest, TwoTracksForOneStaffMergeInTickOrder)
{
    const QByteArray file = File(1, 96, {kEmptyConductor, Track({On(0, 67), Off(96, 67)}),
                                         Track({On(48, 69), Off(96, 69)})});
    UseOptions([](MidiTrackOptions& entries, auto&) {
        // Entry 1 would go to staff 1 by default; sending it to staff 0 joins both tracks there,
        // and one staff is left.
        entries[1].destination = 0;
        return true;
    });
    ASSERT_TRUE(ImportFile(section, file));
    ASSERT_EQ(section.GetStaffCount(), 1);
    // The 69 starts at tick 48, while the 67 is still sounding. Both need the first course, so the
    // 67 is cut to an eighth. The 69 lasts until 144, two eighths, and the second of them is
    // written as an empty column.
    EXPECT_EQ(import::Staff(section, 0), "4:a..... 4:c..... 4:......");
}

TEST_F(ImportTest, EveryEntryKeepsItsOwnTrackWhenOthersMerge)
{
    // Tracks 1 and 2 share staff 0; track 3 goes to staff 1 with its own notes.
    const QByteArray file = File(1, 96, {kEmptyConductor, Track({On(0, 67), Off(96, 67)}),
                                         Track({On(0, 62), Off(96, 62)}), Track({On(0, 57), Off(96, 57)})});
    UseOptions([](MidiTrackOptions& entries, auto&) {
        entries[1].destination = 0;
        entries[2].destination = 1;
        return true;
    });
    ASSERT_TRUE(ImportFile(section, file));
    ASSERT_EQ(section.GetStaffCount(), 2);
    // 67 and 62 start together and are the open first and second courses, so the merged tracks
    // form one chord. The 57 of the third track must not be mixed in; it stands alone on staff 1.
    EXPECT_EQ(import::Staff(section, 0), "3:aa....");
    EXPECT_EQ(import::Staff(section, 1), "3:..a...");
}

TEST_F(ImportTest, StavesPlayOnChannelsZeroToFourteenAndEverySixteenthIsSilent)
{
    QList<QByteArray> tracks{kEmptyConductor};
    for (int t = 0; t < 17; ++t)
        tracks << Track({On(0, 60), Off(96, 60)});
    ASSERT_TRUE(ImportFile(section, File(1, 96, tracks)));
    ASSERT_EQ(section.GetStaffCount(), 17);
    // The byte is the channel plus one: staff 14 is the last of the run with channel 14, staff 15
    // gets 0 and is silent, and staff 16 begins again with channel 0.
    EXPECT_EQ(ChannelPlusOne(section, 0), 1);
    EXPECT_EQ(ChannelPlusOne(section, 14), 15);
    EXPECT_EQ(ChannelPlusOne(section, 15), 0);
    EXPECT_EQ(ChannelPlusOne(section, 16), 1);
}

TEST_F(ImportTest, CancelledOptionsOrTuningEndWithoutAWord)
{
    const QByteArray file = File(1, 96, {kEmptyConductor, Track({On(0, 67), Off(96, 67)})});
    UseOptions([](auto&, auto&) { return false; });
    EXPECT_FALSE(ImportFile(section, file));
    // A new section has one staff, and the file would also give one, so this count shows little
    // more than that no staff was added.
    EXPECT_EQ(section.GetStaffCount(), 1) << "nothing changes before the options are taken";

    // The options are now accepted so that the import gets as far as the tuning sheet, which is
    // then cancelled. The sheet keeps the title and layout it was opened with, so they can be
    // checked even though the import ended there.
    UseOptions([](auto&, auto&) { return true; });
    import::ScriptedSheet& sheet = UseSheet([](auto&) { return false; });
    EXPECT_FALSE(ImportFile(section, file));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(sheet.title, "Instrument Tuning");
    EXPECT_EQ(sheet.layout, InstrumentTuningSheet::Layout::Full);
}

TEST_F(ImportTest, TheTuningSheetStartsOnTheFirstTablatureStaffAndItsTuningsAreUsed)
{
    const QByteArray file = File(1, 96, {kEmptyConductor, Track({On(0, 69), Off(96, 69)}),
                                         Track({On(0, 69), Off(96, 69)})});
    int offered = 0;
    import::ScriptedSheet& sheet = UseSheet([&offered](std::vector<StaffTuning>& tunings) {
        offered = int(tunings.size());
        // Only the second staff's first course is raised, from 67 to 69. The same note 69 is then
        // the open string there but still the second fret on the first staff, which shows that
        // each staff uses its own tuning.
        tunings[1].pitch[0] = 69;
        return true;
    });
    ASSERT_TRUE(ImportFile(section, file));
    EXPECT_EQ(offered, 2) << "a copy of every staff's tuning";
    EXPECT_EQ(sheet.selected, 0);
    EXPECT_EQ(import::Staff(section, 0), "3:c.....");
    EXPECT_EQ(import::Staff(section, 1), "3:a.....") << "the second staff's first course is now A";
}

TEST_F(ImportTest, AStaffNotationEntryBecomesAStaffNotationStaff)
{
    const QByteArray file = File(1, 96, {kEmptyConductor, Track({On(0, 67), Off(96, 67)})});
    UseOptions([](MidiTrackOptions& entries, auto&) {
        entries[0].mode = MidiTrackEntry::StaffNotation;
        return true;
    });
    ASSERT_TRUE(ImportFile(section, file)) << Messages().join(", ").toStdString();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_EQ(section.GetStaffCount(), 1);
    EXPECT_EQ(section.GetStaffKind(0), StaffAttributes::StaffNotation);
    // 67 is the G above middle C. The quarter takes 384 of the bar's 1536 ticks, and a dotted half
    // rest of 1152 fills what is left.
    EXPECT_EQ(import::StaffLayer(section, 0), "3:G4 2.r:") << "the last bar is filled with rests";
    EXPECT_EQ(section.BarAt(0, 0, 0).clef, 1);
}

TEST_F(ImportTest, TheEndOfAFileImportMarksTheLastBarNormalisesKeysAndGivesEveryFirstBarAMeter)
{
    // Two bars of whole notes in one flat, the key repeated in bar 2; the second track ends after
    // its first bar.
    const QByteArray file = File(1, 96, {Track({Key(0, -1), Key(384, -1)}),
                                         Track({On(0, 65), Off(384, 65), On(0, 67), Off(384, 67)}),
                                         Track({On(0, 62), Off(384, 62)})});
    UseOptions([](MidiTrackOptions&, auto&) { return true; });
    ASSERT_TRUE(ImportFile(section, file));
    // The two whole notes fill bars 0 and 1 exactly. The music ends on a bar line, so a further
    // bar begun there would have to be removed again.
    ASSERT_EQ(section.GetLastBarIndex(), 1) << "no blank bar is left at the end";
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(section.BarAt(s, 0, 1).TestBarFlags(BarFlags::DoubleBarLine), BarFlags::DoubleBarLine);
        // The file has no meter event, yet both staves must carry a meter sign in their first bar,
        // also the one whose notes end early.
        EXPECT_EQ(section.BarAt(s, 0, 0).TestBarFlags(BarFlags::MeterMask), 1);
    }
    EXPECT_EQ(section.BarAt(0, 0, 0).key, -1);
    // The file repeats the same key at tick 384, the start of the second bar. Since it changes
    // nothing, that bar holds the marker for an unchanged key instead of -1.
    EXPECT_EQ(section.BarAt(0, 0, 1).key, CBar::kKeyUnchanged) << "the key in force is not repeated";
    EXPECT_EQ(import::Staff(section, 1), "1:.a.... | -:......") << "the last bar is left as it was made";
    EXPECT_EQ(section.GetCurrentStaffIndex(), 0);
}

TEST_F(ImportTest, StavesWithoutAnEntryGetTheMeterWithoutSignature)
{
    const QByteArray file = File(1, 96, {kEmptyConductor, Track({On(0, 67), Off(96, 67)})});
    UseOptions([](MidiTrackOptions& entries, auto&) {
        // Sending the one entry to staff 2 makes the section three staves high, and staves 0 and 1
        // receive no notes from the file.
        entries[0].destination = 2;
        return true;
    });
    ASSERT_TRUE(ImportFile(section, file));
    ASSERT_EQ(section.GetStaffCount(), 3);
    // Sign 7 is the meter that has no signature of its own. The staff that the entry fills gets
    // sign 1 instead.
    EXPECT_EQ(section.BarAt(0, 0, 0).TestBarFlags(BarFlags::MeterMask), 7);
    EXPECT_EQ(section.BarAt(2, 0, 0).TestBarFlags(BarFlags::MeterMask), 1);
}

TEST_F(ImportTest, TheSectionStylesComeFromTheProfileWithinTheirRanges)
{
    struct Case {
        int tabStyle, mensStyle, tabFormat;
        int expectedTabStyle, expectedMensStyle, expectedTabFormat;
    };
    // A value within its range is taken as it is, up to 8 for the tablature style and 3 for the
    // other style. Values outside, such as 9 and -1 or 0 and 4, fall back to 1, and an unknown
    // tablature format falls back to French. A German format with a variant added must pass as
    // known.
    const Case cases[] = {
        {3, 2, TabFormat::Italian, 3, 2, TabFormat::Italian},
        {8, 3, TabFormat::GermanWithVariant(2), 8, 3, TabFormat::GermanWithVariant(2)},
        {9, 0, 5, 1, 1, TabFormat::French},
        {-1, 4, TabFormat::French + 8, 1, 1, TabFormat::French},
    };
    const QByteArray file = File(1, 96, {kEmptyConductor, Track({On(0, 67), Off(96, 67)})});
    for (const Case& c : cases) {
        // The profile is shared, so each case writes all three values before it imports; one left
        // out would still hold the value of the case before.
        Profile::Instance().WriteInt(ProfileSection::kDefaults, QStringLiteral("TabStyle"), c.tabStyle);
        Profile::Instance().WriteInt(ProfileSection::kDefaults, QStringLiteral("MensStyle"), c.mensStyle);
        Profile::Instance().WriteInt(ProfileSection::kDefaults, QStringLiteral("TabFormat"), c.tabFormat);
        ASSERT_TRUE(ImportFile(section, file));
        EXPECT_EQ(section.tabStyle, c.expectedTabStyle) << c.tabStyle;
        EXPECT_EQ(section.mensStyle, c.expectedMensStyle) << c.mensStyle;
        EXPECT_EQ(section.tabFormat, c.expectedTabFormat) << c.tabFormat;
    }
}

TEST(MidiImportTracks, AStaffNotationEntryCollectsItsLyricsWithItsNotes)
{
    const auto stream = Read(File(1, 96, {kEmptyConductor, Track({Meta(0, 0x05, "Fa"), On(0, 65), Off(96, 65),
                                                                  Meta(0, 0x05, "la "), On(0, 67, 0, 0)})}));
    const MidiImportTracks table = MidiImportTracks::Analyse(*stream);
    ASSERT_EQ(table.entries.size(), 1u);
    EXPECT_EQ(table.entries[0].lyrics, MidiTrackEntry::LyricsImported);
    MidiEventList records;
    MidiImportCollect::Entry(*table.tracks[0], -1, false, true, records);
    // The five records are a syllable, a note on and a note off, then the second syllable and the
    // silent note on. Events keep their order in the track, so each syllable stands before its
    // note.
    ASSERT_EQ(records.size(), 5u);
    // "Fa" has no blank after it, so the word goes on and a hyphen is added. The blank after "la"
    // ends the word; it is dropped and no hyphen follows.
    EXPECT_EQ(records[0].text, "Fa-");
    EXPECT_EQ(records[3].text, "la");
    EXPECT_EQ(records[3].tick, 96) << "ticks as the stream has them";
    EXPECT_EQ(records[4].status, 0x80) << "a silent note on is a note off";
}

TEST(MidiImportTracks, LyricSyllablesAreCutToFitTheirHyphen)
{
    using MidiImportCollect::LyricSyllable;
    // An empty syllable has no blank at its end either, so it becomes a lone hyphen.
    EXPECT_EQ(LyricSyllable(""), "-");
    EXPECT_EQ(LyricSyllable("la "), "la");
    EXPECT_EQ(LyricSyllable("la"), "la-");
    const QByteArray longest(300, 'a');
    // Without a closing blank one byte must stay free for the hyphen, so 300 letters are cut to
    // 254.
    EXPECT_EQ(LyricSyllable(longest), QByteArray(254, 'a') + '-') << "255 bytes with the hyphen";
    // The text has 254 + 1 + 4 = 259 bytes. Cut to 255 it ends in the blank, which counts as the
    // end of a word: the blank goes, no hyphen is added, and 254 letters remain.
    EXPECT_EQ(LyricSyllable(QByteArray(254, 'a') + ' ' + "tail"), QByteArray(254, 'a')) << "cut to 255, blank dropped";
}

} // namespace
