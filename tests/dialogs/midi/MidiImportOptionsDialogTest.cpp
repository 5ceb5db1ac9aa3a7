// "MIDI Import Options": the rules of its controls as a table of the user's gestures, and the
// widgets that follow them.
#include "dialogs/DialogTesting.h"

#include "dialogs/base/ContextHelp.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/midi/CDialogMIDITracks.h"
#include "dialogs/midi/MidiImportOptionsPrompt.h"
#include "dialogs/midi/MidiTracksState.h"
#include "midi/SmfFixture.h"
#include "midi/import/MidiImport.h"
#include "model/sections/Piece.h"
#include "platform/files/MemoryFile.h"
#include "platform/strings/StringTable.h"
#include "support/ButtonByText.h"
#include "support/ModalRuns.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

using Entry = MidiTrackEntry;

// An entry as the track analysis makes it.
Entry Importable(int destination, int lyrics = Entry::NoLyrics)
{
    // The destination is a staff counted from zero, while the dialog shows it from one. Lyrics
    // takes three values in these tests: NoLyrics (-1) for a track without them, 0 for lyrics
    // switched off and LyricsImported (1).
    return {Entry::Tablature, destination, Entry::OneStaff, 0, lyrics, -1};
}
const Entry kVoid{Entry::Void, -1, Entry::OneStaff, 0, Entry::NoLyrics, -1};

// A control as "name", with "-" when disabled and "*" when ticked.
QString Describe(const char* name, bool enabled, bool ticked)
{
    // The two marks are independent: a box can be disabled and still ticked, as in "polyphonic-*".
    return QString::fromLatin1(name) + (enabled ? "" : "-") + (ticked ? "*" : "");
}

// What the entry's controls show.
QString EntryControls(const MidiTracksState& state)
{
    // The controls go into one string, so that a gesture is also checked for those it should have
    // left alone. The destination and the split note have no tick; their value follows the equals
    // sign even when disabled, as in "dest-=2".
    const MidiTracksState::Shown& s = state.Controls();
    return QStringList{
        Describe("imported", s.imported.enabled, s.imported.ticked),
        Describe("dest", s.destinationEnabled, false) + u'=' + s.destination,
        Describe("tablature", s.tablature.enabled, s.tablature.ticked),
        Describe("notation", s.notation.enabled, s.notation.ticked),
        Describe("polyphonic", s.polyphonic.enabled, s.polyphonic.ticked),
        Describe("lyrics", s.lyrics.enabled, s.lyrics.ticked),
        Describe("two-layers", s.twoLayers.enabled, s.twoLayers.ticked),
        Describe("grand-staff", s.grandStaff.enabled, s.grandStaff.ticked),
        Describe("split", s.splitNoteEnabled, false) + u'=' + MidiImportChoiceNames::kSplitNotes[size_t(s.splitNote)].name,
    }.join(u' ');
}

// What the quantization group shows.
QString QuantizationControls(const MidiTracksState& state)
{
    const MidiTracksState::Shown& s = state.Controls();
    return QStringList{
        Describe("quantize", s.quantize.enabled, s.quantize.ticked),
        Describe("to", s.quantizeListEnabled, false) + u'=' + MidiImportChoiceNames::kQuantize[size_t(s.quantizeTo)].name,
        Describe("ignore", s.ignorePauses.enabled, s.ignorePauses.ticked),
        Describe("shorter", s.pauseListEnabled, false) + u'=' +
            MidiImportChoiceNames::kShortPauses[size_t(s.pauseShorterThan)].name,
    }.join(u' ');
}

// An entry as "mode destination layering split lyrics".
QString Fields(const Entry& e)
{
    // "2 0 2 5 1" is notation on the first staff, as a grand staff split at G, with lyrics.
    // Layering is a single field (0 one staff, 1 two layers, 2 grand staff), so those two boxes
    // exclude each other.
    return QStringLiteral("%1 %2 %3 %4 %5").arg(e.mode).arg(e.destination).arg(e.layering).arg(e.splitNote).arg(e.lyrics);
}

