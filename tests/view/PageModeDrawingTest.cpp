// Page editing mode paints the page the printer prints: the sheet's edge and shadow, the systems
// in the view's colours, the windows over the staves' names, and the last page when the page
// shown is gone.
#include "EditWindowTestSupport.h"

#include "pages/SystemPageFixtures.h"
#include "view/DisplayColours.h"

#include <gtest/gtest.h>

namespace {

// OpenBook builds one section of `bars` bars with eight columns each and opens it in page mode.
// Indent and staff name are set before the window opens, so its first layout already has them.
struct PageModeDrawing : EditWindowFixture {
    CVelmaroView* OpenBook(int bars, int indent = 0)
    {
        auto doc = page_test::MakeDocument();
        CPiece& section = page_test::AddMusic(*doc, u"T", bars, 8, QStringLiteral("Pavan"));
        section.firstSystemIndent = indent;
        section.Staff(0).name = QStringLiteral("Lute");
        UseDocument(std::move(doc));
        CVelmaroView* view = OpenWindow(800, 1000);
        // This is a toggle, so it relies on the window opening in scroll mode.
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
        // Single characters from a to z in the tablature face count as letters; names, titles and
        // numbers in the text fall through.
        if (text.font.faceName == Doc().tablatureFont.faceName && text.text.size() == 1 && text.text[0] >= u'a'
            && text.text[0] <= u'z') {
            ++letters;
            EXPECT_EQ(text.color, ToColorRef(colours.symbol));
        }
    }
    // 12 bars of 8 columns give 96 letters, one for each column, so the whole section must fit on
    // the page shown.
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
    // Called for its effect: painting fills PendingOverlays, so the recording itself is dropped.
    Record(*view);
    ASSERT_EQ(view->PendingOverlays.size(), 1u);
    EXPECT_EQ(view->PendingOverlays[0].name, QStringLiteral("Lute"));
    EXPECT_EQ(view->PendingOverlays[0].staff, 0);
    EXPECT_GT(view->PendingOverlays[0].rect.width(), 0);
}

TEST_F(PageModeDrawing, APageBeyondTheCountShowsTheLast)
{
    CVelmaroView* view = OpenBook(200);
    // With a single page the last page would also be the first, and the test would show nothing.
    ASSERT_GE(view->PageCount, 2);
    // With 3 pages this asks for page 8. The drawing itself brings CurrentPage back, so the checks
    // come after Record.
    view->CurrentPage = view->PageCount + 5;
    const auto dc = Record(*view);
    EXPECT_EQ(view->CurrentPage, view->PageCount);
    EXPECT_FALSE(dc->Texts().empty());
}

TEST_F(PageModeDrawing, ThePrinterStillPrintsInBlackAfterThePageWasShown)
{
    CVelmaroView* view = OpenBook(12);
    // The page is painted in the view's colours first, so that any colour carried over would show
    // up in the printed text.
    Record(*view);
    PageLineTable table;
    const auto printed = RecordPage(*view, 1, table);
    for (const DrawnText& text : printed->Texts())
        EXPECT_EQ(text.color, kBlack) << text.text.toStdString();
}

} // namespace
