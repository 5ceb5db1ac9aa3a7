// The furniture of a finished page: the page number by its pattern, place and numbering, the
// page footnote, and the editorial notes at the foot.
#include "pages/PageFixtures.h"

#include "pages/content/DocumentPageContent.h"
#include "pages/content/PageFurniture.h"
#include "pages/engine/PageContent.h"
#include "pages/engine/PageNumbers.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using namespace page_test;

// Drives the drawing of page numbers, footnotes and editorial notes with a recording device
// context in place of a printer, then compares the recorded texts with exact positions, alignments
// and fonts. Furnished ties a document, the call parameters and the recorder together. A test sets
// fields of the document or the call, draws a page and reads back what that one draw recorded.
// Changes made to the document after Furnished is built count at the next draw, so several tests
// go through a chain of states in which each step starts from the settings left by the one before.
// The last test goes through the page engine instead.
constexpr DcRect kPage{1000, -1000, 7000, -10000};

TEST(PageNumbers, RomanNumeralsHaveNoLengthLimit)
{
    // Zero and negative numbers give an empty string, as Roman numerals have no sign for them.
    // Thousands are written by repeating m without an upper bound, so 8888 is eight m, then dccc
    // (800), lxxx (80) and viii (8).
    const std::vector<std::pair<int, QString>> cases = {
        {0, ""}, {-5, ""}, {1, "i"}, {4, "iv"}, {9, "ix"}, {14, "xiv"}, {40, "xl"}, {1994, "mcmxciv"},
        {3999, "mmmcmxcix"}, {8888, "mmmmmmmmdccclxxxviii"}};
    for (const auto& [n, roman] : cases)
        EXPECT_EQ(ToRoman(n), roman) << n;
}

// A page's furniture drawn on a recording context.
struct Furnished {
    // The call keeps pointers to this object's own line and notes, so a copied Furnished would
    // still point into the one it was copied from. The document must outlive the object, since
    // later draws read its current fields.
    explicit Furnished(CVelmaroDoc& doc) : furniture(doc)
    {
        call.lineRect = &line;
        call.notes = &notes;
        call.pageRect = kPage;
        call.notDrawn = false;
        // In this mapping mode a unit is a thousandth of an inch and y grows upwards. That is why
        // the bottom of kPage is the smaller number and heights above the foot are added to it.
        dc.SetMapMode(MapMode::HiEnglish);
    }
    void Draw(int page)
    {
        // Recorded output is dropped and the line rectangle reset, so each draw starts alike and
        // the expectations see a single page. The notes are left alone on purpose: what Draw does
        // to that list is itself checked.
        dc.Clear();
        line = kPage;
        call.page = page;
        furniture.Draw(dc, call);
    }

    PageFurniture furniture;
    PageFurnitureCall call;
    DcRect line;
    QStringList notes;
    RecordingDeviceContext dc;
};

