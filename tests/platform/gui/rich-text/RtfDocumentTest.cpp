/*
 * Tests reading RTF into a QTextDocument and writing it back. Hand-written fixtures go through
 * ReadDocument, and the tests then look at blocks, fragments and formats, or flatten the whole
 * document with Describe so that two documents can be compared as strings. The recurring check is
 * stability: a text that was written, read again and written once more must come out identical,
 * even when the source was damaged. Lengths are twips in RTF but layout units in the document, so
 * they are checked at the document's own resolution, in some tests also at a printer's.
 */
#include "platform/strings/CodePage1252.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/strings/RtfReader.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "platform/gui/rich-text/RtfDocument.h"
#include "platform/gui/rich-text/TextObjects.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace RichTextFormats;

// ---- Fixtures in the stored texts' form, written by hand ----

// A heading: a font, a size, bold and a colour.
const char kHeading[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}"
                        "{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
                        "{\\colortbl ;\\red128\\green0\\blue0;}\r\n"
                        "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f1\\fs36 Lachrimae\\cf0\\b0\\f0\\fs24\\par\r\n}";

// A chapter: indents, tab stops, alignments, spacing, a numbered list and a dotted underline.
const char kChapter[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}}\r\n"
    "\\viewkind4\\uc1\\pard\\fi-360\\li720\\ri360\\sb120\\sa240\\tx1440\\tqr\\tx5000\\qj\\fs22 First\\tab line\\tab 12\\par\r\n"
    "\\pard{\\pntext\\f0 1)\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta )}}"
    "\\fi-360\\li720\\sl360\\slmult1 one\\par\r\n"
    "{\\pntext\\f0 2)\\tab}two\\par\r\n"
    "\\pard\\qr\\uld dotted\\ulnone  end\\line next\\par\r\n}";

// An embedded object and a picture, the picture with binary data that holds braces.
const char kObjectGroup[] = "{\\object\\objemb{\\*\\objclass Paint.Picture}\\objw2400\\objh1200{\\*\\objdata 01050000}"
                            "{\\result{\\pict\\wmetafile8\\picw100\\pich50\\picwgoal2000\\pichgoal1000 0100090000}}}";
// After \bin4 and its blank come four raw bytes, "}}{{", and only the last brace closes the group.
// A reader that counted braces in binary data would end the picture too early.
const char kPictureGroup[] = "{\\pict\\pngblip\\picw10\\pich10\\picwgoal600\\pichgoal300\\picscalex50 89504e47\\bin4 }}{{}";
// The letters A, B and C around the two groups show whether each object lands at its own place in
// the text.
const std::string kObjects = std::string("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                                         "\\viewkind4\\uc1\\pard\\f0\\fs20 A")
                             + kObjectGroup + "B" + kPictureGroup + "C\\par\r\n}";

// Escaped bytes, a Unicode character and a run in a symbol-charset music font.
const char kCharacters[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}"
                           "{\\f1\\fnil\\fcharset2 Velmaro Lumastrel;}}\r\n"
                           "\\viewkind4\\uc1\\pard\\f0 Caf\\'e9 Dowland\\u8217?s \\f1 ab\\'a5\\f0  x\\par\r\n}";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The device is set before reading because lengths are converted at the document's resolution: 720
// twips are 300 units at 600 dots per inch. The layout keeps only the pointer, so the device has
// to live as long as the document is laid out. Without one, the default resolution applies.
std::unique_ptr<QTextDocument> ReadDocument(const QString& rtf, QPaintDevice* device = nullptr)
{
    auto document = std::make_unique<QTextDocument>();
    if (device)
        document->documentLayout()->setPaintDevice(device);
    RtfDocument::Read(rtf, *document);
    return document;
}

// The paragraphs' characters as they stand, one line each.
QString Text(const QTextDocument& document)
{
    // Line breaks inside a paragraph stay as U+2028 here, so a newline in the result means a new
    // paragraph, and "abc\n" is two paragraphs with the second one empty.
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.append(block.text());
    return paragraphs.join(u'\n');
}

// Printable ASCII stays as it is and other code units appear as hex numbers, é as <e9>. This makes
// private-use characters of the music fonts and invisible ones readable in a failure message.
std::string Hex(QStringView text)
{
    std::ostringstream out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out << char(c.unicode());
        else
            out << "<" << std::hex << int(c.unicode()) << std::dec << ">";
    }
    return out.str();
}

