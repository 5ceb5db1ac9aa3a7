/*
 * Works the staves page on a running sheet and checks which controls a staff offers, how entries
 * survive a switch of staff, layer or section, and how a wrong entry holds the sheet open. The
 * page shows one staff at a time and one layer of it, so the two combo boxes decide what the other
 * controls stand for, and a test picks there before it clicks or types. Sections are furnished
 * before the sheet is created, and the outcome is read from its options once it has closed.
 */
#include "SectionOptionsTesting.h"

#include "dialogs/section-options/COptsPage4.h"
#include "model/sections/LayerStemModes.h"

namespace {

class StavesPage : public SectionOptionsTest {
protected:
    static COptsPage4& Shown(CDialogOpts& sheet)
    {
        sheet.Tabs()->setCurrentWidget(sheet.StavesPage());
        return *sheet.StavesPage();
    }
    static QCheckBox& Box(const COptsPage4& page, int id) { return Ctl<QCheckBox>(page, id); }
    static QLineEdit& Gap(const COptsPage4& page) { return Ctl<QLineEdit>(page, COptsPage4::IDC_GAP); }
    static void PickStaff(const COptsPage4& page, int staff) { Pick(Ctl<QComboBox>(page, COptsPage4::IDC_STAFF), staff); }
};

TEST_F(StavesPage, WhatIsOfferedFollowsTheStavesOfTheSection)
{
    // Section 0: one tablature staff. Section 1: tablature, then staff notation of three layers.
    // Section 2: German tablature, staff notation, tablature.
    Furnish(1, 3);
    CPiece& german = doc.GetSection(2);
    german.tabFormat = 4;
    german.AddStaff(StaffAttributes::StaffNotation);
    german.AddStaff(StaffAttributes::Tablature);
    // A last staff has no gap to set if it is tablature but has one if it is staff notation. A
    // choice of lines is for tablature other than German; the stem and layer controls are for
    // staff notation, and tablature lists one layer. Bar lines can be broken only with more than
    // one staff.
    const struct {
        const char* what;
        int section;
        int staff;
        bool gap;
        bool lines;
        bool notationControls;
        int layers;
        bool breakBarLines;
        bool justifiedBars;
    } cases[] = {
        {"a single staff", 0, 0, false, true, false, 1, false, true},
        {"a tablature staff above another", 1, 0, true, true, false, 1, true, false},
        {"a last staff-notation staff", 1, 1, true, false, true, 3, true, false},
        {"German tablature", 2, 0, true, false, false, 1, true, false},
        {"a last tablature staff", 2, 2, false, false, false, 1, true, false},
    };
    for (const auto& c : cases) {
        view.section = c.section;
        // The staff selected in the document is the one the page opens on, so a row reaches its
        // staff without using the combo box.
        doc.GetSection(c.section).SelectStaff(c.staff);
        const auto sheet = Sheet();
        RunSheet(*sheet, [&](CDialogOpts& s) {
            const COptsPage4& page = Shown(s);
            EXPECT_EQ(Ctl<QComboBox>(page, COptsPage4::IDC_STAFF).currentIndex(), c.staff) << c.what;
            EXPECT_EQ(Gap(page).isEnabled(), c.gap) << c.what;
            const QComboBox& lines = Ctl<QComboBox>(page, COptsPage4::IDC_STAFF_LINES);
            EXPECT_EQ(lines.isEnabled(), c.lines) << c.what;
            EXPECT_EQ(lines.count(), 3) << c.what;
            for (const int id : {COptsPage4::IDC_WORDS_OVER_NOTES, COptsPage4::IDC_CONTINUO, COptsPage4::IDC_STEMS_UP,
                                 COptsPage4::IDC_STEMS_DOWN, COptsPage4::IDC_ONLY_WITH_OTHER_LAYERS, COptsPage4::IDC_LAYER})
                EXPECT_EQ(Ctl<QWidget>(page, id).isEnabled(), c.notationControls) << c.what << " " << id;
            EXPECT_EQ(Entries(Ctl<QComboBox>(page, COptsPage4::IDC_LAYER)).size(), c.layers) << c.what;
            EXPECT_EQ(Box(page, COptsPage4::IDC_BREAK_BAR_LINES).isEnabled(), c.breakBarLines) << c.what;
            EXPECT_EQ(Box(page, COptsPage4::IDC_JUSTIFIED_BARS).isEnabled(), c.justifiedBars) << c.what;
            s.CancelButton()->click();
        });
    }
}

// The page shows one layer at a time, so a click has to be kept when another layer is picked and
// shown again on return. Pick() counts from 0 and the labels from 1: Pick(layer, 1) is layer 2.
TEST_F(StavesPage, EachLayerHasItsOwnStemsAndUpAndDownExcludeEachOther)
{
    Furnish(0, 3);
    doc.GetSection(0).SelectStaff(1);
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        const COptsPage4& page = Shown(s);
        QCheckBox& up = Box(page, COptsPage4::IDC_STEMS_UP);
        QCheckBox& down = Box(page, COptsPage4::IDC_STEMS_DOWN);
        QCheckBox& only = Box(page, COptsPage4::IDC_ONLY_WITH_OTHER_LAYERS);
        QComboBox& layer = Ctl<QComboBox>(page, COptsPage4::IDC_LAYER);
        EXPECT_EQ(Entries(layer), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        EXPECT_TRUE(up.isChecked()); // layer 1 as furnished: up, only with other layers
        EXPECT_TRUE(only.isChecked());
        // Ticking one direction takes the other away; clicking a ticked one, as for layer 1
        // further down, leaves neither, which is Free.
        down.click();
        EXPECT_FALSE(up.isChecked());
        Pick(layer, 1);
        EXPECT_TRUE(down.isChecked()); // layer 2 as furnished: down
        EXPECT_FALSE(only.isChecked());
        up.click();
        EXPECT_FALSE(down.isChecked());
        Pick(layer, 2);
        EXPECT_FALSE(up.isChecked() || down.isChecked());
        only.click();
        Pick(layer, 0);
        EXPECT_TRUE(down.isChecked());
        down.click();
        EXPECT_FALSE(up.isChecked() || down.isChecked());
        s.OkButton()->click();
    });
    // Layer 1 went from up to down to neither and kept its other mark, layer 2 went from down to
    // up, and layer 3 only gained the mark.
    const std::vector<StaffOptions::Layer> expected = {
        {LayerStemModes::Free, 1}, {LayerStemModes::FixedUp, 0}, {LayerStemModes::Free, 1}};
    EXPECT_EQ(sheet->Options().staves.staves[1].layers, expected);
    EXPECT_EQ(sheet->Options().staves.staves[1].StemModesWord(0), 0x414);
}

