// Options > MIDI Options from the view: what the dialog is given, and what its answer writes into
// the view, the section and the profile.
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/midi/CMIDIOptPage1.h"
#include "midi/generation/MidiPlaybackProfile.h"
#include "model/document/ProfileSections.h"
#include "model/sections/StaffAttributes.h"
#include "platform/services/Profile.h"
#include "support/ModalRuns.h"
#include "view/ViewProfile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace edit_fixtures;

// Runs the MIDI options command on an open view, with a scripted dialog answering in place of the
// user. dialogs->midiOptions keeps each set of values the command shows in asked and takes its
// reply from answers, so a test queues the reply before Run; with nothing queued the dialog counts
// as cancelled. Afterwards the tests compare the view's flags, the first measures, the staves and
// the profile. Serialized bytes taken before and after also catch a write that no single check
// names.
struct MidiOptionsCommandTest : EditingFixture {
    // A consort of a tablature staff and a staff of two layers, without a tempo.
    CVelmaroView* OpenConsort()
    {
        // AddLayer works on the selected staff, so staff 1 is selected for it and staff 0 again
        // afterwards. Only staff 1 gets a second layer, which the tests reach as layer 1.
        auto piece = MakeSection(u"TM", 2, QStringLiteral("Consort"));
        piece->SelectStaff(1);
        EXPECT_TRUE(piece->AddLayer());
        piece->SelectStaff(0);
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(piece));
        return Open(LaidOutDocument(std::move(sections)));
    }
};

// The dialog shows the caret's staff; a section without a tempo shows the one it plays at, 120
// quarter notes a minute, and stores it nowhere; Cancel changes nothing.
TEST_F(MidiOptionsCommandTest, TheDialogShowsTheSectionAndCancelChangesNothing)
{
    CVelmaroView* view = OpenConsort();
    PutCaret(view, 1, 1, 0);
    // The two flags get opposite values, so a command that handed them over swapped would fail
    // below.
    view->AnimatePlayback = 0;
    view->PlayOctaves = 1;
    CPiece& section = *view->CurrentSection;
    section.Staff(1).transposition = -5;
    const int layer = CPiece::SelectedLayerOf(section.Staff(1));
    CBar& first = section.BarAt(1, layer, 0);
    first.tempo = 0;
    // A beat code is left standing beside a tempo of 0. Without a tempo it must not be shown:
    // kDefaultBeatCode is expected first, and this 2 only once the tempo is 72.
    first.beatCode = 2;
    // The direct writes above are finished before the flag is cleared and the bytes are taken, so
    // both checks measure the command alone.
    Doc().SetModifiedFlag(false);
    const QByteArray before = Bytes(section);

    ASSERT_TRUE(Run(view, ID_OPTIONS_MIDI));
    ASSERT_EQ(dialogs->midiOptions.asked.size(), 1u);
    const MidiOptionsValues& asked = dialogs->midiOptions.asked[0];
    EXPECT_EQ(asked.staff, 1);
    EXPECT_FALSE(asked.animatePlayback);
    EXPECT_TRUE(asked.playCourseOctaves);
    EXPECT_EQ(asked.tempo, 120) << "a section without a tempo plays 120 quarter notes a minute";
    EXPECT_EQ(asked.beatCode, CBar::kDefaultBeatCode);
    ASSERT_EQ(asked.staves.size(), 2u);
    EXPECT_EQ(asked.staves[1].transposition, -5);
    EXPECT_EQ(Bytes(section), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(view->AnimatePlayback, 0);

    // A first measure with a tempo is shown as it is and left alone.
    first.tempo = 72;
    // The tempo was just written by hand, so the earlier bytes no longer serve for comparison.
    const QByteArray withTempo = Bytes(section);
    ASSERT_TRUE(Run(view, ID_OPTIONS_MIDI));
    EXPECT_EQ(dialogs->midiOptions.asked.back().tempo, 72);
    EXPECT_EQ(dialogs->midiOptions.asked.back().beatCode, 2);
    EXPECT_EQ(Bytes(section), withTempo);
    EXPECT_FALSE(Doc().IsModified());
}

// The piece's tempo stands in the first staff only, as files may hold it. With the caret on the
// second staff the dialog shows that tempo, and OK as it shows, also after the user only chose
// another staff in its list, stores nothing, makes no step and leaves the document unmodified.
TEST_F(MidiOptionsCommandTest, OkAsShownStoresNothingAndAStaffOnlyLookedAtIsNotWritten)
{
    enum class User { Nothing, ChoosesTheOtherStaff };
    for (const User user : {User::Nothing, User::ChoosesTheOtherStaff}) {
        SCOPED_TRACE(int(user));
        CVelmaroView* view = OpenConsort();
        CPiece& section = *view->CurrentSection;
        // Clears the first measure of every layer, so that the 96 set below is the only tempo in
        // the section. lastLayer is an index, hence the <=.
        for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
            for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer)
                section.BarAt(staff, layer, 0).tempo = 0;
        }
        section.BarAt(0, 0, 0).tempo = 96;
        section.BarAt(0, 0, 0).beatCode = 3;
        PutCaret(view, 1, 0, 0);
        Doc().SetModifiedFlag(false);
        const QByteArray before = Bytes(Doc());
        const int steps = SnapshotCount(view);
        using Reply = DialogScript<MidiOptionsValues>::Reply;
        // This reply is a function called with the values shown. It works the real CMIDIOptPage1,
        // so the test covers what that page gives back when nothing was typed.
        dialogs->midiOptions.answers = {Reply(Reply::Make([&](const MidiOptionsValues& shown) {
            CMIDIOptPage1 dialog(shown);
            // Registered before exec(), which blocks until the dialog closes; the callback does
            // its work while the dialog is modal.
            WhenModal<CMIDIOptPage1>([&](CMIDIOptPage1& d) {
                // Keyboard focus needs an active window, so the test waits for that before it sets
                // the focus.
                d.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
                if (user == User::ChoosesTheOtherStaff) {
                    d.Staff()->setFocus();
                    // The list starts at the caret's staff, index 1, so one Key_Up leads to index
                    // 0.
                    QTest::keyClick(d.Staff(), Qt::Key_Up);
                    EXPECT_EQ(d.Staff()->currentIndex(), 0);
                }
                QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Values()) : std::nullopt;
        }))};
        ASSERT_TRUE(Run(view, ID_OPTIONS_MIDI));
        ASSERT_EQ(dialogs->midiOptions.asked.size(), 1u);
        EXPECT_EQ(dialogs->midiOptions.asked[0].tempo, 96) << "the tempo the piece plays at";
        EXPECT_EQ(dialogs->midiOptions.asked[0].beatCode, 3);
        EXPECT_TRUE(dialogs->midiOptions.answers.empty());
        EXPECT_EQ(Bytes(Doc()), before);
        // The 96 shown came from staff 0. Written back blindly it would land here, in the second
        // layer of the caret's staff.
        EXPECT_EQ(section.BarAt(1, 1, 0).tempo, 0);
        EXPECT_EQ(SnapshotCount(view), steps);
        EXPECT_FALSE(Doc().IsModified());
        // Both rounds share the record, and each expects exactly one entry in it.
        dialogs->midiOptions.asked.clear();
    }
}