// The result is one line that holds what a round trip has to keep of a character format, so that a
// difference shows up as a difference between strings.
std::string Describe(const QTextCharFormat& format)
{
    std::ostringstream out;
    const FontFace face = FontFaceOf(format);
    out << Hex(face.family) << "/" << face.charset << "/" << face.pitchAndFamily << " " << format.fontPointSize() << "pt"
        << (format.fontWeight() >= QFont::DemiBold ? " bold" : "") << (format.fontItalic() ? " italic" : "")
        << (format.fontStrikeOut() ? " strike" : "") << " ul" << int(UnderlineOf(format)) << " v"
        << int(format.verticalAlignment());
    // Colours are listed only when the property is set, so that text without a colour of its own
    // differs from text that was coloured black.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        out << " fg" << Hex(format.foreground().color().name());
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        out << " bg" << Hex(format.background().color().name());
    // The kept group is listed in full with its size, so comparing two descriptions also compares
    // embedded objects and pictures character by character.
    if (const QString group = TextObjects::KeptGroup(format); !group.isEmpty())
        out << " object " << TextObjects::SizeInTwips(format).width() << "x"
            << TextObjects::SizeInTwips(format).height() << " " << Hex(group);
    return out.str();
}

// Everything the reader sets, block by block, lengths in twips.
std::string Describe(const QTextDocument& document)
{
    // Horizontal lengths are converted with the x resolution and vertical ones with y. Turning
    // them back into twips makes descriptions independent of the device. Tab positions come from
    // TabStops in twips already.
    const QPointF dpi = TextResolution(document);
    std::ostringstream out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat f = block.blockFormat();
        out << "block align" << int(f.alignment()) << " li" << LayoutToTwips(f.leftMargin(), dpi.x()) << " ri"
            << LayoutToTwips(f.rightMargin(), dpi.x()) << " fi" << LayoutToTwips(f.textIndent(), dpi.x()) << " sb"
            << LayoutToTwips(f.topMargin(), dpi.y()) << " sa" << LayoutToTwips(f.bottomMargin(), dpi.y()) << " line"
            << f.lineHeightType() << ":" << f.lineHeight() << " tabs";
        for (const QTextOption::Tab& tab : TabStops(f))
            out << " " << tab.position << ":" << tab.type;
        // The item's number in its list is included, so a list that falls apart into two on the
        // way shows up even when both halves have the same format.
        if (const QTextList* list = block.textList()) {
            const Numbering n = NumberingOf(list->format());
            out << " list" << list->itemNumber(block) << " kind" << int(n.kind) << " style" << int(n.style) << " start"
                << n.start << " indent" << n.indent << " font" << Hex(n.font.family) << "/" << n.font.charset << " '"
                << Hex(n.before) << "' '" << Hex(n.after) << "'";
        }
        // The mark's format is listed apart from the fragments because an empty paragraph has no
        // fragments, and the mark is then the only place for its font and size.
        out << "\n  mark " << Describe(block.charFormat()) << "\n";
        for (auto it = block.begin(); !it.atEnd(); ++it)
            out << "  '" << Hex(it.fragment().text()) << "' " << Describe(it.fragment().charFormat()) << "\n";
    }
    return out.str();
}

// A paint device of a printer's resolution for the layout.
QImage PrinterDevice()
{
    // One pixel is enough, since only the metrics matter. QImage stores whole dots per metre: 600
    // / 0.0254 is rounded to 23622, which comes back as 600 dots per inch.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(600 / 0.0254));
    device.setDotsPerMeterY(qRound(600 / 0.0254));
    return device;
}

// ---- Reading the fixtures ----

