/*
 * Checks the beams of note groups: slope, thickness, stacking, hooks, knees and the room kept
 * between beam and notes. A test fills the fixture's bar with one group starting at column 0,
 * draws it, and reads stems and beam polygons back from the recording device context; values the
 * drawing does not show come from building the group's geometry again from the same bar and
 * arguments. Steps count downwards while y grows upwards, 50 units a step, so a higher note has a
 * smaller step and a greater y. A test that draws again empties the recording first, because the
 * readers return whatever has been recorded since.
 */
#include "render/staff-notation/StaffBarFixture.h"
#include "render/staff-notation/StaffBeamGroup.h"
#include "render/staff-notation/StaffGlyphs.h"

#include "platform/gui/device-context/InkBoxes.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <random>

namespace {
using namespace NoteFlags;

class StaffBeamTest : public StaffBarFixture {
protected:
    // A group of single notes: signs[i] at steps[i].
    void Group(const std::vector<char>& signs, const std::vector<int>& steps, float width = 1.0f)
    {
        for (size_t i = 0; i < signs.size(); ++i) {
            // The test for the first column comes first, so a group of one column would get a
            // start and no end. Callers pass at least two columns, and as many steps as signs.
            const quint32 beam = i == 0 ? BeamStart : i + 1 == signs.size() ? BeamEnd : BeamInner;
            Add(signs[i], {steps[i]}, beam, {}, width);
        }
    }
    StaffBeamGroup MadeGroup(bool stemUp) const
    {
        // The group is looked up from column 0, so nothing may stand before it in the bar. Style,
        // pitch and spacing are taken from params and args as they are at this call.
        return StaffBeamGroup::Make(bar, 0, StaffBeamInputs::Of(params, args), stemUp);
    }
    static int Width(const std::vector<QPoint>& beam) { return std::abs(beam[1].x() - beam[0].x()); }
    // The y of the beam's edge at the stems (its first two corners) at x.
    static double EdgeAt(const std::vector<QPoint>& beam, int x)
    {
        // Straight interpolation between the two corners, which must differ in x or the division
        // is by zero. An edge from (1000, -900) to (1300, -840) gives -880 at x = 1100.
        const QPoint a = beam[0];
        const QPoint b = beam[1];
        return a.y() + double(b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    }
    // The glyphs drawn whose ink a beam's shape meets, by code.
    std::vector<int> GlyphsUnderBeams() const
    {
        // A glyph met by two beams is listed twice, and a text of several codes is listed by its
        // first. An empty result therefore means that no recorded text touches a beam.
        std::vector<int> met;
        for (const std::vector<QPoint>& beam : Beams()) {
            QPainterPath shape;
            shape.addPolygon(QPolygonF(QPolygon(QList<QPoint>(beam.begin(), beam.end()))));
            for (const DrawnText& text : dc.Texts()) {
                if (shape.intersects(TextInkBox(text)))
                    met.push_back(text.text.front().unicode());
            }
        }
        return met;
    }
};

TEST_F(StaffBeamTest, SlopeIsClampedToThreeTenths)
{
    // From step 12 to step 5 the notes climb 350 units over a column 300 units wide, a slope of
    // about 1.17, far beyond the limit of 0.3.
    Group({'4', '4'}, {12, 5});
    DrawBar();
    const std::vector<std::vector<QPoint>> beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    const std::vector<QPoint>& b = beams[0];
    const double rise = double(b[1].y() - b[0].y()) / (b[1].x() - b[0].x());
    EXPECT_NEAR(std::abs(rise), 0.3, 0.01);

    // A gentle group keeps its own slope.
    bar.RemoveAll();
    dc.Clear();
    // One step is 50 units over 300, about 0.17, so the limit does not come into play and the beam
    // may follow the notes.
    Group({'4', '4'}, {6, 5});
    DrawBar();
    const std::vector<QPoint> gentle = Beams().at(0);
    EXPECT_LT(std::abs(double(gentle[1].y() - gentle[0].y()) / (gentle[1].x() - gentle[0].x())), 0.3);
    EXPECT_GT(gentle[1].y(), gentle[0].y()) << "rising with the notes";
}

TEST_F(StaffBeamTest, BeamsStackByValueAndAreThickAsTheStyleSays)
{
    Group({'6', '6'}, {6, 6});
    DrawBar();
    const std::vector<std::vector<QPoint>> beams = Beams();
    ASSERT_EQ(beams.size(), 3u) << "three beams for a '6'";
    // int(0.35 * -100) is -35. Successive beams lie twice that apart, at 0, -70 and -140 from the
    // first, which leaves a gap as wide as a beam between them.
    const int thickness = int(0.35 * kPitch);  // stems up: the beams hang from the line toward the notes
    for (size_t i = 0; i < beams.size(); ++i) {
        EXPECT_EQ(beams[i][2].y() - beams[i][1].y(), thickness);
        EXPECT_EQ(beams[i][0].y() - beams[0][0].y(), int(i) * 2 * thickness);
    }
    for (const DcCall& call : dc.CallsOf(DcOp::Polygon))
        EXPECT_EQ(call.brush, Brush::Solid(args.colour));
}

TEST_F(StaffBeamTest, HooksAndExtraBeams)
{
    struct Case {
        const char* name;
        std::vector<char> signs;
        // Beams by level: the first and last column each one joins, or a hook at a column.
        std::vector<std::pair<int, int>> spans;
    };
    // Negative marks cannot be mistaken for a column index, so the sign of a span's second number
    // tells a hook from a full beam.
    constexpr int kHookLeft = -1;
    constexpr int kHookRight = -2;
    const Case cases[] = {
        {"first column alone at a level: a hook to the right", {'5', '4'}, {{0, 1}, {0, kHookRight}}},
        {"last column alone at a level: a hook to the left", {'4', '5'}, {{0, 1}, {1, kHookLeft}}},
        {"an inner column with more beams starts them at its own stem", {'4', '5', '5', '4'}, {{0, 3}, {1, 2}}},
        {"an inner column alone at a level", {'4', '5', '4'}, {{0, 2}, {1, kHookLeft}}},
        {"the first column's shorter value reaches the run of its followers", {'5', '5', '4'}, {{0, 2}, {0, 1}}},
    };
    for (const Case& c : cases) {
        bar.RemoveAll();
        dc.Clear();
        // With all notes on one step the beam has no reason to slant, and the cases differ in
        // their rhythm signs alone.
        Group(c.signs, std::vector<int>(c.signs.size(), 6));
        DrawBar();
        const std::vector<std::vector<QPoint>> beams = Beams();
        ASSERT_EQ(beams.size(), c.spans.size()) << c.name;
        const std::vector<DrawnLine> stems = Stems();
        // One stem per column, in column order, is what lets a span's column numbers index the
        // stems below.
        ASSERT_EQ(stems.size(), c.signs.size()) << c.name;
        for (size_t i = 0; i < beams.size(); ++i) {
            const auto [from, to] = c.spans[i];
            const int left = std::min(beams[i][0].x(), beams[i][1].x());
            const int right = std::max(beams[i][0].x(), beams[i][1].x());
            if (to < 0) {
                // A hook is 0.7 of a pitch long, here 70 units. A hook to the left has its right
                // end on the stem, one to the right its left end; the tolerance of 1 absorbs
                // rounding.
                EXPECT_NEAR(right - left, int(0.7 * -kPitch), 1) << c.name << " hook length";
                EXPECT_NEAR(to == kHookLeft ? right : left, stems[size_t(from)].from.x(), 1) << c.name << " hook at its stem";
            } else {
                EXPECT_NEAR(left, stems[size_t(from)].from.x(), 1) << c.name << " level " << i;
                EXPECT_NEAR(right, stems[size_t(to)].from.x(), 1) << c.name << " level " << i;
            }
        }
    }
}

TEST_F(StaffBeamTest, BeamClearsANoteThatRisesIntoIt)
{
    // Stems up; the middle note stands where a straight beam from the outer notes would pass.
    Group({'4', '4', '4'}, {8, 0, 8});
    // The outer notes lie at y = -1400 and the middle one at -1000, so a beam placed by the outer
    // notes alone would run into the middle head.
    const std::vector<StaffColumnResult> results = DrawBar();
    ASSERT_TRUE(results[0].stemUp);
    const std::vector<std::vector<QPoint>> beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    const double edge = EdgeAt(beams[0], Stems().at(1).from.x());
    // Three steps are 150 units, so with the middle note at -1000 the edge must be at -850 or
    // higher where the middle stem meets it.
    EXPECT_GE(edge - StepY(0), 3 * -kPitch / 2) << "three steps at the least over the middle note";
    EXPECT_LE(MadeGroup(true).passes, StaffBeamGroup::kMaxClearancePasses);
}

TEST_F(StaffBeamTest, KneeSendsTheFirstStemToTheOtherSide)
{
    // Stems down for the group, but the first note lies so low that its stem turns up.
    Group({'4', '4'}, {12, -6});
    // The column reports the direction of its group, not that of its own stem: stemUp is false
    // here although the first stem is shown below to rise.
    const std::vector<StaffColumnResult> results = DrawBar();
    EXPECT_FALSE(results[0].stemUp);
    const StaffBeamGroup group = MadeGroup(false);
    EXPECT_LT(group.firstDirection, 0);
    EXPECT_GT(group.lastDirection, 0);
    const std::vector<DrawnLine> stems = Stems();
    ASSERT_EQ(stems.size(), 2u);
    EXPECT_GT(stems[0].to.y(), stems[0].from.y()) << "the first stem rises to the beam";
    EXPECT_LT(stems[1].to.y(), stems[1].from.y()) << "the last stem falls to it";

    // Columns of different values never knee.
    bar.RemoveAll();
    // The notes stand exactly as before and only the second sign differs, so the missing knee can
    // come from nothing but the unequal values. The group is computed without drawing, hence no
    // clearing of the recording.
    Group({'4', '5'}, {12, -6});
    EXPECT_GT(MadeGroup(false).firstDirection, 0);
}

TEST_F(StaffBeamTest, InnerStemsReachTheBeamLine)
{
    Group({'4', '4', '4', '4'}, {6, 7, 5, 6});
    DrawBar();
    const std::vector<std::vector<QPoint>> beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    const std::vector<DrawnLine> stems = Stems();
    ASSERT_EQ(stems.size(), 4u);
    for (const DrawnLine& stem : stems) {
        // Stems end within the beam's thickness.
        const double edge = EdgeAt(beams[0], stem.to.x());
        // 37 units here: the thickness of 35 plus 2 for rounding. A stem may end at either edge of
        // the beam or between them.
        EXPECT_LE(std::abs(stem.to.y() - edge), std::abs(0.35 * kPitch) + 2) << stem.to.x();
    }
}

TEST_F(StaffBeamTest, ALaterColumnDrawnWithoutItsFirstDrawsTheSameStem)
{
    Group({'4', '4', '4'}, {6, 3, 7});
    DrawBar();
    const DrawnLine inBar = Stems().at(1);
    dc.Clear();
    // A new state carries nothing over from column 0, so the group's geometry has to be worked out
    // from the bar itself. If it depended on the earlier column, the stem's end would move when a
    // redraw begins in the middle of the group.
    StaffDrawState fresh;  // as a window that starts inside the bar
    DrawColumn(1, fresh);
    ASSERT_EQ(Stems().size(), 1u);
    EXPECT_EQ(Stems()[0], inBar);
    EXPECT_TRUE(fresh.stemUp);
}

TEST_F(StaffBeamTest, ZeroWidthColumnsAndAZeroSpacingUnitStayFinite)
{
    // With a width of 0 the columns have no distance between them, and a slope taken as rise over
    // run would divide by zero. The widths stay 0 in both rounds, so a normal spacing unit does
    // not rescue the second.
    Group({'5', '4', '6'}, {3, 9, 0}, 0.0f);
    for (const float unit : {0.0f, kUnit}) {
        params.spacingUnit = unit;
        dc.Clear();
        DrawBar();
        const StaffBeamGroup group = MadeGroup(true);
        EXPECT_TRUE(std::isfinite(group.slope));
        EXPECT_TRUE(std::isfinite(group.beamStart));
        EXPECT_FALSE(Beams().empty());
    }
}

TEST_F(StaffBeamTest, RandomGroupsTerminateAndStayFinite)
{
    // The fixed seed repeats the same rounds on a given build, so a reported round can be found
    // again. Distributions and the order in which arguments are evaluated may differ between
    // toolchains, and the groups with them.
    std::mt19937 random(20240611);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const quint32 noteBits[] = {0, Dot, DoubleDot, 0x200000, 0x400000, StemReversed, 1u << 15};
    for (int round = 0; round < 400; ++round) {
        bar.RemoveAll();
        dc.Clear();
        SetStyle(pick(1, 3));
        args.stemMode = pick(0, 2);
        const int columns = pick(2, 8);
        for (int i = 0; i < columns; ++i) {
            const quint32 beam = i == 0 ? BeamStart : i + 1 == columns ? BeamEnd : BeamInner;
            const int top = pick(-40, 40);
            std::initializer_list<int> single = {top};
            // About one group column in three gets this chord, which opens with a second and spans
            // up to twelve steps.
            std::initializer_list<int> chord = {top, top + 1, top + pick(2, 12)};
            Add(char(pick('4', '7')), pick(0, 2) ? single : chord, beam | noteBits[pick(0, 6)], {},
                float(pick(0, 3)) / 2);
        }
        // The direction is drawn independently of the stem mode, so geometry is also built for a
        // direction the drawing below may not use.
        const StaffBeamGroup group = MadeGroup(pick(0, 1) != 0);
        ASSERT_LE(group.passes, StaffBeamGroup::kMaxClearancePasses);
        ASSERT_TRUE(std::isfinite(group.slope) && std::isfinite(group.beamStart)) << round;
        DrawBar();
        for (const std::vector<QPoint>& beam : Beams()) {
            // The bound is 10000 units, or 200 steps. Notes reach step 52 at most, 2600 units from
            // the top line, so a corner beyond it means that the clearance ran away.
            for (const QPoint& corner : beam)
                ASSERT_LT(std::abs(corner.y() - kTop), 100 * -kPitch) << round;
        }
    }
}

TEST_F(StaffBeamTest, SlowClearanceStillEndsBeforeTheBound)
{
    // Style 3 thirty-seconds that take a score of passes to settle: the bound leaves them room.
    SetStyle(3);
    Add('7', {16, 23}, BeamStart, {}, 1.5f);
    Add('7', {-10, -8}, BeamEnd, {}, 0.5f);
    const StaffBeamGroup group = MadeGroup(true);
    // The lower limit shows that this group really needs many passes. The upper one is strict, so
    // the passes must have ended before the bound was used up.
    EXPECT_GT(group.passes, 10);
    EXPECT_LT(group.passes, StaffBeamGroup::kMaxClearancePasses);
}
// Stems lengthen so that a beam passes clear of every head and accidental under it, whether the
// beam rises steeply over a group of grace notes, drawn on a scale of their own, or over an
// accidental left of a later column's head, where a slanting beam comes closest.
TEST_F(StaffBeamTest, ABeamStandsClearOfTheHeadsAndAccidentalsUnderIt)
{
    constexpr quint32 kGrace = quint32(StaffGlyphs::kGraceSign) << StaffGlyphs::Bits::SignShift;
    constexpr quint32 kFlat = Flat | ExplicitAccidental;
    // Explicit without Flat or Sharp asks for a natural.
    constexpr quint32 kNatural = ExplicitAccidental;
    const struct {
        const char* name;
        std::vector<std::vector<int>> chords;
        quint32 flags;  // of every note
    } cases[] = {
        {"grace notes rising", {{10, 12}, {5}, {-3, -1}}, kGrace},
        {"a flat under a rising beam", {{10, 12}, {5}, {-3, -1}}, kFlat},
        {"a natural over a falling beam", {{-3, -1}, {3}, {10, 12}}, kNatural},
    };
    for (const auto& c : cases) {
        bar.RemoveAll();
        dc.Clear();
        for (size_t k = 0; k < c.chords.size(); ++k) {
            const quint32 beam = k == 0 ? BeamStart : k + 1 == c.chords.size() ? BeamEnd : BeamInner;
            // The flags go to each note of the chord, and the beam bits are or-ed into the first
            // slot's word, where both must be able to stand together.
            Add('4', c.chords[k], beam, std::vector<quint32>(c.chords[k].size(), c.flags));
        }
        DrawBar();
        ASSERT_EQ(Beams().size(), 1u) << c.name;
        EXPECT_EQ(GlyphsUnderBeams(), std::vector<int>()) << c.name;
    }
}
} // namespace
