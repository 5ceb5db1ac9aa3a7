// The order of the pages: cover, contents, preface, sections with their blank pages and page
// breaks, postscript; the page count and the pages where sections begin.
#include "pages/PageFixtures.h"

#include "model/document/TextTarget.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using namespace page_test;

// One row of the table. The set-up runs on a document that already holds three sections, so it may
// index sections 0 to 2 without adding them.
struct Shape {
    // Not an error code: this is the description of the case, streamed into the failure message so
    // that the row can be found.
    const char* fault;
    // Three one-bar sections unless the set-up adds or changes them.
    std::function<void(CVelmaroDoc&)> setUp;
    // Handed to the engine before it paginates. Only when it is true are sections with
    // printThisSection at 0 passed over.
    bool printSelection;
    int pageCount;
    // One physical page per section, counted from 1. The loop reads three entries by index, so a
    // new row must give all three, also for a section that is left out.
    std::vector<int> firstPages;
};

TEST(PageSequence, DocumentShapesGiveTheirPageCountsAndFirstPages)
{
    const std::vector<Shape> shapes = {
        {"an empty cover takes no page", [](CVelmaroDoc&) {}, false, 1, {1, 1, 1}},
        {"a cover and the blank page behind it", [](CVelmaroDoc& d) { d.coverText = "Cover"; }, false, 3, {3, 3, 3}},
        {"a cover without a blank page",
         [](CVelmaroDoc& d) {
             d.coverText = "Cover";
             // This removes the page counted in the case above: the music moves from page 3 to
             // page 2.
             d.blankPageAfterCover = 0;
         },
         false, 2, {2, 2, 2}},
        {"starting the first section on a new page after a cover adds no page",
         [](CVelmaroDoc& d) {
             d.coverText = "Cover";
             d.blankPageAfterCover = 0;
             // The cover has already pushed the section to the top of page 2. A second break there
             // would give 3 pages and an empty page 2.
             d.GetSection(0).startOnNewPage = 1;
         },
         false, 2, {2, 2, 2}},
        {"starting the first section on a new page after a preface adds no page",
         [](CVelmaroDoc& d) {
             d.prefaceChapters = {QStringLiteral("Preface")};
             d.GetSection(0).startOnNewPage = 1;
         },
         false, 2, {2, 2, 2}},
        {"starting the first section on a new page without front matter changes nothing",
         [](CVelmaroDoc& d) { d.GetSection(0).startOnNewPage = 1; }, false, 1, {1, 1, 1}},
        {"a later section on a new page", [](CVelmaroDoc& d) { d.GetSection(1).startOnNewPage = 1; }, false, 2,
         {1, 2, 2}},
        {"a section on a new page after the page break of a blank page after the one before",
         [](CVelmaroDoc& d) {
             // The blank page after section 0 ends page 1. Section 1 then finds page 2 still
             // empty, so its own request for a new page adds nothing: 2 pages, not 3.
             d.GetSection(0).blankPagesAfter = 1;
             d.GetSection(1).startOnNewPage = 1;
         },
         false, 2, {1, 2, 2}},
        {"a section on a new page after a section left out of printing",
         [](CVelmaroDoc& d) {
             // Nothing has been put on page 1 when section 1 asks for a new page, so it stays
             // there. The section left out still reports page 1.
             d.GetSection(0).printThisSection = 0;
             d.GetSection(1).startOnNewPage = 1;
         },
         true, 1, {1, 1, 1}},
        {"one blank page before the first section gives two pages before it",
         [](CVelmaroDoc& d) { d.GetSection(0).blankPagesBefore = 1; }, false, 3, {3, 3, 3}},
        {"one blank page before a later section gives one empty page",
         [](CVelmaroDoc& d) { d.GetSection(1).blankPagesBefore = 1; }, false, 3, {1, 3, 3}},
        {"one blank page after a section is a page break",
         [](CVelmaroDoc& d) { d.GetSection(0).blankPagesAfter = 1; }, false, 2, {1, 2, 2}},
        {"two blank pages after a section leave one page empty",
         [](CVelmaroDoc& d) { d.GetSection(0).blankPagesAfter = 2; }, false, 3, {1, 3, 3}},
        {"a postscript after a page left empty takes that page",
         [](CVelmaroDoc& d) {
             // The break after the last section opens page 2 and the postscript fills it. If the
             // postscript always broke the page first, there would be 3 pages.
             d.GetSection(2).blankPagesAfter = 1;
             d.postscriptChapters = {QStringLiteral("Postscript")};
         },
         false, 2, {1, 1, 1}},
        {"a postscript after music begins a page of its own",
         [](CVelmaroDoc& d) { d.postscriptChapters = {QStringLiteral("Postscript")}; }, false, 2, {1, 1, 1}},
        {"each preface chapter has its page",
         [](CVelmaroDoc& d) {
             // The chapters take pages 1 and 2 although the first is short, and the music follows
             // on page 3.
             d.prefaceChapters = {QStringLiteral("One"), QStringLiteral("Two")};
             d.prefaceTitles = {QString(), QString()};
         },
         false, 3, {3, 3, 3}},
        {"a front table of contents has its page",
         [](CVelmaroDoc& d) {
             d.firstPageNumber = 1;
             d.toc.generate = 1;
         },
         false, 2, {2, 2, 2}},
        {"a table of contents at the end has its page",
         [](CVelmaroDoc& d) {
             d.firstPageNumber = 1;
             d.toc.generate = 1;
             // Behind the music the contents still add a page, but no section moves: all three
             // stay on page 1, where the case above has them on page 2.
             d.toc.atEnd = 1;
         },
         false, 2, {1, 1, 1}},
        {"an unprinted section is left out of printing, its blank pages are not",
         [](CVelmaroDoc& d) {
             // The music of section 1 is skipped while its blank page still ends page 1. Section 2
             // therefore lands on page 2, and section 1 reports that page too.
             d.GetSection(1).printThisSection = 0;
             d.GetSection(1).blankPagesBefore = 1;
         },
         true, 2, {1, 2, 2}},
        {"on the screen the unprinted section is laid out",
         [](CVelmaroDoc& d) {
             // The same document as above with the print selection off. Page 2 now stays empty,
             // section 1 is laid out on page 3 and section 2 follows it there.
             d.GetSection(1).printThisSection = 0;
             d.GetSection(1).blankPagesBefore = 1;
         },
         false, 3, {1, 3, 3}},
    };
    for (const Shape& shape : shapes) {
        // Each case gets a document, content and engine of its own, so that no setting or stored
        // layout carries over into the next row.
        auto doc = MakeDocument();
        for (int i = 0; i < 3; ++i)
            AddSection(*doc, u"T", 1);
        shape.setUp(*doc);
        ScriptedContent content;
        PageEngine engine(*doc, content);
        // Must come before Repaginate, which decides which sections get pages.
        engine.SetPrintSelection(shape.printSelection);
        EXPECT_EQ(engine.Repaginate(), shape.pageCount) << shape.fault;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(engine.SectionFirstPage(i), shape.firstPages[size_t(i)]) << shape.fault << ", section " << i;
    }
}

