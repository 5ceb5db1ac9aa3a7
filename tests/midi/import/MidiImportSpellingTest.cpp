// How the import spells pitches from the key in force, checked against the generator's reading of
// note codes, and the respelling of neighbouring notes at the end of a file import.
#include "midi/MidiImportFixture.h"

#include "midi/import/MidiImportRecords.h"
#include "midi/import/MidiImportSpelling.h"
#include "midi/import/MidiImportStaffNotation.h"
#include "midi/generation/MidiStaffNotation.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/KeyCode.h"
#include "model/sections/StaffAttributes.h"

namespace {

using namespace MidiImport;
namespace Spelling = MidiImportSpelling;
using NoteFlags::Flat;
using NoteFlags::Sharp;

// Checks how pitches become note codes with accidentals, and how a note's spelling gives way to
// its neighbours. A note code counts scale steps from middle C at 0, and an accidental shifts the
// key's own degree by a semitone, so a pitch follows from code, flags and key together. The tests
// go from single spellings, through a round trip from MIDI records to staff lines and back, to
// columns built by hand and respelled in place. Staff contents are compared as short text, a
// rhythm digit and note names for a column.
std::unique_ptr<CPiece> StaffSection()
{
    auto section = std::make_unique<CPiece>(QString(), QString(), QString());
    // The constructor already makes a staff, so it is cleared first and the staff-notation staff
    // becomes staff 0, where the tests look.
    section->RemoveAll();
    section->AddStaff(StaffAttributes::StaffNotation);
    return section;
}

TEST(MidiImportSpelling, ChromaticPitchesTakeTheAccidentalTheKeyLeavesFree)
{
    // Keys count sharps as positive and flats as negative, with minor keys ten further from zero:
    // 11 is E minor with one sharp, -13 C minor with three flats. An accidental of 0 means that
    // the key alone gives the pitch. In F major the B degree is 70, so 71 is code 6 with Sharp,
    // though it sounds as B natural.
    struct Case {
        const char* what;
        int key;
        int pitch;
        int code;
        quint32 accidental;
    };
    const Case cases[] = {
        {"C major: 60 is middle C", 0, 60, 0, 0},
        {"C major: 61 is D flat", 0, 61, 1, Flat},
        {"C major: 66 is G flat", 0, 66, 4, Flat},
        {"C major: 59 is the B below", 0, 59, -1, 0},
        {"G major: 63 is D sharp, E being natural", 1, 63, 1, Sharp},
        {"G major: 65 is the F degree with a flat, F being sharp in the key", 1, 65, 3, Flat},
        {"G major: 66 is the key's F sharp", 1, 66, 3, 0},
        {"F major: 71 is the B degree with a sharp", -1, 71, 6, Sharp},
        {"A minor: 61 is C sharp", 10, 61, 0, Sharp},
        {"E minor: 63 is D sharp", 11, 63, 1, Sharp},
        {"D minor: 61 is D flat", -11, 61, 1, Flat},
        {"C minor: 71 is the B degree with a sharp", -13, 71, 6, Sharp},
        {"C sharp major: 60 is B sharp below", 7, 60, -1, 0},
        {"C flat major: 71 is the C flat above", -7, 71, 7, 0},
        {"C flat major: 65 is the F degree with a sharp", -7, 65, 3, Sharp},
        {"G flat major: 71 is the C flat above", -6, 71, 7, 0},
        {"G flat major: 64 is the E degree with a sharp", -6, 64, 2, Sharp},
    };
    for (const Case& c : cases) {
        const std::optional<Spelling::Spelled> spelled = Spelling::Spell(c.pitch, c.key);
        // Ends the test on an empty result, since the next lines dereference it.
        ASSERT_TRUE(spelled) << c.what;
        EXPECT_EQ(spelled->noteCode, c.code) << c.what;
        EXPECT_EQ(spelled->accidental, c.accidental) << c.what;
    }
    // A scale runs by degree from C to B, so it can leave the octave from 60 to 71: C flat gives
    // 59, B sharp 72.
    EXPECT_EQ(Spelling::KeyScale(1), (Spelling::Scale{60, 62, 64, 66, 67, 69, 71}));
    EXPECT_EQ(Spelling::KeyScale(-6), (Spelling::Scale{59, 61, 63, 65, 66, 68, 70})) << "C flat, not the B of F sharp major";
    EXPECT_EQ(Spelling::KeyScale(7), (Spelling::Scale{61, 63, 65, 66, 68, 70, 72}));
    // 115 lies 55 semitones over middle C, four octaves and a fifth, so its code would be 4 * 7 +
    // 4 = 32.
    EXPECT_FALSE(Spelling::Spell(115, 0)) << "G8's note code is the empty-slot marker";
    EXPECT_TRUE(Spelling::Spell(0, 0));
    EXPECT_TRUE(Spelling::Spell(127, 0));
}

// Every pitch of a piano's range, written by the import into a staff of each clef in each key and
// read back as the generator reads notes, is the pitch written.
TEST(MidiImportSpelling, EveryPitchComesBackThroughTheGeneratorInEveryKeyAndClef)
{
    constexpr int kLowest = 21;
    constexpr int kHighest = 108;
    for (int sharps = -KeyCode::MaxAccidentals; sharps <= KeyCode::MaxAccidentals; ++sharps) {
        for (const int clef : {1, 7, 8}) {
            const auto owned = StaffSection();
            CPiece& section = *owned;
            // The count of sharps sits in the second byte, over a low byte of 0 for major. Passing
            // through quint8 keeps a negative count within its byte: -3 becomes 0xFD00, with no
            // sign bits above it.
            MidiEventList records{MetaRecord(0, Midi::kMetaKeySignature, quint32(quint8(qint8(sharps))) << 8)};
            for (int pitch = kLowest; pitch <= kHighest; ++pitch) {
                // The quarters follow without a gap, and 88 pitches fill 22 bars of four exactly,
                // so no rest column disturbs the count when reading back.
                const qint32 on = (pitch - kLowest) * kQuarter;
                records.push_back(MidiEventRecord::Message(on, 0x90, quint8(pitch), 64));
                records.push_back(MidiEventRecord::Message(on + kQuarter, 0x80, quint8(pitch), 0));
            }
            SortMidiEvents(records);
            RecomputeGaps(records);
            MidiImportStaffNotation(section, 0, 0, clef, {48, true, true}).Write(records);

            int expected = kLowest;
            int key = 0;
            for (const auto& bar : section.Layer(0, 0)) {
                // A key stays in force through later bars that carry none.
                if (KeyCode::IsKey(bar->key))
                    key = bar->key;
                for (int c = 0; c <= bar->GetLastColumn(); ++c) {
                    bar->SetCurrentColumn(c);
                    quint8 sign = 0;
                    quint32 flags = 0;
                    const int line = bar->GetStaffNote(0, sign, flags, clef);
                    ASSERT_NE(line, CBar::kNoStaffNote) << "key " << sharps << " clef " << clef << " pitch " << expected;
                    EXPECT_EQ(MidiStaffNotation::Pitch(ClefStep(clef) - line, flags, key), expected)
                        << "key " << sharps << " clef " << clef;
                    ++expected;
                }
            }
            // Catches notes missing at the end, which the comparisons inside the loop never reach.
            EXPECT_EQ(expected, kHighest + 1) << "key " << sharps << " clef " << clef;
        }
    }
}

// A staff-notation column of quarter notes: note codes with their own accidentals.
BarColumn Notes(std::initializer_list<std::pair<int, quint32>> notes)
{
    BarColumn c = BarColumn::BlankStaff();
    c[BarColumn::kRhythmByte] = '3';
    int slot = 0;
    for (const auto& [code, flags] : notes) {
        c[BarColumn::Staff::NoteByte(slot)] = quint8(code);
        // The slot advances only after code and flags are both stored, so they stay together.
        // Callers list the highest note of a chord first.
        c.SetStaffFlags(slot++, flags);
    }
    return c;
}

BarColumn Rest()
{
    // A rest is a note slot with a flag; code 6 puts it on the treble clef's middle line.
    BarColumn c = Notes({{6, 0}});
    c.SetStaffFlags(0, NoteFlags::Rest);
    return c;
}

void SetColumns(CBar& bar, std::initializer_list<BarColumn> columns)
{
    bar.RemoveAll();
    for (const BarColumn& c : columns)
        bar.SetColumnText(bar.AppendColumn(c), QString());
}

TEST(MidiImportSpelling, NeighbouringNotesAreRespelledWithoutChangingTheirPitch)
{
    const BarColumn db = Notes({{1, Flat}});
    const BarColumn d = Notes({{1, 0}});
    const BarColumn cs = Notes({{0, Sharp}});
    const BarColumn c = Notes({{0, 0}});
    struct Case {
        const char* what;
        std::initializer_list<BarColumn> columns;
        const char* respelled;
    };
    // D flat and C sharp can change places because 62 - 1 equals 60 + 1, while F flat is 64 and E
    // sharp 65. Between two notes of equal pitch the later one takes the spelling of the earlier.
    const Case cases[] = {
        {"D flat before D", {db, d}, "3:C#4 3:D4"},
        {"D before D flat", {d, db}, "3:D4 3:C#4"},
        {"C sharp before C", {cs, c}, "3:Db4 3:C4"},
        {"C before C sharp", {c, cs}, "3:C4 3:Db4"},
        {"C sharp before D flat", {cs, db}, "3:C#4 3:C#4"},
        {"D flat before C sharp", {db, cs}, "3:Db4 3:Db4"},
        {"a rest parts them", {db, Rest(), d}, "3:Db4 3r: 3:D4"},
        {"F flat as E sharp would be another pitch", {Notes({{3, Flat}}), Notes({{3, 0}})}, "3:Fb4 3:F4"},
        {"C sharp would share a step with the chord's C", {Notes({{1, Flat}, {0, 0}}), d}, "3:Db4,C4 3:D4"},
        {"G sharp 8 would take the empty-slot marker", {Notes({{33, Flat}}), Notes({{33, 0}})}, "3:Ab8 3:A8"},
    };
    for (const Case& k : cases) {
        const auto owned = StaffSection();
        CPiece& section = *owned;
        SetColumns(section.BarAt(0, 0, 0), k.columns);
        Spelling::Respell(section, 0);
        EXPECT_EQ(import::StaffLayer(section, 0), k.respelled) << k.what;
    }
}

TEST(MidiImportSpelling, RespellingReachesOverBarLinesAndLeavesTiedNotes)
{
    const auto owned = StaffSection();
    CPiece& section = *owned;
    section.AppendBar();
    // D flat tied to D flat, then D, D flat; in the next bar D flat again.
    SetColumns(section.BarAt(0, 0, 0), {Notes({{1, Flat}}), Notes({{1, Flat}}), Notes({{1, 0}}), Notes({{1, Flat}})});
    // The tie starts at column 0 on the line of the D degree, 10 - 1 = 9 in the treble clef.
    section.BarAt(0, 0, 0).AddSpan(0, ClefStep(1) - 1, 1, 0, SpanKind::SlurOtherSide, 0, 0, 0, 0, 0);
    SetColumns(section.BarAt(0, 0, 1), {Notes({{1, Flat}})});
    Spelling::Respell(section, 0);
    // The second D flat stands right before D and would become C sharp but for its tie. The one
    // after the bar line has no D beside it and follows the C sharp before it.
    EXPECT_EQ(import::StaffLayer(section, 0), "3:Db4 3:Db4 3:D4 3:C#4 | 3:C#4");
}

} // namespace