// The layer picked belongs to the section left. After Next the page is back at layer 1, and the
// click must land there too: had it gone to the third layer, layer 1 would still be fixed up and
// layer 3 no longer Free.
TEST_F(StavesPage, AMoveToAnotherSectionShowsTheFirstLayer)
{
    Furnish(0, 3);
    Furnish(1, 3);
    doc.GetSection(0).SelectStaff(1);
    doc.GetSection(1).SelectStaff(1);
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        const COptsPage4& page = Shown(s);
        Pick(Ctl<QComboBox>(page, COptsPage4::IDC_LAYER), 2);
        s.NextButton()->click();
        EXPECT_EQ(Ctl<QComboBox>(page, COptsPage4::IDC_LAYER).currentIndex(), 0);
        Box(page, COptsPage4::IDC_STEMS_UP).click(); // clears layer 1's fixed up
        s.OkButton()->click();
    });
    EXPECT_EQ(sheet->Options().staves.staves[1].layers[0].stemMode, LayerStemModes::Free);
    EXPECT_EQ(sheet->Options().staves.staves[1].layers[2].stemMode, LayerStemModes::Free);
}

// The staff stores hundredths of what the field shows: 90 appears as 0.9, and 2.25 is stored as
// 225. Leaving a staff keeps the number typed for it, so it is there again on return.
TEST_F(StavesPage, AGapIsKeptAcrossStaffSwitchesAndNeverTakenFromADisabledField)
{
    Furnish(0, 1);
    CPiece& s0 = doc.GetSection(0);
    s0.Staff(1).attributes = StaffAttributes::New(StaffAttributes::Tablature); // a last tablature staff
    s0.Staff(1).gap = 90;
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        const COptsPage4& page = Shown(s);
        EXPECT_EQ(Gap(page).text(), QStringLiteral("1.6"));
        Retype(Gap(page), QStringLiteral("2.25"));
        PickStaff(page, 1);
        EXPECT_FALSE(Gap(page).isEnabled());
        EXPECT_EQ(Gap(page).text(), QStringLiteral("0.9")) << "greyed, it shows the gap it keeps";
        PickStaff(page, 0);
        EXPECT_EQ(Gap(page).text(), QStringLiteral("2.25")) << "the gap typed for the staff left";
        PickStaff(page, 1);
        // Staff 1 is selected now and its field is greyed, so Apply and OK run in the state where
        // the gap typed for staff 0 could end up in the wrong staff.
        s.ApplyNowButton()->click();
        s.OkButton()->click();
    });
    const StaffOptions& staves = sheet->Options().staves;
    EXPECT_EQ(staves.staves[0].gapBelow, 225u);
    EXPECT_EQ(staves.staves[1].gapBelow, 90u) << "the last tablature staff keeps its gap";
    // The one entry comes from Apply; OK follows with nothing changed and hands over no second.
    ASSERT_EQ(view.applied.size(), 1u);
    EXPECT_EQ(view.applied[0].staves.staves[1].gapBelow, 90u);
}