TEST(MidiTracksState, EveryGestureAsTheUserMakesIt)
{
    // The state works on these entries themselves and not on a copy: the loop below reads them
    // back after each gesture, without an Accept.
    MidiTrackOptions entries{Importable(0, Entry::LyricsImported), kVoid, Importable(1)};
    MidiImportChoices choices;
    MidiTracksState state(entries, choices);
    EXPECT_EQ(state.EntryNames(), (QStringList{"Track n. 1", "Track n. 2 - void", "Track n. 3"}));
    struct Step {
        const char* gesture;
        std::function<void()> make;
        const char* controls;
        const char* entry; // of the entry shown
    };
    // The steps build on one another, so a row moved or inserted changes what later rows must
    // expect. Polyphonic is not a field of the entry: switching it off greys two layers but leaves
    // its tick and layering 1, and it is still off when the third entry turns to notation.
    // Choosing tablature sets the layering to 0 but keeps the split note (5) and the lyrics
    // choice.
    const Step steps[] = {
        {"open", [&] { state.Open(); },
         "imported* dest=1 tablature* notation polyphonic-* lyrics-* two-layers- grand-staff- split-=c", "1 0 0 0 1"},
        {"Notation", [&] { state.ClickNotation(); },
         "imported* dest=1 tablature notation* polyphonic* lyrics* two-layers grand-staff split-=c", "2 0 0 0 1"},
        {"grand staff", [&] { state.ClickGrandStaff(true); },
         "imported* dest=1 tablature notation* polyphonic* lyrics* two-layers grand-staff* split=c", "2 0 2 0 1"},
        {"split note G", [&] { state.SelectSplitNote(6); },
         "imported* dest=1 tablature notation* polyphonic* lyrics* two-layers grand-staff* split=G", "2 0 2 5 1"},
        {"two layers after the grand staff", [&] { state.ClickTwoLayers(true); },
         "imported* dest=1 tablature notation* polyphonic* lyrics* two-layers* grand-staff split-=G", "2 0 1 5 1"},
        {"polyphonic off", [&] { state.ClickPolyphonic(false); },
         "imported* dest=1 tablature notation* polyphonic lyrics* two-layers-* grand-staff split-=G", "2 0 1 5 1"},
        {"lyrics off", [&] { state.ClickLyrics(false); },
         "imported* dest=1 tablature notation* polyphonic lyrics two-layers-* grand-staff split-=G", "2 0 1 5 0"},
        {"a void entry", [&] { state.SelectEntry(1); },
         "imported- dest-=1 tablature- notation- polyphonic- lyrics- two-layers- grand-staff- split-=G", "-1 -1 0 0 -1"},
        {"back to the first", [&] { state.SelectEntry(0); },
         "imported* dest=1 tablature notation* polyphonic lyrics two-layers-* grand-staff split-=G", "2 0 1 5 0"},
        {"Tablature", [&] { state.ClickTablature(); },
         "imported* dest=1 tablature* notation polyphonic- lyrics- two-layers- grand-staff- split-=G", "1 0 0 5 0"},
        {"the third entry", [&] { state.SelectEntry(2); },
         "imported* dest=2 tablature* notation polyphonic- lyrics- two-layers- grand-staff- split-=G", "1 1 0 0 -1"},
        {"not imported", [&] { state.ClickImported(false); },
         "imported dest-=2 tablature- notation- polyphonic- lyrics- two-layers- grand-staff- split-=G", "0 1 0 0 -1"},
        {"shown again", [&] { state.SelectEntry(2); },
         "imported dest-=2 tablature- notation- polyphonic- lyrics- two-layers- grand-staff- split-=G", "0 1 0 0 -1"},
        {"imported again", [&] { state.ClickImported(true); },
         "imported* dest=2 tablature* notation polyphonic- lyrics- two-layers- grand-staff- split-=G", "1 1 0 0 -1"},
        // A number that is no staff stays as typed, and the entry keeps its staff.
        {"staff 0", [&] { state.TypeDestination(QStringLiteral("0")); },
         "imported* dest=0 tablature* notation polyphonic- lyrics- two-layers- grand-staff- split-=G", "1 1 0 0 -1"},
        {"staff -3", [&] { state.TypeDestination(QStringLiteral("-3")); },
         "imported* dest=-3 tablature* notation polyphonic- lyrics- two-layers- grand-staff- split-=G", "1 1 0 0 -1"},
        {"staff 100", [&] { state.TypeDestination(QStringLiteral("100")); },
         "imported* dest=100 tablature* notation polyphonic- lyrics- two-layers- grand-staff- split-=G", "1 1 0 0 -1"},
        {"the edit emptied", [&] { state.TypeDestination(QString()); },
         "imported* dest= tablature* notation polyphonic- lyrics- two-layers- grand-staff- split-=G", "1 1 0 0 -1"},
        {"staff 64", [&] { state.TypeDestination(QStringLiteral("64")); },
         "imported* dest=64 tablature* notation polyphonic- lyrics- two-layers- grand-staff- split-=G", "1 63 0 0 -1"},
        {"staff 7", [&] { state.TypeDestination(QStringLiteral("7")); },
         "imported* dest=7 tablature* notation polyphonic- lyrics- two-layers- grand-staff- split-=G", "1 6 0 0 -1"},
        {"Notation without lyrics", [&] { state.ClickNotation(); },
         "imported* dest=7 tablature notation* polyphonic lyrics- two-layers- grand-staff split-=c", "2 6 0 0 -1"},
    };
    // SelectSplitNote takes a row of the list, but the entry stores another number: row 6, G, is
    // stored as 5, while c, row 3, is 0.
    for (const Step& step : steps) {
        step.make();
        // A void or tablature entry does not refresh the split note shown: the third entry holds
        // 0, that is c, yet the "G" of the first stays until Notation is clicked.
        EXPECT_EQ(EntryControls(state), step.controls) << step.gesture;
        EXPECT_EQ(Fields(entries[size_t(state.CurrentEntry())]), step.entry) << step.gesture;
    }
    // The steps from the third entry on must not have touched the first: it is still as the
    // Tablature click left it.
    EXPECT_EQ(Fields(entries[0]), "1 0 0 5 0") << "what the first entry was left with";
}

