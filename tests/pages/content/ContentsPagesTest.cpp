// The table of contents: its entries and their page numbers as the pages print them, subtitles,
// numbering, sections left out, two columns, leaders and a table over several pages.
#include "pages/PageFixtures.h"

#include "pages/content/DocumentPageContent.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"

#include <gtest/gtest.h>

namespace {
using namespace page_test;

// A drawn entry or page number.
struct Drawn {
    QString text;
    // Heights grow upwards: a box's top is greater than its bottom, and a line further down the
    // page has a smaller top. The comparisons in the tests below depend on this.
    DcRect box;
    LogFont font;
};

// What Record sorts out of one page. Entries and numbers keep the order they were drawn in, but
// their indexes need not match: a title that wraps or has a subtitle gives several entries and a
// single number.
struct ContentsPage {
    std::vector<Drawn> entries;
    std::vector<Drawn> numbers;
    // Strokes on the page: the rule between two columns, or the leaders.
    std::vector<DrawnLine> lines;
    // The page's own number, as its furniture prints it.
    QString pageNumber;
};

// Draws the page through a recording device context and splits its DrawText calls by alignment:
// right-aligned text is a page number, anything else an entry. It works on body pages too, where
// the tests use only pageNumber.
ContentsPage Record(PageEngine& engine, int page)
{
    const auto dc = RecordPage(engine, page);
    ContentsPage drawn;
    // The table's heading goes through DrawTextRange, so it does not turn up among the entries.
    for (const DcCall& call : dc->CallsOf(DcOp::DrawText)) {
        const Drawn text{call.text, {call.args[0], call.args[1], call.args[2], call.args[3]}, call.font};
        (call.args[4] & DrawTextFlag::Right ? drawn.numbers : drawn.entries).push_back(text);
    }
    drawn.lines = dc->Lines();
    // The page's own number is taken to be the last of these texts, so this holds only while
    // nothing else of the kind is drawn after it. A page without such texts leaves pageNumber
    // empty.
    const auto texts = dc->Texts();
    if (!texts.empty())
        drawn.pageNumber = texts.back().text;
    return drawn;
}

// The common starting point: body pages count from 1 and a table of contents is generated. Tests
// change the settings they are about before they build the engine.
std::unique_ptr<CVelmaroDoc> NumberedDocument()
{
    auto doc = MakeDocument();
    doc->firstPageNumber = 1;
    // The # is replaced by the number. With nothing around it, a page's printed text equals the
    // number in the contents, and the two can be compared as strings.
    doc->pageNumberString = QStringLiteral("#");
    doc->toc.generate = 1;
    return doc;
}

// Drops boxes and fonts so that a whole table can be compared at once, its order included.
QStringList Texts(const std::vector<Drawn>& drawn)
{
    QStringList texts;
    for (const Drawn& d : drawn)
        texts << d.text;
    return texts;
}

TEST(ContentsPages, EntriesShowTheNumbersThePagesPrint)
{
    // Four shapes in all: the table in front or at the end, each with and without a blank page
    // after it.
    for (const bool atEnd : {false, true}) {
        for (const bool blankPage : {false, true}) {
            const std::string shape = std::string(atEnd ? "table at the end" : "front table")
                                      + (blankPage ? ", blank page after it" : "");
            auto doc = NumberedDocument();
            doc->toc.atEnd = atEnd;
            doc->toc.blankPageAfter = blankPage;
            doc->coverText = QStringLiteral("Lachrimae, or Seaven Teares");
            doc->prefaceChapters = {QStringLiteral("To the reader")};
            doc->prefaceTitles = {QStringLiteral("To the reader")};
            // Each section on a page of its own; the first begins on the page after the preface.
            for (const char* title : {"First", "Second", "Third"})
                AddSection(*doc, u"T", 2, 4, QString::fromLatin1(title)).startOnNewPage = 1;
            // The loop above ticked this section as well; only the second and third keep the tick.
            doc->GetSection(0).startOnNewPage = 0;
            doc->postscriptChapters = {QStringLiteral("Afterword")};
            doc->postscriptTitles = {QStringLiteral("Afterword")};
            DocumentPageContent content(*doc);
            PageEngine engine(*doc, content);
            const int pages = engine.Repaginate();

            // Indexed by page counted from 1, so it has one slot more than there are pages and
            // slot 0 stays empty.
            std::vector<QString> printed(size_t(pages) + 1);
            for (int page = 1; page <= pages; ++page)
                printed[size_t(page)] = Record(engine, page).pageNumber;
            const int first = engine.SectionFirstPage(0);
            EXPECT_EQ(printed[size_t(first)], "1") << shape << ": the body begins at the first page number";

            // A front table stands just before the preface, or one page earlier if a blank page
            // follows it. Cover 1, blank 2, table 3, blank 4 and preface 5 give 5 - 1 - 1 = 3;
            // without the blank page the preface is on 4, and 4 - 1 is 3 again.
            const int contentsPage = atEnd ? pages : engine.PrefaceChapterPage(0) - 1 - (blankPage ? 1 : 0);
            const ContentsPage table = Record(engine, contentsPage);
            // The order is preface, sections, postscript, wherever the table itself stands. A
            // mismatch stops the test here, since the checks below pick numbers by position.
            ASSERT_EQ(Texts(table.entries), (QStringList{"To the reader", "First", "Second", "Third", "Afterword"}))
                << shape;
            ASSERT_EQ(table.numbers.size(), 5u) << shape;
            EXPECT_EQ(table.numbers[0].text, printed[size_t(engine.PrefaceChapterPage(0))]) << shape;
            // A table at the end takes no page in front, so the preface follows cover and blank
            // page as iii. A front table pushes it to iv, and the blank page after that table to
            // v.
            EXPECT_EQ(table.numbers[0].text, atEnd ? "iii" : blankPage ? "v" : "iv")
                << shape << ": cover, blank page, table and its blank page in roman";
            // Number 0 belongs to the preface, so section i has number i + 1.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(table.numbers[size_t(i) + 1].text, printed[size_t(engine.SectionFirstPage(i))])
                    << shape << ", section " << i;
            EXPECT_EQ(table.numbers[4].text, printed[size_t(engine.PostscriptChapterPage(0))]) << shape;
            EXPECT_EQ(table.pageNumber, atEnd ? printed[size_t(pages)] : QStringLiteral("iii"))
                << shape << ": a front table's page is numbered in roman";
        }
    }
}

// A book of cover, contents and preface whose first section starts on a new page (as one moved
// into first place keeps its tick): the preface's page break is the new page, so the book prints
// the pages it prints without the tick, and the contents number the sections as before.
TEST(ContentsPages, AFirstSectionOnANewPageAfterThePrefaceAddsNoPage)
{
    // The results are copied out because the document and its engine are gone once print returns.
    struct Book {
        int pages = 0;
        QStringList numbers;
        QString firstPrinted;
    };
    // Builds and lays out the same book twice; the first section's tick is the only difference.
    const auto print = [](bool ticked) {
        auto doc = NumberedDocument();
        // The dashes belong to the page's own number only: the first piece's page reads "-1-"
        // while the contents list it as "1".
        doc->pageNumberString = QStringLiteral("-#-");
        doc->coverText = QStringLiteral("Lachrimae");
        doc->prefaceChapters = {QStringLiteral("To the reader")};
        doc->prefaceTitles = {QStringLiteral("To the reader")};
        for (const char* title : {"Pavan", "Galliard"})
            AddSection(*doc, u"T", 2, 4, QString::fromLatin1(title)).startOnNewPage = 1;
        // Replaces the tick the loop gave the first section. The second keeps its own in both
        // books.
        doc->GetSection(0).startOnNewPage = ticked;
        DocumentPageContent content(*doc);
        PageEngine engine(*doc, content);
        Book book;
        book.pages = engine.Repaginate();
        // No blank page follows the table here, so it is on the page directly before the preface:
        // 4 - 1 = 3.
        book.numbers = Texts(Record(engine, engine.PrefaceChapterPage(0) - 1).numbers);
        book.firstPrinted = Record(engine, engine.SectionFirstPage(0)).pageNumber;
        return book;
    };
    const Book plain = print(false);
    const Book ticked = print(true);
    // Pages 1 to 4 are the front matter and 5 and 6 the two pieces, so the body's number 1 falls
    // on page 5 and 2 on page 6.
    EXPECT_EQ(plain.pages, 6) << "cover, blank page, contents, preface, two pieces";
    EXPECT_EQ(plain.numbers, (QStringList{"iv", "1", "2"})) << "the preface after cover, blank page and contents";
    EXPECT_EQ(plain.firstPrinted, "-1-");
    EXPECT_EQ(ticked.pages, plain.pages) << "no empty page before the first piece";
    EXPECT_EQ(ticked.numbers, plain.numbers);
    EXPECT_EQ(ticked.firstPrinted, "-1-");
}

TEST(ContentsPages, SubtitlesNumbersAndSectionsLeftOut)
{
    auto doc = NumberedDocument();
    doc->toc.includeSubtitle = 1;
    doc->toc.numberedEntries = 1;
    // One heading per case: title and subtitle, subtitle alone, title alone, two sections to be
    // left out below, and a title with a line break in it.
    const std::vector<std::pair<const char*, const char*>> headings = {
        {"A", "a"}, {"", "b"}, {"C", ""}, {"D", "d"}, {"E", "e"}, {"F\r\nG", ""}};
    for (const auto& [title, subtitle] : headings)
        AddSection(*doc, u"T", 1, 4, QString::fromLatin1(title)).subtitle = QString::fromLatin1(subtitle);
    // The two ways out of the table: section 3 is still printed but not listed, section 4 is not
    // printed at all.
    doc->GetSection(3).leftOutOfContents = 1;
    doc->GetSection(4).printThisSection = 0;
    DocumentPageContent content(*doc);
    PageEngine engine(*doc, content);
    engine.Repaginate();
    const ContentsPage table = Record(engine, 1);
    // A subtitle alone shows no number yet uses one up: "b" is the second entry, so C is 3. The
    // two sections left out use none, so the last is 4 and not 6. Its line break has become a
    // space.
    ASSERT_EQ(Texts(table.entries), (QStringList{"  1. A", "   a", "   b", "  3. C", "  4. F G"}));
    // Five lines but four numbers, because "A" and "a" share one.
    ASSERT_EQ(table.numbers.size(), 4u) << "a title followed by its subtitle has its number on the subtitle line";
    EXPECT_EQ(table.numbers[0].box.top, table.entries[1].box.top);
    const int entryHeight = PageUnits::FontHeight(doc->toc.entrySize);
    EXPECT_EQ(table.entries[0].font, FontDescription(doc->composerFont, entryHeight));
    // Subtitles are set at 0.8 of the entry height, cut to a whole number as the cast does.
    EXPECT_EQ(table.entries[1].font, FontDescription(doc->composerFont, int(0.8 * entryHeight)));
    // The distance between lines is 1.23 times the entry size, with the fraction dropped. The same
    // rounding is needed here, or the exact comparisons below could be off by one unit.
    const int line = int(1.23 * PageUnits::PointsToUnits(doc->toc.entrySize));
    EXPECT_EQ(table.entries[0].box.top - table.entries[1].box.top, line);
    // The step down depends on the line being left: a full line after the title "A", 0.8 of one
    // after the subtitle "a", whatever comes next.
    EXPECT_EQ(table.entries[1].box.top - table.entries[2].box.top, int(0.8 * line)) << "a subtitle line is lower";
}

TEST(ContentsPages, TwoColumnsWithARuleBetweenThem)
{
    auto doc = NumberedDocument();
    doc->toc.twoColumns = 1;
    // An odd count shows which column gets the extra entry: three go to the left, two to the
    // right.
    for (int i = 1; i <= 5; ++i)
        AddSection(*doc, u"T", 1, 4, QStringLiteral("Section %1").arg(i));
    DocumentPageContent content(*doc);
    PageEngine engine(*doc, content);
    engine.Repaginate();
    const ContentsPage table = Record(engine, 1);
    ASSERT_EQ(table.entries.size(), 5u);
    const DcRect page = engine.Geometry().page;
    const int middle = (page.left + page.right) / 2;
    // The space on either side of the rule is the width of a zero in the entry font.
    const int gap = Font(FontDescription(doc->composerFont, PageUnits::FontHeight(doc->toc.entrySize))).Extent(u"0").cx;
    // Entries 0 to 2 start 50 units inside the page's left edge, 3 and 4 the same 50 units inside
    // the right column, which itself begins one gap after the middle.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(table.entries[i].box.left, (i < 3 ? page.left : middle + gap) + 50) << "entry " << i;
    EXPECT_EQ(table.entries[3].box.top, table.entries[0].box.top) << "the right column begins at the table's top";
    // The left column ends as far before the rule as the right column's text begins after it.
    EXPECT_EQ(table.entries[0].box.right, middle - gap - 50);
    // Leaders are not switched on, so the only stroke is the rule. It runs from the first entry's
    // top to the third's bottom, the length of the longer column.
    ASSERT_EQ(table.lines.size(), 1u);
    EXPECT_EQ(table.lines[0].from, QPoint(middle, table.entries[0].box.top));
    EXPECT_EQ(table.lines[0].to, QPoint(middle, table.entries[2].box.bottom));
}

// A book laid out as printed: cover, preface, three sections, postscript and a two-column table at
// the end under its heading, with equal spacing and the page number on top. The heading and the
// number keep their room, every section has its entry with its number, a title stays in its
// column with its subtitle, and no text is drawn over another.
TEST(ContentsPages, ABookTableKeepsItsHeadingAndItsEntriesApart)
{
    auto doc = NumberedDocument();
    doc->pageNumberOnTop = 1;
    doc->equalSpacing = 1;
    doc->pageBlankPercent = 20;
    // Clears what NumberedDocument set as well, so generate has to be switched on again in the
    // next line.
    doc->toc = {};
    doc->toc.generate = doc->toc.atEnd = doc->toc.twoColumns = doc->toc.includeSubtitle = 1;
    doc->toc.numberedEntries = doc->toc.dottedLeaders = 1;
    doc->toc.entrySize = 11;
    doc->contentsHeader = QStringLiteral("Table des mati\u00e8res");
    doc->coverText = QStringLiteral("Livre de luth");
    doc->prefaceChapters = {QStringLiteral("Pr\u00e9face"), QStringLiteral("Stimmung")};
    doc->prefaceTitles = doc->prefaceChapters;
    AddSection(*doc, u"T", 2, 4, QStringLiteral("Fantasia")).subtitle = QStringLiteral("R\u00eaverie");
    AddSection(*doc, u"T", 2, 4, QStringLiteral("Pavana")).startOnNewPage = 1;
    AddSection(*doc, u"T", 1, 4, QStringLiteral("Tantz")).startOnNewPage = 1;
    doc->postscriptChapters = {QStringLiteral("Notas")};
    // The title differs from the chapter on purpose: the table is expected to show the title.
    doc->postscriptTitles = {QStringLiteral("\u00cdndice")};
    DocumentPageContent content(*doc);
    PageEngine engine(*doc, content);
    const int pages = engine.Repaginate();

    // Recorded directly, since Record does not keep DrawTextRange calls and would lose the
    // heading.
    const auto dc = RecordPage(engine, pages);
    const std::vector<DcCall> heading = dc->CallsOf(DcOp::DrawTextRange);
    ASSERT_EQ(heading.size(), 1u);
    ASSERT_EQ(heading[0].text, QStringLiteral("Table des mati\u00e8res"));
    const int headingBottom = heading[0].args[3];
    const ContentsPage table = Record(engine, pages);
    // Only sections are numbered; preface and postscript entries stand without a number. The seven
    // lines have six page numbers, as Fantasia and its subtitle share one.
    ASSERT_EQ(Texts(table.entries), (QStringList{QStringLiteral("Pr\u00e9face"), "Stimmung", "  1. Fantasia",
                                                 QStringLiteral("   R\u00eaverie"), "  2. Pavana", "  3. Tantz",
                                                 QStringLiteral("\u00cdndice")}));
    // Reads the number off the drawn page, so the table is checked against what a reader finds
    // there.
    const auto printed = [&](int page) { return Record(engine, page).pageNumber; };
    EXPECT_EQ(Texts(table.numbers),
              (QStringList{printed(engine.PrefaceChapterPage(0)), printed(engine.PrefaceChapterPage(1)),
                           printed(engine.SectionFirstPage(0)), printed(engine.SectionFirstPage(1)),
                           printed(engine.SectionFirstPage(2)), printed(engine.PostscriptChapterPage(0))}));
    for (const Drawn& entry : table.entries) {
        // With heights growing upwards, "below" means a top no greater than the heading's bottom.
        EXPECT_LE(entry.box.top, headingBottom) << entry.text.toStdString() << " stays below the heading";
        EXPECT_LE(entry.box.top, engine.Geometry().page.top) << entry.text.toStdString() << " stays below the margin";
    }
    EXPECT_EQ(table.entries[3].box.left, table.entries[2].box.left) << "the subtitle stays in its title's column";
    EXPECT_LT(table.entries[3].box.top, table.entries[2].box.top);
    // The comparisons are strict, so boxes that only touch, such as one line directly under
    // another, do not count as overlapping.
    const auto overlap = [](const DcRect& a, const DcRect& b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    for (size_t i = 0; i < table.entries.size(); ++i) {
        for (size_t j = i + 1; j < table.entries.size(); ++j)
            EXPECT_FALSE(overlap(table.entries[i].box, table.entries[j].box))
                << table.entries[i].text.toStdString() << " and " << table.entries[j].text.toStdString();
    }
}

TEST(ContentsPages, AFrontTableOverTwoPages)
{
    auto doc = NumberedDocument();
    for (int i = 1; i <= 80; ++i)
        AddSection(*doc, u"T", 1, 4, QStringLiteral("Section %1").arg(i));
    DocumentPageContent content(*doc);
    PageEngine engine(*doc, content);
    engine.Repaginate();
    // The table fills pages 1 and 2, so the body's first page is the third and its number is 3 - 2
    // = 1.
    EXPECT_EQ(engine.FrontPageOffset(), -2);
    EXPECT_EQ(engine.SectionFirstPage(0), 3);
    const ContentsPage first = Record(engine, 1);
    const ContentsPage second = Record(engine, 2);
    EXPECT_EQ(first.pageNumber, "i");
    EXPECT_EQ(second.pageNumber, "ii");
    ASSERT_FALSE(first.entries.empty());
    ASSERT_EQ(first.entries.size() + second.entries.size(), 80u);
    // The second page goes on where the first stopped: if the first held n entries, this one
    // begins with section n + 1. None is repeated or skipped.
    EXPECT_EQ(second.entries.front().text, QStringLiteral("Section %1").arg(first.entries.size() + 1));
    EXPECT_EQ(second.entries.front().box.top, engine.Geometry().page.top);
    EXPECT_EQ(first.numbers.front().text, "1");
    EXPECT_EQ(Record(engine, 3).pageNumber, "1");
    // Entries on a full page must end above the bottom margin by at least twice the foot reserve.
    for (const Drawn& entry : first.entries)
        EXPECT_GE(entry.box.bottom, engine.Geometry().page.bottom + 2 * engine.FootReserveUnits());
}

// Long titles wrap before the column of the page numbers, a word longer than a line is cut short,
// and a leader follows an entry's last line where there is room before the numbers.
TEST(ContentsPages, EntriesWrapBeforeTheNumbersAndLeadersFollowTheirLastLine)
{
    for (const bool solid : {false, true}) {
        auto doc = NumberedDocument();
        // One kind of leader is on in each round.
        doc->toc.dottedLeaders = !solid;
        doc->toc.solidLeaders = solid;
        // The three sections get 98, 99 and 100, so the number column has to be as wide as its
        // widest number, not its first.
        doc->firstPageNumber = 98;
        AddSection(*doc, u"T", 1, 4, QStringLiteral("Short"));
        AddSection(*doc, u"T", 1, 4, QStringLiteral("A title long enough to reach the page number ").repeated(3));
        // A single word without a place to break, which wrapping alone cannot fit.
        AddSection(*doc, u"T", 1, 4, QString(300, u'W'));
        for (int i = 1; i < 3; ++i)
            doc->GetSection(i).startOnNewPage = 1;
        DocumentPageContent content(*doc);
        PageEngine engine(*doc, content);
        engine.Repaginate();
        const ContentsPage table = Record(engine, 1);
        ASSERT_EQ(Texts(table.numbers), (QStringList{"98", "99", "100"}));

        const int line = int(1.23 * PageUnits::PointsToUnits(doc->toc.entrySize));
        const Font font(FontDescription(doc->composerFont, PageUnits::FontHeight(doc->toc.entrySize)));
        const DcRect page = engine.Geometry().page;
        // Where text must stop: 50 units in from the right edge, less the widest number, less the
        // width of a zero as a gap.
        const int numbersColumn = page.right - 50 - font.Extent(u"100").cx - font.Extent(u"0").cx;
        // At least "Short", two lines of the long title and the cut word; the positions counted
        // from the end below rely on it.
        ASSERT_GE(table.entries.size(), 4u);
        for (const Drawn& entry : table.entries)
            EXPECT_LE(entry.box.left + font.Extent(entry.text).cx, numbersColumn) << entry.text.toStdString();
        // The cut word takes one line and comes last, so the line before it is the long title's
        // last.
        const Drawn& last = table.entries[table.entries.size() - 2];
        EXPECT_GT(table.entries.size(), 3u) << "the long title takes several lines";
        EXPECT_EQ(last.box.left, page.left + 50);
        EXPECT_EQ(table.numbers[1].box.top, last.box.top) << "its number stands on its last line";
        const Drawn& cut = table.entries.back();
        EXPECT_TRUE(cut.text.endsWith(QChar(0x2026))) << "a word longer than a line is cut short";
        EXPECT_EQ(table.numbers[2].box.top, cut.box.top);

        ASSERT_EQ(table.lines.size(), 2u) << "no leader after the word that reaches the numbers";
        // Leaders are drawn from right to left. This right end is two line heights inside the page
        // edge, or the number column if that lies further left.
        const int from = std::min(page.right - 2 * line, numbersColumn);
        const DcRect& box = table.entries[0].box;
        // The leader runs 0.8 of a line below the top of the box.
        const int y = box.top - int(0.8 * line);
        EXPECT_EQ(table.lines[0].from, QPoint(from, y));
        // It ends one line height after the text, leaving a space between the two.
        EXPECT_EQ(table.lines[0].to, QPoint(box.left + font.Extent(u"Short").cx + line, y));
        const int lastY = last.box.top - int(0.8 * line);
        EXPECT_EQ(table.lines[1].from, QPoint(from, lastY));
        EXPECT_EQ(table.lines[1].to, QPoint(last.box.left + font.Extent(last.text).cx + line, lastY));
        // A solid leader's width follows the tab pitch, 0.07 of its absolute value; the dotted one
        // has a fixed width of 6 and its own dash pattern.
        const Pen expected = solid ? Pen::Simple(PenStyle::Solid, int(0.07 * std::abs(engine.PrintTabPitch())), kBlack)
                                   : Pen::Geometric(PenStyle::UserStyle, 6, kBlack, PenCap::Round, PenJoin::Round, {6, 35});
        EXPECT_EQ(table.lines[0].pen, expected);
    }
}

} // namespace
