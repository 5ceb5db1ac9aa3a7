/*
 * Checks how single staff columns are drawn: stems, heads, accidentals, ledger lines, rests, dots,
 * lyrics, continuo figures and the signs of a note. Tests put columns into the fixture's bar, draw
 * them, and compare the recorded texts, lines and shapes with positions worked out from pitch and
 * step. Drawing one column leaves the accidental memory alone, so a test can prepare it
 * beforehand; drawing the whole bar empties the memory and refills it column by column. Loops over
 * cases reuse bar, recording and arguments, so they clear or set again what the previous case
 * left.
 */
#include "model/sections/LayerStemModes.h"
#include "platform/gui/device-context/InkBoxes.h"
#include "render/GlyphInk.h"
#include "render/staff-notation/StaffGlyphs.h"
#include "render/staff-notation/StaffBarFixture.h"
#include "render/DrawnInk.h"
#include "render/layout/StaffRoom.h"
#include "render/GlyphCoverage.h"

#include <QStringList>
#include <algorithm>

namespace {
using namespace NoteFlags;
namespace SG = StaffGlyphs;

constexpr int kFlatGlyph = '1';     // styles 1 and 2
constexpr int kSharpGlyph = '4';
constexpr int kNaturalGlyph = '2';
constexpr int kDoubleSharpGlyph = '5';
// The sign is a number stored from bit 15 upwards, not a set of separate bits: grace notes use 1
// and the trill 2. Or-ing two signs together would give a third number, so a note takes one at a
// time.
constexpr quint32 kEditorial = 25u << 15;
constexpr quint32 kTrill = 2u << 15;

int Count(const std::vector<int>& codes, int code) { return int(std::count(codes.begin(), codes.end(), code)); }

// Adds nothing to the fixture; the separate name gives these tests a suite of their own.
class StaffColumnTest : public StaffBarFixture {};

// In free mode the stem goes up when the steps of the top and bottom notes add up to 10 or more, a
// single note counting twice. Step 4 gives 8 and goes down, step 5 gives 10 and goes up. Modes 1
// and 2 fix the direction, and reversal is applied after the mode, so it turns a fixed stem too.
TEST_F(StaffColumnTest, StemDirectionBySteps_Modes_AndReversal)
{
    struct Case {
        const char* name;
        // An initializer_list does not own its numbers. They live as long as the local array of
        // cases that is initialised with them, so a Case must not be kept beyond it.
        std::initializer_list<int> steps;
        int mode;
        quint32 rhythm;
        bool up;
    };
    const Case cases[] = {
        {"on the middle line: down", {4}, 0, 0, false},
        {"in the space below it: up", {5}, 0, 0, true},
        {"chord whose ends sum to 10: up", {2, 8}, 0, 0, true},
        {"chord whose ends sum to 9: down", {1, 8}, 0, 0, false},
        {"fixed up", {0}, 1, 0, true},
        {"fixed up, reversed", {8}, 1, StemReversed, false},
        {"fixed down", {8}, 2, 0, false},
        {"free, reversed", {8}, 0, StemReversed, false},
    };
    for (const Case& c : cases) {
        bar.RemoveAll();
        dc.Clear();
        args.stemMode = c.mode;
        Add('3', c.steps, c.rhythm);
        StaffDrawState state;
        EXPECT_EQ(DrawColumn(0, state).stemUp, c.up) << c.name;
        // The direction comes back twice, in the result and in the state that later columns of a
        // group are drawn with, and the two must agree.
        EXPECT_EQ(state.stemUp, c.up) << c.name;
        // The quarter's stem glyph of style 2: 163 up, 147 down (a chord continues it).
        const std::vector<int> codes = Codes();
        // At least one rather than exactly one, since a chord repeats the glyph to lengthen its
        // stem.
        EXPECT_GE(Count(codes, c.up ? 163 : 147), 1) << c.name;
        EXPECT_EQ(Count(codes, c.up ? 147 : 163), 0) << c.name;
    }
}

TEST_F(StaffColumnTest, FirstColumnDecidesTheStemsOfItsGroup)
{
    // Mostly below the middle line; the second column alone would have its stem down.
    Add('4', {6}, BeamStart);
    // On its own, step 3 adds up to 6 and would turn its stem down, so an upward stem here shows
    // that the column took over the group's direction.
    Add('4', {3}, BeamInner);
    Add('4', {7}, BeamInner);
    Add('4', {8}, BeamEnd);
    for (const StaffColumnResult& r : DrawBar())
        EXPECT_TRUE(r.stemUp);
    const std::vector<int> codes = Codes();
    // Beamed stems are drawn as lines up to the beam. A stem or flag glyph as well would give the
    // note a second stem.
    for (int flag = 147; flag <= 151; ++flag)
        EXPECT_EQ(Count(codes, flag), 0) << "no stem glyphs in a beamed group";
    for (int flag = 163; flag <= 167; ++flag)
        EXPECT_EQ(Count(codes, flag), 0) << "no stem glyphs in a beamed group";
    const std::vector<DrawnLine> stems = Stems();
    ASSERT_EQ(stems.size(), 4u);
    for (const DrawnLine& s : stems)
        EXPECT_GT(s.to.y(), s.from.y()) << "stems rise to the beam";
    EXPECT_EQ(Beams().size(), 1u);

    // The same group under a fixed stem mode keeps it.
    dc.Clear();
    // The notes stay as they are; only the mode changes, which must win over the direction their
    // positions asked for.
    args.stemMode = 2;
    for (const StaffColumnResult& r : DrawBar())
        EXPECT_FALSE(r.stemUp);
}

// A note's flags alter it relative to the key, while the glyph shows what the reader must see. Key
// 1 sharpens F, so Flat on F lowers it to a natural and Sharp raises it to a double sharp. A plain
// note gets a glyph when the bar has altered it earlier: after a flat in key 1 it returns to the
// key's sharp, and a sharp is drawn.
TEST_F(StaffColumnTest, AccidentalsAgainstTheKeyAndTheAccidentalsInForce)
{
    // The code is 10 minus the step with this clef, so step 7 gives 3 and step 4 gives 6. These
    // are the letters that keys 1 and -1 alter.
    constexpr int kStepF = 7;  // note code 3
    constexpr int kStepB = 4;  // note code 6
    struct Case {
        const char* name;
        int key;
        int step;
        quint32 flags;
        quint32 inForce;
        std::vector<int> glyphs;
    };
    const Case cases[] = {
        {"flat", 0, kStepF, Flat, 0, {kFlatGlyph}},
        {"a flat in a sharp key shows a natural", 1, kStepF, Flat, 0, {kNaturalGlyph}},
        {"a flat in a minor sharp key (code + 10)", 11, kStepF, Flat, 0, {kNaturalGlyph}},
        {"a flat on a flattened letter is a double flat", -1, kStepB, Flat, 0, {kFlatGlyph, kFlatGlyph}},
        {"a sharp on a sharpened letter is a double sharp", 1, kStepF, Sharp, 0, {kDoubleSharpGlyph}},
        {"a sharp in a flat key shows a natural", -1, kStepB, Sharp, 0, {kNaturalGlyph}},
        {"a letter the key does not alter", -1, kStepF, Sharp, 0, {kSharpGlyph}},
        {"a flat already in force", 0, kStepF, Flat, Flat, {}},
        {"an explicit flat in force", 0, kStepF, Flat | ExplicitAccidental, Flat, {kFlatGlyph}},
        {"plain after a flat", 0, kStepF, 0, Flat, {kNaturalGlyph}},
        {"plain after a flat, the key's sharp comes back", 1, kStepF, 0, Flat, {kSharpGlyph}},
        {"plain after a sharp, the key's flat comes back", -1, kStepB, 0, Sharp, {kFlatGlyph}},
        {"explicit natural", 0, kStepF, ExplicitAccidental, 0, {kNaturalGlyph}},
        {"plain", 0, kStepF, 0, 0, {}},
    };
    for (const Case& c : cases) {
        bar.RemoveAll();
        dc.Clear();
        memory.Clear();
        // Stands in for an earlier note of the bar. The column has to be drawn singly below,
        // because drawing the whole bar would empty the memory first.
        memory.Enter(ClefStep(kClef) - c.step, c.inForce);
        args.key = c.key;
        Add('3', {c.step}, c.flags);
        StaffDrawState state;
        DrawColumn(0, state);
        std::vector<int> accidentals;
        for (const int code : Codes()) {
            // Heads and stems are recorded too and are left out here. Order and repeats are kept,
            // so a double flat appears as two flats.
            if (code == kFlatGlyph || code == kSharpGlyph || code == kNaturalGlyph || code == kDoubleSharpGlyph)
                accidentals.push_back(code);
        }
        EXPECT_EQ(accidentals, c.glyphs) << c.name;
    }
}

TEST_F(StaffColumnTest, AccidentalsStayInForceToTheEndOfTheBar)
{
    Add('3', {7}, Flat);
    Add('3', {7});              // same F: a natural
    Add('3', {7}, Flat);        // flat again
    Add('3', {7}, Flat);        // already in force: nothing
    // Seven steps up, code 10 instead of 3. If the memory went by letter alone, the flat in force
    // would give this note a natural and the count below would be 2.
    Add('3', {0});              // the F an octave higher is another note
    Add('3', {2}, Rest);        // a rest puts nothing in force
    DrawBar();
    const std::vector<int> codes = Codes();
    EXPECT_EQ(Count(codes, kFlatGlyph), 2);
    EXPECT_EQ(Count(codes, kNaturalGlyph), 1);

    // The next bar starts with nothing in force.
    dc.Clear();
    // The last F of the first bar was flat, so a memory carried over would put a natural before
    // this plain one.
    bar.RemoveAll();
    Add('3', {7});
    DrawBar();
    EXPECT_EQ(Count(Codes(), kNaturalGlyph), 0);
}

TEST_F(StaffColumnTest, ABarOfManyAccidentalsLosesNone)
{
    // Thirty different flattened notes, then the last of them plain: it needs its natural.
    for (int step = -12; step < 18; ++step)
        Add('3', {step}, Flat);
    // Step 17 is the last one flattened, code -7. A memory with too few places would have dropped
    // it, and this note would then show no natural.
    Add('3', {17});
    DrawBar();
    EXPECT_EQ(Count(Codes(), kNaturalGlyph), 1);
}

TEST_F(StaffColumnTest, AccidentalMemoryHoldsEveryNoteCode)
{
    BarAccidentalMemory m;
    // These are all 256 values of the signed byte that holds a note code. The remainder is -1 for
    // odd negative codes, which still counts as true, so odd codes get the flat throughout.
    for (int code = -128; code < 128; ++code)
        m.Enter(code, code % 2 ? Flat : Sharp | Rest);
    // Even codes were entered with Rest as well, yet only Sharp comes back: Enter keeps the
    // accidental and drops other bits. Leaving out rests altogether is the work of EnterColumn,
    // tested next.
    for (int code = -128; code < 128; ++code)
        EXPECT_EQ(m.InForce(code), code % 2 ? Flat : Sharp) << code;

    BarColumn column = BarColumn::BlankStaff();
    column[BarColumn::Staff::NoteByte(0)] = 3;
    column.SetStaffFlags(0, Flat | Rest);
    m.Clear();
    m.EnterColumn(column);
    EXPECT_EQ(m.InForce(3), 0u) << "a rest puts nothing in force";
    column.SetStaffFlags(0, Flat | kEditorial);
    m.EnterColumn(column);
    EXPECT_EQ(m.InForce(3), 0u) << "an editorial accidental puts nothing in force";
    // The same flat without the rest or editorial bits is entered, which shows that those bits,
    // and not the column's layout, kept it out before.
    column.SetStaffFlags(0, Flat);
    m.EnterColumn(column);
    EXPECT_EQ(m.InForce(3), Flat);
}

// Accidentals too close in height to share a column are moved left, a pitch per column. In the
// thirds here the top note takes the nearest column, the bottom note the next, and the notes
// between them follow from the top down: {1, 3, 5, 7} gives 0, 2, 3, 1. Notes five steps apart may
// share one.
TEST_F(StaffColumnTest, AccidentalsOfAChordStandInColumns)
{
    struct Case {
        const char* name;
        std::initializer_list<int> steps;
        std::vector<int> columns;  // of each note's accidental, by slot
    };
    const Case cases[] = {
        {"three notes a third apart", {2, 4, 6}, {0, 2, 1}},
        {"four notes a third apart", {1, 3, 5, 7}, {0, 2, 3, 1}},
        {"a sixth apart: no clash", {2, 7}, {0, 0}},
    };
    for (const Case& c : cases) {
        bar.RemoveAll();
        dc.Clear();
        Add('3', c.steps, 0, std::vector<quint32>(c.steps.size(), Flat));
        StaffDrawState state;
        DrawColumn(0, state);
        const std::vector<DrawnText> flats = Glyphs(kFlatGlyph);
        ASSERT_EQ(flats.size(), c.steps.size()) << c.name;
        int slot = 0;
        for (const int step : c.steps) {
            // The height identifies a flat's note, whatever the drawing order. Step 2 gives 2.9
            // half pitches below the top line, y = -1145.
            const int y = int((step + 0.9) * kPitch * 0.5 + kTop);
            const auto it = std::find_if(flats.begin(), flats.end(), [y](const DrawnText& t) { return t.at.y() == y; });
            ASSERT_NE(it, flats.end()) << c.name << " step " << step;
            // The nearest column is at 1000 - 100 - 20 = 880, so columns 1 and 2 are at 780 and
            // 680.
            const int nearest = X(0) + kPitch - int(-0.2 * kPitch);
            EXPECT_EQ(it->at.x(), nearest + kPitch * c.columns[size_t(slot++)]) << c.name << " step " << step;
        }
    }
}

TEST_F(StaffColumnTest, ANaturalTheBarCallsForTakesItsOwnColumnInAChord)
{
    // A flat on step 4 earlier in the bar: the chord's plain note there shows a natural, which
    // stands in a column of its own beside the flat a third above.
    constexpr int kNaturalStep = 4;
    // The natural follows from this entry and not from the note's own flags, which are 0. The
    // columns must therefore be shared out by the glyphs really shown; going by flags alone would
    // set the natural on top of the flat.
    memory.Enter(ClefStep(kClef) - kNaturalStep, Flat);
    Add('3', {2, kNaturalStep}, 0, {Flat, 0});
    StaffDrawState state;
    DrawColumn(0, state);
    const std::vector<DrawnText> flats = Glyphs(kFlatGlyph);
    const std::vector<DrawnText> naturals = Glyphs(kNaturalGlyph);
    ASSERT_EQ(flats.size(), 1u);
    ASSERT_EQ(naturals.size(), 1u);
    EXPECT_EQ(naturals[0].at.x(), flats[0].at.x() + kPitch) << "the natural stands one column further left";
}

TEST_F(StaffColumnTest, AHeadWiderThanTheStepOfASecondStandsClearOfItsNeighbour)
{
    // A music font large for the staff's pitch: style 3's heads are wider than the pitch the head
    // beside a second moves by.
    params.tabFontHeight = 2 * params.tabFontHeight;
    // The font is a separate object and does not follow the height by itself. It has to be made
    // again before SetStyle, which measures the head width from it.
    params.musicFont = Font(params.MusicFontDescription(params.staffFontFace, params.tabFontHeight));
    SetStyle(3);
    for (const quint8 sign : {quint8('2'), quint8('3')}) {
        bar.RemoveAll();
        dc.Clear();
        Add(sign, {4, 5});
        StaffDrawState state;
        DrawColumn(0, state);
        // The glyphs depend on the stem's direction, which is known only after the column has been
        // drawn.
        const SG::HeadGlyphs glyphs = SG::Head(3, SG::RhythmIndex(sign), state.stemUp);
        const std::vector<DrawnText> heads = Glyphs(glyphs.head);
        ASSERT_EQ(heads.size(), 2u) << sign;
        // Heads on either side of a stem both touch it, so an overlap as wide as the stem's ink is
        // right; one more unit allows for rounding.
        const QRectF stem = GlyphInk(params.musicFont, QString(QChar(char16_t(glyphs.stem))), {0, 0}, kPitch);
        EXPECT_LE(TextInkBox(heads[0]).intersected(TextInkBox(heads[1])).width(), stem.width() + 1)
            << "the heads share no more than the stem between them, value " << sign;
    }
}

TEST_F(StaffColumnTest, SecondsPutEveryOtherHeadBesideTheStem)
{
    // A shift is given in device units: int(-100 / 1.4) is -71 for style 2, -100 for style 3 and
    // -70 for style 1. The moved head goes to the far side of the stem: left of it when the stem
    // is down, right when it is up.
    struct Case {
        const char* name;
        int style;
        std::initializer_list<int> steps;
        int movedStep;
        int shift;
    };
    const Case cases[] = {
        {"stem down, style 2: the lower note moves left", 2, {4, 5}, 5, int(kPitch / 1.4)},
        {"stem up, style 2: the upper note moves right", 2, {5, 6}, 5, int(kPitch / -1.4)},
        {"stem down, style 3", 3, {4, 5}, 5, kPitch},
        {"stem down, style 1: the lower lozenge moves left of the stem, clear of the other", 1, {4, 5}, 5,
         int(0.7 * kPitch)},
    };
    for (const Case& c : cases) {
        bar.RemoveAll();
        dc.Clear();
        SetStyle(c.style);
        Add('3', c.steps);
        StaffDrawState state;
        DrawColumn(0, state);
        const int head = SG::Head(c.style, SG::RhythmIndex('3'), state.stemUp).head;
        for (const int step : c.steps) {
            const std::vector<DrawnText> heads = Glyphs(head);
            // Searched by height, so the test does not depend on the order in which heads are
            // drawn.
            const auto it = std::find_if(heads.begin(), heads.end(), [&](const DrawnText& t) { return t.at.y() == StepY(step); });
            ASSERT_NE(it, heads.end()) << c.name;
            EXPECT_EQ(it->at.x(), X(0) + (step == c.movedStep ? c.shift : 0)) << c.name << " step " << step;
        }
    }
    // In a run of seconds every other note moves.
    bar.RemoveAll();
    dc.Clear();
    SetStyle(2);
    Add('3', {3, 4, 5});
    StaffDrawState state;
    DrawColumn(0, state);
    std::vector<int> moved;
    // Step 4 moves because it lies next to step 3. Step 5 then has its neighbour out of the way
    // and stays on the stem's normal side, giving 0, -71, 0.
    for (const DrawnText& t : Glyphs(145))
        moved.push_back(t.at.x() - X(0));
    EXPECT_EQ(moved, (std::vector<int>{0, int(kPitch / 1.4), 0}));

    // A style-2 half whose head carries its stem stands beside the stem as a plain head: one stem.
    for (const int mode : {LayerStemModes::FixedUp, LayerStemModes::FixedDown}) {
        bar.RemoveAll();
        dc.Clear();
        args.stemMode = mode;
        Add('2', {3, 4});
        StaffDrawState second;
        DrawColumn(0, second);
        // The glyph that includes the stem differs with the direction. If both heads of the second
        // used it, the chord would show two stems.
        const int carrying = second.stemUp ? 162 : SG::kSecondHalfHead;
        EXPECT_EQ(Glyphs(carrying).size(), 1u) << (second.stemUp ? "up" : "down");
        ASSERT_EQ(Glyphs(161).size(), 1u) << (second.stemUp ? "up" : "down");
        EXPECT_NE(Glyphs(161).front().at.x(), X(0));
    }
}

TEST_F(StaffColumnTest, LedgerLinesAboveAndBelowTheStaff)
{
    // Lines stand on even steps, 0 to 8 being the staff. Step -4 needs those at -2 and -4; step 13
    // lies in a space and needs those at 10 and 12; steps -1 and 9 touch the staff and need none.
    const std::pair<int, int> cases[] = {{-4, 2}, {-2, 1}, {-1, 0}, {0, 0}, {8, 0}, {9, 0}, {10, 1}, {12, 2}, {13, 2}};
    for (const auto& [step, count] : cases) {
        bar.RemoveAll();
        dc.Clear();
        Add('2', {step});
        StaffDrawState state;
        DrawColumn(0, state);
        // The stem of an unbeamed half is a glyph, so the recorded lines are the ledger lines and
        // nothing else.
        const std::vector<DrawnLine> lines = dc.Lines();
        ASSERT_EQ(int(lines.size()), count) << "step " << step;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Lines are expected from the staff outwards: -900 then -800 above it, -1500 then
            // -1600 below. They reach one pitch to either side of the column.
            const int expectedY = step < 0 ? kTop - int(i + 1) * kPitch : kTop + int(i + 5) * kPitch;
            EXPECT_EQ(lines[i].from, QPoint(X(0) - kPitch, expectedY)) << "step " << step;
            EXPECT_EQ(lines[i].to, QPoint(X(0) + kPitch, expectedY)) << "step " << step;
        }
    }
}

