// The sizes pages are laid out with on the printer: the page within its margins, the print
// tablature pitch, the spacing units, the foot reserve and the stretch.
#include "pages/PageFixtures.h"

#include "pages/engine/PageGeometry.h"
#include "pages/engine/PageStretch.h"
#include "pages/engine/PrintMetrics.h"
#include "platform/gui/device-context/InformationContext.h"
#include "render/layout/LyricsFont.h"

#include <gtest/gtest.h>

namespace {
using namespace page_test;

// Sizes are in thousandths of an inch and heights downwards are negative. Twelve points are 166.7,
// seven tenths of that 116.7, and the fraction is dropped: -116. Sizes of 0 and below count as 12
// points.
TEST(PrintMetrics, TheTablaturePitchIsSevenTenthsOfTheSizeOrTheLuteFontsAscent)
{
    auto doc = MakeDocument();
    doc->tablatureFont.faceName = QStringLiteral("Liberation Serif");
    for (const auto& [points, pitch] : std::vector<std::pair<int, int>>{{12, -116}, {20, -194}, {0, -116}, {-3, -116}}) {
        doc->tablatureFont.size = points;
        const PrintPitch print = ComputePrintPitch(*doc);
        EXPECT_EQ(print.tabPitch, pitch) << points << " points";
        EXPECT_FALSE(print.luteTablatureFont);
    }
    // With this face the seven tenths no longer apply; the pitch comes from the font itself.
    doc->tablatureFont.faceName = QStringLiteral("Velmaro Lumastrel");
    doc->tablatureFont.size = 12;
    const PrintPitch lute = ComputePrintPitch(*doc);
    EXPECT_TRUE(lute.luteTablatureFont);
    // The height -167 is twelve points in thousandths of an inch, so the font measured here has
    // the size set above.
    const Font font(FontDescription(doc->tablatureFont, -167));
    EXPECT_EQ(lute.tabPitch, -font.Metrics().ascent);
}

// The unit grows with the product of both arguments, and the fraction goes only at the end: 200
// with 1200 is six times 100 with 400 and gives 944, where six times the shortened 157 would be
// 942.
TEST(PrintMetrics, TheSpacingUnitCarriesTheNoteSpacingOnce)
{
    EXPECT_EQ(PrintSpacingUnit(100, 400), 157);
    EXPECT_EQ(PrintSpacingUnit(50, 400), 78);
    EXPECT_EQ(PrintSpacingUnit(200, 1200), 944);
    EXPECT_EQ(PrintSpacingUnit(0, 400), 1) << "no width divides by 0";
    EXPECT_EQ(PrintSpacingUnit(100, 0), 1);

    auto doc = MakeDocument();
    // 800 at a note spacing of 50 percent is the same as 400 at 100 percent, hence 157. Applying
    // the percentage twice would leave 200 and a unit of 78.
    AddSection(*doc, u"T", 4).minimumSpacing = 800;
    doc->noteSpacing = 50;
    ScriptedContent content;
    PageEngine engine(*doc, content);
    engine.Repaginate();
    EXPECT_EQ(engine.PrintSpacingUnit(0), 157) << "the document's note spacing applies once";
    EXPECT_DOUBLE_EQ(content.systems.back().spacingUnit, 157.0) << "a ragged last system keeps the unit";
}

TEST(PrintMetrics, ThePageLiesWithinTheMarginsLessWhatThePrinterCannotPrint)
{
    auto doc = MakeDocument();
    InformationContext printer(format_test::PrinterDevice());
    // Margins are tenths of a millimetre: 254 is one inch, 600 dots, less the 100 unprintable dots
    // is 500 dots, or 833 thousandths of an inch.
    doc->leftMargin = 254;
    doc->topMargin = 127;
    doc->rightMargin = 508;
    doc->bottomMargin = -1;
    const PageGeometry geometry = ComputePageGeometry(printer, *doc);
    // 600 dots per inch, 100 unprintable dots on every side: the margins are 500, 200, 1100 and
    // 0 printable dots.
    EXPECT_EQ(geometry.page.left, 833);
    // Negative because y falls down the page: 200 of 600 dots are a third of an inch.
    EXPECT_EQ(geometry.page.top, -333);
    EXPECT_EQ(geometry.page.right, 6100);
    EXPECT_EQ(geometry.page.bottom, -11357) << "the printer's least margin";
    // The right margin is 600 dots wider than the left one, which is one inch or 1000 units. Even
    // pages are shifted by it to 1833, odd pages keep 833.
    EXPECT_EQ(geometry.bindingOffset, 1000);
    EXPECT_EQ(geometry.EdgesOf(2, true).left, geometry.page.left + geometry.bindingOffset);
    EXPECT_EQ(geometry.EdgesOf(3, true).left, geometry.page.left);
    EXPECT_EQ(geometry.thinLine, 2);

    // 300 mm on each side is more than the paper has, so the right edge would end up left of the
    // left edge; it is held at the left edge instead.
    doc->leftMargin = doc->rightMargin = 3000;
    const PageGeometry narrow = ComputePageGeometry(printer, *doc);
    EXPECT_EQ(narrow.page.right, narrow.page.left) << "margins wider than the paper leave no width, not a turned page";
}

// The steps build on one document. Footnote and page number share the same room, so the larger
// counts, not the sum: 167, not 278. A page number on top needs none at the foot.
TEST(PrintMetrics, TheFootKeepsRoomForTheFootnoteAndThePageNumber)
{
    auto doc = MakeDocument();
    EXPECT_EQ(FootReserve(*doc), 0);
    doc->footnoteText = QStringLiteral("Edition");
    EXPECT_EQ(FootReserve(*doc), 111) << "eight points";
    doc->firstPageNumber = 1;
    EXPECT_EQ(FootReserve(*doc), 167) << "the twelve-point page number is larger";
    doc->pageNumberOnTop = 1;
    EXPECT_EQ(FootReserve(*doc), 111);
}

// The gap factor is 1 plus the extra room divided by all gaps together: 1 + 400 / (2 * 100) = 3.
// For -300 this gives -0.5, which is held at 0. One system or a gap of 0 would divide by zero and
// yields 1.
TEST(PrintMetrics, TheStretchIsOneWhereThereIsNothingToSpread)
{
    EXPECT_DOUBLE_EQ(PageStretch::Factor(300, 200), 1.5);
    EXPECT_DOUBLE_EQ(PageStretch::Factor(300, 0), 1.0);
    EXPECT_DOUBLE_EQ(PageStretch::GapFactor(400, 3, 100), 3.0) << "two gaps of 100 share 400 more";
    EXPECT_DOUBLE_EQ(PageStretch::GapFactor(-100, 3, 100), 0.5);
    EXPECT_DOUBLE_EQ(PageStretch::GapFactor(-300, 3, 100), 0.0) << "never one system over another";
    EXPECT_DOUBLE_EQ(PageStretch::GapFactor(400, 1, 100), 1.0) << "a single system";
    EXPECT_DOUBLE_EQ(PageStretch::GapFactor(400, 3, 0), 1.0) << "no gap";
}

} // namespace