TEST(PageFurniture, PageNumberByPatternPlaceMirrorParityAndNumbering)
{
    struct Case {
        const char* pattern;
        int position;
        bool mirrored;
        int page;
        bool frontMatter;
        QString text;
        int x;
        int align;
    };
    constexpr int left = TextAlign::Left, right = TextAlign::Right, centre = TextAlign::Center;
    // A # in the pattern is replaced by the number, a pattern without one is printed as it stands,
    // and an empty one gives the bare number. Position 0 is the centre, (1000 + 7000) / 2 = 4000,
    // negative is left and positive is right, with 7 acting like 1. Mirrored margins swap the
    // sides on even pages only. Front matter is numbered in Roman numerals, yet its side still
    // follows the parity of the page.
    const std::vector<Case> cases = {
        {"-#-", 0, false, 3, false, "-3-", 4000, centre},
        {"Page", 0, false, 3, false, "Page", 4000, centre},
        {"", 0, false, 3, false, "3", 4000, centre},
        {"p. # of the book", 0, false, 3, false, "p. 3 of the book", 4000, centre},
        {"#", -1, false, 2, false, "2", 1000, left},
        {"#", -1, true, 2, false, "2", 7000, right},
        {"#", -1, true, 3, false, "3", 1000, left},
        {"#", 1, false, 2, false, "2", 7000, right},
        {"#", 1, true, 2, false, "2", 1000, left},
        {"#", 1, true, 3, false, "3", 7000, right},
        {"#", 7, false, 3, false, "3", 7000, right},
        {"-#-", 0, false, 4, true, "-iv-", 4000, centre},
        {"#", 1, true, 4, true, "iv", 1000, left},
    };
    for (const Case& c : cases) {
        auto doc = MakeDocument();
        doc->firstPageNumber = 1;
        doc->pageNumberString = QString::fromLatin1(c.pattern);
        doc->pageNumberPosition = c.position;
        doc->mirroredMargins = c.mirrored;
        Furnished page(*doc);
        page.call.frontMatter = c.frontMatter;
        page.Draw(c.page);
        const auto texts = page.dc.Texts();
        ASSERT_EQ(texts.size(), 1u) << c.pattern << " on page " << c.page;
        EXPECT_EQ(texts[0].text, c.text) << c.pattern << " on page " << c.page;
        // The baseline stands one font size, 12 points, above the foot of the page, so the number
        // grows upwards from there and keeps clear of the edge.
        EXPECT_EQ(texts[0].at, QPoint(c.x, kPage.bottom + PageUnits::PointsToUnits(12)))
            << c.pattern << " at " << c.position << (c.mirrored ? " mirrored" : "") << " on page " << c.page;
        EXPECT_EQ(texts[0].align, c.align | TextAlign::Baseline);
        EXPECT_EQ(texts[0].font, FontDescription(doc->composerFont, PageUnits::FontHeight(12)));
    }
}

TEST(PageFurniture, ArabicNumbersCountFromTheFirstPageNumberAfterTheFrontMatter)
{
    struct Case {
        int first;
        int frontOffset;
        int prefaceOffset;
        bool contents;
        bool atEnd;
        bool blankAfter;
        int page;
        QString text;
        const char* fault;
    };
    // The expected number is page + first - 1 plus both offsets, which are zero or negative, less
    // one more for a blank page after a table of contents in front. The first row gives 3 + 10 - 1
    // = 12, the second 5 - 2 - 1 = 2, and the third 4 - 1 - 1 = 2. The blank page counts only when
    // a table is generated, stands in front and asks for it; the last three rows each take away
    // one of these conditions.
    const std::vector<Case> cases = {
        {10, 0, 0, false, false, false, 3, "12", "numbers start from the first page number"},
        {1, -2, -1, false, false, false, 5, "2", "front matter and preface pages do not count"},
        {1, -1, 0, true, false, true, 4, "2", "the blank page after a front table does not count"},
        {1, -1, 0, true, false, false, 4, "3", "no blank page asked for"},
        {1, 0, 0, true, true, true, 4, "4", "a table at the end has no blank page after it in front"},
        {1, 0, 0, false, false, true, 4, "4", "without a table there is no blank page after it"},
    };
    for (const Case& c : cases) {
        auto doc = MakeDocument();
        doc->firstPageNumber = c.first;
        doc->pageNumberString = QStringLiteral("#");
        doc->toc.generate = c.contents;
        doc->toc.atEnd = c.atEnd;
        doc->toc.blankPageAfter = c.blankAfter;
        Furnished page(*doc);
        page.call.frontOffset = c.frontOffset;
        page.call.prefaceOffset = c.prefaceOffset;
        page.Draw(c.page);
        ASSERT_EQ(page.dc.Texts().size(), 1u) << c.fault;
        EXPECT_EQ(page.dc.Texts()[0].text, c.text) << c.fault;
    }
}

