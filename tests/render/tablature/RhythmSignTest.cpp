/*
 * Draws single rhythm signs through CBar::DrawRhythmSign into a recording device context and
 * compares the recorded glyphs, lines, fonts and positions with expected values. A SignCase
 * carries the inputs of one drawing; Draw copies its switches into the shared params and draws at
 * a fixed point, and Drawn or Glyphs then read the calls back. The recorder gathers calls until it
 * is cleared, so a test that draws repeatedly clears it before each sign. The last two tests need
 * the real music fonts: one looks up the glyphs drawn in their fonts, the other paints a sheet of
 * signs to an image.
 */
#include "render/ArtefactSheet.h"
#include "render/GlyphCoverage.h"
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "platform/services/MulDiv.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/PainterDeviceContext.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/BarDrawParams.h"
#include "render/tablature/RhythmGlyphs.h"
#include "render/TestDrawParams.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
using namespace NoteFlags;
using namespace Qt::StringLiterals;

constexpr int kX = 3000;
constexpr int kY = -2000;
// The pitch is negative because y grows upwards in the HiEnglish mapping mode: adding it moves one
// line down the page, subtracting it moves up. Line widths below are therefore taken from -kPitch.
constexpr int kPitch = TestDraw::kPitch;
// Values of params.tabFormat. The sign table also adds 8 or 16 to the German one and expects
// German behaviour from the sums.
constexpr int kFrench = 1;
constexpr int kItalian = 0;
constexpr int kSpanish = 2;
constexpr int kGerman = 4;

// The defaults stand for a plain French sign without extended glyphs or relation, so a case names
// just what differs. Tests that check positions leave the expected text empty, because Draw does
// not read it.
struct SignCase {
    const char* name;
    int style;
    int value;
    quint32 flags;
    const char* expected;  // glyph codes, "S" for a drawn stem, "B" for a drawn beam
    int format = kFrench;
    bool customStems = false;
    bool luteTabFont = false;
    // Added to the value in the styles below 6: with a relation of 1, value 6 of style 1 is drawn
    // as value 7, glyph 198, and value 7 becomes 8, which is out of range and draws nothing.
    int relation = 0;
    const char* face = "Velmaro Lumastrel";
};

class RhythmSignTest : public ::testing::Test {
protected:
    RhythmSignTest() : bar(0), params(TestDraw::TabParams())
    {
        // Four columns are enough for the longest beam group drawn here: a start, two inner
        // columns and an end.
        for (int i = 0; i < 4; ++i)
            bar.AppendBlankColumn();
        // DrawRhythmSign takes no column argument; the length of a beam depends on the bar's
        // current column, so this must be set before a beamed sign is drawn.
        bar.SetCurrentColumn(0);
        dc.SetMapMode(MapMode::HiEnglish);
    }

    // Sets all five switches on each call, so nothing of the previous case leaks into the next.
    // Other params, such as the fonts, the stem height and the spacing unit, stay as the fixture
    // or the test left them.
    void Draw(const SignCase& c)
    {
        params.tabFormat = c.format;
        params.customStems = c.customStems;
        params.luteTabFont = c.luteTabFont;
        params.rhythmicRelation = c.relation;
        params.tabFace = QString::fromLatin1(c.face);
        bar.DrawRhythmSign(dc, params, c.value, c.flags, c.style, kX, kY, kPitch);
    }

    // Glyph codes as numbers, lines by their pen: stems are |size| / 16 wide, beams |size| / 8.
    QString Drawn() const
    {
        QStringList parts;
        // Calls are read in drawing order, so the expected strings fix the order too: "47 178"
        // means the dot came before the rest. Moves, selections and clipping calls are passed
        // over.
        for (const DcCall& call : dc.Calls()) {
            if (call.op == DcOp::TextOut)
                parts << QString::number(call.text.front().unicode());
            else if (call.op == DcOp::LineTo)
                parts << (call.pen.width == -kPitch / 16 ? u"S"_s : u"B"_s);
        }
        return parts.join(u' ');
    }

