// The Section Options and the Page & Layout Options sheets bound to the edit view, as their
// openers bind them: what the user types and applies reaches the document through the view, and
// page editing mode shows the pages laid out again with the caret on its measure.
#include "view/ViewFixture.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/page-layout/CDialogPrintOpt.h"
#include "dialogs/page-layout/CPrintOptPage1.h"
#include "dialogs/section-options/CDialogOpts.h"
#include "dialogs/section-options/COptsPage3.h"
#include "pages/PageFixtures.h"
#include "pages/engine/PageEngine.h"
#include "support/ModalRuns.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <set>
#include <utility>

namespace {

struct OptionSheets : ViewFixture {
    // Two sections of 40 bars, on several pages, in page editing mode with the caret on measure
    // 30 of the first.
    CVelmaroView* OpenBookInPageMode()
    {
        auto doc = page_test::MakeDocument();
        for (int i = 0; i < 2; ++i)
            page_test::AddSection(*doc, u"T", 40, 6);
        UseDocument(std::move(doc));
        CVelmaroView* view = OpenWindow();
        view->TogglePageMode();
        view->GoToBar(kCaretMeasure);
        return view;
    }
    static constexpr int kCaretMeasure = 30;

    template <class Control>
    static Control& Field(const QWidget& page, int id)
    {
        Control* control = FindControl<Control>(page, id);
        EXPECT_NE(control, nullptr) << "control " << id;
        return *control;
    }
};

TEST_F(OptionSheets, TheSectionSheetsApplyGoesIntoEverySectionAndThePagesFollow)
{
    CVelmaroView* view = OpenBookInPageMode();
    const int pages = view->PageCount;
    CDialogOpts sheet(Doc(), *view);
    WhenModal<CDialogOpts>([&](CDialogOpts& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.Tabs()->setCurrentWidget(s.SpacingPage());
        Retype(Field<QLineEdit>(*s.SpacingPage(), COptsPage3::IDC_HORIZONTAL_STEP), QStringLiteral("600"));
        Field<QCheckBox>(*s.SpacingPage(), COptsPage3::IDC_APPLY_TO_ALL).click();
        ASSERT_TRUE(s.ApplyNowButton()->isEnabled());
        s.ApplyNowButton()->click();
        s.CancelButton()->click();
    });
    sheet.DoModal();

    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Doc().GetSection(i).minimumSpacing, 600) << "section " << i;
    EXPECT_GT(view->PageCount, pages) << "the wider spacing takes more pages";
    EXPECT_EQ(view->PageCount, view->PageLayout().PageCount());
    EXPECT_EQ(view->EditCaret.Section, 0);
    EXPECT_EQ(view->EditCaret.Measure, kCaretMeasure);
    EXPECT_EQ(view->CurrentPage, view->PageLayout().PageOfMeasure(0, kCaretMeasure));
    EXPECT_TRUE(view->CurrentPageLine->Contains(kCaretMeasure));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(OptionSheets, ThePageLayoutSheetsApplyGoesIntoTheDocumentAndThePagesFollow)
{
    CVelmaroView* view = OpenBookInPageMode();
    const int pages = view->PageCount;
    CDialogPrintOpt sheet(Doc(), *view);
    sheet.Options() = PageLayoutOptions::FromDocument(Doc());
    WhenModal<CDialogPrintOpt>([&](CDialogPrintOpt& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.Tabs()->setCurrentWidget(s.LayoutPage());
        Retype(Field<QLineEdit>(*s.LayoutPage(), CPrintOptPage1::IDC_SYSTEMS_PER_PAGE), QStringLiteral("1"));
        ASSERT_TRUE(s.ApplyNowButton()->isEnabled());
        s.ApplyNowButton()->click();
        s.CancelButton()->click();
    });
    sheet.DoModal();

    EXPECT_EQ(Doc().systemsPerPage, 1);
    EXPECT_GT(view->PageCount, pages);
    std::set<std::pair<int, int>> sectionPages;
    for (const SystemPlace& system : view->PageLayout().Systems())
        EXPECT_TRUE(sectionPages.insert({system.section, system.page}).second)
            << "section " << system.section << " has two systems on page " << system.page;
    EXPECT_EQ(view->CurrentPage, view->PageLayout().PageOfMeasure(0, kCaretMeasure));
    EXPECT_TRUE(view->CurrentPageLine->Contains(kCaretMeasure));
    EXPECT_EQ(view->PageLineTable.LineCount, 1);
    EXPECT_TRUE(Doc().IsModified());
}

} // namespace