TEST(RtfDocument, HeadingTakesItsFontSizeBoldAndColour)
{
    const auto document = ReadDocument(kHeading);
    // The \par at the end closes the paragraph and opens no further one.
    ASSERT_EQ(document->blockCount(), 1);
    const QTextBlock block = document->begin();
    EXPECT_EQ(block.text(), "Lachrimae");
    EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat title = block.begin().fragment().charFormat();
    // 0x22 joins the Windows family bits for \fswiss, 0x20, with the variable pitch of \fprq2, 2.
    EXPECT_EQ(FontFaceOf(title), (FontFace{"Arial", kAnsiCharset, 0x22}));
    // \fs counts half points, so \fs36 is 18 points.
    EXPECT_EQ(title.fontPointSize(), 18);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.foreground().color(), QColor(128, 0, 0));
    // The paragraph mark carries the format that was in force at \par.
    EXPECT_EQ(FontFaceOf(block.charFormat()).family, "Times New Roman");
    EXPECT_EQ(block.charFormat().fontWeight(), QFont::Normal);
    // \cf0 means the automatic colour. It has to remove the brush rather than set it to black, or
    // the writer would see a colour where there is none.
    EXPECT_FALSE(block.charFormat().hasProperty(QTextFormat::ForegroundBrush));
}

TEST(RtfDocument, ChapterTakesIndentsTabsAlignmentsListsAndUnderlines)
{
    // A null image stands for the default resolution, so the whole test runs once for the screen
    // and once for a printer. The copy in the loop gives ReadDocument a device it may point to
    // until the pass ends.
    for (QImage device : {QImage(), PrinterDevice()}) {
        const auto document = ReadDocument(kChapter, device.isNull() ? nullptr : &device);
        const qreal dpi = TextResolution(*document).x();
        ASSERT_EQ(document->blockCount(), 4);
        const QTextBlock first = document->begin();
        EXPECT_EQ(first.text(), "First\tline\t12");
        const QTextBlockFormat f = first.blockFormat();
        EXPECT_EQ(f.alignment(), Qt::AlignJustify);
        EXPECT_DOUBLE_EQ(f.leftMargin(), 720 * dpi / 1440);
        EXPECT_DOUBLE_EQ(f.textIndent(), -360 * dpi / 1440);
        EXPECT_DOUBLE_EQ(f.rightMargin(), 360 * dpi / 1440);
        // \tqr applies to the next \tx only: the stop at 1440 is a left one, the stop at 5000 a
        // right one.
        const QList<QTextOption::Tab> stops = TabStops(f);
        ASSERT_EQ(stops.size(), 2);
        EXPECT_EQ(stops[0].type, QTextOption::LeftTab);
        EXPECT_EQ(stops[0].position, 1440);
        EXPECT_EQ(stops[1].type, QTextOption::RightTab);
        EXPECT_EQ(stops[1].position, 5000);
        EXPECT_EQ(first.begin().fragment().charFormat().fontPointSize(), 11);
        // The text after each tab stands at its stop, counted from where the indents are, at
        // every resolution: "line" begins at the left stop, "12" ends at the right one.
        document->setTextWidth(TwipsToLayout(9000, dpi));
        // Asking for the size forces the layout to finish. Before that the paragraph may have no
        // lines, and lineAt(0) would have nothing to return.
        document->documentLayout()->documentSize();
        const QTextLine line = first.layout()->lineAt(0);
        // One 96th of an inch, that is one pixel on a usual screen and 6.25 units at 600 dots per
        // inch.
        const qreal slack = TwipsToLayout(kTwipsPerInch, dpi) / 96;
        // Position 6 follows "First" and its tab, so it is where "line" begins. Position 13 is the
        // end of the paragraph's 13 characters, after "12".
        EXPECT_NEAR(line.cursorToX(6), TwipsToLayout(1440, dpi), slack);
        EXPECT_NEAR(line.cursorToX(13), TwipsToLayout(5000, dpi), slack);

        const QTextBlock one = first.next();
        const QTextBlock two = one.next();
        EXPECT_EQ(one.text(), "one");
        EXPECT_EQ(two.text(), "two");
        ASSERT_NE(one.textList(), nullptr);
        EXPECT_EQ(one.textList(), two.textList()) << "numbered paragraphs in a row form one list";
        // The second paragraph carries only its \pntext and no \pn group of its own, so its number
        // comes from the list that the first one opened.
        EXPECT_EQ(one.textList()->itemText(two), "2)");
        const Numbering numbering = NumberingOf(one.textList()->format());
        EXPECT_EQ(numbering.kind, NumberingKind::Arabic);
        EXPECT_EQ(numbering.style, NumberingStyle::RightParenthesis);
        EXPECT_EQ(numbering.font.family, "Times New Roman");
        // This is checked on the second paragraph, which inherits the spacing because no \pard
        // comes between. With \slmult1 a value of 240 is a single line, so \sl360 is 150 percent.
        EXPECT_EQ(two.blockFormat().lineHeightType(), QTextBlockFormat::ProportionalHeight);
        EXPECT_EQ(two.blockFormat().lineHeight(), 150);
        EXPECT_EQ(one.blockFormat().alignment(), Qt::AlignLeft) << "\\pard goes back to the default paragraph";

        const QTextBlock last = two.next();
        EXPECT_EQ(last.blockFormat().alignment(), Qt::AlignRight);
        // The \pard before this paragraph ends the numbering together with the indents and the
        // spacing.
        EXPECT_EQ(last.textList(), nullptr);
        EXPECT_EQ(last.text(), QString::fromUtf16(u"dotted end\u2028next"));
        const QTextCharFormat dotted = last.begin().fragment().charFormat();
        EXPECT_EQ(UnderlineOf(dotted), Underline::Dotted);
        EXPECT_EQ(dotted.underlineStyle(), QTextCharFormat::DotLine);
    }
}

