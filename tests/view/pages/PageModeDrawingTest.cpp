// Page editing mode paints the page the printer prints: the sheet's edge and shadow, the systems
// in the view's colours, the windows over the staves' names, and the last page when the page
// shown is gone.
#include "view/EditWindowTestSupport.h"

#include "pages/SystemPageFixtures.h"
#include "view/drawing/DisplayColours.h"

#include <gtest/gtest.h>

#include <QScrollBar>

namespace {

struct PageModeDrawing : EditWindowFixture {
    CVelmaroView* OpenBook(int bars, int indent = 0)
    {
        auto doc = page_test::MakeDocument();
        CPiece& section = page_test::AddMusic(*doc, u"T", bars, 8, QStringLiteral("Pavan"));
        section.firstSystemIndent = indent;
        section.Staff(0).name = QStringLiteral("Lute");
        UseDocument(std::move(doc));
        CVelmaroView* view = OpenWindow(800, 1000);
        view->TogglePageMode();
        return view;
    }
};

TEST_F(PageModeDrawing, ThePageShowsItsSystemsInTheViewsColoursOnAnEdgedSheet)
{
    CVelmaroView* view = OpenBook(12);
    ASSERT_EQ(view->PageMode, 1);
    const auto dc = Record(*view);
    const DisplayColours colours = DisplayColours::Load(Profile::Instance());
    int letters = 0;
    for (const DrawnText& text : dc->Texts()) {
        if (text.font.faceName == Doc().tablatureFont.faceName && text.text.size() == 1 && text.text[0] >= u'a'
            && text.text[0] <= u'z') {
            ++letters;
            EXPECT_EQ(text.color, ToColorRef(colours.symbol));
        }
    }
    EXPECT_EQ(letters, 12 * 8) << "every column of the page";
    // The edge round the sheet, and two bands of shadow.
    bool edge = false;
    for (const DcCall& call : dc->CallsOf(DcOp::Rectangle))
        edge = edge || call.brush.hollow;
    EXPECT_TRUE(edge);
    EXPECT_GE(dc->CallsOf(DcOp::FillRect).size(), 2u);
}

TEST_F(PageModeDrawing, NamesInTheIndentBecomeWindowsAfterThePaint)
{
    CVelmaroView* view = OpenBook(12, 300);
    Record(*view);
    ASSERT_EQ(view->PendingOverlays.size(), 1u);
    EXPECT_EQ(view->PendingOverlays[0].name, QStringLiteral("Lute"));
    EXPECT_EQ(view->PendingOverlays[0].staff, 0);
    EXPECT_GT(view->PendingOverlays[0].rect.width(), 0);
}

TEST_F(PageModeDrawing, APageBeyondTheCountShowsTheLast)
{
    CVelmaroView* view = OpenBook(200);
    ASSERT_GE(view->PageCount, 2);
    // As after deleting the measures of the page shown, with the caret on the last measure left.
    view->GoToBar(199);
    view->CurrentPage = view->PageCount + 5;
    const auto dc = Record(*view);
    EXPECT_EQ(view->CurrentPage, view->PageCount);
    EXPECT_EQ(view->ScrollY, view->verticalScrollBar()->maximum()) << "at the page's foot";
    EXPECT_FALSE(dc->Texts().empty());
}

TEST_F(PageModeDrawing, ThePrinterStillPrintsInBlackAfterThePageWasShown)
{
    CVelmaroView* view = OpenBook(12);
    Record(*view);
    PageLineTable table;
    const auto printed = RecordPage(*view, 1, table);
    for (const DrawnText& text : printed->Texts())
        EXPECT_EQ(text.color, kBlack) << text.text.toStdString();
}

// The paint shows the page of the caret's printed line, whatever moved the caret there: a later
// page from its top, an earlier one from its foot.
TEST_F(PageModeDrawing, ThePaintTurnsToThePageOfTheCaret)
{
    CVelmaroView* view = OpenBook(200);
    ASSERT_GE(view->PageCount, 3);
    for (const int measure : {199, 0}) {
        const int shown = view->CurrentPage;
        view->EditCaret.Measure = measure;
        Record(*view);
        const int page = view->PageLayout().PageOfMeasure(0, measure);
        ASSERT_NE(page, shown) << "measure " << measure;
        EXPECT_EQ(view->CurrentPage, page) << "measure " << measure;
        EXPECT_TRUE(view->CurrentPageLine->Contains(measure)) << "measure " << measure;
        const QScrollBar* bar = view->verticalScrollBar();
        EXPECT_EQ(view->ScrollY, page > shown ? bar->minimum() : bar->maximum()) << "measure " << measure;
    }
    // A caret on another line of the page shown keeps the page and the scroll.
    const int scroll = view->ScrollY;
    view->EditCaret.Measure = view->PageLineTable.Lines[1].FirstMeasure;
    Record(*view);
    EXPECT_EQ(view->CurrentPage, 1);
    EXPECT_EQ(view->ScrollY, scroll);
}

// A single measure too long for a page: a caret column printed on the next page turns to it.
TEST_F(PageModeDrawing, ACaretInAMeasureCutAtThePagesFootIsShownWhereItsColumnIsPrinted)
{
    auto doc = page_test::MakeDocument();
    page_test::AddMusic(*doc, u"T", 1, 600, QStringLiteral("Long"));
    UseDocument(std::move(doc));
    CVelmaroView* view = OpenWindow(800, 1000);
    view->TogglePageMode();
    ASSERT_GE(view->PageCount, 2);
    ASSERT_EQ(view->CurrentPage, 1);
    view->EditCaret.Column = 599;
    Record(*view);
    EXPECT_EQ(view->CurrentPage, view->PageCount);
    const PageLine& line = *view->CurrentPageLine;
    EXPECT_GT(line.FirstColumn[0], 0) << "a line that goes on with the measure";
    EXPECT_LE(line.FirstColumn[0], 599);
}

} // namespace
