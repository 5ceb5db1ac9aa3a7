/*
 * Lays out small sections built in memory and checks the start spaces and column widths that the
 * formatter writes back into their bars. A test makes the piece first, fills its bars with rhythm
 * columns, changes scaling factors, fonts or metrics where it needs to, then calls Format and
 * reads the bars again. Widths come back in spacing units and start spaces in logical units, so
 * positions are compared through ColumnX, where equal x on two staves means that the columns stand
 * in line. Besides spacing, the tests cover what formatting changes in the bars themselves: blank
 * columns, emptied layers, and meter and clef placeholders. One test also draws the bars it laid
 * out and measures the ink.
 */
#include "render/FormatFixtures.h"
#include "model/bars/NoteFlags.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/PrinterSettings.h"
#include "platform/services/Profile.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/MeasureFormatter.h"
#include "render/layout/PageUnits.h"
#include "render/layout/PrinterInformationContext.h"
#include "render/TestDrawParams.h"
#include "render/tablature/OrnamentPlace.h"
#include "render/tablature/TabGlyphs.h"
#include "model/bars/Bar.h"
#include "platform/gui/device-context/InkBoxes.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/gui/fonts/MusicFonts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace format_test;
using namespace NoteFlags;
using namespace Qt::StringLiterals;

// Spacing of a column of rhythm value v alone on its staff, every scaling factor being 1.25:
// 1.25^(10 - v) / 2 (half the product of the factors from f7 down to f(v - 1), times F).
constexpr float kEighth = 1.52587890625f;   // v = 5
// With v = 4 the exponent is 6: 1.25^6 = 3.8147, and half of that is 1.9073. Each step to a longer
// value multiplies the width by kFactor.
constexpr float kQuarter = 1.9073486328f;   // v = 4
constexpr float kFactor = 1.25f;

// The piece starts out null, and Format, SetFactors and Bar all dereference it, so MakeSection has
// to come first in each test.
class MeasureFormatterTest : public ::testing::Test {
protected:
    MeasureFormatterTest()
    {
        doc.lyricsFont.faceName = QStringLiteral("Liberation Serif");
        doc.lyricsFont.size = 12;
        doc.tablatureFont.size = 12;
    }

    // Builds a new formatter for each call, so nothing held in the formatter passes from one call
    // to the next; what a second call finds is what the first left in the bars, the document and
    // the context. A negative last bar means the first bar alone, which is why most tests pass 0,
    // -1.
    void Format(int first, int last)
    {
        MeasureFormatter(*piece, doc, dc, metrics).Format(first, last);
    }
    // Gives all rhythm values the same factor. Tests that skip this call run with unset factors,
    // where a slot is one spacing unit wide whatever its value.
    void SetFactors(float factor) { piece->scalingFactors.fill(factor); }
    // Takes the bar index before the layer, while BarAt takes the layer before the index; swapping
    // them compiles without complaint, since all are ints.
    CBar& Bar(int staff, int index, int layer = 0) { return piece->BarAt(staff, layer, index); }
    // The x of each column's left edge from the bar's start, in logical units.
    std::vector<float> ColumnX(int staff, int index, int layer = 0)
    {
        // The start space gives the first x and each further column adds the width of the one
        // before it. The last column's width is left out, so the result has one entry per column
        // and the bar's end must be added by hand where a test needs it.
        const CBar& bar = Bar(staff, index, layer);
        std::vector<float> x{bar.GetStartSpace(kTabPitch)};
        for (int k = 0; k < bar.GetLastColumn(); ++k)
            x.push_back(x.back() + bar.GetColumnWidth(k) * kSpacingUnit);
        return x;
    }

    // Stands before the document and the device context because members are built in order of
    // declaration: the scratch profile is in use before either is constructed, and its folder is
    // removed after both are gone. Inside the struct, dir is ready before the constructor body
    // asks it for a path.
    struct ScratchProfile {
        ScratchProfile() { Profile::UseFile(dir.filePath(QStringLiteral("profile.ini"))); }
        QTemporaryDir dir;
    } profile;
    CVelmaroDoc doc;
    InformationContext dc{PrinterDevice()};
    // Tests change these fields before calling Format. The tab pitch is negated wherever an
    // expected width is worked out from it, as widths are positive.
    MeasureLayoutMetrics metrics{kTabPitch, kSpacingUnit, 12, false, 50};
    std::unique_ptr<CPiece> piece;
};

// ---- Alignment in time ----

TEST_F(MeasureFormatterTest, HalfNoteSpansTheFourEighthsOfTheOtherStaff)
{
    piece = MakeSection(u"TT", 1);
    SetFactors(kFactor);
    SetTabColumns(Bar(0, 0), {{3}});
    SetTabColumns(Bar(1, 0), {{5}, {kNoSign}, {kNoSign}, {kNoSign}});
    Format(0, -1);

    // Alone on its staff the half note would get 1.25^7 / 2 = 2.38 units. Here it must reach over
    // four eighths of 1.526 each, so it gets 6.10: the moments at which other staves start a
    // column add their slots to it.
    EXPECT_FLOAT_EQ(Bar(0, 0).GetColumnWidth(0), 4 * kEighth);
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(Bar(1, 0).GetColumnWidth(k), kEighth) << k;
    // D = int(1.4 x 116 / 156 x 288 / 1.25) = 239 width units, both staves alike.
    EXPECT_NEAR(Bar(0, 0).GetStartSpace(kTabPitch), 239.0 / 288 * kFactor * kSpacingUnit, 0.01);
    EXPECT_FLOAT_EQ(Bar(1, 0).GetStartSpace(kTabPitch), Bar(0, 0).GetStartSpace(kTabPitch));
}

