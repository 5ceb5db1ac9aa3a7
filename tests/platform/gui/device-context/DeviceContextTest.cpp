/*
 * Checks that device contexts turn logical coordinates, fonts, clips and pens into the same
 * results whatever stands behind them. The recording context keeps its calls for comparison, the
 * information context only measures, and the painter context draws into an image whose pixels are
 * then probed. Most numbers follow from one scale: 1000 logical units are an inch, 96 pixels on
 * the test surfaces, with y growing upwards and so negative down the page. State set on a context
 * stays in force for the calls after it, so the order of the setup lines matters.
 */
#include "platform/services/MulDiv.h"
#include "platform/gui/fonts/GlyphMapping.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/device-context/PainterDeviceContext.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The sign of the height chooses its meaning: negative gives the em size, positive the height of
// the whole cell, ascent plus descent.
LogFont Face(const char* face, int height, int weight = 400)
{
    LogFont lf;
    lf.faceName = QString::fromLatin1(face);
    lf.height = height;
    lf.weight = weight;
    return lf;
}

// Sets only the pixel sizes. The resolution stays at the default of DeviceInfo, which the tests
// below expect to be 96 dots per inch.
DeviceInfo Screen96(QSize pixels = {200, 200})
{
    DeviceInfo info;
    info.pixels = pixels;
    info.physicalPixels = pixels;
    return info;
}

// A white image, a painter on it and a device context in thousandths of an inch, y upwards,
// with the logical origin at the image's top-left corner.
struct Canvas {
    // The resolution is set before the painter and the context are made on the image, so that both
    // start from 96 dpi: 3780 dots a metre * 0.0254 = 96.01.
    explicit Canvas(int size = 96) : image(size, size, QImage::Format_RGB32)
    {
        image.setDotsPerMeterX(3780);  // 96 dpi
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        painter.begin(&image);
        dc.emplace(painter);
        dc->SetMapMode(MapMode::HiEnglish);
    }
    // The context draws through the painter, so it goes first, and the painter ends while its
    // image still exists. A test may already have done both, hence the check for an active
    // painter.
    ~Canvas()
    {
        dc.reset();
        if (painter.isActive())
            painter.end();
    }
    // Rows (device y) that hold ink in the column range.
    bool Ink(int x, int y) const { return qGray(image.pixel(x, y)) < 128; }

    // Declared in order of dependence: members are destroyed in reverse, so the image outlives the
    // painter and the painter outlives the context.
    QImage image;
    QPainter painter;
    std::optional<PainterDeviceContext> dc;
};

TEST(MulDiv, RoundsHalfAwayFromZeroAndFailsWithMinusOne)
{
    struct Case {
        int a, b, c, expected;
    };
    // Halves move away from zero on both sides: 5 * 3 / -2 = -7.5 gives -8, and -1 * 1 / 2 = -0.5
    // gives -1. So -1 can be a true quotient as well as the mark of failure. In the last two rows
    // 2^31 is one more than an int holds, while 0x7FFFFFFE still fits.
    const Case cases[] = {
        {12, 1000, 72, 167},  // 166.67: the edit font height of 12 points
        {10, 1000, 72, 139},
        {1, 1, 2, 1},         {-1, 1, 2, -1},     {5, 3, -2, -8},  {-5, 3, -2, 8},
        {7, 0, 3, 0},         {1, 1, 0, -1},      // division by zero
        {0x40000000, 2, 1, -1},                   // overflow
        {0x3FFFFFFF, 2, 1, 0x7FFFFFFE},
    };
    for (const Case& t : cases)
        EXPECT_EQ(MulDiv(t.a, t.b, t.c), t.expected) << t.a << " * " << t.b << " / " << t.c;
}