TEST(MidiTracksState, TheUntouchedOkImportsEveryEntryAsTablatureWithoutQuantization)
{
    // Kept apart from the copy the state works on, so that the loop at the end can show that Open
    // and Accept changed none of the fields compared.
    const MidiTrackOptions analysed{Importable(0), kVoid, Importable(1, Entry::LyricsImported)};
    MidiTrackOptions entries = analysed;
    MidiImportChoices untouched;
    MidiTracksState state(entries, untouched);
    state.Open();
    state.Accept();
    EXPECT_FALSE(untouched.quantize);
    EXPECT_FALSE(untouched.ignoreShortPauses);
    EXPECT_TRUE(untouched.polyphonic);
    // Both lists start at 1/32. For quantizing that is kept as the row, 1; for pauses it is kept
    // as a value, 64, which is twice the denominator.
    EXPECT_EQ(untouched.quantizeSelection, 1);
    EXPECT_EQ(untouched.shortPauseValue, 64);
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(Fields(entries[i]), Fields(analysed[i])) << i;
}

TEST(MidiTracksState, TheQuantizationGroup)
{
    MidiTrackOptions entries{Importable(0)};
    MidiImportChoices choices;
    MidiTracksState state(entries, choices);
    state.Open();
    EXPECT_EQ(QuantizationControls(state), "quantize to-=1/32 ignore shorter-=1/32");
    state.ClickQuantize(true);
    state.SelectQuantize(3);
    state.ClickIgnorePauses(true);
    state.SelectPause(2);
    EXPECT_EQ(QuantizationControls(state), "quantize* to=1/8 ignore* shorter=1/8");
    state.Accept();
    EXPECT_TRUE(choices.quantize);
    EXPECT_EQ(choices.quantizeSelection, 3);
    EXPECT_TRUE(choices.ignoreShortPauses);
    // Row 2 of the pauses is 1/8 and becomes 16. A smaller number means a longer threshold: the
    // untouched 64 would give 12288 / 64 = 192 ticks.
    EXPECT_EQ(choices.shortPauseValue, 16) << "a threshold of 12288 / 16 = 768 ticks";
    // Unticking greys the list but keeps its 1/8, and the pause controls stay as they are: the two
    // halves of the group are independent.
    state.ClickQuantize(false);
    EXPECT_EQ(QuantizationControls(state), "quantize to-=1/8 ignore* shorter=1/8");
}