    std::vector<DrawnText> Glyphs() const { return dc.Texts(); }

    CBar bar;
    BarDrawParams params;
    RecordingDeviceContext dc;
};

// In style 1 a plain glyph is 191 plus the value, so a quarter, value 3, is 194. A drawn beam
// group has the value less 2 beams: value 4 gives "S B B", value 5 "S B B B", and the last column
// has a bare stem because its beams come from the column before. Rows that combine flags pin down
// which wins: a rest over a fermata, a triplet form over beams, and drawn beams over dots, triplet
// signs and brackets.
const SignCase kSignCases[] = {
    {"style 1 quarter", 1, 3, 0, "194"},
    {"value 0 in styles 1 to 5", 5, 0, 0, ""},
    {"value 0 in style 6", 6, 0, 0, "239"},
    {"value 0 in style 7", 7, 0, 0, "239"},
    {"value 0 in style 8", 8, 0, 0, "223"},
    {"custom value 0 in style 6", 6, 0, 0, "214", kFrench, true},
    {"custom value 0 in style 7", 7, 0, 0, "240 230", kFrench, true},
    {"custom value 0 in style 8", 8, 0, 0, "248 160", kFrench, true},
    {"two glyphs at one point, style 6", 6, 3, 0, "240 226"},
    {"two glyphs at one point, style 7", 7, 2, 0, "255 233"},
    {"two glyphs at one point, style 8", 8, 7, 0, "145 167"},
    {"style 2 eighth", 2, 4, 0, "219"},
    {"style 4 quarter", 4, 3, 0, "202"},
    {"style 5 sixteenth", 5, 5, 0, "212"},
    {"relation pushes value 7 out", 1, 7, 0, "", kFrench, false, false, 1},
    {"relation shifts styles below 6", 1, 6, 0, "198", kFrench, false, false, 1},
    {"relation leaves head styles", 6, 6, 0, "240 229", kFrench, false, false, 1},
    {"relation with custom stems in French Lumastrel", 6, 6, 0, "240 230", kFrench, true, false, 1},
    {"no relation with custom stems in another face", 2, 3, 0, "194", kFrench, true, false, 1, "Velmaro Tobri"},
    {"German turns style 2 into 3", 2, 4, 0, "187", kGerman},
    {"German variant turns style 8 into 3", 8, 3, 0, "194", kGerman + 8},
    {"German keeps style 1", 1, 5, 0, "196", kGerman + 16},
    {"German never takes extended glyphs", 1, 5, 0, "196", kGerman, true, true},
    {"beamed eighth in style 3", 3, 4, BeamStart, "S B B"},
    {"last column of a beam group", 3, 4, BeamEnd, "S"},
    {"beamed sixteenth in style 1", 1, 5, BeamInner, "S B B B"},
    {"style 2 has no beamed forms", 2, 4, BeamStart, "219"},
    {"a beamed quarter keeps its glyph", 1, 3, BeamStart, "194"},
    {"German beamed eighth", 2, 4, BeamStart, "S B B", kGerman},
    {"style 1 triplet form", 1, 4, Triplet, "211"},
    {"style 1 triplet form of a whole", 1, 1, Triplet, "192"},
    {"triplet sign in style 3", 3, 4, Triplet, "187 92"},
    {"triplet form wins over beams", 1, 4, Triplet | BeamStart, "211"},
    {"extended glyph, French", 1, 5, 0, "245", kFrench, true, true},
    {"extended glyph, Italian", 1, 5, 0, "253", kItalian, true, true},
    {"extended glyph, Italian value 7", 1, 7, 0, "255", kItalian, true, true},
    {"extended glyph in a head style", 6, 3, 0, "251", kSpanish, true, true},
    {"rest in style 1", 1, 1, Rest, "176"},
    {"rest in style 7", 7, 3, Rest, "170"},
    {"rest, lute font, Italian", 1, 2, Rest, "177", kItalian, true, true},
    {"rest, lute font, French", 1, 2, Rest, "186", kFrench, true, true},
    {"German rests stay in the music font", 1, 2, Rest, "177", kGerman, true, true},
    {"rest pushed out by the relation", 1, 7, Rest, "", kFrench, false, false, 1},
    {"rest of value 0 in style 6", 6, 0, Rest, "239"},
    {"rest of value 0 with custom stems", 6, 0, Rest, "", kFrench, true},
    {"dotted rest: dot first", 1, 3, Rest | Dot, "47 178"},
    {"rest wins over fermata", 1, 3, Rest | Fermata, "178"},
    {"fermata survives the relation", 1, 7, Fermata, "94", kFrench, false, false, 1},
    {"fermata in style 7", 7, 3, Fermata, "175"},
    {"fermata in style 7 with a lute font", 7, 3, Fermata, "94", kFrench, true, true},
    {"dotted quarter", 1, 3, Dot, "194 47"},
    {"dotted, lute font, Italian", 1, 3, Dot, "251 46", kItalian, true, true},
    {"dotted, lute font, French", 1, 3, Dot, "243 47", kFrench, true, true},
    {"German dots stay in the music font", 1, 3, Dot, "194 47", kGerman, true, true},
    {"dotted in style 7", 7, 4, Dot, "248 235 47"},
    {"bracketed", 1, 3, RhythmBracket, "194 91 93"},
    {"bracketed rest", 1, 4, Rest | RhythmBracket, "179 91 93"},
    {"no brackets on drawn beams", 3, 4, RhythmBracket | BeamStart, "S B B"},
    {"no marks on drawn beams", 3, 4, Dot | Triplet | BeamInner, "S B B"},
    {"Tobri stem and group beams", 1, 4, BeamStart, "242 B B", kFrench, true, true, 0, "Velmaro Tobri"},
    {"Tobri inner column", 1, 4, BeamInner, "242", kFrench, true, true, 0, "Velmaro Tobri"},
    {"Tobri beams count from the value in Italian", 1, 5, BeamStart, "242 B B B", kItalian, true, true, 0,
     "Velmaro Tobri"},
    {"style 0", 0, 3, Rest, ""},
    {"value above 7", 1, 8, 0, ""},
    {"negative value", 1, -1, Fermata, ""},
};