TEST(RtfDocument, ObjectAndPictureGroupsStayAtTheirCharacters)
{
    const auto document = ReadDocument(Q(kObjects));
    const QTextBlock block = document->begin();
    EXPECT_EQ(block.text(), QString::fromUtf16(u"A\uFFFCB\uFFFCC"));
    std::vector<QTextCharFormat> objects;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().text() == QString(QChar::ObjectReplacementCharacter))
            objects.push_back(it.fragment().charFormat());
    }
    // The object's \result holds a \pict of its own. It belongs to the kept group and must not
    // count as a third object.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(TextObjects::KeptGroup(objects[0]), kObjectGroup);
    // The size comes from \objw and \objh, not from the goal size of the picture inside, which is
    // 2000 by 1000.
    EXPECT_EQ(TextObjects::SizeInTwips(objects[0]), QSize(2400, 1200)) << "the object's own size";
    EXPECT_EQ(TextObjects::KeptGroup(objects[1]), kPictureGroup);
    // The width is 600 at \picscalex50, so 300. The height has no scale and stays at 300.
    EXPECT_EQ(TextObjects::SizeInTwips(objects[1]), QSize(300, 300)) << "the goal size, scaled";
    EXPECT_EQ(FontFaceOf(objects[0]).family, "Arial");

    const QString written = RtfDocument::Write(*document);
    EXPECT_TRUE(written.contains(QString("A") + kObjectGroup + "B" + kPictureGroup + "C")) << written.toStdString();

    // Written without objects, as the heading boxes store their texts, each object is a blank.
    const QString withoutObjects = RtfDocument::WriteWithoutObjects(*document);
    EXPECT_FALSE(withoutObjects.contains(QStringLiteral("\\object"))) << withoutObjects.toStdString();
    EXPECT_FALSE(withoutObjects.contains(QStringLiteral("\\pict")));
    EXPECT_TRUE(withoutObjects.contains(QStringLiteral("A B C"))) << withoutObjects.toStdString();
}

