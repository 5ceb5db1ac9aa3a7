// Where the edit window stands over its section after the keys and commands that move through it
// and after the edits that take measures away or bring them back: End and Ctrl+End show the last
// measure whole, an edit leaves the measures the user was looking at where they were, and the
// window never leaves room after the section's end while measures before it are hidden; in scroll
// mode the measures' extents are read from the drawing, in page editing mode the caret's printed
// line is in the window.
#include "view/input/KeyboardFixture.h"

#include "dialogs/base/CommandIds.h"

#include <QScrollBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace edit_fixtures;

// A lute holding whole notes under a voice of quavers with long syllables in four sharps: the
// voice's measures are wider than the lute's, and its key takes room at the window's start.
std::unique_ptr<CPiece> SongOverWholeNotes()
{
    constexpr int kMeasures = 10;
    auto piece = MakeSection(u"TM", kMeasures, QStringLiteral("Song"));
    const QString syllable = QStringLiteral("lalalalala");
    for (int i = 0; i < kMeasures; ++i) {
        SetTab(piece->BarAt(0, 0, i), {"1a....."});
        SetStaff(piece->BarAt(1, 0, i), kTreble,
                 {N('4', 3, 0, syllable), N('4', 4, 0, syllable), N('4', 3, 0, syllable), N('4', 4, 0, syllable),
                  N('4', 3), N('4', 4), N('4', 3), N('4', 4)});
    }
    SetClefAndKey(*piece, 1, 0, kTreble, 4);
    return piece;
}

struct Document {
    const char* name;
    std::function<std::unique_ptr<CPiece>()> make;
};
const Document kDocuments[] = {
    {"lute solo", [] { return FrenchLuteSolo(16); }},
    {"consort", [] { return Consort(); }},
    {"song over whole notes", [] { return SongOverWholeNotes(); }},
};

// What the window shows of its section as it draws it.
struct InWindow {
    int first = 0;
    int firstColumn = 0;
    int last = 0;
    // Where the staff lines end: at the section's end when the window holds it, else at its edge.
    int end = 0;
    int right = 0;
    bool endInside = false;
};

struct WindowPlacement : KeyboardFixture {
    CPiece& Section() { return *frames.back()->CurrentSection; }
    int LastMeasure() { return Section().GetLastBarIndex(); }

    static InWindow Draw(CVelmaroView* view)
    {
        const std::unique_ptr<RecordingDeviceContext> dc = Record(*view);
        const PageLine& line = *view->CurrentPageLine;
        InWindow shown{line.FirstMeasure, line.FirstColumn[size_t(view->EditCaret.Staff)], line.LastMeasure, 0,
                       view->PageRightX};
        for (const DrawnLine& drawn : dc->Lines()) {
            if (drawn.from.y() == drawn.to.y() && drawn.from.x() == view->ClientRect.left)
                shown.end = std::max(shown.end, drawn.to.x());
        }
        // A caret after the last column takes room too.
        shown.endInside = line.LastMeasure == view->CurrentSection->GetLastBarIndex()
                          && shown.end + 2 * view->ViewSpacingUnit.Unit <= shown.right;
        return shown;
    }

    // The caret's measure is in the window, and no room is left after the section's end while a
    // measure before the window is hidden: started a measure earlier, the window would cut the end.
    void ExpectWithinSection(CVelmaroView* view, const std::string& where)
    {
        const InWindow shown = Draw(view);
        EXPECT_LE(shown.first, view->EditCaret.Measure) << where;
        EXPECT_GE(shown.last, view->EditCaret.Measure) << where;
        if (!shown.endInside || (shown.first == 0 && shown.firstColumn == 0))
            return;
        PageLine& line = *view->CurrentPageLine;
        const PageLine kept = line;
        line.FirstMeasure = shown.firstColumn > 0 ? shown.first : shown.first - 1;
        line.FirstColumn.fill(0);
        const InWindow earlier = Draw(view);
        EXPECT_FALSE(earlier.endInside) << where << ": the window starts at measure " << shown.first
                                        << " and the section ends at " << shown.end << " of " << shown.right
                                        << ", room for the measure before it";
        line = kept;
        Draw(view);
    }

    // A measure gone to shows whole: the next measure's bar line is drawn, or the section ends
    // inside the window.
    static void ExpectCaretMeasureWhole(CVelmaroView* view, const std::string& where)
    {
        const InWindow shown = Draw(view);
        EXPECT_TRUE(view->EditCaret.Measure < shown.last || shown.endInside)
            << where << ": the caret's measure " << view->EditCaret.Measure << " is cut at the window's edge";
    }

    // The caret's staff on the caret's printed line lies in the window, scrolled within its range.
    static void ExpectCaretLineShown(CVelmaroView* view, const std::string& where)
    {
        const PageLine& line = *view->CurrentPageLine;
        EXPECT_TRUE(line.Contains(view->EditCaret.Measure)) << where;
        DeviceInfo device;
        device.dpiX = view->LogPixelsX;
        device.dpiY = view->LogPixelsY;
        device.pixels = view->viewport()->size();
        InformationContext dc(device);
        view->OnPrepareDC(dc);
        dc.OffsetViewportOrg(0, -view->ScrollY);
        const int top = dc.LPtoDP(QPoint(0, line.StaffY(view->EditCaret.Staff))).y();
        const int bottom = dc.LPtoDP(QPoint(0, line.StaffBottom(view->EditCaret.Staff))).y();
        EXPECT_GE(top, 0) << where;
        EXPECT_LE(bottom, view->viewport()->height()) << where;
        const QScrollBar* bar = view->verticalScrollBar();
        EXPECT_GE(view->ScrollY, bar->minimum()) << where;
        EXPECT_LE(view->ScrollY, bar->maximum()) << where;
    }

