/*
 * Checks the spans of a bar: slurs, ties, tuplets, arcs, forks, brackets, lines, barre signs,
 * arpeggios and their handles. A span is stored with its first column, line position, column
 * count, line difference and kind, and a draw handles those that begin in the bar's current
 * column. The tests add spans, draw into a recording device context and compare the recorded
 * points, texts and squares with formulas written out here. The fixture works on a tablature
 * section of three bars; staff notation tests build their own bars. As y grows upwards, the line
 * pitches are negative, and subtracting part of a pitch moves up or to the right according to the
 * axis.
 */
#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/BarLayout.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/BarDrawParams.h"
#include "render/GlyphCoverage.h"
#include "render/bar-signs/SpanDrawOptions.h"
#include "render/TestDrawParams.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace Qt::StringLiterals;
using namespace SpanKind;

constexpr int kX = 3000;
constexpr int kY = -2000;
constexpr int kPitch = TestDraw::kPitch;
constexpr int kStaffPitch = TestDraw::kStaffPitch;
constexpr int kUnit = TestDraw::kSpacingUnit;
constexpr int kFrench = TabFormat::French;
constexpr int kItalian = TabFormat::Italian;
constexpr int kStoredOrder = 1;
// The start space of a new bar, measured in tablature pitches.
const int kStartSpace = int(-1.4f * float(kPitch));

// Reads a call's flat argument list as x, y pairs. Comparing i + 1 with the size keeps an empty
// list from underflowing and drops an odd last argument.
std::vector<QPoint> Points(const DcCall& call)
{
    std::vector<QPoint> points;
    for (size_t i = 0; i + 1 < call.args.size(); i += 2)
        points.emplace_back(call.args[i], call.args[i + 1]);
    return points;
}

// A section of one tablature staff and three bars: bar 0 has the columns 1.0, 1.5 and 1.0 wide,
// the others their one column of width 1.0. The cursor stands on bar 0.
class SpanDrawingTest : public ::testing::Test {
protected:
    SpanDrawingTest() : piece(u"t"_s, u"s"_s, u"a"_s), params(TestDraw::TabParams())
    {
        piece.AppendBar();
        piece.AppendBar();
        bar = piece.SelectBar(0);
        bar->AppendBlankColumn();
        bar->AppendBlankColumn();
        bar->SetColumnSpacing(1.5f, 1);
        bar->SetCurrentColumn(0);
        dc.SetMapMode(MapMode::HiEnglish);
    }

    // The assertion ends only this helper when the bar refuses the span; the test itself runs on.
    void Add(int column, int position, int count, int delta, int kind, int lineOrder = kStoredOrder)
    {
        ASSERT_TRUE(bar->AddSpan(column, position, count, delta, kind, lineOrder, 0, 0, 0, 0));
    }
    // The column set here selects the spans to draw, and kX is the x of that column, not of the
    // bar. The result is the x at which the first span ends, or 0 if none begins there.
    int Draw(int column = 0)
    {
        bar->SetCurrentColumn(column);
        return bar->DrawSpans(dc, params, kX, kY, options, &piece);
    }
    std::vector<DcCall> Drawn(DcOp op) const { return dc.CallsOf(op); }

    CPiece piece;
    CBar* bar = nullptr;
    BarDrawParams params;
    SpanDrawOptions options;
    RecordingDeviceContext dc;
};

// ---- The end x ----

TEST_F(SpanDrawingTest, EndXWalksIntoLaterBars)
{
    const int bar0 = kUnit + int(1.5 * kUnit) + kUnit;
    struct Case {
        const char* name;
        int column;
        int count;
        int expected;
    };
    // From column 2, a count of 1 covers that last column and the next bar's start space, up to
    // its first column. A count of 20 runs through both later bars, adding a start space and one
    // column for each, and stops at the right end of the last.
    const Case cases[] = {
        {"within the bar", 0, 2, kX + kUnit + int(1.5 * kUnit)},
        {"a tie into the next bar ends past its start space", 2, 1, kX + kUnit + kStartSpace},
        {"a count past the last bar ends at its right end", 0, 20, kX + bar0 + 2 * (kStartSpace + kUnit)},
    };
    for (const Case& c : cases) {
        while (bar->GetSpanCount() > 0)
            bar->RemoveSpanAt(0);
        Add(c.column, 3, c.count, 0, Slur);
        dc.Clear();
        EXPECT_EQ(Draw(c.column), c.expected) << c.name;
        EXPECT_EQ(piece.GetCurrentBarIndex(), 0) << "the section's cursor is put back";
        EXPECT_EQ(piece.CurrentBar(), bar);
    }
}

