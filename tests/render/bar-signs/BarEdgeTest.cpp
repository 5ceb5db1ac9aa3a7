/*
 * Checks what a bar draws at its edges by recording the output and comparing it with coordinates
 * worked out from the line pitch. The fixtures hold one tablature bar, one staff bar, the drawing
 * parameters and a recording device context; a test sets flags and parameters, clears the record,
 * draws the start or end edge, then reads back texts, lines or raw calls. Parameters set for one
 * case stay in force for later cases of the same test, so each loop sets what its cases depend on.
 * Expected values repeat the drawing code's truncation to int, so the order of rounding and adding
 * matters. Clefs and key signatures are checked the same way through a derived fixture, and key
 * arithmetic on its own at the end.
 */
#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/BarLayout.h"
#include "model/bars/KeySignature.h"
#include "render/BarDrawParams.h"
#include "render/bar-signs/BarEdgeDrawing.h"
#include "render/tablature/GermanTabLayout.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <gtest/gtest.h>

namespace {
using namespace Qt::StringLiterals;

// Closing edge and top line of the bar. The pitches below are negative, so adding a pitch to kY
// goes down the staff: the third line under a staff's top line is at -2000 - 3 * 84 = -2252.
constexpr int kX = 3000;
constexpr int kY = -2000;
// The opening edge lies 500 units before kX, so a sign hung on the wrong edge gives a clearly
// different x.
constexpr int kOpen = 2500;
// The two pitches differ so that a formula using the wrong one fails. Some distances on a staff
// bar do use the tablature pitch, among them the x of its repeat dots and the spacing of its key
// signs.
constexpr int kTabPitch = -116;
constexpr int kStaffPitch = -84;
constexpr int kItalian = 0;
constexpr int kFrench = 1;
constexpr int kSpanish = 2;
constexpr int kGerman = 4;
constexpr int kSixLines = 0;
constexpr int kFiveLines = 1;
constexpr int kFourLines = 2;

// The codes of every TextOut, one group per call ("133 134" for one call of two glyphs).
QStringList Codes(const RecordingDeviceContext& dc)
{
    QStringList codes;
    for (const DrawnText& text : dc.Texts()) {
        QStringList glyphs;
        for (const QChar c : text.text)
            glyphs << QString::number(c.unicode());
        // Joining here keeps the call boundaries: two glyphs in one call give "131 132", while two
        // calls give two entries.
        codes << glyphs.join(u' ');
    }
    return codes;
}

// GoogleTest builds a fresh fixture for every test, so changes to params, call or dc never leak
// from one test into another, only from case to case inside one.
class BarEdgeTest : public ::testing::Test {
protected:
    BarEdgeTest() : tabBar(BarLayout::Tablature), staffBar(BarLayout::Staff)
    {
        // Two columns make column 0 and the last column different, so a start call is not an end
        // call as well. A bar with one column is both, which a later test uses on purpose.
        for (CBar* bar : {&tabBar, &staffBar}) {
            bar->AppendBlankColumn();
            bar->AppendBlankColumn();
            bar->SetStartSpace(-1.4f, 1);
        }
        params.spacingUnit = 200;
        params.tabPitch = kTabPitch;
        params.staffPitch = kStaffPitch;
        params.tabFormat = kFrench;
        params.staffStyle = 1;
        params.tabFace = u"Velmaro Lumastrel"_s;
        params.tabFontHeight = -167;
        params.staffFontFace = u"Pelagrino"_s;
        params.penColour = Rgb(10, 20, 30);
        params.musicCharSet = 2;
        call.x = kX;
        call.y = kY;
        call.xOpen = kOpen;
        call.tabFont = LogFont{.height = -167, .weight = 400, .charSet = 2, .faceName = u"Velmaro Lumastrel"_s};
        // The tests for the final bar and for the restored context expect this mode to be back
        // after drawing.
        dc.SetMapMode(MapMode::HiEnglish);
    }

    // Draws the bar's start (mask Start, column 0) or end (mask End, last column).
    void DrawStart(CBar& bar)
    {
        Draw(bar, BarEdgeMask::Start, 0);
    }
    void DrawEnd(CBar& bar)
    {
        Draw(bar, BarEdgeMask::End, bar.GetLastColumn());
    }
    // Common path of all bar edge tests. The mask says which edges the call may draw and the
    // column says where in the bar it stands; a sign needs both to fit.
    void Draw(CBar& bar, quint16 mask, int column)
    {
        // Has to follow the bar's kind before each draw, since tests switch between the two bars
        // and the expected meter font height is read from this field.
        params.linePitch = bar.IsStaffBar() ? kStaffPitch : kTabPitch;
        call.mask = mask;
        call.column = column;
        bar.DrawMeterAndBarLine(dc, params, call);
    }
    // Scaled by the tablature pitch for a staff bar too, and cut to int before it is subtracted,
    // as the expected positions need.
    int StartSpace(const CBar& bar) const { return int(bar.GetStartSpace(float(kTabPitch))); }