TEST_F(RhythmSignTest, GlyphsAndLinesForEveryStyleAndSwitch)
{
    for (const SignCase& c : kSignCases) {
        dc.Clear();
        Draw(c);
        EXPECT_EQ(Drawn(), QString::fromLatin1(c.expected)) << c.name;
    }
}

// Gives the context a font, pen, colour, alignment and clip region of its own, then expects them
// back after each sign, including the cases that return without drawing.
TEST_F(RhythmSignTest, LeavesTheDeviceContextAsItFoundIt)
{
    const Font entryFont(LogFont{.height = -100, .faceName = u"DejaVu Sans"_s});
    const Pen entryPen = Pen::Simple(PenStyle::Dot, 3, Rgb(0, 128, 0));
    dc.SelectFont(entryFont);
    dc.SelectPen(entryPen);
    dc.SetTextColor(Rgb(200, 0, 0));
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    // The first y is the larger one since y grows upwards. A real clip region is needed here, or
    // the check that drawing lifts it would prove nothing.
    dc.IntersectClipRect(kX - 500, kY + 500, kX + 500, kY - 500);
    const std::optional<QRegion> entryClip = dc.GetClipRgn();
    for (const SignCase& c : kSignCases) {
        // Clearing must drop the recorded calls but keep the selected objects, because the entry
        // state is set once, before the loop.
        dc.Clear();
        Draw(c);
        // Compares the font object itself, so selecting an equal copy would not pass; the pen is
        // compared by value.
        EXPECT_TRUE(dc.CurrentFont().IsSameObject(entryFont)) << c.name;
        EXPECT_EQ(dc.CurrentPen(), entryPen) << c.name;
        EXPECT_EQ(dc.GetTextColor(), Rgb(200, 0, 0)) << c.name;
        EXPECT_EQ(dc.GetTextAlign(), TextAlign::Left | TextAlign::Top) << c.name;
        EXPECT_EQ(dc.GetClipRgn(), entryClip) << c.name;
        // While drawing: baseline-centred glyphs, no clipping.
        bool clipped = true;
        for (const DcCall& call : dc.Calls()) {
            // A zero first argument stands for removing the clip region, any other for selecting
            // one. Replaying these calls tells whether clipping was on at each glyph or line.
            if (call.op == DcOp::SelectClipRgn)
                clipped = call.args[0] != 0;
            if (call.op == DcOp::TextOut || call.op == DcOp::LineTo) {
                EXPECT_FALSE(clipped) << c.name;
                EXPECT_EQ(call.textAlign, kGlyphAlign) << c.name;
            }
        }
    }
}