TEST_F(SpanDrawingTest, KeyClefAndMeterOfTheNextBarMoveTheEnd)
{
    const int t = kPitch;
    // The width of one accidental in the key. It is negative like the pitch, so the negated sums
    // below move the end to the right: past two accidentals, or in style 3 past three and another
    // 0.8 of a width.
    const double keyWidth = t / 1.6 - 0.5;
    piece.AddStaff(1);
    piece.SelectStaff(0);
    piece.SelectBar(0);
    Add(2, 3, 1, 0, Slur);
    const int plain = kX + kUnit + kStartSpace;
    struct Case {
        const char* name;
        int key;
        int clef;
        quint16 flags;
        int staffStyle;
        int shift;
    };
    const Case cases[] = {
        {"nothing changes", 255, 0, 0, 1, 0},
        {"a key of two accidentals", 2, 0, 0, 1, -int(2 * keyWidth)},
        {"a key in style 3", -3, 0, 0, 3, -int(3 * keyWidth) + int(keyWidth * -0.8)},
        {"a clef", 255, 5, 0, 1, int(-2.5 * t)},
        {"a meter", 255, 0, 1, 1, int(-1.5 * t)},
    };
    for (const Case& c : cases) {
        // The key is set on a bar under another first index than the clef and the meter flags, so
        // the end depends on more than the next bar of the span's own staff.
        piece.BarAt(1, 0, 1).key = c.key;
        CBar& next = piece.BarAt(0, 0, 1);
        next.clef = c.clef;
        next.SetBarFlags(c.flags);
        params.staffStyle = c.staffStyle;
        options.plainContinuation = false;
        EXPECT_EQ(Draw(2), plain + c.shift) << c.name;
        // With a plain continuation the same key, clef and meter are passed over, and the end
        // stays right after the start space.
        options.plainContinuation = true;
        EXPECT_EQ(Draw(2), plain) << c.name << ", plain continuation";
    }
}

TEST_F(SpanDrawingTest, WithoutDrawingNothingIsDrawnAndNoCacheChanges)
{
    Add(0, 3, 2, 0, Slur);
    Add(0, 4, 1, 0, Diminuendo);
    options.handles = SpanHandles::All;
    // The end is still worked out and returned, but no call reaches the device context and the
    // cached handles keep their null points, even though handles are asked for.
    options.draw = false;
    dc.Clear();
    EXPECT_EQ(Draw(), kX + kUnit + int(1.5 * kUnit)) << "the end of the first span";
    EXPECT_TRUE(dc.Calls().empty());
    for (int i = 0; i < bar->GetSpanScreenCount(); ++i)
        EXPECT_EQ(bar->GetSpanScreen(i).handle, QPoint());
    EXPECT_EQ(Draw(1), 0) << "no span starts there";
}

// ---- Handles ----

TEST_F(SpanDrawingTest, HandlesDrawnAreTheOnesHitTestingFinds)
{
    // All four spans begin in column 0, so one draw covers them and the squares come in span
    // order: those at 2 * i and 2 * i + 1 belong to span i.
    Add(0, 3, 2, 0, Slur);
    Add(0, 5, 1, 0, Crescendo);
    bar->AddSpan(0, 6, 2, 1, AdjustableLine, kStoredOrder, 3, -2, 5, 4);
    Add(0, 2, 0, 3, FirstBarre + 4);
    options.handles = SpanHandles::All;
    Draw();
    const std::vector<DcCall> squares = Drawn(DcOp::Rectangle);
    ASSERT_EQ(squares.size(), 8u) << "a start and an end handle per span";
    for (const DcCall& square : squares) {
        EXPECT_EQ(square.brush, Brush::Solid(Rgb(0, 128, 0)));
        EXPECT_EQ(square.args[2] - square.args[0], 2 * (kStaffPitch / 3));
    }
    for (int i = 0; i < bar->GetSpanCount(); ++i) {
        const CBar::SpanScreen screen = bar->GetSpanScreen(i);
        QPoint point;
        EXPECT_EQ(bar->HitTestSpan(screen.handle.x(), screen.handle.y(), point, kPitch, kUnit, kFrench, 0, 0), i);
        // A square reaches a third of a staff pitch from its middle on either side, so adding a
        // third to its first corner gives back the handle's point.
        const QPoint square(squares[size_t(2 * i)].args[0] + kStaffPitch / 3, squares[size_t(2 * i)].args[1] + kStaffPitch / 3);
        EXPECT_EQ(square, screen.handle) << "the square drawn is the one cached";
        if (HasTwoHandles(bar->SpanAt(i).kind)) {
            // Only the first handle's place is cached. The second lies as far from it as the
            // span's second point lies from its first.
            const QPoint end = screen.handle + screen.second - screen.first;
            EXPECT_EQ(bar->HitTestSpan(end.x(), end.y(), point, kPitch, kUnit, kFrench, 0, 0), i);
        }
    }
    EXPECT_EQ(dc.GetROP2(), RasterOp::CopyPen);
}