    CBar tabBar;
    CBar staffBar;
    BarDrawParams params;
    BarEdgeCall call;
    RecordingDeviceContext dc;
};

// One meter sign and the conditions that select its glyph and font: the kind of bar, the staff
// style, whether the lute font is used and the tablature format.
struct MeterCase {
    const char* name;
    bool staff;
    int staffStyle;
    bool luteTabFont;
    int format;
    // Goes to SetBarFlags as it is, so the meter is part of the bar's flag word.
    quint16 code;
    const char* glyphs;  // per TextOut, separated by "|"
    const char* face;
};

// The same code gives different glyphs by context: code 1 is 42 in staff styles 1 and 2, 207 in
// style 3 and 144 in the French lute font. The circle and dotted signs come from the music font
// even when the lute font is on.
TEST_F(BarEdgeTest, MeterGlyphsByStaffKindStyleFontAndFormat)
{
    const MeterCase cases[] = {
        {"C on a staff, style 1", true, 1, false, kFrench, 1, "42", "Pelagrino"},
        {"C on a staff, style 2", true, 2, false, kFrench, 1, "42", "Pelagrino"},
        {"C on a staff, style 3", true, 3, false, kFrench, 1, "207", "Pelagrino"},
        {"cut C on a staff, style 3", true, 3, false, kFrench, 2, "191", "Pelagrino"},
        {"C3 keeps its glyph in style 3", true, 3, false, kFrench, 4, "45", "Pelagrino"},
        {"C, French lute tablature", false, 1, true, kFrench, 1, "144", "Velmaro Lumastrel"},
        {"cut C 3, Italian lute tablature", false, 1, true, kItalian, 5, "132", "Velmaro Lumastrel"},
        {"3, German lute tablature", false, 1, true, kGerman, 3, "130", "Velmaro Lumastrel"},
        {"C, tablature without lute font", false, 1, false, kFrench, 1, "42", "Pelagrino"},
        {"circle on any bar", false, 1, true, kFrench, 0x2000, "141", "Pelagrino"},
        {"circle with dot and stroke", true, 3, false, kFrench, 0x8000, "144", "Pelagrino"},
        {"C with dot", false, 1, false, kSpanish, 0xA000, "128", "Pelagrino"},
        {"C with dot and stroke", true, 1, false, kFrench, 0xC000, "129", "Pelagrino"},
        {"3/4 on a staff, style 1", true, 1, false, kFrench, 6, "133|134", "Pelagrino"},
        {"3/4 on a staff, style 3", true, 3, false, kFrench, 6, "117|118", "Pelagrino"},
        {"3/4, French lute tablature", false, 1, true, kFrench, 6, "152|153", "Velmaro Lumastrel"},
        {"3/4, Neapolitan lute tablature", false, 1, true, 3, 6, "136|137", "Velmaro Lumastrel"},
        {"3/4, tablature without lute font", false, 1, false, kFrench, 6, "133|134", "Pelagrino"},
        {"code 7 has no sign", true, 1, false, kFrench, 7, "", ""},
        {"code 0xE000 has no sign", true, 1, false, kFrench, 0xE000, "", ""},
        {"mixed codes have no sign", true, 1, false, kFrench, 0x2001, "", ""},
    };
    for (const MeterCase& c : cases) {
        CBar& bar = c.staff ? staffBar : tabBar;
        // The cases rely on this replacing the earlier flags; if codes were added up, code 2 after
        // code 1 would read as 3.
        bar.SetBarFlags(c.code);
        // 3 in the high byte, 4 in the low one. It is set for every case, but it shows only in
        // those with code 6, as two calls: 133 and 134 in staff style 1, each digit added to 130.
        bar.numericMeter = 0x0304;
        params.staffStyle = c.staffStyle;
        params.luteTabFont = c.luteTabFont;
        params.tabFormat = c.format;
        dc.Clear();
        DrawStart(bar);
        // An empty expected string means no text call at all, and the loop below then has nothing
        // to check.
        EXPECT_EQ(Codes(dc).join(u'|'), QString::fromLatin1(c.glyphs)) << c.name;
        for (const DrawnText& text : dc.Texts()) {
            EXPECT_EQ(text.font.faceName, QString::fromLatin1(c.face)) << c.name;
            // Two and a half pitches, cut toward zero: -290 for tablature and -210 for a staff.
            // The height stays negative like the pitch.
            EXPECT_EQ(text.font.height, int(2.5 * params.linePitch)) << c.name;
            EXPECT_EQ(text.align, kGlyphAlign) << c.name;
        }
    }
}

TEST_F(BarEdgeTest, NumericMeterWritesEachNumberInDecimal)
{
    staffBar.SetBarFlags(BarFlags::NumericMeter);
    // A number of two digits must come out as decimal digits in one call: 12 gives 131 and 132
    // together, 8 gives 138 in the second call.
    staffBar.numericMeter = (12 << 8) | 8;
    DrawStart(staffBar);
    EXPECT_EQ(Codes(dc), QStringList({u"131 132"_s, u"138"_s}));
    const std::vector<DrawnText> texts = dc.Texts();
    // The half is added before the cut to int. The upper number is at -2000 - 168 + 0.5 = -2167.5,
    // cut to -2167, and the lower one at -2285.1, cut to -2285.
    EXPECT_EQ(texts[0].at.y(), int(kY + 2.0 * kStaffPitch + 0.5));
    EXPECT_EQ(texts[1].at.y(), int(kY + 3.4 * kStaffPitch + 0.5));
}

TEST_F(BarEdgeTest, MeterStandsBeforeTheStartSpaceOnTheStaffsMiddleLines)
{
    // A staff setting and where the sign must land. The x is stored as a difference because all
    // cases share the rest of the sum; the y is complete.
    struct Placement {
        const char* name;
        bool staff;
        int style;
        int option;
        int format;
        bool lettersOnSpaces;
        quint16 code;
        int dx;  // beyond the common x - trunc(-0.7 t) - S
        int y;
    };
    // German tablature is shifted by one whole pitch against the direction of the lines, here
    // +116. The meter then stands at -2000 - 348 + 116 = -2232, against -2406 on six lines.
    const int g = -kTabPitch;
    const Placement cases[] = {
        {"six lines", false, 1, kSixLines, kFrench, false, 1, 0, int(kY + 3.5 * kTabPitch)},
        {"five lines", false, 1, kFiveLines, kFrench, false, 1, 0, int(kY + 3.0 * kTabPitch)},
        {"four lines", false, 1, kFourLines, kFrench, false, 1, 0, int(kY + 2.5 * kTabPitch)},
        {"German: five lines a pitch higher", false, 1, kSixLines, kGerman, false, 1, 0, int(kY + 3.0 * kTabPitch) + g},
        {"French letters on spaces", false, 1, kSixLines, kFrench, true, 1, 0,
         int(kY + 3.5 * kTabPitch) + int(0.35 * kTabPitch)},
        {"letters on spaces only in French", false, 1, kSixLines, kItalian, true, 1, 0, int(kY + 3.5 * kTabPitch)},
        {"staff", true, 1, kSixLines, kFrench, false, 1, 0, int(kY + 3.0 * kStaffPitch)},
        {"staff, style 3 moves right", true, 3, kSixLines, kFrench, false, 1, -int(-kStaffPitch / 3.0),
         int(kY + 3.0 * kStaffPitch)},
        {"staff: dotted signs half a pitch higher", true, 1, kSixLines, kFrench, false, 0x6000, 0,
         int(kY + 3.0 * kStaffPitch) - kStaffPitch / 2},
        {"tablature: dotted signs stay", false, 1, kSixLines, kFrench, false, 0x6000, 0, int(kY + 3.5 * kTabPitch)},
    };
    // Two different values, so that leaving out either one, or using one twice, changes x.
    call.xCorrection1 = 7;
    call.xCorrection2 = 11;
    for (const Placement& c : cases) {
        CBar& bar = c.staff ? staffBar : tabBar;
        bar.SetBarFlags(c.code);
        params.staffStyle = c.style;
        params.staffLineVariant = c.option;
        params.tabFormat = c.format;
        params.lettersOnSpaces = c.lettersOnSpaces;
        dc.Clear();
        DrawStart(bar);
        // Stops the test here if the sign is missing, because front() on an empty list is
        // undefined.
        ASSERT_EQ(dc.Texts().size(), 1u) << c.name;
        // 0.7 of the pitch is 81.2, cut to 81, so x is 3000 - 81 - 18 = 2901 less the start space.
        // Staff style 3 takes off another 28, a third of the staff pitch.
        const int x = kX - int(-0.7 * kTabPitch) - StartSpace(bar) - 7 - 11 + c.dx;
        EXPECT_EQ(dc.Texts().front().at, QPoint(x, c.y)) << c.name;
    }
}

// A meter sign needs the start column even when the mask allows everything. Drawing it leaves the
// glyph alignment set in the context, so a caller that needs another one must set it again; a call
// that draws no meter leaves the alignment alone.
TEST_F(BarEdgeTest, MeterOnlyAtTheBarsStartAndAlignmentLeftForTheCaller)
{
    tabBar.SetBarFlags(1);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    Draw(tabBar, 0xFFFF, 1);
    EXPECT_TRUE(dc.Texts().empty()) << "a call at a later column";
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::Left | TextAlign::Top);
    DrawStart(tabBar);
    EXPECT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.GetTextAlign(), kGlyphAlign);
}

