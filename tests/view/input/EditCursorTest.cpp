// The mouse cursor over the edit window: its rules in order, the bar-line test over a page line
// table filled by hand, and the cursor that a move of the mouse over the drawn window sets.
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/note-attributes/NoteAttributeCodes.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/input/BarLineHitTest.h"
#include "view/input/EditCursor.h"

#include <QMouseEvent>
#include <QtTest/QTest>

#include <algorithm>
#include <vector>

namespace {

using namespace edit_fixtures;

// The rows pin down which rule wins when several apply: a dragged bar line over a dragged note, a
// dragged note over a bar line under the pointer, an armed span over both press-and-hold and a bar
// line, and a bar line over an armed sign. Moving a rule in ChooseEditCursor breaks the row for
// its pair.
TEST(EditCursorRules, TheFirstRuleThatAppliesDecides)
{
    struct Case {
        const char* what;
        EditCursorState state;
        // What the bar-line test answers when it is asked. Rows with true and a different cursor
        // show that an earlier rule decided.
        bool overBarLine;
        EditCursor cursor;
    };
    EditCursorState displacement;
    displacement.displacementMode = true;
    // The states are built from one another, so each differs from its source just by the fields
    // set after the copy.
    EditCursorState insidePage = displacement;
    insidePage.pageMode = true;
    insidePage.pointerInPage = true;
    EditCursorState outsidePage = insidePage;
    outsidePage.pointerInPage = false;
    EditCursorState barLineDrag;
    barLineDrag.barLineDragged = true;
    barLineDrag.dragMode = 1;
    EditCursorState drag1;
    drag1.dragMode = 1;
    EditCursorState drag2;
    drag2.dragMode = 2;
    EditCursorState pressHold;
    pressHold.pressAndHold = true;
    EditCursorState spanArmed;
    spanArmed.armedTool = EditCursor::ArmedSpan;
    EditCursorState drawing = spanArmed;
    drawing.pressAndHold = true;
    EditCursorState signArmed;
    signArmed.armedTool = EditCursor::ArmedSign;
    const Case cases[] = {
        {"displacement in scroll mode, everywhere", displacement, true, EditCursor::Displacement},
        {"displacement inside the page", insidePage, true, EditCursor::Displacement},
        {"displacement outside the page leaves it to the bar lines", outsidePage, true, EditCursor::BarLine},
        {"displacement outside the page, no bar line", outsidePage, false, EditCursor::Default},
        {"a bar line dragged wins over a note dragged", barLineDrag, false, EditCursor::BarLine},
        {"a note dragged wins over a bar line under the pointer", drag1, true, EditCursor::DragCross},
        {"the drag hovered", drag2, true, EditCursor::DragHover},
        {"press and hold", pressHold, true, EditCursor::Default},
        {"a span kind armed keeps the bar lines from being grabbed", spanArmed, true, EditCursor::ArmedSpan},
        {"a span being drawn", drawing, false, EditCursor::ArmedSpan},
        {"a sign armed: a press on a bar line still grabs it", signArmed, true, EditCursor::BarLine},
        {"a sign armed, beside the bar lines", signArmed, false, EditCursor::ArmedSign},
        {"over a bar line", EditCursorState{}, true, EditCursor::BarLine},
        {"anywhere else", EditCursorState{}, false, EditCursor::Default},
    };
    for (const Case& c : cases) {
        // The bar-line test is passed as a callback and has to search the line table, so one
        // choice may ask for it at most once.
        int asked = 0;
        const EditCursor cursor = ChooseEditCursor(c.state, [&] {
            ++asked;
            return c.overBarLine;
        });
        EXPECT_EQ(cursor, c.cursor) << c.what;
        EXPECT_LE(asked, 1) << c.what;
    }
    EXPECT_EQ(ShapeOf(EditCursor::Displacement), Qt::SizeHorCursor);
    EXPECT_EQ(ShapeOf(EditCursor::BarLine), Qt::SplitHCursor);
    EXPECT_EQ(ShapeOf(EditCursor::DragCross), Qt::CrossCursor);
    EXPECT_EQ(ShapeOf(EditCursor::DragHover), Qt::DragMoveCursor);
}

// An attribute code or a span kind tells which tool is armed; both zero means none. The two sign
// codes share one cursor, while removing fingerings and the special span kinds have their own.
TEST(EditCursorRules, EachToolTheBoxArmsHasACursorOfItsOwn)
{
    const struct {
        quint32 code;
        int kind;
        EditCursor cursor;
    } cases[] = {
        {0, 0, EditCursor::Default},
        {0x8, 0, EditCursor::ArmedSign},
        {0x1000000, 0, EditCursor::ArmedSign},
        {NoteAttributeCode::RemoveFingering, 0, EditCursor::ArmedClearSigns},
        {0, 1, EditCursor::ArmedSpan},
        {0, SpanKind::Eraser, EditCursor::ArmedSpanEraser},
        {0, SpanKind::HandleTool, EditCursor::ArmedSpanHandle},
        {0, SpanKind::CurvatureTool, EditCursor::ArmedSpanCurvature},
    };
    std::vector<QImage> pictures;
    std::vector<EditCursor> drawn;
    for (const auto& c : cases) {
        EXPECT_EQ(ArmedToolCursor(c.code, c.kind), c.cursor) << c.code << " " << c.kind;
        // The default cursor has no picture to compare, and ArmedSign stands in two rows: its
        // second picture would equal the first and fail the check for distinct pictures.
        if (c.cursor == EditCursor::Default || std::count(drawn.begin(), drawn.end(), c.cursor) > 0)
            continue;
        drawn.push_back(c.cursor);
        const QCursor cursor = CursorOf(c.cursor);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), QPoint(1, 1)) << "the arrow's tip clicks";
        const QImage picture = cursor.pixmap().toImage();
        EXPECT_EQ(std::count(pictures.begin(), pictures.end(), picture), 0) << "every tool kind looks different";
        pictures.push_back(picture);
    }
}

