// Randomised bars, as a damaged or unusual document may hold them, drawn through every drawing
// method of CBar on the recording device context: every coordinate stays finite and in range and
// every method hands the device context back as it found it.
#include "model/bars/Bar.h"
#include "model/bars/BarLayout.h"
#include "model/sections/Piece.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/staff-notation/BarAccidentalMemory.h"
#include "render/BarDrawParams.h"
#include "render/bar-signs/BarEdgeDrawing.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "render/bar-signs/SpanDrawOptions.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffDrawState.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {
using namespace Qt::StringLiterals;

// Far beyond any drawing of a document, and far from what a NaN or an overflow turns into.
constexpr int kCoordinateLimit = 1 << 26;
// The seed is fixed, so raising this count only appends new bars after the ones drawn so far.
constexpr int kIterations = 2000;
constexpr int kX = 4000;
// Negative because the fixture's mapping lets y grow upwards; together with kX it gives a drawing
// origin that is neither zero nor the window origin.
constexpr int kY = -3000;

// Everything of a device context's state that drawing methods select or set.
struct DcState {
    // The order of these fields is the order in which Of() fills them, as it initialises the
    // struct by position. A field added here needs its getter at the same place there, and a line
    // in Differences(), or a failure would be reported with an empty list of names.
    MapMode mapMode;
    QPoint windowOrg;
    QPoint viewportOrg;
    QSize windowExt;
    QSize viewportExt;
    LogFont font;
    Pen pen;
    Brush brush;
    int textAlign;
    ColorRef textColor;
    ColorRef bkColor;
    BkMode bkMode;
    RasterOp rop;
    std::optional<QRegion> clip;
    bool operator==(const DcState&) const = default;

    // The names of the fields that differ.
    std::string Differences(const DcState& o) const
    {
        // Related fields share one name, so a changed window origin and a changed viewport extent
        // both read "mapping". A method that leaves its own pen and clip behind gives "pen, clip
        // region".
        std::string names;
        const auto note = [&](bool same, const char* name) {
            if (!same)
                names += std::string(names.empty() ? "" : ", ") + name;
        };
        note(mapMode == o.mapMode && windowOrg == o.windowOrg && viewportOrg == o.viewportOrg
                 && windowExt == o.windowExt && viewportExt == o.viewportExt,
             "mapping");
        note(font == o.font, "font");
        note(pen == o.pen, "pen");
        note(brush == o.brush, "brush");
        note(textAlign == o.textAlign, "text alignment");
        note(textColor == o.textColor && bkColor == o.bkColor && bkMode == o.bkMode, "colours");
        note(rop == o.rop, "raster operation");
        note(clip == o.clip, "clip region");
        return names;
    }

    static DcState Of(const DeviceContext& dc)
    {
        // Holds copies by value, so the snapshot taken before a drawing stays as it was while the
        // method changes the device context.
        return {dc.GetMapMode(),       dc.GetWindowOrg(),   dc.GetViewportOrg(), dc.GetWindowExt(),
                dc.GetViewportExt(),   dc.CurrentFont().Description(), dc.CurrentPen(), dc.CurrentBrush(),
                dc.GetTextAlign(),     dc.GetTextColor(),   dc.GetBkColor(),     dc.GetBkMode(),
                dc.GetROP2(),          dc.GetClipRgn()};
    }
};

// How many of a call's arguments are coordinates: all of them, or all but a last flag or colour.
size_t CoordinateCount(const DcCall& call)
{
    // An operation that isn't listed counts as having no coordinates, so a new drawing operation
    // has to be added here before its arguments are checked.
    switch (call.op) {
    case DcOp::MoveTo:
    case DcOp::LineTo:
    case DcOp::Polyline:
    case DcOp::PolyBezier:
    case DcOp::PolyBezierTo:
    case DcOp::Polygon:
    case DcOp::Rectangle:
    case DcOp::Arc:
    case DcOp::TextOut:
    case DcOp::IntersectClipRect:
    case DcOp::OffsetClipRgn: return call.args.size();
    // The last argument is left out because a packed colour can be larger than the coordinate
    // limit without being wrong. The size is unsigned, so these operations must carry at least one
    // argument: 0 - 1 would wrap to a huge count.
    case DcOp::FillRect:
    case DcOp::DrawText: return call.args.size() - 1;
    default: return 0;
    }
}

