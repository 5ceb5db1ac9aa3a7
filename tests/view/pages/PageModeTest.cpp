/*
 * Switches the edit view into and out of page editing mode and checks that page, caret and
 * laid-out lines stay in step. A test builds a document, opens a window on it, toggles the mode
 * and then moves the caret by section or by measure. The expected page comes from the view's own
 * page layout or from section breaks placed beforehand, and the current line is looked up in the
 * view's table of lines for the page shown. Sections and measures count from 0, pages from 1. The
 * mode is also kept in the profile, which outlives a single window.
 */
#include "view/ViewFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/tablature/TabFormat.h"
#include "pages/PageFixtures.h"
#include "pages/engine/PageEngine.h"
#include "platform/services/Profile.h"

#include <QScrollBar>

namespace {

const QString kDefaults = QStringLiteral("Defaults");

struct PageMode : ViewFixture {
    // The fallback of -1 tells a mode that was never stored from a stored 0, which means scroll
    // mode.
    int StoredPageMode() const { return Profile::Instance().GetInt(kDefaults, QStringLiteral("PageMode"), -1); }
    // Sections after the first begin on a page of their own.
    void StartSectionsOnNewPages()
    {
        // The index is inclusive and section 0 is left out, as it begins on page 1 anyway. With
        // sections short enough for one page, section n then lands on page n + 1.
        for (int i = 1; i <= Doc().GetLastSectionIndex(); ++i)
            Doc().GetSection(i).startOnNewPage = 1;
    }
    // A document of real music: sections of tablature bars of eight eighths each, titled.
    void UseBook(std::initializer_list<int> bars)
    {
        auto doc = page_test::MakeDocument();
        for (int count : bars)
            page_test::AddSection(*doc, u"T", count, 8, QStringLiteral("{\\rtf1 Fantasia\\par}"));
        // The document is handed over here, so later changes go through Doc().
        UseDocument(std::move(doc));
    }
};

TEST_F(PageMode, TogglingTwiceRestoresTheProfileAndThePanes)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    ASSERT_EQ(view->PageMode, 0);
    EXPECT_FALSE(shell->pagePaneShown);

    // The first switch goes through the menu command and the way back through the direct call, so
    // both routes are covered.
    EXPECT_TRUE(view->OnCmdMsg(ID_OPTIONS_PAGE_EDITING_MODE));
    EXPECT_EQ(view->PageMode, 1);
    EXPECT_EQ(StoredPageMode(), 1);
    EXPECT_TRUE(shell->pagePaneShown) << "three document panes in page mode";
    EXPECT_FALSE(view->horizontalScrollBar()->isVisibleTo(view)) << "pages scroll only vertically";

    view->TogglePageMode();
    EXPECT_EQ(view->PageMode, 0);
    EXPECT_EQ(StoredPageMode(), 0);
    EXPECT_FALSE(shell->pagePaneShown) << "two in scroll mode";
}

TEST_F(PageMode, ShowsThePageOfTheCaretsSectionAndKeepsTheCaretsMeasure)
{
    MakeDocument(3, 6);
    StartSectionsOnNewPages();
    CVelmaroView* view = OpenWindow();
    view->GoToSection(2, 0, 1);
    view->GoToBar(4);
    view->TogglePageMode();
    EXPECT_EQ(view->PageCount, 3);
    // Section 2 is the third one and has a page to itself, hence page 3.
    EXPECT_EQ(view->CurrentPage, 3) << "the page of the caret's measure";
    EXPECT_EQ(view->EditCaret.Section, 2);
    EXPECT_EQ(view->EditCaret.Measure, 4);
    EXPECT_EQ(view->CurrentPageLine->Section, 2);
    EXPECT_GT(view->PageRightX, view->PageLeftX);
    EXPECT_GT(view->PageAspect, 1.0f) << "an upright sheet";
    EXPECT_TRUE(view->IsLaidOut());

    view->TogglePageMode();
    EXPECT_EQ(view->EditCaret.Measure, 4);
    EXPECT_EQ(view->EditCaret.Section, 2);
}

