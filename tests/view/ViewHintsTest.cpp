/*
 * Sends update hints from one view to another on the same document and checks where the receiver's
 * caret ends up and how much of its window is repainted. Place() puts both views in a known state,
 * UpdateAllViews() carries the hint, and a PaintRecorder on the viewport collects the painted
 * region. Recorders are attached after the views are placed, so that they see just what the hint
 * causes. The last test leaves hints aside and checks how InvalidateLayout() clears the sections'
 * layout flags and counts the pages again.
 */
#include "ViewFixture.h"

#include "view/UpdateHint.h"

namespace {

// Both pointers are borrowed from the fixture's `frames`, which owns the windows. The sender is
// made narrower than the receiver, so a strip measured by the wrong window can be told apart.
struct Hints : ViewFixture {
    CVelmaroView* sender = nullptr;
    CVelmaroView* receiver = nullptr;

    void SetUp() override
    {
        MakeDocument(4, 8);
        sender = OpenWindow(300, 400);
        receiver = OpenWindow(800, 400);
    }
    // Puts a view's caret on a section and measure, its printed line showing measures 0 to 7
    // an inch apart.
    static void Place(CVelmaroView* view, int section, int measure)
    {
        view->EditCaret.Section = section;
        view->EditCaret.Measure = measure;
        // The caret is written directly, so the section pointer has to be moved with it; otherwise
        // the two would name different sections.
        view->CurrentSection = &view->Document->GetSection(section);
        PageLine& line = *view->CurrentPageLine;
        line.FirstMeasure = 0;
        line.LastMeasure = 7;
        // The bounds are inclusive, so eight starts are written: measure 5 begins at 5000, and
        // measure 9 has no place on the line.
        for (int m = 0; m <= 7; ++m)
            line.MeasureStartX[size_t(m)] = 1000 * m;
    }
};

enum class Redraw { None, Part, Whole };

TEST_F(Hints, EachHintMovesTheReceiversCaretAndRedrawsAsLittleAsItCan)
{
    // The sender's section and measure say where the change happened, the next pair where the
    // receiver stands before the hint, and the expected pair where it must stand afterwards.
    struct Case {
        int hint;
        bool fromSender;  // the sending view is named as sender (else none: every view hears it)
        int senderSection, senderMeasure, section, measure;
        int expectedSection, expectedMeasure;
        Redraw redraw;
        const char* fault;
    };
    using namespace UpdateHint;
    // The document is not edited: the hints alone move the carets, and it keeps its four sections
    // of eight bars. For an insertion at measure 2, a caret on 5 goes to 6. For a deleted section
    // the sender already stands on the one before it: with the sender on 1, a view on 3 steps back
    // to 2 and keeps its measure, while a view on 2 goes to 1 and takes the sender's measure. With
    // the sender on 0, views on 0 and on 1 both take its caret.
    const Case cases[] = {
        {CaretMeasure, false, 1, 3, 1, 5, 1, 5, Redraw::Part, "a changed measure repaints its strip"},
        {CaretMeasure, false, 2, 3, 1, 5, 1, 5, Redraw::None, "a hint from another section changes nothing"},
        {CaretMeasure, true, 1, 9, 1, 5, 1, 5, Redraw::None, "a measure outside the printed line is not drawn"},
        {MeasureInserted, true, 1, 2, 1, 5, 1, 6, Redraw::Part, "a measure inserted before the caret moves it on"},
        {MeasureInserted, true, 1, 6, 1, 5, 1, 5, Redraw::Part, "a measure inserted after the caret moves nothing"},
        {MeasureDeleted, true, 1, 2, 1, 5, 1, 4, Redraw::Part, "a measure deleted before the caret moves it back"},
        {MeasureDeleted, true, 1, 6, 1, 5, 1, 5, Redraw::Part, "a measure deleted after the caret moves nothing"},
        {MeasureInserted, false, 1, 2, 1, 5, 1, 5, Redraw::Part, "without a sender the hint only repaints"},
        {MeasureInserted, true, 0, 2, 1, 5, 1, 5, Redraw::None, "another section's measures do not move the caret"},
        {SectionInserted, true, 1, 0, 1, 5, 2, 5, Redraw::Whole, "a section inserted before moves the view on"},
        {SectionInserted, true, 2, 0, 1, 5, 1, 5, Redraw::None, "a section inserted after changes nothing"},
        {SectionDeleted, true, 1, 0, 3, 5, 2, 5, Redraw::None, "views further on step back by one"},
        {SectionDeleted, true, 1, 4, 2, 5, 1, 4, Redraw::None, "the view on the deleted section takes the caret"},
        {SectionDeleted, false, 0, 1, 0, 5, 0, 1, Redraw::None, "deleting section 0: views on 0 take the caret"},
        {SectionDeleted, false, 0, 1, 1, 5, 0, 1, Redraw::None, "deleting section 0: views on 1 take the caret"},
        {SectionContent, true, 1, 0, 1, 5, 1, 5, Redraw::Whole, "a changed section is redrawn whole"},
        {SectionContent, true, 2, 0, 1, 5, 1, 5, Redraw::None, "sections before the sender's are left alone"},
    };
    for (const Case& c : cases) {
        // What an earlier case's window asked to paint once its paint was over is painted first.
        for (int pass = 0; pass < 2; ++pass)
            QCoreApplication::processEvents();
        Place(sender, c.senderSection, c.senderMeasure);
        Place(receiver, c.section, c.measure);
        PaintRecorder paints(receiver->viewport());
        // The first argument is the view left out of the round, and null leaves out none. The last
        // one hands over the sender in either case, so its caret can be read even when no sender
        // is named.
        sender->UpdateAllViews(c.fromSender ? sender : nullptr, c.hint, sender);
        EXPECT_EQ(receiver->EditCaret.Section, c.expectedSection) << c.fault;
        EXPECT_EQ(receiver->EditCaret.Measure, c.expectedMeasure) << c.fault;
        // No events are processed after the hint, so this counts painting done within the call; a
        // repaint that is just scheduled reads as None.
        const Redraw redraw = paints.Nothing() ? Redraw::None : paints.Whole() ? Redraw::Whole : Redraw::Part;
        EXPECT_EQ(redraw, c.redraw) << c.fault;
    }
}

TEST_F(Hints, APartialRedrawReachesTheReceiversOwnRightEdge)
{
    Place(sender, 1, 3);
    Place(receiver, 1, 3);
    // Measure 3 starts at 3000, so a strip cut at the sender's edge would be 500 wide and end well
    // short of the receiver's edge.
    sender->PageRightX = 3500;
    PaintRecorder paints(receiver->viewport());
    sender->UpdateAllViews(sender, UpdateHint::CaretMeasure, sender);
    ASSERT_TRUE(paints.Partly());
    EXPECT_GT(paints.painted.boundingRect().right(), receiver->viewport()->width() / 2)
        << "the sender's narrower window does not cut the receiver's strip";
}

TEST_F(Hints, ALineHintInvalidatesTheMeasureWithoutPaintingAtOnce)
{
    Place(sender, 1, 2);
    Place(receiver, 1, 5);
    PaintRecorder paints(receiver->viewport());
    sender->UpdateAllViews(nullptr, UpdateHint::CaretLine, sender);
    // Nothing is painted until events are processed, unlike the CaretMeasure hint, which paints
    // within the call.
    EXPECT_TRUE(paints.Nothing());
    QCoreApplication::processEvents();
    EXPECT_TRUE(paints.Partly());

    // Clears the first half's region, which would otherwise still count as painted.
    paints.Reset();
    Place(sender, 2, 2);
    sender->UpdateAllViews(nullptr, UpdateHint::CaretLine, sender);
    QCoreApplication::processEvents();
    EXPECT_TRUE(paints.Nothing()) << "another section's line changes nothing here";
}

TEST_F(Hints, TheFullHintReselectsTheCaretsSectionAndRedrawsEveryView)
{
    // Just the caret is moved, while the document's current section is set to 0. The section and
    // bar found afterwards must therefore come from the receiver's caret.
    receiver->EditCaret.Section = 2;
    receiver->EditCaret.Measure = 3;
    Doc().SetCurrentSection(0);
    PaintRecorder paints(receiver->viewport());
    PaintRecorder senderPaints(sender->viewport());
    sender->UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    EXPECT_EQ(receiver->CurrentSection, &Doc().GetSection(2));
    EXPECT_EQ(receiver->CurrentBar, &Doc().GetSection(2).BarAt(0, 0, 3));
    EXPECT_TRUE(paints.Whole());
    EXPECT_TRUE(senderPaints.Whole()) << "without a sender the sender hears it too";

    senderPaints.Reset();
    sender->UpdateAllViews(sender, UpdateHint::Full, nullptr);
    EXPECT_TRUE(senderPaints.Nothing());
}

TEST_F(Hints, ACaretInADeletedSectionFallsBackToTheLastSection)
{
    receiver->EditCaret.Section = 3;
    // Sections 3 and 2 are deleted from the end, which leaves 0 and 1, while the receiver's caret
    // still says 3. The full hint has to bring it down to 1.
    while (Doc().GetLastSectionIndex() > 1)
        Doc().DeleteSection(Doc().GetLastSectionIndex());
    sender->UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    EXPECT_EQ(receiver->EditCaret.Section, 1);
    EXPECT_EQ(receiver->CurrentSection, &Doc().GetSection(1));
}

} // namespace