// Hands out random document data and drawing arguments from one seeded generator. Each value
// depends on how many were drawn before it, so inserting or moving a call changes what the later
// ones return. How a distribution maps the generator's output is left to the standard library, so
// a failing iteration number can be relied on only with the same build.
class Fuzz {
public:
    explicit Fuzz(unsigned seed) : m_random(seed) {}

    // Both ends are included, and low must not exceed high, which the distribution requires.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Int gives one of 100 values, 0 to 99; for 30 percent the 30 values 0 to 29 count as a hit.
    bool Chance(int percent) { return Int(0, 99) < percent; }
    // Built from two 16-bit halves because Int returns an int, whose positive range covers only 31
    // bits; this way the top bit is set half of the time as well.
    quint32 Word() { return quint32(Int(0, 0xFFFF)) << 16 | quint32(Int(0, 0xFFFF)); }
    // The whole list is evaluated before one entry is chosen, so an Int() inside it uses up a
    // random number even when another entry wins. The list must not be empty, as Int(0, -1) is not
    // a valid range.
    template <typename T>
    T Pick(std::initializer_list<T> values) { return values.begin()[Int(0, int(values.size()) - 1)]; }

    // Expects a bar that already has its layout and exactly one blank column: the loop fills
    // column 0 as it finds it and appends a column only for the later ones.
    void FillBar(CBar& bar)
    {
        const int columns = Int(1, 6);
        for (int k = 0; k < columns; ++k) {
            if (k > 0)
                bar.AppendBlankColumn();
            BarColumn& column = *bar.GetColumn(k);
            // Wholly random bytes reach combinations no editor would write, but they seldom form
            // an ordinary column. The other branch starts from a blank column and disturbs at most
            // six bytes, so the common drawing paths get their share too.
            if (Chance(40)) {
                for (int i = 0; i < BarColumn::kSize; ++i)
                    column[i] = quint8(Int(0, 255));
            } else {
                for (int n = Int(0, 6); n > 0; --n)
                    column[Int(0, BarColumn::kSize - 1)] = quint8(Int(0, 255));
                // Written after the scattered bytes so that it has the last word: eight of the
                // nine choices are fixed characters, and the ninth may be any byte. The cast to
                // quint8 brings a char that came out negative back to 128 to 255.
                column[BarColumn::kRhythmByte] = quint8(Pick({' ', '0', '3', '4', '6', '7', '/', '8', char(Int(0, 255))}));
            }
            bar.SetColumnSpacing(Pick({0.0f, 0.5f, 1.0f, 1.5f, 4.0f}), k);
            bar.SetFineOffsetSteps(Int(-130, 130), k);
            if (bar.IsStaffBar())
                bar.SetColumnText(k, Pick({u""_s, u"la"_s, u"6\n4"_s, u"\x01\x02x"_s}));
        }
        bar.SetStartSpace(Pick({0.0f, -1.4f, -3.0f}), 1);
        // Any 16 bits, so meters, repeats, endings and bar line forms meet in combinations that
        // contradict each other.
        bar.SetBarFlags(quint16(Int(0, 0xFFFF)));
        // Here and for the key, usual values are mixed with ones outside the usual range, so a
        // table indexed by them without a range check would show.
        bar.clef = Pick({0, 1, 3, 7, 9, Int(-3, 12), 255});
        bar.key = Pick({0, 3, -4, 7, -7, 12, -17, Int(-20, 30), CBar::kKeyUnchanged});
        // Two numbers, one in each byte: 0x0C08 holds 12 and 8. 0x0100 and 0x0001 each leave one
        // of them at zero, and 0x0000 both.
        bar.numericMeter = Pick({0, 0x0304, 0x0C08, 0x0100, 0x0001, 0x0000, Int(0, 0xFFFF)});
        bar.tempo = Pick({0, 60, Int(-5, 400)});
        bar.beatCode = Int(-2, 12);
        bar.SetBarNumberOffset(Int(-70, 70));
        for (int n = Int(0, 4); n > 0; --n) {
            BarSpan span;
            // The first value runs up to `columns`, one more than the last column index, so a span
            // may also point just past the end of the bar.
            span.position = BarSpan::MakePosition(Int(0, columns), Pick({0, 1, 2, 5, 255}), Int(-12, 12), Int(-12, 12));
            // The three ranges overlap: 0 and 45 to 50 can only come from the first, so about two
            // thirds or more of the spans get a kind from 1 to 44.
            span.kind = quint8(Pick({Int(0, 50), Int(1, 11), Int(12, 44)}));
            // Needs the kind set above, as the default shape is looked up by it.
            span.shape = Chance(50) ? Word() : BarSpan::DefaultShape(span.kind);
            bar.AppendSpanRecord(span);
        }
        for (int n = Int(0, 2); n > 0; --n) {
            BarText text;
            // Covers an empty text, a line break and control characters. The middle character of
            // the last choice runs from 0 to 300, so it may be a null character or lie beyond one
            // byte.
            text.text = Pick({u"Text"_s, u""_s, u"a\r\nb"_s, QString(QChar(1)) + QChar(char16_t(Int(0, 300))) + u"z"_s});
            text.x = qint16(Int(-500, 500));
            text.y = qint16(Int(-500, 500));
            text.size = quint16(Int(0, 0xFFFF));
            text.style = quint16(Int(0, 7));
            text.weight = quint16(Pick({0, 400, 700, Int(0, 2000)}));
            text.face = Pick({u""_s, u"DejaVu Sans"_s});
            bar.Texts().push_back(text);
        }
        for (int n = Int(0, 2); n > 0; --n)
            bar.Footnotes().push_back({u"note"_s, qint16(Int(-500, 500)), qint16(Int(-500, 500))});
    }