TEST_F(StaffColumnTest, WholeBarRestInStyleThreeOnly)
{
    args.wholeBarRest = true;
    args.wholeBarRestX = 5000;
    // The style is set after the column is added, which is enough because style matters at drawing
    // time, not in the stored column.
    Add('3', {4}, Rest | CMark);
    SetStyle(3);
    StaffDrawState state;
    DrawColumn(0, state);
    std::vector<DrawnText> texts = dc.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QString(QChar(175))) << "the fermata of the bar, whatever the style";
    EXPECT_EQ(texts[0].at, QPoint(X(0), StepY(-1)));
    EXPECT_EQ(texts[1].text, QString(QChar(168)));
    EXPECT_EQ(texts[1].at, QPoint(5000, StepY(2))) << "hanging from the second line";

    // The request for a bar rest is still set in args here. These styles ignore it and draw the
    // rest of the column's own rhythm sign.
    for (const int style : {1, 2}) {
        dc.Clear();
        SetStyle(style);
        DrawColumn(0, state);
        EXPECT_EQ(Count(Codes(), 168), 0) << style;
        EXPECT_EQ(Count(Codes(), 178), 1) << "the column's own rest, style " << style;
    }
}

TEST_F(StaffColumnTest, RestsDotsAndBrackets)
{
    Add('0', {4}, Rest);
    Add('2', {4}, Rest | Dot);
    Add('3', {3}, Dot | NoteBracket);
    Add('3', {4}, DoubleDot);
    DrawBar();
    // The breve rest is a block between the second and the third line.
    const std::vector<DcCall> blocks = dc.CallsOf(DcOp::Rectangle);
    ASSERT_EQ(blocks.size(), 1u);
    // With a negative pitch the first corner is the right one: x runs from 1020 to 980 and y from
    // -1100 to -1200. The comparison is exact, so swapping the corners would fail although the
    // block looks the same.
    EXPECT_EQ(blocks[0].args, (std::vector<int>{X(0) - kPitch / 5, kTop + kPitch, X(0) + kPitch / 5, kTop + 2 * kPitch}));
    EXPECT_EQ(blocks[0].brush, Brush::Solid(args.colour));
    // A half rest stands on its line with the dot under it.
    ASSERT_EQ(Glyphs(177).size(), 1u);
    const std::vector<DrawnText> dots = Glyphs(SG::kDot);
    // One for the half rest, one for the bracketed note and two for the double dot, in column
    // order. The indexes below rely on that order.
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_EQ(dots[0].at, QPoint(int(X(1) - 0.9 * kPitch), int(StepY(4) - 0.5 * kPitch)));
    // A note in a space has its dot beside it, clear of its head and of the stem glyph beside an
    // upward head; a note on a line in the space above.
    EXPECT_EQ(dots[1].at.y(), StepY(3));
    EXPECT_GT(dots[1].at.x(), X(2));
    for (const DrawnText& t : dc.Texts()) {
        // Head and stem glyph are both placed at the column's x, while brackets stand elsewhere,
        // so this picks out just what the dot has to clear.
        if (t.at.x() == X(2) && t.text != QString(QChar(char16_t(SG::kDot)))) {
            EXPECT_FALSE(Touch(TextBox(dots[1]), TextBox(t))) << "the dot touches glyph " << int(t.text.front().unicode());
        }
    }
    // Step 4 is a line at y = -1200, and its dot goes to -1150, the height of step 3.
    EXPECT_EQ(dots[2].at.y(), int(StepY(4) - int(0.5 * kPitch)));
    EXPECT_EQ(dots[3].at.x() - dots[2].at.x(), int(-0.6 * kPitch));
    // Brackets close behind the dot.
    const std::vector<DrawnText> open = Glyphs(SG::kOpenBracket);
    const std::vector<DrawnText> close = Glyphs(SG::kCloseBracket);
    ASSERT_EQ(open.size(), 1u);
    // 70 units left of the column on the middle line, even though the note is on step 3. The
    // closing one is 140 units to the right, which leaves room for the dot.
    EXPECT_EQ(open[0].at, QPoint(X(2) - int(-0.7 * kPitch), kTop + 4 * kPitch / 2));
    EXPECT_EQ(close[0].at.x(), X(2) - int(1.4 * kPitch));
}