TEST_F(RhythmSignTest, SignsStandAboveTheLineByFormatAndStyle)
{
    // Positive, as the pitch is negative, so it raises the sign. With a pitch of -114, for
    // example, w is 30 and a French sign stands at -2000 + 114 + 30 = -1856. Rests and fermatas
    // take no such shift.
    const int w = int(kPitch / -3.8);
    struct Placement {
        SignCase sign;
        int y;
    };
    // Each product is cut to an integer before w is added; another order of rounding could move
    // the expected point by one unit.
    const Placement placements[] = {
        {{"Italian", 1, 3, 0, "", kItalian}, int(kY - 1.8 * kPitch) + w},
        {{"French", 1, 3, 0, "", kFrench}, kY - kPitch + w},
        {{"head style", 6, 3, 0, "", kFrench}, int(kY - 1.3 * kPitch) + w},
        {{"head style with custom stems", 6, 3, 0, "", kFrench, true}, kY - kPitch + w},
        {{"whole rest hangs two lines down", 1, 1, Rest, ""}, kY + 2 * kPitch},
        {{"half rest three lines down", 1, 2, Rest, ""}, kY + 3 * kPitch},
        {{"fermata at the sign's height", 1, 3, Fermata, ""}, kY - kPitch},
    };
    for (const Placement& p : placements) {
        dc.Clear();
        Draw(p.sign);
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(Glyphs().empty()) << p.sign.name;
        EXPECT_EQ(Glyphs().front().at, QPoint(kX, p.y)) << p.sign.name;
    }
}

// The dot's distance jumps from 0.4 to 0.7 pitches at a value that depends on the style. The pairs
// for styles 2, 3 and 5 stand on both sides of that step: in style 2, value 5 is near and value 6
// far.
TEST_F(RhythmSignTest, DotsStandNearOrFarByStyleAndValue)
{
    struct DotCase {
        int style;
        int value;
        double left;  // in line pitches
    };
    const DotCase cases[] = {{1, 7, 0.4}, {2, 5, 0.4}, {2, 6, 0.7}, {3, 6, 0.4}, {3, 7, 0.7},
                             {4, 7, 0.4}, {5, 3, 0.4}, {5, 4, 0.7}, {6, 3, 0.7}};
    for (const DotCase& c : cases) {
        dc.Clear();
        Draw({"dot", c.style, c.value, Dot, ""});
        // The sign is drawn first and its dot last, so the front glyph gives the baseline and the
        // back one the dot, even in style 6, where the sign itself takes two glyphs.
        const int baseline = Glyphs().front().at.y();
        const DrawnText dot = Glyphs().back();
        EXPECT_EQ(dot.text, u"/"_s);
        // Subtracting a negative pitch moves right: at a pitch of -114 a near dot stands at 3045
        // and a far one at 3079.
        EXPECT_EQ(dot.at.x(), int(kX - c.left * kPitch)) << c.style << "/" << c.value;
        EXPECT_EQ(dot.at.y(), int(baseline - 0.3 * kPitch)) << c.style << "/" << c.value;
    }
}