    BarDrawParams Params()
    {
        BarDrawParams p;
        // Zero is among the choices here and for the pitches and heights below, so a division by
        // any of them would show as a coordinate out of range.
        p.spacingUnit = Pick({0.0f, 1.0f, 200.0f, 1000.0f});
        p.tabPitch = Pick({0, -1, -116, -300});
        p.staffPitch = Pick({0, -2, -82, -200});
        // Picked from the two pitches just chosen, so it has to come after them; the zero makes it
        // differ from both in some bars.
        p.linePitch = Pick({p.tabPitch, p.staffPitch, 0});
        p.tabFormat = Int(0, 31);
        p.rhythmStyle = Int(-1, 10);
        p.staffStyle = Int(-1, 5);
        p.customStems = Chance(50);
        p.fermataOverSign = Chance(50);
        p.lettersOnSpaces = Chance(50);
        p.rhythmicRelation = Int(0, 1);
        p.standardTabFace = kFaceLumastrel.toString();
        // The type is named because the list mixes face constants with a plain literal, from which
        // the compiler could not deduce one common type.
        p.tabFace = Pick<QStringView>({kFaceLumastrel, kFaceTobri, kFaceQuenzel, kFaceMorvale, u"DejaVu Sans"}).toString();
        p.tabFontHeight = Pick({0, -1, -167, -400});
        p.staffFontFace = Pick({u"Pelagrino"_s, u"DejaVu Sans"_s});
        // Built last from the face and height above, so the font agrees with the parameters even
        // when the height is 0.
        p.musicFont = Font(p.MusicFontDescription(p.staffFontFace, p.tabFontHeight));
        p.stemHeight = Pick({0, 300, 1000});
        p.luteTabFont = Chance(50);
        p.rhythmLineLowered = Chance(50);
        p.staffLineVariant = Int(0, 2);
        for (bool& letter : p.alternativeLetters)
            letter = Chance(30);
        p.tabColour = Rgb(200, 0, 0);
        p.penColour = Rgb(0, 0, 200);
        return p;
    }

