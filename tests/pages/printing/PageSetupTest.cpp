// The page setup's values from a document and its printer, and what it stores back: margins kept
// at the printer's least on every side, the same paper within 0.1 mm, margins in tenths of a
// millimetre.
#include "model/document/VelmaroDoc.h"
#include "pages/printing/PageSetup.h"

#include <gtest/gtest.h>

namespace {

// Printer settings for a paper of the user's own size, in tenths of a millimetre: 2100 by 2970 is
// 210 x 297 mm.
PrinterSettings UserPaper(qint16 width, qint16 length, qint16 orientation = PrinterSettings::kPortrait)
{
    PrinterSettings printer;
    printer.paperSize = PaperCode::kUserDefined;
    printer.paperWidth = width;
    printer.paperLength = length;
    printer.orientation = orientation;
    return printer;
}

// The document keeps its margins in tenths of a millimetre and the setup in hundredths, so the
// values are converted before they are compared with the printer's least: 10 becomes 100 and is
// raised to 500, while 200 becomes 2000 and stays above 700.
TEST(PageSetup, MarginsBelowThePrintersLeastAreRaisedOnAllFourSides)
{
    CVelmaroDoc doc;
    doc.paperSize = PaperCode::kA4;
    doc.leftMargin = 10;
    // An unset margin comes out as the printer's least value, 600 here.
    doc.topMargin = CVelmaroDoc::kUnsetMargin;
    doc.rightMargin = 200;
    doc.bottomMargin = 5;
    doc.mirroredMargins = 1;
    const QMargins least(500, 600, 700, 800);
    const PageSetupValues values = PageSetupValuesFor(doc, PrinterSettings(), least);
    EXPECT_EQ(values.margins, QMargins(500, 600, 2000, 800)) << "the top and bottom too";
    EXPECT_EQ(values.minMargins, least);
    EXPECT_EQ(values.paperCode, PaperCode::kA4);
    EXPECT_EQ(values.paperSize, QSize(21000, 29700)) << "standing in portrait";
    EXPECT_EQ(values.orientation, 0);
    EXPECT_EQ(values.switchLateralMargins, 1);

    // Landscape changes the orientation alone; the paper's size is still given standing upright.
    doc.orientation = 1;
    EXPECT_EQ(PageSetupValuesFor(doc, PrinterSettings(), least).paperSize, QSize(21000, 29700));
    EXPECT_EQ(PageSetupValuesFor(doc, PrinterSettings(), least).orientation, 1);
}

// The paper counts as another one only from a difference of two tenths: 2101 against 2100 is
// ignored, 2972 against 2970 is taken. If it is not taken, the document keeps its paper and its
// orientation.
TEST(PageSetup, APaperWithinATenthOfAMillimetreIsTheSamePaper)
{
    struct Case {
        const char* fault;
        PrinterSettings after;
        bool taken;
    };
    const PrinterSettings before = UserPaper(2100, 2970);
    const Case cases[] = {
        {"the same paper", UserPaper(2100, 2970), false},
        {"0.1 mm wider counts as unchanged", UserPaper(2101, 2970), false},
        {"0.2 mm longer is another paper", UserPaper(2100, 2972), true},
        {"landscape", UserPaper(2100, 2970, PrinterSettings::kLandscape), true},
        {"another paper code", [] {
             // Default settings with just the paper code replaced.
             PrinterSettings a4;
             a4.paperSize = PaperCode::kA4;
             return a4;
         }(), true},
    };
    for (const Case& c : cases) {
        CVelmaroDoc doc;
        doc.paperSize = before.paperSize;
        doc.paperWidth = before.paperWidth;
        doc.paperLength = before.paperLength;
        EXPECT_EQ(TakePaper(doc, before, c.after), c.taken) << c.fault;
        EXPECT_EQ(doc.paperSize, c.taken ? c.after.paperSize : before.paperSize) << c.fault;
        // The printer's orientation counts one higher than the document's, where 0 is portrait and
        // 1 landscape.
        EXPECT_EQ(doc.orientation, c.taken ? c.after.orientation - 1 : 0) << c.fault;
    }
}

TEST(PageSetup, TheChosenMarginsAndPaperAreStoredInTheirUnits)
{
    CVelmaroDoc doc;
    PageSetupValues chosen;
    // The left margin shows that the conversion cuts off: 2009 hundredths are 200.9 tenths and are
    // stored as 200, not 201.
    chosen.margins = QMargins(2009, 1500, 1000, 2540);
    chosen.switchLateralMargins = 1;
    chosen.paperCode = PaperCode::kUserDefined;
    chosen.paperSize = QSize(20000, 25000);
    chosen.orientation = 1;
    TakeMargins(doc, chosen);
    EXPECT_EQ(doc.leftMargin, 200);
    EXPECT_EQ(doc.topMargin, 150);
    EXPECT_EQ(doc.rightMargin, 100);
    EXPECT_EQ(doc.bottomMargin, 254);
    EXPECT_EQ(doc.mirroredMargins, 1);
    // The paper goes into printer settings rather than the document, its size again divided by
    // ten: 20000 becomes 2000.
    const PrinterSettings printer = PrinterWithPaper(PrinterSettings(), chosen);
    EXPECT_EQ(printer.paperSize, PaperCode::kUserDefined);
    EXPECT_EQ(printer.paperWidth, 2000);
    EXPECT_EQ(printer.paperLength, 2500);
    EXPECT_EQ(printer.orientation, PrinterSettings::kLandscape);
}

} // namespace