TEST(PageFurniture, NumberOnTopHiddenOrNoneAndTheFootnote)
{
    auto doc = MakeDocument();
    doc->firstPageNumber = 1;
    doc->pageNumberString = QStringLiteral("#");
    doc->pageNumberOnTop = 1;
    doc->footnoteText = QStringLiteral("Edition 1610");
    doc->mirroredMargins = 1;
    Furnished page(*doc);
    page.Draw(3);
    auto texts = page.dc.Texts();
    // The number is recorded first and the footnote second, and the indices below rely on that
    // order.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].at.y(), kPage.top) << "the number's baseline at the page's top";
    EXPECT_EQ(texts[1].text, "Edition 1610");
    EXPECT_EQ(texts[1].at, QPoint(kPage.left, kPage.bottom + PageUnits::PointsToUnits(doc->notesFontSize)));
    EXPECT_EQ(texts[1].align, TextAlign::Left | TextAlign::Baseline);
    EXPECT_EQ(texts[1].font, FontDescription(doc->composerFont, PageUnits::FontHeight(doc->notesFontSize)));
    page.Draw(4);
    EXPECT_EQ(page.dc.Texts()[1].at.x(), kPage.right) << "even mirrored pages switch the footnote's side";
    doc->footnoteLeft = 0;
    // Page 3 is odd, so mirroring leaves the side alone and the move to the right comes from
    // footnoteLeft alone.
    page.Draw(3);
    EXPECT_EQ(page.dc.Texts()[1].at.x(), kPage.right);
    EXPECT_EQ(page.dc.Texts()[1].align, TextAlign::Right | TextAlign::Baseline);

    doc->footnoteFirstPageOnly = 1;
    // The footnote now belongs to page 2 only. With the number hidden, page 3 has nothing left to
    // draw, while page 2 keeps the footnote.
    page.call.firstSectionPage = 2;
    page.call.hidePageNumber = true;
    page.Draw(3);
    EXPECT_TRUE(page.dc.Texts().empty()) << "a hidden number, and the footnote on another page only";
    page.Draw(2);
    ASSERT_EQ(page.dc.Texts().size(), 1u);
    EXPECT_EQ(page.dc.Texts()[0].text, "Edition 1610");

    // A first page number of zero turns numbering off. The hiding flag is taken back and the
    // footnote cleared, so the zero is the only reason for the empty page.
    doc->firstPageNumber = 0;
    doc->footnoteText.clear();
    page.call.hidePageNumber = false;
    page.Draw(3);
    EXPECT_TRUE(page.dc.Texts().empty()) << "no page numbers";
    page.call.notDrawn = true;
    // Numbering is switched on again, so that only notDrawn can keep the page empty.
    doc->firstPageNumber = 1;
    page.Draw(3);
    EXPECT_TRUE(page.dc.Texts().empty()) << "a page not drawn";
}