TEST_F(RhythmSignTest, BeamedSignIsAStemAndBeamsToTheNextColumn)
{
    // A width other than one unit shows that the beams follow the column's own width.
    bar.SetColumnSpacing(1.5f, 0);
    // The pens expected below carry this colour, so stems and beams must take the text colour.
    dc.SetTextColor(Rgb(0, 0, 200));
    Draw({"beamed eighth", 3, 4, BeamStart, ""});
    const int base = kY - kPitch + int(kPitch / -3.8);
    // Negative, so base - stem lies above the baseline.
    const int stem = MulDiv(-params.stemHeight, 1310, 3836);
    // Half a beam's width, negative like the pitch. Square caps lengthen a line by half its width
    // at each end, so the beams start and stop that much short of the two columns and their caps
    // fill the rest.
    const double c = kPitch / 16.0;
    const Pen stemPen = Pen::Geometric(PenStyle::Solid, 7, Rgb(0, 0, 200), PenCap::Square);
    const Pen beamPen = Pen::Geometric(PenStyle::Solid, 14, Rgb(0, 0, 200), PenCap::Square);
    const int right = int(kX + c + int(bar.GetCurrentColumnWidth() * params.spacingUnit));
    // The first beam's centre lies half its width below the stem's top, so its upper edge meets
    // the top. The second lies a fifth of the stem lower: 12 units for a stem of -60.
    const int firstBeam = int(c + 0.5) + base - stem;
    const std::vector<DrawnLine> expected = {
        {{kX, base - stem}, {kX, base}, stemPen},
        {{int(kX - c), firstBeam}, {right, firstBeam}, beamPen},
        {{int(kX - c), firstBeam - stem / -5}, {right, firstBeam - stem / -5}, beamPen},
    };
    EXPECT_EQ(dc.Lines(), expected);
    EXPECT_GT(base - stem, base) << "the stem rises from the baseline";
}

TEST_F(RhythmSignTest, TobriBeamsSpanTheWholeGroupFromItsFirstColumn)
{
    // The flags are stored in the bar as well as passed to Draw, because the start column alone
    // draws the beams and has to find where the group ends.
    const quint32 group[] = {BeamStart, BeamInner, BeamInner, BeamEnd};
    const float widths[] = {1.0f, 1.5f, 1.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        bar.SetNoteFlags(i, 0, group[i]);
        bar.SetColumnSpacing(widths[i], i);
    }
    Draw({"Tobri", 1, 4, BeamStart, "", kFrench, true, true, 0, "Velmaro Tobri"});
    const int stem = MulDiv(-params.stemHeight, 1310, 3836);
    // Each width is cut to an integer before the sum: 199 + 299 + 199 puts the end at 3697. The
    // last column's width does not count, as the beams stop at its stem.
    const int endX = kX + int(widths[0] * 200 - 0.5) + int(widths[1] * 200 - 0.5) + int(widths[2] * 200 - 0.5);
    // The beams rise by a tenth of the stem for each of the three steps. The division comes first
    // and drops its remainder: a stem of -65 gives 3 * 6 = 18, not 19.
    const int slope = 3 * (stem / -10);
    const std::vector<DrawnLine> lines = dc.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].to.x(), endX);
    EXPECT_EQ(lines[0].to.y() - lines[0].from.y(), slope);
    // The stem is negative, so the second beam lies a quarter of it below the first.
    EXPECT_EQ(lines[1].from.y() - lines[0].from.y(), stem / 4);
    EXPECT_EQ(Glyphs().front().text, QString(QChar(242)));
}

