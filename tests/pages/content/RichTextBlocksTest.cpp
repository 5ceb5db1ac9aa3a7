// The document's long texts on the pages: read as rich or plain text, laid out once at the
// printer's resolution, cut into pages by their lines, with the embedded objects in place; what
// a counting pass cut is what every surface draws, and no cut outlives the text it was made of.
#include "pages/PageFixtures.h"

#include "model/document/TextTarget.h"
#include "pages/content/DocumentPageContent.h"
#include "pages/engine/PageNumbers.h"
#include "platform/gui/device-context/PainterDeviceContext.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "platform/gui/rich-text/TextObjects.h"
#include "render/layout/PageUnits.h"
#include "support/PngPicture.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
using namespace page_test;

// The outer group stays open here: whoever appends text must close it with a brace, as Chapter
// does. \fs24 counts half points, so the text is 12 points high.
const QString kRtfStart = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Liberation Sans;}}"
                                         "\\viewkind4\\uc1\\pard\\f0\\fs24 ");

// A rich text of `count` paragraphs "Paragraph 1", "Paragraph 2"...
QString Chapter(int count)
{
    QString rtf = kRtfStart;
    for (int i = 1; i <= count; ++i)
        rtf += QStringLiteral("Paragraph %1\\par ").arg(i);
    return rtf + u'}';
}

// Looks up the block holding the position, then walks its fragments, the runs of characters that
// share a format. A block without a fragment at that position, such as an empty paragraph, answers
// with the block's own character format.
QTextCharFormat FormatAt(const QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position))
            return it.fragment().charFormat();
    }
    return block.charFormat();
}

// A document laid out through the content the view hands the engine.
struct TextPages {
    // Runs after the members below are built, so the section is added when the content and the
    // engine already refer to the document. The tests change the document in the same way and then
    // paginate.
    TextPages() { AddSection(*doc, u"T", 2); }

    int Repaginate() { return engine.Repaginate(); }
    std::vector<DcCall> Ranges(int page, std::optional<DeviceInfo> device = std::nullopt)
    {
        return RecordPage(engine, page, device)->CallsOf(DcOp::DrawTextRange);
    }
    // The ranges of every page up to `pages`, in order.
    std::vector<DcCall> AllRanges(int pages)
    {
        // Pages without a text range add nothing, so a caller may pass a page count that includes
        // the pages of the body.
        std::vector<DcCall> all;
        for (int page = 1; page <= pages; ++page) {
            for (const DcCall& call : Ranges(page))
                all.push_back(call);
        }
        return all;
    }

    // The order of these three members matters: the content is built from the document and the
    // engine from both. Members are initialised in the order of declaration and destroyed in
    // reverse, so the document outlives its users.
    std::unique_ptr<CVelmaroDoc> doc = MakeDocument();
    DocumentPageContent content{*doc};
    PageEngine engine{*doc, content};
};

// The recorded arguments of a text range: 1 and 3 are the top and bottom of its box, 4 and 5 the
// first character and the one after the last. Heights grow upwards on the page, so a box is Top -
// Bottom high and a lower place has the smaller number.
int First(const DcCall& range) { return range.args[4]; }
int End(const DcCall& range) { return range.args[5]; }
int Top(const DcCall& range) { return range.args[1]; }
int Bottom(const DcCall& range) { return range.args[3]; }

// Ranges that follow each other through a text without leaving out or repeating a line: each
// begins where the one before ended (or after the paragraph end there).
void ExpectContiguous(const std::vector<DcCall>& ranges)
{
    // Stops this helper before front() is called on an empty list.
    ASSERT_FALSE(ranges.empty());
    EXPECT_EQ(First(ranges.front()), 0);
    for (size_t i = 1; i < ranges.size(); ++i) {
        // "Paragraph 1" has the characters 0 to 10 and its paragraph end at 11. After a range
        // ending at 11 the next may begin at 11 or 12; 10 would repeat a character and 13 would
        // lose one.
        EXPECT_GE(First(ranges[i]), End(ranges[i - 1])) << "range " << i << " repeats text";
        EXPECT_LE(First(ranges[i]), End(ranges[i - 1]) + 1) << "range " << i << " leaves text out";
    }
}