// The half note on the upper staff covers four starts on the lower one and so is 4 wide. The fifth
// start is shared by both staves and counts once, so both last columns are 1 wide. The start space
// is one slot as well.
TEST_F(MeasureFormatterTest, UnsetScalingFactorsGiveEverySlotTheDefaultWidth)
{
    piece = MakeSection(u"TT", 1);
    SetTabColumns(Bar(0, 0), {{3}, {1}});
    SetTabColumns(Bar(1, 0), {{5}, {kNoSign}, {kNoSign}, {kNoSign}, {7}});
    Format(0, -1);

    EXPECT_FLOAT_EQ(Bar(0, 0).GetColumnWidth(0), 4.0f);
    // The breve and the thirty-second under it start one slot, however long.
    EXPECT_FLOAT_EQ(Bar(0, 0).GetColumnWidth(1), 1.0f);
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(Bar(1, 0).GetColumnWidth(k), 1.0f) << k;
    EXPECT_FLOAT_EQ(Bar(0, 0).GetStartSpace(kTabPitch), float(kSpacingUnit));
}

TEST_F(MeasureFormatterTest, TablatureValuesCountWithTheRhythmicRelation)
{
    // The relation shifts tablature values against staff notation. The widths of both tablature
    // columns must add up to that of the single staff note; without the shift two tablature halves
    // would last twice as long as that note.
    piece = MakeSection(u"TM", 1);
    piece->rhythmicRelation = 1;
    SetTabColumns(Bar(0, 0), {{3}, {3}});
    SetStaffColumns(Bar(1, 0), {{'3'}});
    Format(0, -1);

    // Two tablature "halves" are two quarters with the relation: they share the half note's slot.
    EXPECT_FLOAT_EQ(Bar(1, 0).GetColumnWidth(0), Bar(0, 0).GetColumnWidth(0) + Bar(0, 0).GetColumnWidth(1));
}

// Taking a quarter as 2304 time units, the dotted one ends at 3456 and the double-dotted one at
// 4032. Three quarters in the time of two last 1536 each, so the third of them starts at 3072. The
// comparisons of x below check exactly this order.
TEST_F(MeasureFormatterTest, DotsTripletsAndTupletSlursChangeDurations)
{
    piece = MakeSection(u"TMMT", 1);
    // Each staff fills a half note: a dotted quarter and an eighth; three quarters under a tuplet
    // slur; three tablature quarters with the triplet flag. The staff-notation 0x20 flag is the
    // second dot: its three quarters last 1.75 quarters each.
    SetTabColumns(Bar(0, 0), {{4, Dot}, {5}});
    SetStaffColumns(Bar(1, 0), {{'4', 30, DoubleDot}, {'4', 30, DoubleDot}, {'4', 30, DoubleDot}});
    SetStaffColumns(Bar(2, 0), {{'4'}, {'4'}, {'4'}});
    // Runs from column 0 to column 2. If the span were refused, the three quarters would keep
    // their full length, so the test stops here rather than fail further down with misleading
    // positions.
    ASSERT_TRUE(Bar(2, 0).AddSpan(0, 0, 2, 0, SpanKind::Tuplet, 1, 0, 0, 0, 0));
    SetTabColumns(Bar(3, 0), {{4, Triplet}, {4, Triplet}, {4, Triplet}});
    SetFactors(kFactor);
    Format(0, -1);

    const auto dotted = ColumnX(0, 0);
    const auto doubleDotted = ColumnX(1, 0);
    const auto tuplet = ColumnX(2, 0);
    const auto triplet = ColumnX(3, 0);
    // The tuplet slur in staff notation and the triplet flag in tablature must give the very same
    // positions, so the vectors are compared exactly, without a tolerance.
    EXPECT_EQ(triplet, tuplet);
    // 3456 lies between 3072 and 4032 time units.
    EXPECT_GT(dotted[1], tuplet[2]);
    EXPECT_LT(dotted[1], doubleDotted[1]);
    EXPECT_GT(doubleDotted[1], tuplet[2]);
}

// ---- Tablature rhythm carried over ----

struct CarryCase {
    // Used as the test's name, so it may hold letters, digits and underscores but no spaces.
    const char* name;
    std::vector<std::vector<TabColumn>> bars;
    int formatted;     // the bar formatted alone
    float expected;    // spacing of every column of that bar
};

class TabRhythmCarry : public MeasureFormatterTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(TabRhythmCarry, ColumnsWithoutSignLastAsTheLastSign)
{
    // Only one bar is formatted, so the sign in force has to be looked up in bars that this call
    // does not lay out.
    const CarryCase& c = GetParam();
    piece = MakeSection(u"T", int(c.bars.size()));
    SetFactors(kFactor);
    for (size_t i = 0; i < c.bars.size(); ++i)
        SetTabColumns(Bar(0, int(i)), c.bars[i]);
    Format(c.formatted, -1);
    const CBar& bar = Bar(0, c.formatted);
    for (int k = 0; k <= bar.GetLastColumn(); ++k)
        EXPECT_FLOAT_EQ(bar.GetColumnWidth(k), c.expected) << k;
}

