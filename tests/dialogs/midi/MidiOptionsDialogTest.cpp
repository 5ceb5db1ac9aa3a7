// The MIDI Options dialog: what it lists and shows per staff, the channel sharing as the user
// edits, the pan slider by every means, the ranges of channel and tempo, and Cancel.
#include "MidiOptionsFixture.h"
#include "dialogs/DialogTesting.h"
#include "model/PieceFixtures.h"

#include "dialogs/midi/CMIDIOptPage1.h"
#include "dialogs/midi/MidiProgramNames.h"
#include "midi/generation/MidiPlaybackProfile.h"
#include "model/document/ProfileSections.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QSlider>
#include <QWhatsThis>

namespace {

using MidiOptionsDialogTest = DialogTest;

// The index is the MIDI program counted from 0, while the text counts from 1, so index 8 reads
// "9.". The texts are compared exactly, down to the space before the full stop at 65 and 66.
TEST(MidiProgramNames, EveryProgramHasItsNumberedEntry)
{
    const QStringList items = MidiProgramNames::Items();
    ASSERT_EQ(items.size(), 128);
    const std::pair<int, const char*> entries[] = {
        {0, "1.     Acoustic Grand Piano"}, {8, "9.     Celesta"},       {9, "10.   Glockenspiel"},
        {32, "33.   Acoustic Bass"},         {64, "65.   Soprano Sax"},    {65, "66 .   Alto Sax"},
        {66, "67 .   Tenor Sax"},           {67, "68.   Baritone Sax"},   {98, "99.   FX 3 (crystal)"},
        {99, "100. FX 4 (atmosphere)"},     {127, "128. Gunshot"},
    };
    for (const auto& [program, text] : entries)
        EXPECT_EQ(items[program], QString(text)) << "program " << program;
}

TEST_F(MidiOptionsDialogTest, ShowsTheGivenStaffAndValues)
{
    const auto piece = Consort();
    // Staff 2 is the bass lute. The two values set next differ from what was read, so the dialog
    // can only show them if it takes them from the values it is given.
    MidiOptionsValues values = MidiOptionsValues::Read(*piece, 2);
    values.animatePlayback = true;
    values.volume = 33;
    CMIDIOptPage1 dialog(values);

    // The staff list counts from 1 while its index and the staves in the values count from 0, so
    // index 2 is the entry "3".
    EXPECT_EQ(Entries(*dialog.Staff()), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(dialog.Staff()->currentIndex(), 2);
    EXPECT_EQ(dialog.Channel()->text(), "2");
    EXPECT_EQ(dialog.Program()->currentText(), "53.   Choir Aahs");
    EXPECT_EQ(dialog.Bank()->count(), 128);
    EXPECT_EQ(dialog.Bank()->currentText(), "3");
    EXPECT_EQ(dialog.Pitch()->currentText(), "-12");
    EXPECT_EQ(dialog.Pan()->value(), 90);
    EXPECT_EQ(dialog.Volume()->value(), 33);
    EXPECT_EQ(dialog.Tempo()->text(), "120");
    EXPECT_EQ(dialog.Beat()->currentText(), "Quarter Note");
    EXPECT_TRUE(dialog.AnimatePlayback()->isChecked());
    EXPECT_FALSE(dialog.PlayCourseOctaves()->isChecked());
    EXPECT_EQ(dialog.Values(), values) << "nothing changes until the user does";

    Pick(*dialog.Staff(), 0);
    EXPECT_EQ(dialog.Channel()->text(), "1");
    EXPECT_EQ(dialog.Program()->currentText(), "25.   Acoustic Guitar (nylon)");
    EXPECT_EQ(dialog.Pitch()->currentText(), "0");
    EXPECT_EQ(dialog.Pan()->value(), 20);
    // Only the staves are compared after the switch, because the staff shown is itself a field of
    // the values.
    EXPECT_EQ(dialog.Values().staves, values.staves) << "showing a staff changes none";
}

TEST_F(MidiOptionsDialogTest, TheTranspositionItemsRunFromTwentyFourUpToTwentyFourDown)
{
    const auto piece = Consort();
    CMIDIOptPage1 dialog(MidiOptionsValues::Read(*piece, 0));
    // Item i stands for 24 - i semitones: item 0 is 24, item 48 is -24 and item 30 is -6. The
    // stored number has to equal the text shown, not the index.
    const QStringList items = Entries(*dialog.Pitch());
    ASSERT_EQ(items.size(), 49);
    EXPECT_EQ(items.front(), "24");
    EXPECT_EQ(items[24], "0");
    EXPECT_EQ(items.back(), "-24");

    for (const int item : {0, 48, 30}) {
        Pick(*dialog.Pitch(), item);
        EXPECT_EQ(dialog.Values().staves[0].transposition, items[item].toInt()) << "item " << items[item].toStdString();
    }
    EXPECT_EQ(dialog.Values().staves[1].transposition, 12) << "only the staff shown";
}

TEST_F(MidiOptionsDialogTest, AStaffTypedOntoAChannelTakesTheProgramBankAndPanOfItsFirstStaff)
{
    const auto piece = Consort();
    CMIDIOptPage1 dialog(MidiOptionsValues::Read(*piece, 2));

    // The bass leaves the voice's channel 2 for the lute's channel 1. Program, bank and pan become
    // 24, 0 and 20, but its transposition of -12 stays, since that belongs to the staff and not to
    // the channel.
    Type(*dialog.Channel(), "1");
    EXPECT_EQ(dialog.Program()->currentIndex(), 24) << "the lute's program";
    EXPECT_EQ(dialog.Bank()->currentIndex(), 0);
    EXPECT_EQ(dialog.Pan()->value(), 20);
    EXPECT_EQ(dialog.Values().staves[2], (MidiStaffValues{1, 24, 0, -12, 20}));

    // From here both staves are on channel 1, so an edit made while the bass is shown must also
    // land in the lute's entry, again without touching its transposition.
    Pick(*dialog.Program(), 105);
    Pick(*dialog.Bank(), 2);
    EXPECT_EQ(dialog.Values().staves[0], (MidiStaffValues{1, 105, 2, 0, 20})) << "the lute shares the bass's edits";
    EXPECT_EQ(dialog.Values().staves[1], (MidiStaffValues{2, 52, 3, 12, 90})) << "the voice keeps channel 2's";
}

TEST_F(MidiOptionsDialogTest, AChannelPassedWhileTypingAnotherLeavesNothingBehind)
{
    const auto piece = Consort();
    CMIDIOptPage1 dialog(MidiOptionsValues::Read(*piece, 1));

    // The text "12" passes through "1", where the lute plays. Taking over the lute's settings for
    // good at that point would leave the voice with program 24 and pan 20 on channel 12.
    Type(*dialog.Channel(), "12");
    EXPECT_EQ(dialog.Values().staves[1], (MidiStaffValues{12, 52, 3, 12, 90})) << "the voice passed the lute's channel 1";
    EXPECT_EQ(dialog.Program()->currentIndex(), 52);
    EXPECT_EQ(dialog.Values().staves[0], (MidiStaffValues{1, 24, 0, 0, 20}));

    // Nobody else is on channel 12, so 60 becomes the voice's own program. Channel 2 then shows
    // the bass's 52 over it, and channel 15 brings 60 back: shared settings must not overwrite the
    // staff's own while the channel is still being edited.
    Pick(*dialog.Program(), 60);
    Type(*dialog.Channel(), "2");
    EXPECT_EQ(dialog.Values().staves[1], (MidiStaffValues{2, 52, 3, 12, 90})) << "back with the bass";
    Type(*dialog.Channel(), "15");
    EXPECT_EQ(dialog.Values().staves[1], (MidiStaffValues{15, 60, 3, 12, 90})) << "its own program as last chosen";
}

TEST_F(MidiOptionsDialogTest, ThePanAppliesOnEveryChangeOfTheSliderToEveryStaffOnTheChannel)
{
    const auto piece = Consort();
    CMIDIOptPage1 dialog(MidiOptionsValues::Read(*piece, 1));
    // Asks the dialog for its values anew at each call, so every check sees the staves as they are
    // after the latest movement of the slider.
    const auto pans = [&dialog] {
        std::vector<int> result;
        for (const MidiStaffValues& staff : dialog.Values().staves)
            result.push_back(staff.pan);
        return result;
    };

    // One step takes the voice from 90 to 91 and the bass on the same channel with it, while the
    // lute on channel 1 keeps 20.
    PressKey(*dialog.Pan(), Qt::Key_Right);
    EXPECT_EQ(pans(), (std::vector<int>{20, 91, 91})) << "a key";
    // How far one wheel step moves a slider depends on the platform's scroll settings, so the
    // staves are compared with the slider's own value and not with a fixed number.
    TurnWheel(*dialog.Pan(), -1);
    EXPECT_NE(dialog.Pan()->value(), 91);
    EXPECT_EQ(pans(), (std::vector<int>{20, dialog.Pan()->value(), dialog.Pan()->value()})) << "the wheel";
    dialog.Pan()->setSliderPosition(0);
    EXPECT_EQ(pans(), (std::vector<int>{20, 0, 0})) << "a drag";
}

// A channel beyond 16 would play on another channel's wrapped number; it is refused like a tempo
// out of range, with a message that tells what 0 means, and the staff keeps the channel it had.
TEST_F(MidiOptionsDialogTest, AChannelOutsideZeroToSixteenIsRefused)
{
    const auto piece = Consort();
    CMIDIOptPage1 dialog(MidiOptionsValues::Read(*piece, 0));
    // Refusal is seen by the dialog staying visible after accept, so it has to be shown first.
    dialog.show();

    const QString refused = QStringLiteral("Enter a MIDI channel between 1 and 16, or 0 for a staff that is not played.");
    // One number above the range, one below it, an empty field and a text that is no number: all
    // four get the same message and leave channel 1 in the values.
    for (const QString typed : {"17", "-1", "", "x"}) {
        Type(*dialog.Channel(), typed);
        EXPECT_EQ(dialog.Values().staves[0].channel, 1) << typed.toStdString();
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << typed.toStdString();
        EXPECT_EQ(Said(), QStringList{refused}) << typed.toStdString();
        // Changing the staff is held to the same rule as OK. The list goes back to staff 0, and
        // the message comes once more; one message in each of the two checks also shows that
        // Said() empties its list when read.
        Pick(*dialog.Staff(), 1);
        EXPECT_EQ(dialog.Staff()->currentIndex(), 0) << "the staff stays until its channel is one";
        EXPECT_EQ(Said(), QStringList{refused});
    }
    // Both ends of the range are taken as soon as they are typed. The loop ends on 0, so the staff
    // change and the OK below also prove that a staff not played is a valid state to leave the
    // dialog in.
    for (const int channel : {16, 0}) {
        Type(*dialog.Channel(), QString::number(channel));
        EXPECT_EQ(dialog.Values().staves[0].channel, channel);
    }
    Pick(*dialog.Staff(), 1);
    EXPECT_EQ(dialog.Staff()->currentIndex(), 1);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Said().isEmpty());
}

TEST_F(MidiOptionsDialogTest, TheTempoIsAcceptedFromTenToThreeHundredFifty)
{
    const auto piece = Consort();
    // The limits are tested from both sides, 9 against 10 and 350 against 351. Blanks around a
    // number are allowed, so " 96 " gives 96.
    const std::pair<const char*, bool> cases[] = {{"9", false},   {"10", true},  {"350", true},
                                                  {"351", false}, {"0", false},  {" 96 ", true},
                                                  {"", false},    {"fast", false}};
    for (const auto& [typed, accepted] : cases) {
        // Each case needs a dialog of its own, because an accepted tempo closes it.
        CMIDIOptPage1 dialog(MidiOptionsValues::Read(*piece, 0));
        dialog.show();
        Type(*dialog.Tempo(), typed);
        dialog.accept();
        EXPECT_EQ(dialog.isVisible(), !accepted) << typed;
        EXPECT_EQ(Said(), accepted ? QStringList() : QStringList{"Enter an integer between 10 and 350."}) << typed;
        // A refused text leaves the tempo at 120, the value read for a section that has none of
        // its own.
        EXPECT_EQ(dialog.Values().tempo, accepted ? QString(typed).trimmed().toInt() : 120) << typed;
    }
}

TEST_F(MidiOptionsDialogTest, CancelLeavesTheSectionAndTheProfileUntouchedAndOkWritesWhatChanged)
{
    const auto piece = Consort();
    const QByteArray before = piece_test::Stored(*piece);
    // One edit for each place a value is kept: channel and transposition in the staff, volume in
    // the profile, and the course octaves. Item 0 of the transposition list is 24.
    const auto edit = [](CMIDIOptPage1& dialog) {
        Type(*dialog.Channel(), "4");
        Pick(*dialog.Pitch(), 0);
        PressKey(*dialog.Volume(), Qt::Key_Left);
        dialog.PlayCourseOctaves()->click();
    };
    {
        CMIDIOptPage1 dialog(MidiOptionsValues::Read(*piece, 0));
        edit(dialog);
        dialog.reject();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(piece_test::Stored(*piece), before);
    // The volume must not even get an entry in the profile; finding the default there would
    // already mean that Cancel had written something.
    EXPECT_FALSE(Profile::Instance().Contains(ProfileSection::kDefaults, MidiPlaybackProfile::kPlaybackVolume));

    // The values as first shown are kept beside the edited ones, because Write compares the two to
    // find what the user changed.
    const MidiOptionsValues shown = MidiOptionsValues::Read(*piece, 0);
    CMIDIOptPage1 dialog(shown);
    edit(dialog);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const MidiOptionsValues chosen = dialog.Values();
    EXPECT_TRUE(chosen.playCourseOctaves);
    chosen.Write(*piece, shown);
    // The dialog showed 120 only because the measure holds 0. Nobody changed it, so the measure
    // still holds 0 after OK.
    EXPECT_EQ(piece->BarAt(2, 0, 0).tempo, 0) << "the tempo it plays at, left as it was";
    EXPECT_EQ(piece->Staff(0).transposition, 24);
    // 79 is the volume after one press of Left. The fallback of 0 would show up here if the entry
    // had not been written.
    EXPECT_EQ(Profile::Instance().GetInt(ProfileSection::kDefaults, MidiPlaybackProfile::kPlaybackVolume, 0), 79);
}

// A right click on a control tells what it does, as far as the control is enabled.
TEST_F(MidiOptionsDialogTest, ARightClickOnAControlShowsWhatItDoes)
{
    const auto piece = Consort();
    CMIDIOptPage1 dialog(MidiOptionsValues::Read(*piece, 0));
    dialog.show();
    const QList<QWidget*> controls = {dialog.Staff(), dialog.Channel(), dialog.Program(), dialog.Bank(),
                                      dialog.Pitch(), dialog.Pan(),     dialog.Volume(),  dialog.Tempo(),
                                      dialog.Beat(),  dialog.AnimatePlayback(), dialog.PlayCourseOctaves()};
    // Qt shows this help in a private top-level window of class QWhatsThat, which has no public
    // accessor, so it is looked for by class name among the visible windows.
    const auto shownHelp = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && QString(window->metaObject()->className()) == "QWhatsThat")
                return true;
        }
        return false;
    };
    // The event goes to the dialog and not to the control, with the control's centre in dialog
    // coordinates, so the dialog itself has to find which control lies under the pointer.
    const auto rightClick = [&dialog](QWidget* control) {
        const QPoint at = control->mapTo(&dialog, control->rect().center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, dialog.mapToGlobal(at));
        QCoreApplication::sendEvent(&dialog, &event);
    };
    for (QWidget* control : controls) {
        EXPECT_FALSE(control->whatsThis().isEmpty()) << control->metaObject()->className();
        rightClick(control);
        EXPECT_TRUE(shownHelp()) << control->whatsThis().toStdString();
        // The help is hidden before the next control; otherwise the window left over from this one
        // would satisfy the next check.
        QWhatsThis::hideText();
    }
    dialog.Bank()->setEnabled(false);
    rightClick(dialog.Bank());
    EXPECT_FALSE(shownHelp());
}

} // namespace