TEST(RtfDocument, EscapedBytesUnicodeAndSymbolFontCodes)
{
    const auto document = ReadDocument(kCharacters);
    EXPECT_EQ(Text(*document), QString::fromUtf16(u"Caf\u00E9 Dowland\u2019s \uF061\uF062\uF0A5 x"));
    const QTextBlock block = document->begin();
    auto it = block.begin();
    // The first fragment is the Times New Roman text, the second the run in the music font.
    ++it;
    const QTextCharFormat music = it.fragment().charFormat();
    EXPECT_EQ(it.fragment().text(), QString::fromUtf16(u"\uF061\uF062\uF0A5"));
    EXPECT_EQ(FontFaceOf(music), (FontFace{"Velmaro Lumastrel", kSymbolCharset, 0}));
    // Without merging, Qt does not borrow a glyph from another font when the music font lacks one,
    // so no foreign character can appear among the music signs.
    EXPECT_EQ(music.fontStyleStrategy(), QFont::NoFontMerging);

    const QString written = RtfDocument::Write(*document);
    EXPECT_TRUE(written.contains("Caf\\'e9 Dowland\\'92s \\f1 ab\\'a5\\f0  x\\par")) << written.toStdString();
}

// ---- Round trips ----

TEST(RtfDocument, FixturesReadWrittenAndReadAgainKeepTheirFormats)
{
    for (const QString& fixture : {Q(kHeading), Q(kChapter), Q(kObjects), Q(kCharacters)}) {
        for (QImage device : {QImage(), PrinterDevice()}) {
            QPaintDevice* layout = device.isNull() ? nullptr : &device;
            const auto first = ReadDocument(fixture, layout);
            const QString written = RtfDocument::Write(*first);
            const auto second = ReadDocument(written, layout);
            // The first output is not compared with the fixture itself, because the writer may
            // number fonts differently. What has to survive is the meaning, and after that the
            // writer's own wording.
            EXPECT_EQ(Describe(*second), Describe(*first)) << written.toStdString();
            EXPECT_EQ(RtfDocument::Write(*second), written) << "the writer's output is stable";
        }
    }
}

TEST(RtfDocument, WriterWritesTheStoredForm)
{
    const auto document = ReadDocument(kHeading);
    // Fonts are numbered in the order in which the text uses them, so Arial, f1 in the fixture,
    // becomes f0 here. The heading then needs no \f word, as \deff0 already selects its font. The
    // empty first entry of the colour table is the automatic colour, so dark red is number 1.
    EXPECT_EQ(RtfDocument::Write(*document).toStdString(),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
              "{\\f1\\fnil\\fcharset0 Times New Roman;}}\r\n"
              "{\\colortbl ;\\red128\\green0\\blue0;}\r\n"
              "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\fs36 Lachrimae\\cf0\\b0\\f1\\fs24\\par\r\n}");
}

TEST(RtfDocument, TextsMadeWithQtFormatsAreWritten)
{
    // This document never passed through the reader, so the writer has to work from plain Qt
    // formats alone.
    QTextDocument document;
    document.setDefaultFont(QFont("Times New Roman", 12));
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setFontStrikeOut(true);
    format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    format.setBackground(QColor(255, 255, 0));
    cursor.insertText(QString::fromUtf16(u"x\u0101{"), format);
    QTextBlockFormat spaced;
    // 200 percent is twice the 240 of a single line, so \sl480\slmult1 is expected below.
    spaced.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
    cursor.insertBlock(spaced);
    cursor.createList(QTextListFormat::ListLowerAlpha);
    cursor.insertText("item");

    const std::string written = RtfDocument::Write(document).toStdString();
    // The background is the only colour in the document, which makes it entry 1 and explains
    // \highlight1.
    EXPECT_NE(written.find("{\\colortbl ;\\red255\\green255\\blue0;}"), std::string::npos) << written;
    EXPECT_NE(written.find("\\highlight1\\ulwave\\strike\\super x\\u257?\\{"), std::string::npos) << written;
    EXPECT_NE(written.find("{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pnlcltr{\\pntxta .}}\\sl480\\slmult1"),
              std::string::npos)
        << written;

    const auto read = ReadDocument(Q(written));
    EXPECT_EQ(Text(*read), QString::fromUtf16(u"x\u0101{\nitem"));
    EXPECT_EQ(read->lastBlock().textList()->format().style(), QTextListFormat::ListLowerAlpha);
}