TEST(RichTextBlocks, ARichTextKeepsItsFontsAPlainTextTakesTheLyricsFont)
{
    TextPages pages;
    // The body lacks its opening "{\rtf1" so that the same characters can be tried with and
    // without it below. \fs40 is 40 half points, the 20 points expected of the rich text.
    const QString body = QStringLiteral("\\ansi{\\fonttbl{\\f0\\fswiss Liberation Sans;}}\\f0\\fs40 Lachrimae\\par}");
    pages.doc->coverText = QStringLiteral("{\\rtf1") + body;
    pages.Repaginate();
    auto ranges = pages.Ranges(1);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].text, "Lachrimae");
    QTextCharFormat format = FormatAt(*ranges[0].document, 0);
    EXPECT_EQ(RichTextFormats::FontFaceOf(format).family, "Liberation Sans");
    EXPECT_EQ(format.fontPointSize(), 20);
    const int richHeight = Top(ranges[0]) - Bottom(ranges[0]);

    // The same word without any markup: family, size and style must now come from the document's
    // lyrics font, 12 points here, and nothing may remain of the rich text laid out before.
    pages.doc->coverText = QStringLiteral("Lachrimae");
    pages.Repaginate();
    ranges = pages.Ranges(1);
    ASSERT_EQ(ranges.size(), 1u);
    format = FormatAt(*ranges[0].document, 0);
    EXPECT_EQ(RichTextFormats::FontFaceOf(format).family, "Liberation Serif");
    EXPECT_EQ(format.fontPointSize(), 12);
    EXPECT_FALSE(format.fontWeight() > QFont::Normal || format.fontItalic() || format.fontUnderline());
    // Compares the two heights instead of naming one, since the exact line height depends on the
    // font's metrics.
    EXPECT_LT(Top(ranges[0]) - Bottom(ranges[0]), richHeight);

    // Now the text begins with "{\ansi". Braces and control words alone do not make it rich, so
    // its markup is expected on the page as ordinary characters.
    pages.doc->coverText = QStringLiteral("{") + body;
    pages.Repaginate();
    ranges = pages.Ranges(1);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_TRUE(ranges[0].text.startsWith(QStringLiteral("{\\ansi"))) << "without \"{\\rtf1\" a text is plain";
}

TEST(RichTextBlocks, ADamagedFontSizeStaysWithinTheLargestSize)
{
    TextPages pages;
    pages.doc->coverText = QStringLiteral("Lachrimae");
    // The text above is plain, so it takes its size from this field; a rich text would bring its
    // own. The layout must cut the size down and still print one range.
    pages.doc->lyricsFont.size = 2000000000;
    pages.Repaginate();
    const auto ranges = pages.Ranges(1);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(FormatAt(*ranges[0].document, 0).fontPointSize(), 1638);
}

TEST(RichTextBlocks, AnEmptyTextTakesNoRoomAndNoPage)
{
    TextPages pages;
    // Not an empty string: the markup holds one paragraph without characters. Whether there is
    // anything to print can therefore be told only after the text is read, not from the length of
    // the string.
    pages.doc->coverText = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs24\\par}");
    ASSERT_EQ(pages.Repaginate(), 1);
    EXPECT_EQ(pages.engine.SectionFirstPage(0), 1) << "no cover page";
    EXPECT_TRUE(pages.Ranges(1).empty());
}

