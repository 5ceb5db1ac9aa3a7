// Drawing passes: a page drawn lays out exactly what the counting pass put on it, starting at
// that page rather than at page 1, and records its lines for the edit view and the preview.
#include "pages/PageFixtures.h"

#include "model/document/TextTarget.h"

#include <gtest/gtest.h>

namespace {
using namespace page_test;

// Three sections that differ in staves, length and page start, so page breaks fall both within a
// section and before a new one. Equal spacing is on as well, so the places of systems depend on it
// too.
std::unique_ptr<CVelmaroDoc> Book()
{
    auto doc = MakeDocument();
    AddSection(*doc, u"TM", 30, 6, QStringLiteral("First"));
    AddSection(*doc, u"T", 45, 4, QStringLiteral("Second")).textAtBeginning = QStringLiteral("Text");
    AddSection(*doc, u"MM", 20, 6, QStringLiteral("Third")).startOnNewPage = 1;
    doc->equalSpacing = 1;
    doc->pageBlankPercent = 20;
    return doc;
}

// The book laid out, with its text at a section's beginning taking room.
struct PageDrawing : ::testing::Test {
    // Runs after the engine is built but before anything is laid out, so the counting pass already
    // sees this room.
    PageDrawing() { content.textRooms[TextTargetSectionBeginning] = {0, 800}; }