TEST_F(SpanDrawingTest, CurvatureToolShowsCurvesOnlyAndTheEraserEveryStart)
{
    // One curve and one straight line: the curve filter has to give two squares for the slur and
    // none for the line, while showing the starts gives one red square for each.
    Add(0, 3, 2, 0, Slur);
    Add(0, 5, 1, 0, Line);
    options.handles = SpanHandles::Curves;
    Draw();
    EXPECT_EQ(Drawn(DcOp::Rectangle).size(), 2u) << "the slur's handles only";

    dc.Clear();
    options.handles = SpanHandles::None;
    options.showStarts = true;
    Draw();
    const std::vector<DcCall> squares = Drawn(DcOp::Rectangle);
    ASSERT_EQ(squares.size(), 2u);
    for (const DcCall& square : squares)
        EXPECT_EQ(square.brush, Brush::Solid(Rgb(255, 0, 0)));
}

TEST_F(SpanDrawingTest, HandlesLeftOfTheWindowAreNeitherDrawnNorCached)
{
    // Drawn at x -10, the start lies left of 0. A cached point there would let hit testing find a
    // handle that was not drawn.
    Add(0, 3, 2, 0, Slur);
    options.handles = SpanHandles::All;
    bar->DrawSpans(dc, params, -10, kY, options, &piece);
    EXPECT_TRUE(Drawn(DcOp::Rectangle).empty());
    EXPECT_EQ(bar->GetSpanScreen(0).handle, QPoint());
}

// ---- Slurs ----

TEST_F(SpanDrawingTest, SlursCurveToTheirSide)
{
    struct Case {
        const char* name;
        int format;
        int position;
        int kind;
        bool up;
    };
    const Case cases[] = {
        {"French slur", kFrench, 3, Slur, true},
        {"French slur to the other side", kFrench, 3, SlurOtherSide, false},
        {"Italian slur", kItalian, 3, Slur, false},
        {"Italian slur to the other side", kItalian, 3, SlurOtherSide, true},
        {"German slur", TabFormat::German, 3, Slur, false},
    };
    // The old span has to go before the next is added, or the draw would record a second curve.
    // With y growing upwards, a control point with the greater y means the slur curves up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (bar->GetSpanCount() > 0)
            bar->RemoveSpanAt(0);
        Add(0, c.position, 2, 0, c.kind);
        params.tabFormat = c.format;
        dc.Clear();
        Draw();
        const std::vector<DcCall> curves = Drawn(DcOp::PolyBezier);
        ASSERT_EQ(curves.size(), 1u);
        const std::vector<QPoint> p = Points(curves[0]);
        ASSERT_EQ(p.size(), 4u);
        EXPECT_EQ(p[0].y(), p[3].y()) << "a level slur";
        EXPECT_EQ(p[1].y(), p[2].y());
        EXPECT_EQ(p[1].y() > p[0].y(), c.up);
        EXPECT_EQ(p[0].x(), kX);
        EXPECT_EQ(p[3].x(), kX + kUnit + int(1.5 * kUnit));
    }
}

TEST_F(SpanDrawingTest, FrenchSlurPointsFollowTheFormula)
{
    Add(0, 3, 2, 0, Slur);
    Draw();
    // Position 2 is the line at kY, so position 3 lies one pitch below it. For a level slur the
    // slope term is 0 and the height comes to one pitch. The ends stand 0.6 of a pitch above the
    // line and the control points a full pitch above it, half a pitch in from the ends.
    const int u = kPitch;
    const int y1 = kY + u * 1;
    const int height = int((0.5 - 0 * 0.1 * kUnit * 0.5 / kPitch) * (2.0 * kPitch));
    const int e = int(0.6 * u);
    const double k = 0 - height;
    const double b = -0.5 * kPitch;
    const int x2 = kX + kUnit + int(1.5 * kUnit);
    const std::vector<QPoint> expected = {{kX, y1 - e}, {int(kX + b), int(y1 + k)}, {int(x2 - b), int(y1 + k)}, {x2, y1 - e}};
    EXPECT_EQ(Points(Drawn(DcOp::PolyBezier)[0]), expected);
}

