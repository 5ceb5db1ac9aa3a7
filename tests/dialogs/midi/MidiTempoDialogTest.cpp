// The MIDI Tempo dialog: the nine beat units by code and the tempo from 10 to 350.
#include "dialogs/DialogTesting.h"

#include "dialogs/midi/CDialogMIDITempo.h"

namespace {

using MidiTempoDialogTest = DialogTest;

TEST_F(MidiTempoDialogTest, ListsTheBeatUnitsByCodeAndHandsBackTheOneChosen)
{
    // The values are the tempo 90 and the beat code 6. The list stands in code order, so a code is
    // also the index of its entry, and 6 selects "Eighth Note".
    CDialogMIDITempo dialog(MidiTempoValues{90, 6});
    EXPECT_EQ(Entries(*dialog.BeatUnit()), (QStringList{"Whole Note", "Dotted Half Note", "Half Note", "Dotted Quarter Note", "Quarter Note",
                                  "Dotted Eighth Note", "Eighth Note", "Dotted Sixteenth Note", "Sixteenth Note"}));
    EXPECT_EQ(dialog.BeatUnit()->currentIndex(), 6);
    EXPECT_EQ(dialog.Tempo()->text(), "90");

    Pick(*dialog.BeatUnit(), 3);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Values().beatCode, 3);
    EXPECT_EQ(dialog.Values().tempo, 90);
}

TEST_F(MidiTempoDialogTest, TheTempoIsAcceptedFromTenToThreeHundredFifty)
{
    // A text is taken whole or not at all: "12a" is refused and not read as 12.
    const std::pair<const char*, bool> cases[] = {
        {"9", false}, {"10", true}, {"350", true}, {"351", false}, {"-20", false}, {"", false}, {"12a", false}};
    for (const auto& [typed, accepted] : cases) {
        // The values start with tempo 0, which lies outside the accepted range, so a 0 afterwards
        // shows that a refused text left them alone.
        CDialogMIDITempo dialog(MidiTempoValues{});
        dialog.show();
        Type(*dialog.Tempo(), typed);
        dialog.accept();
        EXPECT_EQ(dialog.isVisible(), !accepted) << typed;
        EXPECT_EQ(Said(), accepted ? QStringList() : QStringList{"Enter an integer between 10 and 350."}) << typed;
        EXPECT_EQ(dialog.Values().tempo, accepted ? QString(typed).toInt() : 0) << typed;
        if (!accepted) {
            // An empty field has nothing to select, so the case of the empty text is let through
            // by its first character being the terminator.
            EXPECT_TRUE(dialog.Tempo()->hasSelectedText() || typed[0] == 0) << "the field is selected for typing again";
        }
    }
}

} // namespace
