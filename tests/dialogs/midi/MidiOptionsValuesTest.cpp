// The MIDI Options values: read from a section without changing it, written back into every
// staff and first measure, and shared by the staves of one channel.
#include "MidiOptionsFixture.h"
#include "dialogs/DialogTesting.h"
#include "model/PieceFixtures.h"

#include "dialogs/midi/MidiOptionsValues.h"
#include "midi/generation/MidiPlaybackProfile.h"
#include "model/document/ProfileSections.h"

namespace {

using MidiOptionsValuesTest = DialogTest;

// Turns a braced list into a vector, since EXPECT_EQ cannot take a bare braced list as an
// argument.
std::vector<MidiStaffValues> Staves(std::initializer_list<MidiStaffValues> staves) { return staves; }

TEST_F(MidiOptionsValuesTest, ReadingTakesEveryStaffAndTheDefaultTempoAndLeavesTheSectionAsItWas)
{
    const auto piece = Consort();
    // The stored bytes of the whole section are the measure of "unchanged", so a write to any
    // stored field shows, not only one to the fields checked here.
    const QByteArray before = piece_test::Stored(*piece);

    const MidiOptionsValues values = MidiOptionsValues::Read(*piece, 1);

    EXPECT_EQ(values.staff, 1);
    EXPECT_EQ(values.staves, Staves({{1, 24, 0, 0, 20}, {2, 52, 3, 12, 90}, {2, 52, 3, -12, 90}}));
    // The measures hold tempo 0, which means none is set. The reader puts 120 in the values only
    // and leaves the 0 where it is.
    EXPECT_EQ(values.tempo, 120) << "no tempo in the first measure";
    EXPECT_EQ(values.beatCode, 4) << "counted in quarter notes";
    EXPECT_EQ(values.volume, MidiPlaybackProfile::kPlaybackVolumeDefault);
    EXPECT_EQ(piece_test::Stored(*piece), before) << "the default tempo is not written on reading";
    EXPECT_FALSE(Profile::Instance().Contains(ProfileSection::kDefaults, MidiPlaybackProfile::kPlaybackVolume));
}

TEST_F(MidiOptionsValuesTest, ReadingTakesTheTempoOfTheShownStaffsLayer)
{
    const auto piece = Consort();
    // The voice has two layers, with 60 in the first and 72 in the second. Making the second
    // current tells a reader that follows the current layer from one that takes layer 0.
    piece->Staff(1).currentLayer = 1;
    piece->BarAt(1, 0, 0).tempo = 60;
    piece->BarAt(1, 1, 0).tempo = 72;
    piece->BarAt(1, 1, 0).beatCode = 2;
    // 200 does not fit a MIDI velocity, which ends at 127, so the value read is cut to 127.
    Profile::Instance().WriteInt(ProfileSection::kDefaults, MidiPlaybackProfile::kPlaybackVolume, 200);

    const MidiOptionsValues values = MidiOptionsValues::Read(*piece, 1);
    EXPECT_EQ(values.tempo, 72);
    EXPECT_EQ(values.beatCode, 2);
    EXPECT_EQ(values.volume, 127) << "a stored volume beyond a velocity";
    // The section's staves are 0 to 2, so an index of 7 is brought down to 2 instead of reaching
    // past the end.
    EXPECT_EQ(MidiOptionsValues::Read(*piece, 7).staff, 2) << "a staff beyond the section shows the last";
}

TEST_F(MidiOptionsValuesTest, WritingSetsEveryFirstMeasureEveryStaffAndTheVolume)
{
    const auto piece = Consort();
    const MidiOptionsValues shown = MidiOptionsValues::Read(*piece, 0);
    MidiOptionsValues values = shown;
    values.tempo = 66;
    values.beatCode = 2;
    values.volume = 101;
    // The staves get values at the ends of their ranges: channels 16 and 0, program and bank 127
    // and 0, transposition 24 and -24, pan 0 and 127. A field too narrow, or one that loses its
    // sign, would fail when read back.
    values.staves = Staves({{16, 127, 127, 24, 0}, {0, 0, 0, -24, 127}, {3, 40, 1, 0, 64}});

    values.Write(*piece, shown);

    for (int staff = 0; staff < piece->GetStaffCount(); ++staff) {
        // lastLayer is an index and not a count, so the loop includes it; the voice has layers 0
        // and 1.
        for (int layer = 0; layer <= piece->Staff(staff).lastLayer; ++layer) {
            EXPECT_EQ(piece->BarAt(staff, layer, 0).tempo, 66) << "staff " << staff << " layer " << layer;
            EXPECT_EQ(piece->BarAt(staff, layer, 0).beatCode, 2) << "staff " << staff << " layer " << layer;
            // The second measure keeps 0: the tempo is set where the piece begins and not repeated
            // in later measures.
            EXPECT_EQ(piece->BarAt(staff, layer, 1).tempo, 0) << "only the first measure";
        }
    }
    EXPECT_EQ(MidiOptionsValues::Read(*piece, 0).staves, values.staves) << "read back as written";
    // Channel 16 is the byte 0x10, program and bank are 0x7F each, and the lowest byte is the
    // staff's kind, here 0. Writing must replace the three upper bytes and keep the lowest.
    EXPECT_EQ(piece->Staff(0).attributes, 0x7F7F1000u) << "channel, program and bank; the kind stays";
    // Channel, program and bank are all 0 here, so only the kind in the lowest byte is left.
    EXPECT_EQ(piece->Staff(1).attributes, 0x00000001u) << "staff notation, not played";
    EXPECT_EQ(piece->Staff(1).transposition, -24);
    EXPECT_EQ(Profile::Instance().GetInt(ProfileSection::kDefaults, MidiPlaybackProfile::kPlaybackVolume, 0), 101);
}

// Staves on one channel share its program, bank and pan, so that playback sends one of each.
TEST_F(MidiOptionsValuesTest, StavesOnOneChannelShareProgramBankAndPan)
{
    const auto piece = Consort();
    struct Case {
        const char* edit;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*apply)(MidiOptionsValues&);
        std::vector<MidiStaffValues> expected;
    };
    const Case cases[] = {
        {"the lute joins channel 2 and takes the voice's settings; its transposition stays",
         [](MidiOptionsValues& v) { v.SetChannel(0, 2); },
         {{2, 52, 3, 0, 90}, {2, 52, 3, 12, 90}, {2, 52, 3, -12, 90}}},
        {"the bass joins channel 1 and takes the lute's", [](MidiOptionsValues& v) { v.SetChannel(2, 1); },
         {{1, 24, 0, 0, 20}, {2, 52, 3, 12, 90}, {1, 24, 0, -12, 20}}},
        {"the voice's program reaches the bass", [](MidiOptionsValues& v) { v.SetProgram(1, 70); },
         {{1, 24, 0, 0, 20}, {2, 70, 3, 12, 90}, {2, 70, 3, -12, 90}}},
        {"the bass's bank reaches the voice", [](MidiOptionsValues& v) { v.SetBank(2, 9); },
         {{1, 24, 0, 0, 20}, {2, 52, 9, 12, 90}, {2, 52, 9, -12, 90}}},
        {"the bass's pan reaches the voice", [](MidiOptionsValues& v) { v.SetPan(2, 5); },
         {{1, 24, 0, 0, 20}, {2, 52, 3, 12, 5}, {2, 52, 3, -12, 5}}},
        {"the lute's program stays its own", [](MidiOptionsValues& v) { v.SetProgram(0, 25); },
         {{1, 25, 0, 0, 20}, {2, 52, 3, 12, 90}, {2, 52, 3, -12, 90}}},
        {"staves not played share nothing",
         [](MidiOptionsValues& v) {
             // Channel 0 means not played, so the voice keeps program 52 and pan 90 on joining the
             // lute there. The program 1 then set reaches only the voice, and the pan 0 only the
             // lute.
             v.SetChannel(0, 0);
             v.SetChannel(1, 0);
             v.SetProgram(1, 1);
             v.SetPan(0, 0);
         },
         {{0, 24, 0, 0, 0}, {0, 1, 3, 12, 90}, {2, 52, 3, -12, 90}}},
    };
    for (const Case& c : cases) {
        // The values are read anew for each case and never written, so no case sees the edits of
        // the one before.
        MidiOptionsValues values = MidiOptionsValues::Read(*piece, 0);
        c.apply(values);
        EXPECT_EQ(values.staves, c.expected) << c.edit;
    }
}