    static void Key(CVelmaroView* view, Qt::Key key)
    {
        QTest::keyClick(view, key);
        QCoreApplication::processEvents();
    }
    // Selects measures of every staff as a drag over them does, the caret on the first.
    void Select(CVelmaroView* view, int first, int last)
    {
        ClickMeasure(view, first);
        view->MeasureSelection = {first, last, 0, Section().GetLastStaffIndex(), -1};
    }
    // The caret on the first column of a measure of staff 0, as a click on it puts it.
    void ClickMeasure(CVelmaroView* view, int measure)
    {
        PutCaret(view, 0, measure, 0);
        QCoreApplication::processEvents();
    }
    void Command(CVelmaroView* view, int id)
    {
        ASSERT_TRUE(Run(view, id)) << id;
        QCoreApplication::processEvents();
    }
};

TEST_F(WindowPlacement, EndAndCtrlEndShowTheLastMeasureWhole)
{
    for (const Document& document : kDocuments) {
        for (const bool ctrl : {false, true}) {
            const std::string where = std::string(document.name) + (ctrl ? ", Go To End" : ", End");
            CVelmaroView* view = Open(LaidOutDocument(document.make()));
            if (ctrl)
                ASSERT_TRUE(view->OnCmdMsg(ID_GO_TO_END));
            else
                Key(view, Qt::Key_End);
            const InWindow shown = Draw(view);
            EXPECT_EQ(view->EditCaret.Measure, LastMeasure()) << where;
            EXPECT_EQ(shown.last, LastMeasure()) << where;
            EXPECT_LT(shown.end, shown.right) << where << ": the staff lines reach the window's edge, the end is cut";
            ExpectWithinSection(view, where);
        }
    }
}

// Each step starts in a window on the section's first measures or, with End, on its last ones.
TEST_F(WindowPlacement, EditsKeepTheMeasuresInSightAndTheSectionsEndInTheWindow)
{
    using Action = std::function<void(WindowPlacement&, CVelmaroView*)>;
    struct Step {
        const char* name;
        bool fromEnd;
        // What the user does before the step, as a click on a measure in sight.
        Action prepare;
        Action run;
        // The window starts where it did: the measures before the caret's stay in sight.
        bool keepsStart;
        // The caret goes to a measure, which the window shows whole.
        bool goesTo = false;
    };
    const auto select = [](std::function<int(WindowPlacement&)> first, int count) -> Action {
        return [first, count](WindowPlacement& t, CVelmaroView* view) { t.Select(view, first(t), first(t) + count - 1); };
    };
    const auto third = [](WindowPlacement&) { return 2; };
    const auto thirdFromEnd = [](WindowPlacement& t) { return t.LastMeasure() - 2; };
    const auto command = [](int id) -> Action { return [id](WindowPlacement& t, CVelmaroView* view) { t.Command(view, id); }; };
    const auto then = [](Action a, Action b) -> Action {
        return [a, b](WindowPlacement& t, CVelmaroView* view) {
            a(t, view);
            b(t, view);
        };
    };
    const Step steps[] = {
        {"Cut of the third measure", false, select(third, 1), command(ID_EDIT_CUT), true},
        {"Cut of the third measure, then Undo", false, select(third, 1),
         then(command(ID_EDIT_CUT), command(ID_EDIT_UNDO)), true},
        {"Delete Measure on the third", false,
         [](WindowPlacement& t, CVelmaroView* view) { t.ClickMeasure(view, 2); }, command(ID_EDIT_DELETE_MEASURE),
         true},
        {"Cut of the last three measures", true, select(thirdFromEnd, 3), command(ID_EDIT_CUT), false},
        {"Cut of the last three measures, then Undo", true, select(thirdFromEnd, 3),
         then(command(ID_EDIT_CUT), command(ID_EDIT_UNDO)), false},
        {"Delete Measure on the last", true, nullptr, command(ID_EDIT_DELETE_MEASURE), false},
        {"Enter on the last measure, then Undo", true, nullptr,
         then([](WindowPlacement& t, CVelmaroView* view) { t.Key(view, Qt::Key_Return); }, command(ID_EDIT_UNDO)),
         false},
        {"Go To the last measure", false, nullptr,
         [](WindowPlacement& t, CVelmaroView* view) {
             t.dialogs->goToMeasure.answers.push_back(t.LastMeasure() + 1);
             t.Command(view, ID_VIEW_GO_TO_MEASURE);
         },
         false, true},
        {"Page Down to the end", false, nullptr,
         [](WindowPlacement& t, CVelmaroView* view) {
             for (int i = 0; i < t.LastMeasure(); ++i)
                 t.Key(view, Qt::Key_PageDown);
         },
         false, true},
    };
    for (const Document& document : kDocuments) {
        for (const bool pageMode : {false, true}) {
            for (const Step& step : steps) {
                const std::string where =
                    std::string(document.name) + (pageMode ? ", page mode, " : ", ") + step.name;
                CVelmaroView* view = Open(LaidOutDocument(document.make()));
                // A view opens in the mode the last one was left in.
                if (bool(view->PageMode) != pageMode)
                    view->TogglePageMode();
                Key(view, step.fromEnd ? Qt::Key_End : Qt::Key_Home);
                if (step.prepare)
                    step.prepare(*this, view);
                const InWindow before = Draw(view);
                step.run(*this, view);
                if (pageMode) {
                    ExpectCaretLineShown(view, where);
                    continue;
                }
                ExpectWithinSection(view, where);
                if (step.goesTo)
                    ExpectCaretMeasureWhole(view, where);
                if (step.keepsStart) {
                    EXPECT_EQ(Draw(view).first, before.first) << where;
                }
            }
        }
    }
}

} // namespace
