// The end of a section on the page: its editorial notes after its last system or at the feet of
// the pages, and the pages that follow when they do not fit.
#include "pages/PagePictures.h"

#include "model/document/TextTarget.h"
#include "pages/engine/EditorialNotes.h"

#include <gtest/gtest.h>

namespace {
using namespace page_test;

// Where a line ending in a text was printed: page and baseline.
struct Printed {
    // Heights grow upwards on the page, so of two lines the one with the smaller y stands lower.
    int page = 0;
    int y = 0;
    int x = 0;
};

// Draws every page again and gathers the matches in page order, so the engine must have counted
// its pages first. Matching the end of a text still tells the notes apart: "1) note 1" is not the
// end of "11) note 11".
std::vector<Printed> Find(SystemPages& pages, const QString& text)
{
    std::vector<Printed> found;
    for (int page = 1; page <= pages.engine.PageCount(); ++page) {
        for (const DrawnText& drawn : pages.Record(page)->Texts()) {
            if (drawn.text.endsWith(text))
                found.push_back({page, drawn.at.y(), drawn.at.x()});
        }
    }
    return found;
}

// Hangs the note on a bar of the section's first staff. The printed number, as in "1) ", is not
// part of the text given here.
void AddNote(CPiece& section, int bar, const QString& text) { section.BarAt(0, 0, bar).Footnotes().push_back({text, 0, 0}); }

TEST(SectionEnd, NotesPerPageFollowASectionEndingInMidPageTheLastSectionsGoToTheFoot)
{
    auto doc = MakeDocument();
    AddNote(AddMusic(*doc, u"T", 6, 4, QStringLiteral("First")), 2, QStringLiteral("first's note"));
    AddNote(AddMusic(*doc, u"T", 6, 4, QStringLiteral("Second")), 1, QStringLiteral("second's note"));
    // The document moves into the pages and doc is null from here on. Notes and settings are
    // therefore made before, and later reads go through pages.doc.
    SystemPages pages(std::move(doc));
    ASSERT_EQ(pages.engine.Repaginate(), 1);
    PageLineTable table;
    pages.Record(1, &table);
    // The numbers run on from one section to the next on the page: the second section's note is
    // 2), not 1) again.
    const auto first = Find(pages, QStringLiteral("1) first's note"));
    const auto second = Find(pages, QStringLiteral("2) second's note"));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // The first section's after its last system, above the second section's first.
    int firstBottom = 0;
    int secondTop = 0;
    // Each system of the first section overwrites firstBottom, which ends as the bottom of its
    // last one. secondTop is set once, by the second section's first system, with 0 standing for
    // not yet set.
    for (int i = 0; i < table.LineCount; ++i) {
        const PageLine& line = table.Lines[size_t(i)];
        if (line.Section == 0)
            firstBottom = line.StaffBottomY[0];
        else if (secondTop == 0)
            secondTop = line.StaffTopY[0];
    }
    // Lower than the first section's last staff and higher than the second section's first: the
    // note stands in the gap between the two.
    EXPECT_LT(first[0].y, firstBottom);
    EXPECT_GT(first[0].y, secondTop);
    // The last section's at the page's foot, below everything.
    EXPECT_LT(second[0].y, table.Lines[size_t(table.LineCount - 1)].StaffBottomY[0]);
    // Page units are thousandths of an inch, so the note must begin less than an inch above the
    // bottom of the page, not just somewhere below the music.
    EXPECT_LT(second[0].y, pages.engine.Geometry().page.bottom + 1000);
    EXPECT_TRUE(SavePagePictures(pages.engine, QStringLiteral("notes-per-page")));
}

TEST(SectionEnd, ThePageKeepsRoomAtItsFootForTheNotesListedOnIt)
{
    auto doc = MakeDocument();
    CPiece& section = AddMusic(*doc, u"T", 120, 4, QStringLiteral("Many notes"));
    // Two notes on each of 120 bars, 240 in all, so that the notes take a good part of every full
    // page and the systems must give way to them.
    for (int bar = 0; bar < 120; ++bar) {
        for (int n = 0; n < 2; ++n)
            AddNote(section, bar, QStringLiteral("note %1.%2").arg(bar + 1).arg(n + 1));
    }
    SystemPages pages(std::move(doc));
    const int count = pages.engine.Repaginate();
    ASSERT_GE(count, 2);
    // The last page is left out; each page before it must hold at least one system for the
    // comparison below.
    for (int page = 1; page < count; ++page) {
        PageLineTable table;
        const auto dc = pages.Record(page, &table);
        ASSERT_GE(table.LineCount, 1);
        const int lowestStaff = table.Lines[size_t(table.LineCount - 1)].StaffBottomY[0];
        // Starts at the page's bottom edge and rises to the highest note found. If that one is
        // below the lowest staff, so are the others on the page.
        int highestNote = pages.engine.Geometry().page.bottom;
        for (const DrawnText& text : dc->Texts()) {
            if (text.text.startsWith(u"1) note") || text.text.contains(u") note"))
                highestNote = std::max(highestNote, text.at.y());
        }
        EXPECT_LT(highestNote, lowestStaff) << "page " << page << ": the notes stand below the last system";
    }
    EXPECT_TRUE(SavePagePictures(pages.engine, QStringLiteral("notes-room")));
}

TEST(SectionEnd, NotesAtTheEndRunOnOverPagesWithTheirFurtherLinesIndented)
{
    auto doc = MakeDocument();
    doc->editorialNotesAtEnd = 1;
    doc->firstPageNumber = 1;
    CPiece& section = AddMusic(*doc, u"T", 40, 4, QStringLiteral("Notes"));
    // Each note has a line break of its own, so it prints as two lines: "1) note 1" and, without a
    // number, "its second line".
    for (int bar = 0; bar < 40; ++bar)
        AddNote(section, bar, QStringLiteral("note %1\r\nits second line").arg(bar + 1));
    SystemPages pages(std::move(doc));
    const int count = pages.engine.Repaginate();
    const auto firstNote = Find(pages, QStringLiteral("1) note 1"));
    const auto lastNote = Find(pages, QStringLiteral("40) note 40"));
    const auto secondLines = Find(pages, QStringLiteral("its second line"));
    ASSERT_EQ(firstNote.size(), 1u);
    ASSERT_EQ(lastNote.size(), 1u);
    // One second line for each of the 40 notes: none is lost or printed twice where the list goes
    // over to another page.
    ASSERT_EQ(secondLines.size(), 40u);
    EXPECT_GT(lastNote[0].page, firstNote[0].page) << "the list runs on over the next page";
    EXPECT_EQ(lastNote[0].page, count);
    const int indent = EditorialNoteStyle::Of(*pages.doc).indent;
    // Without this, an indent of zero would let the next comparison pass with both lines at the
    // same x.
    EXPECT_GT(indent, 0);
    EXPECT_EQ(secondLines[0].x, firstNote[0].x + indent);
    EXPECT_EQ(secondLines[0].page, firstNote[0].page);
    EXPECT_TRUE(SavePagePictures(pages.engine, QStringLiteral("notes-at-end")));
}

TEST(SectionEnd, LastNotesThatDoNotFitLeaveThePostscriptToFollow)
{
    // One system whose first bar carries more notes than the page holds under it: they go to the
    // page's foot, and the walk goes on to the postscript.
    auto doc = MakeDocument();
    // The postscript gives the walk something to print after the notes; its page shows whether the
    // walk went on.
    doc->postscriptChapters[0] = QStringLiteral("Postscript");
    CPiece& section = AddMusic(*doc, u"T", 4, 4, QStringLiteral("Full"));
    for (int n = 1; n <= 60; ++n)
        AddNote(section, 0, QStringLiteral("note %1").arg(n));
    SystemPages pages(std::move(doc));
    const int count = pages.engine.Repaginate();
    const auto last = Find(pages, QStringLiteral("60) note 60"));
    ASSERT_EQ(last.size(), 1u);
    // The postscript begins on the very next page after the last note, and that page is also the
    // last one: no empty page comes between them and none follows.
    EXPECT_EQ(pages.engine.PostscriptChapterPage(0), last[0].page + 1);
    EXPECT_EQ(pages.engine.PostscriptChapterPage(0), count);
    const auto drawn = pages.Record(count);
    EXPECT_FALSE(drawn->CallsOf(DcOp::DrawTextRange).empty()) << "the postscript is drawn";
    EXPECT_TRUE(SavePagePictures(pages.engine, QStringLiteral("notes-postscript")));
}

} // namespace