// What is written is what differs from the values shown: a staff whose settings stayed keeps its
// record, and a tempo that stayed is written into no measure.
TEST_F(MidiOptionsValuesTest, WritingLeavesWhatWasOnlyShown)
{
    const auto piece = Consort();
    piece->BarAt(0, 0, 0).tempo = 96;
    piece->BarAt(0, 0, 0).beatCode = 3;
    const QByteArray before = piece_test::Stored(*piece);
    // Staff 1 is shown, but its own first measure has no tempo. The reader then takes 96 and beat
    // code 3 from staff 0 before it would fall back on 120.
    const MidiOptionsValues shown = MidiOptionsValues::Read(*piece, 1);
    EXPECT_EQ(shown.tempo, 96) << "the first measure's tempo, from the staff that has it";
    EXPECT_EQ(shown.beatCode, 3);

    MidiOptionsValues values = shown;
    // Which staff is shown is a matter of the dialog alone, so a change of it must not alter one
    // stored byte.
    values.staff = 2;
    values.Write(*piece, shown);
    EXPECT_EQ(piece_test::Stored(*piece), before) << "only looked at";

    values.staves[1].pan = 10;
    // Compared with the same shown values, only the pan of staff 1 differs. The 96 shown came from
    // staff 0, and writing it here would give staff 1 a tempo it never had.
    values.Write(*piece, shown);
    EXPECT_EQ(piece->Staff(1).pan, 10);
    EXPECT_EQ(piece->BarAt(1, 0, 0).tempo, 0) << "the tempo stayed";
}

} // namespace