TEST_F(StaffColumnTest, StemsOfChordsReachThroughTheChord)
{
    Add('3', {1, 8});           // stem down from the bottom note, continued every five steps
    StaffDrawState state;
    DrawColumn(0, state);
    const std::vector<DrawnText> stems = Glyphs(147);
    // Continuations start at the top note and go down five steps at a time: 1, then 6. The next,
    // 11, would pass the bottom note at 8, where the stem glyph itself begins.
    ASSERT_EQ(stems.size(), 3u) << "the stem glyph and two continuations";
    EXPECT_EQ(stems[0].at.y(), StepY(8));
    EXPECT_EQ(stems[1].at.y(), StepY(1));
    EXPECT_EQ(stems[2].at.y(), StepY(6));
}

// The heights (y upwards) that the stems of a drawn column cover, each stretch without a gap
// wider than glyphs set one above the other leave: the ink of every glyph but the plain heads (the
// heads that carry a stem count as stems).
std::vector<std::pair<double, double>> StemStretches(const RecordingDeviceContext& dc, int style, int index, bool up,
                                                    int pitch)
{
    // The largest gap still taken as joined, 15 units for a pitch of -100. The pitch has to be
    // negative, or real gaps would count against the join.
    const double join = -0.15 * pitch;
    const SG::HeadGlyphs glyphs = SG::Head(style, index, up);
    std::vector<std::pair<double, double>> spans;
    for (const DrawnText& t : dc.Texts()) {
        const int code = t.text.front().unicode();
        // A head is plain when its stem is a separate glyph, or when it is the head of a whole
        // note, as used beside a stem. Where the stem code is 0 the head carries the stem itself
        // and must be kept.
        const bool plainHead = (glyphs.stem != 0 && code == glyphs.head)
                               || code == SG::Head(style, SG::RhythmIndex(SG::kWholeSign), up).head;
        // In these boxes top() is the smaller y, which is the lower end on the page, so spans run
        // upwards.
        const QRectF box = TextBox(t);
        if (!plainHead && !box.isEmpty())
            spans.emplace_back(box.top(), box.bottom());
    }
    // The merge looks back at the last stretch alone, so it needs the spans in rising order of
    // their start.
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<double, double>> stretches;
    for (const auto& span : spans) {
        // With a join of 15, spans 0 to 100 and 110 to 200 become one stretch, while a second span
        // starting at 120 would stay apart. The maximum matters when a short span lies wholly
        // inside a longer one.
        if (!stretches.empty() && span.first <= stretches.back().second + join)
            stretches.back().second = std::max(stretches.back().second, span.second);
        else
            stretches.push_back(span);
    }
    return stretches;
}

