// Options > MIDI Options from the view: what the dialog is given, and what its answer writes into
// the view, the section and the profile.
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "midi/generation/MidiPlaybackProfile.h"
#include "model/document/ProfileSections.h"
#include "model/sections/StaffAttributes.h"
#include "platform/services/Profile.h"
#include "view/ViewProfile.h"

#include <gtest/gtest.h>

namespace {

using namespace edit_fixtures;

struct MidiOptionsCommandTest : EditingFixture {
    // A consort of a tablature staff and a staff of two layers, without a tempo.
    CVelmaroView* OpenConsort()
    {
        auto piece = MakeSection(u"TM", 2, QStringLiteral("Consort"));
        piece->SelectStaff(1);
        EXPECT_TRUE(piece->AddLayer());
        piece->SelectStaff(0);
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(piece));
        return Open(LaidOutDocument(std::move(sections)));
    }
};

// The dialog shows the caret's staff; a first measure without a tempo is given the one the dialog
// offers when it opens, and keeps it after Cancel, which changes nothing else.
TEST_F(MidiOptionsCommandTest, TheDialogShowsTheSectionAndCancelKeepsTheOfferedTempo)
{
    CVelmaroView* view = OpenConsort();
    PutCaret(view, 1, 1, 0);
    view->AnimatePlayback = 0;
    view->PlayOctaves = 1;
    CPiece& section = *view->CurrentSection;
    section.Staff(1).transposition = -5;
    const int layer = CPiece::SelectedLayerOf(section.Staff(1));
    CBar& first = section.BarAt(1, layer, 0);
    first.tempo = 0;
    first.beatCode = 2;
    const QByteArray before = Bytes(section);

    ASSERT_TRUE(Run(view, ID_OPTIONS_MIDI));
    ASSERT_EQ(dialogs->midiOptions.asked.size(), 1u);
    const MidiOptionsValues& asked = dialogs->midiOptions.asked[0];
    EXPECT_EQ(asked.staff, 1);
    EXPECT_FALSE(asked.animatePlayback);
    EXPECT_TRUE(asked.playCourseOctaves);
    EXPECT_EQ(asked.tempo, 120) << "a first measure without a tempo offers 120 quarters a minute";
    EXPECT_EQ(asked.beatCode, CBar::kDefaultBeatCode);
    ASSERT_EQ(asked.staves.size(), 2u);
    EXPECT_EQ(asked.staves[1].transposition, -5);
    EXPECT_EQ(first.tempo, 120);
    EXPECT_EQ(first.beatCode, CBar::kDefaultBeatCode);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(view->AnimatePlayback, 0);

    // Nothing else changed; a first measure with a tempo is shown as it is and left alone.
    first.tempo = 0;
    first.beatCode = 2;
    EXPECT_EQ(Bytes(section), before);
    Doc().SetModifiedFlag(false);
    first.tempo = 72;
    const QByteArray withTempo = Bytes(section);
    ASSERT_TRUE(Run(view, ID_OPTIONS_MIDI));
    EXPECT_EQ(dialogs->midiOptions.asked.back().tempo, 72);
    EXPECT_EQ(dialogs->midiOptions.asked.back().beatCode, 2);
    EXPECT_EQ(Bytes(section), withTempo);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MidiOptionsCommandTest, OkWritesTheStavesTheTempoOfEveryLayerAndTheProfile)
{
    CVelmaroView* view = OpenConsort();
    CPiece& section = *view->CurrentSection;
    MidiOptionsValues answer = MidiOptionsValues::Read(section, 0);
    answer.animatePlayback = false;
    answer.playCourseOctaves = true;
    answer.tempo = 96;
    answer.beatCode = 2;
    answer.volume = 100;
    answer.staves[1] = {3, 41, 2, -12, 20};
    dialogs->midiOptions.answers.push_back(answer);

    ASSERT_TRUE(Run(view, ID_OPTIONS_MIDI));
    EXPECT_EQ(view->AnimatePlayback, 0);
    EXPECT_EQ(view->PlayOctaves, 1);
    const Profile& profile = Profile::Instance();
    EXPECT_EQ(profile.GetInt(ProfileSection::kDefaults, ViewProfile::kPlayOctaves, 0), 1);
    EXPECT_EQ(MidiPlaybackProfile::PlaybackVolume(), 100);
    for (int staff = 0; staff < 2; ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            const CBar& first = section.BarAt(staff, layer, 0);
            EXPECT_EQ(first.tempo, 96) << staff << "/" << layer;
            EXPECT_EQ(first.beatCode, 2) << staff << "/" << layer;
            EXPECT_EQ(section.BarAt(staff, layer, 1).tempo, 0) << "only the first measure";
        }
    }
    const quint32 attributes = section.Staff(1).attributes;
    EXPECT_EQ(StaffAttributes::ByteAt(attributes, StaffAttributes::ChannelShift), 3);
    EXPECT_EQ(StaffAttributes::ByteAt(attributes, StaffAttributes::ProgramShift), 41);
    EXPECT_EQ(StaffAttributes::ByteAt(attributes, StaffAttributes::BankShift), 2);
    EXPECT_EQ(StaffAttributes::Kind(attributes), StaffAttributes::StaffNotation);
    EXPECT_EQ(section.Staff(1).transposition, -12);
    EXPECT_EQ(section.Staff(1).pan, 20);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(view->CurrentSection->GetCurrentStaffIndex(), view->EditCaret.Staff);
}

TEST_F(MidiOptionsCommandTest, ALockedDocumentTakesTheValuesWithoutBeingMarkedModified)
{
    CVelmaroView* view = OpenConsort();
    Doc().locked = 1;
    MidiOptionsValues answer = MidiOptionsValues::Read(*view->CurrentSection, 0);
    answer.tempo = 60;
    dialogs->midiOptions.answers.push_back(answer);
    ASSERT_TRUE(Run(view, ID_OPTIONS_MIDI));
    EXPECT_EQ(view->CurrentSection->BarAt(0, 0, 0).tempo, 60);
    EXPECT_FALSE(Doc().IsModified());
}

} // namespace