TEST(MidiTracksState, ShowingAnEntryNeverChangesIt)
{
    // A file of one track with notes: it is imported; only its staff and kind can be chosen.
    MidiTrackOptions single{kVoid, Importable(0)};
    MidiImportChoices choices;
    MidiTracksState state(single, choices);
    state.Open();
    state.SelectEntry(1);
    // Imported is ticked and greyed, unlike in the table of gestures, where two tracks have notes
    // and the box can be switched off.
    EXPECT_EQ(EntryControls(state),
              "imported-* dest=1 tablature* notation polyphonic-* lyrics- two-layers- grand-staff- split-=c");

    // The hundredth track of a large file keeps its staff until the user types another.
    MidiTrackOptions many(100, Importable(0));
    for (int i = 0; i < 100; ++i)
        many[size_t(i)].destination = i;
    MidiTracksState large(many, choices);
    large.Open();
    // Destination 99 is past the 63 that typing can store, so showing it has to bypass the range
    // rule: clamped and written back, staff 100 would turn into another.
    large.SelectEntry(99);
    EXPECT_EQ(large.Controls().destination, "100");
    EXPECT_EQ(many[99].destination, 99);
}

// ---- The dialog's widgets ----

class MidiImportOptionsDialogTest : public DialogTest {
protected:
    // Finds a control by its id and widget class. ASSERT_NE cannot be used in a function that
    // returns a value; the id in the message tells which control is missing.
    template <class Control>
    static Control& Ctl(const QWidget& dialog, int id)
    {
        Control* control = FindControl<Control>(dialog, id);
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }

    // The dialog writes through to these two members, where the tests look for its results. gtest
    // makes a new fixture for each test, so they start afresh.
    MidiTrackOptions entries{Importable(0, Entry::LyricsImported), kVoid, Importable(1)};
    MidiImportChoices choices;
};