TEST(DeviceContextMapping, HighEnglishIsThousandthsOfAnInchWithYUp)
{
    RecordingDeviceContext dc(Screen96());
    EXPECT_EQ(dc.LPtoDP(QPoint(1000, 1000)), QPoint(1000, 1000));  // text mode: one unit a pixel
    dc.SetMapMode(MapMode::HiEnglish);
    // 1000 units are 96 pixels, and -500 units are 48 pixels down, because the y axis is flipped.
    EXPECT_EQ(dc.LPtoDP(QPoint(1000, -500)), QPoint(96, 48));
    EXPECT_EQ(dc.DPtoLP(QPoint(48, 96)), QPoint(500, -1000));
    // The viewport origin is given in device pixels, so logical (0, 0) lands exactly there.
    dc.SetViewportOrg(10, 20);
    EXPECT_EQ(dc.LPtoDP(QPoint(0, 0)), QPoint(10, 20));
    // Extents cannot be changed in a fixed mode.
    dc.SetWindowExt(1, 1);
    EXPECT_EQ(dc.GetWindowExt(), QSize(1000, 1000));
    EXPECT_EQ(dc.GetViewportExt(), QSize(96, -96));
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::LogPixelsY), 96);
}

TEST(DeviceContextMapping, AnisotropicPageScaledIntoAWindow)
{
    // Page-editing mode: an 8500 x 11000 page scaled into 170 x 220 pixels, y upwards, its
    // origin moved to the printable corner.
    RecordingDeviceContext dc(Screen96({400, 400}));
    // The order matters: the anisotropic mode takes over the extents of the mode it replaces, so
    // it is entered from the inch mode.
    dc.SetMapMode(MapMode::HiEnglish);
    dc.SetMapMode(MapMode::Anisotropic);
    EXPECT_EQ(dc.GetWindowExt(), QSize(1000, 1000)) << "starts from the replaced mode's extents";
    dc.SetWindowExt(8500, 11000);
    dc.SetViewportExt(170, -220);
    dc.SetViewportOrg(15, 5);
    // x is 8500 * 170 / 8500 + 15 = 185, and y is -11000 * -220 / 11000 + 5 = 225. The next line
    // goes the other way from the middle of the page.
    EXPECT_EQ(dc.LPtoDP(QPoint(8500, -11000)), QPoint(185, 225));
    EXPECT_EQ(dc.DPtoLP(QPoint(15 + 85, 5 + 110)), QPoint(4250, -5500));
    // Sizes scale by magnitudes: a caret of 116 x -23 units.
    EXPECT_EQ(dc.LPtoDP(QSize(8500, -1100)), QSize(170, -22));
    EXPECT_EQ(dc.DPtoLP(QSize(17, 22)), QSize(850, 1100));
    // A zero extent would divide by zero: refused.
    dc.SetViewportExt(0, 100);
    EXPECT_EQ(dc.GetViewportExt(), QSize(170, -220));
}

TEST(DeviceContextClip, IntersectOffsetSelectAndClipBoxInLogicalUnits)
{
    RecordingDeviceContext dc(Screen96());
    dc.SetMapMode(MapMode::HiEnglish);
    // 200 pixels * 1000 / 96 = 2083.3 units, rounded to 2083.
    EXPECT_EQ(dc.GetClipBox(), (DcRect{0, 0, 2083, -2083})) << "no clip region: the whole surface";
    // The clip coordinates in this test are multiples of 125 units, which is 12 whole pixels, so
    // the box comes back from device pixels without rounding error.
    dc.IntersectClipRect(500, -500, 1500, -1000);
    EXPECT_EQ(dc.GetClipBox(), (DcRect{500, -500, 1500, -1000}));
    // A second rectangle only narrows the clip: the left edge stays at 500, the right one moves in
    // from 1500 to 1000.
    dc.IntersectClipRect(0, 0, 1000, -2000);
    EXPECT_EQ(dc.GetClipBox(), (DcRect{500, -500, 1000, -1000}));
    dc.OffsetClipRgn(250, -250);
    EXPECT_EQ(dc.GetClipBox(), (DcRect{750, -750, 1250, -1250}));
    const std::optional<QRegion> saved = dc.GetClipRgn();
    // Selecting no region lifts the clip altogether, which differs from an empty region that would
    // let nothing through.
    dc.SelectClipRgn(std::nullopt);
    EXPECT_FALSE(dc.GetClipRgn());
    dc.SelectClipRgn(saved);
    EXPECT_EQ(dc.GetClipBox(), (DcRect{750, -750, 1250, -1250}));
    // Offsetting no region leaves no region.
    dc.SelectClipRgn(std::nullopt);
    dc.OffsetClipRgn(100, 100);
    EXPECT_FALSE(dc.GetClipRgn());
}