TEST_F(SpanDrawingTest, ItalianOtherSideSlurAtTheRhythmLineLiesFlatAndCurvesDown)
{
    params.tabFormat = kItalian;
    // Position 1 is the rhythm line. The line difference of 3 is ignored and both ends take the
    // same height; elsewhere in Italian tablature this kind curves up, here it curves down.
    Add(0, 1, 2, 3, SlurOtherSide, kStoredOrder);
    Draw();
    const std::vector<QPoint> p = Points(Drawn(DcOp::PolyBezier)[0]);
    // The inner cast has to stay: the line's height is cut to an integer first and 0.2 of a pitch
    // is added afterwards, which can differ by a unit from cutting the sum once.
    const int flat = int(int(kY - 2.4 * kPitch) + 0.2 * kPitch);
    EXPECT_EQ(p[0].y(), flat - int(-0.6 * kPitch));
    EXPECT_EQ(p[3].y(), p[0].y());
    EXPECT_LT(p[1].y(), p[0].y()) << "drawn as a slur of kind 1, which curves down";
}

TEST_F(SpanDrawingTest, FatSlursAreFilledInTheTextColour)
{
    dc.SetTextColor(Rgb(0, 0, 150));
    options.fatSlurs = true;
    Add(0, 3, 2, 0, Slur);
    Draw();
    EXPECT_TRUE(Drawn(DcOp::PolyBezier).empty());
    // One curve goes out and a second comes back, and the closed path between them is filled with
    // a brush of the text colour. The last point must therefore meet the first MoveTo.
    ASSERT_EQ(Drawn(DcOp::PolyBezierTo).size(), 2u);
    const std::vector<DcCall> fills = Drawn(DcOp::FillPath);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush, Brush::Solid(Rgb(0, 0, 150)));
    EXPECT_EQ(dc.CurrentBrush(), Brush()) << "the brush is put back";
    // The crescent closes on its start.
    const std::vector<QPoint> back = Points(Drawn(DcOp::PolyBezierTo)[1]);
    EXPECT_EQ(back.back(), QPoint(kX, Drawn(DcOp::MoveTo)[0].args[1]));
}

