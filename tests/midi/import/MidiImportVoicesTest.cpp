// The division of a staff's notes into voices, and the clef a voice's notes choose.
#include "midi/import/MidiImportRecords.h"
#include "midi/import/MidiImportVoices.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace MidiImport;

// A note from a tick to a tick; without an end it never gets its note off.
struct Note {
    int pitch;
    qint32 on;
    // Tick 0 counts as an end, so the mark for no end has to be negative.
    qint32 off = -1;
};

MidiEventList Records(std::initializer_list<Note> notes, std::initializer_list<MidiEventRecord> others = {})
{
    MidiEventList records(others);
    for (const Note& n : notes) {
        records.push_back(MidiEventRecord::Message(n.on, 0x90, quint8(n.pitch), 64));
        if (n.off >= 0)
            records.push_back(MidiEventRecord::Message(n.off, 0x80, quint8(n.pitch), 0));
    }
    // The loop writes a note's on and off side by side, so the ticks run back and forth between
    // notes until this sort puts them in time order for Divide.
    SortMidiEvents(records);
    return records;
}

// Each voice in use as its records: "on 60@0", "off 60@384", "lyric Ky@0", "meta@0".
QStringList Voices(const MidiImportVoices& voices)
{
    QStringList result;
    // An unexpected extra voice makes the list longer, so it fails the comparison even when it
    // holds no records.
    for (int v = 0; v < voices.used; ++v) {
        QStringList records;
        for (const MidiEventRecord& r : voices.voices[size_t(v)]) {
            if (IsNoteOn(r))
                records << QStringLiteral("on %1@%2").arg(r.data1).arg(r.tick);
            else if (IsNoteOff(r))
                records << QStringLiteral("off %1@%2").arg(r.data1).arg(r.tick);
            else if (IsMeta(r, Midi::kMetaLyric))
                records << QStringLiteral("lyric %1@%2").arg(QString::fromLatin1(r.text)).arg(r.tick);
            else
                records << QStringLiteral("meta@%1").arg(r.tick);
        }
        result << records.join(u' ');
    }
    return result;
}

MidiEventRecord Lyric(qint32 tick, const char* text)
{
    MidiEventRecord r = MidiEventRecord::Message(tick, Midi::kMeta, Midi::kMetaLyric);
    r.text = text;
    return r;
}

MidiImportVoices::Pass Polyphonic() { return {}; }
MidiImportVoices::Pass Monophonic()
{
    MidiImportVoices::Pass pass;
    pass.monophonic = true;
    return pass;
}