TEST_F(StaffColumnTest, EveryHeadOfAStemmedChordIsOnItsStem)
{
    // One stretch of stem reaches every head: each head's space, half a pitch over and under its
    // middle.
    constexpr double kHalfHead = -kPitch / 2.0;
    const std::initializer_list<int> chords[] = {{1, 8}, {0, 10}, {-2, 3, 9}, {2, 3}};
    for (const int style : {1, 2, 3}) {
        // The music font of the pages and the window, whose line pitch is its height over 2 (over
        // 1.6 / 0.7 in style 3).
        const int height = style == 3 ? int(kPitch * 1.6 / 0.7) : 2 * kPitch;
        params.musicFont = Font(params.MusicFontDescription(params.staffFontFace, height));
        // Comes after the font because the head width is measured from it.
        SetStyle(style);
        for (char sign = '2'; sign <= '7'; ++sign) {
            for (const int mode : {LayerStemModes::FixedUp, LayerStemModes::FixedDown}) {
                for (const std::initializer_list<int>& chord : chords) {
                    bar.RemoveAll();
                    dc.Clear();
                    args.stemMode = mode;
                    Add(sign, chord);
                    StaffDrawState state;
                    DrawColumn(0, state);
                    const bool up = state.stemUp;
                    const auto stretches = StemStretches(dc, style, SG::RhythmIndex(sign), up, kPitch);
                    const auto reachesAll = [&](const std::pair<double, double>& stretch) {
                        return std::all_of(chord.begin(), chord.end(), [&](int step) {
                            // The stretch has to meet the head's space, not cover it. For step 8
                            // at y = -1400 that space is -1450 to -1350.
                            return stretch.first <= StepY(step) + kHalfHead && stretch.second >= StepY(step) - kHalfHead;
                        });
                    };
                    // One single stretch must reach all the heads. Two stretches with a gap
                    // between them fail, even if together they touch every head.
                    EXPECT_TRUE(std::any_of(stretches.begin(), stretches.end(), reachesAll))
                        << "style " << style << ", '" << sign << "', stem " << (up ? "up" : "down") << ", a chord of "
                        << chord.size() << " heads from step " << *chord.begin();
                }
            }
        }
    }
}

