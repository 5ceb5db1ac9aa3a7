// The "Instrument Tuning" sheet as the program's InstrumentTuningSheet: its layouts, what it hands
// back after OK and Cancel, and a transposition that opens it.
#include "dialogs/PageOptionsTesting.h"
#include "dialogs/TuningTesting.h"

#include "dialogs/section-options/CInstrumentTuningSheet.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/tunings/BuiltInTunings.h"
#include "model/sections/SectionStrings.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "platform/strings/StringTable.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

namespace BT = BuiltInTunings;
using Layout = InstrumentTuningSheet::Layout;

// Makes the real dialog the program's tuning sheet for the length of a test and sets up a section
// whose two staves have different tunings, so a mix-up of staves shows.
class TuningSheet : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Install() hands back the sheet that was there before. It is kept so that TearDown() can
        // restore it; otherwise later tests in the same process would open this dialog.
        m_previous = InstrumentTuningSheet::Install(std::make_unique<InstrumentTuningSheetDialog>());
        section.AddStaff(StaffAttributes::Tablature);
        section.Staff(1).tuning = BT::Rows()[BT::kArchlute].tuning;
    }
    void TearDown() override
    {
        InstrumentTuningSheet::Install(std::move(m_previous));
        DialogTest::TearDown();
    }
    // Returns copies in staff order. The sheet works on these, which is why the section keeps its
    // own tunings whatever is chosen.
    std::vector<StaffTuning> Tunings() { return {section.Staff(0).tuning, section.Staff(1).tuning}; }

    CPiece section{QStringLiteral("Fantasia"), QString(), QString()};

private:
    std::unique_ptr<InstrumentTuningSheet> m_previous;
};

TEST_F(TuningSheet, ShowsThePageAloneInEachLayout)
{
    // Each row gives a layout and the controls it leaves visible: the full layout has all three,
    // the middle one keeps only the transpose box, and the last has the tuning list without any of
    // them.
    const struct {
        Layout layout;
        bool staffList;
        bool transcribe;
        bool transpose;
    } cases[] = {
        {Layout::Full, true, true, true},
        {Layout::WithoutStaffList, false, false, true},
        {Layout::TuningOnly, false, false, false},
    };
    for (const auto& c : cases) {
        WhenModal<CInstrumentTuningSheet>([&c](CInstrumentTuningSheet& sheet) {
            EXPECT_EQ(sheet.windowTitle(), "Instrument Tuning");
            EXPECT_EQ(sheet.ApplyNowButton(), nullptr);
            EXPECT_EQ(sheet.Tabs()->count(), 1);
            EXPECT_EQ(sheet.Tabs()->tabText(0), "Instrument");
            const COptsPage6& page = *sheet.Page();
            EXPECT_EQ(page.StaffList()->isVisible(), c.staffList);
            EXPECT_EQ(Ctl<QCheckBox>(page, COptsPage6::IDC_TRANSCRIBE).isVisible(), c.transcribe);
            EXPECT_EQ(Ctl<QCheckBox>(page, COptsPage6::IDC_TRANSPOSE_TRANSCRIBE).isVisible(), c.transpose);
            EXPECT_EQ(page.TuningList()->currentRow(), BT::kArchlute) << "the selected staff's tuning shows";
            sheet.CancelButton()->click();
        });
        // The last argument is the staff to show first, here 1 with the archlute. After Cancel the
        // result is empty, so a caller can tell it from a choice that changed nothing.
        EXPECT_FALSE(InstrumentTuningSheet::Instance().ChooseStaffTunings(LoadString(IDS_SECTION_INSTRUMENT_TUNING),
                                                                           section, c.layout, Tunings(), 1));
    }
}