TEST(RichTextBlocks, AChapterRunsOverPagesWithRomanNumbers)
{
    TextPages pages;
    pages.doc->firstPageNumber = 1;
    // The number's pattern is the bare sign, so the text drawn at the foot can be compared with
    // the Roman number alone.
    pages.doc->pageNumberString = QStringLiteral("#");
    pages.doc->prefaceChapters = {Chapter(200)};
    const int count = pages.Repaginate();
    // The body begins on the page after the chapter, so the pages before it are the chapter's. A
    // chapter of 4 pages puts the body on page 5.
    const int chapterPages = pages.engine.SectionFirstPage(0) - 1;
    ASSERT_GE(chapterPages, 3);
    EXPECT_EQ(count, chapterPages + 1);
    // Added to the body's first page the offset gives 1: with 4 chapter pages, 5 - 4.
    EXPECT_EQ(pages.engine.PrefacePageOffset(), -chapterPages);

    const PageGeometry& geometry = pages.engine.Geometry();
    // The chapter must end above the page's bottom edge by twice the height of the page number.
    // Heights grow upwards, so the room is added to the bottom.
    const int lowest = geometry.page.bottom + 2 * PageUnits::PointsToUnits(pages.doc->pageNumberSize);
    std::vector<DcCall> all;
    for (int page = 1; page <= chapterPages; ++page) {
        const auto dc = RecordPage(pages.engine, page);
        const auto ranges = dc->CallsOf(DcOp::DrawTextRange);
        ASSERT_EQ(ranges.size(), 1u) << "page " << page;
        EXPECT_EQ(Top(ranges[0]), geometry.page.top) << "page " << page << " begins at the top";
        EXPECT_GE(Bottom(ranges[0]), lowest) << "page " << page << " keeps the foot free";
        // The chapter itself is recorded as a text range and not among the texts, which leaves the
        // page number as the single text of the page.
        ASSERT_EQ(dc->Texts().size(), 1u);
        EXPECT_EQ(dc->Texts()[0].text, ToRoman(page)) << "a preface page's number";
        all.push_back(ranges[0]);
    }
    ExpectContiguous(all);
    // Qt counts the end of the last paragraph as a character too, so the last position in the text
    // is one less than characterCount().
    EXPECT_EQ(End(all.back()), all.back().document->characterCount() - 1) << "the whole chapter is drawn";
    EXPECT_EQ(pages.Ranges(chapterPages + 1).size(), 0u);
}

TEST(RichTextBlocks, TheCoverKeepsToItsPage)
{
    TextPages pages;
    pages.doc->coverText = Chapter(200);
    pages.doc->blankPageAfterCover = 1;
    pages.Repaginate();
    EXPECT_EQ(pages.engine.SectionFirstPage(0), 3) << "the cover, the blank page behind it, the body";
    const auto cover = pages.Ranges(1);
    ASSERT_EQ(cover.size(), 1u);
    // Unlike a preface chapter, a cover longer than its page does not run on: the range stops
    // before the document's end and pages 2 and 3 show none of it.
    EXPECT_LT(End(cover[0]), cover[0].document->characterCount() - 1) << "the rest of the cover is left off";
    EXPECT_TRUE(pages.Ranges(2).empty());
    EXPECT_TRUE(pages.Ranges(3).empty());
}

TEST(RichTextBlocks, EveryPageBreaksAtTheSameLineOnTheScreenAndInAPdf)
{
    TextPages pages;
    pages.doc->postscriptChapters = {Chapter(150)};
    const int count = pages.Repaginate();
    const int first = pages.engine.PostscriptChapterPage(0);
    ASSERT_GE(count - first, 1) << "the chapter runs over pages";

    DeviceInfo screen;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    // The resolution is set before the device is described from the writer, so that the pages are
    // recorded for 1200 dots per inch.
    writer.setResolution(1200);
    const DeviceInfo pdfDevice = DeviceInfo::Of(writer);
    for (int page = first; page <= count; ++page) {
        const auto printed = pages.Ranges(page);
        ASSERT_EQ(printed.size(), 1u);
        for (const DeviceInfo& device : {screen, pdfDevice}) {
            const auto shown = pages.Ranges(page, device);
            ASSERT_EQ(shown.size(), 1u);
            // The arguments hold the box as well as the first and last character, so equality
            // means the same cut and the same place whatever the resolution.
            EXPECT_EQ(shown[0].args, printed[0].args) << "page " << page << " at " << device.dpiX << " dpi";
        }
    }
    // The painter opens the first page of the PDF when it begins on the writer. The loop therefore
    // asks for a new page only before the later ones, or the file would start with an empty page.
    QPainter painter(&writer);
    for (int page = first; page <= count; ++page) {
        if (page > first)
            writer.newPage();
        PainterDeviceContext dc(painter);
        dc.SetMapMode(MapMode::HiEnglish);
        PrintInfo info;
        info.currentPage = page;
        pages.engine.RenderPages(dc, info, PagePass::Draw);
    }
    // Ending the painter finishes the document; the buffer is read only after that.
    painter.end();
    EXPECT_TRUE(pdf.data().startsWith("%PDF"));
}