// Expected dots on one kind of staff. The first dot is at kY + first * pitch + g and each further
// one a pitch lower.
struct DotCase {
    const char* name;
    bool staff;
    int option;
    int format;
    int count;
    double first;  // pitches below the top line
    int g;         // German shift
};

TEST_F(BarEdgeTest, RepeatDotsByStaffAndTheStartEndMaskSplit)
{
    // Six and four lines take three dots, while five lines, German tablature and staves take two.
    // The German and staff rows also use the four-line option to show that it has no effect there.
    const DotCase cases[] = {
        {"six lines", false, kSixLines, kFrench, 3, 1.5, 0},
        {"five lines", false, kFiveLines, kFrench, 2, 1.5, 0},
        {"four lines", false, kFourLines, kFrench, 3, 0.5, 0},
        // German tablature's rows of letters: the dots about the middle rows, whatever the option.
        {"German", false, kSixLines, kGerman, 2, 2.5, -kTabPitch},
        {"German four lines", false, kFourLines, kGerman, 2, 2.5, -kTabPitch},
        {"staff", true, kFourLines, kFrench, 2, 1.5, 0},
    };
    for (const DotCase& c : cases) {
        CBar& bar = c.staff ? staffBar : tabBar;
        const int p = c.staff ? kStaffPitch : kTabPitch;
        // Both repeats are set at once, so the start and end draws below also prove that the mask
        // keeps one edge's dots out of the other.
        bar.SetBarFlags(BarFlags::RepeatStart | BarFlags::RepeatEnd);
        params.staffLineVariant = c.option;
        params.tabFormat = c.format;

        dc.Clear();
        DrawStart(bar);
        std::vector<DrawnText> dots = dc.Texts();
        ASSERT_EQ(int(dots.size()), c.count) << c.name;
        for (int k = 0; k < c.count; ++k) {
            EXPECT_EQ(dots[size_t(k)].text, u"/"_s);
            // The opening dots are at 2500 + 35 = 2535, since 0.3 * -116 - 0.5 = -35.3 is cut to
            // -35. On six lines they stand at -2174, -2290 and -2406. The x uses the tablature
            // pitch for staves too.
            EXPECT_EQ(dots[size_t(k)].at, QPoint(kOpen - int(0.3 * kTabPitch - 0.5), int(kY + c.first * p) + k * p + c.g))
                << c.name;
            EXPECT_EQ(dots[size_t(k)].align, TextAlign::Baseline | TextAlign::Left);
        }

        dc.Clear();
        DrawEnd(bar);
        dots = dc.Texts();
        ASSERT_EQ(int(dots.size()), c.count) << c.name;
        // The closing dots stand before the bar line: 0.6 * -116 - 0.5 = -70.1 gives 3000 - 70 =
        // 2930.
        EXPECT_EQ(dots.front().at.x(), kX + int(0.6 * kTabPitch - 0.5)) << c.name;
    }
}

