/*
 * Switches edit windows between scroll mode and page mode and checks what has to follow: the
 * stored setting, the shell's panes, the caret, the page shown and the status texts. Each test
 * builds a document through the fixture, opens a window on it and drives the view by its own calls
 * or by command ids. The mode passes from one window to the next through the profile, so the tests
 * count on the fixture's scratch profile to start in scroll mode. Sections, bars and staves count
 * from 0 in the calls, while pages and the status texts count from 1.
 */
#include "ViewFixture.h"

#include "dialogs/CommandIds.h"
#include "model/TabFormat.h"
#include "platform/Profile.h"

#include <QScrollBar>

namespace {

const QString kDefaults = QStringLiteral("Defaults");

struct PageMode : ViewFixture {
    // The default of -1 tells a setting that was never stored from a stored 0 or 1.
    int StoredPageMode() const { return Profile::Instance().GetInt(kDefaults, QStringLiteral("PageMode"), -1); }
};

TEST_F(PageMode, TogglingTwiceRestoresTheProfileAndThePanes)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    ASSERT_EQ(view->PageMode, 0);
    EXPECT_FALSE(shell->pagePaneShown);

    // The first switch goes through the command and the second through the direct call, so both
    // ways are covered.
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
    CVelmaroView* view = OpenWindow();
    view->GoToSection(2, 0, 1);
    view->GoToBar(4);
    view->TogglePageMode();
    // Section index 2 is the third section, and with one page for each section it lies on page 3.
    EXPECT_EQ(view->CurrentPage, 3) << "one page per section";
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
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    // The window is already in page mode here, so the move itself has to change the page, the page
    // line and the section tab.
    ASSERT_TRUE(view->GoToSection(1, 0, 1));
    EXPECT_EQ(view->CurrentPage, 2);
    EXPECT_EQ(view->EditCaret.Measure, 0);
    EXPECT_EQ(view->PageSignature[0], 1);
    EXPECT_EQ(view->PageSignature[2], 1);
    EXPECT_EQ(view->OriginY, view->CurrentPageLine->StaffTopY[0]);
    EXPECT_EQ(shell->TabsOf(*view).current, 1);
}

TEST_F(PageMode, GermanTablatureSpacesItsLinesWiderInScrollMode)
{
    MakeDocument(1);
    Doc().GetSection(0).tabFormat = TabFormat::German;
    CVelmaroView* view = OpenWindow();
    // Toggled there and back, so that the pitch tested is the one set on the return to scroll
    // mode.
    view->TogglePageMode();
    view->TogglePageMode();
    // The product is truncated, not rounded: a pitch of 105 gives 136.5 and so 136.
    EXPECT_EQ(view->LinePitch, int(view->TabLinePitch * 1.3));
}

TEST_F(PageMode, TheStatusPanesShowTheSectionAndThePosition)
{
    MakeDocument(1, 5);
    CPiece& section = Doc().GetSection(0);
    section.title = QStringLiteral("{\\rtf1 Pavana\\par}");
    // A second staff makes the position pane name the staff; with one staff the text would be just
    // "b. 5".
    section.AddStaff(1);
    CVelmaroView* view = OpenWindow();
    view->GoToBar(4);

    CommandUpdate title(ID_INDICATOR_SECTION);
    ASSERT_TRUE(view->OnUpdateCmdUI(title));
    EXPECT_EQ(title.Text().value_or(QString()), QStringLiteral("Pavana"));
    CommandUpdate position(ID_INDICATOR_POSITION);
    ASSERT_TRUE(view->OnUpdateCmdUI(position));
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
    CVelmaroView* second = OpenWindow();
    // The second window is never toggled, so its mode can only come from what the first one
    // stored.
    EXPECT_EQ(second->PageMode, 1);
    EXPECT_EQ(shell->TabsOf(*second).labels.size(), 2) << "the new window has its section tabs";
}

} // namespace
