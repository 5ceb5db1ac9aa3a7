// File > Page Setup from the edit view: the dialog filled from the document, and what its answer
// changes: margins alone mark the document modified, another paper or orientation lays every
// section out again, Cancel changes nothing.
#include "view/ViewFixture.h"

#include "dialogs/base/CommandIds.h"
#include "pages/engine/PageEngine.h"
#include "platform/PrinterSettings.h"
#include "render/PageUnits.h"

#include <functional>

namespace {

struct ViewPageSetup : ViewFixture {
    PrinterSettings savedPrinter = ApplicationPrinter();

    ~ViewPageSetup() override { ApplicationPrinter() = savedPrinter; }

    CVelmaroView* OpenLaidOut()
    {
        MakeDocument(3, 4);
        Doc().paperSize = PaperCode::kA4;
        Doc().leftMargin = Doc().rightMargin = Doc().topMargin = Doc().bottomMargin = 200;
        CVelmaroView* view = OpenWindow();
        for (int i = 0; i < 3; ++i)
            Doc().GetSection(i).layoutValid = 1;
        Doc().SetModifiedFlag(false);
        return view;
    }

    // The dialog's answer: what it was opened with, changed.
    PageSetupValues Answer(const std::function<void(PageSetupValues&)>& change)
    {
        PageSetupValues values = dialogs->pageSetup.asked.back();
        change(values);
        return values;
    }

    std::vector<int> LayoutValid()
    {
        std::vector<int> valid;
        for (int i = 0; i <= Doc().GetLastSectionIndex(); ++i)
            valid.push_back(Doc().GetSection(i).layoutValid);
        return valid;
    }
};

TEST_F(ViewPageSetup, TheDialogShowsTheDocumentsPaperAndMargins)
{
    CVelmaroView* view = OpenLaidOut();
    Doc().topMargin = CVelmaroDoc::kUnsetMargin;
    Doc().mirroredMargins = 1;
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    ASSERT_EQ(dialogs->pageSetup.asked.size(), 1u);
    const PageSetupValues& asked = dialogs->pageSetup.asked[0];
    EXPECT_EQ(asked.paperCode, PaperCode::kA4);
    EXPECT_EQ(asked.margins.left(), 2000) << "hundredths of a millimetre";
    EXPECT_EQ(asked.margins.top(), asked.minMargins.top()) << "an unset margin shows the printer's least";
    EXPECT_EQ(asked.switchLateralMargins, 1);
    EXPECT_FALSE(Doc().IsModified()) << "Cancel";
}

TEST_F(ViewPageSetup, AMarginAloneMarksTheDocumentModifiedAndKeepsTheLayouts)
{
    CVelmaroView* view = OpenLaidOut();
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    dialogs->pageSetup.answers = {Answer([](PageSetupValues& v) { v.margins.setLeft(2549); })};
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    EXPECT_EQ(Doc().leftMargin, 254);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(LayoutValid(), (std::vector<int>{1, 1, 1}));
}

TEST_F(ViewPageSetup, LandscapeLaysEverySectionOutAgain)
{
    CVelmaroView* view = OpenLaidOut();
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    dialogs->pageSetup.answers = {Answer([](PageSetupValues& v) { v.orientation = 1; })};
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    EXPECT_EQ(Doc().orientation, 1);
    EXPECT_EQ(ApplicationPrinter().orientation, PrinterSettings::kLandscape);
    EXPECT_EQ(LayoutValid(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Doc().IsModified());
    const QSize sheet = view->PrinterContext().Device().physicalPixels;
    EXPECT_GT(sheet.width(), sheet.height()) << "the printer's sheet lies across";
}

TEST_F(ViewPageSetup, CancelLeavesTheDocumentAndGivesThePrinterItsPaper)
{
    CVelmaroView* view = OpenLaidOut();
    ApplicationPrinter().paperSize = 1;
    ApplicationPrinter().orientation = PrinterSettings::kLandscape;
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().leftMargin, 200);
    EXPECT_EQ(ApplicationPrinter().paperSize, PaperCode::kA4);
    EXPECT_EQ(ApplicationPrinter().orientation, PrinterSettings::kPortrait);
}

TEST_F(ViewPageSetup, PageEditingModeCountsThePagesAgainAndShowsTheSectionsFirstPage)
{
    CVelmaroView* view = OpenLaidOut();
    for (int i = 1; i < 3; ++i)
        Doc().GetSection(i).startOnNewPage = 1;
    view->TogglePageMode();
    view->GoToSection(2, 1, 0);
    view->GoToBar(3);
    const int top = view->PageLayout().Geometry().page.top;
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    dialogs->pageSetup.answers = {Answer([](PageSetupValues& v) { v.margins.setTop(6000); })};
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    EXPECT_EQ(view->PageCount, 3);
    EXPECT_EQ(view->CurrentPage, 3);
    EXPECT_EQ(view->EditCaret.Measure, 0);
    EXPECT_NEAR(top - view->PageLayout().Geometry().page.top, PageUnits::FromTenthsOfMillimetre(400), 2)
        << "the pages laid out below the new top margin";
}

} // namespace