TEST_F(SpanDrawingTest, StaffNotationSlursMakeRoomForHeadsAndStems)
{
    CBar staffBar(BarLayout::Staff);
    for (int i = 0; i < 3; ++i)
        staffBar.AppendBlankColumn();
    staffBar.SetCurrentColumn(0);
    const int q = kStaffPitch;
    const int end = kX + 3 * kUnit;
    struct Case {
        const char* name;
        int kind;
        int line;
        int delta;
        quint32 startFlags;
        int staffStyle;
        int stemSide;
        int x1;
        int x2;
    };
    // Being negative, 0.7 of the pitch subtracted from the start moves it right, and added to the
    // end moves it left, so a level tie loses room at both heads. Note flags shift the start only
    // in styles 2 and 3; in style 1 the same flag 0x400000 leaves it at kX.
    const Case cases[] = {
        {"a long level tie is shortened", Slur, 4, 0, 0, 1, 0, int(kX - 0.7 * q), int(end + 0.7 * q)},
        {"a rising slur keeps its ends", Slur, 4, 2, 0, 1, 0, kX, end},
        {"a tuplet on the stem side", Tuplet, 4, 0, 0, 1, 1, int(kX - 0.5 * q), int(end - 0.7 * q)},
        {"a tuplet away from the stems", Tuplet, 4, 2, 0, 1, 0, kX, end},
        {"a head set right in style 2", Slur, 4, 2, 0x400000, 2, 0, kX - int(q / -1.5), end},
        {"a head set left in style 3", Slur, 4, 2, 0x200000, 3, 0, kX - int(q / 1.5 * 1.4), end},
        {"no head room in style 1", Slur, 4, 2, 0x400000, 1, 0, kX, end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (staffBar.GetSpanCount() > 0)
            staffBar.RemoveSpanAt(0);
        ASSERT_TRUE(staffBar.AddSpan(0, c.line, 3, c.delta, c.kind, kStoredOrder, 0, 0, 0, 0));
        staffBar.SetNoteFlags(0, 0, c.startFlags);
        params.staffStyle = c.staffStyle;
        options.stemSide = c.stemSide;
        dc.Clear();
        // The returned end is the column's edge, even where the curve itself stops short of it to
        // clear a head.
        EXPECT_EQ(staffBar.DrawSpans(dc, params, kX, kY, options, nullptr), end);
        const std::vector<QPoint> p = Points(Drawn(DcOp::PolyBezier).at(0));
        EXPECT_EQ(p[0].x(), c.x1);
        EXPECT_EQ(p[3].x(), c.x2);
    }
}

// A tie to a head that another layer's chord puts aside stops before that chord, clear of its
// heads and stem, where the columns leave it room to curve; else it reaches its head.
TEST_F(SpanDrawingTest, ATieToAHeadSetBesideAnotherChordStopsBeforeIt)
{
    CBar staffBar(BarLayout::Staff);
    staffBar.AppendBlankColumn();
    staffBar.AppendBlankColumn();
    ASSERT_TRUE(staffBar.AddSpan(0, 4, 1, 0, Slur, kStoredOrder, 0, 0, 0, 0));
    constexpr int kBeside = 150;
    const auto tieEnd = [&](float width, int shift) {
        staffBar.SetColumnSpacing(width, 0);
        staffBar.SetCurrentColumn(0);
        // The shift is captured by value, because the function is stored in the options and
        // outlives this call. It moves only column 1, where the tie ends.
        options.columnShift = [shift](int, int column) { return column == 1 ? shift : 0; };
        dc.Clear();
        staffBar.DrawSpans(dc, params, kX, kY, options, nullptr);
        return Points(Drawn(DcOp::PolyBezier).at(0)).at(3).x();
    };
    const int q = kStaffPitch;
    const int other = kX + 2 * kUnit;  // the middle of the other chord's heads
    EXPECT_NEAR(tieEnd(2.0f, 0), other + 0.7 * q, 1) << "at its head";
    // With two spacing units between the heads, the tie stops at least 0.9 of a pitch before the
    // other chord's middle, instead of 0.7 before its own shifted head.
    EXPECT_LE(tieEnd(2.0f, kBeside), other + int(0.9 * q)) << "before the other chord";
    EXPECT_GT(tieEnd(2.0f, kBeside), kX + std::abs(q)) << "still a tie";
    // With half a unit there is no room for a curve before the other chord, so the tie goes on to
    // its own head, 150 units beyond the column.
    EXPECT_NEAR(tieEnd(0.5f, kBeside), kX + kUnit / 2 + kBeside + 0.7 * q, 1) << "no room: at its head";
}

// A slur over two columns, stretched across a wide measure, rises with its
// width, so that it passes over the stems under it; at its columns' own width it keeps its rise.
TEST_F(SpanDrawingTest, AStaffSlurStretchedWideRisesWithItsWidth)
{
    CBar staffBar(BarLayout::Staff);
    staffBar.AppendBlankColumn();
    staffBar.AppendBlankColumn();
    ASSERT_TRUE(staffBar.AddSpan(0, 4, 2, 0, Slur, kStoredOrder, 0, 0, 0, 0));
    const auto rise = [&](float spacing) {
        staffBar.SetColumnSpacing(spacing, 0);
        staffBar.SetColumnSpacing(spacing, 1);
        staffBar.SetCurrentColumn(0);
        dc.Clear();
        staffBar.DrawSpans(dc, params, kX, kY, options, nullptr);
        const std::vector<QPoint> p = Points(Drawn(DcOp::PolyBezier).at(0));
        // The point halfway along a cubic Bezier, with weights 1, 3, 3 and 1 over 8. Its distance
        // from the middle of the chord is how far the slur really rises; for level ends that is
        // three quarters of the control points' height.
        const double middle = (p[0].y() + 3.0 * p[1].y() + 3.0 * p[2].y() + p[3].y()) / 8.0;
        return std::abs(middle - (p[0].y() + p[3].y()) / 2.0);
    };
    const double q = std::abs(kStaffPitch);
    EXPECT_LT(rise(1.0f), q) << "at its own width";
    EXPECT_GT(rise(6.0f), 1.5 * q) << "six times as wide";
    // The rise does not grow with the width without end: thirty units a column must stay under 2.5
    // pitches, though six already give more than 1.5.
    EXPECT_LT(rise(30.0f), 2.5 * q) << "however wide";
}

// A slur over notes rises at its end clear of the flat before its last head; a tie to the next
// note, which shows no accidental of its own, keeps its end.
TEST_F(SpanDrawingTest, AStaffSlurEndsClearOfTheAccidentalBeforeItsLastHead)
{
    constexpr int kStep = 4;
    constexpr int kCodeOfStep = 10;  // clef 1: note code = 10 - step
    CPiece staff(u"t"_s, u"s"_s, u"a"_s);
    // The staff notation staff is added before the first staff is deleted, so the piece has a
    // staff throughout. The assertion below makes sure that the one left is the new one.
    staff.AddStaff(StaffAttributes::StaffNotation);
    staff.DeleteStaff(0);
    staff.SelectStaff(0);
    CBar& staffBar = *staff.SelectBar(0);
    ASSERT_TRUE(staffBar.IsStaffBar());
    staffBar.RemoveAll();
    for (int i = 0; i < 3; ++i) {
        staffBar.AppendBlankColumn();
        BarColumn column = *staffBar.GetColumn(i);
        column[BarColumn::kRhythmByte] = '3';
        column[BarColumn::Staff::NoteByte(0)] = quint8(kCodeOfStep - kStep);
        staffBar.SetColumn(i, column);
    }
    staffBar.clef = 1;
    const auto endY = [&](int columns, quint32 endFlags) {
        while (staffBar.GetSpanCount() > 0)
            staffBar.RemoveSpanAt(0);
        EXPECT_TRUE(staffBar.AddSpan(0, kStep, columns, 0, Slur, kStoredOrder, 0, 0, 0, 0));
        // The span starts in column 0, so its count is also the index of the column it ends at,
        // where the flags go. Two columns make a slur over notes, one a tie to the next note.
        staffBar.SetNoteFlags(columns, 0, endFlags);
        staffBar.SetCurrentColumn(0);
        dc.Clear();
        staffBar.DrawSpans(dc, params, kX, kY, options, &staff);
        return Points(Drawn(DcOp::PolyBezier).at(0)).at(3).y();
    };
    const quint32 flat = NoteFlags::Flat | NoteFlags::ExplicitAccidental;
    EXPECT_GT(endY(2, flat), endY(2, 0) - kStaffPitch / 2) << "a slur rises over the flat by half a pitch at least";
    EXPECT_EQ(endY(1, flat), endY(1, 0)) << "a tie keeps its end";
}

TEST_F(SpanDrawingTest, TupletNumberStandsOverTheMiddle)
{
    Add(0, 3, 2, 0, Tuplet);
    Draw();
    const std::vector<DrawnText> texts = dc.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u"\\"_s);
    EXPECT_EQ(texts[0].font, params.MusicFontDescription(u"Pelagrino"_s, params.tabFontHeight));
    const int x2 = kX + kUnit + int(1.5 * kUnit);
    // The glyph stands midway between the slur's ends. Its height is three quarters of the slur's
    // height above the line, which is where a level curve with such control points passes.
    EXPECT_EQ(texts[0].at.x(), (kX + x2) / 2);
    const int height = int(0.5 * (2.0 * kPitch));
    EXPECT_EQ(texts[0].at.y(), int(kY + kPitch - 0.75 * height));
}