    SpanDrawOptions SpanOptions()
    {
        SpanDrawOptions o;
        o.showStarts = Chance(30);
        o.handles = Pick({SpanHandles::None, SpanHandles::Curves, SpanHandles::HitCurve, SpanHandles::All});
        o.fatSlurs = Chance(50);
        // The two fonts and the pen are each left alone half of the time, so DrawSpans also runs
        // with what SpanDrawOptions holds by default.
        if (Chance(50))
            o.staffFont = Font(LogFont{.height = -150, .faceName = u"Pelagrino"_s});
        if (Chance(50))
            o.tabFont = Font(LogFont{.height = -167, .faceName = kFaceLumastrel.toString()});
        if (Chance(50))
            o.linePen = Pen::Simple(PenStyle::Dash, 3, Rgb(1, 2, 3));
        o.draw = Chance(85);
        o.stemSide = Int(0, 1);
        o.plainContinuation = Chance(30);
        return o;
    }

    // `memory` may be null, which stands for drawing without remembered accidentals. Otherwise it
    // must live as long as the arguments are used.
    StaffColumnArgs ColumnArgs(const BarDrawParams& p, const BarAccidentalMemory* memory)
    {
        StaffColumnArgs a;
        // Measured with the same font and style the column is drawn with; the test passes this
        // width on to the single notes too.
        a.headWidth = NoteHeadWidth(p.musicFont, p.staffStyle);
        a.lyricDistance = Pick({0, -300, 300});
        a.lyricFont = Font(LogFont{.height = Pick({0, -120}), .faceName = u"DejaVu Sans"_s});
        a.clef = Int(-2, 12);
        a.key = Int(-20, 30);
        a.accidentals = memory;
        a.textsAbove = Chance(50);
        a.continuo = Chance(30);
        a.clipShiftFirst = Chance(30);
        a.clipShiftLast = Chance(30);
        a.colour = Rgb(10, 20, 30);
        a.hiddenColour = Rgb(200, 200, 200);
        a.stemMode = Int(-1, 3);
        a.drawMarks = Chance(70);
        a.showHidden = Chance(50);
        a.wholeBarRest = Chance(10);
        a.wholeBarRestX = kX + 500;
        a.drawLyrics = Chance(80);
        return a;
    }

private:
    std::mt19937 m_random;
};

class BarDrawingFuzzTest : public ::testing::Test {
protected:
    // The random parameters name music fonts and measure note heads in them, so the fonts have to
    // be loaded before the test builds its first Font.
    static void SetUpTestSuite() { ASSERT_TRUE(MusicFonts::Load()); }

    BarDrawingFuzzTest()
    {
        // A zoomed edit window scrolled by an odd amount, so that a round trip through device units
        // that does not come back exactly shows.
        dc.SetMapMode(MapMode::Anisotropic);
        // One device pixel spans about 7.3 logical units. For example x 4003 becomes (4003 - 1234)
        // * 0.137 = 379.353, so pixel 379, which leads back to 4000 and not to 4003.
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportExt(137, -137);
        dc.SetWindowOrg(1234, -567);
        // A state no drawing method sets, so that one that keeps what it selected shows.
        dc.SelectFont(Font(LogFont{.height = -99, .faceName = u"DejaVu Serif"_s}));
        dc.SelectPen(Pen::Simple(PenStyle::Dot, 7, Rgb(9, 8, 7)));
        dc.SelectBrush(Brush::Solid(Rgb(6, 5, 4)));
        dc.SetTextAlign(TextAlign::Right | TextAlign::Bottom);
        dc.SetTextColor(Rgb(3, 2, 1));
        dc.SetBkColor(Rgb(11, 12, 13));
        dc.SetBkMode(BkMode::Transparent);
        // Gives the context a clip region of its own, so a method that drops the clip or fails to
        // restore it differs from the state before. It is far wider than the drawing origin needs.
        dc.IntersectClipRect(-100000, 100000, 100000, -100000);
    }