TEST(DeviceContextClip, OffsetAndItsOppositeCancelUnderAnyOrigin)
{
    // A zoomed window scrolled by an odd amount: the origins fall between device pixels.
    RecordingDeviceContext dc(Screen96());
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(137, -137);
    dc.SetWindowOrg(1234, -567);
    dc.IntersectClipRect(2000, -1000, 5000, -3000);
    const std::optional<QRegion> entry = dc.GetClipRgn();
    // A unit is 0.137 pixel here, so an offset must be rounded without regard to the origin.
    // Taking the difference of two mapped points would fail for 3 in y: 0 maps to -77.68 and 3 to
    // -78.09, both rounded to -78, a shift of 0, but -3 maps to -77.27, rounded to -77, a shift of
    // 1. The region would creep by a pixel.
    for (const int dx : {1, 3, 7, 25, 348, -348, 1001}) {
        dc.OffsetClipRgn(dx, dx);
        dc.OffsetClipRgn(-dx, -dx);
        EXPECT_EQ(dc.GetClipRgn(), entry) << dx;
    }
}

TEST(DeviceContextState, RestoreDcGivesBackEverythingSaved)
{
    RecordingDeviceContext dc;
    const Font entryFont = dc.CurrentFont();
    // The level returned here names this saved state, so that a later RestoreDC can come back to
    // it past any saved after it.
    const int level = dc.SaveDC();
    dc.SetMapMode(MapMode::HiEnglish);
    dc.SelectFont(Font(Face("DejaVu Sans", -100)));
    dc.SelectPen(Pen::Simple(PenStyle::Dash, 7, Rgb(1, 2, 3)));
    dc.SetTextAlign(TextAlign::Baseline | TextAlign::Center);
    dc.SetTextColor(Rgb(255, 0, 0));
    dc.IntersectClipRect(0, 0, 100, -100);
    dc.SaveDC();
    dc.SetBkMode(BkMode::Transparent);
    // -1 undoes only the latest save: the background mode returns to opaque, while the map mode
    // set before that save stays.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetBkMode(), BkMode::Opaque);
    EXPECT_EQ(dc.GetMapMode(), MapMode::HiEnglish);
    EXPECT_TRUE(dc.RestoreDC(level));
    // Compares identity, not description: the very font object selected at the start has to come
    // back.
    EXPECT_TRUE(dc.CurrentFont().IsSameObject(entryFont));
    EXPECT_EQ(dc.CurrentPen(), Pen::Black());
    EXPECT_EQ(dc.GetTextAlign(), 0);
    EXPECT_EQ(dc.GetTextColor(), kBlack);
    EXPECT_FALSE(dc.GetClipRgn());
    EXPECT_EQ(dc.LPtoDP(QPoint(10, 10)), QPoint(10, 10));
    EXPECT_FALSE(dc.RestoreDC(1)) << "nothing saved any more";
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(DeviceContextText, FontsMeasureInLogicalUnitsOnEveryDevice)
{
    // An em of 1000 units. The three devices below differ in resolution, yet their measurements
    // must agree, or a layout made for the printer would not match the screen.
    const Font font(Face("DejaVu Sans", -1000));
    DeviceInfo printer;
    printer.dpiX = printer.dpiY = 600;
    InformationContext ic(printer);
    ic.SetMapMode(MapMode::HiEnglish);
    RecordingDeviceContext recording(Screen96());
    recording.SetMapMode(MapMode::HiEnglish);
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    // This context stays in its initial map mode, unlike the other two. Its measurements must
    // still match, since they follow from the font's height in logical units.
    PainterDeviceContext drawing(painter);
    for (DeviceContext* dc : std::initializer_list<DeviceContext*>{&ic, &recording, &drawing})
        dc->SelectFont(font);

    const TextMetrics metrics = ic.GetTextMetrics();
    EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
    EXPECT_NEAR(metrics.height, 1164, 5) << "DejaVu Sans: ascent + descent = 1.164 em";
    // The internal leading is the part of the cell beyond the em, about 1164 - 1000 = 164.
    EXPECT_EQ(metrics.internalLeading, metrics.height - 1000);
    for (const DeviceContext* dc : std::initializer_list<const DeviceContext*>{&recording, &drawing}) {
        EXPECT_EQ(dc->GetTextExtent(u"Lute"), ic.GetTextExtent(u"Lute"));
        EXPECT_EQ(dc->GetCharABCWidths('f'), ic.GetCharABCWidths('f'));
        EXPECT_EQ(dc->GetTextMetrics().ascent, metrics.ascent);
    }
    // The ABC widths add up to the advance; the extent's height is the cell height.
    for (const int code : {'f', 'W', '.', 'j'}) {
        // A single character's extent has to equal its advance, also for letters such as 'f' and
        // 'j' whose ink may reach outside their own width.
        const QChar c(code);
        EXPECT_EQ(ic.GetCharABCWidths(code).Advance(), ic.GetTextExtent(QStringView(&c, 1)).cx) << char(code);
    }
    EXPECT_EQ(ic.GetTextExtent(u"Lute").cy, metrics.height);
    EXPECT_GT(ic.GetCharABCWidths('W').b, ic.GetCharABCWidths('.').b);
}

TEST(DeviceContextText, PositiveHeightIsTheCellHeight)
{
    // The cell of this face is 1.164 em, so a cell of 1164 asks for an em of 1164 / 1.164 = 1000
    // pixels. The negative height below is taken as the em directly.
    const Font cell(Face("DejaVu Sans", 1164));
    EXPECT_NEAR(cell.Metrics().height, 1164, 3);
    EXPECT_NEAR(cell.QtFont().pixelSize(), 1000, 3);
    EXPECT_EQ(Font(Face("DejaVu Sans", -240)).QtFont().pixelSize(), 240);
}

TEST(DeviceContextText, OutlineFaceNameIsTheFullName)
{
    EXPECT_EQ(Font(Face("DejaVu Sans", -100)).OutlineFaceName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(Font(Face("DejaVu Sans", -100, 700)).OutlineFaceName(), QStringLiteral("DejaVu Sans Bold"));
}

TEST(GlyphMapping, MusicFontsTakeCodesOrdinaryFontsTakeText)
{
    EXPECT_TRUE(Font(Face("Pelagrino", -100)).IsMusicFont());
    EXPECT_FALSE(Font(Face("velmaro tobri", -100)).IsMusicFont()) << "family names compare exactly";
    EXPECT_FALSE(Font(Face("Arial", -100)).IsMusicFont());
    // A music font's code goes into the private use area at 0xF000: 194 is 0xC2 and becomes
    // 0xF0C2. An ordinary font reads the code in the Windows code page, where 0x80 is the euro
    // sign.
    EXPECT_EQ(GlyphMapping::CharacterForCode(194, true), QChar(0xF0C2));
    EXPECT_EQ(GlyphMapping::CharacterForCode(0x80, false), QChar(0x20AC));
    EXPECT_EQ(GlyphMapping::CharacterForCode('t', false), QChar('t'));
    // Text for a music font is first turned back into codes: the euro sign becomes 0x80 again and
    // then 0xF080.
    EXPECT_EQ(GlyphMapping::CharactersFor(u"[\u00C2\u20AC", true), QStringLiteral(u"\uF05B\uF0C2\uF080"));
    EXPECT_EQ(GlyphMapping::CharactersFor(u"tr\u20AC", false), QStringLiteral(u"tr\u20AC"));
}

TEST(RecordingDeviceContext, RecordsCallsWithTheStateInForce)
{
    RecordingDeviceContext dc;
    dc.SetMapMode(MapMode::HiEnglish);
    Font music(Face("Pelagrino", -167));
    dc.SetTextAlign(TextAlign::Baseline | TextAlign::Center);
    {
        // The guards put the earlier font and pen back at the end of the block, and that restoring
        // is itself recorded.
        ScopedFont selected(dc, music);
        dc.TextOut(100, -200, 194);
        dc.TextOut(120, -220, 300);  // no such code: nothing
        ScopedPen pen(dc, Pen::Geometric(PenStyle::Solid, 20, Rgb(0, 0, 255), PenCap::Square));
        dc.MoveTo(0, 0);
        dc.LineTo(10, -10);
        dc.Polyline({{1, 1}, {2, 2}, {3, 1}});
    }
    const Font arial(Face("Arial", -100));
    dc.SelectFont(arial);
    dc.TextOut(5, 6, 0x80);  // an ordinary font reads a code as a code page character

    const std::vector<DrawnText> texts = dc.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The record holds the code as it was passed in, not the private use character that a music
    // font would draw.
    EXPECT_EQ(texts[0].text, QString(QChar(194)));
    EXPECT_EQ(texts[0].at, QPoint(100, -200));
    EXPECT_EQ(texts[0].font, music.Description());
    EXPECT_EQ(texts[0].align, TextAlign::Baseline | TextAlign::Center);
    EXPECT_EQ(texts[1].text, QString(QChar(0x20AC)));
    const Pen square = Pen::Geometric(PenStyle::Solid, 20, Rgb(0, 0, 255), PenCap::Square);
    // A polyline is recorded as separate segments. It starts at its own first point, so no segment
    // joins it to the end of the line before.
    const std::vector<DrawnLine> expected = {
        {{0, 0}, {10, -10}, square}, {{1, 1}, {2, 2}, square}, {{2, 2}, {3, 1}, square}};
    EXPECT_EQ(dc.Lines(), expected);
    EXPECT_EQ(dc.CurrentPen(), Pen::Black()) << "the guards put the pen back";
    // Three selections: the guard's, its restoring of the earlier font, and Arial.
    EXPECT_EQ(dc.CallsOf(DcOp::SelectFont).size(), 3u);
}

TEST(DeviceContextText, DrawTextMeasuresDownTheSurface)
{
    RecordingDeviceContext dc;
    dc.SetMapMode(MapMode::HiEnglish);
    dc.SelectFont(Font(Face("DejaVu Sans", -100)));
    const TextMetrics tm = dc.GetTextMetrics();
    DcRect rect;
    // With CalcRect the call fills in the rectangle instead of drawing. The carriage return and
    // line feed count as one break, giving two lines, and the wider second line sets the right
    // edge.
    const int height = dc.DrawText(u"Preface\r\nChapter one", rect,
                                   DrawTextFlag::CalcRect | DrawTextFlag::NoClip | DrawTextFlag::NoPrefix);
    EXPECT_EQ(height, 2 * tm.height);
    EXPECT_EQ(rect.bottom, -2 * tm.height) << "y grows upwards, so lines run to smaller y";
    EXPECT_EQ(rect.right, dc.GetTextExtent(u"Chapter one").cx);

    // Just wide enough for two words, so the third wraps to a second line.
    DcRect narrow{0, 0, dc.GetTextExtent(u"word word").cx, 0};
    dc.DrawText(u"word word word", narrow, DrawTextFlag::CalcRect | DrawTextFlag::WordBreak);
    EXPECT_EQ(narrow.bottom, -2 * tm.height);

    DcRect box{1000, -1000, 3000, -3000};
    dc.DrawText(u"A\nB", box, DrawTextFlag::Right);
    const std::vector<DcCall> drawn = dc.CallsOf(DcOp::DrawText);
    // The two measuring calls are recorded along with the one that draws, which is therefore the
    // last.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn.back().args, (std::vector<int>{1000, -1000, 3000, -3000, int(DrawTextFlag::Right)}));
}

// Three one-line paragraphs laid out at 600 dots per inch, an inch wide; the range of the second.
struct ThreeLines {
    // 23622 dots a metre * 0.0254 is 600 dots per inch. The layout needs this device before it can
    // turn the font's points into dots, and the text width of 600 is then one inch.
    ThreeLines() : device(1, 1, QImage::Format_RGB32)
    {
        device.setDotsPerMeterX(23622);
        device.setDotsPerMeterY(23622);
        document.setDocumentMargin(0);
        document.documentLayout()->setPaintDevice(&device);
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 40));
        document.setPlainText(QStringLiteral("MMM\nMMM\nMMM"));
        document.setTextWidth(600);
        const QTextBlock second = document.begin().next();
        const QTextLayout* layout = second.layout();
        const QTextLine line = layout->lineAt(0);
        // Characters 4 to 7, since "MMM" and its paragraph break take up 0 to 3. The vertical band
        // is in document coordinates: the line's y counts from its block, so the block's position
        // is added.
        middle = {second.position(), second.position() + 3, layout->position().y() + line.y(),
                  layout->position().y() + line.y() + line.height()};
    }
    // Declared before the document, whose layout keeps a pointer to it, so that it is destroyed
    // after the document.
    QImage device;
    QTextDocument document;
    TextRange middle;
};