TEST_F(RhythmSignTest, BracketsStandClearOfTheGlyphsOwnWidths)
{
    struct BracketCase {
        SignCase sign;
        int measured;  // the glyph whose widths place the brackets
        // A dot or triplet sign needs space before the closing bracket: 0.1 of the 200-unit
        // spacing is 20 units, 0.3 is 60. The opening bracket does not move.
        double room;   // extra room before "]", in spacing units
    };
    const BracketCase cases[] = {
        {{"plain", 1, 3, RhythmBracket, ""}, 194, 0},
        {{"rest", 1, 4, Rest | RhythmBracket, ""}, 179, 0},
        {{"fermata", 7, 4, Fermata | RhythmBracket, ""}, 175, 0},
        {{"dotted", 1, 3, RhythmBracket | Dot, ""}, 194, 0.1},
        {{"dotted in Morvale", 1, 3, RhythmBracket | Dot, "", kFrench, false, false, 0, "Velmaro Morvale"}, 194, 0},
        {{"triplet sign", 3, 4, RhythmBracket | Triplet, ""}, 187, 0.3},
    };
    for (const BracketCase& c : cases) {
        dc.Clear();
        Draw(c.sign);
        // Draw puts back the font it found, so the music font has to be selected again before its
        // glyph is measured.
        dc.SelectFont(params.musicFont);
        const AbcWidths abc = dc.GetCharABCWidths(c.measured);
        const std::vector<DrawnText> glyphs = Glyphs();
        ASSERT_GE(glyphs.size(), 3u) << c.sign.name;
        // The brackets are the last two glyphs drawn, whatever dots or triplet signs come before
        // them.
        const DrawnText open = glyphs[glyphs.size() - 2];
        const DrawnText close = glyphs.back();
        EXPECT_EQ(open.text, u"["_s);
        EXPECT_EQ(open.at.x(), kX - 40 - abc.Advance() / 2) << c.sign.name;
        // A negative c width means the glyph's ink overhangs its advance, and the bracket moves
        // right by that much. With an advance of 100, a c of -6 and a dot, the brackets stand at
        // 2910 and 3116.
        EXPECT_EQ(close.at.x(), int(kX + abc.Advance() / 2 + 40 - std::min(abc.c, 0) + c.room * 200)) << c.sign.name;
    }
}

TEST_F(RhythmSignTest, TripletSignComesFromTheStaffFontWithoutALuteFont)
{
    Draw({"triplet", 3, 4, Triplet, ""});
    const DrawnText number = Glyphs().back();
    EXPECT_EQ(number.text, u"\\"_s);
    EXPECT_EQ(number.font, params.MusicFontDescription(u"Pelagrino"_s, params.tabFontHeight));
    // One pitch to the right of the sign and 0.6 pitches above its baseline.
    EXPECT_EQ(number.at, QPoint(kX - kPitch, int(kY - kPitch + int(kPitch / -3.8) - 0.6 * kPitch)));

    dc.Clear();
    // params.tabFace still holds the face set by the Draw above, the same default face the next
    // case uses.
    const Font tabFont(params.MusicFontDescription(params.tabFace, params.tabFontHeight));
    dc.SelectFont(tabFont);
    Draw({"extended", 1, 4, Triplet, "", kFrench, true, true});
    for (const DrawnText& glyph : Glyphs())
        EXPECT_EQ(glyph.font, tabFont.Description()) << "drawn in the font already selected";
}

TEST_F(RhythmSignTest, EveryGlyphDrawnExistsInItsFont)
{
    ASSERT_TRUE(MusicFonts::Load());
    // Flag sets that lead to different glyphs: the dot, triplet sign, rests, fermata, brackets and
    // the stem glyph of a beam group.
    const quint32 flagSets[] = {0, Dot, Triplet, Rest, Rest | Dot, Fermata, RhythmBracket, BeamStart, Triplet | Dot};
    GlyphCoverage coverage;
    for (const QString& face : MusicFonts::TablatureFamilies()) {
        // Extended glyphs come from the tablature font the caller has selected.
        dc.SelectFont(Font(params.MusicFontDescription(face, params.tabFontHeight)));
        // Runs through format 3 as well, which has no constant here.
        for (int format = kItalian; format <= kGerman; ++format) {
            // Bit 0 is the custom stems and bit 1 the lute font, so 0 to 3 cover their four
            // combinations.
            for (int switches = 0; switches < 4; ++switches) {
                for (int style = 1; style <= RhythmGlyphs::kStyleCount; ++style) {
                    for (int value = 0; value <= RhythmGlyphs::kMaxValue; ++value) {
                        for (const quint32 flags : flagSets) {
                            dc.Clear();
                            // SignCase keeps a bare pointer to the face name, so the byte array
                            // must live until Draw returns.
                            const QByteArray faceName = face.toLatin1();
                            Draw({"", style, value, flags, "", format, (switches & 1) != 0, (switches & 2) != 0, 0,
                                  faceName.constData()});
                            // Must come before the next Clear, which drops the calls it reads.
                            coverage.Record(dc);
                        }
                    }
                }
            }
        }
    }
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // missing glyphs.
    EXPECT_EQ(coverage.Missing(), QStringList());
}