TEST(RtfDocument, NumberingKindsAndStylesSurviveARoundTrip)
{
    // The loop relies on the kinds having consecutive values, with Bullet first and UpperRoman
    // last. A kind placed outside that range would not be tested.
    for (int kind = int(NumberingKind::Bullet); kind <= int(NumberingKind::UpperRoman); ++kind) {
        for (const NumberingStyle style : {NumberingStyle::RightParenthesis, NumberingStyle::Parentheses,
                                           NumberingStyle::Period, NumberingStyle::Plain, NumberingStyle::NoNumber}) {
            QTextDocument document;
            QTextCursor cursor(&document);
            cursor.insertText("a");
            cursor.createList(ListFormat(MakeNumbering(NumberingKind(kind), style, 3)));
            const QString written = RtfDocument::Write(document);
            const auto read = ReadDocument(written);
            ASSERT_NE(read->begin().textList(), nullptr) << written.toStdString();
            // The expectation is what MakeNumbering makes of the kind and style, not the loop's
            // arguments, since the texts before and after the number follow from both.
            const Numbering expected = MakeNumbering(NumberingKind(kind), style, 3);
            const Numbering numbering = NumberingOf(read->begin().textList()->format());
            EXPECT_EQ(numbering.kind, expected.kind) << written.toStdString();
            // Bullets carry no number, so the style and the start value are compared only for the
            // numbered kinds.
            if (expected.kind != NumberingKind::Bullet) {
                EXPECT_EQ(numbering.style, expected.style) << written.toStdString();
                EXPECT_EQ(numbering.start, 3);
            }
            EXPECT_EQ(numbering.before, expected.before);
            EXPECT_EQ(numbering.after, expected.after);
        }
    }
}

TEST(RtfDocument, ParagraphMarksAndEmptyParagraphs)
{
    struct Case {
        const char* rtf;
        int blocks;
        const char16_t* text;
    };
    // A closing \par and a missing one give the same single paragraph. Only a second \par adds
    // another, so "abc\par\par" has two blocks, the last one empty.
    const Case cases[] = {
        {"{\\rtf1 abc\\par}", 1, u"abc"},
        {"{\\rtf1 abc}", 1, u"abc"},
        {"{\\rtf1 abc\\par\\par}", 2, u"abc\n"},
        {"{\\rtf1 \\par}", 1, u""},
        {"{\\rtf1 a\\line b\\tab c\\par d\\par}", 2, u"a\u2028b\tc\nd"},
    };
    for (const Case& c : cases) {
        const auto document = ReadDocument(c.rtf);
        EXPECT_EQ(document->blockCount(), c.blocks) << c.rtf;
        EXPECT_EQ(Text(*document), QString::fromUtf16(c.text)) << c.rtf;
        const auto again = ReadDocument(RtfDocument::Write(*document));
        EXPECT_EQ(Text(*again), Text(*document)) << c.rtf;
    }
}