TEST_F(SpanDrawingTest, DegenerateSpansGiveFiniteCoordinates)
{
    // Without a spacing unit the columns have no width, so a span's ends can coincide, and a slope
    // divided by that width would be infinite or undefined.
    params.spacingUnit = 0;
    for (int kind = Slur; kind <= ChordBracketRight; ++kind)
        bar->AddSpan(0, 3, 0, 2, kind, kStoredOrder, 0, 0, 0, 0);
    Draw();
    ASSERT_FALSE(dc.Calls().empty());
    for (const DcCall& call : dc.Calls()) {
        // Infinite or undefined values cast to int tend to come out huge, which the bound catches.
        // Converting to double first matters because the absolute value of the smallest int does
        // not fit in an int.
        for (const int v : call.args)
            EXPECT_LT(std::abs(double(v)), 1e6) << int(call.op);
    }
    // A staff pitch too small to halve still ends every arpeggio.
    CBar staffBar(BarLayout::Staff);
    staffBar.AppendBlankColumn();
    staffBar.SetCurrentColumn(0);
    ASSERT_TRUE(staffBar.AddSpan(0, 0, 0, 6, FirstArpeggio, kStoredOrder, 0, 0, 0, 0));
    // Halving -1 in integers gives 0, so a loop that steps down by half pitches would not advance.
    // The check here is that the draw returns at all.
    params.staffPitch = -1;
    staffBar.DrawSpans(dc, params, kX, kY, options, nullptr);
    // Without a line pitch nothing can be placed.
    params.tabPitch = 0;
    dc.Clear();
    EXPECT_EQ(Draw(), 0);
    EXPECT_TRUE(dc.Calls().empty());
}