TEST_F(TuningSheet, HandsBackEveryCopyAndTheTick)
{
    section.SelectStaff(0);
    WhenModal<CInstrumentTuningSheet>([](CInstrumentTuningSheet& sheet) {
        COptsPage6& page = *sheet.Page();
        // The sheet opens on staff 1, so this first click changes the copy of staff 1. Only after
        // the pick of staff 0 does the next click change the other copy, and both have to come
        // back.
        ClickRow(*page.TuningList(), BT::kChitarrone);
        Pick(*page.StaffList(), 0);
        ClickRow(*page.TuningList(), BT::kRenaissance7);
        Ctl<QCheckBox>(page, COptsPage6::IDC_TRANSPOSE_TRANSCRIBE).click();
        sheet.OkButton()->click();
    });
    const auto choice = InstrumentTuningSheet::Instance().ChooseStaffTunings(QStringLiteral("Instrument Tuning"),
                                                                             section, Layout::Full, Tunings(), 1);
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->tunings.size(), 2u);
    EXPECT_EQ(choice->tunings[0], BT::Rows()[BT::kRenaissance7].tuning);
    EXPECT_EQ(choice->tunings[1], BT::Rows()[BT::kChitarrone].tuning);
    EXPECT_TRUE(choice->transposeAndTranscribe);
    EXPECT_EQ(section.GetCurrentStaffIndex(), 0) << "the section's current staff comes back";
    EXPECT_EQ(section.Staff(1).tuning, BT::Rows()[BT::kArchlute].tuning) << "the section itself is not changed";
}

TEST_F(TuningSheet, ChoosingOneStaffsTuningShowsThatStaff)
{
    WhenModal<CInstrumentTuningSheet>([](CInstrumentTuningSheet& sheet) {
        EXPECT_FALSE(sheet.Page()->StaffList()->isVisible());
        EXPECT_EQ(sheet.Page()->TuningList()->currentRow(), BT::kArchlute);
        ClickRow(*sheet.Page()->TuningList(), BT::kRenaissance8);
        sheet.OkButton()->click();
    });
    // Choose() takes a single staff, here 1, and returns its tuning alone, so the list of staves
    // is hidden.
    EXPECT_EQ(InstrumentTuningSheet::Instance().Choose(QStringLiteral("Instrument Tuning"), section, 1),
              BT::Rows()[BT::kRenaissance8].tuning);
}

TEST_F(TuningSheet, ATranspositionWhoseCoursesAreMissingOpensIt)
{
    // A note on course 6, which the staff's tuning lacks.
    section.SelectStaff(0);
    // A pitch of 0 means the staff has no such course. Index 5 is course 6, the one the note below
    // is written on.
    section.CurrentTuning().pitch[5] = 0;
    CBar& bar = section.GetCurrentBar();
    bar.SetCurrentColumn(0);
    ASSERT_TRUE(bar.PutTabNote(7, 'c', 0, TabFormat::French)); // line 7: course 6
    // Cancel comes first because it must leave the tuning as it is: course 6 is still missing, so
    // the second pass gets the message and the sheet again.
    for (const bool ok : {false, true}) {
        WhenModal<CInstrumentTuningSheet>([ok](CInstrumentTuningSheet& sheet) {
            EXPECT_EQ(sheet.windowTitle(), "Instrument Tuning");
            EXPECT_FALSE(Ctl<QCheckBox>(*sheet.Page(), COptsPage6::IDC_TRANSPOSE_TRANSCRIBE).isVisible());
            ClickRow(*sheet.Page()->TuningList(), BT::kRenaissance7);
            ok ? sheet.OkButton()->click() : sheet.CancelButton()->click();
        });
        StaffTuning target = StaffTuning::Default();
        EXPECT_EQ(section.TransposeSection(0, 1, target, 0, 0), ok ? 1 : 0);
        EXPECT_EQ(Said(), QStringList{SectionText(IDS_SECTION_COURSES_NOT_ASSOCIATED, {1})});
        // The seven-course lute chosen in the sheet has its sixth course on 43, so OK supplies the
        // missing course. After Cancel it is still 0.
        EXPECT_EQ(section.CurrentTuning().pitch[5], ok ? 43 : 0);
    }
}

} // namespace