TEST(RtfDocument, ItemsTakeThePlaceOfTheirPlaceholders)
{
    const auto document = ReadDocument("{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\\f0 ab cd\\par}");
    const QImage picture(4, 4, QImage::Format_RGB32);
    // The blank at position 2 is the placeholder. It is exchanged for one U+FFFC, so the positions
    // of the characters behind it do not move.
    EXPECT_TRUE(TextObjects::PlaceObject(*document, 2, TextObjects::ItemFormat(7, {1440, 720}, picture)));
    EXPECT_FALSE(TextObjects::PlaceObject(*document, 5, TextObjects::ItemFormat(8, {1440, 720})))
        << "a paragraph end holds no placeholder";
    // A position beyond the end is refused as well, and the text check below shows that neither
    // refusal changed anything.
    EXPECT_FALSE(TextObjects::PlaceObject(*document, 99, TextObjects::ItemFormat(8, {1440, 720})));
    EXPECT_EQ(Text(*document), QString::fromUtf16(u"ab\uFFFCcd"));

    QTextCursor cursor(document.get());
    // A cursor reports the format of the character before it, so position 3 reads the object at
    // position 2.
    cursor.setPosition(3);
    const QTextCharFormat item = cursor.charFormat();
    EXPECT_EQ(TextObjects::ItemId(item), 7u);
    EXPECT_EQ(FontFaceOf(item).family, "Arial") << "the object keeps the placeholder's font";
    const qreal dpi = TextResolution(*document).x();
    // 1440 by 720 twips is one inch by half an inch, hence the resolution and half of it below.
    // The 4 by 4 pixels of the picture do not decide the size.
    const QSizeF size = document->documentLayout()->handlerForObject(TextObjects::kItemObject)->intrinsicSize(
        document.get(), 2, item);
    EXPECT_DOUBLE_EQ(size.width(), dpi);
    EXPECT_DOUBLE_EQ(size.height(), dpi / 2);

    EXPECT_EQ(RtfToPlainText(RtfDocument::Write(*document)), "ab cd") << "the stored text keeps a placeholder";
}

TEST(RtfDocument, ATextReadIntoATextEditIsLaidOutWhole)
{
    QTextEdit edit;
    edit.resize(400, 200);
    // The editor is shown before the text is read, so its layout is already in use when the
    // document changes underneath it.
    edit.show();
    RtfDocument::Read(QStringLiteral("{\\rtf1 one line}"), *edit.document());
    // Pending layout and paint events run first, then grab paints the viewport. A paragraph
    // without lines after that would be invisible to the user.
    QCoreApplication::processEvents();
    edit.viewport()->grab();
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        EXPECT_GT(block.layout()->lineCount(), 0) << "paragraph " << block.blockNumber() << " is shown";
}

// ---- Damaged and hostile texts ----

TEST(RtfDocument, DamagedAndHostileTextsEndWithWhatWasRead)
{
    // A reader that called itself for each group could run out of stack here. The expected "ab"
    // drops the "x" at the bottom but keeps the "b", so braces have to be counted even where the
    // content is no longer taken.
    const QString deep = "{\\rtf1 a" + QString(100000, u'{') + "x" + QString(100000, u'}') + "b}";
    struct Case {
        QString rtf;
        const char16_t* text;
    };
    const Case cases[] = {
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\b bold te", u"bold te"},
        {"{\\rtf1 a}}}b{c}", u"a"},
        {deep, u"ab"},
        {"{\\rtf1 a\\bin2147483647 xyz}", u"a"},
        {"{\\rtf1 a\\bin99999999999999999999 xyz}", u"a"},
        {"{\\rtf1 a\\bin-5 b}", u"ab"},
        {"{\\rtf1 \\'zz\\'4", u"zz"},
        {"{\\rtf1 \\uc2147483647\\u65 abc}d}", u"A"},
        {"{\\rtf1 \\u-1?\\u99999?x}", u"\uFFFFx"},
        {"{\\rtf1 a{\\pict 0102", u"a"},
        {"{\\rtf1 a{obj\\pict 0102}b}", u"aobjb"},
        {"{\\rtf1 a{{}\\pict 0102}b}", u"ab"},
        {"{\\rtf1 a{\\-\\pict 0102}b}", u"ab"},
        {"{\\rtf1 a{\\*\\pict 0102}b}", u"a\uFFFCb"},
        {"{\\rtf1{\\fonttbl{\\f0\\fcharset2 Sym;}}a{\\fonttbl{\\f0\\fcharset0 Arial;}}b\\'07}", u"\uF061b\u0007"},
        {"{\\rtf1 a{\\object{\\*\\objdata 0102}", u"a"},
        {"{\\rtf1\\f999\\cf999\\highlight-1\\fs999999999\\li-2147483648 x}", u"x"},
        {"{\\rtf1{\\fonttbl{\\f0{\\*\\panose 0203}Arial", u""},
        {"{\\rtf1{\\colortbl\\red99999;\\green-4", u""},
        {"{\\rtf1{\\*\\pn\\pnlvlbody\\pnstart-9{\\pntxta", u""},
        {"{\\rtf1 a\\", u"a"},
        {"}}}", u""},
        {"", u""},
    };
    for (const Case& c : cases) {
        const auto document = ReadDocument(c.rtf);
        EXPECT_EQ(Text(*document), QString::fromUtf16(c.text)) << c.rtf.left(80).toStdString();
        // Whatever could be rescued must form an orderly text of its own: reading the output and
        // writing it again may not change it any further.
        const QString written = RtfDocument::Write(*document);
        EXPECT_EQ(RtfDocument::Write(*ReadDocument(written)), written) << c.rtf.left(80).toStdString();
    }
}

