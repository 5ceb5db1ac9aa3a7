/*
 * Drives the bar number page inside a running Section Options sheet. One test checks how a check
 * box enables and disables other fields, the other checks that typed values reach both the view
 * and the sheet's own options. The lambda given to RunSheet() works on the open sheet and ends by
 * pressing OK or Cancel.
 */
#include "SectionOptionsTesting.h"

#include "dialogs/section-options/COptsPage5.h"

namespace {

class BarNumbersPage : public SectionOptionsTest {};

TEST_F(BarNumbersPage, NumbersOnEveryStaffLeaveNoPeriodAndNoFirstBar)
{
    // Set before Sheet() builds the dialog, so the page opens with the box ticked and its
    // dependent fields already disabled.
    doc.GetSection(0).numberEveryStaff = 1;
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.BarNumbersPage());
        const COptsPage5& page = *s.BarNumbersPage();
        QLineEdit& base = Ctl<QLineEdit>(page, COptsPage5::IDC_BASE);
        QLineEdit& first = Ctl<QLineEdit>(page, COptsPage5::IDC_FIRST_BAR);
        EXPECT_FALSE(base.isEnabled());
        EXPECT_FALSE(first.isEnabled());
        EXPECT_TRUE(Ctl<QLineEdit>(page, COptsPage5::IDC_OFFSET).isEnabled());
        QCheckBox& everyStaff = Ctl<QCheckBox>(page, COptsPage5::IDC_FIRST_BAR_OF_EVERY_STAFF);
        everyStaff.click();
        EXPECT_TRUE(base.isEnabled());
        EXPECT_TRUE(first.isEnabled());
        Retype(base, QStringLiteral("256"));
        everyStaff.click();
        EXPECT_FALSE(base.isEnabled()) << "at once, whatever the other fields hold";
        EXPECT_TRUE(Said().isEmpty());
        s.CancelButton()->click();
    });
}

TEST_F(BarNumbersPage, TheOffsetTakesNegativeNumbersAndApplyToAllSectionsGoesToTheView)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.BarNumbersPage());
        const COptsPage5& page = *s.BarNumbersPage();
        Retype(Ctl<QLineEdit>(page, COptsPage5::IDC_OFFSET), QStringLiteral("-3"));
        Retype(Ctl<QLineEdit>(page, COptsPage5::IDC_BASE), QStringLiteral("5"));
        Ctl<QCheckBox>(page, COptsPage5::IDC_FIRST_STAFF_OF_EVERY_GROUP).click();
        Ctl<QCheckBox>(page, COptsPage5::IDC_APPLY_TO_ALL).click();
        s.ApplyNowButton()->click();
        // Apply has already sent the values and nothing changes afterwards, so OK must not send
        // them a second time: the view records one application.
        s.OkButton()->click();
    });
    ASSERT_EQ(view.applied.size(), 1u);
    const BarNumberOptions& applied = view.applied[0].barNumbers;
    EXPECT_EQ(applied.offset, -3);
    EXPECT_EQ(applied.base, 5);
    EXPECT_EQ(applied.numberEveryGroup, 1);
    EXPECT_EQ(applied.applyToAllSections, 1);
    EXPECT_EQ(sheet->Options().barNumbers, applied);
}

} // namespace