TEST_F(StaffColumnTest, MarksAboveTheColumnAndShortRepeatLines)
{
    // Two notes with marks, then a closing repeat on a blank sign and an opening repeat on a
    // column that does hold a note, to show that this note is left out.
    Add('3', {6}, 0x400);
    Add('3', {6}, CMark);
    Add(' ', {}, BarLineEnd);
    Add('3', {6}, BarLineStart);
    args.stemMode = 1;
    DrawBar();
    const std::vector<DrawnText> signum = Glyphs('K');
    ASSERT_EQ(signum.size(), 1u);
    // Nine steps above the note: from step 6 to step -3, y = -850. The stem mode was fixed
    // upwards, so the mark has a stem to clear.
    EXPECT_EQ(signum[0].at, QPoint(X(0), int(kTop - (9 - 6) * kPitch * 0.5))) << "over the stem";
    EXPECT_EQ(signum[0].font.faceName, QStringLiteral("Pelagrino"));
    EXPECT_EQ(Glyphs(175).size(), 1u) << "the fermata of style 2";
    // Repeat lines through the middle of the staff, dots on their side; no notes in their columns.
    const std::vector<DrawnLine> lines = Stems();
    // The quarters' stems are glyphs, so the vertical lines left are the two repeat lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, QPoint(X(2), kTop + kPitch));
    EXPECT_EQ(lines[0].to, QPoint(X(2), kTop + 3 * kPitch));
    // The width comes from the tablature pitch and not the staff's: int(0.08 * 116) is 9.
    EXPECT_EQ(lines[0].pen, Pen::Simple(PenStyle::Solid, int(-0.08 * kTabPitch), params.penColour));
    const std::vector<DrawnText> dots = Glyphs(SG::kDot);
    // Two dots for each repeat, in column order: 0 and 1 belong to the closing one, 2 and 3 to the
    // opening one.
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_LT(dots[0].at.x(), X(2)) << "closing repeat: dots on the left";
    EXPECT_GT(dots[2].at.x(), X(3)) << "opening repeat: dots on the right";
    EXPECT_EQ(Count(Codes(), 145), 2) << "the repeat column draws no note";
}