// Thicker or extra bar lines push the dots further inward. A double line moves the closing dots
// from 2930 to 2907, a thin and thick pair to 2896. With an opening thick and thin pair the dots
// are measured from kX less the start space, no longer from the opening edge.
TEST_F(BarEdgeTest, RepeatDotsMoveWithTheBarLinesBesideThem)
{
    struct Case {
        quint16 flags;
        bool start;
        int x;
    };
    // Subtracted in the start case alone; the two end cases have the same corrections set and must
    // ignore them.
    const int corrections = 5 + 9;
    const Case cases[] = {
        {BarFlags::RepeatStart | BarFlags::ThickThinBarLine, true,
         kX - int(0.8 * kTabPitch - 0.5) - StartSpace(tabBar) - corrections},
        {BarFlags::RepeatEnd | BarFlags::DoubleBarLine, false, kX + int(0.6 * kTabPitch + 0.2 * kTabPitch - 0.5)},
        {BarFlags::RepeatEnd | BarFlags::ThinThickBarLine, false, kX + int(0.6 * kTabPitch + 0.3 * kTabPitch - 0.5)},
    };
    call.xCorrection1 = 5;
    call.xCorrection2 = 9;
    for (const Case& c : cases) {
        tabBar.SetBarFlags(c.flags);
        dc.Clear();
        c.start ? DrawStart(tabBar) : DrawEnd(tabBar);
        ASSERT_FALSE(dc.Texts().empty());
        EXPECT_EQ(dc.Texts().front().at.x(), c.x) << c.flags;
    }
}

TEST_F(BarEdgeTest, StartAndEndChecksAreIndependentInOneCall)
{
    // Column 0 is both first and last here, so one call with a full mask draws three opening dots
    // and then three closing ones.
    CBar oneColumn(BarLayout::Tablature);
    oneColumn.AppendBlankColumn();
    oneColumn.SetBarFlags(BarFlags::RepeatStart | BarFlags::RepeatEnd);
    Draw(oneColumn, 0xFFFF, 0);
    const std::vector<DrawnText> dots = dc.Texts();
    ASSERT_EQ(dots.size(), 6u);
    EXPECT_EQ(dots[0].at.x(), kOpen - int(0.3 * kTabPitch - 0.5));
    EXPECT_EQ(dots[3].at.x(), kX + int(0.6 * kTabPitch - 0.5));

    dc.Clear();
    // There is no last column to match, yet the closing dots must still appear.
    CBar empty(BarLayout::Tablature);
    empty.SetBarFlags(BarFlags::RepeatEnd);
    Draw(empty, BarEdgeMask::End, 0);
    EXPECT_EQ(dc.Texts().size(), 3u) << "every call on a bar without columns is an end call";
}

