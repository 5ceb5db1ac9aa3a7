/*
 * Drives the section tab strip of a tabbed view against a fake edit view and checks which section
 * switches reach that view. The fixture hands the fake to the strip as its client, and each test
 * fills the strip under a rebuild guard before it clicks, activates or hovers over a tab. The fake
 * logs the switches asked of it, while the application's suspension count and the scripted
 * messages show what a switch leaves behind.
 */
#include "TabClicks.h"

#include "app/windows/CMyTabCtrl.h"
#include "app/windows/CTabbedView.h"
#include "app/CVelmaroApp.h"
#include "platform/files/Exceptions.h"
#include "platform/services/MessageService.h"
#include "view/hosts/SectionTabClient.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// An edit view that records how the tabs switch its sections.
class FakeView : public QWidget, public SectionTabClient {
public:
    int CurrentSectionIndex() const override { return section; }
    bool IsLaidOut() const override { return laidOut; }
    bool GoToSection(int index, int repaginate, int scrollIntoView) override
    {
        // Logged before the throw, so a failed switch still counts as one call. The entry also
        // keeps the rebuilding state at that moment, which is cleared again by the time a test can
        // look.
        calls.push_back({index, repaginate, scrollIntoView, rebuilding});
        if (fails)
            throw InvalidArgumentException();
        section = index;
        return true;
    }
    void SetTabsRebuilding(bool on) override { rebuilding = on; }

    struct Call {
        int section, repaginate, scroll;
        bool duringRebuild;
    };
    int section = 0;
    bool laidOut = true;
    bool rebuilding = false;
    bool fails = false;
    std::vector<Call> calls;
};

struct TabsFixture : ::testing::Test {
    // Members are built in this order: the view must exist before the tabbed window that takes it,
    // and that window before the reference to its tab control.
    CVelmaroApp app;
    FakeView* view = new FakeView;
    CTabbedView tabbed{view};
    CMyTabCtrl& tabs = *tabbed.TabControl();

    void SetUp() override
    {
        tabs.SetClient(view);
        tabbed.resize(600, 400);
    }
    void Fill(int count)
    {
        // Held until the function returns, so adding tabs sends the view no switch and a test
        // starts with an empty call log.
        CMyTabCtrl::RebuildGuard guard(tabs);
        tabs.RemoveAllTabs();
        for (int i = 0; i < count; ++i)
            tabs.addTab(QStringLiteral("Section %1").arg(i + 1));
    }
};

TEST_F(TabsFixture, OneTabIsHiddenTwoAreShown)
{
    Fill(1);
    EXPECT_TRUE(tabs.isHidden());
    Fill(2);
    EXPECT_FALSE(tabs.isHidden());
    tabs.removeTab(1);
    EXPECT_TRUE(tabs.isHidden());
    tabs.addTab(QStringLiteral("Section 2"));
    EXPECT_FALSE(tabs.isHidden());
    EXPECT_EQ(tabs.shape(), QTabBar::RoundedSouth);
}

TEST_F(TabsFixture, RebuildingHidesTheStripAndSwitchesNoSection)
{
    Fill(3);
    {
        CMyTabCtrl::RebuildGuard guard(tabs);
        EXPECT_TRUE(tabs.isHidden());
        tabs.RemoveAllTabs();
        for (int i = 0; i < 3; ++i)
            tabs.addTab(QStringLiteral("Section %1").arg(i + 1));
        // Picks another tab than the first while the guard is held; the log must stay empty even
        // after the guard ends.
        tabs.setCurrentIndex(2);
        EXPECT_TRUE(tabs.isHidden());
    }
    EXPECT_FALSE(tabs.isHidden());
    EXPECT_TRUE(view->calls.empty());
}

TEST_F(TabsFixture, ClickingATabMakesItsSectionCurrentWithoutPainting)
{
    Fill(4);
    tabbed.show();
    ClickTab(tabs, 2);
    ASSERT_EQ(view->calls.size(), 1u);
    EXPECT_EQ(view->calls[0].section, 2);
    EXPECT_EQ(view->calls[0].repaginate, 0);
    EXPECT_EQ(view->calls[0].scroll, 1);
    EXPECT_TRUE(view->calls[0].duringRebuild) << "the view must not paint during the click";
    EXPECT_FALSE(view->rebuilding);
    EXPECT_EQ(app.PaintingSuspended, 0);
    EXPECT_EQ(tabs.currentIndex(), 2);

    ClickTab(tabs, 2);
    EXPECT_EQ(view->calls.size(), 1u) << "the active tab changes nothing";
}

TEST_F(TabsFixture, ASectionSwitchThatFailsIsReportedAndEndsTheClick)
{
    ScopedScriptedMessages messages;
    Fill(3);
    tabbed.show();
    // The fake throws after logging, so one call and one message are expected, with both
    // suspensions undone.
    view->fails = true;
    EXPECT_NO_THROW(ClickTab(tabs, 1));
    ASSERT_EQ(view->calls.size(), 1u);
    EXPECT_EQ(messages->messages.size(), 1u);
    EXPECT_FALSE(view->rebuilding);
    EXPECT_EQ(app.PaintingSuspended, 0);
}

TEST_F(TabsFixture, ATabActivatedWhilePaintingIsSuspendedLeavesItSuspended)
{
    Fill(3);
    {
        // Raises the count to 1 for this block; the switch inside must come back to 1, not to 0.
        const PaintingSuspension opening;
        EXPECT_TRUE(tabs.SetActiveTab(2));
        EXPECT_EQ(view->section, 2);
        EXPECT_EQ(app.PaintingSuspended, 1) << "the document is still opening";
    }
    EXPECT_EQ(app.PaintingSuspended, 0);
}

TEST_F(TabsFixture, SetActiveTabSwitchesOnlyALaidOutViewToAnotherSection)
{
    Fill(3);
    view->laidOut = false;
    EXPECT_TRUE(tabs.SetActiveTab(1));
    EXPECT_TRUE(view->calls.empty());
    EXPECT_EQ(tabs.currentIndex(), 1);

    view->laidOut = true;
    // Set by hand while the strip is still on tab 1. Activating tab 2 then moves the strip without
    // a call, which shows that the view's own section decides; tab 0 differs from it and gives the
    // single call.
    view->section = 2;
    EXPECT_TRUE(tabs.SetActiveTab(2));
    EXPECT_TRUE(view->calls.empty()) << "the view already shows section 2";

    EXPECT_TRUE(tabs.SetActiveTab(0));
    ASSERT_EQ(view->calls.size(), 1u);
    EXPECT_EQ(view->section, 0);
    EXPECT_EQ(app.PaintingSuspended, 0);
}

TEST_F(TabsFixture, TooltipsComeFromTheProviderByIndex)
{
    Fill(3);
    tabbed.show();
    std::vector<int> asked;
    tabs.SetTooltipProvider([&](int index) {
        asked.push_back(index);
        return QStringLiteral("Galliard");
    });
    const QPoint at = tabs.tabRect(1).center();
    QHelpEvent help(QEvent::ToolTip, at, tabs.mapToGlobal(at));
    QCoreApplication::sendEvent(&tabs, &help);
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(tabs.currentIndex(), 0) << "asking for a tooltip changes no section";
    EXPECT_TRUE(view->calls.empty());
    // The tooltip belongs to the whole application, so it is taken down before the next test.
    QToolTip::hideText();
}

} // namespace