TEST_F(StaffColumnTest, LyricsBelowAndAboveTheStaff)
{
    args.lyricDistance = -150;
    // A whole note in the staff: the texts keep their places a pitch and the distance off it.
    Add('0', {4});
    bar.SetColumnText(0, QStringLiteral("la\r\nle"));
    StaffDrawState state;
    const auto lyrics = [this] {
        std::vector<DrawnText> texts;
        for (const DrawnText& t : dc.Texts()) {
            // Lyrics are told from music glyphs by their font, so the lyric font must differ from
            // the fonts used for notes.
            if (t.font == args.lyricFont.Description())
                texts.push_back(t);
        }
        return texts;
    };
    const StaffColumnResult below = DrawColumn(0, state);
    std::vector<DrawnText> texts = lyrics();
    ASSERT_EQ(texts.size(), 2u);
    // The extent is measured in the selected font, so the lyric font has to be selected before
    // asking for the height of a line.
    dc.SelectFont(args.lyricFont);
    const int h = dc.GetTextExtent(QStringLiteral(" ")).cy;
    // -1650: a pitch below the bottom line at -1400 is -1500, and the lyric distance takes off
    // another 150.
    const int y0 = kTop + 5 * kPitch - 150;
    EXPECT_EQ(texts[0].text, QStringLiteral("la"));
    EXPECT_EQ(texts[0].at, QPoint(X(0), y0));
    EXPECT_EQ(texts[1].at, QPoint(X(0), y0 - h)) << "the second line a blank-height below";
    ASSERT_TRUE(below.lyricRect);
    // Negative because y falls towards the bottom of the page: two lines of height h end 2h lower
    // than they start.
    EXPECT_EQ(below.lyricRect->bottom - below.lyricRect->top, -2 * h);

    dc.Clear();
    args.textsAbove = true;
    const StaffColumnResult over = DrawColumn(0, state);
    texts = lyrics();
    // -750, the mirror of the place below. It belongs to the last line, and earlier lines are
    // stacked upwards from it, so more text grows away from the staff.
    const int above = kTop - kPitch + 150;
    EXPECT_EQ(texts[0].text, QStringLiteral("la"));
    EXPECT_EQ(texts[0].at.y(), above + h) << "above the staff the first line is the highest";
    EXPECT_EQ(texts[1].at.y(), above);
    ASSERT_TRUE(over.lyricRect);
    // Both lines move by the same 900 + h, which is why one shift can be applied to the top and
    // bottom of the extent.
    const int up = texts[0].at.y() - y0;
    EXPECT_EQ(*over.lyricRect, (DcRect{below.lyricRect->left, below.lyricRect->top + up, below.lyricRect->right,
                                       below.lyricRect->bottom + up}))
        << "the extent covers the lines where they stand";

    // Measuring only: nothing drawn, the extent still given, also for an empty text.
    dc.Clear();
    // Callers can ask for the extent without drawing, and must get one even for an empty text.
    args.drawLyrics = false;
    bar.SetColumnText(0, QString());
    EXPECT_TRUE(DrawColumn(0, state).lyricRect);
    EXPECT_TRUE(lyrics().empty());
}