// ---- The other signs ----

TEST_F(SpanDrawingTest, ArcsForksBracketsAndLines)
{
    Add(0, 3, 2, 2, Arc);
    Add(0, 4, 1, 0, Diminuendo);
    Add(1, 4, 1, 0, Crescendo);
    Add(0, 5, 2, 0, Bracket);
    Draw();
    const std::vector<DcCall> arcs = Drawn(DcOp::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    const int top = int(kY + kPitch - 0.5 * kPitch);
    EXPECT_EQ(arcs[0].args[1], top) << "half a pitch above the upper line";
    EXPECT_EQ(arcs[0].args[3], int(kY + 3 * kPitch + 0.5 * kPitch));

    const std::vector<DcCall> polylines = Drawn(DcOp::Polyline);
    ASSERT_EQ(polylines.size(), 2u);
    // The pitch is halved before it is doubled, so an odd one loses its remainder: -117 would give
    // -116. The fork's two ends lie half a pitch above and below this height.
    const int forkY = kY + kPitch / 2 * 2;
    const int opening = kPitch / 2;
    EXPECT_EQ(Points(polylines[0]), (std::vector<QPoint>{{kX, forkY - opening}, {kX + kUnit, forkY}, {kX, forkY + opening}}));
    const std::vector<QPoint> bracket = Points(polylines[1]);
    ASSERT_EQ(bracket.size(), 4u);
    EXPECT_EQ(bracket[0].x(), int(kX + 0.2 * kPitch));
    EXPECT_EQ(bracket[1].y(), int(kY + 3 * kPitch - 0.75 * kPitch));

    dc.Clear();
    Draw(1);
    const std::vector<QPoint> crescendo = Points(Drawn(DcOp::Polyline)[0]);
    // The middle point is the tip. For the crescendo it is at the column's own x, for the
    // diminuendo above at the far end.
    EXPECT_EQ(crescendo[1], QPoint(kX, forkY)) << "a crescendo opens to the right";
}

TEST_F(SpanDrawingTest, FatArcIsATurnedGlyph)
{
    options.fatSlurs = true;
    dc.SetTextAlign(kGlyphAlign);
    Add(0, 3, 2, 2, Arc);
    Draw();
    const std::vector<DrawnText> texts = dc.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u"p"_s);
    // Escapement is in tenths of a degree, so the glyph is turned by a quarter turn. Text
    // alignment has to change for it and is put back afterwards.
    EXPECT_EQ(texts[0].font.escapement, 900);
    EXPECT_EQ(texts[0].font.height, -7 * kPitch);
    EXPECT_EQ(texts[0].align, TextAlign::Baseline);
    EXPECT_EQ(dc.GetTextAlign(), kGlyphAlign);
}

TEST_F(SpanDrawingTest, CircledNumbersAndBarreSigns)
{
    const Pen linePen = Pen::Simple(PenStyle::Solid, 9, Rgb(1, 2, 3));
    options.linePen = linePen;
    // The two spans begin in different columns, so the first draw shows only the circled number
    // and the second only the barre sign, and both have to use the caller's line pen.
    bar->AddSpan(0, 3, 2, 0, FirstCircledNumber + 2, kStoredOrder, 0, 0, 0, 0);
    bar->AddSpan(1, 3, 2, 0, LastBarre, kStoredOrder, 0, 0, 0, 0);
    Draw();
    const std::vector<DrawnText> circled = dc.Texts();
    ASSERT_EQ(circled.size(), 2u);
    EXPECT_EQ(circled[0].text, QString(QChar(140)));
    EXPECT_EQ(circled[1].text, QString(QChar(116)));
    EXPECT_EQ(circled[0].font.height, int(0.8 * params.tabFontHeight));
    ASSERT_EQ(dc.Lines().size(), 1u);
    EXPECT_EQ(dc.Lines()[0].pen, linePen);
    EXPECT_EQ(dc.Lines()[0].from, QPoint(int(kX - 1.5 * kPitch), kY + kPitch));

    dc.Clear();
    Draw(1);
    const std::vector<DrawnText> barre = dc.Texts();
    ASSERT_EQ(barre.size(), 1u);
    EXPECT_EQ(barre[0].text, u"C XIX"_s);
    EXPECT_EQ(barre[0].font.faceName, u"Arial"_s);
    EXPECT_EQ(barre[0].font.weight, 600);
    const std::vector<DcCall> hook = Drawn(DcOp::Polyline);
    ASSERT_EQ(hook.size(), 1u);
    const std::vector<QPoint> points = Points(hook[0]);
    // Half a pitch is negative, so the last point lies below the one that begins the stroke.
    EXPECT_EQ(points.back().y() - points[1].y(), kPitch / 2) << "the hook at the end";
    EXPECT_EQ(hook[0].pen, linePen);
}