TEST(PageFurniture, NotesStandAboveTheNumberAndTheirSecondLinesAreIndented)
{
    auto doc = MakeDocument();
    doc->firstPageNumber = 1;
    doc->pageNumberString = QStringLiteral("#");
    Furnished page(*doc);
    page.notes = {QStringLiteral("1) One"), QStringLiteral("2) Two\r\nsecond line")};
    page.Draw(1);
    const int notesSize = PageUnits::PointsToUnits(doc->notesFontSize);
    // Positions are compared exactly, so the truncation to int has to happen at the same steps as
    // in the drawing; rounding once at the end could differ by a unit.
    const int line = int(1.23 * notesSize);
    const int foot = kPage.bottom + int(line / 1.5) + PageUnits::PointsToUnits(doc->pageNumberSize);
    const Font notesFont(FontDescription(doc->composerFont, PageUnits::FontHeight(doc->notesFontSize)));
    const int indent = notesFont.Extent(u"1) ").cx;
    auto texts = page.dc.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "1");
    // Notes are laid from the foot upwards, last note first and its last line before its first.
    // The continuation line is indented by the width of "1) ", which sets it under the text and
    // not under the number.
    const std::vector<std::pair<QString, QPoint>> expected = {
        {"second line", {kPage.left + indent, foot + line}},
        {"2) Two", {kPage.left, foot + 2 * line}},
        {"1) One", {kPage.left, foot + 3 * line}}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i + 1].text, expected[i].first);
        EXPECT_EQ(texts[i + 1].at, expected[i].second) << expected[i].first.toStdString();
        EXPECT_EQ(texts[i + 1].align, TextAlign::Left | TextAlign::Baseline);
    }
    // The rule stands 1.1 lines above the topmost baseline and is 600 units long, 0.6 inch,
    // whatever the width of the page.
    const int ruleY = foot + 3 * line + int(1.1 * line);
    EXPECT_EQ(page.dc.Lines(), (std::vector<DrawnLine>{{{kPage.left, ruleY}, {kPage.left + 600, ruleY}, Pen::Black()}}));
    EXPECT_TRUE(page.notes.isEmpty()) << "each page lists only its own notes";

    doc->firstPageNumber = 0;
    // The list has to be filled again because the draw before emptied it. Without a page number
    // its font size drops out of the foot.
    page.notes = {QStringLiteral("1) One")};
    page.Draw(1);
    ASSERT_EQ(page.dc.Texts().size(), 1u);
    EXPECT_EQ(page.dc.Texts()[0].at.y(), kPage.bottom + int(line / 1.5) + line) << "without numbers at the very foot";

    page.notes = {QStringLiteral("1) One")};
    page.call.notDrawn = true;
    page.Draw(1);
    EXPECT_TRUE(page.dc.Texts().empty());
    EXPECT_TRUE(page.notes.isEmpty()) << "a page not drawn empties its list all the same";
}

TEST(PageFurniture, NotesAtTheEndAreKeptAndNotPrintedAtTheFoot)
{
    auto doc = MakeDocument();
    doc->editorialNotesAtEnd = 1;
    Furnished page(*doc);
    // Nothing here sets a first page number, so the empty recording shows that neither a number
    // nor a note was drawn. The list must survive the draw, as the notes are still to be printed
    // at the end.
    page.call.notesAtEnd = true;
    page.notes = {QStringLiteral("1) One")};
    page.Draw(1);
    EXPECT_TRUE(page.dc.Texts().empty());
    EXPECT_EQ(page.notes, QStringList{QStringLiteral("1) One")});
}

TEST(PageFurniture, SizesFromADamagedFileAreBounded)
{
    auto doc = MakeDocument();
    doc->firstPageNumber = 1;
    // The largest int would overflow in nearly any conversion from points, so the size has to be
    // bounded before it is used. The three texts are the number and the two lines of the note, and
    // all get the same largest height.
    doc->pageNumberSize = std::numeric_limits<int>::max();
    doc->notesFontSize = std::numeric_limits<int>::max();
    Furnished page(*doc);
    page.notes = {QStringLiteral("1) One\r\ntwo")};
    page.Draw(1);
    const auto texts = page.dc.Texts();
    ASSERT_EQ(texts.size(), 3u);
    for (const DrawnText& text : texts)
        EXPECT_EQ(text.font.height, PageUnits::FontHeight(PageUnits::kLargestFontPoints));
}

TEST(PageFurniture, TheLastPageGetsItsNumberWhenItIsDrawn)
{
    auto doc = MakeDocument();
    doc->firstPageNumber = 1;
    doc->pageNumberString = QStringLiteral("#");
    // Each section starts a new page, which gives exactly two pages, the second being the last.
    // The sections draw no text of their own, so the single text on a page is its number.
    for (int i = 0; i < 2; ++i)
        AddSection(*doc, u"T", 2).startOnNewPage = 1;
    DocumentPageContent content(*doc);
    PageEngine engine(*doc, content);
    ASSERT_EQ(engine.Repaginate(), 2);
    for (int page = 1; page <= 2; ++page) {
        const auto dc = RecordPage(engine, page);
        ASSERT_EQ(dc->Texts().size(), 1u) << "page " << page;
        EXPECT_EQ(dc->Texts()[0].text, QString::number(page));
    }
}

} // namespace