// What does not apply to a staff is greyed and shows the staff's own values, which OK keeps.
TEST_F(StavesPage, GreyedControlsShowTheStaffsValuesAndKeepThem)
{
    CPiece& section = doc.GetSection(0);
    section.tabFormat = 4;
    section.AddStaff(StaffAttributes::Tablature);
    // Both marks are set, 0x10 for continuo and 0x01 for words, though a tablature staff greys
    // both boxes. The linesOption of 2 is the third entry of the list, 4 lines.
    section.Staff(0).type = 0x11;
    section.Staff(0).linesOption = 2;
    section.Staff(1).gap = 40;
    // Taken before the sheet exists, so the comparison is with the section as it was loaded.
    const StaffOptions before = StaffOptions::FromSection(section);
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        const COptsPage4& page = Shown(s);
        PickStaff(page, 0);
        const QComboBox& lines = Ctl<QComboBox>(page, COptsPage4::IDC_STAFF_LINES);
        EXPECT_FALSE(lines.isEnabled()) << "German tablature draws its own lines";
        EXPECT_EQ(lines.currentText(), QStringLiteral("4"));
        for (const int id : {COptsPage4::IDC_CONTINUO, COptsPage4::IDC_WORDS_OVER_NOTES}) {
            EXPECT_FALSE(Box(page, id).isEnabled()) << id;
            EXPECT_TRUE(Box(page, id).isChecked()) << id;
        }
        PickStaff(page, 1);
        EXPECT_FALSE(Gap(page).isEnabled());
        EXPECT_EQ(Gap(page).text(), QStringLiteral("0.4"));
        s.OkButton()->click();
    });
    EXPECT_EQ(sheet->Options().staves.staves[0].type, before.staves[0].type);
    EXPECT_EQ(sheet->Options().staves.staves[0].linesOption, before.staves[0].linesOption);
    EXPECT_EQ(sheet->Options().staves.staves[1].gapBelow, before.staves[1].gapBelow);
}

// The field holds one staff's gap at a time, so moving on from 10.5, over the limit of 10, would
// lose it. The combo box goes back to staff 0 and the text stays to be put right.
TEST_F(StavesPage, ARefusedGapKeepsItsStaffSelected)
{
    Furnish(0);
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        const COptsPage4& page = Shown(s);
        Retype(Gap(page), QStringLiteral("10.5"));
        PickStaff(page, 1);
        EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter a number between 0 and 10.")});
        EXPECT_EQ(Ctl<QComboBox>(page, COptsPage4::IDC_STAFF).currentIndex(), 0);
        EXPECT_EQ(Gap(page).text(), QStringLiteral("10.5"));
        // The other way of leaving the field: the same text is typed again, and now the focus
        // moves to a check box.
        Retype(Gap(page), QStringLiteral("10.5"));
        Box(page, COptsPage4::IDC_FATTER_SLURS).setFocus();
        EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter a number between 0 and 10.")}) << "also when it is left";
        s.CancelButton()->click();
    });
}

