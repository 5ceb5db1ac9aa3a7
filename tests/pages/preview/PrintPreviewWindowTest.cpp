// The print preview window over a host that counts and records: the scales of its three zoom
// states, its page navigation by keys, scroll bar and wheel, the one/two pages button, zooming by
// clicks on either page, the cursor, and the clicks of displacement mode.
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "pages/preview/PreviewHost.h"
#include "pages/preview/PreviewZoom.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands in for the document behind the preview: it answers the window's questions from plain
// fields and keeps each draw, click and command for the tests to compare. A drawn page leaves its
// own number in its line table, and a displacement click hands that table back, so the two
// together show which page's table the window chose.
class FakePreviewHost : public PreviewHost {
public:
    int PreviewPageCount() override { return pages; }
    QSizeF PaperInches() override { return paper; }
    void DrawPreviewPage(DeviceContext& dc, const QRect& rect, int page, PageLineTable& table) override
    {
        drawn.push_back(page);
        rects.push_back(rect);
        table.LineCount = 1;
        // The page number serves as a mark rather than a measure: DisplaceMeasure gets a table but
        // no page number, and reads the page back from this field.
        table.Line(0).FirstMeasure = page;
        dc.TextOut(0, 0, QString::number(page));
    }
    // Page units are plain pixels from the page's corner here, so a test works out the expected
    // point by one subtraction.
    QPoint ToPageUnits(const QRect& rect, QPoint device) override { return device - rect.topLeft(); }
    bool DisplaceMeasure(const PageLineTable& table, bool leftButton, bool shift, QPoint point) override
    {
        // Reads the first line without looking at LineCount, so the page has to be drawn before it
        // is clicked; otherwise the recorded page is not the one DrawPreviewPage wrote.
        clicks.push_back({table.Lines[0].FirstMeasure, leftButton, shift, point});
        return true;
    }
    void PaintPaper(QPainter&, const QRect&) override {}
    // Answers with a number that differs from the sheet once numberOffset is set: sheet 3 with an
    // offset of 10 is "13".
    QString PrintedPageNumber(int page) override { return QString::number(page + numberOffset); }
    void ShowPageNumbers(const QString& text) override { pageNumbers = text; }
    // Printing a selection needs more than one section; every other command is enabled, so a
    // refusal of one of those comes from the window's own rules.
    bool PreviewCommandEnabled(int id) override { return id != ID_PREVIEW_PRINT_SELECTION || sections > 1; }
    void RunPreviewCommand(int id) override { commands.push_back(id); }

    struct Click {
        int page;
        bool left;
        bool shift;
        QPoint point;
    };
    int pages = 5;
    int sections = 1;
    // A4 standing upright, in inches.
    QSizeF paper{8.27, 11.69};
    std::vector<int> drawn;
    std::vector<QRect> rects;
    std::vector<Click> clicks;
    std::vector<int> commands;
    QString pageNumbers;
    // The printed numbers run this far ahead of the sheets.
    int numberOffset = 0;
};

// A shown preview over the fake host. The host is declared before the preview because the preview
// is constructed from it: members are built in this order and destroyed in the reverse one, so the
// host is there for the preview's whole life.
struct PreviewWindow : ::testing::Test {
    FakePreviewHost host;
    CVelmaroPreview preview{host};

    PreviewWindow()
    {
        // The tests click at points taken from PageRect and compare with the viewport's size, so
        // the window gets a fixed size and its pending show and resize events run before a test
        // body starts.
        preview.resize(800, 600);
        preview.show();
        QApplication::processEvents();
    }