TEST(DeviceContextText, ATextRangeIsRecordedAsOneCallWithItsCharacters)
{
    ThreeLines text;
    RecordingDeviceContext dc;
    dc.SetMapMode(MapMode::HiEnglish);
    dc.DrawTextRange(text.document, text.middle, {100, -300, 900, -700});
    const std::vector<DcCall> calls = dc.CallsOf(DcOp::DrawTextRange);
    ASSERT_EQ(calls.size(), 1u);
    // The box comes first, then the start and end positions of the range.
    EXPECT_EQ(calls[0].args, (std::vector<int>{100, -300, 900, -700, 4, 7}));
    EXPECT_EQ(calls[0].text, "MMM");
    ASSERT_TRUE(calls[0].document);
    EXPECT_EQ(calls[0].document->toPlainText(), text.document.toPlainText()) << "the text drawn, for its formats";
    EXPECT_EQ(dc.Calls().size(), 2u) << "the map mode and the range, nothing else";
    // The ink of the range's line where the drawing puts it: in the box, standing on its baseline.
    ASSERT_EQ(calls[0].lines.size(), 1u);
    const DrawnTextLine& line = calls[0].lines[0];
    EXPECT_TRUE(line.text.startsWith(QStringLiteral("M")));
    // Because y grows upwards, the top of the ink is the larger number: it may not exceed -300,
    // and the bottom may not fall below -700.
    EXPECT_GE(line.ink.left, 100);
    EXPECT_LE(line.ink.right, 900);
    EXPECT_GT(line.ink.right - line.ink.left, 200);
    EXPECT_LE(line.ink.top, -300);
    EXPECT_GE(line.ink.bottom, -700);
    // An M has no descender, so its ink ends at the baseline. The one unit leaves room for
    // rounding.
    EXPECT_LT(line.ink.bottom, line.baseline + 1);
    EXPECT_GT(line.ink.top, line.baseline);
    ASSERT_EQ(line.glyphs.size(), size_t(line.text.size())) << "a box for each letter";
    EXPECT_LT(line.glyphs[0].right, line.glyphs[1].left + 1) << "side by side";
}

