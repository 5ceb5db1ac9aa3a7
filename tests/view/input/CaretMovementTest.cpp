/*
 * Presses the arrow, Home, End and Page keys in a view and checks where the caret ends up: its
 * line on the staff, its column and measure, and the page line shown around it. Each test lays out
 * a document of its own, sets the caret, presses keys and reads the view's fields, so no test
 * depends on another. The vertical walks over tablature are compared with lists written out for
 * each format, while the sideways tests take their expected places from the piece and its layout.
 * Where it is checked, moving the caret leaves no snapshot behind.
 */
#include "KeyboardFixture.h"

#include "model/tablature/StaffLinesOption.h"
#include "render/DrawnInk.h"
#include "view/input/CaretLedgers.h"

#include <cstdlib>
#include <limits>
#include <optional>

namespace {

using namespace edit_fixtures;

struct CaretMovement : KeyboardFixture {
    CPiece& Section() { return Doc().GetSection(0); }
    // The caret's lines as Down, then Up, is pressed `times` times from `from`.
    std::vector<int> Walk(CVelmaroView* view, int key, int from, int times)
    {
        // Sets the line directly, so a walk can begin on any line without keys pressed to get
        // there.
        view->EditCaret.Line = from;
        std::vector<int> lines;
        // The line is recorded after every press, also after one that moved nothing. The repeated
        // value at the end of a list is what shows that the caret stopped.
        for (int i = 0; i < times; ++i) {
            Press(view, key);
            lines.push_back(view->EditCaret.Line);
        }
        return lines;
    }
};

TEST_F(CaretMovement, TablatureLinesByFormatAndStaffOption)
{
    struct Case {
        const char* what;
        int format;
        int option;
        // Puts a note on the bass row of the caret's column. With it the six-line French walk gets
        // one line further, to 9 instead of 8, while on five lines the walk still ends at 7.
        bool bassNote;
        std::vector<int> down;
        // Walked from the line where `down` ended, which is not listed again: a list starting with
        // 6 belongs to a walk down that ended on 7.
        std::vector<int> up;
    };
    // The lists show the lines a format skips. Italian on four lines goes from 0 straight to 3,
    // then 4, 5, 6 and 7, where it stays; on the way up it jumps from 3 back to 0.
    const Case cases[] = {
        {"Italian on six lines passes line 1", TabFormat::Italian, StaffLinesOption::Six, false,
         {1, 2, 3, 4, 5, 6, 7, 7}, {6, 5, 4, 3, 2, 1, 0, 0}},
        {"Italian on four lines starts at line 3", TabFormat::Italian, StaffLinesOption::Four, false,
         {3, 4, 5, 6, 7, 7, 7, 7}, {6, 5, 4, 3, 0, 0, 0, 0}},
        {"Neapolitan", TabFormat::Neapolitan, StaffLinesOption::Six, false, {2, 3, 4, 5, 6, 7, 7, 7},
         {6, 5, 4, 3, 2, 0, 0, 0}},
        {"Spanish reaches the bass row", TabFormat::Spanish, StaffLinesOption::Six, false, {2, 3, 4, 5, 6, 7, 8, 8},
         {7, 6, 5, 4, 3, 2, 0, 0}},
        {"French reaches the bass row", TabFormat::French, StaffLinesOption::Six, false, {2, 3, 4, 5, 6, 7, 8, 8},
         {7, 6, 5, 4, 3, 2, 0, 0}},
        {"French below a bass note", TabFormat::French, StaffLinesOption::Six, true, {2, 3, 4, 5, 6, 7, 8, 9},
         {8, 7, 6, 5, 4, 3, 2, 0}},
        {"French on five lines", TabFormat::French, StaffLinesOption::Five, true, {2, 3, 4, 5, 6, 7, 7, 7},
         {6, 5, 4, 3, 2, 0, 0, 0}},
        {"German", TabFormat::German, StaffLinesOption::Six, false, {2, 3, 4, 5, 6, 7, 7, 7}, {6, 5, 4, 3, 2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto piece = FrenchLuteSolo(2);
        piece->tabFormat = c.format;
        piece->Staff(0).linesOption = quint8(c.option);
        if (c.bassNote) {
            CBar& bar = piece->BarAt(0, 0, 0);
            // PutTabNote is given no column and writes to the bar's current one, so that is set
            // first, to the column the caret will stand in.
            bar.SetCurrentColumn(0);
            ASSERT_TRUE(bar.PutTabNote(8, 'a', 0, TabFormat::French));
        }
        CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
        Caret(view, 0, 0, 0, 0);
        // The number of presses is the length of the expected list. A new case needs at least one
        // entry in `down`, as the walk up starts from down.back().
        const std::vector<int> down = Walk(view, Qt::Key_Down, 0, int(c.down.size()));
        EXPECT_EQ(down, c.down);
        EXPECT_EQ(Walk(view, Qt::Key_Up, down.back(), int(c.up.size())), c.up);
        EXPECT_EQ(SnapshotCount(view), 0);
        EXPECT_FALSE(Doc().IsModified());
    }
}

// On the rhythm line the caret stands under the place of the column's rhythm sign as it stands
// under the letter on a course line, in every format and in the head styles.
TEST_F(CaretMovement, TheCaretShowsOnTheRhythmLineUnderTheSignAsUnderALetter)
{
    struct Case {
        const char* what;
        int format;
        int style;
    };
    const Case cases[] = {{"French", TabFormat::French, 1},   {"Italian", TabFormat::Italian, 1},
                          {"German", TabFormat::German, 3},   {"Neapolitan", TabFormat::Neapolitan, 1},
                          {"French, style 6", TabFormat::French, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto piece = FrenchLuteSolo(2);
        piece->tabFormat = c.format;
        piece->tabStyle = c.style;
        // A chord on every course: every format shows a letter on its first line.
        SetTab(piece->BarAt(0, 0, 0), {"2aaaaaa", "3a....."});
        CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
        Caret(view, 0, 0, 0, 0);
        // The pitch is negative, because logical y falls towards the foot of the page. t is the
        // same distance as a positive length.
        const int t = -view->TabLinePitch;
        const std::vector<DrawnText> drawn = Record(*view)->Texts();
        // How far the ink of the glyph the caret stands under lies over the caret's top: the
        // column's rhythm sign, or the letter on the caret's line. The caret walks there from
        // line 2, which holds a letter in every format (Italian has a line 1 over its staff).
        const auto under = [&](bool rhythm) {
            const int to = rhythm ? TabFormat::kRhythmLine : 2;
            for (int i = 0; i < 2 && view->EditCaret.Line != to; ++i)
                Press(view, rhythm ? Qt::Key_Up : Qt::Key_Down);
            // The column's glyphs are expected half a pitch to the right of the caret's position,
            // and the filter below allows 2 units either way.
            const int x = view->CaretPos.x() + t / 2;
            const int caretTop = view->CaretPos.y();
            std::optional<double> ink;
            int nearest = std::numeric_limits<int>::max();
            for (const DrawnText& text : drawn) {
                const QRectF box = TextBox(text);
                // The font tells the two kinds apart: rhythm signs are drawn in the staff font,
                // letters in another.
                const bool sign = text.font.faceName == view->StaffFontName;
                if (box.isEmpty() || std::abs(text.at.x() - x) > 2 || sign != rhythm)
                    continue;
                // Only ink lying wholly above CaretStaffY counts as the rhythm sign. As y grows
                // upwards, box.top() is the glyph's lower edge, and of several the lowest is kept,
                // since the caret has to clear that one.
                if (rhythm && box.top() > view->CaretStaffY) {
                    ink = std::min(ink.value_or(box.top()), box.top());
                } else if (!rhythm && std::abs(text.at.y() - caretTop) < nearest) {
                    // The six letters of the chord share this x, so the one anchored nearest to
                    // the caret's top is taken for the letter on the caret's line.
                    nearest = std::abs(text.at.y() - caretTop);
                    ink = box.top();
                }
            }
            EXPECT_TRUE(ink.has_value()) << (rhythm ? "a rhythm sign" : "a letter");
            // With no glyph found the expectation above has already failed, and the 0 merely lets
            // the lambda return a number.
            return ink.value_or(0) - caretTop;
        };
        // Each call moves the caret and leaves it on its line, so the line is checked right after
        // the call, before the next one moves it on.
        const double underLetter = under(false);
        EXPECT_EQ(view->EditCaret.Line, 2);
        const double underSign = under(true);
        EXPECT_EQ(view->EditCaret.Line, TabFormat::kRhythmLine);
        for (const double gap : {underLetter, underSign}) {
            EXPECT_GE(gap, 0) << "the caret stands under its glyph";
            EXPECT_LE(gap, 0.5 * t) << "close under it";
        }
    }
}

TEST_F(CaretMovement, LeftAndRightStopAtTheSectionsEnds)
{
    CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(3)));
    Caret(view, 0, 0, 0, 2);
    // The caret already stands on the section's first column, so the press must change nothing.
    Press(view, Qt::Key_Left);
    EXPECT_EQ(view->EditCaret.Measure, 0);
    EXPECT_EQ(view->EditCaret.Column, 0);

    // Right from a measure's last column waits once beyond it, then goes on to the next measure.
    const int last = Section().BarAt(0, 0, 0).GetLastColumn();
    // If the last column is 3, the first press gives column 4 of the same measure and the second
    // gives column 0 of measure 1.
    Caret(view, 0, 0, last, 2);
    Press(view, Qt::Key_Right);
    EXPECT_EQ(view->EditCaret.Column, last + 1);
    Press(view, Qt::Key_Right);
    EXPECT_EQ(view->EditCaret.Measure, 1);
    EXPECT_EQ(view->EditCaret.Column, 0);
    // Going back skips the waiting place: Left from column 0 of measure 1 lands on `last`, not on
    // last + 1.
    Press(view, Qt::Key_Left, Qt::KeypadModifier);
    EXPECT_EQ(view->EditCaret.Measure, 0) << "the keypad's arrow is the arrow";
    EXPECT_EQ(view->EditCaret.Column, last);

    // With columns counted from 0, the column count is the place just beyond the last one. In the
    // last measure Right has nowhere to go on to from there.
    const int lastMeasure = Section().GetLastBarIndex();
    const int end = Section().BarAt(0, 0, lastMeasure).GetColumnCount();
    Caret(view, 0, lastMeasure, end, 2);
    Press(view, Qt::Key_Right);
    EXPECT_EQ(view->EditCaret.Measure, lastMeasure);
    EXPECT_EQ(view->EditCaret.Column, end);
}

TEST_F(CaretMovement, LeavingTheWindowMovesItsLine)
{
    CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(16)));
    Caret(view, 0, 0, 0, 2);
    Press(view, Qt::Key_End);
    // A reference to the view's own record, so later reads through `line` see each move of the
    // window, as long as CurrentPageLine keeps pointing at that record. `first`, `lastShown` and
    // `shownFirst` are copies, for comparing before and after.
    const PageLine& line = *view->CurrentPageLine;
    EXPECT_EQ(view->EditCaret.Measure, Section().GetLastBarIndex());
    EXPECT_EQ(line.LastMeasure, Section().GetLastBarIndex()) << "the window ends with the section";
    // If all 16 measures fitted the window, there would be nothing before it for Page Up to show.
    ASSERT_GT(line.FirstMeasure, 0);

