/*
 * Checks how the view maps logical units to device pixels, and which measurements its layout takes
 * from that mapping. Each test builds a document, opens a window on it and then either passes the
 * fixture's device context through OnPrepareDC or reads the page rectangle, scroll range and
 * column spacing the view has worked out. Scroll mode and printing use thousandths of an inch,
 * while page mode on screen stretches the page into ClientRect. Profile settings are written
 * before the window opens, and page mode is switched on afterwards.
 */
#include "view/ViewFixture.h"

#include "model/sections/StaffAttributes.h"
#include "pages/engine/PageEngine.h"
#include "platform/services/Profile.h"
#include "platform/gui/device-context/InformationContext.h"
#include "render/layout/LyricsFont.h"

#include <QScrollBar>

namespace {

const QString kDefaults = QStringLiteral("Defaults");

struct Mapping : ViewFixture {
    // A device context of the screen, its viewport origin moved away from 0.
    InformationContext dc{DeviceInfo{}};
    // Two different values other than 0 let a reset origin or swapped axes show up in the
    // converted points.
    Mapping() { dc.SetViewportOrg(5, 7); }
};

TEST_F(Mapping, ScrollModeIsThousandthsOfAnInchWithTheOriginsKept)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    view->OnPrepareDC(dc);
    EXPECT_EQ(dc.GetMapMode(), MapMode::HiEnglish);
    EXPECT_EQ(dc.GetViewportOrg(), QPoint(5, 7));
    // At 96 pixels to the inch, 1000 units give 1000 x 96 / 1000 = 96 pixels. Logical y grows
    // upwards, so -1000 lands below the origin, and the viewport origin (5, 7) is added last.
    EXPECT_EQ(dc.LPtoDP(QPoint(1000, -1000)), QPoint(5 + 96, 7 + 96)) << "an inch right and down";
    EXPECT_EQ(dc.GetBkMode(), BkMode::Opaque) << "only printing sets the drawing state";
}

TEST_F(Mapping, PrintingGetsBlackTextAndGlyphAlignmentAlsoInPageMode)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    // Any colour but black will do: the check for kBlack then passes only if OnPrepareDC sets the
    // colour itself.
    dc.SetTextColor(ColorRef(0x0000FF));
    // The second argument marks printing, and it outranks page mode: the mapping stays in
    // thousandths of an inch instead of becoming anisotropic.
    view->OnPrepareDC(dc, true);
    EXPECT_EQ(dc.GetMapMode(), MapMode::HiEnglish);
    EXPECT_EQ(dc.GetTextColor(), kBlack);
    EXPECT_EQ(dc.GetBkMode(), BkMode::Transparent);
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::Baseline | TextAlign::Center);
}

TEST_F(Mapping, PageModeScalesTheFullWidthOfThePageIntoTheWindow)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow(900, 500);
    view->TogglePageMode();
    view->OnPrepareDC(dc);

    const DcRect page = view->ClientRect;
    EXPECT_EQ(page.left, view->ScreenStep);
    EXPECT_EQ(dc.GetMapMode(), MapMode::Anisotropic);
    EXPECT_EQ(dc.GetWindowExt(), QSize(view->PageWidth, view->PageHeight));
    // The negative height turns the y axis round, so that logical y grows upwards as it does in
    // scroll mode.
    EXPECT_EQ(dc.GetViewportExt(), QSize(page.Width(), -page.Height()));
    // The sheet's corner lies at the page's corner; logical (0, 0) at the printable area's.
    const DcRect& margins = view->PrinterMargins;
    EXPECT_EQ(dc.LPtoDP(QPoint(-margins.left, -margins.top)), QPoint(page.left, page.top));
    EXPECT_EQ(dc.GetBkMode(), BkMode::Transparent);
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::Baseline | TextAlign::Center);

    const int windowHeight = view->viewport()->height();
    EXPECT_GT(page.Height(), windowHeight) << "a sheet's full width is taller than a wide window";
    // The scrolled height is the page plus one ScreenStep above it and one below; what the window
    // already shows is taken off.
    EXPECT_EQ(view->verticalScrollBar()->maximum(), page.Height() + 2 * view->ScreenStep - windowHeight);
}

TEST_F(Mapping, FullPageIsCentredAndDoesNotScroll)
{
    Profile::Instance().WriteInt(kDefaults, QStringLiteral("ViewFullPage"), 1);
    MakeDocument(1);
    CVelmaroView* view = OpenWindow(900, 500);
    view->TogglePageMode();
    const DcRect page = view->ClientRect;
    const int right = view->viewport()->width() - view->ScreenStep;
    EXPECT_EQ(page.Height(), view->viewport()->height() - 2 * view->ScreenStep);
    // The spare width is split between the two sides, and an odd number of pixels leaves one side
    // a pixel wider.
    EXPECT_NEAR(page.left - view->ScreenStep, right - page.right, 1);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
}

