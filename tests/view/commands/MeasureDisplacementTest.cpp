// Measure displacement: the line breaks a click sets and clears, as a table, and the clicks of both
// buttons on a page, which change every staff and layer alike.
#include "view/MouseFixture.h"

#include "view/commands/MeasureDisplacement.h"

using namespace edit_fixtures;
using MeasureDisplacement::BreakChange;

TEST(MeasureDisplacementRules, BreaksByButtonHalfAndLine)
{
    struct Case {
        const char* name;
        bool leftButton;
        bool leftHalf;
        int first;
        int last;
        int lastMeasure;
        std::vector<BreakChange> changes;
    };
    const Case cases[] = {
        {"up, left: the section's first line stays", true, true, 0, 3, 9, {}},
        {"up, left: the first measure goes up", true, true, 4, 6, 9, {{4, false}, {5, true}}},
        {"up, left: a line of one measure goes up whole", true, true, 8, 8, 9, {{8, false}, {9, true}}},
        {"up, left: the last line's only measure joins the line before", true, true, 9, 9, 9, {{9, false}}},
        {"up, right: the section's last line takes nothing", true, false, 4, 9, 9, {}},
        {"up, right: the next line's first measure comes up", true, false, 4, 6, 9, {{7, false}, {8, true}}},
        {"up, right: the last measure comes up into this line", true, false, 4, 8, 9, {{9, false}}},
        {"down, left: the section's first line stays", false, true, 0, 3, 9, {}},
        {"down, left: the previous line's last measure comes down", false, true, 4, 6, 9, {{3, true}, {4, false}}},
        {"down, left: a line of one measure takes the next line's first", false, true, 5, 5, 9, {{5, true}, {6, false}}},
        {"down, left: the last line's only measure", false, true, 9, 9, 9, {{8, true}, {9, false}}},
        {"down, right: a first line of one measure stays", false, false, 0, 0, 9, {}},
        {"down, right: the last measure gets a line of its own", false, false, 4, 9, 9, {{9, true}}},
        {"down, right: the last measure goes down", false, false, 4, 6, 9, {{6, true}, {7, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MeasureDisplacement::Changes(c.leftButton, c.leftHalf, c.first, c.last, c.lastMeasure), c.changes);
    }
}

struct Displacement : MouseFixture {
    // A page in page editing mode whose table shows one line of measures 1 and 2.
    CVelmaroView* OpenPage()
    {
        auto piece = TabOverVoice();
        piece->SelectStaff(1);
        piece->AddLayer();
        piece->Staff(1).currentLayer = 0;
        std::vector<std::unique_ptr<CPiece>> pieces;
        pieces.push_back(std::move(piece));
        CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)), 900, 700);
        view->TogglePageMode();
        view->DisplacementMode = 1;
        return view;
    }
    static void ShowLine(CVelmaroView* view, int first, int last)
    {
        PageLineTable& table = view->PageLineTable;
        table.Clear();
        table.LineCount = 1;
        table.DrawingRect = {0, 0, 8000, -9000};
        PageLine& line = table.Line(0);
        line.FirstMeasure = first;
        line.LastMeasure = last;
        line.StaffIndex[0] = 0;
        line.StaffTopY[0] = -1000;
        line.StaffBottomY[0] = -1600;
        view->CurrentPageLine = &table.Lines[0];
    }
    // The line breaks of measures 0 to 3 in every staff and layer; all must agree.
    std::vector<int> Breaks()
    {
        const CPiece& section = Doc().GetSection(0);
        std::vector<int> breaks;
        for (int m = 0; m <= section.GetLastBarIndex(); ++m) {
            const int value = section.BarAt(0, 0, m).systemBreak;
            for (int s = 0; s < section.GetStaffCount(); ++s) {
                for (int l = 0; l <= section.Staff(s).lastLayer; ++l)
                    EXPECT_EQ(section.BarAt(s, l, m).systemBreak, value) << "measure " << m;
            }
            breaks.push_back(value);
        }
        return breaks;
    }
    static void RightClick(CVelmaroView* view, QPoint logical, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(view, QEvent::MouseButtonPress, logical, Qt::RightButton, modifiers);
        Send(view, QEvent::MouseButtonRelease, logical, Qt::RightButton, modifiers);
    }
};

TEST_F(Displacement, ClicksMoveMeasuresBetweenLinesInEveryStaffAndLayer)
{
    CVelmaroView* view = OpenPage();
    ShowLine(view, 1, 2);
    Click(view, QPoint(1000, -1200));
    EXPECT_EQ(Breaks(), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_TRUE(Doc().IsModified());

    // With Shift the layout keeps the breaks up to the last measure touched (and then forgets
    // that bound, which the flags do not show).
    ShowLine(view, 1, 2);
    RightClick(view, QPoint(7000, -1200), Qt::ShiftModifier);
    EXPECT_EQ(Breaks(), (std::vector<int>{0, 0, 1, 0}));

    // The section's last measure on a line of its own, in every staff and layer too.
    ShowLine(view, 2, 3);
    RightClick(view, QPoint(7000, -1200));
    EXPECT_EQ(Breaks(), (std::vector<int>{0, 0, 1, 1}));

    // Above the line: nothing.
    ShowLine(view, 1, 2);
    Click(view, QPoint(1000, -500));
    EXPECT_EQ(Breaks(), (std::vector<int>{0, 0, 1, 1}));
}

// Outside displacement mode the right button does nothing; in scroll mode there are no printed
// lines to move measures between.
TEST_F(Displacement, NothingMovesOutsideItsModeOrWithoutPrintedLines)
{
    CVelmaroView* view = OpenPage();
    view->DisplacementMode = 0;
    ShowLine(view, 1, 2);
    RightClick(view, QPoint(7000, -1200));
    EXPECT_EQ(Breaks(), (std::vector<int>{0, 0, 0, 0}));
    view->TogglePageMode();
    view->DisplacementMode = 1;
    Click(view, QPoint(2000, StaffTop(view, 0) - 100));
    RightClick(view, QPoint(2000, StaffTop(view, 0) - 100));
    EXPECT_EQ(Breaks(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(Doc().IsModified());
}