    // Page Up shows the measures before the window; Left from its first column does as well.
    const int first = line.FirstMeasure;
    Press(view, Qt::Key_PageUp);
    EXPECT_LT(line.FirstMeasure, first);
    EXPECT_TRUE(line.Contains(first - 1));
    EXPECT_EQ(view->EditCaret.Measure, line.FirstMeasure);
    const int lastShown = line.LastMeasure;
    Press(view, Qt::Key_PageDown);
    EXPECT_EQ(view->EditCaret.Measure, lastShown) << "the caret goes to the window's last measure";
    EXPECT_TRUE(line.Contains(lastShown));
    EXPECT_GE(line.FirstMeasure, first) << "the window moved on, as far as the section's end lets it";
    const int shownFirst = line.FirstMeasure;
    // Left can cross the window's edge only if the window starts after measure 0.
    ASSERT_GT(shownFirst, 0);
    Caret(view, 0, shownFirst, 0, 2);
    Press(view, Qt::Key_Left);
    EXPECT_EQ(view->EditCaret.Measure, shownFirst - 1);
    EXPECT_LT(line.FirstMeasure, shownFirst);
    EXPECT_TRUE(line.Contains(shownFirst - 1));

    Press(view, Qt::Key_Home);
    EXPECT_EQ(view->EditCaret.Measure, 0);
    EXPECT_EQ(line.FirstMeasure, 0);
    EXPECT_EQ(SnapshotCount(view), 0);
}