// A sheet of every rhythm sign in every style, for a person to look at: a tablature staff per
// style with the values 0 to 7, dotted, triplet, bracketed and fermata signs, the rests 1 to 7
// and a beamed group; a last staff in a lute-tablature font with custom stems.
TEST_F(RhythmSignTest, RendersASheetOfAllSigns)
{
    ASSERT_TRUE(MusicFonts::Load());
    constexpr int kCell = 450;
    constexpr int kRowHeight = 11 * -kPitch;
    constexpr int kRows = RhythmGlyphs::kStyleCount + 1;
    struct Column {
        int value;
        quint32 flags;
    };
    std::vector<Column> columns;
    for (int value = 0; value <= RhythmGlyphs::kMaxValue; ++value)
        columns.push_back({value, 0});
    columns.insert(columns.end(), {{3, Dot}, {4, Triplet}, {3, RhythmBracket}, {3, Fermata}});
    for (int value = 1; value <= RhythmGlyphs::kMaxValue; ++value)
        columns.push_back({value, Rest});
    // Index of the first beamed column in the sheet; the four beamed columns match the bar's
    // columns 0 to 3.
    const int group = int(columns.size());
    columns.insert(columns.end(), {{5, BeamStart}, {4, BeamInner}, {5, BeamInner}, {4, BeamEnd}});
    for (int i = 0; i < 4; ++i)
        bar.SetNoteFlags(i, 0, columns[size_t(group + i)].flags);
    const int columnCount = int(columns.size());

    // Two cells more than there are signs: the label and the start of the staff lines take the
    // left side, and one cell stays free after the last sign.
    ArtefactSheet sheet((columnCount + 2) * kCell, kRows * kRowHeight);
    {
        PainterDeviceContext& out = sheet.dc();
        const Font label(LogFont{.height = -150, .faceName = u"DejaVu Sans"_s});
        params.musicFont = Font(params.MusicFontDescription(params.staffFontFace, params.tabFontHeight));
        // Measured again from the font just set, so that the drawn stems match the glyphs beside
        // them.
        params.stemHeight = StemHeight(params.musicFont);
        // A column one unit wide now spans exactly one cell, which lets a beam reach the sign in
        // the next cell.
        params.spacingUnit = kCell;
        for (int row = 0; row < kRows; ++row) {
            // Rows go down the sheet, so their y falls; the first staff's top line lies five
            // pitches below the upper edge, leaving room for the signs above it.
            const int top = -row * kRowHeight - 5 * -kPitch;
            const bool luteFont = row == kRows - 1;
            params.customStems = params.luteTabFont = luteFont;
            out.SelectFont(label);
            out.TextOut(kCell / 4, top + 3 * kPitch, luteFont ? u"LT"_s : QString::number(row + 1));
            // Replaces the label font: the extended glyphs of the last row are drawn in whatever
            // font is selected.
            out.SelectFont(Font(params.MusicFontDescription(params.tabFace, params.tabFontHeight)));
            for (int line = 0; line < 6; ++line) {
                out.MoveTo(kCell, top + line * kPitch);
                out.LineTo((columnCount + 2) * kCell, top + line * kPitch);
            }
            for (int i = 0; i < columnCount; ++i) {
                // Signs before the group use column 0, while those in it use their own column: the
                // third beamed sign, at group + 2, uses column 2.
                bar.SetCurrentColumn(std::max(0, i - group));
                bar.DrawRhythmSign(out, params, columns[size_t(i)].value, columns[size_t(i)].flags,
                                   luteFont ? 1 : row + 1, (i + 2) * kCell, top, kPitch);
            }
        }
    }
    EXPECT_TRUE(sheet.Save(QStringLiteral("rhythm-signs.png")));
}

} // namespace
