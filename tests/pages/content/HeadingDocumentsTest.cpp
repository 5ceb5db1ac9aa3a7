// A section's heading lines on the page: laid out in their document fonts with the fonts' effects,
// a rich one keeping its own besides; laid out again when the heading changes.
#include "pages/PageFixtures.h"

#include "pages/content/DocumentPageContent.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "render/layout/PageUnits.h"

#include <QFontInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
using namespace page_test;

struct Heading {
    QString text;
    QTextCharFormat format;
    Qt::Alignment alignment;
    DcRect box;
};

// The headings drawn on a document's first page, in the order drawn.
std::vector<Heading> HeadingsOf(PageEngine& engine)
{
    std::vector<Heading> headings;
    for (const DcCall& call : RecordPage(engine, 1)->CallsOf(DcOp::DrawTextRange)) {
        const QTextBlock block = call.document->begin();
        headings.push_back({call.text, block.begin().fragment().charFormat(), block.blockFormat().alignment(),
                            {call.args[0], call.args[1], call.args[2], call.args[3]}});
    }
    return headings;
}

struct Headings : ::testing::Test {
    Headings()
    {
        doc->titleFont.weight = 700;
        doc->titleFont.italic = 1;
        doc->titleFont.underline = 1;
        doc->titleFont.strikeOut = 1;
    }
    std::unique_ptr<CVelmaroDoc> doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"T", 2, 4, QStringLiteral("Lachrimae"));
    DocumentPageContent content{*doc};
    PageEngine engine{*doc, content};
};

TEST_F(Headings, APlainHeadingTakesTheFontsEffects)
{
    section.composer = QStringLiteral("John Dowland");
    engine.Repaginate();
    const auto headings = HeadingsOf(engine);
    ASSERT_EQ(headings.size(), 2u);
    const Heading& title = headings[0];
    EXPECT_EQ(title.text, "Lachrimae");
    EXPECT_EQ(RichTextFormats::FontFaceOf(title.format).family, "Liberation Serif");
    EXPECT_EQ(title.format.fontPointSize(), 24);
    EXPECT_EQ(title.format.fontWeight(), 700);
    EXPECT_TRUE(title.format.fontItalic());
    EXPECT_TRUE(title.format.fontUnderline());
    EXPECT_TRUE(title.format.fontStrikeOut());
    EXPECT_EQ(title.alignment, Qt::AlignHCenter);
    EXPECT_EQ(title.box.left, engine.Geometry().page.left);
    EXPECT_EQ(title.box.right, engine.Geometry().page.right);
    EXPECT_EQ(title.box.top - title.box.bottom, section.headingHeights[0]) << "drawn as high as it measured";

    const Heading& composer = headings[1];
    EXPECT_EQ(composer.text, "John Dowland");
    EXPECT_EQ(composer.format.fontPointSize(), 14);
    EXPECT_FALSE(composer.format.fontItalic());
    EXPECT_EQ(composer.alignment, Qt::AlignRight) << "opposite a centred title";
}

// A rich heading (as the Section page stores one) takes the font's face and size, and its weight,
// slant, underline and strike-out too; its own colour, and its own bold where the font is not bold,
// stay.
TEST_F(Headings, ARichHeadingTakesTheFontsFaceSizeAndEffectsAndKeepsItsOwn)
{
    section.title = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Liberation Sans;}}"
                                   "{\\colortbl ;\\red128\\green0\\blue0;}\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs36 "
                                   "Lachrimae\\cf0\\b0  Pavan\\par}");
    doc->titleFont.weight = 400;
    engine.Repaginate();
    const auto headings = HeadingsOf(engine);
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_EQ(headings[0].text, "Lachrimae Pavan");
    // The format of the title's character at a position, as the page draws it.
    const auto formatAt = [this](int position) {
        const auto page = RecordPage(engine, 1);
        const std::vector<DcCall> texts = page->CallsOf(DcOp::DrawTextRange);
        if (texts.empty())
            return QTextCharFormat();
        const QTextBlock block = texts[0].document->findBlock(position);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().contains(position))
                return it.fragment().charFormat();
        }
        return QTextCharFormat();
    };
    for (const int position : {0, 10}) {
        const QTextCharFormat format = formatAt(position);
        EXPECT_EQ(RichTextFormats::FontFaceOf(format).family, "Liberation Serif") << position << ": the font's face";
        EXPECT_EQ(format.fontPointSize(), 24) << position << ": the font's size";
        EXPECT_TRUE(format.fontItalic()) << position;
        EXPECT_TRUE(format.fontUnderline()) << position;
        EXPECT_TRUE(format.fontStrikeOut()) << position;
    }
    EXPECT_EQ(formatAt(0).fontWeight(), QFont::Bold) << "its own bold";
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(128, 0, 0)) << "its own colour";
    EXPECT_EQ(formatAt(10).fontWeight(), QFont::Normal);

    // Bold Italic, as the Fonts page stores it: the whole title, in the face's bold italic.
    doc->titleFont.weight = 700;
    doc->titleFont.underline = doc->titleFont.strikeOut = 0;
    const QTextCharFormat pavan = formatAt(10);
    EXPECT_EQ(pavan.fontWeight(), QFont::Bold);
    EXPECT_FALSE(pavan.fontUnderline());
    const QFontInfo face(pavan.font());
    EXPECT_TRUE(face.bold() && face.italic()) << face.styleName().toStdString();
}

TEST_F(Headings, AHeadingIsLaidOutAgainWhenItChanges)
{
    engine.Repaginate();
    ASSERT_EQ(HeadingsOf(engine).size(), 1u);
    section.title = QStringLiteral("Semper Dowland semper dolens");
    section.headingHeights.fill(CPiece::kMeasureHeading);
    doc->titleAlignment = 0;
    engine.Repaginate();
    auto headings = HeadingsOf(engine);
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_EQ(headings[0].text, "Semper Dowland semper dolens");
    EXPECT_EQ(headings[0].alignment, Qt::AlignLeft);

    doc->titleFont.italic = 0;
    headings = HeadingsOf(engine);
    EXPECT_FALSE(headings[0].format.fontItalic()) << "a changed font lays the heading out again";

    section.title = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24\\par}");
    section.headingHeights.fill(CPiece::kMeasureHeading);
    engine.Repaginate();
    EXPECT_TRUE(HeadingsOf(engine).empty()) << "a heading without characters takes no room";
    EXPECT_EQ(section.headingHeights[0], 0);
}

} // namespace