TEST(RichTextBlocks, NoPageDrawsACutOfAnEarlierText)
{
    TextPages pages;
    pages.doc->prefaceChapters = {Chapter(200)};
    // The count includes the body's page and is larger than the shorter chapter needs. Drawing up
    // to it below also visits pages on which the old cut would point past the end of the new text.
    const int before = pages.engine.Repaginate();

    // Shorter, not paginated again: the pages still drawn show the new text once, without a gap.
    pages.doc->prefaceChapters = {Chapter(60)};
    std::vector<DcCall> all;
    EXPECT_NO_THROW(all = pages.AllRanges(before));
    ExpectContiguous(all);
    EXPECT_EQ(End(all.back()), all.back().document->characterCount() - 1);

    // A plain chapter in a larger lyrics font: every page's lines fit on it.
    pages.doc->prefaceChapters = {QStringLiteral("Line\r\n").repeated(200)};
    // Paginated at the smaller font and then drawn at 20 points without counting again. The lines
    // are taller now, so the old page breaks would hold too many of them.
    const int plainPages = pages.Repaginate();
    pages.doc->lyricsFont.size = 20;
    const int lowest = pages.engine.Geometry().page.bottom;
    // Only the order of the ranges and their fit are checked here. Taller lines may need more
    // pages than were counted, so the end of the text is expected only after the next pagination.
    all = pages.AllRanges(plainPages);
    ExpectContiguous(all);
    for (const DcCall& range : all)
        EXPECT_GE(Bottom(range), lowest) << "a range cut for the smaller font would run off its page";

    pages.Repaginate();
    all = pages.AllRanges(pages.engine.SectionFirstPage(0) - 1);
    ExpectContiguous(all);
    EXPECT_EQ(End(all.back()), all.back().document->characterCount() - 1);
}

TEST(RichTextBlocks, EmbeddedObjectsTakeThePlaceOfTheirPlaceholders)
{
    TextPages pages;
    // A second section, so that the object placed at index 1 below belongs to a section that
    // exists.
    AddSection(*pages.doc, u"T", 1);
    pages.doc->GetSection(0).textAtBeginning = kRtfStart + QStringLiteral("AB CD\\par}");
    const QByteArray png = PngPicture({8, 8}, Qt::red);
    // The index names the section and the position a character of its text. In "AB CD" position 2
    // is the blank and 4 the D; both give way to an object, which leaves "AB", an object, "C" and
    // an object.
    const auto place = [&](int index, int position, QSize hundredths) {
        CVelmaroCntrItem* item = pages.doc->CreateClientItem(CVelmaroCntrItem::PictureObjectData(png));
        item->textTarget = TextTargetSectionBeginning;
        item->index = index;
        item->position = position;
        item->width = hundredths.width();
        item->height = hundredths.height();
    };
    place(0, 2, {2540, 1270});
    place(1, 0, {2540, 1270});  // another section's
    place(0, 4, {0, 0});        // stored without a size
    pages.Repaginate();
    const auto ranges = pages.Ranges(1);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].text, QStringLiteral("AB\uFFFCC\uFFFC"));
    const QTextCharFormat object = FormatAt(*ranges[0].document, 2);
    EXPECT_EQ(object.objectType(), TextObjects::kItemObject);
    // Sizes are stored in hundredths of a millimetre: 2540 is one inch or 1440 twips, 1270 half an
    // inch or 720 twips.
    EXPECT_EQ(TextObjects::SizeInTwips(object), QSize(1440, 720)) << "the stored size";
    EXPECT_EQ(TextObjects::SizeInTwips(FormatAt(*ranges[0].document, 4)), QSize(120, 120))
        << "the picture's own size, 8 pixels at 96 dots per inch, as the text editor shows it";
    EXPECT_EQ(FormatAt(*ranges[0].document, 0).objectType(), 0) << "only the section's own objects";
    // Page units are thousandths of an inch, so the object of 720 twips, half an inch, needs at
    // least 500 of them.
    EXPECT_GE(Top(ranges[0]) - Bottom(ranges[0]), 500) << "the line is as high as the object";
}

} // namespace