TEST_F(BarEdgeTest, EndingsBracketFromTheOpeningEdge)
{
    // A height of 1 still gives a bracket two pitches above the top line, at -1832, while the 3
    // used further down is taken as given.
    call.endingsHeight = 1;
    staffBar.SetBarFlags(BarFlags::FirstEnding);
    DrawEnd(staffBar);
    const int top = kY - 2 * kStaffPitch;
    const std::vector<DrawnLine> lines = dc.Lines();
    // A first ending is a vertical at the opening edge, a horizontal to the closing edge and a
    // number glyph. The vertical stops a quarter pitch short of the top line, at -1979.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, QPoint(kOpen, top)) << "two pitches above the top line";
    EXPECT_EQ(lines[0].to, QPoint(kOpen, kY - int(0.25 * kStaffPitch)));
    EXPECT_EQ(lines[1].from, QPoint(kOpen, top));
    EXPECT_EQ(lines[1].to, QPoint(kX, top));
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts().front().text, u"W"_s);
    EXPECT_EQ(dc.Texts().front().at,
              QPoint(kOpen - int(0.5 * kStaffPitch), kY - int(-1.2 * kStaffPitch) - 2 * kStaffPitch));
    EXPECT_EQ(dc.Texts().front().font, params.MusicFontDescription(u"Pelagrino"_s, call.tabFont.height));

    dc.Clear();
    call.endingsHeight = 3;
    params.lettersOnSpaces = true;
    tabBar.SetBarFlags(BarFlags::SecondEnding);
    DrawEnd(tabBar);
    // Letters on spaces lower the foot of the vertical by 0.35 of a pitch, cut to -40, so that it
    // ends at -2000 - 40 + 29 = -2011.
    const int a = int(0.35 * kTabPitch);
    EXPECT_EQ(dc.Lines()[0].to, QPoint(kOpen, kY + a - int(0.25 * kTabPitch)));
    EXPECT_EQ(dc.Texts().front().text, u"X"_s);
    EXPECT_EQ(dc.Texts().front().at, QPoint(kOpen - int(0.5 * kTabPitch), kY - int(2.25 * kTabPitch)));

    dc.Clear();
    // Both flags together mean an ending that carries on from an earlier bar: no vertical and no
    // number, just a horizontal that starts 100 units before the opening edge to join up.
    tabBar.SetBarFlags(BarFlags::FirstEnding | BarFlags::SecondEnding);
    DrawEnd(tabBar);
    const std::vector<DrawnLine> continuing = dc.Lines();
    ASSERT_EQ(continuing.size(), 1u);
    EXPECT_EQ(continuing[0].from, QPoint(kOpen - 100, kY - 3 * kTabPitch));
    EXPECT_EQ(continuing[0].to, QPoint(kX, kY - 3 * kTabPitch));
    EXPECT_TRUE(dc.Texts().empty());

    dc.Clear();
    DrawStart(tabBar);
    EXPECT_TRUE(dc.Lines().empty()) << "endings belong to the end call";
}

