/*
 * Covers the life of a span: how AddSpan checks and packs it, how it is found, read and deleted by
 * column and position, and how it is picked and dragged on screen. Callers give positions in one
 * of two line orders, and adding, searching and deleting must convert them alike. Screen handles
 * are set by hand with SetSpanScreen, as nothing is drawn here. HitTestSpan has to come before a
 * handle drag, because it decides which handle is held and from which point the movement is
 * measured.
 */
#include "BarFixtures.h"

#include "model/bars/BarLayout.h"
#include "model/bars/BarSpan.h"

#include <gtest/gtest.h>

using namespace bar_test;

namespace {
// Order 0 turns tablature positions round between caller and record; order 1 passes them through
// as they are stored.
constexpr int kItalianOrder = 0;
constexpr int kStoredOrder = 1;
// Given to DragSpan as its tool, this bends a slur instead of moving its handles. It is no
// storable kind, and AddSpan refuses it.
constexpr int kCurvatureTool = SpanKind::CurvatureTool;
// Line spacing in logical units (negative: y grows upwards); 14 control units per spacing.
constexpr int kSpacing = -140;
} // namespace

TEST(BarSpans, NegativeCountsAreStoredReversed)
{
    auto bar = MakeBar(BarLayout::Tablature, 8);
    // Entered at column 5 with count -2, the span is stored from its left end: column 5 - 2 = 3,
    // position 3 + 2 = 5, and both count and delta change sign.
    ASSERT_TRUE(bar->AddSpan(5, 3, -2, 2, SpanKind::AdjustableLine, kStoredOrder, 10, 20, 30, 40));
    const BarSpan& span = bar->SpanAt(0);
    EXPECT_EQ(span.StartColumn(), 3);
    EXPECT_EQ(span.ColumnCount(), 2);
    EXPECT_EQ(span.StartPosition(), 5) << "the start moves by the delta";
    EXPECT_EQ(span.PositionDelta(), -2);
    // The first offset is the lowest byte: 30 + 128 = 0x9E, 40 + 128 = 0xA8, 10 + 128 = 0x8A and
    // 20 + 128 = 0x94.
    EXPECT_EQ(span.shape, 0x94'8A'A8'9Eu) << "offsets swap in pairs: 30, 40, 10, 20 biased by 128";
}

// How the four offsets are stored depends on the kind. An adjustable line keeps them all, each
// limited to a byte after adding 128: 200 gives 328 and stops at 0xFF, -300 stops at 0x00.
TEST(BarSpans, ShapesAndClampedOffsets)
{
    auto bar = MakeBar(BarLayout::Staff, 4);
    ASSERT_TRUE(bar->AddSpan(0, 3, 0, 0, SpanKind::AdjustableLine, 1, 200, -300, 0, 1));
    EXPECT_EQ(bar->SpanAt(0).shape, 0x81'80'00'FFu);
    ASSERT_TRUE(bar->AddSpan(0, 3, 2, 0, SpanKind::Crescendo, 1, 5, 6, 7, 8));
    // The offsets 5 and 7 go to the upper two bytes as 0x85 and 0x87, while the lower two stay
    // zero.
    EXPECT_EQ(bar->SpanAt(1).shape, 0x87'85'00'00u) << "forks keep the first and third offsets";
    ASSERT_TRUE(bar->AddSpan(0, 3, 2, 0, SpanKind::Slur, 1, 5, 6, 7, 8));
    // A slur ignores the offsets passed in and starts with the default shape; only dragging
    // changes it.
    EXPECT_EQ(bar->SpanAt(2).shape, BarSpan::kDefaultShape);
}

// Each row breaks one limit. The delta row starts at position 0 so that its end, 0 + 8, would
// still be a valid position and only the size of the delta can cause the refusal.
TEST(BarSpans, RefusedSpans)
{
    struct Case {
        const char* name;
        int layout, column, position, count, delta, kind;
    } cases[] = {
        {"one column, one line", BarLayout::Tablature, 1, 3, 0, 0, SpanKind::Arc},
        {"count above 127", BarLayout::Tablature, 1, 3, 128, 0, SpanKind::Slur},
        {"before column 0", BarLayout::Tablature, 1, 3, -2, 0, SpanKind::Slur},
        {"start above 255", BarLayout::Staff, 256, 3, 1, 0, SpanKind::Slur},
        {"tablature position 9", BarLayout::Tablature, 1, 9, 1, 0, SpanKind::Slur},
        {"tablature delta 8", BarLayout::Tablature, 1, 0, 1, 8, SpanKind::Slur},
        {"editing tool", BarLayout::Staff, 1, 3, 1, 0, SpanKind::CurvatureTool},
        {"eraser", BarLayout::Staff, 1, 3, 1, 0, SpanKind::Eraser},
        {"unknown kind", BarLayout::Staff, 1, 3, 1, 0, 45},
    };
    for (const Case& c : cases) {
        auto bar = MakeBar(c.layout, 4);
        EXPECT_FALSE(bar->AddSpan(c.column, c.position, c.count, c.delta, c.kind, 1, 0, 0, 0, 0)) << c.name;
    }
    auto bar = MakeBar(BarLayout::Tablature, 4);
    // Accepted counterparts: an adjustable line and a barré sign may cover a single column and
    // line, unlike the arc above, and a count of -2 from column 2 lands exactly on column 0.
    EXPECT_TRUE(bar->AddSpan(1, 3, 0, 0, SpanKind::AdjustableLine, 1, 0, 0, 0, 0));
    EXPECT_TRUE(bar->AddSpan(1, 3, 0, 0, SpanKind::FirstBarre, 1, 0, 0, 0, 0));
    EXPECT_TRUE(bar->AddSpan(2, 3, -2, 0, SpanKind::Slur, 1, 0, 0, 0, 0));
}

// Adds, finds, reads and deletes one span for each mix of layout, order and position. If one of
// these calls converted positions differently from the others, the round trip would break.
TEST(BarSpans, LineOrderMapsPositionsTheSameWayEverywhere)
{
    for (const int layout : {BarLayout::Tablature, BarLayout::Staff}) {
        for (const int order : {kItalianOrder, kStoredOrder}) {
            // Staff positions are lines and may be negative, above the staff; tablature positions
            // run from 0 to 8.
            for (int position = layout == BarLayout::Staff ? -4 : 0; position <= 8; ++position) {
                SCOPED_TRACE(testing::Message() << "layout " << layout << " order " << order << " position " << position);
                auto bar = MakeBar(layout, 6);
                ASSERT_TRUE(bar->AddSpan(2, position, 3, 1, SpanKind::Arc, order, 0, 0, 0, 0));
                int count = 0, delta = 0, column = 0, found = 0;
                EXPECT_EQ(bar->FindSpan(2, position, &count, &delta, order), SpanKind::Arc);
                EXPECT_EQ(count, 3);
                EXPECT_EQ(delta, 1);
                EXPECT_EQ(bar->GetSpan(0, column, found, order), SpanKind::Arc);
                EXPECT_EQ(found, position);
                // Count and delta are optional results, so a caller that only wants the kind may
                // pass null.
                EXPECT_EQ(bar->FindSpan(2, position, nullptr, nullptr, order), SpanKind::Arc);
                EXPECT_TRUE(bar->DeleteSpan(2, position, order, false));
                EXPECT_EQ(bar->GetSpanCount(), 0);
                EXPECT_EQ(bar->GetSpanScreenCount(), 0);
            }
        }
    }
    // Reversed order stores p as 9 - p.
    auto bar = MakeBar(BarLayout::Tablature, 6);
    // Position 3 in reversed order is stored as 9 - 3 = 6. Read in stored order it must be found
    // at 6 and no longer at 3, where the search answers 0.
    bar->AddSpan(1, 3, 1, 0, SpanKind::Arc, kItalianOrder, 0, 0, 0, 0);
    int column = 0, position = 0;
    bar->GetSpan(0, column, position, kStoredOrder);
    EXPECT_EQ(position, 6);
    EXPECT_EQ(bar->FindSpan(1, 6, nullptr, nullptr, kStoredOrder), SpanKind::Arc);
    EXPECT_EQ(bar->FindSpan(1, 3, nullptr, nullptr, kStoredOrder), 0);
}

TEST(BarSpans, SpecialKindsAtTheRhythmLine)
{
    auto bar = MakeBar(BarLayout::Tablature, 6);
    ASSERT_TRUE(bar->AddSpan(1, 0, 1, 0, SpanKind::Slur, kItalianOrder, 0, 0, 0, 0));
    // At the rhythm line a slur is turned into its other-side kind when it is added, so it is
    // found under a different kind than the one passed in.
    EXPECT_EQ(bar->FindSpan(1, 0, nullptr, nullptr, kItalianOrder), SpanKind::SlurOtherSide);
    ASSERT_TRUE(bar->AddSpan(2, 0, 0, 0, SpanKind::ChordBracketLeft, kItalianOrder, 0, 0, 0, 0));
    EXPECT_EQ(bar->SpanAt(1).StartPosition(), 1);
    EXPECT_EQ(bar->SpanAt(1).PositionDelta(), -1);
    // Tuplets are found from their column at any position.
    ASSERT_TRUE(bar->AddSpan(3, 5, 2, 0, SpanKind::Tuplet, kStoredOrder, 0, 0, 0, 0));
    int count = 0;
    EXPECT_EQ(bar->FindSpan(3, 0, &count, nullptr, kStoredOrder), SpanKind::Tuplet);
    EXPECT_EQ(count, 2);
    // A column beyond the byte range and a position beyond 8 both answer 0. The second holds even
    // for the tuplet, which matches at any valid position.
    EXPECT_EQ(bar->FindSpan(256, 5, nullptr, nullptr, kStoredOrder), 0);
    EXPECT_EQ(bar->FindSpan(3, 9, nullptr, nullptr, kStoredOrder), 0);
    // The last argument set to true lets the delete ignore the position: the tuplet was entered at
    // 5 and is removed with 7.
    EXPECT_TRUE(bar->DeleteSpan(3, 7, kStoredOrder, true)) << "any position";
}

// Until a span has been given screen points it cannot be hit, however close the pointer is.
TEST(BarSpans, HitTestingReadsTheDrawnHandles)
{
    auto bar = MakeBar(BarLayout::Staff, 6);
    QPoint point;
    bar->AddSpan(0, 3, 2, 0, SpanKind::AdjustableLine, 1, 0, 0, 0, 0);
    bar->AddSpan(1, 3, 2, 0, SpanKind::Slur, 1, 0, 0, 0, 0);
    EXPECT_EQ(bar->HitTestSpan(100, 100, point, kSpacing, 100, 1, 0, 0), -1) << "nothing drawn yet";
    bar->SetSpanScreen(0, {{100, 100}, {100, 100}, {300, 140}});
    bar->SetSpanScreen(1, {{500, 100}, {500, 90}, {700, 90}});

    // A third of the spacing is 140 / 3, about 46.7. The pointer is 46 away in both directions and
    // hits; at 148 below it is 48 away and does not.
    EXPECT_EQ(bar->HitTestSpan(146, 54, point, kSpacing, 100, 1, 0, 0), 0) << "inside the box of a third spacing";
    EXPECT_EQ(point, QPoint(100, 100));
    EXPECT_EQ(bar->HitTestSpan(148, 100, point, kSpacing, 100, 1, 0, 0), -1);
    EXPECT_EQ(bar->HitTestSpan(300, 140, point, kSpacing, 100, 1, 0, 0), 0) << "the second handle";
    EXPECT_EQ(point, QPoint(300, 140));
    EXPECT_EQ(bar->HitTestSpan(500, 100, point, kSpacing, 100, 1, 0, 0), 1);
    // The point handed back is the second screen entry, not the place that was pressed. The hit
    // also remembers the span's index for GetHitSpan.
    EXPECT_EQ(point, QPoint(500, 90)) << "a slur starts from its first point";
    EXPECT_EQ(bar->GetHitSpan(), 1);
}

TEST(BarSpans, DraggingMovesTheOffsetsOfTheHeldHandle)
{
    auto bar = MakeBar(BarLayout::Tablature, 6);
    bar->AddSpan(0, 3, 2, 0, SpanKind::AdjustableLine, 1, 0, 0, 0, 0);
    bar->AddSpan(1, 3, 2, 0, SpanKind::Slur, 1, 0, 0, 0, 0);
    bar->SetSpanScreen(0, {{100, 100}, {100, 100}, {300, 100}});
    bar->SetSpanScreen(1, {{500, 100}, {500, 100}, {700, 100}});
    QPoint point;
    QRect redraw;

    // Picking the right-hand handle makes the drags below change bytes 2 and 3, while the left
    // handle's bytes keep their neutral 0x80.
    ASSERT_EQ(bar->HitTestSpan(300, 100, point, kSpacing, 100, 1, 0, 0), 0);
    bar->DragSpan(0, 0, 350, 120, 100, kSpacing, redraw);
    // 50 units right is 5 control units; 20 up is -2 with the negative spacing.
    EXPECT_EQ(bar->SpanAt(0).shape, 0x7E'85'80'80u);
    // The area to repaint has to cover the end that stays put as well as the handle's new place.
    EXPECT_TRUE(redraw.contains(QPoint(100, 100)) && redraw.contains(QPoint(350, 120)));
    // From the grip at x = 300 the pointer moved 1700 units, or 170 control units; 128 + 170 = 298
    // does not fit a byte and stops at 255.
    bar->DragSpan(0, 0, 2000, 100, 100, kSpacing, redraw);
    EXPECT_EQ(bar->SpanAt(0).ShapeByte(2), 255) << "clamped, measured from the grip";

    // A new hit is needed before the slur can be dragged, as the held handle still belongs to the
    // line. Slurs stop well inside the byte range: at 137 - 128 = 9 for the inset and 144 - 128 =
    // 16 for the shift.
    ASSERT_EQ(bar->HitTestSpan(500, 100, point, kSpacing, 100, 1, 0, 0), 1);
    bar->DragSpan(1, 0, 1500, 10000, 100, kSpacing, redraw);
    EXPECT_EQ(bar->SpanAt(1).ShapeByte(2), 137) << "slur inset";
    EXPECT_EQ(bar->SpanAt(1).ShapeByte(3), 144) << "slur shift";

    // The curvature tool: a slur that curves from the note side counts downwards.
    bar->DragSpan(1, kCurvatureTool, 500, 100 - kSpacing, 100, kSpacing, redraw);
    // Curvature counts in tenths, so 12 means 1.2.
    EXPECT_EQ(bar->SpanAt(1).Curvature(), 12);
    bar->DragSpan(1, kCurvatureTool, 500, -100000, 100, kSpacing, redraw);
    EXPECT_EQ(bar->SpanAt(1).Curvature(), -11) << "tablature slurs flatten to -1.1";
    EXPECT_EQ(bar->SpanAt(1).ShapeByte(2), 137) << "the curvature leaves the offsets";
    // The rectangle still holds the area of the last drag, so it must be reset even when the index
    // is unknown, or the caller would repaint the old place.
    bar->DragSpan(7, 0, 0, 0, 100, kSpacing, redraw);
    EXPECT_TRUE(redraw.isNull()) << "no such span";
}