TEST_F(MidiOptionsCommandTest, OkWritesTheStavesTheTempoOfEveryLayerAndTheProfile)
{
    CVelmaroView* view = OpenConsort();
    CPiece& section = *view->CurrentSection;
    // Starts from the section's present values, so fields not set below are answered as they were.
    MidiOptionsValues answer = MidiOptionsValues::Read(section, 0);
    answer.animatePlayback = false;
    answer.playCourseOctaves = true;
    answer.tempo = 96;
    answer.beatCode = 2;
    answer.volume = 100;
    // The values stand by position: the checks below read them back as channel 3, program 41, bank
    // 2, transposition -12 and pan 20.
    answer.staves[1] = {3, 41, 2, -12, 20};
    dialogs->midiOptions.answers.push_back(answer);

    ASSERT_TRUE(Run(view, ID_OPTIONS_MIDI));
    EXPECT_EQ(view->AnimatePlayback, 0);
    EXPECT_EQ(view->PlayOctaves, 1);
    const Profile& profile = Profile::Instance();
    EXPECT_EQ(profile.GetInt(ProfileSection::kDefaults, ViewProfile::kPlayOctaves, 0), 1);
    EXPECT_EQ(MidiPlaybackProfile::PlaybackVolume(), 100);
    // Staff 1 has two layers, so the tempo must reach both of them as well as staff 0. The second
    // measure is read too, to show that the tempo is not spread along the staff.
    for (int staff = 0; staff < 2; ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            const CBar& first = section.BarAt(staff, layer, 0);
            EXPECT_EQ(first.tempo, 96) << staff << "/" << layer;
            EXPECT_EQ(first.beatCode, 2) << staff << "/" << layer;
            EXPECT_EQ(section.BarAt(staff, layer, 1).tempo, 0) << "only the first measure";
        }
    }
    // Channel, program and bank are bytes packed into one value with the staff's kind. Writing
    // them must leave the other bits alone, so the kind is checked as well.
    const quint32 attributes = section.Staff(1).attributes;
    EXPECT_EQ(StaffAttributes::ByteAt(attributes, StaffAttributes::ChannelShift), 3);
    EXPECT_EQ(StaffAttributes::ByteAt(attributes, StaffAttributes::ProgramShift), 41);
    EXPECT_EQ(StaffAttributes::ByteAt(attributes, StaffAttributes::BankShift), 2);
    EXPECT_EQ(StaffAttributes::Kind(attributes), StaffAttributes::StaffNotation);
    EXPECT_EQ(section.Staff(1).transposition, -12);
    EXPECT_EQ(section.Staff(1).pan, 20);
    EXPECT_TRUE(Doc().IsModified());
    // Writing to several staves must not leave the section on another current staff than the
    // caret's.
    EXPECT_EQ(view->CurrentSection->GetCurrentStaffIndex(), view->EditCaret.Staff);
}

TEST_F(MidiOptionsCommandTest, ALockedDocumentTakesTheValuesWithoutBeingMarkedModified)
{
    // The lock does not keep the tempo out of the section: 60 is stored, and only the modified
    // flag stays clear.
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