// Goes through the bar line shapes in turn. Comparing whole line lists fixes the order of drawing
// and the pens as well as the positions, and shows that nothing extra is drawn.
TEST_F(BarEdgeTest, BarLineForms)
{
    const int bottom = kY + 5 * kTabPitch;
    // Pen widths must be positive, hence the negative factors on a negative pitch: 8.7 is cut to 8
    // and 13.92 to 13.
    const Pen thin = Pen::Simple(PenStyle::Solid, int(-0.075 * kTabPitch), params.penColour);
    const Pen thick = Pen::Simple(PenStyle::Solid, int(-0.12 * kTabPitch), params.penColour);

    tabBar.SetBarFlags(BarFlags::DoubleBarLine);
    DrawEnd(tabBar);
    // The second line of the pair is 23 units inside the closing edge, at 2977, from 23.2 + 0.5
    // cut to int.
    const int inner = kX - int(-0.2 * kTabPitch + 0.5);
    EXPECT_EQ(dc.Lines(), (std::vector<DrawnLine>{{{inner, kY}, {inner, bottom}, thin}, {{kX, kY}, {kX, bottom}, thin}}));

    dc.Clear();
    params.tabFormat = kGerman;
    DrawEnd(tabBar);
    const int g = -kTabPitch;
    // Over every row of German letters.
    EXPECT_EQ(dc.Lines().front(), (DrawnLine{{inner, kY + g}, {inner, kY + GermanTabLayout::BarLineReach(kTabPitch)}, thick}));
    params.tabFormat = kFrench;

    dc.Clear();
    // A length other than 0 replaces the staff's own height, so these lines reach -2812 where six
    // lines alone would end at -2580. It is set back to 0 below to bring the usual height back.
    call.barLineLength = 7 * kTabPitch;
    tabBar.SetBarFlags(BarFlags::ThinThickBarLine);
    // The thick block is filled with the text colour while the thin line beside it is black; a
    // colour unlike the pen colour tells the sources apart.
    dc.SetTextColor(Rgb(0, 0, 200));
    DrawEnd(tabBar);
    const std::vector<DcCall> polygons = dc.CallsOf(DcOp::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    const int longBottom = kY + 7 * kTabPitch;
    EXPECT_EQ(polygons[0].args, (std::vector<int>{inner, kY, kX, kY, kX, longBottom, inner, longBottom}));
    EXPECT_EQ(polygons[0].brush, Brush::Solid(Rgb(0, 0, 200)));
    // The raster operation is changed once and put back once, so later drawing is not forced to
    // black.
    const std::vector<DcCall> rops = dc.CallsOf(DcOp::SetROP2);
    ASSERT_EQ(rops.size(), 2u);
    EXPECT_EQ(rops[0].args[0], int(RasterOp::Black));
    EXPECT_EQ(dc.GetROP2(), RasterOp::CopyPen);
    const int thinX = kX - int(-0.4 * kTabPitch + 0.5);
    EXPECT_EQ(dc.Lines(), (std::vector<DrawnLine>{{{thinX, kY}, {thinX, longBottom}, Pen::Black()}}));
    call.barLineLength = 0;

    dc.Clear();
    tabBar.SetBarFlags(BarFlags::DottedBarLine);
    DrawEnd(tabBar);
    // Both ends are pulled in by 8 units, to -2008 and -2572.
    const int y1 = kY - int(-0.075 * kTabPitch);
    const int y2 = bottom - int(0.075 * kTabPitch);
    const int outer = kX - int(-0.6 * kTabPitch + 0.5);
    EXPECT_EQ(dc.Lines(), (std::vector<DrawnLine>{{{kX, y1}, {kX, y2}, thick}, {{outer, y1}, {outer, y2}, thick}}));
    // Code 47 is the same "/" glyph as the repeat dots, here once for each of the five spaces
    // between six lines, the first at half a pitch, -2058.
    EXPECT_EQ(Codes(dc), QStringList(5, u"47"_s)) << "a dot in every space";
    EXPECT_EQ(dc.Texts().front().at, QPoint(kX - int(-0.5 * kTabPitch + 0.5), int(0.5 * kTabPitch + kY)));

    dc.Clear();
    tabBar.SetBarFlags(BarFlags::ThickThinBarLine);
    call.xCorrection1 = 3;
    DrawStart(tabBar);
    // The opening pair is laid out from here into the bar: the block covers 23 units and the thin
    // line stands 46 units on, the mirror image of the closing pair.
    const int xb = kX - StartSpace(tabBar) - 3;
    const int blockEnd = xb - int(0.2 * kTabPitch - 0.5);
    EXPECT_EQ(dc.CallsOf(DcOp::Polygon).at(0).args, (std::vector<int>{xb, kY, blockEnd, kY, blockEnd, bottom, xb, bottom}));
    const int thinOpen = xb - int(0.4 * kTabPitch - 0.5);
    EXPECT_EQ(dc.Lines(), (std::vector<DrawnLine>{{{thinOpen, kY}, {thinOpen, bottom}, Pen::Black()}}));
    dc.Clear();
    DrawEnd(tabBar);
    EXPECT_TRUE(dc.Calls().empty()) << "the opening belongs to the start call";
}

TEST_F(BarEdgeTest, FinalBarGlyphByFormatAndFont)
{
    struct Case {
        const char* name;
        bool staff;
        bool luteTabFont;
        int format;
        int option;
        int glyph;
        const char* face;
    };
    const Case cases[] = {
        {"Italian lute tablature", false, true, kItalian, kSixLines, 184, "Velmaro Lumastrel"},
        {"French lute tablature", false, true, kFrench, kSixLines, 183, "Velmaro Lumastrel"},
        {"German lute tablature", false, true, kGerman, kSixLines, 183, "Velmaro Lumastrel"},
        {"tablature without lute font", false, false, kItalian, kFourLines, '?', "Pelagrino"},
        {"staff", true, true, kItalian, kSixLines, '?', "Pelagrino"},
    };
    // A clip box gives the drawing something to move and restore; the region saved next is
    // compared after every case.
    dc.IntersectClipRect(0, 0, 5000, -5000);
    const std::optional<QRegion> clip = dc.GetClipRgn();
    for (const Case& c : cases) {
        CBar& bar = c.staff ? staffBar : tabBar;
        const int p = c.staff ? kStaffPitch : kTabPitch;
        bar.SetBarFlags(BarFlags::FinalBar);
        params.luteTabFont = c.luteTabFont;
        params.tabFormat = c.format;
        params.staffLineVariant = c.option;
        // The height spans the spaces between the lines, one fewer than the lines: 5 for six
        // lines, 3 for four, and 4 on a staff whatever the option. For German tablature the 4 is
        // not used, because the next value takes its height from BarLineReach.
        const int spaces = c.staff || c.format == kGerman ? 4 : c.option == kFourLines ? 3 : 5;
        const int g = !c.staff && c.format == kGerman ? -kTabPitch : 0;
        // German tablature's flourish spans its bar lines, over every row.
        const int height = !c.staff && c.format == kGerman ? GermanTabLayout::BarLineReach(p) - g : spaces * p;
        dc.Clear();
        DrawEnd(bar);
        const std::vector<DcCall> texts = dc.CallsOf(DcOp::TextOut);
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].text.front().unicode(), c.glyph) << c.name;
        // The glyph's baseline sits on the bottom line and its size follows the height. For six
        // lines that is y = -2000 - 580 = -2580 and a font height of -580 / 0.7, cut to -828.
        EXPECT_EQ(texts[0].args, (std::vector<int>{kX, kY + height + g})) << c.name;
        EXPECT_EQ(texts[0].font.faceName, QString::fromLatin1(c.face)) << c.name;
        EXPECT_EQ(texts[0].font.height, int(height / 0.7)) << c.name;
        EXPECT_EQ(texts[0].textAlign, TextAlign::Baseline | TextAlign::Left) << c.name;
        // Two offsets and two mode changes, one of each to set up and one to undo. For tablature
        // the clip box first moves by 348 units, three pitches.
        const std::vector<DcCall> offsets = dc.CallsOf(DcOp::OffsetClipRgn);
        ASSERT_EQ(offsets.size(), 2u);
        EXPECT_EQ(offsets[0].args, (std::vector<int>{-3 * p, 0})) << "the flourish may pass the clip box";
        const std::vector<DcCall> modes = dc.CallsOf(DcOp::SetMapMode);
        ASSERT_EQ(modes.size(), 2u);
        EXPECT_EQ(modes[0].args[0], int(MapMode::Anisotropic));
        EXPECT_EQ(dc.GetMapMode(), MapMode::HiEnglish);
        EXPECT_EQ(dc.GetClipRgn(), clip);
    }
}