    // Sends one wheel event straight to the viewport. The delta is Qt's angle delta, where 120 is
    // one notch of a common mouse and a negative value turns towards the user; the pixel delta
    // stays empty, so the angle is all the window has to go by.
    void Wheel(int delta)
    {
        const QPointF at(100, 100);
        QWheelEvent event(at, preview.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(preview.viewport(), &event);
    }
};

// Checks bounds rather than fixed scales, since the middle scale's formulas leave the range
// between the other two for some windows and have to be held inside it.
TEST(PreviewZoomScales, TheMiddleScaleLiesBetweenOutAndIn)
{
    struct Case {
        QSizeF unscaled;
        QSize window;
        const char* what;
    };
    // The small portrait window shows why a limit is needed: zoomed out the page is at most 150 /
    // 1123 = 0.13, and 2.5 x 0.13 - 1 is about -0.67, which is no scale at all. In the narrow
    // landscape window the ratio 1123 / 794 = 1.41 lies far above the zoomed in scale of 300 /
    // (1123 x 1.05) = 0.25.
    const Case cases[] = {
        {{794, 1123}, {800, 600}, "portrait in a common window"},
        {{794, 1123}, {1600, 1200}, "portrait in a large window: 2.5 x zoomed out - 1 holds"},
        {{794, 1123}, {200, 150}, "portrait in a small window: the formula is below 0"},
        {{3300, 4670}, {800, 600}, "large paper"},
        {{1123, 794}, {800, 600}, "landscape"},
        {{1123, 794}, {300, 900}, "landscape in a narrow window: width over height is above zoomed in"},
    };
    for (const Case& c : cases) {
        // Comes first because the other two scales take it as an argument.
        const double out = PreviewZoom::ZoomOutScale(c.unscaled, c.window, 1);
        const double in = PreviewZoom::Scale(PreviewZoom::kZoomedIn, c.unscaled, c.window, out);
        const double middle = PreviewZoom::Scale(PreviewZoom::kMiddle, c.unscaled, c.window, out);
        EXPECT_GT(middle, 0) << c.what;
        // The smaller and the larger bound are picked by min and max, so the check does not
        // presume that zoomed in is the larger scale; a narrow window can turn the two round.
        EXPECT_GE(middle, std::min(out, in)) << c.what;
        EXPECT_LE(middle, std::max(out, in)) << c.what;
        // The page's width then takes the window's width over the factor: 800 / (794 x 1.05) is
        // about 0.96, which draws the 794 wide page about 762 pixels wide.
        EXPECT_DOUBLE_EQ(in, c.window.width() / (c.unscaled.width() * PreviewZoom::kZoomInWidth)) << c.what;
        EXPECT_LE(c.unscaled.height() * out, c.window.height()) << c.what << ": zoomed out the page fits";
    }
    // Where the formula holds it is kept.
    const QSizeF portrait(794, 1123);
    // In this window the formula needs no limit: the page's height allows a zoomed out scale of up
    // to 1200 / 1123 = 1.07, which gives at most 1.67, still below the zoomed in scale of 1600 /
    // (794 x 1.05) = 1.92.
    const double out = PreviewZoom::ZoomOutScale(portrait, {1600, 1200}, 1);
    EXPECT_DOUBLE_EQ(PreviewZoom::Scale(PreviewZoom::kMiddle, portrait, {1600, 1200}, out), 2.5 * out - 1);
    const QSizeF landscape(1123, 794);
    // A wide window for the landscape rule: the ratio 1.41 lies between the zoomed out scale, at
    // most 900 / 794 = 1.13, and the zoomed in one, 2400 / (1123 x 1.05) = 2.04, so it comes back
    // unchanged.
    const double wide = PreviewZoom::ZoomOutScale(landscape, {2400, 900}, 1);
    EXPECT_DOUBLE_EQ(PreviewZoom::Scale(PreviewZoom::kMiddle, landscape, {2400, 900}, wide), 1123.0 / 794.0);
}

// Goes through the commands first by Execute, whose result tells whether the command was enabled
// and ran, and then by key presses, which also test the shortcuts.
TEST_F(PreviewWindow, KeysAndButtonsTurnThePagesWithinTheDocument)
{
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_FALSE(preview.Execute(ID_PREVIEW_PREV)) << "disabled on the first page";
    EXPECT_TRUE(preview.Execute(ID_PREVIEW_NEXT));
    EXPECT_EQ(preview.CurrentPage(), 2);
    preview.Execute(ID_PREVIEW_LAST_PAGE);
    EXPECT_EQ(preview.CurrentPage(), 5);
    EXPECT_FALSE(preview.Execute(ID_PREVIEW_NEXT));
    preview.Execute(ID_PREVIEW_SCROLL_UP);
    EXPECT_EQ(preview.CurrentPage(), 4) << "Page Up turns a page when zoomed out";
    preview.Execute(ID_PREVIEW_FIRST_PAGE);
    EXPECT_EQ(preview.CurrentPage(), 1);
    // The keys as the user presses them.
    QTest::keyClick(&preview, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(preview.CurrentPage(), 2);
    QTest::keyClick(&preview, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(preview.CurrentPage(), 5);
    QTest::keyClick(&preview, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(preview.ZoomState(), 1);
    QTest::keyClick(&preview, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(preview.ZoomState(), 0) << "Ctrl+O zooms out";
    // The bar's value is the page number itself, so its maximum is the page count and setting it
    // to 3 below brings page 3.
    EXPECT_EQ(preview.verticalScrollBar()->maximum(), 5) << "zoomed out the bar runs over the pages";
    preview.verticalScrollBar()->setValue(3);
    EXPECT_EQ(preview.CurrentPage(), 3);
}

TEST_F(PreviewWindow, TheWheelTurnsAPagePerNotchWhenZoomedOut)
{
    Wheel(-120);
    EXPECT_EQ(preview.CurrentPage(), 2) << "towards the user: the next page";
    // Five steps of 20 make 100, short of a notch; the sixth below reaches 120 and turns the page.
    // This holds only if the remainder is kept between events.
    for (int i = 0; i < 5; ++i)
        Wheel(-20);
    EXPECT_EQ(preview.CurrentPage(), 2) << "a touchpad's small steps add up first";
    Wheel(-20);
    EXPECT_EQ(preview.CurrentPage(), 3);
    // Two notches in one event turn two pages back, from 3 to 1.
    Wheel(240);
    EXPECT_EQ(preview.CurrentPage(), 1);
    preview.SetZoomState(PreviewZoom::kZoomedIn);
    // Starts from the top, so that any value above 0 after the wheel is the wheel's doing.
    preview.verticalScrollBar()->setValue(0);
    Wheel(-120);
    EXPECT_EQ(preview.CurrentPage(), 1) << "zoomed in the wheel scrolls";
    EXPECT_GT(preview.verticalScrollBar()->value(), 0);
}

// The button is enabled only when zoomed out, and then if there is a second page to show or two
// slots to go back from: a single page shown in two slots can still return to one. Its text names
// what pressing it brings, not what is shown now.
TEST_F(PreviewWindow, TheOneTwoPagesButtonFollowsItsRule)
{
    struct Case {
        int pages;
        int shown;
        int zoom;
        bool enabled;
        const char* text;
    };
    const Case cases[] = {
        {5, 1, 0, true, "&Two Page"},  {5, 2, 0, true, "&One Page"}, {1, 1, 0, false, "&Two Page"},
        {1, 2, 0, true, "&One Page"},  {5, 1, 1, false, "&Two Page"}, {5, 2, 2, false, "&One Page"},
    };
    for (const Case& c : cases) {
        host.pages = c.pages;
        preview.PageCount();
        // The cases share one window, and the one before may have left it zoomed in; the number of
        // pages shown is set from the zoomed out state, and only then does the case's own zoom
        // follow.
        preview.SetZoomState(0);
        preview.SetZoomedOutPages(c.shown);
        preview.SetZoomState(c.zoom);
        preview.UpdateActions();
        const QAction* button = preview.Action(ID_PREVIEW_NUMPAGE);
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.pages << " pages, " << c.shown << " shown, zoom " << c.zoom;
        EXPECT_EQ(button->text(), QString::fromLatin1(c.text));
    }
}

// Three left clicks go through the zoom states 0, 1, 2 and back to 0. While zoomed in one page is
// shown, and the number of pages chosen for the zoomed out state returns with it.
TEST_F(PreviewWindow, ClicksCycleTheZoomAroundTheClickedPage)
{
    preview.SetZoomedOutPages(2);
    // Slot 1 is the right half of the pair; with page 1 current it holds page 2, which the click
    // below makes the current page.
    const QRect right = preview.PageRect(1);
    ASSERT_FALSE(right.isEmpty());
    EXPECT_EQ(preview.CursorAt(right.center()).shape(), Qt::BitmapCursor) << "the magnifier";
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, right.center());
    EXPECT_EQ(preview.ZoomState(), 1);
    EXPECT_EQ(preview.CurrentPage(), 2) << "the right page zoomed";
    EXPECT_EQ(preview.PagesShown(), 1);
    // Kept to compare with the next state, since the middle scale depends on the viewport's size.
    const double middle = preview.Scale();
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, preview.PageRect(0).center());
    EXPECT_EQ(preview.ZoomState(), 2);
    EXPECT_GT(preview.Scale(), middle);
    EXPECT_EQ(preview.CursorAt(preview.PageRect(0).center()).shape(), Qt::ArrowCursor);
    // One pixel of tolerance covers the rounding of the page's rectangle to whole pixels.
    EXPECT_NEAR(preview.PageRect(0).width(), preview.viewport()->width() / 1.05, 1)
        << "zoomed in the page is the window's width over 1.05";
    EXPECT_FALSE(preview.Execute(ID_PREVIEW_ZOOMIN)) << "a third zoom in does nothing";
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, preview.PageRect(0).center());
    EXPECT_EQ(preview.ZoomState(), 0);
    EXPECT_EQ(preview.PagesShown(), 2);
    QTest::mouseClick(preview.viewport(), Qt::RightButton, {}, preview.PageRect(0).center());
    EXPECT_EQ(preview.ZoomState(), 0) << "the right button does not zoom";
}

// Zooming in by a click keeps the clicked point under the pointer as far as the page's edges let
// it, and always in view; zooming in by the toolbar from the whole page shows the page's top.
TEST_F(PreviewWindow, ZoomingInKeepsTheClickedPointInViewAndTheToolbarThePagesTop)
{
    const QRect window = preview.viewport()->rect();
    // Points near the top and bottom are included because the scroll bar reaches its end there:
    // the clicked point cannot stay under the pointer, but it still has to be in view.
    for (const double down : {0.05, 0.3, 0.5, 0.7, 0.95}) {
        preview.SetZoomState(PreviewZoom::kZoomedOut);
        QApplication::processEvents();
        const QRect page = preview.PageRect(0);
        const QPoint click(page.left() + page.width() / 3, page.top() + int(page.height() * down));
        // The clicked point in the page's unscaled units. Dividing by the scale in force before
        // the click makes it hold for every later zoom: times the new scale, plus the page's new
        // corner, it gives the point's place in the window.
        const QPointF pagePoint = QPointF(click - page.topLeft()) / preview.Scale();
        for (const int state : {PreviewZoom::kMiddle, PreviewZoom::kZoomedIn}) {
            // The first click moved and enlarged the page, so the second one aims at the same spot
            // of the page where it stands now, worked out with the middle scale before the click
            // changes it.
            const QPoint at = state == PreviewZoom::kMiddle
                                  ? click
                                  : (QPointF(preview.PageRect(0).topLeft()) + pagePoint * preview.Scale()).toPoint();
            QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, at);
            QApplication::processEvents();
            ASSERT_EQ(preview.ZoomState(), state);
            const QPointF now = QPointF(preview.PageRect(0).topLeft()) + pagePoint * preview.Scale();
            EXPECT_TRUE(QRectF(window).contains(now)) << down << " down the page, zoom " << state;
            const QScrollBar* bar = preview.verticalScrollBar();
            // Only a bar strictly between its ends was free to put the point back under the
            // pointer; at either end the page's edge decides, and just the check for being in view
            // applies.
            if (bar->value() > bar->minimum() && bar->value() < bar->maximum()) {
                EXPECT_NEAR(now.y(), at.y(), 2) << down << " down the page, zoom " << state << ": under the pointer";
            }
        }
    }
    // The second half zooms without a clicked point. It starts again from the whole page, since
    // the clicks above left the window zoomed in.
    preview.SetZoomState(PreviewZoom::kZoomedOut);
    for (const int state : {PreviewZoom::kMiddle, PreviewZoom::kZoomedIn}) {
        QTest::keyClick(&preview, Qt::Key_I, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(preview.ZoomState(), state);
        EXPECT_EQ(preview.verticalScrollBar()->value(), 0) << "the page's top, zoom " << state;
        // The page's upper edge must not lie above the window's, which a scroll value of 0 alone
        // would not show.
        EXPECT_GE(preview.PageRect(0).top(), 0) << state;
    }
}

TEST_F(PreviewWindow, DisplacementClicksGoToTheHostWithTheirPage)
{
    preview.SetZoomedOutPages(2);
    // Drawing fills the line tables of both slots; the click below passes on the right slot's
    // table, which has no page number to report until page 2 has been drawn there.
    preview.grab();
    preview.Execute(ID_PREVIEW_DISPLACEMENT);
    EXPECT_TRUE(preview.Action(ID_PREVIEW_DISPLACEMENT)->isChecked());
    const QRect right = preview.PageRect(1);
    EXPECT_EQ(preview.CursorAt(right.center()).shape(), Qt::SizeHorCursor);
    // The right button and Shift are used together so that both flags differ from a plain left
    // click; a flag that got lost on its way to the host would show.
    QTest::mouseClick(preview.viewport(), Qt::RightButton, Qt::ShiftModifier, right.center());
    ASSERT_EQ(host.clicks.size(), 1u);
    EXPECT_EQ(host.clicks[0].page, 2) << "the right page's table";
    EXPECT_FALSE(host.clicks[0].left);
    EXPECT_TRUE(host.clicks[0].shift);
    EXPECT_EQ(host.clicks[0].point, right.center() - right.topLeft());
    EXPECT_EQ(preview.ZoomState(), 0) << "no zoom in displacement mode";
    // The corner of the window lies outside both page rectangles, so the count of clicks has to
    // stay at one.
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(host.clicks.size(), 1u) << "beside the pages nothing happens";
}

TEST_F(PreviewWindow, DrawingShowsTheSlotsPagesAndTheirNumbers)
{
    preview.SetZoomedOutPages(2);
    preview.Execute(ID_PREVIEW_LAST_PAGE);
    // Earlier paints have recorded pages already; the list is emptied before each grab so that it
    // holds that one drawing.
    host.drawn.clear();
    preview.grab();
    // With page 5 of 5 in the left slot, the right slot has no page and the host is not asked to
    // draw one.
    EXPECT_EQ(host.drawn, (std::vector<int>{5})) << "no page beyond the last";
    EXPECT_EQ(host.pageNumbers, QStringLiteral("Page 5"));
    preview.SetCurrentPage(3);
    host.drawn.clear();
    preview.grab();
    EXPECT_EQ(host.drawn, (std::vector<int>{3, 4}));
    EXPECT_EQ(host.pageNumbers, QStringLiteral("Pages 3-4"));
    // The pages are named by the numbers they carry, not by their sheets.
    host.numberOffset = 10;
    preview.grab();
    EXPECT_EQ(host.pageNumbers, QStringLiteral("Pages 13-14"));
    host.numberOffset = 0;
    // A layout that became shorter brings its new last page.
    host.pages = 2;
    // Page 3 was current and the host now has two pages. The window learns of it while drawing, so
    // the grab has to bring the current page down to 2 before it draws.
    host.drawn.clear();
    preview.grab();
    EXPECT_EQ(preview.CurrentPage(), 2);
    EXPECT_EQ(host.drawn, (std::vector<int>{2}));
    RecordingDeviceContext dc(DeviceInfo{});
    // The argument is the slot, not the page: slot 0 holds the current page 2, and slot 1 would
    // hold page 3, which does not exist.
    EXPECT_TRUE(preview.DrawPage(dc, 0));
    EXPECT_FALSE(preview.DrawPage(dc, 1)) << "no page 3";
    // With no page at all nothing is drawn, and the text of the page numbers is emptied instead of
    // keeping the last one.
    host.pages = 0;
    host.drawn.clear();
    preview.grab();
    EXPECT_TRUE(host.drawn.empty()) << "a document without pages shows none";
    EXPECT_TRUE(host.pageNumbers.isEmpty());
}

TEST_F(PreviewWindow, TheHostsCommandsFollowTheirUpdateRules)
{
    // A refused command must not reach the host either: the list compared below starts with the
    // call made after the sections were raised to 3.
    EXPECT_FALSE(preview.Execute(ID_PREVIEW_PRINT_SELECTION)) << "one section";
    host.sections = 3;
    EXPECT_TRUE(preview.Execute(ID_PREVIEW_PRINT_SELECTION));
    EXPECT_TRUE(preview.Execute(ID_PREVIEW_PRINT));
    // F9 goes through the same path as Execute, and so the page setup command is the last one
    // recorded.
    QTest::keyClick(&preview, Qt::Key_F9);
    EXPECT_EQ(host.commands, (std::vector<int>{ID_PREVIEW_PRINT_SELECTION, ID_PREVIEW_PRINT, ID_PREVIEW_PAGE_SETUP}));
    bool closed = false;
    QObject::connect(&preview, &CVelmaroPreview::closeRequested, [&] { closed = true; });
    QTest::keyClick(&preview, Qt::Key_Escape);
    EXPECT_TRUE(closed);
}

} // namespace
