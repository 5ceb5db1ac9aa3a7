// A section's heading lines on the page: laid out in their document fonts, a plain heading with
// the font's effects, a rich one with its own; laid out again when the heading changes.
#include "pages/PageFixtures.h"

#include "pages/content/DocumentPageContent.h"
#include "platform/gui/RichTextFormats.h"
#include "render/PageUnits.h"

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

TEST_F(Headings, ARichHeadingKeepsItsOwnEffectsAndTakesTheFontsFaceAndSize)
{
    section.title = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Liberation Sans;}}"
                                   "{\\colortbl ;\\red128\\green0\\blue0;}\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs36 "
                                   "Lachrimae\\cf0\\b0\\par}");
    doc->titleFont.weight = 400;
    doc->titleFont.italic = 0;
    engine.Repaginate();
    const auto headings = HeadingsOf(engine);
    ASSERT_EQ(headings.size(), 1u);
    const QTextCharFormat& format = headings[0].format;
    EXPECT_EQ(headings[0].text, "Lachrimae");
    EXPECT_EQ(format.fontWeight(), QFont::Bold) << "its own bold";
    EXPECT_EQ(format.foreground().color(), QColor(128, 0, 0)) << "its own colour";
    EXPECT_FALSE(format.fontStrikeOut()) << "not the font's strike-out";
    EXPECT_EQ(RichTextFormats::FontFaceOf(format).family, "Liberation Serif") << "the font's face";
    EXPECT_EQ(format.fontPointSize(), 24) << "the font's size";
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
