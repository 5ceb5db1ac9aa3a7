// Applying the Page & Layout Options through the view: the document's units, the note spacing
// that always leaves a spacing unit, the pages laid out again, the print preview left alone, and
// the sheet's other questions to the view.
#include "view/ViewFixture.h"

#include "dialogs/page-layout/PageLayoutOptions.h"
#include "dialogs/section-options/ApplyOptionsEvents.h"
#include "pages/PageFixtures.h"
#include "pages/engine/PageEngine.h"
#include "platform/services/MulDiv.h"

#include <QTextBlock>
#include <QTextDocument>

#include <utility>
#include <vector>

namespace {

// Adds a document long enough for page counts to change; the other tests make do with the short
// one from MakeDocument.
struct ApplyPageLayout : ViewFixture {
    // A document of two sections of 40 bars, on several pages.
    CVelmaroView* OpenBook()
    {
        auto doc = page_test::MakeDocument();
        for (int i = 0; i < 2; ++i)
            page_test::AddSection(*doc, u"T", 40, 6, QStringLiteral("{\\rtf1 Piece\\par}"));
        // The fixture takes the document over before the window opens on it.
        UseDocument(std::move(doc));
        return OpenWindow();
    }
};

// Each value is chosen so that cutting off would differ from rounding, or so that the unit shows:
// 1.236 cm is 123.6 tenths of a millimetre and becomes 124, 4.96 mm is 49.6 tenths and becomes 50,
// while 12.344 mm is 1234.4 hundredths and becomes 1234.
TEST_F(ApplyPageLayout, DistancesAreRoundedIntoTheDocumentsUnits)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    PageLayoutOptions options = PageLayoutOptions::FromDocument(Doc());
    options.gapBetweenSystems = 1.236f;
    options.gapStaffToLyrics = 4.96f;
    options.gapTitleToStaff = 12.344f;
    options.gapTextToFootnotes = 0.05f;
    view->ApplyPageLayoutOptions(options);
    EXPECT_EQ(Doc().gapBetweenSystems, 124) << "centimetres into tenths of a millimetre";
    EXPECT_EQ(Doc().gapStaffToLyrics, 50) << "millimetres into tenths";
    EXPECT_EQ(Doc().gapTitleToStaff, 1234) << "the title's gap is kept in hundredths of a millimetre";
    // 0.05 mm is half a tenth, which rounds up to 1 and not down to no gap.
    EXPECT_EQ(Doc().gapTextToFootnotes, 1);
    EXPECT_TRUE(Doc().IsModified());
}

// sendEvent delivers before it returns and does not take the event over, so the message can live
// on the stack and the document be checked right after. 7.5 mm arrives as 750 hundredths.
TEST_F(ApplyPageLayout, TheMessageAppliesAsTheCallDoes)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    PageLayoutOptions options = PageLayoutOptions::FromDocument(Doc());
    options.gapTitleToStaff = 7.5f;
    options.systemsPerPage = 3;
    ApplyPageLayoutEvent message(options);
    QCoreApplication::sendEvent(view, &message);
    EXPECT_EQ(Doc().gapTitleToStaff, 750);
    EXPECT_EQ(Doc().systemsPerPage, 3);
}

TEST_F(ApplyPageLayout, NoNoteSpacingLeavesTheViewWithoutASpacingUnit)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    // Set by hand, so that the 0 expected after the loop can only come from applying the options.
    for (int i = 0; i <= Doc().GetLastSectionIndex(); ++i)
        Doc().GetSection(i).layoutValid = 1;
    struct Case {
        int percent;
        const char* why;
    };
    for (const Case& c : {Case{0, "0 %"}, Case{-5, "below 0 %"}}) {
        PageLayoutOptions options = PageLayoutOptions::FromDocument(Doc());
        options.noteSpacing = c.percent;
        view->ApplyPageLayoutOptions(options);
        EXPECT_GE(Doc().noteSpacing, 1) << c.why;
        EXPECT_GE(view->ViewSpacingUnit.Unit, 1) << c.why;
        // A stored percentage of 1 is not enough when the base is small: a base of 20 would give
        // 20 * 1 / 100, which comes to 0. The percentage has to be raised as far as the base
        // needs, since the unit is worked out from these two again.
        EXPECT_GE(MulDiv(view->ViewSpacingUnit.Base, Doc().noteSpacing, 100), 1) << c.why << ": the stored percentage gives a unit";
    }
    EXPECT_EQ(Doc().GetSection(0).layoutValid, 0) << "a new note spacing breaks the systems anew";

    // An ordinary percentage is stored as given; the lower limit leaves it alone.
    PageLayoutOptions options = PageLayoutOptions::FromDocument(Doc());
    options.noteSpacing = 150;
    view->ApplyPageLayoutOptions(options);
    EXPECT_EQ(Doc().noteSpacing, 150);
}

