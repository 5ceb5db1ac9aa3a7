// The view's side of the page layout: re-pagination for the printer and for page editing mode,
// the page passes with the view's caret, and the pages that the view reads back.
#include "view/ViewFixture.h"

#include "pages/engine/PageEngine.h"
#include "pages/engine/PrintInfo.h"
#include "platform/gui/device-context/InformationContext.h"

#include <QStringList>

namespace {

struct ViewPages : ViewFixture {
    // Three sections, each on a page of its own; the second is not to be printed.
    CVelmaroView* OpenThreePages()
    {
        MakeDocument(3, 4);
        for (int i = 1; i <= 2; ++i)
            Doc().GetSection(i).startOnNewPage = 1;
        Doc().GetSection(1).printThisSection = 0;
        CVelmaroView* view = OpenWindow();
        view->GoToSection(2, 0, 1);
        return view;
    }
};

TEST_F(ViewPages, ThePrinterLeavesOutTheSectionsNotToBePrintedAndPageModeShowsThemAll)
{
    CVelmaroView* view = OpenThreePages();
    PrintInfo printer;
    view->OnPreparePrinting(printer);
    EXPECT_EQ(view->PageCount, 2);
    EXPECT_EQ(printer.currentPage, 2) << "printing starts at the page of the caret's section";
    EXPECT_EQ(view->PageLineTable.LineCount, 0) << "the printer's pages are not recorded";

    view->OnPreparePrinting();
    EXPECT_EQ(view->PageCount, 3);
    EXPECT_EQ(view->SectionFirstPage, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(view->PageLineTable.LayoutDC, static_cast<DeviceContext*>(&view->PrinterContext()));
}

TEST_F(ViewPages, ACountingPassFindsTheCaretsPageAndADrawingPassRecordsItsLines)
{
    CVelmaroView* view = OpenThreePages();
    view->OnPreparePrinting();
    PrintInfo info;
    info.preview = true;
    int caretPage = 0;
    EXPECT_EQ(view->RenderPages(view->PrinterContext(), info, &caretPage, true), 3);
    EXPECT_EQ(caretPage, 3);

    PageLineTable table;
    info.currentPage = 3;
    info.table = &table;
    view->RenderPages(view->PrinterContext(), info);
    ASSERT_EQ(table.LineCount, 1);
    EXPECT_EQ(table.Lines[0].Section, 2);
    EXPECT_EQ(table.Lines[0].LastMeasure, 3);
}

// Each page drawn through the view carries its own page number and no other page's, also after
// an edit laid the pages out again from the edited section on.
TEST_F(ViewPages, EachDrawnPageCarriesItsOwnPageNumber)
{
    CVelmaroView* view = OpenThreePages();
    Doc().firstPageNumber = 1;
    Doc().pageNumberString = QStringLiteral("#");
    const auto numbersOn = [&](int page) {
        PageLineTable table;
        QStringList numbers;
        for (const DrawnText& text : RecordPage(*view, page, table)->Texts()) {
            bool isNumber = false;
            text.text.toInt(&isNumber);
            if (isNumber)
                numbers << text.text;
        }
        return numbers;
    };
    for (const bool edited : {false, true}) {
        if (edited)
            Doc().GetSection(2).AppendBar();
        view->OnPreparePrinting();
        ASSERT_EQ(view->PageCount, 3);
        EXPECT_EQ(view->PageLayout().LastRepagination().firstSection, edited ? 2 : 0);
        for (int page = 1; page <= 3; ++page)
            EXPECT_EQ(numbersOn(page), QStringList{QString::number(page)})
                << "page " << page << (edited ? " after an edit" : "");
    }
}

} // namespace