// Two printed lines of two staves each, y upwards: the first begins the section.
PageLineTable TwoLines()
{
    PageLineTable table;
    const auto fill = [&](int index, int first, int last, int top, std::vector<int> barLines) {
        PageLine& line = table.Line(index);
        line.FirstMeasure = first;
        line.LastMeasure = last;
        for (int s = 0; s < 2; ++s) {
            line.StaffIndex[size_t(s)] = s;
            line.StaffTopY[size_t(s)] = top - 400 * s;
            line.StaffBottomY[size_t(s)] = top - 400 * s - 200;
        }
        for (size_t m = 0; m < barLines.size(); ++m)
            line.BarLineX[m] = barLines[m];
    };
    fill(0, 0, 3, 1000, {100, 300, 500, 700});
    fill(1, 4, 6, -200, {100, 400, 800});
    table.LineCount = 2;
    return table;
}

// The point is tried against x with a tolerance and against the height of the system. With broken
// bar lines the gap between staves does not count, except at the first bar line of the section's
// first line. That same bar line of a later line is never hit, as the point {100, -300} shows.
TEST(BarLineHit, PointsOverTheRecordedBarLines)
{
    // The distance must be smaller than this: 305 is 5 away from the bar line at 300 and hits, 320
    // is exactly 20 away and misses.
    constexpr int t = 20;
    struct Case {
        const char* what;
        QPoint point;
        bool broken;
        std::optional<BarLineHit> hit;
    };
    const Case cases[] = {
        {"on a bar line inside a staff", {305, 900}, false, BarLineHit{0, 1}},
        {"the same with broken bar lines", {305, 900}, true, BarLineHit{0, 1}},
        {"between the staves: the bar line runs through", {305, 700}, false, BarLineHit{0, 1}},
        {"between the staves: broken bar lines", {305, 700}, true, std::nullopt},
        {"the first bar line of the section's first line", {95, 700}, true, BarLineHit{0, 0}},
        {"the first bar line of a later line", {100, -300}, false, std::nullopt},
        {"a later line's bar line", {790, -700}, true, BarLineHit{1, 2}},
        {"the tolerance is strict", {320, 900}, false, std::nullopt},
        {"above the system", {300, 1100}, false, std::nullopt},
        {"below the system", {300, 350}, false, std::nullopt},
    };
    const PageLineTable table = TwoLines();
    for (const Case& c : cases)
        EXPECT_EQ(HitBarLine(table, table.LineCount, c.point, t, c.broken), c.hit) << c.what;
    // The point lies on a bar line of the second line, but a count of 1 ends the search after the
    // first.
    EXPECT_EQ(HitBarLine(table, 1, {790, -700}, t, false), std::nullopt) << "only the lines asked for";
}

// The line spans 70 measures while bar lines are recorded for the first 64. The search must stop
// at the recorded ones and not at the measure count.
TEST(BarLineHit, ALineOfMoreMeasuresThanItRecordsIsReadAsFarAsItRecords)
{
    PageLineTable table;
    PageLine& line = table.Line(0);
    line.FirstMeasure = 0;
    line.LastMeasure = 69;
    line.StaffTopY[0] = 1000;
    line.StaffBottomY[0] = 800;
    for (size_t m = 0; m < 64; ++m)
        line.BarLineX[m] = 1000 + 100 * int(m);
    // A missing bar line read as x = 0 would be within 20 of x = 5 and give a false hit.
    EXPECT_EQ(HitBarLine(table, 1, {5, 900}, 20, false), std::nullopt) << "no bar line where none is recorded";
    EXPECT_EQ(HitBarLine(table, 1, {1000 + 6300, 900}, 20, false), (BarLineHit{0, 63}));
    for (size_t m = 64; m < 70; ++m)
        line.BarLineX[m] = 1000 + 100 * int(m);
    EXPECT_EQ(HitBarLine(table, 1, {1000 + 6600, 900}, 20, false), (BarLineHit{0, 66})) << "past 64 measures";
}