TEST_F(PageMode, GoingToASectionInPageModeLaysOutItsPage)
{
    MakeDocument(3, 2);
    StartSectionsOnNewPages();
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    ASSERT_TRUE(view->GoToSection(1, 0, 1));
    EXPECT_EQ(view->CurrentPage, 2);
    EXPECT_EQ(view->EditCaret.Measure, 0);
    // Entry 0 holds the number of lines on the page: one here, for a short section alone on its
    // page.
    EXPECT_EQ(view->PageSignature[0], 1);
    EXPECT_EQ(view->PageSignature[2], 1);
    EXPECT_EQ(view->OriginY, view->CurrentPageLine->StaffTopY[0]);
    EXPECT_EQ(shell->TabsOf(*view).current, 1);
}

TEST_F(PageMode, GoToBarShowsThePageOfTheMeasureInALongSection)
{
    UseBook({150});
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    ASSERT_GT(view->PageCount, 2) << "the section runs over several pages";
    EXPECT_EQ(view->CurrentPage, 1);

    // From page 1 this jumps forward to the last measure, then goes back twice, so pages are
    // turned in both directions.
    for (int measure : {149, 75, 0}) {
        view->GoToBar(measure);
        const int page = view->PageLayout().PageOfMeasure(0, measure);
        EXPECT_EQ(view->CurrentPage, page) << "measure " << measure;
        EXPECT_TRUE(view->CurrentPageLine->Contains(measure)) << "measure " << measure;
        // Addresses are compared, not contents: the current line must be the table's own entry,
        // not a copy or a line left from another page.
        EXPECT_EQ(view->CurrentPageLine,
                  &view->PageLineTable.Lines[size_t(view->CurrentPageLineIndex)]) << "a line of the page drawn";
        EXPECT_LT(view->CurrentPageLineIndex, view->PageLineTable.LineCount) << "measure " << measure;
        EXPECT_EQ(view->OriginY, view->CurrentPageLine->StaffTopY[0]);
        EXPECT_EQ(view->CaretStaffY, view->CurrentPageLine->StaffY(0));
    }
    EXPECT_GT(view->PageLayout().PageOfMeasure(0, 149), 2);
}

// With margins that change sides the lines of an even page start at its own left edge, and the
// caret's line goes with them.
TEST_F(PageMode, AnEvenPageOfSwitchedMarginsHasItsOwnEdges)
{
    MakeDocument(2, 2);
    StartSectionsOnNewPages();
    Doc().mirroredMargins = 1;
    // All four margins, or the window gives a page never set up its default ones.
    Doc().topMargin = Doc().bottomMargin = 200;
    Doc().leftMargin = 400;
    Doc().rightMargin = 150;
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    const PageGeometry& geometry = view->PageLayout().Geometry();
    // With equal side margins both pages would have the same edges, and the checks below would
    // pass even if the sides never changed.
    ASSERT_NE(geometry.EdgesOf(1, true).left, geometry.EdgesOf(2, true).left);
    // The window opens on page 1, so section 1 comes first to force a turn to the even page;
    // section 0 then checks the way back.
    for (int section : {1, 0}) {
        ASSERT_TRUE(view->GoToSection(section, 0, 1));
        const int page = section + 1;
        EXPECT_EQ(view->CurrentPage, page);
        EXPECT_EQ(view->PageLeftX, geometry.EdgesOf(page, true).left) << "page " << page;
        EXPECT_EQ(view->PageRightX, geometry.EdgesOf(page, true).right) << "page " << page;
        EXPECT_EQ(view->OriginX, view->PageLeftX) << "page " << page;
    }
}

TEST_F(PageMode, ASectionBeginningInsideAPageShowsItsFirstLine)
{
    UseBook({6, 6, 6});
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    ASSERT_EQ(view->PageCount, 1) << "three short sections share a page";
    ASSERT_TRUE(view->GoToSection(2, 0, 1));
    EXPECT_EQ(view->CurrentPage, 1);
    EXPECT_EQ(view->CurrentPageLineIndex, view->SectionFirstLine[2]);
    // An index above 0 shows that the section really starts below other lines, not at the top of
    // the page.
    EXPECT_GT(view->CurrentPageLineIndex, 0);
    EXPECT_EQ(view->CurrentPageLine->Section, 2);
    EXPECT_EQ(view->PageSignature[0], view->PageLineTable.LineCount);
}