    // The order of these members matters: the engine is built from the document and the content,
    // so both must be declared before it.
    std::unique_ptr<CVelmaroDoc> doc = Book();
    ScriptedContent content;
    PageEngine engine{*doc, content};
    PageLineTable table;
};

TEST_F(PageDrawing, EachPageDrawnHoldsWhatTheCountingPassPutOnIt)
{
    const int pages = engine.Repaginate();
    ASSERT_GE(pages, 4);
    for (int page = 1; page <= pages; ++page) {
        // Forgets the passes before, so that what is read back comes from this one drawing.
        content.Clear();
        DrawPage(engine, page, table);
        const auto drawn = content.SystemsOf(PagePass::Draw);
        for (const auto& s : drawn)
            EXPECT_GE(s.page, page - 1) << "page " << page << ": the walk began at the page before it at the latest";
        // A copy, cut down to the systems the counting pass put on this page. They stay in page
        // order, so line i of the table can be compared with system i.
        auto counted = engine.Systems();
        counted.erase(std::remove_if(counted.begin(), counted.end(), [&](const SystemPlace& s) { return s.page != page; }),
                      counted.end());
        ASSERT_EQ(table.LineCount, int(counted.size())) << "page " << page;
        for (int i = 0; i < table.LineCount; ++i) {
            const PageLine& line = table.Lines[size_t(i)];
            EXPECT_EQ(line.Section, counted[size_t(i)].section) << "page " << page << ", line " << i;
            EXPECT_EQ(line.FirstMeasure, counted[size_t(i)].firstMeasure) << "page " << page << ", line " << i;
            EXPECT_EQ(line.LastMeasure, counted[size_t(i)].lastMeasure) << "page " << page << ", line " << i;
        }
    }
}

TEST_F(PageDrawing, ADrawnPagePlacesItsSystemsWhereTheWalkFromPageOnePlacedThem)
{
    const int pages = engine.Repaginate();
    // The counting pass walked from page 1.
    const auto fromPageOne = content.SystemsOf(PagePass::Count);
    for (int page = 1; page <= pages; ++page) {
        content.Clear();
        DrawPage(engine, page, table);
        std::vector<ScriptedContent::System> expected;
        for (auto s : fromPageOne) {
            if (s.page == page) {
                // The copy is marked as drawn, so the comparison is about where systems stand and
                // not which pass placed them.
                s.pass = PagePass::Draw;
                expected.push_back(s);
            }
        }
        // Asking for this page only leaves out systems the walk passed on the page before.
        EXPECT_EQ(content.SystemsOf(PagePass::Draw, page), expected) << "page " << page;
    }
}

TEST_F(PageDrawing, OnlyTheDrawnPageOfAPreviewRecordsItsLines)
{
    doc->coverText = QStringLiteral("Cover");
    doc->mirroredMargins = 1;
    doc->rightMargin = 400;
    engine.Repaginate();
    DrawPage(engine, 1, table);
    EXPECT_EQ(table.LineCount, 0) << "the cover page has no lines";

    const int odd = engine.SectionFirstPage(0);
    // The margin check below compares an odd page with the even one after it, so the section must
    // begin on an odd page.
    ASSERT_EQ(odd % 2, 1);
    DrawPage(engine, odd, table);
    EXPECT_GT(table.LineCount, 0);
    // Copied, since drawing the next page into the same table replaces the rectangle.
    const DcRect oddEdges = table.DrawingRect;
    DrawPage(engine, odd + 1, table);
    EXPECT_EQ(table.DrawingRect.left - oddEdges.left, engine.Geometry().bindingOffset) << "even pages switch margins";
    // Without this, an offset of 0 would let the check above hold with no margins switched.
    EXPECT_GT(engine.Geometry().bindingOffset, 0);
    EXPECT_EQ(table.DrawingRect.bottom, engine.Geometry().page.bottom) << "the lower limit of systems";

    // Emptied first, so a count of 0 afterwards shows that the printer's run added nothing. Unlike
    // the preview in the next test, preview is not set here.
    table.Clear();
    PrintInfo printer;
    printer.currentPage = odd;
    printer.table = &table;
    engine.RenderPages(engine.PrinterContext(), printer, PagePass::Draw);
    EXPECT_EQ(table.LineCount, 0) << "the printer's pages record nothing";
}

TEST_F(PageDrawing, ThePageOfAMeasureIsTheOneItsSystemIsOn)
{
    PrintInfo info;
    // The caret is given as section 1, measure 40.
    engine.Repaginate({1, 40}, &info);
    EXPECT_EQ(info.currentPage, engine.SectionFirstPage(1)) << "re-pagination shows the caret's section";
    const int page = engine.PageOfMeasure(1, 40);
    ASSERT_GE(page, engine.SectionFirstPage(1));
    int caretPage = 0;
    info.table = &table;
    info.preview = true;
    info.currentPage = page;
    // Finds the caret's page a second way, through the last argument, and must agree with
    // PageOfMeasure.
    engine.RenderPages(engine.PrinterContext(), info, PagePass::Draw, {1, 40}, &caretPage);
    EXPECT_EQ(caretPage, page);
    bool shown = false;
    for (int i = 0; i < table.LineCount; ++i)
        shown = shown || (table.Lines[size_t(i)].Section == 1 && table.Lines[size_t(i)].Contains(40));
    EXPECT_TRUE(shown);
    // Pages count from 1, so 0 can stand for no page.
    EXPECT_EQ(engine.PageOfMeasure(7, 0), 0) << "no such section";
}

TEST_F(PageDrawing, APageDrawnAfterSectionsWentAwayIsLaidOutFromTheStart)
{
    const int pages = engine.Repaginate();
    // The later section goes first; the other way round, the remaining one would have moved down
    // to index 1.
    doc->DeleteSection(2);
    doc->DeleteSection(1);
    // Drawn without laying the book out again, so the engine still has the old page count when
    // asked for a page that is gone.
    EXPECT_NO_THROW(DrawPage(engine, pages, table));
    EXPECT_EQ(table.LineCount, 0) << "the page is no longer there";
    EXPECT_LT(engine.Repaginate(), pages);
}

TEST(PageDrawingOfCutBars, ALineContinuingACutBarBeginsAfterTheColumnTheLineBeforeEnded)
{
    auto doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"T", 3);
    section.justifiedBars = 0;
    FillBar(section, 1, 96);
    const PageLineTable table = FirstPageOf(*doc);
    ASSERT_GE(table.LineCount, 3);
    int continued = 0;
    for (int i = 0; i + 1 < table.LineCount; ++i) {
        const PageLine& line = table.Lines[size_t(i)];
        // Neighbouring lines are compared; if the next begins in the measure this one ends in,
        // that bar was cut between them.
        const PageLine& next = table.Lines[size_t(i + 1)];
        if (next.FirstMeasure != line.LastMeasure)
            continue;
        ++continued;
        EXPECT_EQ(line.LastMeasure, 1);
        EXPECT_EQ(next.FirstColumn[0], line.LastColumn[0] + 1) << "line " << i;
    }
    // Two cuts in the same bar mean three lines.
    EXPECT_GE(continued, 2) << "the long bar runs over three lines at least";
}

TEST(PageLineTable, ARecordHoldsAsManyMeasuresAndLinesAsThePageShows)
{
    PageLineTable table;
    PageLine* first = &table.Line(0);
    // Asking for a line far past the end makes the table grow, which must not move the record
    // taken before.
    PageLine& far = table.Line(100);
    EXPECT_EQ(first, &table.Line(0)) << "a record stays where it is while the table grows";
    far.MeasureStartX[80] = 5;
    EXPECT_EQ(far.MeasureX(far.FirstMeasure + 80), 5);
    EXPECT_EQ(far.MeasureX(far.FirstMeasure + 81), 0) << "reading past the end gives 0";
    far.FirstColumn.fill(3);
    EXPECT_EQ(far.FirstColumn[127], 3) << "every staff reads what the line was filled with";
    table.Clear();
    EXPECT_EQ(table.LineCount, 0);
    // The line is fetched again after Clear and reads 0, not the 5 stored earlier.
    EXPECT_EQ(table.Line(100).MeasureX(80), 0);
}

} // namespace
