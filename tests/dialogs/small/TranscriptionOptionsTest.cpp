// The "Transcription Options" dialog: how its boxes and the split-note list hold each other, and the
// offsets of the split notes.
#include "dialogs/PageOptionsTesting.h"

#include "dialogs/small/CTranscriptionOpt.h"

#include <QCheckBox>

namespace {

// What the dialog shows: the three boxes (ticked, enabled) and the split-note list.
struct Shown {
    bool polyphonic;
    bool twoLayers;
    bool twoLayersEnabled;
    bool grandStaff;
    bool splitEnabled;
    // The list keeps its text while it is disabled, so this can be "G" or "c" with the grand staff
    // off.
    QString split;
    // Lets one EXPECT_EQ compare the whole state, so a box that changes unexpectedly fails the
    // step as well.
    bool operator==(const Shown&) const = default;
};

Shown StateOf(const CTranscriptionOpt& dialog)
{
    // The values go in by position, and four of the first five could be swapped without a compile
    // error, so the order has to match the members of Shown.
    return {dialog.PolyphonicBox()->isChecked(), dialog.MaxTwoLayersBox()->isChecked(),
            dialog.MaxTwoLayersBox()->isEnabled(), dialog.GrandStaffBox()->isChecked(),
            dialog.SplitNoteList()->isEnabled(), dialog.SplitNoteList()->currentText()};
}

// GoogleTest finds this through the argument's namespace and uses it in failure messages, which
// would otherwise show Shown as raw bytes.
void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "polyphonic " << s.polyphonic << ", two layers " << s.twoLayers << (s.twoLayersEnabled ? "" : " (disabled)")
        << ", grand staff " << s.grandStaff << ", split \"" << s.split.toStdString() << '"'
        << (s.splitEnabled ? "" : " (disabled)");
}

TEST(TranscriptionOptions, BoxesHoldEachOther)
{
    CTranscriptionOpt dialog;
    dialog.show();
    EXPECT_EQ(Entries(*dialog.SplitNoteList()), (QStringList{"f", "e", "d", "c", "A", "B", "G"}));
    EXPECT_FALSE(dialog.SplitNoteList()->isEditable()) << "typed text would never be read";
    // All steps act on the same dialog, so each row's state builds on the one before and rows
    // cannot be moved alone. Two layers needs polyphonic and excludes the grand staff, while the
    // grand staff can be ticked without polyphonic. When two layers clears the grand staff, the
    // split stays at "G"; only a click on the grand staff box itself puts it back to "c".
    const struct {
        const char* step;
        std::function<void()> act;
        Shown shown;
    } steps[] = {
        {"at the start", [] {}, {false, false, false, false, false, ""}},
        {"polyphonic", [&] { dialog.PolyphonicBox()->click(); }, {true, false, true, false, false, ""}},
        {"two layers", [&] { dialog.MaxTwoLayersBox()->click(); }, {true, true, true, false, false, ""}},
        {"grand staff clears two layers", [&] { dialog.GrandStaffBox()->click(); }, {true, false, true, true, true, "c"}},
        {"split at G", [&] { Pick(*dialog.SplitNoteList(), 6); }, {true, false, true, true, true, "G"}},
        {"two layers clears the grand staff", [&] { dialog.MaxTwoLayersBox()->click(); },
         {true, true, true, false, false, "G"}},
        {"grand staff again resets the split", [&] { dialog.GrandStaffBox()->click(); },
         {true, false, true, true, true, "c"}},
        {"two layers again", [&] { dialog.MaxTwoLayersBox()->click(); }, {true, true, true, false, false, "c"}},
        {"not polyphonic clears two layers", [&] { dialog.PolyphonicBox()->click(); },
         {false, false, false, false, false, "c"}},
        {"grand staff off", [&] { dialog.GrandStaffBox()->click(); dialog.GrandStaffBox()->click(); },
         {false, false, false, false, false, "c"}},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(StateOf(dialog), s.shown) << s.step;
    }
}

TEST(TranscriptionOptions, SplitNotesGiveTheirOffsets)
{
    CTranscriptionOpt dialog;
    dialog.show();
    EXPECT_EQ(dialog.SplitNoteOffset, 0) << "before any choice";
    dialog.GrandStaffBox()->click();
    // In the order of the list: index 0, "f", gives -5, index 3, "c", gives 0, and index 6, "G",
    // gives 6.
    const int offsets[] = {-5, -4, -2, 0, 2, 4, 6};
    for (int index = 0; index < 7; ++index) {
        Pick(*dialog.SplitNoteList(), index);
        EXPECT_EQ(dialog.SplitNoteOffset, offsets[index]) << dialog.SplitNoteList()->currentText().toStdString();
    }
    // This click unticks the box. The loop ended on offset 6, so the 0 below shows that unticking
    // resets the split as well.
    dialog.GrandStaffBox()->click();
    EXPECT_EQ(dialog.SplitNoteOffset, 0) << "a click on the grand staff goes back to c";
}

TEST(TranscriptionOptions, OkHandsBackTheBoxes)
{
    CTranscriptionOpt dialog;
    // Has to be set up before exec(), which does not return until the dialog is closed; the
    // function given here works the dialog and closes it from within.
    WhenModal<CTranscriptionOpt>([](CTranscriptionOpt& shown) {
        shown.PolyphonicBox()->click();
        shown.GrandStaffBox()->click();
        // Entry 4 is "A", with offset 2. It is picked after the grand staff click, which would
        // otherwise set the split back to "c".
        Pick(*shown.SplitNoteList(), 4);
        shown.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    const TranscriptionOptionValues values = dialog.Values();
    EXPECT_TRUE(values.polyphonic);
    EXPECT_FALSE(values.maxTwoLayers);
    EXPECT_TRUE(values.grandStaff);
    EXPECT_EQ(values.splitNoteOffset, 2);
}

} // namespace