// Each switch owns one bit and must leave its neighbours alone. Fatter slurs is 0x10 of the
// attributes: in the bits compared, staff 0 goes from 0x30 to 0x20 and staff 1 from 0x20 to 0x30.
TEST_F(StavesPage, TheStaffSwitches)
{
    Furnish(0);
    CPiece& s0 = doc.GetSection(0);
    s0.Staff(0).attributes |= 0x20; // another drawing flag, not fatter slurs
    s0.Staff(1).attributes |= 0x20;
    s0.Staff(1).type = 0x10;        // continuo, no words
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        const COptsPage4& page = Shown(s);
        QCheckBox& fatter = Box(page, COptsPage4::IDC_FATTER_SLURS);
        EXPECT_TRUE(fatter.isChecked());
        fatter.click();
        PickStaff(page, 1);
        EXPECT_FALSE(fatter.isChecked()) << "ticked by its own bit only";
        fatter.click();
        EXPECT_TRUE(Box(page, COptsPage4::IDC_CONTINUO).isChecked());
        EXPECT_FALSE(Box(page, COptsPage4::IDC_WORDS_OVER_NOTES).isChecked());
        // The type goes from 0x10 to 0x11 with words on, and to 0x01 with continuo off.
        Box(page, COptsPage4::IDC_WORDS_OVER_NOTES).click();
        Box(page, COptsPage4::IDC_CONTINUO).click();
        s.OkButton()->click();
    });
    const StaffOptions& staves = sheet->Options().staves;
    EXPECT_EQ(staves.staves[0].attributes & 0xF0, 0x20u) << "fatter slurs off, the other flag kept";
    EXPECT_EQ(staves.staves[1].attributes & 0xF0, 0x30u);
    EXPECT_EQ(staves.staves[1].type, 0x01);
}

// What cannot be stored as typed is named at OK, and the sheet stays open on it: nothing is
// rewritten or dropped behind the user's back.
TEST_F(StavesPage, AnEntryThatCannotBeStoredIsNamedAndTheSheetStaysOpen)
{
    Furnish(0);
    // 256 cut to eight bits would be 0, a valid thickness, so the limits have to be applied to the
    // number as typed. Text that is no number gets the message with the limits in the slur field,
    // but the plainer one in the other.
    const struct {
        int field;
        const char* typed;
        const char* message;
    } cases[] = {
        {COptsPage4::IDC_SLUR_THICKNESS, "10", "Enter an integer between 0 and 4."},
        {COptsPage4::IDC_SLUR_THICKNESS, "255", "Enter an integer between 0 and 4."},
        {COptsPage4::IDC_SLUR_THICKNESS, "256", "Enter an integer between 0 and 4."},
        {COptsPage4::IDC_SLUR_THICKNESS, "-1", "Enter an integer between 0 and 4."},
        {COptsPage4::IDC_SLUR_THICKNESS, "x", "Enter an integer between 0 and 4."},
        {COptsPage4::IDC_ENDINGS_HEIGHT, "abc", "Enter an integer."},
        {COptsPage4::IDC_ENDINGS_HEIGHT, "", "Enter an integer."},
        {COptsPage4::IDC_ENDINGS_HEIGHT, "21", "Enter an integer between 1 and 20."},
    };
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        const COptsPage4& page = Shown(s);
        for (const auto& c : cases) {
            QLineEdit& field = Ctl<QLineEdit>(page, c.field);
            Retype(field, QString::fromUtf8(c.typed));
            EXPECT_EQ(field.text(), QString::fromUtf8(c.typed)) << "shown as typed";
            s.OkButton()->click();
            EXPECT_TRUE(s.isVisible()) << c.typed;
            EXPECT_EQ(Said(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
            EXPECT_TRUE(field.hasFocus()) << c.typed;
            EXPECT_EQ(field.text(), QString::fromUtf8(c.typed)) << "left as typed to be put right";
            // 2 is valid in both fields, so the next row meets its own error only and the last OK
            // goes through.
            Retype(field, QStringLiteral("2"));
        }
        s.OkButton()->click();
    });
    EXPECT_TRUE(Said().isEmpty());
    EXPECT_EQ(sheet->Options().staves.slurThickness, 2);
    EXPECT_EQ(sheet->Options().staves.endingsLineHeight, 2);
}

TEST_F(StavesPage, TheLinesOfATablatureStaff)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        const COptsPage4& page = Shown(s);
        QComboBox& lines = Ctl<QComboBox>(page, COptsPage4::IDC_STAFF_LINES);
        EXPECT_EQ(Entries(lines), (QStringList{QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("4")}));
        // The third entry, 4 lines, is stored as its index 2, not as the number of lines.
        Pick(lines, 2);
        s.OkButton()->click();
    });
    EXPECT_EQ(sheet->Options().staves.staves[0].linesOption, 2);
}

} // namespace