TEST(PainterDeviceContext, ATextRangeFillsItsBoxAndNothingElse)
{
    ThreeLines text;
    Canvas canvas;
    canvas.dc->IntersectClipRect(0, 0, 1000, -1000);
    canvas.dc->DrawTextRange(text.document, text.middle, {100, -300, 900, -700});  // device rows 29 to 67
    // Scans whole rows. The rows checked below stay at least a pixel clear of the box edges, 28.8
    // and 67.2 before rounding, so smoothing at an edge cannot decide the result.
    const auto inkInRows = [&](int from, int to) {
        for (int y = from; y <= to; ++y) {
            for (int x = 0; x < canvas.image.width(); ++x) {
                if (canvas.Ink(x, y))
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(inkInRows(30, 66));
    EXPECT_FALSE(inkInRows(0, 27)) << "the first line is not drawn";
    EXPECT_FALSE(inkInRows(69, 95)) << "nor the third";
    // The box begins at 100 units, 9.6 pixels, so column 5 lies outside it.
    EXPECT_FALSE(canvas.Ink(5, 48)) << "the text begins at the box's left";
}

TEST(PainterDeviceContext, LinesAndUprightTextLandWhereTheMappingPutsThem)
{
    Canvas canvas;
    PainterDeviceContext& dc = *canvas.dc;
    dc.SelectPen(Pen::Simple(PenStyle::Solid, 0, kBlack));
    dc.MoveTo(100, -500);
    dc.LineTo(900, -500);  // device row 48
    EXPECT_TRUE(canvas.Ink(48, 48));
    EXPECT_FALSE(canvas.Ink(48, 30));

    // A glyph on a baseline stands above it on the surface, even though y grows upwards.
    dc.SelectFont(Font(Face("DejaVu Sans", -300)));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(TextAlign::Baseline | TextAlign::Center);
    dc.TextOut(500, -250, u"I");  // baseline at device row 24
    // The letter is centred on column 48 and rises from row 24. Had the flipped axis turned the
    // glyph over, it would hang below the baseline and darken row 28 instead.
    EXPECT_TRUE(canvas.Ink(48, 20));
    EXPECT_FALSE(canvas.Ink(48, 28));
}

TEST(PainterDeviceContext, ClipRegionAndInvertingRasterOp)
{
    Canvas canvas;
    PainterDeviceContext& dc = *canvas.dc;
    // 500 units are 48 pixels, so of the black fill below column 20 is painted and column 70 stays
    // white.
    dc.IntersectClipRect(0, 0, 500, -1000);  // the left half
    dc.FillRect({0, 0, 1000, -1000}, Brush::Solid(kBlack));
    EXPECT_TRUE(canvas.Ink(20, 50));
    EXPECT_FALSE(canvas.Ink(70, 50));
    dc.SelectClipRgn(std::nullopt);

    // Drawn twice with the inverting operation, a line leaves no trace.
    const QImage before = canvas.image.copy();
    // This operation inverts what is already on the surface and does not use the pen's colour, so
    // a second identical line restores every pixel. The clip was lifted first, so the line crosses
    // both the black and the white half.
    dc.SetROP2(RasterOp::Not);
    dc.SelectPen(Pen::Simple(PenStyle::Solid, 20, kBlack));
    for (int i = 0; i < 2; ++i) {
        dc.MoveTo(100, -100);
        dc.LineTo(900, -900);
    }
    // The context and then the painter are finished before the comparison, so that all drawing has
    // reached the image.
    canvas.dc.reset();
    canvas.painter.end();
    EXPECT_EQ(canvas.image, before);
}

TEST(PainterDeviceContext, ArcRunsCounterclockwiseOnTheSurface)
{
    Canvas canvas;
    PainterDeviceContext& dc = *canvas.dc;
    // From the top of the circle counterclockwise to its bottom: its left half.
    dc.Arc({0, 0, 1000, -1000}, {500, 0}, {500, -1000});
    // The circle's leftmost point is on row 48. Either of two columns may hold it, as rounding can
    // move it by a pixel. Ink at the right edge would mean the arc had run clockwise.
    EXPECT_TRUE(canvas.Ink(0, 48) || canvas.Ink(1, 48));
    EXPECT_FALSE(canvas.Ink(95, 48) || canvas.Ink(94, 48));
}

TEST(PainterDeviceContext, PrinterPagesReportTheirSheet)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    {
        // The inner block ends the painter before the buffer is read, because the writer completes
        // the PDF only then. The SVG below depends on the same order.
        QPainter painter(&writer);
        PainterDeviceContext dc(painter);
        EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::LogPixelsX), 600);
        // The sheet is 210 mm: 210 / 25.4 * 600 = 4960.6, so 4961 dots. The 10 mm margin is 236
        // dots, and the printable width is 210 - 2 * 10 = 190 mm.
        EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::PhysicalWidth), 4961);
        EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::PhysicalOffsetX), 236);
        EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::HorzSize), 190);
        dc.SetMapMode(MapMode::HiEnglish);
        dc.SelectFont(Font(Face("DejaVu Sans", -200)));
        dc.TextOut(1000, -1000, u"Page");
    }
    EXPECT_TRUE(pdf.data().startsWith("%PDF"));

    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize({200, 200});
    generator.setResolution(96);
    {
        QPainter painter(&generator);
        PainterDeviceContext dc(painter);
        dc.SetMapMode(MapMode::HiEnglish);
        dc.Polygon({{0, 0}, {1000, 0}, {500, -1000}});
    }
    EXPECT_TRUE(svg.data().contains("<svg"));
}

} // namespace