TEST_F(CaretMovement, EndInPageModeStaysWithTheSectionOfOneMeasure)
{
    // Each section starts a page of its own.
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(FrenchLuteSolo(4));
    // With a single measure the section's first bar is also its last, so End has no further
    // measure to go to and can only move within this one.
    sections.push_back(FrenchLuteSolo(1));
    sections.push_back(FrenchLuteSolo(4));
    for (auto& section : sections)
        section->startOnNewPage = 1;
    CVelmaroView* view = Open(LaidOutDocument(std::move(sections)));
    view->TogglePageMode();
    ASSERT_TRUE(view->GoToSection(1, 1, 1));
    const int page = view->CurrentPage;
    // If the section stood on the document's last page, staying on it would look the same as
    // jumping to the document's end.
    ASSERT_LT(page, view->PageCount);
    Press(view, Qt::Key_End);
    EXPECT_EQ(view->EditCaret.Section, 1);
    EXPECT_EQ(view->CurrentPage, page) << "not the document's last page";
    EXPECT_EQ(view->EditCaret.Column, Doc().GetSection(1).BarAt(0, 0, 0).GetLastColumn());
}

TEST_F(CaretMovement, LeftAndRightGoOverThePrintedLinesInPageMode)
{
    CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(16)));
    view->TogglePageMode();
    ASSERT_GT(view->PageLineTable.LineCount, 1);
    // Copies, so the expected values stay as they are even if the presses below make the view fill
    // its table again.
    const PageLine first = view->PageLineTable.Lines[0];
    const PageLine second = view->PageLineTable.Lines[1];
    // The line has to break between two measures. A measure continued over the break would stand
    // on both lines, and its last column need not be on the first.
    ASSERT_EQ(second.FirstMeasure, first.LastMeasure + 1);
    const int last = Section().BarAt(0, 0, first.LastMeasure).GetLastColumn();
    Caret(view, 0, first.LastMeasure, last, 2);
    ASSERT_EQ(view->CurrentPageLineIndex, 0);
    // Two presses, as within a line: the first waits beyond the last column, the second goes on to
    // the next printed line.
    Press(view, Qt::Key_Right);
    Press(view, Qt::Key_Right);
    EXPECT_EQ(view->EditCaret.Measure, second.FirstMeasure);
    EXPECT_EQ(view->CurrentPageLineIndex, 1);
    EXPECT_EQ(view->CaretStaffY, second.StaffY(0));
    Press(view, Qt::Key_Left);
    EXPECT_EQ(view->EditCaret.Measure, first.LastMeasure);
    EXPECT_EQ(view->EditCaret.Column, last);
    EXPECT_EQ(view->CurrentPageLineIndex, 0);
    EXPECT_EQ(view->CaretStaffY, first.StaffY(0));
}

TEST_F(CaretMovement, StaffNotationCarriesLedgerLinesOutsideTheStaff)
{
    CVelmaroView* view = Open(LaidOutDocument(Consort()));
    Caret(view, 1, 0, 0, 4);
    const auto ledgers = [&] {
        return CaretLedgerLines(view->CaretPos, view->CaretStaffY, view->StaffLinePitch).size();
    };
    EXPECT_EQ(ledgers(), 0u);
    int ups = 0;
    // The end of the way up shows as a press that leaves the line unchanged. `ups` counts the
    // presses that did move the caret, and the bound of 40 keeps the test from looping forever if
    // it never stops.
    for (int line = view->EditCaret.Line; ups < 40; ++ups) {
        Press(view, Qt::Key_Up);
        if (view->EditCaret.Line == line)
            break;
        line = view->EditCaret.Line;
    }
    EXPECT_LT(ups, 40) << "Up stops above the staff";
    // Line numbers fall as the caret goes up, so a place above the staff has a negative one.
    EXPECT_LT(view->EditCaret.Line, -1);
    EXPECT_GT(ledgers(), 0u);
}

} // namespace