    // Draws through one method and checks what it drew and what it left.
    template <typename Draw>
    void Check(const char* method, int iteration, Draw&& draw)
    {
        // The checks below fail inside this shared helper; the trace tells which method and which
        // iteration they belong to.
        SCOPED_TRACE(testing::Message() << method << ", iteration " << iteration);
        // Calls recorded by an earlier check, or by the fixture's own set-up, must not be counted
        // against this method. The snapshot is taken after it for the same reason.
        dc.Clear();
        const DcState before = DcState::Of(dc);
        draw();
        const DcState after = DcState::Of(dc);
        // A failure is noted and the drawing is still checked. The state isn't put back, so the
        // next check starts from what this method left and reports only its own changes.
        EXPECT_TRUE(after == before) << "left changed: " << after.Differences(before);
        // A failed assertion leaves Check only, not the test, so the remaining methods and
        // iterations still run. Widening to 64 bits comes before std::abs because the smallest int
        // has no positive counterpart: -2147483648 becomes 2147483648, well above the limit of
        // 67108864.
        for (const DcCall& call : dc.Calls()) {
            for (size_t i = 0; i < CoordinateCount(call); ++i)
                ASSERT_LT(std::abs(qint64(call.args[i])), kCoordinateLimit) << "call " << int(call.op);
            // Font and pen sizes are checked for each call, including those for which
            // CoordinateCount gives 0.
            ASSERT_LT(std::abs(qint64(call.font.height)), kCoordinateLimit);
            ASSERT_LT(std::abs(qint64(call.font.width)), kCoordinateLimit);
            ASSERT_LT(std::abs(qint64(call.pen.width)), kCoordinateLimit);
        }
    }

    // Shared by all checks of the test, so its state carries over from one method and iteration to
    // the next.
    RecordingDeviceContext dc;
};

