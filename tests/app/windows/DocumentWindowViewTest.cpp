// The edit view in the application's document windows: the window's caption, the section tabs
// below the view and the main window's status panes follow the view.
#include "DocumentWindowFixture.h"

#include "app/windows/CMainFrame.h"
#include "dialogs/base/CommandIds.h"
#include "model/sections/StaffAttributes.h"
#include "platform/services/Profile.h"
#include "view/EditWindowTestSupport.h"
#include "view/UpdateHint.h"

#include <QLabel>
#include <QScrollBar>

namespace {

const QString kDefaults = QStringLiteral("Defaults");

using EditWindowCaptionView = EditWindowFixtureOn<DocumentWindowFixture>;

// The caption names staff and layer only when there is something to tell apart. The test first
// records the view with a single staff, then adds a second one with two layers.
TEST_F(EditWindowCaptionView, TheFrameTitleFollowsTheCaretsLayer)
{
    MakeDocument(1, 2);
    CVelmaroView* view = OpenWindow();
    CMDIVelmaroChild& frame = *frames.back();
    const QString title = frame.windowTitle();
    ViewFixture::Record(*view);
    EXPECT_EQ(frame.windowTitle(), title) << "one staff of one layer leaves the caption alone";

    Doc().GetSection(0).AddStaff(StaffAttributes::StaffNotation);
    view->EditCaret.Staff = 1;
    Doc().GetSection(0).SelectStaff(1);
    Doc().GetSection(0).AddLayer();
    // Set outright, so that the expected caption does not depend on the layer AddLayer leaves
    // current. Staff and layer count from 0 here and from 1 in the caption: staff 1, layer 0 reads
    // "Staff 2, Layer 1".
    Doc().GetSection(0).Staff(1).currentLayer = 0;
    // The section was changed directly, without the view taking part, so the view is told to
    // update in full before it is recorded.
    view->OnUpdate(nullptr, UpdateHint::Full, nullptr);
    ViewFixture::Record(*view);
    EXPECT_EQ(frame.windowTitle(), session->Title() + QStringLiteral(" - Staff 2, Layer 1"));
}

// Starts the application, since these tests look at the panes of its main window.
struct PageMode : DocumentWindowFixture {
    void SetUp() override { ASSERT_TRUE(app.InitInstance({})); }
    // The fallback of -1 tells a mode that was never stored from a stored 0.
    int StoredPageMode() const { return Profile::Instance().GetInt(kDefaults, QStringLiteral("PageMode"), -1); }
    bool PagePaneShown() const
    {
        // Asks whether the pane would show if the main window did, so the answer does not depend
        // on that window being on the screen.
        return app.MainFrame()->Pane(ID_INDICATOR_PAGE)->isVisibleTo(app.MainFrame());
    }
};

TEST_F(PageMode, TogglingTwiceRestoresTheProfileAndThePanes)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    ASSERT_EQ(view->PageMode, 0);
    EXPECT_FALSE(PagePaneShown());

    EXPECT_TRUE(view->OnCmdMsg(ID_OPTIONS_PAGE_EDITING_MODE));
    EXPECT_EQ(view->PageMode, 1);
    EXPECT_EQ(StoredPageMode(), 1);
    EXPECT_TRUE(PagePaneShown()) << "three document panes in page mode";
    EXPECT_EQ(app.MainFrame()->Pane(ID_INDICATOR_PAGE)->toolTip(), QStringLiteral("Current page number"));
    EXPECT_FALSE(view->horizontalScrollBar()->isVisibleTo(view)) << "pages scroll only vertically";

    // The first switch went through the menu command and this one calls the method itself; both
    // have to store the mode and change the panes.
    view->TogglePageMode();
    EXPECT_EQ(view->PageMode, 0);
    EXPECT_EQ(StoredPageMode(), 0);
    EXPECT_FALSE(PagePaneShown()) << "two in scroll mode";
    EXPECT_EQ(app.MainFrame()->Pane(ID_INDICATOR_SECTION)->toolTip(), QStringLiteral("Section title"));
    EXPECT_EQ(app.MainFrame()->Pane(ID_INDICATOR_POSITION)->toolTip(), QStringLiteral("Current measure number"));
}

using SectionTabsOfAView = DocumentWindowFixture;

TEST_F(SectionTabsOfAView, TabsAreNumberedFromOneAndShowWithMoreThanOneSection)
{
    MakeDocument(3);
    CVelmaroView* view = OpenWindow();
    CMyTabCtrl* tabs = TabsOf(view);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Section 1"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Section 3"));
    EXPECT_EQ(view->TabsRebuilding, 0);
    EXPECT_FALSE(tabs->isHidden());
}

TEST_F(SectionTabsOfAView, ClickingATabShowsItsSection)
{
    MakeDocument(3);
    CVelmaroView* view = OpenWindow();
    CMyTabCtrl* tabs = TabsOf(view);
    EXPECT_TRUE(tabs->SetActiveTab(2));
    EXPECT_EQ(view->EditCaret.Section, 2);
    // Compares addresses: the view has to point at the document's own section, not at an equal
    // one.
    EXPECT_EQ(view->CurrentSection, &Doc().GetSection(2));
    EXPECT_EQ(app.PaintingSuspended, 0);
}

TEST_F(SectionTabsOfAView, GoingToASectionActivatesItsTab)
{
    MakeDocument(3, 2);
    CVelmaroView* view = OpenWindow();
    ASSERT_TRUE(view->GoToSection(2, 0, 1));
    EXPECT_EQ(TabsOf(view)->currentIndex(), 2);
    view->TogglePageMode();
    // Goes to another section than the one whose tab is active, so a tab left as it was would fail
    // the check.
    ASSERT_TRUE(view->GoToSection(1, 0, 1));
    EXPECT_EQ(TabsOf(view)->currentIndex(), 1) << "in page mode too";
}

} // namespace