// A blank page before the first section yields two pages ahead of the music, which begins on page
// 3. The test follows what is drawn on them and how they are counted.
TEST(PageSequence, BlankPagesBeforeTheFirstSectionHaveNoFurnitureAndCountAsFrontMatter)
{
    auto doc = MakeDocument();
    AddSection(*doc, u"T", 1).blankPagesBefore = 1;
    ScriptedContent content;
    PageEngine engine(*doc, content);
    ASSERT_EQ(engine.Repaginate(), 3);
    // Collects the pages in the order in which they were finished. One Repaginate makes more than
    // one pass, so the same page may be listed repeatedly.
    std::vector<int> finished;
    for (const auto& f : content.furniture)
        finished.push_back(f.page);
    EXPECT_EQ(finished, (std::vector<int>{2, 2})) << "page 2 finished in each pass, page 1 never";
    // Only one page is taken off the numbering, although two physical pages come before the music.
    EXPECT_EQ(engine.FrontPageOffset(), -1);
}

// Pages are 1 cover, 2 blank, 3 contents, 4 and 5 preface, 6 body. The two offsets are kept apart:
// -3 for what precedes the preface and -2 for the preface itself, together the five pages before
// the body.
TEST(PageSequence, FrontMatterLowersThePageNumbersOfTheBody)
{
    auto doc = MakeDocument();
    AddSection(*doc, u"T", 1);
    doc->coverText = QStringLiteral("Cover");
    doc->firstPageNumber = 1;
    doc->toc.generate = 1;
    doc->prefaceChapters = {QStringLiteral("Preface")};
    ScriptedContent content;
    // Scripts the room that the chapter's text leaves, so that it spills over and takes two pages
    // instead of one.
    content.textRooms[TextTargetPrefaceChapter] = {1, 0};
    PageEngine engine(*doc, content);
    EXPECT_EQ(engine.Repaginate(), 6) << "cover, blank, contents, two preface pages, the body";
    EXPECT_EQ(engine.SectionFirstPage(0), 6);
    EXPECT_EQ(engine.FrontPageOffset(), -3) << "cover, blank page and contents";
    EXPECT_EQ(engine.PrefacePageOffset(), -2) << "the chapter ran onto a second page";
    // A physical page, to which no offset has been applied: the chapter begins right after the
    // contents on page 3.
    EXPECT_EQ(engine.PrefaceChapterPage(0), 4);
}

// The result of a drawing pass is the page it has reached when it stops: one beyond the page asked
// for, but not beyond the last page.
TEST(PageSequence, ADrawingPassStopsAfterItsPage)
{
    auto doc = MakeDocument();
    for (int i = 0; i < 3; ++i)
        AddSection(*doc, u"T", 1).startOnNewPage = 1;
    ScriptedContent content;
    PageEngine engine(*doc, content);
    ASSERT_EQ(engine.Repaginate(), 3);
    // One table serves all three passes. The count read at the end is the one left by the pass for
    // page 0, which draws no line.
    PageLineTable table;
    EXPECT_EQ(DrawPage(engine, 2, table), 3) << "the page after the one drawn";
    EXPECT_EQ(DrawPage(engine, 3, table), 3) << "the last page";
    EXPECT_EQ(DrawPage(engine, 0, table), 1) << "no page below 1";
    EXPECT_EQ(table.LineCount, 0);
}

} // namespace