TEST(RtfDocument, NumbersOfAHostileTextAreBounded)
{
    std::string rtf = "{\\rtf1\\pard";
    // A thousand stops are offered and 32 are kept, as the count below shows.
    for (int i = 0; i < 1000; ++i)
        rtf += "\\tx" + std::to_string(i * 10);
    rtf += "\\fs99999\\li99999999\\sl-99999999 x}";
    const auto document = ReadDocument(Q(rtf));
    const QTextBlockFormat f = document->begin().blockFormat();
    const qreal dpi = TextResolution(*document).x();
    EXPECT_EQ(TabStops(f).size(), 32);
    // 31680 twips are 22 inches, the limit that the indent of 99999999 is cut to.
    EXPECT_EQ(LayoutToTwips(f.leftMargin(), dpi), 31680);
    // A negative \sl without \slmult1 asks for an exact line height, so the type is fixed rather
    // than proportional.
    EXPECT_EQ(f.lineHeightType(), QTextBlockFormat::FixedHeight);
    // \fs99999 would be 49999.5 points, and the size is held at 1638.
    EXPECT_EQ(document->begin().begin().fragment().charFormat().fontPointSize(), 1638);
}

// An empty group before a picture word: the word does not open the group around it, so the text
// read before it is not kept a second time as a picture.
TEST(RtfDocument, AnEmptyGroupBeforeAPictureDoesNotGrowTheText)
{
    // VELMARO_TEST_DATA is a string literal supplied by the build, which the compiler joins with
    // the file name.
    QFile file(QStringLiteral(VELMARO_TEST_DATA "/empty-group-before-picture.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The case depends on the exact bytes. The size check notices a file that was changed on the
    // way, for instance by an added line end.
    ASSERT_EQ(bytes.size(), 10);
    const auto first = ReadDocument(CodePage1252::Decode(bytes));
    EXPECT_EQ(Text(*first), ";");
    const QString written = RtfDocument::Write(*first);
    // A \pict in the output would mean that the group was kept as a picture, and the text could
    // then grow with each reading and writing.
    EXPECT_FALSE(written.contains(QStringLiteral("\\pict"))) << written.toStdString();
    const auto second = ReadDocument(written);
    EXPECT_EQ(Text(*second), ";");
    EXPECT_EQ(RtfDocument::Write(*second), written);
}

TEST(RtfDocument, EveryTruncationOfAFixtureReadsAndWritesStably)
{
    for (const QString& fixture : {Q(kChapter), Q(kObjects), Q(kCharacters)}) {
        // The range takes in both the empty text and the whole fixture, and the cuts between fall
        // inside control words, escapes, groups and binary data.
        for (qsizetype length = 0; length <= fixture.size(); ++length) {
            const auto document = ReadDocument(fixture.left(length));
            const QString written = RtfDocument::Write(*document);
            // Even a document read from nothing is written as RTF, so the output can always go
            // back through the reader.
            ASSERT_TRUE(IsRichText(written));
            // Only stability is asked here, not a certain text. ASSERT stops at the first length
            // that fails, which the message names, instead of repeating the failure for hundreds
            // of neighbouring cuts.
            ASSERT_EQ(RtfDocument::Write(*ReadDocument(written)), written) << length;
        }
    }
}

} // namespace