// Two systems to a page spread the book over more pages, so bar 30 lands on another page number.
// The current page, its line and the caret must all still agree on that bar.
TEST_F(ApplyPageLayout, PageModeLaysThePagesOutAgainWithTheCaretOnItsPage)
{
    CVelmaroView* view = OpenBook();
    view->TogglePageMode();
    view->GoToBar(30);
    const int pages = view->PageCount;
    PageLayoutOptions options = PageLayoutOptions::FromDocument(Doc());
    options.systemsPerPage = 2;
    view->ApplyPageLayoutOptions(options);
    EXPECT_GT(view->PageCount, pages);
    // The expected page is asked of the new layout, so the test does not depend on how many bars
    // fit a system.
    EXPECT_EQ(view->CurrentPage, view->PageLayout().PageOfMeasure(0, 30));
    EXPECT_TRUE(view->CurrentPageLine->Contains(30));
    EXPECT_EQ(view->EditCaret.Measure, 30);
}

TEST_F(ApplyPageLayout, ThePrintPreviewTakesTheOptionsButTheViewsStayAsTheyAre)
{
    CVelmaroView* view = OpenBook();
    view->TogglePageMode();
    const int pages = view->PageCount;
    // Set directly in place of opening a preview.
    view->PreviewActive = 1;
    // Paints still waiting from the switch to page mode are let through first; otherwise the
    // recorder would count them against the options.
    QCoreApplication::processEvents();
    PaintRecorder paints(view->viewport());
    PageLayoutOptions options = PageLayoutOptions::FromDocument(Doc());
    options.systemsPerPage = 2;
    view->ApplyPageLayoutOptions(options);
    // Gives a repaint queued by the options the chance to reach the recorder before it is asked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Doc().systemsPerPage, 2);
    EXPECT_EQ(view->PageCount, pages) << "not laid out again";
    EXPECT_TRUE(paints.Nothing());
}

TEST_F(ApplyPageLayout, HeadingsAreMeasuredAgainInTheirFonts)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    // Heights no reset would produce. Only the title font changes, yet the three heights of both
    // sections must go back to 1.
    for (int i = 0; i < 2; ++i)
        Doc().GetSection(i).headingHeights = {400, 300, 200};
    PageLayoutOptions options = PageLayoutOptions::FromDocument(Doc());
    options.titleFont.size += 4;
    view->ApplyPageLayoutOptions(options);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Doc().GetSection(i).headingHeights, (std::array<int, 3>{1, 1, 1})) << "section " << i;
}

// In page editing mode a larger title font is drawn at once, and the first system makes room for it.
TEST_F(ApplyPageLayout, APageShowsTheHeadingsInTheirNewFonts)
{
    CVelmaroView* view = OpenBook();
    view->TogglePageMode();
    // Records page one and returns the point size of the first text drawn, the title, with the top
    // of the first system's first staff. Called before and after the change.
    const auto titleOnPageOne = [&] {
        PageLineTable table;
        const std::vector<DcCall> texts = RecordPage(*view, 1, table)->CallsOf(DcOp::DrawTextRange);
        EXPECT_FALSE(texts.empty());
        // EXPECT_FALSE does not leave the lambda, so an empty list has to be caught here before
        // texts[0] is read.
        const double points =
            texts.empty() ? 0 : texts[0].document->begin().begin().fragment().charFormat().fontPointSize();
        return std::make_pair(points, table.LineCount > 0 ? table.Lines[0].StaffTopY[0] : 0);
    };
    const auto [points, firstStaffTop] = titleOnPageOne();
    PageLayoutOptions options = PageLayoutOptions::FromDocument(Doc());
    options.titleFont.size += 12;
    view->ApplyPageLayoutOptions(options);
    const auto [largerPoints, lowerStaffTop] = titleOnPageOne();
    EXPECT_EQ(largerPoints, points + 12);
    // Page coordinates grow upwards, so a system standing lower has the smaller y.
    EXPECT_LT(lowerStaffTop, firstStaffTop) << "the first system stands lower under the larger title";
}

TEST_F(ApplyPageLayout, TheSheetAsksTheViewForItsParity)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    // Goes through the interface the options sheet uses, which the view implements. The parity set
    // here is the view's own answer afterwards.
    PageOptionsReceiver& receiver = *view;
    EXPECT_EQ(receiver.PrintParity(), PageOptionsReceiver::kAllPages);
    receiver.SetPrintParity(PageOptionsReceiver::kEvenPagesOnly);
    EXPECT_EQ(receiver.PrintParity(), PageOptionsReceiver::kEvenPagesOnly);
}

} // namespace
