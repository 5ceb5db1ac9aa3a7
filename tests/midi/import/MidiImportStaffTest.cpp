// Staff notation from the import: the columns, rests, ties, triplets and lyrics of one voice, and
// the layout of a track's voices on one staff, two staves of two layers, or a grand staff.
#include "midi/GeneratorFixture.h"
#include "midi/IndependentSmfReader.h"
#include "midi/MidiImportFixture.h"

#include "midi/generation/MidiGenerator.h"

#include "midi/import/MidiImportRecords.h"
#include "midi/import/MidiImportStaffNotation.h"
#include "model/bars/BarFlags.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/StaffAttributes.h"

namespace {

using namespace MidiImport;

MidiEventRecord NoteOn(qint64 tick, int pitch) { return MidiEventRecord::Message(qint32(tick), 0x90, quint8(pitch), 64); }
MidiEventRecord NoteOff(qint64 tick, int pitch) { return MidiEventRecord::Message(qint32(tick), 0x80, quint8(pitch), 0); }

struct Note {
    int pitch;
    qint64 on;
    qint64 off;
};

std::unique_ptr<CPiece> StaffSection()
{
    auto section = std::make_unique<CPiece>(QString(), QString(), QString());
    section->RemoveAll();
    section->AddStaff(StaffAttributes::StaffNotation);
    return section;
}

// One voice written from a file (bars measured) with the treble clef, quantised to 1/64 unless
// said otherwise.
void WriteVoice(CPiece& section, std::initializer_list<Note> notes, MidiEventList others = {}, int quantum = 48)
{
    MidiEventList records = std::move(others);
    for (const Note& n : notes) {
        records.push_back(NoteOn(n.on, n.pitch));
        records.push_back(NoteOff(n.off, n.pitch));
    }
    SortMidiEvents(records);
    RecomputeGaps(records);
    MidiImportStaffNotation(section, 0, 0, 1, {quantum, true, true}).Write(records);
}

TEST(MidiImportStaffNotation, NotesRestsTiesAndTriplets)
{
    struct Case {
        const char* what;
        std::initializer_list<Note> notes;
        const char* columns;
        const char* spans; // of the first bar
    };
    const Case cases[] = {
        {"a dotted half from beat 3, on line 6", {{67, 3072, 7680}}, "2r: 2:G4 | 3:G4 2.r:", "tie6 1@6"},
        {"a dotted half from beat 3, on line -1", {{79, 3072, 7680}}, "2r: 2:G5 | 3:G5 2.r:", "tie1 1@-1"},
        {"a layer ending after two beats gets a half rest", {{67, 0, 3072}}, "2:G4 2r:", ""},
        {"a chord", {{76, 0, 1536}, {72, 0, 1536}, {67, 0, 1536}}, "3:E5,C5,G4 2.r:", ""},
        {"three triplet eighths", {{67, 0, 512}, {69, 512, 1024}, {71, 1024, 1536}}, "4:G4 4:A4 4:B4 2.r:",
         "tuplet 0-2@6-2"},
        {"a quarter tied to a triplet sixteenth opens a triplet with the next note", {{67, 0, 1792}, {69, 1792, 2304}},
         "3:G4 5:G4 4:A4 2r: 4r:", "tie6 0@6, tuplet 1-2@6-1"},
        {"a pitch without a note code is left out", {{115, 0, 1536}, {67, 0, 1536}}, "3:G4 2.r:", ""},
        {"a column whose only pitch has no note code is a rest", {{115, 0, 1536}, {67, 1536, 3072}}, "3r: 3:G4 2r:", ""},
    };
    for (const Case& c : cases) {
        const auto owned = StaffSection();
        WriteVoice(*owned, c.notes);
        EXPECT_EQ(import::StaffLayer(*owned, 0), c.columns) << c.what;
        EXPECT_EQ(import::StaffSpans(owned->BarAt(0, 0, 0)).join(QStringLiteral(", ")), c.spans) << c.what;
    }
}

TEST(MidiImportStaffNotation, TiesOfVoicesSharingAStaffCurveAwayFromTheOtherVoices)
{
    using Voice = MidiImportStaffNotation::Voice;
    struct Case {
        const char* what;
        int layer;
        int layers;
        int pitch;
        const char* tie;
    };
    // A note held over the bar line: under the middle line (G4, line 6) or over it (G5, line -1).
    const Case cases[] = {
        {"alone, under the middle line: under the note", 0, 1, 67, "tie6 1@6"},
        {"alone, over it: over the note", 0, 1, 79, "tie1 1@-1"},
        {"the upper of two voices: over the note", 0, 2, 67, "tie1 1@6"},
        {"the lower of two voices: under the note", 1, 2, 79, "tie6 1@-1"},
        {"an inner voice of three: by its line", 1, 3, 67, "tie6 1@6"},
    };
    for (const Case& c : cases) {
        const auto owned = StaffSection();
        MidiEventList records{NoteOn(3072, c.pitch), NoteOff(7680, c.pitch)};
        RecomputeGaps(records);
        EXPECT_EQ(MidiImportStaffNotation::VoiceOf(c.layer, c.layers) == Voice::Alone, c.layers == 1) << c.what;
        MidiImportStaffNotation(*owned, 0, 0, 1, {48, true, true}, MidiImportStaffNotation::VoiceOf(c.layer, c.layers))
            .Write(records);
        EXPECT_EQ(import::StaffSpans(owned->BarAt(0, 0, 0)).join(QStringLiteral(", ")), c.tie) << c.what;
    }
}

TEST(MidiImportStaffNotation, ANoteOverABarLineIsCutThereWhenTheRestOfTheBarTakesARhythmSign)
{
    // Quantised to 1/8, a quarter from a sixteenth before the bar line: a sixteenth tied to a
    // dotted eighth, not a quarter over the bar line and the dotted eighth struck again.
    const auto owned = StaffSection();
    WriteVoice(*owned, {{67, 5760, 7296}}, {}, 768);
    EXPECT_EQ(import::StaffLayer(*owned, 0), "2.r: 4r: 5:G4 | 4.:G4 2.r:");
    EXPECT_EQ(import::StaffSpans(owned->BarAt(0, 0, 0)), QStringList{"tie6 2@6"});
}

TEST(MidiImportStaffNotation, NotesThatFindNoPlaceAreCountedWithTheirFirstMeasure)
{
    const auto owned = StaffSection();
    // In the second measure a chord of seven, one more than a column takes, and a pitch without a
    // note code; at its end a note struck where the records end.
    MidiEventList records;
    for (const int pitch : {79, 77, 76, 74, 72, 71, 69, 115})
        records.push_back(NoteOn(6144, pitch));
    records.push_back(NoteOff(7680, 79));
    records.push_back(NoteOn(12288, 67));
    SortMidiEvents(records);
    RecomputeGaps(records);
    MidiImportStaffNotation writer(*owned, 0, 0, 1, {48, true, true});
    writer.Write(records);
    EXPECT_EQ(import::StaffLayer(*owned, 0), "1r: | 3:G5,F5,E5,D5,C5,B4 2.r:");
    EXPECT_EQ(writer.LeftOut().notes, 3);
    EXPECT_EQ(writer.LeftOut().firstBar, 1);
}

TEST(MidiImportStaffNotation, RestsStandOnTheMiddleLine)
{
    const auto owned = StaffSection();
    WriteVoice(*owned, {{67, 0, 3072}});
    CBar& bar = owned->BarAt(0, 0, 0);
    bar.SetCurrentColumn(1);
    quint8 sign = 0;
    quint32 flags = 0;
    EXPECT_EQ(bar.GetStaffNote(0, sign, flags, 1), 4);
    EXPECT_EQ(flags & NoteFlags::Rest, NoteFlags::Rest);
}

TEST(MidiImportStaffNotation, ANoteHeldOverABarLineWithATempoChangeStaysANote)
{
    const auto owned = StaffSection();
    WriteVoice(*owned, {{67, 4608, 7680}}, {MetaRecord(6144, Midi::kMetaTempo, 400000)});
    EXPECT_EQ(import::StaffLayer(*owned, 0), "2.r: 3:G4 | 3:G4 2.r:");
    EXPECT_EQ(import::StaffSpans(owned->BarAt(0, 0, 0)), QStringList{"tie6 1@6"});
    EXPECT_EQ(owned->BarAt(0, 0, 1).tempo, 150);
}

TEST(MidiImportStaffNotation, LyricsMeterAndKey)
{
    const auto owned = StaffSection();
    MidiEventRecord ky = MidiEventRecord::Message(0, Midi::kMeta, Midi::kMetaLyric);
    ky.text = "Ky-";
    MidiEventRecord ri = MidiEventRecord::Message(2304, Midi::kMeta, Midi::kMetaLyric);
    ri.text = "ri";
    WriteVoice(*owned, {{67, 0, 2304}, {65, 2304, 4608}},
               {ky, ri, MetaRecord(0, Midi::kMetaTimeSignature, 3 | 4 << 8), MetaRecord(0, Midi::kMetaKeySignature, 1 << 8)});
    const CBar& bar = owned->BarAt(0, 0, 0);
    EXPECT_EQ(import::StaffLayer(*owned, 0), "3.:G4 3.:Fb4") << "a bar of 3/4; in G major 65 is F with a flat";
    EXPECT_EQ(bar.GetColumnText(0), "Ky-");
    EXPECT_EQ(bar.GetColumnText(1), "ri");
    EXPECT_EQ(bar.numericMeter, 3 << 8 | 4);
    EXPECT_EQ(bar.TestBarFlags(BarFlags::MeterMask), BarFlags::NumericMeter);
    EXPECT_EQ(bar.key, 1);
}

// ---- The layout of a track's voices, through the import of a file ----

using namespace smf;
using import::ImportFile;
using import::ImportTest;

const QByteArray kEmptyConductor = Track({});

// Notes of a track struck together at the start and ending one after the other, quarters at 96.
QByteArray Voices(std::initializer_list<int> pitches)
{
    QByteArray body;
    for (const int pitch : pitches)
        body += VarLen(0) + ByteBuilder().bytes({0x90, quint8(pitch), 64});
    for (const int pitch : pitches)
        body += VarLen(96) + ByteBuilder().bytes({0x80, quint8(pitch), 0});
    body += ByteBuilder().bytes({0x00, 0xFF, 0x2F, 0x00});
    return Chunk("MTrk", body);
}

// The first entry as staff notation with a layering and split note.
auto AsNotation(int layering, int splitNote = 0)
{
    return [layering, splitNote](MidiTrackOptions& entries, MidiImportChoices&) {
        entries[0].mode = MidiTrackEntry::StaffNotation;
        entries[0].layering = layering;
        entries[0].splitNote = splitNote;
        return true;
    };
}

std::pair<int, int> StemMode(const CPiece& section, int staff, int layer)
{
    int mode = 0;
    int apply = 0;
    section.GetLayerStemMode(staff, layer, mode, apply);
    return {mode, apply};
}

TEST_F(ImportTest, ThreeVoicesWithTwoLayersPerStaffTakeTwoStavesAndMoveTheLaterTracksDown)
{
    const QByteArray file = File(1, 96, {kEmptyConductor, Voices({76, 67, 60}), Track({On(0, 62), Off(96, 62)})});
    UseOptions(AsNotation(MidiTrackEntry::TwoLayersPerStaff));
    ASSERT_TRUE(ImportFile(section, file)) << Messages().join(", ").toStdString();
    ASSERT_EQ(section.GetStaffCount(), 3);
    EXPECT_EQ(section.Staff(0).lastLayer, 1);
    EXPECT_EQ(section.Staff(1).lastLayer, 0);
    EXPECT_EQ(import::StaffLayer(section, 0, 0), "3:E5 2.r:");
    EXPECT_EQ(import::StaffLayer(section, 0, 1), "2:G4 2r:");
    EXPECT_EQ(import::StaffLayer(section, 1, 0), "2.:C4 3r:");
    EXPECT_EQ(section.BarAt(0, 0, 0).clef, 1) << "from E5 and G4";
    EXPECT_EQ(section.BarAt(1, 0, 0).clef, 8) << "from C4";
    for (const int staff : {0, 1}) {
        EXPECT_EQ(StemMode(section, staff, 0), std::make_pair(LayerStemModes::FixedUp, 1)) << staff;
        EXPECT_EQ(StemMode(section, staff, 1), std::make_pair(LayerStemModes::FixedDown, 1)) << staff;
    }
    EXPECT_EQ(section.GetStaffKind(1), StaffAttributes::StaffNotation);
    EXPECT_EQ(section.GetStaffKind(2), StaffAttributes::Tablature) << "the second track moved down a staff";
    EXPECT_TRUE(import::Staff(section, 2).startsWith("3:")) << import::Staff(section, 2).toStdString();
}

TEST_F(ImportTest, TwoLayersPerStaffKeepTwoVoicesOnOneStaffAndFourOnTwo)
{
    UseOptions(AsNotation(MidiTrackEntry::TwoLayersPerStaff));
    ASSERT_TRUE(ImportFile(section, File(1, 96, {kEmptyConductor, Voices({76, 60})})));
    ASSERT_EQ(section.GetStaffCount(), 1);
    EXPECT_EQ(section.Staff(0).lastLayer, 1);
    EXPECT_EQ(StemMode(section, 0, 0), std::make_pair(LayerStemModes::FixedUp, 1));
    EXPECT_EQ(StemMode(section, 0, 1), std::make_pair(LayerStemModes::FixedDown, 1));

    CPiece four{QString(), QString(), QString()};
    ASSERT_TRUE(ImportFile(four, File(1, 96, {kEmptyConductor, Voices({76, 67, 60, 48})})));
    ASSERT_EQ(four.GetStaffCount(), 2);
    EXPECT_EQ(four.Staff(1).lastLayer, 1);
    EXPECT_EQ(import::StaffLayer(four, 1, 1), "1:C3");
    EXPECT_EQ(four.BarAt(1, 0, 0).clef, 7) << "from C4 and C3";
}

// The way each column's stem points as the layer's mode and the column's reversal decide it: "up",
// "down", "r" for a rest.
QString Stems(const CPiece& section, int staff, int layer, int index)
{
    const CBar& bar = section.BarAt(staff, layer, index);
    const int mode = LayerStemModes::InBar(section, staff, layer, index);
    QStringList stems;
    for (int i = 0; i <= bar.GetLastColumn(); ++i) {
        const BarColumn& c = *bar.GetColumn(i);
        int last = 0;
        while (last + 1 < BarColumn::Staff::kSlots && c[BarColumn::Staff::NoteByte(last + 1)] != BarColumn::kBlank)
            ++last;
        if (c.StaffFlags(0) & NoteFlags::Rest) {
            stems << QStringLiteral("r");
            continue;
        }
        const int top = StaffStep(bar.clef, c[BarColumn::Staff::NoteByte(0)]);
        const int bottom = StaffStep(bar.clef, c[BarColumn::Staff::NoteByte(last)]);
        stems << (LayerStemModes::StemUp(mode, top, bottom, c.StaffFlags(0)) ? QStringLiteral("up") : QStringLiteral("down"));
    }
    return stems.join(u' ');
}

TEST_F(ImportTest, VoicesThatCrossTieAwayFromEachOtherWithTheirStemsApart)
{
    // The upper voice leaves C5 for G3 under the lower voice's C4, the lower voice goes on to D4,
    // and both are held over the bar line: the upper voice's tie curves under its note, the lower
    // voice's over.
    const QByteArray track =
        Track({On(0, 72), On(0, 60), Off(96, 72), On(0, 55), Off(96, 60), On(0, 62), Off(288, 55), Off(0, 62)});
    for (const int layering : {MidiTrackEntry::OneStaff, MidiTrackEntry::TwoLayersPerStaff}) {
        CPiece imported{QString(), QString(), QString()};
        UseOptions(AsNotation(layering));
        ASSERT_TRUE(ImportFile(imported, File(1, 96, {kEmptyConductor, track}))) << layering;
        ASSERT_EQ(imported.Staff(0).lastLayer, 1) << layering;
        const QString upper = import::StaffSpans(imported.BarAt(0, 0, 0)).join(QStringLiteral(", "));
        const QString lower = import::StaffSpans(imported.BarAt(0, 1, 0)).join(QStringLiteral(", "));
        EXPECT_TRUE(upper.startsWith(QStringLiteral("tie6 "))) << layering << ": " << upper.toStdString();
        EXPECT_TRUE(lower.startsWith(QStringLiteral("tie1 "))) << layering << ": " << lower.toStdString();
        EXPECT_EQ(StemMode(imported, 0, 0), std::make_pair(LayerStemModes::FixedUp, 1)) << layering;
        EXPECT_EQ(StemMode(imported, 0, 1), std::make_pair(LayerStemModes::FixedDown, 1)) << layering;
        // While the upper voice's G3 lies under the lower voice, its stem hangs down and the lower
        // voice's D4 stands up; the C4 the other voice passes keeps its layer's way.
        EXPECT_EQ(Stems(imported, 0, 0, 0), "up down") << layering;
        EXPECT_EQ(Stems(imported, 0, 1, 0), "down up") << layering;
    }
}

TEST_F(ImportTest, FourVoicesOnOneStaffStemByWhereTheyLieAndAnInnerTieTakesTheRoomierSide)
{
    // Four voices held over the bar line, each ending at its own time: E6 far over G4, E4 just under
    // it, C3 at the bottom. The voices are spread over the layers as they come, so a voice's stem
    // follows where it lies: the two upper ones up, the two lower ones down. The inner G4's tie
    // curves over it, where the nearest other voice is far, not under it towards the E4.
    const QByteArray track = Track({On(288, 88), On(0, 67), On(0, 64), On(0, 48), Off(192, 88), Off(12, 67),
                                    Off(12, 64), Off(12, 48)});
    UseOptions(AsNotation(MidiTrackEntry::OneStaff));
    ASSERT_TRUE(ImportFile(section, File(1, 96, {kEmptyConductor, track}))) << Messages().join(", ").toStdString();
    ASSERT_EQ(section.Staff(0).lastLayer, 3);
    const auto layerOf = [this](const char* note) {
        for (int layer = 0; layer <= 3; ++layer) {
            if (import::StaffLayer(section, 0, layer).contains(QLatin1StringView(note)))
                return layer;
        }
        return -1;
    };
    const struct {
        const char* note;
        const char* stems;
        const char* tie;
    } kVoices[] = {{"E6", "r up", "tie1 "}, {"G4", "r up", "tie1 "}, {"E4", "r down", "tie6 "}, {"C3", "r down", "tie6 "}};
    for (const auto& voice : kVoices) {
        const int layer = layerOf(voice.note);
        ASSERT_GE(layer, 0) << voice.note << ": " << import::Staff(section, 0).toStdString();
        EXPECT_EQ(Stems(section, 0, layer, 0), voice.stems) << voice.note;
        const QString spans = import::StaffSpans(section.BarAt(0, layer, 0)).join(QStringLiteral(", "));
        EXPECT_TRUE(spans.startsWith(QLatin1StringView(voice.tie))) << voice.note << ": " << spans.toStdString();
    }
}

TEST_F(ImportTest, AGrandStaffDividesAtItsSplitNote)
{
    struct Case {
        const char* split;
        int splitNote;
        int upper;
        int lower;
        const char* upperColumn;
        const char* lowerColumn;
    };
    const Case cases[] = {
        {"c", 0, 61, 60, "3:Db4 2.r:", "3:C4 2.r:"},
        {"G", 5, 56, 55, "3:Ab3 2.r:", "3:G3 2.r:"},
        {"f", -5, 66, 65, "3:Gb4 2.r:", "3:F4 2.r:"},
    };
    for (const Case& c : cases) {
        UseOptions(AsNotation(MidiTrackEntry::GrandStaff, c.splitNote));
        CPiece target{QString(), QString(), QString()};
        const QByteArray file =
            File(1, 96, {kEmptyConductor, Track({On(0, c.upper), On(0, c.lower), Off(96, c.upper), Off(0, c.lower)})});
        ASSERT_TRUE(ImportFile(target, file)) << c.split;
        ASSERT_EQ(target.GetStaffCount(), 2) << c.split;
        EXPECT_EQ(import::StaffLayer(target, 0), c.upperColumn) << c.split;
        EXPECT_EQ(import::StaffLayer(target, 1), c.lowerColumn) << c.split;
        EXPECT_EQ(target.BarAt(0, 0, 0).clef, 1) << c.split;
        EXPECT_EQ(target.BarAt(1, 0, 0).clef, 7) << c.split;
    }
}

TEST_F(ImportTest, AtTheLastPossibleStaffTheVoicesStayLayersOfOneStaff)
{
    QList<QByteArray> tracks{kEmptyConductor, Track({On(0, 72), On(0, 48), Off(96, 72), Off(96, 48)})};
    for (int t = 1; t < CPiece::kMaxStaves; ++t)
        tracks << Track({On(0, 60), Off(96, 60)});
    UseOptions(AsNotation(MidiTrackEntry::GrandStaff));
    ASSERT_TRUE(ImportFile(section, File(1, 96, tracks)));
    ASSERT_EQ(section.GetStaffCount(), CPiece::kMaxStaves);
    EXPECT_EQ(section.Staff(0).lastLayer, 1);
    EXPECT_EQ(import::StaffLayer(section, 0, 0), "3:C5 2.r:");
    EXPECT_EQ(import::StaffLayer(section, 0, 1), "2:C3 2r:");
    EXPECT_EQ(section.GetStaffKind(1), StaffAttributes::Tablature);
}

TEST_F(ImportTest, LyricsLandOnTheirNotesAndNeighboursAreRespelled)
{
    const QByteArray file = File(1, 96, {kEmptyConductor, Track({Meta(0, 5, "Ky"), On(0, 61), Off(96, 61), Meta(0, 5, "rie "),
                                                                 On(0, 62), Off(96, 62)})});
    UseOptions(AsNotation(MidiTrackEntry::OneStaff));
    ASSERT_TRUE(ImportFile(section, file));
    EXPECT_EQ(import::StaffLayer(section, 0), "3:C#4 3:D4 2r:") << "D flat before D is C sharp";
    EXPECT_EQ(section.BarAt(0, 0, 0).GetColumnText(0), "Ky-");
    EXPECT_EQ(section.BarAt(0, 0, 0).GetColumnText(1), "rie");
}

// Every note struck in a file: "tick pitch" at 384 ticks per quarter, in time order.
QStringList NotesStruck(const QByteArray& bytes)
{
    const independent::File file = independent::Reader(bytes).Parse();
    QStringList notes;
    for (const QList<independent::Event>& track : file.tracks) {
        for (const independent::Event& e : track) {
            if ((e.status & 0xF0) == 0x90 && e.data.size() == 2 && e.data[1] != 0)
                notes << QStringLiteral("%1 %2").arg(e.tick * 384 / file.division, 5).arg(int(e.data[0]));
        }
    }
    notes.sort();
    return notes;
}

TEST_F(ImportTest, ANoteStruckAgainWhileItSoundsIsImportedOnceEachTime)
{
    // Two voices: G4 held from the start under B flat and A; the upper voice strikes G4 again while
    // the held one still sounds (the file ends it later) and goes on to C5; then a chord, which
    // goes to the voice of the held G4.
    const QByteArray file =
        File(1, 96, {kEmptyConductor, Track({On(0, 70), On(0, 67), Off(96, 70), On(0, 69), Off(48, 69), On(0, 67), Off(48, 67),
                                             On(0, 72), Off(192, 67), On(0, 64), On(0, 60), Off(96, 64), Off(0, 60), Off(96, 72)})});
    UseOptions(AsNotation(MidiTrackEntry::OneStaff));
    ASSERT_TRUE(ImportFile(section, file));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(", ").toStdString();
    MemoryFile written;
    ASSERT_EQ(GenerateMidi(section, {}, nullptr, nullptr, &written), 1);
    EXPECT_EQ(NotesStruck(written.Data()), NotesStruck(file));
    EXPECT_EQ(import::StaffLayer(section, 0, 0), "3:Bb4 4:A4 4:G4 2:C5 | 2:C5 2r:");
    EXPECT_EQ(import::StaffLayer(section, 0, 1), "3.:G4 2r: 4r: | 3:E4,C4 2.r:") << "the held G4 ends where it is struck again";
}

TEST_F(ImportTest, LeftOutLyricsStayOut)
{
    const QByteArray file = File(1, 96, {kEmptyConductor, Track({Meta(0, 5, "Ky"), On(0, 67), Off(96, 67)})});
    UseOptions([](MidiTrackOptions& entries, MidiImportChoices&) {
        entries[0].mode = MidiTrackEntry::StaffNotation;
        entries[0].lyrics = MidiTrackEntry::LyricsLeftOut;
        return true;
    });
    ASSERT_TRUE(ImportFile(section, file));
    EXPECT_EQ(section.BarAt(0, 0, 0).GetColumnText(0), QString());
}

} // namespace