// Syllables under (or over) notes that reach far from the staff: a stem through the text's place,
// a low or high note on ledger lines. Each stands clear of every note, stem and ledger line of the
// line, and the line's syllables share one baseline.
TEST_F(StaffColumnTest, LyricsStandClearOfTheNotesStemsAndLedgerLinesOfTheirLine)
{
    // A small distance, so that texts would collide if the notes were ignored: 40 off the usual
    // place puts them at -1540, while the note on step 14 stands at -1700 with ledger lines on the
    // way.
    args.lyricDistance = -40;
    args.clipShiftLast = true;
    dc.IntersectClipRect(0, 0, 9000, -9000);
    struct Column {
        char sign;
        int step;
        const char* text;
    };
    const Column below[] = {{'3', 4, "Ky-"}, {'2', 14, "ri-"}, {'3', 6, "e"}, {'1', 8, "lei-"}};
    const Column above[] = {{'3', 5, "Glo-"}, {'2', -6, "ri-"}, {'3', 2, "a"}};
    for (const bool textsAbove : {false, true}) {
        SCOPED_TRACE(textsAbove ? "above" : "below");
        bar.RemoveAll();
        dc.Clear();
        args.textsAbove = textsAbove;
        StaffRoom::StepReach reach;
        for (const Column& c : textsAbove ? std::vector<Column>(std::begin(above), std::end(above))
                                          : std::vector<Column>(std::begin(below), std::end(below))) {
            const int column = Add(c.sign, {c.step});
            bar.SetColumnText(column, QString::fromLatin1(c.text));
            // The free-mode rule for one note, its step counted twice. It has to match the
            // direction the drawing chooses, or the reach would allow for a stem on the wrong
            // side.
            const bool up = c.step + c.step >= 10;
            reach.Add(StaffRoom::ColumnStepReach(c.step, c.step, c.sign >= '2', up, false));
        }
        // The reach covers all the columns and is set before the first is drawn. A column drawn
        // early cannot see a lower note that follows, and without this its syllable would land on
        // another baseline.
        args.notesReach = reach;
        DrawBar();
        // The last column's text may pass the clip box: the clip widens and is put back.
        EXPECT_EQ(dc.CallsOf(DcOp::SelectClipRgn).size(), 2u);
        std::vector<QRectF> notes;
        std::vector<std::pair<QRectF, int>> syllables;
        for (const DrawnText& t : dc.Texts()) {
            if (t.font == args.lyricFont.Description())
                syllables.emplace_back(TextBox(t), t.at.y());
            else
                notes.push_back(TextBox(t));
        }
        for (const DrawnLine& line : dc.Lines())
            notes.push_back(LineBox(line));
        // One text per column, hyphen included, so no syllable was dropped or split before the
        // comparisons.
        ASSERT_EQ(syllables.size(), bar.GetColumnCount());
        for (const auto& [box, baseline] : syllables) {
            EXPECT_EQ(baseline, syllables.front().second) << "one baseline";
            // Compared with the notes of all columns, since a long syllable can reach under its
            // neighbour.
            for (const QRectF& note : notes)
                EXPECT_FALSE(Touch(box, note));
        }
    }
}

TEST_F(StaffColumnTest, ContinuoFiguresKeepTheirDigitUnderTheColumn)
{
    // Figures are drawn with notes only in a bar that has a second rhythm sign per column, so
    // layout, flag and font are changed together before columns are added.
    bar.SetLayout(BarLayout::StaffTwoRhythms);
    args.continuo = true;
    args.lyricFont = Font(params.MusicFontDescription(QStringLiteral("Continuo"), -120));
    struct Case {
        int style;
        const char* text;
        QStringList lines;
    };
    // The figure font holds a set of glyphs per style, 17 codes apart: "6" is code 54 and becomes
    // 71 in style 1 and 88 in style 2. Blanks stay as they are.
    const auto raised = [](const QString& s, int by) {
        QString r = s;
        for (QChar& c : r) {
            if (c != u' ')
                c = QChar(char16_t(c.unicode() + by));
        }
        return r;
    };
    // A blank opposite the accidental evens out the text, so that in ">6 " and " 6>" the digit is
    // the middle character and stays under the column. Two digits get no blank.
    const Case cases[] = {
        {3, ">6", {QStringLiteral(">6 ")}},
        {3, "6>", {QStringLiteral(" 6>")}},
        {3, "65", {QStringLiteral("65")}},
        {1, ">6", {raised(QStringLiteral(">6 "), 17)}},
        {2, "6\r\n4", {raised(QStringLiteral("6"), 34), raised(QStringLiteral("4"), 34)}},
        {1, "O6", {raised(QStringLiteral("O6 "), 17)}},  // "O" is the ">" of style 1: raised again
        {3, "#4 3", {QStringLiteral("=4 3")}},  // "#" is the sharp
        {1, "#6", {raised(QStringLiteral("=6 "), 17)}},
    };
    for (const Case& c : cases) {
        bar.RemoveAll();
        dc.Clear();
        SetStyle(c.style);
        Add('3', {4});
        BarColumn& column = *bar.GetColumn(0);
        // This sign belongs to the continuo part. It has to be set after Add, which fills in the
        // first rhythm sign and leaves this one alone.
        column[BarColumn::Staff::kSecondRhythmByte] = '3';
        bar.SetColumnText(0, QString::fromLatin1(c.text));
        StaffDrawState state;
        DrawColumn(0, state);
        QStringList drawn;
        std::vector<int> ys;
        for (const DrawnText& t : dc.Texts()) {
            if (t.font.faceName == QStringLiteral("Continuo")) {
                drawn << t.text;
                ys.push_back(t.at.y());
            }
        }
        EXPECT_EQ(drawn, c.lines) << c.text;
        if (ys.size() == 2) {
            // int(-104.4 + 0.5) is -103, as the conversion cuts towards zero: the second line
            // stands 103 units lower.
            EXPECT_EQ(ys[1] - ys[0], int(0.9 * kTabPitch + 0.5)) << "figure lines 0.9 tablature pitches apart";
        }
    }
    // Without a second rhythm sign a continuo column draws no notes.
    dc.Clear();
    (*bar.GetColumn(0))[BarColumn::Staff::kSecondRhythmByte] = ' ';
    StaffDrawState state;
    DrawColumn(0, state);
    EXPECT_EQ(Count(Codes(), 145), 0);
}

TEST_F(StaffColumnTest, EveryFigureOfEveryStyleHasItsGlyph)
{
    ASSERT_TRUE(MusicFonts::Load());
    bar.SetLayout(BarLayout::StaffTwoRhythms);
    args.continuo = true;
    args.lyricFont = Font(params.MusicFontDescription(QStringLiteral("Continuo"), -120));
    // Every character the figure box stores, alone and beside an accidental, and the written "#".
    QStringList figures = {QStringLiteral("#6"), QStringLiteral("#4 3")};
    // Seventeen characters in three forms, alone, before "=" and after ">", make 51 texts and with
    // the two above 53. Three styles give 159 drawings.
    for (char16_t c = u'0'; c <= u'@'; ++c)
        figures << QString(QChar(c)) << QString(QChar(c)) + u'=' << u'>' + QString(QChar(c));
    GlyphCoverage coverage;
    for (int style = 1; style <= 3; ++style) {
        SetStyle(style);
        for (const QString& figure : figures) {
            bar.RemoveAll();
            dc.Clear();
            Add('3', {4});
            (*bar.GetColumn(0))[BarColumn::Staff::kSecondRhythmByte] = '3';
            bar.SetColumnText(0, figure);
            StaffDrawState state;
            DrawColumn(0, state);
            // Has to run before the next round clears the recording. The coverage itself lives
            // outside the loops and gathers the glyphs of all styles.
            coverage.Record(dc);
        }
    }
    EXPECT_EQ(coverage.Missing(), QStringList());
}