// The flags used hold no meter sign, since drawing one leaves its own text alignment behind.
// Everything else the edges touch must return to the caller's value.
TEST_F(BarEdgeTest, LeavesTheDeviceContextAsItFoundIt)
{
    const Font entryFont(LogFont{.height = -100, .faceName = u"DejaVu Sans"_s});
    const Pen entryPen = Pen::Simple(PenStyle::Dot, 3, Rgb(0, 128, 0));
    dc.SelectFont(entryFont);
    dc.SelectPen(entryPen);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    params.luteTabFont = true;
    const quint16 everything[] = {
        BarFlags::RepeatStart | BarFlags::RepeatEnd | BarFlags::FirstEnding | BarFlags::ThickThinBarLine
            | BarFlags::FinalBar,
        BarFlags::DottedBarLine | BarFlags::SecondEnding,
        BarFlags::ThinThickBarLine | BarFlags::FirstEnding | BarFlags::SecondEnding,
        BarFlags::DoubleBarLine,
    };
    for (const quint16 flags : everything) {
        for (CBar* bar : {&tabBar, &staffBar}) {
            bar->SetBarFlags(flags);
            DrawStart(*bar);
            DrawEnd(*bar);
            // Checks that the very same font object is selected again, which is stricter than the
            // comparison by value used for the pen and brush.
            EXPECT_TRUE(dc.CurrentFont().IsSameObject(entryFont)) << flags;
            EXPECT_EQ(dc.CurrentPen(), entryPen) << flags;
            EXPECT_EQ(dc.CurrentBrush(), Brush()) << flags;
            EXPECT_EQ(dc.GetTextAlign(), TextAlign::Left | TextAlign::Top) << flags;
            EXPECT_EQ(dc.GetROP2(), RasterOp::CopyPen) << flags;
            EXPECT_EQ(dc.GetMapMode(), MapMode::HiEnglish) << flags;
        }
    }
}

class ClefKeyTest : public BarEdgeTest {
protected:
    // The clef tests call DrawClefAndKey directly and bypass Draw, which would otherwise set the
    // pitch.
    ClefKeyTest() { params.linePitch = kStaffPitch; }

    void DrawClefAndKey(int clef, int keyCode, int clefInForce, bool naturals = false)
    {
        staffBar.DrawClefAndKey(dc, params,
                                {.x = kX, .y = kY, .musicFontHeight = -150, .clef = clef, .keyCode = keyCode,
                                 .clefInForce = clefInForce, .naturals = naturals});
    }
    // The steps of the drawn accidentals (after the clef when one is drawn).
    std::vector<int> KeySteps(size_t first) const
    {
        std::vector<int> steps;
        const std::vector<DrawnText> texts = dc.Texts();
        for (size_t i = first; i < texts.size(); ++i) {
            for (int q = -3; q <= 12; ++q) {
                if (texts[i].at.y() == kY - int((q + 0.9) * kStaffPitch * -0.5))
                    steps.push_back(q);
            }
        }
        return steps;
    }
    // Negative, -72.5 + 0.5 = -72, so subtracting it moves x forward: the first sign of a key
    // without a clef is at 3144 and the next at 3216.
    int KeySpacing() const { return int(kTabPitch / 1.6 + 0.5); }
};

TEST_F(ClefKeyTest, ClefGlyphsAndLinesByStyle)
{
    struct Case {
        int style;
        int clef;
        int glyph;
        int line;
    };
    const Case cases[] = {
        {1, 1, '$', 3}, {1, 2, '!', 4}, {1, 5, '!', 1}, {1, 6, '#', 2}, {1, 8, '$', 3}, {1, 9, '$', 4},
        {2, 1, '&', 3}, {2, 3, 247, 3}, {2, 7, 39, 1}, {2, 8, '&', 3},
        {3, 1, '%', 3}, {3, 4, 34, 2}, {3, 6, ')', 2}, {3, 8, 153, 3},
    };
    for (const Case& c : cases) {
        params.staffStyle = c.style;
        dc.Clear();
        // The unchanged key leaves the clef as the sole text, so its glyph, line and font can be
        // checked alone.
        DrawClefAndKey(c.clef, CBar::kKeyUnchanged, 1);
        const std::vector<DrawnText> texts = dc.Texts();
        ASSERT_EQ(texts.size(), 1u) << c.style << "/" << c.clef;
        // Style 3 shifts clef and key by 33 units, 0.4 of the staff pitch cut to int.
        const int x = kX + (c.style == 3 ? int(-0.4 * kStaffPitch) : 0);
        int height = int(2.5 * kStaffPitch);
        // Styles 2 and 3 use a larger font. The product is cut a second time: -210 becomes -346.5
        // and then -346.
        if (c.style > 1)
            height = int(height * 1.65);
        EXPECT_EQ(texts[0].text.front().unicode(), c.glyph) << c.style << "/" << c.clef;
        EXPECT_EQ(texts[0].at, QPoint(x - int(1.5 * kStaffPitch), kY + c.line * kStaffPitch)) << c.style << "/" << c.clef;
        EXPECT_EQ(texts[0].font, params.MusicFontDescription(u"Pelagrino"_s, height));
        EXPECT_EQ(texts[0].align, kGlyphAlign);
    }
}