TEST_F(Mapping, FullPageShowsAWholeLandscapePageInANarrowWindow)
{
    Profile::Instance().WriteInt(kDefaults, QStringLiteral("ViewFullPage"), 1);
    MakeDocument(1);
    Doc().orientation = 1;
    CVelmaroView* view = OpenWindow(500, 700);
    view->TogglePageMode();
    const DcRect page = view->ClientRect;
    EXPECT_EQ(page.left, view->ScreenStep);
    EXPECT_EQ(page.right, view->viewport()->width() - view->ScreenStep) << "the page takes the window's width";
    EXPECT_LT(page.Height(), page.Width()) << "and keeps its landscape shape";
    // PageAspect is height over width. Both sides of the page are whole pixels, so the ratio can
    // only come close to it.
    EXPECT_NEAR(double(page.Height()) / page.Width(), view->PageAspect, 0.01);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
}

TEST_F(Mapping, ThePageIsMeasuredAgainOnceItsWidthIsReset)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    const int width = view->PageWidth;
    // With a width of 0 here, the comparison after the reset would hold even if nothing had been
    // measured.
    ASSERT_GT(width, 0);
    view->PageWidth = 0;
    view->ClientRect = {};
    view->OnPrepareDC(dc);
    EXPECT_EQ(view->PageWidth, width);
    EXPECT_GT(view->ClientRect.Width(), 0);
    EXPECT_EQ(dc.GetMapMode(), MapMode::Anisotropic);
}

// ---- The measure layout through the view ----

TEST_F(Mapping, FormatMeasuresLaysOutOnTheCachedPrinterContext)
{
    MakeDocument(1, 2);
    CPiece& section = Doc().GetSection(0);
    section.AddStaff(StaffAttributes::Tablature);
    CVelmaroView* view = OpenWindow();
    // The address is kept to show that formatting goes on using this same context and does not
    // build another.
    const InformationContext* printer = &view->PrinterContext();

    const auto column = [](int value) {
        BarColumn c = BarColumn::BlankTab();
        c[BarColumn::kRhythmByte] = quint8(value);
        return c;
    };
    CBar& half = section.BarAt(0, 0, 1);
    half.SetColumn(0, column(3));
    CBar& eighths = section.BarAt(1, 0, 1);
    eighths.SetColumn(0, column(5));
    // Columns 1 to 3 get a letter but no rhythm value of their own, so their width has to come
    // from the 5 set on column 0.
    for (int k = 1; k < 4; ++k) {
        eighths.AppendBlankColumn();
        BarColumn c = BarColumn::BlankTab();
        c[BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse)] = 'a';
        eighths.SetColumn(k, c);
    }
    view->FormatMeasures(1, -1);
    EXPECT_EQ(&view->PrinterContext(), printer);
    EXPECT_EQ(&view->PageLayout().PrinterContext(), printer) << "the page layout's context";
    EXPECT_EQ(printer->GetMapMode(), MapMode::HiEnglish);
    // Rhythm value 3 lasts four times as long as value 5, so one column of the upper staff is as
    // wide as the four of the lower staff together. Reading column 3 also shows that the value
    // carries on to columns without one.
    EXPECT_FLOAT_EQ(half.GetColumnWidth(0), 4 * eighths.GetColumnWidth(3));
    EXPECT_FLOAT_EQ(half.GetStartSpace(1), eighths.GetStartSpace(1));
}

TEST_F(Mapping, LyricsAreMeasuredAtTheEditZoom)
{
    // The zoom is twice the document's 12 points, so text measured at the document's size would
    // come out at about half the expected width.
    Profile::Instance().WriteInt(kDefaults, QStringLiteral("EditFontHeight"), 24);
    MakeDocument(1);
    Doc().tablatureFont.size = 12;
    Doc().lyricsFont.size = 12;
    CPiece& section = Doc().GetSection(0);
    // The new staff is added before the old one goes, so the section is never without a staff.
    // Staff 0 is the staff-notation one from then on.
    section.AddStaff(StaffAttributes::StaffNotation);
    section.DeleteStaff(0);
    CBar& bar = section.BarAt(0, 0, 0);
    BarColumn note = BarColumn::BlankStaff();
    // A staff-notation column holds its rhythm as the character '5', where the tablature columns
    // above take the number 5.
    note[BarColumn::kRhythmByte] = '5';
    note[BarColumn::Staff::NoteByte(0)] = 30;
    bar.SetColumn(0, note);
    bar.SetColumnText(0, QStringLiteral("Lamentationes"));
    CVelmaroView* view = OpenWindow();

    const int width = Font(LyricsFontAtEditZoom(Doc(), 24)).Extent(u"Lamentationes").cx;
    // The syllable is centred on its note, so half its width reaches left of the note and needs
    // that much space at the start of the bar, plus one lyrics space. Halving whole numbers
    // accounts for the tolerance.
    EXPECT_NEAR(bar.GetStartSpace(float(view->TabLinePitch)), width / 2 + view->LyricsSpaceWidthZoomed, 1.0);
}

TEST_F(Mapping, PageModeTakesTheSpacingUnitOfThePrintedLine)
{
    MakeDocument(1, 3);
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    // The value is set on the page line alone, so finding it in ViewSpacingUnit shows that
    // formatting in page mode copies the line's unit instead of working one out from the section.
    view->CurrentPageLine->SpacingUnit = 123;
    view->FormatMeasures(-1, 0);
    EXPECT_EQ(view->ViewSpacingUnit.Unit, 123);
}

} // namespace