TEST_F(StaffColumnTest, SignsOfANote)
{
    // A sharp as an editorial accidental: only above the note, between its brackets.
    Add('3', {4}, Sharp | kEditorial);
    StaffDrawState state;
    DrawColumn(0, state);
    const std::vector<int> codes = Codes();
    // The sign is inside a longer text, and Codes splits texts up, so this finds it. A count of 1
    // also shows that no ordinary accidental stands left of the note.
    EXPECT_EQ(Count(codes, kSharpGlyph), 1);
    const std::vector<DrawnText> texts = dc.Texts();
    // The two brackets and the sign are drawn as one text of three codes, which sets it apart from
    // the single glyphs.
    const auto editorial = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text.size() == 3; });
    ASSERT_NE(editorial, texts.end());
    EXPECT_EQ(editorial->text, QString(QChar(157)) + QChar(kSharpGlyph) + QChar(158));
    EXPECT_EQ(editorial->font.height, int(0.85 * params.tabFontHeight));
    // Half a step under the top line: step 4 less 3.5 is 0.5, y = -1025.
    EXPECT_EQ(editorial->at.y(), int(kTop - kPitch * (3.5 - 4) * 0.5)) << "3.5 steps above the top note";

    // A trill over a note with its stem down; fingerings at their stored offsets.
    bar.RemoveAll();
    dc.Clear();
    // The trill and the two fingerings sit in separate parts of one word, so they can be or-ed
    // together.
    Add('3', {3}, kTrill | (2u << 24) | (3u << 27));
    bar.SetCurrentColumn(0);
    bar.SetFingeringPos(0, 5, -10, 0);
    bar.SetSecondFingeringPos(0, -10, 0);
    DrawColumn(0, state);
    const std::vector<DrawnText> trill = Glyphs('`');
    ASSERT_EQ(trill.size(), 1u);
    EXPECT_EQ(trill[0].at, QPoint(X(0), int(kTop - kPitch * (2.5 - 3) * 0.5)));
    const std::vector<DrawnText> left = Glyphs('W');
    ASSERT_EQ(left.size(), 1u);
    // Offsets are tenths of a pitch. The 5 moves the sign 50 to the right, to x = 1050. The note
    // is at -1150; half a pitch down and the offset of -10 bring y to -1300.
    EXPECT_EQ(left[0].at, QPoint(X(0) - 5 * kPitch / 10, int(kTop + 3 * kPitch * 0.5 + 10 * kPitch / 10 + 0.5 * kPitch)));
    const std::vector<DrawnText> all = dc.Texts();
    const auto right = std::find_if(all.begin(), all.end(), [](const DrawnText& t) { return t.font.faceName == QStringLiteral("Arial"); });
    ASSERT_NE(right, all.end());
    EXPECT_EQ(right->text, QStringLiteral("m"));
    // The second fingering uses the same unit: -10 is a whole pitch to the left, x = 900.
    EXPECT_EQ(right->at.x(), X(0) + kPitch);
}

TEST_F(StaffColumnTest, HiddenNotesOnlyWhenShown)
{
    // The flag belongs to a slot, so one note of a chord can be hidden while the stem and the
    // other head remain.
    Add('3', {4, 6}, 0, {0, Hidden});
    StaffDrawState state;
    DrawColumn(0, state);
    EXPECT_EQ(Glyphs(145).size(), 1u);
    dc.Clear();
    args.showHidden = true;
    DrawColumn(0, state);
    const std::vector<DrawnText> heads = Glyphs(145);
    ASSERT_EQ(heads.size(), 2u);
    for (const DrawnText& head : heads)
        EXPECT_EQ(head.color, head.at.y() == StepY(6) ? args.hiddenColour : args.colour);
}

TEST_F(StaffColumnTest, GraceNotesAreSmaller)
{
    Add('3', {4}, 1u << 15);
    StaffDrawState state;
    DrawColumn(0, state);
    const std::vector<DrawnText> heads = Glyphs(145);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].font.height, int(0.7 * params.tabFontHeight));
    // The glyph is smaller, so its origin is corrected to keep the head on its step: -1000 - 72 -
    // 140 is -1212, against -1200 for a full-size head.
    EXPECT_EQ(heads[0].at.y(), kTop + int(4 * kPitch * 0.18) + 4 * int(0.7 * kPitch) / 2);
}

TEST_F(StaffColumnTest, LeavesTheDeviceContextAsItFoundIt)
{
    // The columns are picked to use many tools at once: beam polygon and stems, accidentals, a
    // bracket, a rest and a lyric in its own font.
    Add('4', {2, 3}, BeamStart | Sharp, {0, Flat});
    Add('5', {6}, BeamEnd | NoteBracket);
    Add('3', {4}, Rest);
    bar.SetColumnText(0, QStringLiteral("la"));
    // Values the drawing has no use for itself, so that a font, alignment, colour or pen left
    // behind shows up as a difference.
    const Font entryFont(LogFont{.height = -80, .faceName = QStringLiteral("DejaVu Sans")});
    dc.SelectFont(entryFont);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SetTextColor(Rgb(1, 2, 3));
    const Pen entryPen = Pen::Simple(PenStyle::Dot, 3, Rgb(4, 5, 6));
    dc.SelectPen(entryPen);
    DrawBar();
    // Compares the identity of the font object, not its description: an equal font made anew would
    // not do.
    EXPECT_TRUE(dc.CurrentFont().IsSameObject(entryFont));
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::Left | TextAlign::Top);
    EXPECT_EQ(dc.GetTextColor(), Rgb(1, 2, 3));
    EXPECT_EQ(dc.CurrentPen(), entryPen);
    EXPECT_EQ(bar.GetCurrentColumn(), bar.GetLastColumn()) << "the column cursor stays on the drawn column";
}
} // namespace