TEST_F(SpanDrawingTest, ArpeggiosRepeatTheirSegmentDownTheChord)
{
    struct Case {
        int kind;
        int segments;
        int arrow;
    };
    const Case cases[] = {{FirstArpeggio, 3, 0}, {FirstArpeggio + 1, 3, 156}, {LastArpeggio, 3, 155}};
    for (const Case& c : cases) {
        while (bar->GetSpanCount() > 0)
            bar->RemoveSpanAt(0);
        Add(0, 2, 0, 4, c.kind);
        dc.Clear();
        Draw();
        int segments = 0;
        int arrow = 0;
        for (const DrawnText& t : dc.Texts()) {
            // Character 154 is the repeated segment, and whatever else is drawn counts as the
            // arrow; 0 is left when there is none. For a line difference of 4 three segments are
            // expected, with or without an arrow.
            if (t.text == QString(QChar(154)))
                ++segments;
            else
                arrow = t.text.front().unicode();
        }
        EXPECT_EQ(segments, c.segments) << c.kind;
        EXPECT_EQ(arrow, c.arrow) << c.kind;
    }
}

TEST_F(SpanDrawingTest, ChordBracketsStandBesideTheChord)
{
    Add(0, 2, 0, 3, ChordBracketLeft);
    Add(0, 2, 0, 3, ChordBracketRight);
    Draw();
    const std::vector<DcCall> brackets = Drawn(DcOp::Polyline);
    ASSERT_EQ(brackets.size(), 2u);
    const std::vector<QPoint> left = Points(brackets[0]);
    const std::vector<QPoint> right = Points(brackets[1]);
    // Sideways the bracket is measured mostly in staff pitches, up and down in tablature pitches.
    // Its arm begins 0.4 of a staff pitch nearer the chord than its upright, which reaches half a
    // pitch beyond the outer lines.
    const int xb = int(kX + 0.1 * kPitch);
    EXPECT_EQ(left[0].x(), int(xb + 0.6 * kStaffPitch));
    EXPECT_EQ(left[1].x(), xb + kStaffPitch);
    EXPECT_GT(right[0].x(), left[0].x());
    EXPECT_EQ(left[0].y(), int(kY - 0.5 * kPitch));
    EXPECT_EQ(left[2].y(), int(kY + 3 * kPitch + 0.5 * kPitch));
}

TEST_F(SpanDrawingTest, EveryGlyphDrawnExistsInItsFont)
{
    ASSERT_TRUE(MusicFonts::Load());
    GlyphCoverage coverage;
    for (const bool fat : {false, true}) {
        options.fatSlurs = fat;
        while (bar->GetSpanCount() > 0)
            bar->RemoveSpanAt(0);
        // The loop relies on the kinds being consecutive numbers from Slur to ChordBracketRight.
        // Spans of both passes are recorded in the same coverage, as the fat style draws some
        // signs as glyphs that the thin one draws as lines.
        for (int kind = Slur; kind <= ChordBracketRight; ++kind)
            bar->AddSpan(0, 3, 2, 2, kind, kStoredOrder, 0, 0, 0, 0);
        dc.Clear();
        Draw();
        coverage.Record(dc);
    }
    // Keeps the check below from passing merely because hardly a glyph was recorded.
    EXPECT_GT(coverage.UsedCount(), 10u);
    EXPECT_EQ(coverage.Missing(), QStringList());
}
} // namespace