struct EditWindowCursor : EditingFixture {
    // The window pixel of a point of the edit window's logical units.
    static QPoint Pixel(CVelmaroView& view, QPoint logical)
    {
        // Goes through the view's own OnPrepareDC, so the tests aim at the spot where the view
        // maps the point, whatever its zoom or scroll position.
        DeviceInfo device;
        device.dpiX = view.LogPixelsX;
        device.dpiY = view.LogPixelsY;
        device.pixels = device.physicalPixels = view.viewport()->size();
        InformationContext dc(device);
        view.OnPrepareDC(dc);
        // In page mode the vertical scroll position is not part of what OnPrepareDC sets here, so
        // it is taken off separately.
        if (view.PageMode)
            dc.OffsetViewportOrg(0, -view.ScrollY);
        return dc.LPtoDP(logical);
    }
    static Qt::CursorShape Shown(CVelmaroView& view)
    {
        // Without a cursor of its own a Qt widget reports its parent's, so the attribute is asked
        // first and an unset cursor counts as the arrow.
        return view.viewport()->testAttribute(Qt::WA_SetCursor) ? view.viewport()->cursor().shape()
                                                                 : Qt::ArrowCursor;
    }
};

TEST_F(EditWindowCursor, MovingTheMouseOverTheWindowShowsWhatAClickWouldDo)
{
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(FrenchLuteSolo(4));
    CVelmaroView* view = Open(LaidOutDocument(std::move(sections)));
    // Painting fills the page line table that the bar-line test reads. repaint() draws at once,
    // where update() would only schedule it.
    view->viewport()->repaint();
    const PageLine& line = view->PageLineTable.Lines[0];
    ASSERT_GT(line.ShownStaves(), 0);
    ASSERT_GT(line.BarLineX.size(), 1u);
    // Half way down the first staff, where a bar line is hit whether or not the bar lines run
    // through between the staves.
    const int middle = (line.StaffTopY[0] + line.StaffBottomY[0]) / 2;
    const QPoint onBarLine = Pixel(*view, {line.BarLineX[1], middle});
    const QPoint beside = Pixel(*view, {(line.BarLineX[1] + line.BarLineX[2]) / 2, middle});

    QTest::mouseMove(view->viewport(), onBarLine);
    EXPECT_EQ(Shown(*view), Qt::SplitHCursor);
    QTest::mouseMove(view->viewport(), beside);
    EXPECT_EQ(Shown(*view), Qt::ArrowCursor);

    view->DisplacementMode = 1;
    // From here the state is set by hand and the handler called directly, so each check depends on
    // one changed field and not on a whole mouse gesture.
    view->OnSetCursor(beside);
    EXPECT_EQ(Shown(*view), Qt::SizeHorCursor) << "measure displacement everywhere in scroll mode";
    view->DisplacementMode = 0;
    view->MouseDrag.DragMode = 1;
    // On a bar line on purpose: the cross shows that the drag wins over it.
    view->OnSetCursor(onBarLine);
    EXPECT_EQ(Shown(*view), Qt::CrossCursor);
    view->MouseDrag.DragMode = 0;
    // Calls the timer's handler directly instead of waiting for the pointer to rest.
    view->OnTimer(CVelmaroView::TIMER_DRAG_HOVER);
    EXPECT_EQ(Shown(*view), Qt::DragMoveCursor) << "the drag hovered";
}

TEST_F(EditWindowCursor, InPageEditingModeMeasuresMoveInsideThePageAndThePrintedBarLinesShow)
{
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(FrenchLuteSolo(8));
    CVelmaroView* view = Open(LaidOutDocument(std::move(sections)));
    view->TogglePageMode();
    ASSERT_EQ(view->PageMode, 1);
    // The table must be filled again, now with the lines of the page, before a bar line is picked
    // from it.
    view->viewport()->repaint();
    ASSERT_GT(view->PageLineTable.LineCount, 0);
    const PageLine& line = view->PageLineTable.Lines[0];
    ASSERT_GT(line.BarLineX.size(), 1u);
    const QPoint onBarLine = Pixel(*view, {line.BarLineX[1], (line.StaffTopY[0] + line.StaffBottomY[0]) / 2});
    view->OnSetCursor(onBarLine);
    EXPECT_EQ(Shown(*view), Qt::SplitHCursor);

    // Switched on through its command here, not by setting the field as in scroll mode. The
    // pointer stays on the same bar line, so the changed shape comes from the mode alone.
    ASSERT_TRUE(Run(view, ID_EDIT_MEASURE_DISPLACEMENT));
    view->OnSetCursor(onBarLine);
    EXPECT_EQ(Shown(*view), Qt::SizeHorCursor) << "inside the page";
    // One pixel up and left of the page's corner. Displacement does not apply there and no bar
    // line is near, so the arrow remains.
    view->OnSetCursor({view->CaretRect.left - 1, view->CaretRect.top - 1});
    EXPECT_EQ(Shown(*view), Qt::ArrowCursor) << "outside the page the other rules decide";
}

} // namespace