namespace {

TEST_F(Hints, InvalidatingTheLayoutClearsTheSectionsFlagsAndLaysThePagesOutAgain)
{
    // Every flag is set by hand, so that a 0 found later can only come from InvalidateLayout().
    for (int i = 0; i <= Doc().GetLastSectionIndex(); ++i)
        Doc().GetSection(i).layoutValid = 1;
    receiver->InvalidateLayout(2);
    EXPECT_EQ(Doc().GetSection(1).layoutValid, 1) << "sections before it keep their systems";
    EXPECT_EQ(Doc().GetSection(2).layoutValid, 0);
    EXPECT_EQ(Doc().GetSection(3).layoutValid, 0) << "and later ones follow it";
    // -1 stands for all sections, so section 0 loses its flag too.
    receiver->InvalidateLayout(-1);
    EXPECT_EQ(Doc().GetSection(0).layoutValid, 0);

    receiver->TogglePageMode();
    const int pages = receiver->PageCount;
    // A section that starts on a new page adds exactly one page, whatever the count was before.
    Doc().AddSection()->startOnNewPage = 1;
    receiver->InvalidateLayout(-1);
    EXPECT_EQ(receiver->PageCount, pages + 1) << "page mode counts the pages again";
    // With the hold set, the second added section is not counted: the total stays at pages + 1 and
    // does not reach pages + 2.
    receiver->PaginationHold = 1;
    Doc().AddSection()->startOnNewPage = 1;
    receiver->InvalidateLayout(-1);
    EXPECT_EQ(receiver->PageCount, pages + 1) << "not while the pages are held";
}

} // namespace
