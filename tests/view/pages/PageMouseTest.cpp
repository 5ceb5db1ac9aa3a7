// The mouse on the printed pages of page editing mode, as the page layout lays them out: clicks
// that land on a printed line's staff and measure, and measures moved between the lines.
#include "view/MouseFixture.h"

using namespace edit_fixtures;

struct PageMouse : MouseFixture {
    CVelmaroView* OpenPages()
    {
        std::vector<std::unique_ptr<CPiece>> pieces;
        pieces.push_back(LuteSong());
        pieces.push_back(FrenchLuteSolo(16));
        CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)), 900, 700);
        view->TogglePageMode();
        return view;
    }
    // A point a third into measure i of a printed line, on the top line of its shown staff v.
    static QPoint InMeasure(const PageLine& line, int i, int v)
    {
        const int from = line.MeasureStartX[size_t(i)];
        const int to = i < line.LastMeasure - line.FirstMeasure ? line.MeasureStartX[size_t(i + 1)] : from + 600;
        return QPoint(from + (to - from) / 3, line.StaffTopY[size_t(v)]);
    }
    // The same point halfway down the staff: a printed line begins at its first staff's top line,
    // so a point on that line itself may fall to the line before once turned into pixels and back.
    static QPoint InsideMeasure(const PageLine& line, int i, int v)
    {
        return QPoint(InMeasure(line, i, v).x(), (line.StaffTopY[size_t(v)] + line.StaffBottomY[size_t(v)]) / 2);
    }
};

// The page: the lute song on one printed line of two staves, then the lute solo on three lines.
TEST_F(PageMouse, AClickLandsOnThePrintedLinesStaffAndMeasure)
{
    CVelmaroView* view = OpenPages();
    const PageLineTable& table = view->PageLineTable;
    ASSERT_GE(table.LineCount, 3);
    const PageLine song = table.Lines[0];
    ASSERT_EQ(song.Section, 0);
    ASSERT_EQ(song.ShownStaves(), 2);
    Click(view, InMeasure(song, 2, 1));
    EXPECT_EQ(view->CurrentPageLineIndex, 0);
    EXPECT_EQ(view->EditCaret.Section, 0);
    EXPECT_EQ(view->EditCaret.Staff, song.StaffIndex[1]);
    EXPECT_EQ(view->EditCaret.Measure, song.FirstMeasure + 2);
    EXPECT_EQ(view->EditCaret.Line, 2);

    // A line of the next section: the caret goes there.
    const PageLine solo = table.Lines[2];
    ASSERT_EQ(solo.Section, 1);
    Click(view, InMeasure(solo, 1, 0));
    EXPECT_EQ(view->EditCaret.Section, 1);
    EXPECT_EQ(view->CurrentSection, &Doc().GetSection(1));
    EXPECT_EQ(view->CurrentPageLineIndex, 2);
    EXPECT_EQ(view->EditCaret.Staff, 0);
    EXPECT_EQ(view->EditCaret.Measure, solo.FirstMeasure + 1);
}

// The right button in the left half of a printed line brings the last measure of the line before
// down to it, and the left button moves it up again: the page is laid out again each time. (A
// line full to its width takes no further measure: a system never holds more than fits.)
TEST_F(PageMouse, AMeasureMovesDownToTheNextLineAndUpAgain)
{
    CVelmaroView* view = OpenPages();
    const PageLineTable& table = view->PageLineTable;
    ASSERT_GE(table.LineCount, 3);
    const PageLine first = table.Lines[1];
    const PageLine second = table.Lines[2];
    ASSERT_EQ(second.Section, first.Section);
    ASSERT_EQ(second.FirstMeasure, first.LastMeasure + 1);
    view->DisplacementMode = 1;
    Send(view, QEvent::MouseButtonPress, InsideMeasure(second, 0, 0), Qt::RightButton);
    EXPECT_EQ(table.Lines[1].LastMeasure, first.LastMeasure - 1);
    EXPECT_EQ(table.Lines[2].FirstMeasure, second.FirstMeasure - 1);
    EXPECT_TRUE(Doc().IsModified());

    Click(view, InsideMeasure(table.Lines[2], 0, 0));
    EXPECT_EQ(table.Lines[1].LastMeasure, first.LastMeasure);
    EXPECT_EQ(table.Lines[2].FirstMeasure, second.FirstMeasure);
}