TEST(MidiImportVoices, ChordsLinesAndTheFourthVoice)
{
    struct Case {
        const char* what;
        MidiEventList records;
        MidiImportVoices::Pass pass;
        QStringList voices;
    };
    // A chord gets a single note off, so off 64@384 ends 60 as well. 70 at 768 is nearer to 72
    // than to 48, yet it takes the second voice, where 48 ended at that very tick; 50 at 1152
    // continues nothing, so the distance decides, 2 against 22. When 67 is struck again at 576,
    // the note off at 768 ends the new note and the one at 1536 finds nothing left to end. The
    // chord in the fourth voice lasts until its later note ends, at 500 and not 400.
    const Case cases[] = {
        {"a chord ending together is one chord", Records({{64, 0, 384}, {60, 0, 384}}), Polyphonic(),
         {"on 64@0 on 60@0 off 64@384"}},
        {"a chord ending apart is two voices", Records({{64, 0, 384}, {60, 0, 768}}), Polyphonic(),
         {"on 64@0 off 64@384", "on 60@0 off 60@768"}},
        {"C3 with C5, polyphonic", Records({{72, 0, 384}, {48, 0, 384}}), Polyphonic(),
         {"on 72@0 off 72@384", "on 48@0 off 48@384"}},
        {"C3 with C5, monophonic", Records({{72, 0, 384}, {48, 0, 384}}), Monophonic(),
         {"on 72@0 on 48@0 off 72@384"}},
        {"a line that goes on where it ended keeps its voice while a nearer one is free",
         Records({{72, 0, 384}, {48, 0, 768}, {70, 768, 1152}}), Polyphonic(),
         {"on 72@0 off 72@384", "on 48@0 off 48@768 on 70@768 off 70@1152"}},
        {"otherwise the free voice whose last note is nearest",
         Records({{72, 0, 384}, {48, 0, 768}, {50, 1152, 1536}}), Polyphonic(),
         {"on 72@0 off 72@384", "on 48@0 off 48@768 on 50@1152 off 50@1536"}},
        {"a note struck again in another voice while it sounds ends there",
         Records({{70, 0, 384}, {67, 0, 768}, {69, 384, 576}, {67, 576, 1536}}), Polyphonic(),
         {"on 70@0 off 70@384 on 69@384 off 69@576 on 67@576 off 67@768", "on 67@0 off 67@576"}},
        {"a fifth voice joins the fourth as a chord",
         Records({{76, 0, 100}, {72, 0, 200}, {67, 0, 300}, {64, 0, 400}, {60, 0, 500}}), Polyphonic(),
         {"on 76@0 off 76@100", "on 72@0 off 72@200", "on 67@0 off 67@300", "on 64@0 on 60@0 off 60@500"}},
        {"meta records go to every voice", Records({{64, 0, 384}, {60, 0, 768}}, {MidiImport::MetaRecord(0, Midi::kMetaTempo, 500000)}),
         Polyphonic(), {"meta@0 on 64@0 off 64@384", "meta@0 on 60@0 off 60@768"}},
        {"a syllable goes with the first note struck at its time",
         Records({{72, 0, 384}, {60, 0, 768}, {62, 768, 1152}}, {Lyric(0, "Ky-"), Lyric(768, "ri-"), Lyric(1152, "e")}),
         Polyphonic(), {"lyric Ky-@0 on 72@0 off 72@384 lyric e@1152", "on 60@0 off 60@768 lyric ri-@768 on 62@768 off 62@1152"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Voices(MidiImportVoices::Divide(c.records, c.pass)), c.voices) << c.what;
}

TEST(MidiImportVoices, NotesThatLoseTheirNoteOffsOrCountManyFreeTheirVoice)
{
    // The same pitch struck again and again without a note off stays in one voice, each note ending
    // where the next begins.
    const MidiEventList restruck = Records({{60, 0}, {60, 384}, {60, 768}});
    // The list holds no note offs, so the two seen here are made by Divide. The last note has no
    // successor to end it and stays open.
    EXPECT_EQ(Voices(MidiImportVoices::Divide(restruck, Polyphonic())),
              QStringList{"on 60@0 off 60@384 on 60@384 off 60@768 on 60@768"});
    // A chord of eight notes ending together: six in a voice, as many as a column takes, the rest
    // in the next; both voices are free when they end.
    const MidiEventList wide = Records({{67, 0, 384}, {66, 0, 384}, {65, 0, 384}, {64, 0, 384}, {63, 0, 384},
                                        {62, 0, 384}, {61, 0, 384}, {60, 0, 384}, {70, 768, 1152}});
    // The first voice's note off names only 67, yet it has to end all six notes, or 70 could not
    // enter that voice at 768.
    EXPECT_EQ(Voices(MidiImportVoices::Divide(wide, Polyphonic())),
              (QStringList{"on 67@0 on 66@0 on 65@0 on 64@0 on 63@0 on 62@0 off 67@384 on 70@768 off 70@1152",
                           "on 61@0 on 60@0 off 61@384"}));
    // A note off that no voice sounds is dropped.
    const MidiEventList stray = Records({{60, 0, 384}}, {MidiEventRecord::Message(200, 0x80, 62, 0)});
    // The note off for 62 falls while 60 is sounding. It is matched by pitch, so 60 still lasts
    // until 384.
    EXPECT_EQ(Voices(MidiImportVoices::Divide(stray, Polyphonic())),
              QStringList{"on 60@0 off 60@384"});
}

TEST(MidiImportVoices, AGrandStaffDividesThePitches)
{
    // Both pitch limits include their own value, so 60 and 61 part with no note lost or doubled.
    // The syllable at 768 has no note to go with, and the lower pass declines it so that it is not
    // set on both staves. 60 and 48, an octave apart, still form one chord in a polyphonic pass,
    // unlike the two octaves in the table above.
    const MidiEventList records = Records({{72, 0, 384}, {61, 0, 384}, {60, 0, 384}, {48, 0, 384}}, {Lyric(768, "la")});
    MidiImportVoices::Pass upper;
    upper.lowestPitch = 61;
    MidiImportVoices::Pass lower;
    lower.highestPitch = 60;
    lower.takesLoneLyrics = false;
    EXPECT_EQ(Voices(MidiImportVoices::Divide(records, upper)), QStringList{"on 72@0 on 61@0 off 72@384 lyric la@768"});
    EXPECT_EQ(Voices(MidiImportVoices::Divide(records, lower)), QStringList{"on 60@0 on 48@0 off 60@384"});
}

TEST(MidiImportVoices, TheClefFollowsTheAveragePitch)
{
    // The averages on each side of a change are tested: 56 is the last for clef 7, and 57 to 63
    // give clef 8.
    struct Case {
        int average;
        int clef;
    };
    for (const Case& c : {Case{50, 7}, Case{56, 7}, Case{57, 8}, Case{60, 8}, Case{63, 8}, Case{64, 1}, Case{70, 1}})
        EXPECT_EQ(MidiImportVoices::ClefOfAverage(c.average), c.clef) << c.average;
    // 70 and 50 end apart and make two voices; 51 starts where 50 ended and joins the second. Clef
    // takes a first and a last voice, both included. Voices 2 and 3 hold no notes and add nothing,
    // so the range 0 to 3 gives 171 / 3 = 57, the lowest average for clef 8.
    const MidiImportVoices voices = MidiImportVoices::Divide(Records({{70, 0, 384}, {50, 0, 768}, {51, 768, 900}}), Polyphonic());
    ASSERT_EQ(voices.used, 2);
    EXPECT_EQ(voices.Clef(0, 0), 1);
    EXPECT_EQ(voices.Clef(1, 1), 7) << "(50 + 51) / 2";
    EXPECT_EQ(voices.Clef(0, 3), 8) << "(70 + 50 + 51) / 3";
    // There is no average without notes, so this range has to get a fixed answer, clef 1, and not
    // a division by zero.
    EXPECT_EQ(voices.Clef(2, 3), 1) << "voices without notes";
}

} // namespace