// Each iteration fills the bars of a fresh section, draws bar 0 column by column, and then draws
// what belongs to the whole bar: edges, clef and key, texts, footnote marks and the direct sign.
TEST_F(BarDrawingFuzzTest, RandomBarsDrawFiniteAndRestoreTheDeviceContext)
{
    Fuzz fuzz(20240611u);
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        // One layout for the whole section, so the neighbours DrawSpans can reach through it are
        // of the same kind as the bar drawn.
        const int layout = fuzz.Pick({BarLayout::Tablature, BarLayout::Staff, BarLayout::StaffTwoRhythms});
        CPiece section(u"t"_s, u"s"_s, u"a"_s);
        section.AppendBar();
        section.AppendBar();
        for (int index = 0; index <= section.GetLastBarIndex(); ++index) {
            CBar& bar = *section.SelectBar(index);
            // The bar is emptied before its layout changes, so no column of the former layout
            // stays in it, and then gets the single blank column FillBar starts from.
            bar.RemoveAll();
            bar.SetLayout(layout);
            bar.AppendBlankColumn();
            fuzz.FillBar(bar);
        }
        CBar& bar = *section.SelectBar(0);
        const BarDrawParams params = fuzz.Params();
        BarAccidentalMemory memory;
        StaffColumnArgs args = fuzz.ColumnArgs(params, fuzz.Chance(70) ? &memory : nullptr);
        // Passed to both staff methods and kept over the columns, so what one column leaves in it
        // is there when the next is drawn.
        StaffDrawState state;
        const int columns = bar.GetColumnCount();
        int x = kX;
        for (int k = 0; k < columns; ++k) {
            // DrawStaffColumn and DrawTabColumn take no column index, so the bar has to be told
            // which column is meant before they are called.
            bar.SetCurrentColumn(k);
            if (bar.IsStaffBar()) {
                Check("DrawStaffColumn", iteration, [&] { bar.DrawStaffColumn(dc, params, args, state, x, kY); });
                // Entered only after the column is drawn, so the memory holds just the columns
                // before it while DrawStaffColumn runs.
                memory.EnterColumn(*bar.GetColumn(k));
                StaffNoteArgs note;
                note.rhythmSign = quint8(fuzz.Pick({'/', '0', '3', '5', '7', char(fuzz.Int(0, 255))}));
                // Spans both readings of a byte, signed from -128 and unsigned up to 255. The
                // note's values are random and don't follow from the column.
                note.noteCode = fuzz.Int(-128, 255);
                note.flags = fuzz.Word();
                note.rhythmWord = fuzz.Word();
                note.clef = fuzz.Int(-2, 12);
                note.key = fuzz.Int(-20, 30);
                note.inForce = fuzz.Word();
                note.top = fuzz.Int(-20, 20);
                note.bottom = fuzz.Int(-20, 20);
                note.previousInterval = fuzz.Int(-3, 3);
                note.nextInterval = fuzz.Pick({0, 1, 2, 127});
                note.displaced = fuzz.Chance(30);
                note.firstInColumn = fuzz.Chance(50);
                note.columnSeconds = fuzz.Chance(30);
                note.accidentalColumn = fuzz.Int(0, 4);
                note.slot = fuzz.Int(0, 6);
                note.headWidth = args.headWidth;
                Check("DrawStaffNote", iteration, [&] { bar.DrawStaffNote(dc, params, note, state, x, kY); });
                NoteSignArgs signs;
                signs.top = fuzz.Int(-20, 20);
                signs.step = fuzz.Int(-20, 20);
                signs.flags = fuzz.Word();
                signs.linePitch = fuzz.Pick({0, params.staffPitch, params.staffPitch / 2});
                signs.isTop = fuzz.Chance(50);
                signs.stemReach = fuzz.Int(0, 12);
                signs.stemUp = fuzz.Chance(50);
                signs.slot = fuzz.Int(0, 6);
                // The type is given because the list mixes int and char.
                signs.accidentalGlyph = fuzz.Pick<int>({0, 'b', '#', fuzz.Int(0, 255)});
                signs.doubleFlat = fuzz.Chance(20);
                Check("DrawNoteSigns", iteration, [&] { bar.DrawNoteSigns(dc, params, signs, x, kY); });
            } else {
                Check("DrawTabColumn", iteration, [&] { bar.DrawTabColumn(dc, params, x, kY); });
                const int value = fuzz.Int(-3, 12);
                const quint32 flags = fuzz.Word();
                const int style = fuzz.Int(-1, 10);
                Check("DrawRhythmSign", iteration,
                      [&] { bar.DrawRhythmSign(dc, params, value, flags, style, x, kY, params.linePitch); });
                const int character = fuzz.Int(0, 255);
                const quint32 noteFlags = fuzz.Word();
                const int format = fuzz.Int(0, 31);
                const int line = fuzz.Int(-2, 12);
                Check("DrawFingerings", iteration,
                      [&] { bar.DrawFingerings(dc, params, character, noteFlags, x, kY, format, line); });
            }
            const SpanDrawOptions options = fuzz.SpanOptions();
            Check("DrawSpans", iteration, [&] { bar.DrawSpans(dc, params, x, kY, options, &section); });
            // Truncated to whole units: a width of 1.5 at a spacing unit of 1000 moves x by 1500.
            // With a spacing unit of 0 the columns are drawn on top of each other at kX.
            x += int(bar.GetColumnWidth(k) * params.spacingUnit);
        }

        BarEdgeCall edge;
        edge.x = x;
        edge.y = kY;
        // Runs from -1 to `columns`, one index beyond the valid ones at either end.
        edge.column = fuzz.Int(-1, columns);
        edge.barLineLength = fuzz.Pick({0, -500, 500});
        edge.tabFont = LogFont{.height = params.tabFontHeight, .faceName = params.tabFace};
        edge.xOpen = kX;
        edge.endingsHeight = fuzz.Int(-2, 25);
        edge.xCorrection1 = fuzz.Int(-100, 100);
        edge.xCorrection2 = fuzz.Int(-100, 100);
        // The start alone, the end alone, all bits, or any mix of them.
        edge.mask = quint16(fuzz.Pick({int(BarEdgeMask::Start), int(BarEdgeMask::End), 0xFFFF, fuzz.Int(0, 0xFFFF)}));
        // The meter and the clef leave the glyph alignment set for their callers.
        Check("DrawMeterAndBarLine", iteration, [&] {
            // Lives inside the lambda so that the alignment is back before Check takes its second
            // snapshot. Other state the method changes still counts as a failure.
            const ScopedTextAlign align(dc, dc.GetTextAlign());
            bar.DrawMeterAndBarLine(dc, params, edge);
        });

        ClefKeyCall clefKey;
        clefKey.x = kX;
        clefKey.y = kY;
        clefKey.musicFontHeight = fuzz.Pick({0, -150, params.tabFontHeight});
        // Either the bar's own clef or one that may disagree with it; the key below is chosen
        // likewise, with 255 as a value far outside the usual range.
        clefKey.clef = fuzz.Pick({bar.clef, fuzz.Int(-3, 12)});
        clefKey.keyCode = fuzz.Pick({bar.key, fuzz.Int(-20, 30), 255});
        clefKey.clefInForce = fuzz.Int(-3, 12);
        clefKey.naturals = fuzz.Chance(30);
        Check("DrawClefAndKey", iteration, [&] {
            const ScopedTextAlign align(dc, dc.GetTextAlign());
            bar.DrawClefAndKey(dc, params, clefKey);
        });

        // Each factor may be zero on its own, which collapses one measure of the texts while the
        // others stay.
        const BarTextScale scale{fuzz.Pick({0.0f, 1.0f, 2.5f}), fuzz.Pick({0.0f, 1.0f}), fuzz.Pick({0.0f, 1.0f, 3.0f})};
        Check("DrawTexts", iteration, [&] {
            bar.DrawTexts(dc, params, kX, kY, scale, LogFont{.weight = 400, .faceName = u"DejaVu Sans"_s});
        });

        FootnoteMarkCall footnotes;
        footnotes.x = kX;
        footnotes.y = kY;
        footnotes.scale = scale;
        footnotes.drawMarks = fuzz.Chance(80);
        footnotes.listMode = fuzz.Pick({FootnoteListMode::MarksOnly, FootnoteListMode::Append,
                                        FootnoteListMode::AppendAndMeasure});
        footnotes.letters = fuzz.Chance(50);
        footnotes.notesFontSize = fuzz.Pick({0, 9, 200});
        footnotes.defaultFont = LogFont{.weight = 400, .faceName = u"DejaVu Sans"_s};
        footnotes.layoutOnly = fuzz.Chance(20);
        // Starts at 0 and at large numbers too, so marks are also drawn for footnotes far along in
        // a count.
        int number = fuzz.Pick({0, 1, 25, 1000});
        int height = 0;
        QStringList lines;
        Check("DrawFootnoteMarks", iteration, [&] { bar.DrawFootnoteMarks(dc, footnotes, number, &height, &lines); });

        const int clef = fuzz.Int(-3, 12);
        const int key = fuzz.Pick({0, fuzz.Int(-20, 30), 255});
        Check("DrawDirectSign", iteration, [&] { bar.DrawDirectSign(dc, params, kX, kY, clef, key); });
    }
}
} // namespace