TEST_F(MidiImportOptionsDialogTest, TheWidgetsFollowTheirRules)
{
    CDialogMIDITracks dialog(entries, choices);
    dialog.show();
    using D = CDialogMIDITracks;
    EXPECT_EQ(dialog.windowTitle(), "MIDI Import Options");
    EXPECT_EQ(Entries(Ctl<QComboBox>(dialog, D::IDC_TRACKS)), (QStringList{"Track n. 1", "Track n. 2 - void", "Track n. 3"}));
    EXPECT_EQ(Entries(Ctl<QComboBox>(dialog, D::IDC_SPLIT_NOTE)), (QStringList{"f", "e", "d", "c", "A", "B", "G"}));
    EXPECT_EQ(Entries(Ctl<QComboBox>(dialog, D::IDC_QUANTIZE_TO)), (QStringList{"1/64", "1/32", "1/16", "1/8"}));
    EXPECT_EQ(Entries(Ctl<QComboBox>(dialog, D::IDC_PAUSE_SHORTER_THAN)), (QStringList{"1/32", "1/16", "1/8"}));
    EXPECT_TRUE(Ctl<QRadioButton>(dialog, D::IDC_TABLATURE).isChecked());
    EXPECT_FALSE(Ctl<QCheckBox>(dialog, D::IDC_GRAND_STAFF).isEnabled());

    Ctl<QRadioButton>(dialog, D::IDC_NOTATION).click();
    EXPECT_TRUE(Ctl<QRadioButton>(dialog, D::IDC_NOTATION).isChecked());
    EXPECT_FALSE(Ctl<QRadioButton>(dialog, D::IDC_TABLATURE).isChecked());
    Ctl<QRadioButton>(dialog, D::IDC_NOTATION).click();
    EXPECT_TRUE(Ctl<QRadioButton>(dialog, D::IDC_NOTATION).isChecked()) << "a second click keeps the choice";
    // The split note belongs to the grand staff alone, so its list is greyed until this box is
    // ticked.
    Ctl<QCheckBox>(dialog, D::IDC_GRAND_STAFF).click();
    EXPECT_TRUE(Ctl<QComboBox>(dialog, D::IDC_SPLIT_NOTE).isEnabled());
    EXPECT_EQ(Ctl<QComboBox>(dialog, D::IDC_SPLIT_NOTE).currentText(), "c");
    // Row 5 is "B" and is stored as 1: the number in the entry is not the row.
    Pick(Ctl<QComboBox>(dialog, D::IDC_SPLIT_NOTE), 5);
    EXPECT_EQ(entries[0].mode, Entry::StaffNotation);
    EXPECT_EQ(entries[0].layering, Entry::GrandStaff);
    EXPECT_EQ(entries[0].splitNote, 1);

    // A staff beyond the last stays as typed and keeps the entry from being left.
    QLineEdit& destination = Ctl<QLineEdit>(dialog, D::IDC_DESTINATION);
    destination.selectAll();
    // The keys arrive one by one, so the text passes through 1 and 10, both valid staffs, before
    // it reaches 100. The check below is therefore that 99 is not stored, and not that the first
    // staff is kept.
    QTest::keyClicks(&destination, QStringLiteral("100"));
    EXPECT_EQ(destination.text(), "100");
    EXPECT_NE(entries[0].destination, 99);
    // Leaving the entry is refused while the edit holds 100: one message, the list back at row 0
    // and the text left for the user to correct.
    Pick(Ctl<QComboBox>(dialog, D::IDC_TRACKS), 2);
    EXPECT_EQ(Said(), QStringList{"Enter an integer between 1 and 64."});
    EXPECT_EQ(Ctl<QComboBox>(dialog, D::IDC_TRACKS).currentIndex(), 0);
    EXPECT_EQ(destination.text(), "100");
    destination.selectAll();
    QTest::keyClicks(&destination, QStringLiteral("64"));
    EXPECT_EQ(entries[0].destination, 63);

    Pick(Ctl<QComboBox>(dialog, D::IDC_TRACKS), 2);
    EXPECT_EQ(destination.text(), "2");
    EXPECT_TRUE(Ctl<QRadioButton>(dialog, D::IDC_TABLATURE).isChecked());
    Ctl<QCheckBox>(dialog, D::IDC_QUANTIZE).click();
    EXPECT_TRUE(Ctl<QComboBox>(dialog, D::IDC_QUANTIZE_TO).isEnabled());
    Pick(Ctl<QComboBox>(dialog, D::IDC_QUANTIZE_TO), 2);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(choices.quantize);
    EXPECT_EQ(choices.quantizeSelection, 2);
}