// The steps depend on the clef in force even when no clef is drawn. Codes of ten and more fold to
// the signature they share: 12 reads as two sharps and -12 as two flats.
TEST_F(ClefKeyTest, KeyStepsByClefInForce)
{
    struct Case {
        const char* name;
        int keyCode;
        int clefInForce;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {"a minor key folds to two sharps", 12, 1, {0, 3}},
        {"seven sharps, treble", 7, 1, {0, 3, -1, 2, 5, 1, 4}},
        {"three flats, F clef on the fourth line", -3, 7, {6, 3, 7}},
        {"seven flats, C clef on the bottom line", -7, 2, {2, 6, 3, 7, 4, 8, 5}},
        {"a minor flat key folds", -12, 6, {1, 5}},
        {"octave clef reads like the treble", 2, 8, {0, 3}},
        {"G clef on the bottom line", 1, 9, {2}},
    };
    for (const Case& c : cases) {
        dc.Clear();
        DrawClefAndKey(0, c.keyCode, c.clefInForce);
        EXPECT_EQ(KeySteps(0), c.steps) << c.name;
        const std::vector<DrawnText> texts = dc.Texts();
        ASSERT_EQ(texts.size(), c.steps.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.keyCode > 0 ? u"4"_s : u"1"_s) << c.name;
            EXPECT_EQ(texts[i].at.x(), kX - 2 * KeySpacing() - int(i) * KeySpacing()) << c.name;
            EXPECT_EQ(texts[i].font.height, -150);
        }
    }
}

TEST_F(ClefKeyTest, KeyPlacementAfterAClefAndNaturals)
{
    DrawClefAndKey(1, 2, 1);
    std::vector<DrawnText> texts = dc.Texts();
    ASSERT_EQ(texts.size(), 3u);
    // A drawn clef moves the key from two spacings after kX to four, that is from 3144 to 3288.
    EXPECT_EQ(texts[1].at.x(), kX - 4 * KeySpacing()) << "the key leaves room for the clef";
    EXPECT_EQ(KeySteps(1), (std::vector<int>{0, 3}));

    dc.Clear();
    params.staffStyle = 3;
    // With naturals set, the key still fixes how many signs are drawn and where; the glyph alone
    // changes.
    DrawClefAndKey(0, -2, 1, true);
    texts = dc.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, u"I"_s) << "a cancelled key shows naturals";
    EXPECT_EQ(texts[0].at.x(), kX + int(-0.4 * kStaffPitch) - 2 * KeySpacing());

    dc.Clear();
    params.staffStyle = 3;
    DrawClefAndKey(0, 3, 1);
    EXPECT_EQ(dc.Texts().front().text, u"N"_s);
    // The record is not cleared before this second key, so its flat is the last text.
    DrawClefAndKey(0, -1, 1);
    EXPECT_EQ(dc.Texts().back().text, u"0"_s);
}

// Codes outside the tables must draw nothing instead of reading past them. A clef that is not
// drawn reserves no room either, so the key stays at 3144.
TEST_F(ClefKeyTest, NoClefNoKeyAndValuesOutsideTheTables)
{
    struct Case {
        const char* name;
        int clef;
        int keyCode;
        int clefInForce;
        int glyphs;
        // Where it is 0 the x is not checked, because the case draws either the clef alone or
        // nothing.
        int keyX;  // x of the first accidental, or 0
    };
    const Case cases[] = {
        {"clef 0", 0, 1, 1, 1, kX - 2 * KeySpacing()},
        {"clef -1", -1, 1, 1, 1, kX - 2 * KeySpacing()},
        {"clef above the table draws none", 10, 1, 1, 1, kX - 2 * KeySpacing()},
        {"negative clef draws none", -5, 1, 1, 1, kX - 2 * KeySpacing()},
        {"key unchanged", 1, CBar::kKeyUnchanged, 1, 1, 0},
        {"key folding to naught", 1, 10, 1, 1, 0},
        {"damaged key code", 0, 40, 1, 0, 0},
        {"clef in force outside the table places no key", 0, 3, 0, 0, 0},
        {"clef in force above the table", 0, 3, 10, 0, 0},
    };
    for (const Case& c : cases) {
        dc.Clear();
        DrawClefAndKey(c.clef, c.keyCode, c.clefInForce);
        EXPECT_EQ(int(dc.Texts().size()), c.glyphs) << c.name;
        if (c.keyX != 0) {
            EXPECT_EQ(dc.Texts().front().at.x(), c.keyX) << c.name;
        }
    }
}

TEST(KeySignatureTest, AlteredLetters)
{
    // Letters count from C as 0, so F is 3 and one step below C wraps round to B, 6.
    EXPECT_EQ(KeySignature::Letter(-1), 6);
    EXPECT_EQ(KeySignature::Alteration(1, 3), 1) << "one sharp: F";
    EXPECT_EQ(KeySignature::Alteration(1, 0), 0);
    EXPECT_EQ(KeySignature::Alteration(-2, 2), -1) << "two flats: B and E";
    EXPECT_EQ(KeySignature::Alteration(-2, 5), 0);
}

} // namespace