TEST_F(PageMode, TheCaretMovesOverThePrintedPitchesAndComesBackToTheEditZoom)
{
    UseBook({20});
    Profile::Instance().WriteInt(kDefaults, QStringLiteral("EditFontHeight"), 20);
    CVelmaroView* view = OpenWindow();
    // Taken before the switch, as page mode replaces the pitch with the printed one.
    const int editPitch = view->TabLinePitch;
    view->TogglePageMode();
    EXPECT_EQ(view->TabLinePitch, view->PageLayout().PrintTabPitch()) << "the printed page's pitch";
    EXPECT_NE(view->TabLinePitch, editPitch);
    EXPECT_EQ(view->ViewSpacingUnit.Unit, view->CurrentPageLine->SpacingUnit);
    view->TogglePageMode();
    // Runs whatever the switch left in the event queue before the edit pitch is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->TabLinePitch, editPitch);
}

TEST_F(PageMode, AnEditThatMovesTheCaretsMeasureToAnotherPageFollowsIt)
{
    UseBook({24});
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    view->GoToBar(23);
    // The whole book must fit on page 1 at first, or the later move to another page would prove
    // nothing.
    ASSERT_EQ(view->CurrentPage, 1);
    // Fills measures 0 to 22 and leaves the caret's measure 23 alone, so it moves only because the
    // music before it grows.
    for (int bar = 0; bar < 23; ++bar)
        page_test::FillBar(Doc().GetSection(0), bar, 24);
    // The bars were changed directly in the document, so the view has to be told that section 0
    // needs a new layout.
    view->InvalidateLayout(0);
    EXPECT_GT(view->PageCount, 1);
    EXPECT_EQ(view->CurrentPage, view->PageLayout().PageOfMeasure(0, 23));
    EXPECT_GT(view->CurrentPage, 1);
    EXPECT_TRUE(view->CurrentPageLine->Contains(23));
    EXPECT_EQ(view->EditCaret.Measure, 23);
}

TEST_F(PageMode, GermanTablatureSpacesItsLinesWiderInScrollMode)
{
    MakeDocument(1);
    Doc().GetSection(0).tabFormat = TabFormat::German;
    CVelmaroView* view = OpenWindow();
    // Two switches end in scroll mode again, so the pitch checked is the one set on the way back.
    view->TogglePageMode();
    view->TogglePageMode();
    EXPECT_EQ(view->LinePitch, 2 * view->TabLinePitch);
}

TEST_F(PageMode, TheStatusPanesShowTheSectionAndThePosition)
{
    MakeDocument(1, 5);
    CPiece& section = Doc().GetSection(0);
    section.title = QStringLiteral("{\\rtf1 Pavana\\par}");
    section.AddStaff(1);
    CVelmaroView* view = OpenWindow();
    view->GoToBar(4);

    CommandUpdate title(ID_INDICATOR_SECTION);
    ASSERT_TRUE(view->OnUpdateCmdUI(title));
    EXPECT_EQ(title.Text().value_or(QString()), QStringLiteral("Pavana"));
    CommandUpdate position(ID_INDICATOR_POSITION);
    ASSERT_TRUE(view->OnUpdateCmdUI(position));
    // The pane counts bars from 1, so measure 4 reads as b. 5.
    EXPECT_EQ(position.Text().value_or(QString()), QStringLiteral("s. 1 b. 5"));

    view->TogglePageMode();
    CommandUpdate page(ID_INDICATOR_PAGE);
    ASSERT_TRUE(view->OnUpdateCmdUI(page));
    EXPECT_EQ(page.Text().value_or(QString()), QStringLiteral("p. 1"));
}

TEST_F(PageMode, ADuplicatedWindowOpensInTheModeLastUsed)
{
    MakeDocument(2);
    CVelmaroView* first = OpenWindow();
    first->TogglePageMode();
    // This window is never toggled itself; it takes page mode from what the first window's switch
    // left behind.
    CVelmaroView* second = OpenWindow();
    EXPECT_EQ(second->PageMode, 1);
    EXPECT_EQ(shell->TabsOf(*second).labels.size(), 2) << "the new window has its section tabs";
}

} // namespace