// The dialog as File > Open shows it: a format-1 file whose first track holds notes lists that
// track first, and OK imports it.
TEST_F(MidiImportOptionsDialogTest, TheImportListsAFirstTrackThatHoldsNotes)
{
    using namespace smf;
    // The first track carries the tempo and a note, the second just a name, the third a note. The
    // middle one has nothing to import and is listed as void, while the first must not be passed
    // over as a mere tempo track.
    const QByteArray file = File(1, 96, {Track({Tempo(0, 500000), On(0, 67), Off(96, 67)}), Track({Name(0, "Words")}),
                                         Track({On(0, 62), Off(96, 62)})});
    auto previous = MidiImportOptionsDialog::Install(std::make_unique<MidiImportOptionsPrompt>());
    QStringList listed;
    // Arranged before ImportMidi, which shows the dialog modally and does not go on until it is
    // closed. The action notes the list and then presses OK; without it the import would wait for
    // a user.
    WhenModal<CDialogMIDITracks>([&](CDialogMIDITracks& dialog) {
        listed = Entries(Ctl<QComboBox>(dialog, CDialogMIDITracks::IDC_TRACKS));
        QTest::mouseClick(ButtonByText(dialog, QStringLiteral("&OK")), Qt::LeftButton);
    });
    CPiece section{QString(), QString(), QString()};
    MemoryFile bytes(file);
    const bool imported = ImportMidi(section, bytes, MidiImportRequest(), true);
    // Put back before the checks: ASSERT_TRUE leaves the test at once when it fails, and later
    // tests would then meet this prompt.
    MidiImportOptionsDialog::Install(std::move(previous));
    EXPECT_EQ(listed, (QStringList{"Track n. 1", "Track n. 2 - void", "Track n. 3"}));
    ASSERT_TRUE(imported);
    EXPECT_EQ(section.GetStaffCount(), 2);
    const CBar& first = section.BarAt(0, 0, 0);
    EXPECT_FALSE(first.IsBlankColumn(first.GetColumn(0), true)) << "the first track's note is on the first staff";
}

TEST_F(MidiImportOptionsDialogTest, OkWantsAStaffNumber)
{
    CDialogMIDITracks dialog(entries, choices);
    dialog.show();
    QLineEdit& destination = Ctl<QLineEdit>(dialog, CDialogMIDITracks::IDC_DESTINATION);
    // Text that is no integer gets a different message from a number out of range.
    for (const char* typed : {"", "two"}) {
        destination.selectAll();
        // The empty case rests on this key: keyClicks with no text sends nothing, and the edit
        // would keep its number.
        QTest::keyClick(&destination, Qt::Key_Backspace);
        QTest::keyClicks(&destination, QString::fromLatin1(typed));
        EXPECT_EQ(destination.text(), QString::fromLatin1(typed));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Said(), QStringList{"Enter an integer."});
    }
    destination.clear();
    QTest::keyClicks(&destination, QStringLiteral("3"));
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(entries[0].destination, 2);
}

TEST_F(MidiImportOptionsDialogTest, EveryControlOfTheHelpListHasItsText)
{
    CDialogMIDITracks dialog(entries, choices);
    dialog.show();
    const ContextHelp* help = dialog.findChild<ContextHelp*>();
    ASSERT_NE(help, nullptr);
    for (const int id : {566, 568, 569, 570, 573, 590, 1005, 1047, 1052, 1053, 1054, 1055, 1060}) {
        EXPECT_TRUE(StringTable::Instance().Has(ContextHelp::kTextBase + id)) << id;
        const QWidget& control = Ctl<QWidget>(dialog, id);
        // ControlAt works by position, so the middle of the control is turned from its own
        // coordinates into the dialog's.
        const QPoint middle = control.mapTo(&dialog, control.rect().center());
        // A disabled control is no target for help, so the answer depends on the state the dialog
        // opens in, with tablature chosen and grand staff greyed.
        EXPECT_EQ(help->ControlAt(middle), control.isEnabled() ? &control : nullptr) << id;
    }
    const QWidget& destination = Ctl<QWidget>(dialog, CDialogMIDITracks::IDC_DESTINATION);
    // The destination edit is enabled but not in the list above, and its place yields no control.
    EXPECT_EQ(help->ControlAt(destination.mapTo(&dialog, destination.rect().center())), nullptr);
    SaveArtefact(dialog, QStringLiteral("midi-import-options"));
}

} // namespace
