#include "dialogs/DialogTesting.h"

#include "dialogs/page-layout/PageLayoutOptions.h"

namespace {

class PageLayoutOptionsTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_TRUE(doc.OnNewDocument());
    }

    CVelmaroDoc doc;
};

TEST_F(PageLayoutOptionsTest, EveryDistanceOfItsRangeComesBackToTheDocumentUnchanged)
{
    // Pointers to members let one loop serve the four int fields. The gap between title and
    // subtitle is a quint8 and needs the loop of its own below.
    const struct {
        const char* name;
        int CVelmaroDoc::*field;
        int max;
    } distances[] = {
        {"gap between systems", &CVelmaroDoc::gapBetweenSystems, 1000},
        {"gap between staff and lyrics", &CVelmaroDoc::gapStaffToLyrics, 100},
        {"gap between title and staff", &CVelmaroDoc::gapTitleToStaff, 5000},
        {"gap between free text and footnotes", &CVelmaroDoc::gapTextToFootnotes, 300},
    };
    for (const auto& d : distances) {
        // Every whole value is tried because a float cannot hold most of the scaled values
        // exactly; a conversion that cut off instead of rounding could come back one too low.
        for (int value = 0; value <= d.max; ++value) {
            doc.*d.field = value;
            PageLayoutOptions::FromDocument(doc).ToDocument(doc);
            // An assertion, so that a broken conversion stops at its first value instead of
            // reporting thousands.
            ASSERT_EQ(doc.*d.field, value) << d.name;
        }
    }
    for (int gap = 0; gap <= 200; ++gap) {
        doc.gapTitleToSubtitle = quint8(gap);
        PageLayoutOptions::FromDocument(doc).ToDocument(doc);
        ASSERT_EQ(doc.gapTitleToSubtitle, gap);
    }
}

TEST_F(PageLayoutOptionsTest, DistancesAreShownInTheSheetsUnitsAndRoundedBack)
{
    doc.gapBetweenSystems = 125; // tenths of a millimetre
    doc.gapStaffToLyrics = 35;
    doc.gapTitleToStaff = 1550; // hundredths of a millimetre
    doc.gapTextToFootnotes = 72;
    PageLayoutOptions options = PageLayoutOptions::FromDocument(doc);
    EXPECT_FLOAT_EQ(options.gapBetweenSystems, 1.25f); // centimetres
    EXPECT_FLOAT_EQ(options.gapStaffToLyrics, 3.5f);   // millimetres
    EXPECT_FLOAT_EQ(options.gapTitleToStaff, 15.5f);
    EXPECT_FLOAT_EQ(options.gapTextToFootnotes, 7.2f);

    // Each value falls between two stored units: 1.234 cm is 123.4 tenths of a millimetre and
    // becomes 123, while 3.56 mm is 35.6 and goes up to 36.
    options.gapBetweenSystems = 1.234f;
    options.gapStaffToLyrics = 3.56f;
    options.gapTitleToStaff = 15.554f;
    options.gapTextToFootnotes = 7.24f;
    options.ToDocument(doc);
    EXPECT_EQ(doc.gapBetweenSystems, 123);
    EXPECT_EQ(doc.gapStaffToLyrics, 36);
    EXPECT_EQ(doc.gapTitleToStaff, 1555);
    EXPECT_EQ(doc.gapTextToFootnotes, 72);
}

TEST_F(PageLayoutOptionsTest, EveryOtherFieldIsCarriedAsItIs)
{
    doc.pageNumberString = QStringLiteral("- # -");
    doc.footnoteText = QStringLiteral("Edited from the manuscript");
    doc.titleFont.SetFaceName(QStringLiteral("Liberation Serif"));
    doc.titleFont.size = 20;
    doc.titleFont.height = -278;
    doc.titleFont.italic = 1;
    doc.composerFont.size = 11;
    doc.staffFont.charSet = 161;
    doc.noteSpacing = 140;
    doc.systemsPerPage = 7;
    doc.pageBlankPercent = 12;
    doc.notationFontSize = 9;
    doc.notesFontSize = 7;
    doc.firstPageNumber = -3;
    doc.pageNumberSize = 10;
    doc.pageNumberPosition = -1;
    doc.pageNumberOnTop = 1;
    doc.breakStavesAtLastBar = 1;
    doc.systemsAligned = 1;
    doc.footnoteFirstPageOnly = 1;
    doc.editorialLetters = 1;
    doc.editorialNotesAtEnd = 1;
    doc.footnoteLeft = 0;
    doc.equalSpacing = 1;
    doc.notationBold = 1;
    doc.tablatureColor = 0x00336699;

    const PageLayoutOptions options = PageLayoutOptions::FromDocument(doc);
    EXPECT_EQ(options.notesFont, doc.composerFont) << "the notes font is the composer's";
    CVelmaroDoc copy;
    ASSERT_TRUE(copy.OnNewDocument());
    options.ToDocument(copy);
    EXPECT_EQ(PageLayoutOptions::FromDocument(copy), options);
    EXPECT_EQ(copy.titleFont, doc.titleFont);
    EXPECT_EQ(copy.tablatureColor, doc.tablatureColor);
    EXPECT_EQ(copy.firstPageNumber, -3);
}

TEST(NotationSizeClamp, KeepsWithinSixPointsOfTheTablatureAndWithinSixToSixteen)
{
    // The size is first brought within 6 of the tablature size and then into 6 to 16, and the
    // second limit has the last word. For {12, 30} the first step raises 12 to 24 and the second
    // lowers it to 16. For {3, 4} the first step changes nothing, as 3 lies between -2 and 10, and
    // the second gives 6.
    const struct {
        int notation;
        int tablature;
        int stored;
    } cases[] = {
        {20, 12, 16}, // 12 + 6 = 18, then the upper limit
        {16, 14, 16}, // the tablature size stored with it counts, not the one before
        {16, 8, 14},
        {12, 30, 16}, // any size becomes 16 beside a large tablature
        {6, 14, 8},
        {5, 8, 6},
        {3, 4, 6},
        {11, 12, 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClampNotationSize(c.notation, c.tablature), c.stored) << c.notation << " with " << c.tablature;
}

} // namespace