// In the second case bar 0 holds signs 4 and 5 and the expected width is that of 5: the last sign
// counts, even with an empty bar between. In the third there is nothing earlier, so the column
// before the sign borrows the 4 that follows it. With no sign at all the value is 3, giving 1.25^7
// / 2 = 2.38.
INSTANTIATE_TEST_SUITE_P(
    Bars, TabRhythmCarry,
    ::testing::Values(
        CarryCase{"FromTheBarBefore", {{{5}}, {{kNoSign}, {kNoSign}}}, 1, kEighth},
        CarryCase{"AcrossABarWithoutSigns", {{{4}, {5}}, {{kNoSign}}, {{kNoSign}, {kNoSign}}}, 2, kEighth},
        CarryCase{"FirstBarTakesItsFirstLaterSign", {{{kNoSign}, {4}, {kNoSign}}}, 0, kQuarter},
        CarryCase{"NoSignAnywhereIsAHalfNote", {{{kNoSign}}, {{kNoSign}}}, 1, 1.25f * 1.25f * 1.25f * 1.25f * 1.25f * 1.25f * 1.25f / 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasureFormatterTest, RhythmCarriesFromOneFormattedBarToTheNext)
{
    piece = MakeSection(u"T", 3);
    SetFactors(kFactor);
    SetTabColumns(Bar(0, 0), {{5}});
    SetTabColumns(Bar(0, 1), {{kNoSign}, {4}});
    SetTabColumns(Bar(0, 2), {{kNoSign}});
    // A negative first bar formats the whole section. Bar 1 opens with the eighth of bar 0 but
    // closes with its own quarter, so bar 2 must take the quarter: the carried sign has to be
    // updated inside a bar as well as between bars.
    Format(-1, 99);
    EXPECT_FLOAT_EQ(Bar(0, 1).GetColumnWidth(0), kEighth);
    EXPECT_FLOAT_EQ(Bar(0, 2).GetColumnWidth(0), kQuarter);
}

// ---- Grace notes ----

TEST_F(MeasureFormatterTest, GraceNoteOpeningTheBarTakesItsRoomFromTheStartSpace)
{
    // The first beat must stay in line on both staves, so the staff with the grace note starts
    // further left: its start space is smaller by the width of the grace column, and a[1] meets
    // b[0].
    piece = MakeSection(u"MM", 1);
    SetStaffColumns(Bar(0, 0), {{'5', 32, GraceSign}, {'4'}, {'4'}});
    SetStaffColumns(Bar(1, 0), {{'4'}, {'4'}});
    Format(0, -1);

    const auto a = ColumnX(0, 0);
    const auto b = ColumnX(1, 0);
    EXPECT_LT(a[0], b[0]);
    EXPECT_FLOAT_EQ(a[1], b[0]);
    EXPECT_FLOAT_EQ(a[2], b[1]);
}

TEST_F(MeasureFormatterTest, GraceRunOpeningTheBarKeepsTheFirstBeatInLine)
{
    // The staves open with two, one and no grace notes. The index of the first full note on each
    // staff equals its number of grace notes, and all three must share one x. The longest run
    // therefore decides how much room is needed before the beat.
    piece = MakeSection(u"MMM", 1);
    SetFactors(kFactor);
    SetStaffColumns(Bar(0, 0), {{'5', 32, GraceSign}, {'5', 33, GraceSign}, {'4'}});
    SetStaffColumns(Bar(1, 0), {{'6', 32, GraceSign}, {'4'}});
    SetStaffColumns(Bar(2, 0), {{'4'}});
    Format(0, -1);

    EXPECT_NEAR(ColumnX(0, 0)[2], ColumnX(2, 0)[0], 0.01);
    EXPECT_NEAR(ColumnX(1, 0)[1], ColumnX(2, 0)[0], 0.01);
}

TEST_F(MeasureFormatterTest, GraceNoteAfterALongNoteTakesTimeFromIt)
{
    // The quarter is long enough to give up some of its time: the grace note falls between the two
    // beats, and the second beat stays where the other staff has it.
    piece = MakeSection(u"MM", 1);
    SetStaffColumns(Bar(0, 0), {{'4'}, {'5', 32, GraceSign}, {'4'}});
    SetStaffColumns(Bar(1, 0), {{'4'}, {'4'}});
    Format(0, -1);

    const auto a = ColumnX(0, 0);
    const auto b = ColumnX(1, 0);
    EXPECT_FLOAT_EQ(a[0], b[0]);
    EXPECT_GT(a[1], b[0]);
    EXPECT_LT(a[1], b[1]);
    EXPECT_FLOAT_EQ(a[2], b[1]);
}

TEST_F(MeasureFormatterTest, GraceNoteAfterAShortNoteDelaysTheOtherStaves)
{
    // A thirty-second has no time to spare, so the grace note adds time instead of taking it. The
    // other staff has no column for it, and its first column has to grow for the second notes to
    // meet.
    piece = MakeSection(u"MM", 1);
    SetStaffColumns(Bar(0, 0), {{'7'}, {'5', 32, GraceSign}, {'7'}});
    SetStaffColumns(Bar(1, 0), {{'7'}, {'7'}, {'7'}});
    Format(0, -1);

    const auto a = ColumnX(0, 0);
    const auto b = ColumnX(1, 0);
    EXPECT_FLOAT_EQ(a[0], b[0]);
    // The grace note sounds after the first thirty-second; the second one waits for it.
    EXPECT_FLOAT_EQ(a[2], b[1]);
}

TEST_F(MeasureFormatterTest, ManyGraceRunsInOneBarAllDelayTheOtherStaff)
{
    // Each run adds its own delay to those before it, so a single lost shift would put every later
    // pair out of line. Notes stand at the even columns of the first staff; the tolerance allows
    // for rounding in the long sums of floats.
    piece = MakeSection(u"MM", 1);
    std::vector<StaffColumn> a;
    std::vector<StaffColumn> b;
    // More grace runs than a fixed list of pending shifts would hold.
    for (int i = 0; i < 12; ++i) {
        a.push_back({'7'});
        a.push_back({'5', 32, GraceSign});
        b.push_back({'7'});
    }
    SetStaffColumns(Bar(0, 0), a);
    SetStaffColumns(Bar(1, 0), b);
    Format(0, -1);

    const auto xa = ColumnX(0, 0);
    const auto xb = ColumnX(1, 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(xa[size_t(2 * i)], xb[size_t(i)], 0.01) << i;
}

// ---- Accidental clashes ----

struct ClashCase {
    // Both layers share one staff and open with notes at 40 and 20, far enough apart not to clash,
    // so the second column alone decides the result.
    const char* name;
    StaffColumn upper;  // second column of layer 0
    StaffColumn lower;  // second column of layer 1
    bool displaced;
};

class AccidentalClash : public MeasureFormatterTest, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(AccidentalClash, MovesTheLaterLayerRightOfTheClash)
{
    const ClashCase& c = GetParam();
    piece = MakeSection(u"M", 1);
    piece->AddLayer();
    SetStaffColumns(Bar(0, 0, 0), {{'5', 40}, c.upper});
    SetStaffColumns(Bar(0, 0, 1), {{'5', 20}, c.lower});
    Format(0, -1);

    // Since ColumnX adds up the widths before a column, a layer is moved to the right by widening
    // the column in front of the clash, not by an offset stored with the note.
    const float shift = ColumnX(0, 0, 1)[1] - ColumnX(0, 0, 0)[1];
    EXPECT_NEAR(shift, c.displaced ? 1.45 * -kTabPitch : 0.0, 0.5);
}

// The distance between the notes matters: an accidental at 4 clashes with a note at 6, one at 3
// does not. The accidental has to belong to the later layer and be drawn at full size beside a
// sounding note, so rests and editorial accidentals leave the columns in line.
INSTANTIATE_TEST_SUITE_P(
    Notes, AccidentalClash,
    ::testing::Values(ClashCase{"SharpASecondBelow", {'5', 6}, {'5', 4, Sharp}, true},
                      ClashCase{"FlatInUnison", {'5', 6}, {'5', 6, Flat}, true},
                      ClashCase{"NoAccidental", {'5', 6}, {'5', 5}, false},
                      ClashCase{"SharpAFourthAway", {'5', 6}, {'5', 3, Sharp}, false},
                      ClashCase{"AccidentalOnTheEarlierLayerOnly", {'5', 6, Sharp}, {'5', 5}, false},
                      ClashCase{"RestDoesNotClash", {'5', 6}, {'5', 5, Sharp | Rest}, false},
                      ClashCase{"EditorialAccidentalDoesNotClash", {'5', 6}, {'5', 5, Sharp | EditorialAccidental}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasureFormatterTest, RepeatedAccidentalClashesOnlyWhenWrittenOut)
{
    piece = MakeSection(u"M", 1);
    piece->AddLayer();
    SetStaffColumns(Bar(0, 0, 0), {{'5', 40}, {'5', 6}, {'5', 6}});
    // Refills the later layer and formats again on the same piece, so the second result must not
    // depend on widths left by the first. It looks at the third column: a difference of zero there
    // also shows that a shift at the column before is not carried on.
    const auto secondShift = [&](quint32 secondFlags) {
        SetStaffColumns(Bar(0, 0, 1), {{'5', 20}, {'5', 5, Sharp}, {'5', 5, Sharp | secondFlags}});
        Format(0, -1);
        return ColumnX(0, 0, 1)[2] - ColumnX(0, 0, 0)[2];
    };
    // A sharp repeated on the same note within the bar is not written again and needs no room. The
    // explicit flag makes it visible, and with it comes the usual shift of 1.45 pitches.
    EXPECT_NEAR(secondShift(0), 0.0, 0.5);
    EXPECT_NEAR(secondShift(ExplicitAccidental), 1.45 * -kTabPitch, 0.5);
}

TEST_F(MeasureFormatterTest, AClashOnLedgerLinesTakesTheRoomOfTheInk)
{
    // High over the staff the ledger lines reach beside both heads and the accidental stands left
    // of its own lines: the later layer stands right of all the earlier chord's ink.
    piece = MakeSection(u"M", 1);
    // The two notes are only 2 apart, as in the plain clash that gives 1.45 pitches; the limit of
    // 1.6 shows that the larger shift comes from the ledger lines.
    piece->AddLayer();
    SetStaffColumns(Bar(0, 0, 0), {{'5', 40}, {'5', 31}});
    SetStaffColumns(Bar(0, 0, 1), {{'5', 20}, {'5', 29, Sharp}});
    Format(0, -1);
    EXPECT_GT(ColumnX(0, 0, 1)[1] - ColumnX(0, 0, 0)[1], 1.6 * -kTabPitch);
}

// ---- Lyrics ----

TEST_F(MeasureFormatterTest, LyricsGetRoomBetweenThemFromTheBarStartAndBeforeItsEnd)
{
    // The notes are thirty-seconds so that the lyrics, being wider than the notes, decide the
    // spacing.
    piece = MakeSection(u"MM", 1);
    SetStaffColumns(Bar(0, 0), {{'7'}, {'7'}, {'7'}});
    SetStaffColumns(Bar(1, 0), {{'7'}, {'7'}, {'7'}});
    Bar(0, 0).SetColumnText(0, QStringLiteral("Lamentationes"));
    // Of a lyric with several lines the widest one counts, here the second; measuring the first
    // line or both joined would give another width.
    Bar(0, 0).SetColumnText(1, QStringLiteral("short\r\nJeremiae prophetae"));
    Format(0, -1);

    const Font font(LyricsFontAtPrintSize(doc));
    const int first = font.Extent(u"Lamentationes").cx;
    const int second = font.Extent(u"Jeremiae prophetae").cx;
    const auto x = ColumnX(0, 0);
    // A lyric is centred on its column: half its width lies to the left, which the start space
    // must hold along with one lyric space. Two neighbours need half of each and one space between
    // them. The halves are rounded down, hence the tolerance of one unit.
    EXPECT_NEAR(x[0], first / 2 + metrics.lyricSpaceWidth, 1.0);
    EXPECT_NEAR(x[1] - x[0], first / 2 + second / 2 + metrics.lyricSpaceWidth, 1.0);
    // The staff without lyrics keeps in line; the last lyric keeps half of it and a space before
    // the bar's end.
    EXPECT_EQ(ColumnX(1, 0), x);
    // The third column has no lyric, so the second may run on beneath it, and its room is measured
    // up to the bar's end, not to the next column.
    const float end = x[2] + Bar(0, 0).GetColumnWidth(2) * kSpacingUnit;
    EXPECT_NEAR(end - x[1], second / 2 + metrics.lyricSpaceWidth, 1.0);
}

TEST_F(MeasureFormatterTest, LyricsAtTheEditZoomAreScaledByTheEditFont)
{
    piece = MakeSection(u"M", 1);
    SetStaffColumns(Bar(0, 0), {{'7'}, {'7'}});
    Bar(0, 0).SetColumnText(0, QStringLiteral("Lamentationes"));
    // The same lyric is now measured in a font derived from the edit font height, so the start
    // space follows the screen size rather than the print size. The expected width is taken from
    // that same font.
    metrics.lyricsAtEditZoom = true;
    metrics.editFontHeight = 24;
    Format(0, -1);

    const int wide = Font(LyricsFontAtEditZoom(doc, 24)).Extent(u"Lamentationes").cx;
    EXPECT_NEAR(Bar(0, 0).GetStartSpace(kTabPitch), wide / 2 + metrics.lyricSpaceWidth, 1.0);
}

TEST_F(MeasureFormatterTest, HiddenAndContinuoStavesGiveLyricsNoRoom)
{
    // Both staves carry the long lyric, so if either one were still counted the start space would
    // grow beyond its plain single slot.
    piece = MakeSection(u"MM", 1);
    for (int s : {0, 1}) {
        SetStaffColumns(Bar(s, 0), {{'7'}, {'7'}});
        Bar(s, 0).SetColumnText(0, QStringLiteral("Lamentationes"));
    }
    piece->Staff(0).visible = 0;
    piece->Staff(1).type = 0x10;
    Format(0, -1);
    EXPECT_FLOAT_EQ(Bar(0, 0).GetStartSpace(kTabPitch), float(kSpacingUnit));
}

// ---- Normalising ----

TEST_F(MeasureFormatterTest, EmptiedLayerIsRefilledWithPlaceholdersOfTheOtherLayer)
{
    piece = MakeSection(u"M", 1);
    piece->AddLayer();
    // These references are used again after Format, so formatting has to alter the bars in place
    // rather than replace them.
    CBar& model = Bar(0, 0, 0);
    SetStaffColumns(model, {{'3', 30, Dot}, {'5', 31, BeamStart}, {'5', 32, BeamEnd}});
    BarColumn barLine = BarColumn::BlankStaff();
    barLine.SetStaffFlags(0, BarLineStart);
    model.AppendBlankColumn();
    model.SetColumn(3, barLine);
    ASSERT_TRUE(model.AddSpan(1, 0, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0));
    CBar& emptied = Bar(0, 0, 1);
    // Leaves the layer with a single blank column, the state that makes the formatter fill it from
    // the other layer.
    emptied.RemoveAll();
    emptied.AppendBlankColumn();
    Format(0, -1);

    // The three notes come back as placeholders: same rhythm sign and flags, with Placeholder
    // added and the note byte blank, so they take the same widths without showing a note. The bar
    // line column is copied as it is, and the slur comes along since its column numbers still fit.
    ASSERT_EQ(emptied.GetColumnCount(), 4);
    for (int k = 0; k < 3; ++k) {
        const BarColumn& column = *emptied.GetColumn(k);
        EXPECT_EQ(column.RhythmSign(), model.GetColumn(k)->RhythmSign()) << k;
        EXPECT_EQ(column.StaffFlags(0), model.GetColumn(k)->StaffFlags(0) | Placeholder) << k;
        EXPECT_EQ(column[BarColumn::Staff::NoteByte(0)], BarColumn::kBlank) << k;
        EXPECT_FLOAT_EQ(emptied.GetColumnWidth(k), model.GetColumnWidth(k)) << k;
    }
    EXPECT_EQ(*emptied.GetColumn(3), barLine);
    ASSERT_EQ(emptied.GetSpanCount(), 1);
    EXPECT_EQ(emptied.SpanAt(0), model.SpanAt(0));
    // The list of column texts runs parallel to the columns and must grow with them.
    EXPECT_EQ(emptied.ColumnTexts().size(), 4);
}

TEST_F(MeasureFormatterTest, BlankColumnsGoAndEveryBarKeepsOne)
{
    piece = MakeSection(u"MT", 1);
    SetStaffColumns(Bar(0, 0), {{' ', ' '}, {'4'}, {' ', ' '}});
    SetTabColumns(Bar(1, 0), {});
    Bar(1, 0).AppendBlankColumn();
    Bar(1, 0).AppendBlankColumn();
    Format(0, -1);

    // Blank columns go from both ends of the bar, and their entries in the text list go too. A bar
    // with nothing but blanks keeps one, because a bar must have a column; that one gets a fixed
    // width of 1.2 pitches instead of a width by rhythm.
    ASSERT_EQ(Bar(0, 0).GetColumnCount(), 1);
    EXPECT_EQ(Bar(0, 0).GetColumn(0)->RhythmSign(), '4');
    EXPECT_EQ(Bar(0, 0).ColumnTexts().size(), 1);
    ASSERT_EQ(Bar(1, 0).GetColumnCount(), 1);
    EXPECT_TRUE(Bar(1, 0).IsBlankColumn(Bar(1, 0).GetColumn(0), false));
    EXPECT_FLOAT_EQ(Bar(1, 0).GetColumnWidth(0), 1.2f * -kTabPitch / kSpacingUnit);
}

struct MeterCase {
    const char* name;
    QString kinds;
    // The value 0x0007 is the placeholder for a meter; the formatter sets or clears it according
    // to the real meters on the other staves.
    std::vector<quint16> before;  // bar flags of staff s at bar 0
    std::vector<quint16> after;
};

class MeterPlaceholder : public MeasureFormatterTest, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(MeterPlaceholder, FollowsTheRealMeters)
{
    const MeterCase& c = GetParam();
    piece = MakeSection(c.kinds, 1);
    for (size_t s = 0; s < c.before.size(); ++s)
        Bar(int(s), 0).SetBarFlags(c.before[s]);
    Format(0, -1);
    // Compares the whole flag word, so a change to an unrelated bit fails as well. In the second
    // case 0x0008 has to become 0x000F: the placeholder is added and the bit already there
    // survives.
    for (size_t s = 0; s < c.after.size(); ++s)
        EXPECT_EQ(Bar(int(s), 0).TestBarFlags(0xFFFF), c.after[s]) << s;
}

// Only staves below a real meter get the placeholder: with the meter on the middle staff of three,
// the first stays 0 and the third becomes 0x0007. Where no staff has a real meter, a placeholder
// left over is cleared.
INSTANTIATE_TEST_SUITE_P(
    Sections, MeterPlaceholder,
    ::testing::Values(
        MeterCase{"OneStaffDropsIt", u"T"_s, {0x0107}, {0x0100}},
        MeterCase{"LaterStavesGetIt", u"TTT"_s, {0x0002, 0x0008, 0}, {0x0002, 0x000F, 0x0007}},
        MeterCase{"EarlierStavesDoNot", u"TMT"_s, {0, 0x6000, 0}, {0, 0x6000, 0x0007}},
        MeterCase{"LeftOverPlaceholderGoes", u"TT"_s, {0, 0x0007}, {0, 0}},
        MeterCase{"StaffNotationGetsIt", u"TM"_s, {0x0001}, {0x0001, 0x0007}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClefCase {
    const char* name;
    QString kinds;
    std::vector<int> before;
    std::vector<int> after;
};

class ClefPlaceholder : public MeasureFormatterTest, public ::testing::WithParamInterface<ClefCase> {};

// Here -1 is the placeholder. It stays while some staff in notation has a real clef at that bar,
// and turns to 0 otherwise. A section of tablature alone loses even the clef 3.
TEST_P(ClefPlaceholder, StaysOnlyBesideARealClefChange)
{
    const ClefCase& c = GetParam();
    piece = MakeSection(c.kinds, 1);
    for (size_t s = 0; s < c.before.size(); ++s)
        Bar(int(s), 0).clef = c.before[s];
    Format(0, -1);
    for (size_t s = 0; s < c.after.size(); ++s)
        EXPECT_EQ(Bar(int(s), 0).clef, c.after[s]) << s;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, ClefPlaceholder,
    ::testing::Values(ClefCase{"NoStaffNotation", u"TT"_s, {3, -1}, {0, 0}},
                      ClefCase{"NoClefChange", u"TM"_s, {-1, -1}, {0, 0}},
                      ClefCase{"ClefChange", u"TM"_s, {-1, 4}, {-1, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Tablature ornaments ----

// Chords "d e c d" at the narrowest spacing, the middle one "d b c d" with an ornament on its "b":
// laid out and drawn, every ornament on either side stands clear of the letters of the columns beside
// it and nearer its own letter than theirs.
TEST_F(MeasureFormatterTest, ColumnsBesideAnOrnamentKeepTheirLettersFurtherThanItsOwn)
{
    // The music fonts have to be loaded before anything is laid out or drawn, since both the
    // spacing and the ink boxes depend on the glyphs.
    ASSERT_TRUE(MusicFonts::Load());
    constexpr int kNarrow = 20;
    constexpr char16_t kJoinedB = 193;
    std::vector<quint32> ornaments;
    // Steps through 22 ornament codes, 0x400 to 0x5800, skipping those without a glyph. Each
    // remaining one is tried plain and as a variant in a bar of its own, so the index into this
    // list is also the bar number.
    for (quint32 ornament = 0x400; ornament < 0x5C00; ornament += 0x400) {
        if (TabGlyphs::OrnamentOf(ornament).glyph != 0) {
            ornaments.push_back(ornament);
            ornaments.push_back(ornament | OrnamentVariant);
        }
    }
    piece = MakeSection(u"T", int(ornaments.size()));
    for (size_t i = 0; i < ornaments.size(); ++i) {
        CBar& bar = Bar(0, int(i));
        SetTabColumns(bar, {{3}, {3}, {3}});
        for (int c = 0; c < 3; ++c) {
            BarColumn column = *bar.GetColumn(c);
            // Frets become letters from a = 0, so 3, 4, 2, 3 reads "d e c d", and the 1 in the
            // middle column gives the "b". That letter occurs once in the bar, which lets the
            // drawn text be told apart further down.
            const int frets[] = {3, c == 1 ? 1 : 4, 2, 3};
            for (int course = 0; course < 4; ++course) {
                column[BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse + course)] = quint8('0' + frets[course]);
                column.SetTabFlags(BarColumn::Tab::kFirstCourse + course, c == 1 && course == 1 ? ornaments[i] : 0);
            }
            bar.SetColumn(c, column);
        }
    }
    doc.tablatureFont.faceName = QStringLiteral("Velmaro Lumastrel");
    metrics.spacingUnit = kNarrow;
    Format(0, int(ornaments.size()) - 1);
    // Drawn as the layout measured the columns.
    BarDrawParams params = TestDraw::TabParams();
    params.linePitch = params.tabPitch = kTabPitch;
    params.spacingUnit = kNarrow;
    params.luteTabFont = true;
    // Works back from the pitch to the font height, so the letters are drawn at the size the
    // formatter assumed. With any other height the gaps measured below would say nothing about the
    // layout.
    params.tabFontHeight = int(kTabPitch / PageUnits::kTabPitchOfFontHeight);
    params.musicFont = Font(params.MusicFontDescription(params.staffFontFace, params.tabFontHeight));
    const Font letters(params.MusicFontDescription(params.tabFace, params.tabFontHeight));
    for (size_t i = 0; i < ornaments.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("ornament %1").arg(ornaments[i], 0, 16).toStdString());
        CBar& bar = Bar(0, int(i));
        RecordingDeviceContext recording;
        recording.SelectFont(letters);
        // The position is kept as a float and cut to whole units only for drawing, so rounding
        // errors do not add up across the columns.
        float x = 0;
        for (int c = 0; c <= bar.GetLastColumn(); ++c) {
            // Drawing works on the bar's current column, so it has to be set before each call.
            bar.SetCurrentColumn(c);
            bar.DrawTabColumn(recording, params, int(x), 0);
            x += bar.GetColumnWidth(c) * kNarrow;
        }
        std::vector<QRectF> others;
        QRectF own;
        QRectF sign;
        for (const DrawnText& t : recording.Texts()) {
            if (t.font == params.musicFont.Description() && t.text.size() == 1 && t.text[0].unicode() < 0xC0)
                sign = TextInkBox(t);
            // The "b" or its form joined to the "d" over it.
            else if (t.font == letters.Description() && (t.text == u"b"_s || t.text == QChar(kJoinedB)))
                own = TextInkBox(t);
            else if (t.font == letters.Description())
                others.push_back(TextInkBox(t));
        }
        // An empty box would mean that no ornament was recognised among the drawn texts, and the
        // distances below would then be measured from nothing.
        ASSERT_FALSE(sign.isEmpty());
        for (const QRectF& letter : others) {
            EXPECT_GT(OrnamentPlace::Gap(sign, letter), 0.0);
            EXPECT_LT(OrnamentPlace::Distance(sign, own), OrnamentPlace::Distance(sign, letter))
                << "the letter at " << letter.center().x() << ", " << letter.center().y();
        }
    }
}

// ---- Limits and arguments ----

TEST_F(MeasureFormatterTest, MoreColumnsThanAFixedTableHolds)
{
    piece = MakeSection(u"TT", 1);
    std::vector<TabColumn> many(5000, TabColumn{7});
    SetTabColumns(Bar(0, 0), many);
    // Nothing follows this column on its staff, so it takes all slots up to the bar's end: 5000
    // starts on the other staff at 1 each.
    SetTabColumns(Bar(1, 0), {{0}});
    Format(0, -1);

    EXPECT_FLOAT_EQ(Bar(0, 0).GetColumnWidth(4999), 1.0f);
    EXPECT_FLOAT_EQ(Bar(1, 0).GetColumnWidth(0), 5000.0f);
}

TEST_F(MeasureFormatterTest, FormatsTheRangeAsked)
{
    piece = MakeSection(u"T", 5);
    const auto formatted = [&](int first, int last) {
        // Clears the start space first; formatting gives a bar one that is not zero, so an x marks
        // exactly the bars that were laid out.
        for (int i = 0; i < 5; ++i)
            Bar(0, i).SetStartSpace(0.0f, 1);
        Format(first, last);
        QString marks;
        for (int i = 0; i < 5; ++i)
            marks += Bar(0, i).GetStartSpace(1) != 0.0f ? u'x' : u'.';
        return marks;
    };
    // A negative first bar means the whole section, whatever the last one is. A negative last bar
    // means the first bar alone, a last bar past the end stops at the final bar, and a first bar
    // past the end formats nothing.
    EXPECT_EQ(formatted(-1, 2), u"xxxxx"_s);
    EXPECT_EQ(formatted(3, -1), u"...x."_s);
    EXPECT_EQ(formatted(1, 2), u".xx.."_s);
    EXPECT_EQ(formatted(3, 99), u"...xx"_s);
    EXPECT_EQ(formatted(7, -1), u"....."_s);
}

TEST_F(MeasureFormatterTest, ZeroSpacingUnitOrPitchDividesByNothing)
{
    piece = MakeSection(u"M", 1);
    SetFactors(kFactor);
    // The bar line column and the lyric are there so that widths taken from the pitch and from
    // text are worked out too, not just those from rhythm. A division by zero would show as
    // infinity or NaN, and isfinite rejects both.
    SetStaffColumns(Bar(0, 0), {{'4'}, {' ', ' ', BarLineEnd}, {'4'}});
    Bar(0, 0).SetColumnText(0, QStringLiteral("la"));
    metrics.spacingUnit = 0;
    metrics.tabPitch = 0;
    Format(0, -1);
    const CBar& bar = Bar(0, 0);
    EXPECT_TRUE(std::isfinite(bar.GetStartSpace(1)));
    for (int k = 0; k <= bar.GetLastColumn(); ++k)
        EXPECT_TRUE(std::isfinite(bar.GetColumnWidth(k))) << k;
}

TEST_F(MeasureFormatterTest, MeasuresInThousandthsOfAnInchAndLeavesTheContextAsItWas)
{
    piece = MakeSection(u"M", 1);
    SetStaffColumns(Bar(0, 0), {{'7'}, {'7'}});
    Bar(0, 0).SetColumnText(0, QStringLiteral("Lamentationes"));
    Format(0, -1);
    const float inThousandths = Bar(0, 0).GetStartSpace(kTabPitch);

    // A printer context prepared for the page draws in its own pixels.
    dc.SetMapMode(MapMode::Text);
    // Keeps the font selected before the second run. The formatter measures with fonts and a map
    // mode of its own and has to put both back, or whoever draws next on this context would get
    // the wrong scale and face.
    const Font before = dc.CurrentFont();
    Format(0, -1);
    EXPECT_FLOAT_EQ(Bar(0, 0).GetStartSpace(kTabPitch), inThousandths);
    EXPECT_EQ(dc.GetMapMode(), MapMode::Text);
    EXPECT_TRUE(dc.CurrentFont().IsSameObject(before));
}

TEST_F(MeasureFormatterTest, BarLineMarksWidenTheLastColumn)
{
    piece = MakeSection(u"TT", 1);
    SetTabColumns(Bar(0, 0), {{4}, {4}});
    SetTabColumns(Bar(1, 0), {{4}, {4}});
    // The repeat is set on the upper staff alone. Its last column grows by 0.4 pitches, divided by
    // the spacing unit because widths are stored in those units, while the columns before it stay
    // in line.
    Bar(0, 0).SetBarFlags(BarFlags::RepeatEnd);
    Format(0, -1);
    EXPECT_FLOAT_EQ(Bar(0, 0).GetColumnWidth(1) - Bar(1, 0).GetColumnWidth(1), 0.4f * -kTabPitch / kSpacingUnit);
    EXPECT_FLOAT_EQ(Bar(0, 0).GetColumnWidth(0), Bar(1, 0).GetColumnWidth(0));
}

TEST_F(MeasureFormatterTest, PrinterContextHasTheDocumentsPaper)
{
    // The printer settings are shared by the whole program and creating the context changes them,
    // so they are copied here and put back at the end. The checks between are EXPECT, not ASSERT,
    // so a failed one does not skip that last step.
    const PrinterSettings saved = ApplicationPrinter();
    doc.orientation = 1;
    doc.paperSize = PaperCode::kA4;
    const auto ic = CreatePrinterInformationContext(doc);
    EXPECT_EQ(ApplicationPrinter().orientation, PrinterSettings::kLandscape);
    EXPECT_GT(ic->GetDeviceCaps(DeviceCap::PhysicalWidth), ic->GetDeviceCaps(DeviceCap::PhysicalHeight));
    EXPECT_EQ(ic->GetDeviceCaps(DeviceCap::LogPixelsX), PrinterSettings::kVirtualResolution);
    ApplicationPrinter() = saved;
}

} // namespace
