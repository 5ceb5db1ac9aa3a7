// CBar::DrawStaffNote: one note or rest of a staff-notation column with its dots, accidental,
// head, stem and flags, ledger lines, brackets, beams and signs.
#include "model/bars/Bar.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/KeyCode.h"
#include "model/bars/KeySignature.h"
#include "model/bars/NoteFlags.h"
#include "render/BarDrawParams.h"
#include "render/DrawnElement.h"
#include "render/GlyphInk.h"
#include "render/staff-notation/BarAccidentalMemory.h"
#include "render/staff-notation/LayerRests.h"
#include "render/staff-notation/NoteSignPlace.h"
#include "render/staff-notation/StaffBeamDrawing.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffDrawState.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {
using namespace StaffGeometry;
namespace SG = StaffGlyphs;
using SG::Accidental;

// A dot keeps this fraction of the line pitch clear of its own head and stem.
constexpr double kDotGap = 0.15;
constexpr double kFirstDot = 0.55;
constexpr double kSecondDot = 1.15;
constexpr double kRestDotStyle3 = 3.0;
constexpr double kRestDot = 1.5;
// Whole and half rests: their dots, left of the rest, half a pitch over or under it.
constexpr double kLongRestFirstDot = 0.9;
constexpr double kLongRestSecondDot = 1.5;
// The block of a longa or breve rest, a fifth of the pitch to either side.
constexpr int kBlockDivisor = 5;
// Accidentals stand in their columns whatever room the column before leaves (the measure layout
// gives each column the room of its accidentals).
constexpr double kDoubleFlatSecond = -1.7;
constexpr int kAccidentalLongValueDivisor = 8;
constexpr double kSecondsStemThird = -3.0;
constexpr double kSecondsStemTenth = 0.1;
// A chord's stem is continued by stem glyphs every five steps.
constexpr int kExtensionSteps = 5;
// Brackets: left of the accidental or the head, right of the dots.
constexpr double kBracketBeforeAccidental = -1.7;
constexpr double kBracketBeforeHead = -0.7;
constexpr double kBracketAfterTwoDots = 1.8;
constexpr double kBracketAfterDot = 1.4;
constexpr double kBracketAfterHead = 0.7;
constexpr double kBracketStemGap = 0.15;
constexpr double kStemPenOfGlyph = 0.8;
// The style whose heads are wider than the distance a head beside a second moves.
constexpr int kWideHeadStyle = 3;

// Dot distance factors by style (1 to 3) for rhythm indices up to '2' and beyond it.
double DotFactor(int style, int index)
{
    constexpr int kHalf = 3;
    switch (style) {
    case 1: return index <= kHalf ? 1.5 : 1.4;
    case 2: return index <= kHalf ? 1.9 : 1.2;
    default: return index < kHalf ? 3.5 : 2.6;
    }
}

class StaffNoteDrawing {
public:
    StaffNoteDrawing(const CBar& bar, DeviceContext& dc, const BarDrawParams& params, const StaffNoteArgs& n,
                     StaffDrawState& state)
        : m_bar(bar), m_dc(dc), m_params(params), n(n), m_state(state), m_style(params.staffStyle),
          m_step(ClefStep(n.clef) - n.noteCode), m_index(SG::RhythmIndex(n.rhythmSign)), m_up(state.stemUp)
    {
    }

    void Draw(int x, int y);

private:
    void DrawRest();
    int RestShift() const;
    void DrawDots(double factor);
    void DrawAccidental();
    // How far a head beside a second moves, signed like the pitch.
    int SecondShift() const;
    // The room a second's head beside the stem takes from the dots and the accidental: a pitch,
    // or the head's move where it is wider.
    int SecondsRoom() const { return m_style == kWideHeadStyle ? m_secondShift : p; }
    int LedgerClearance(int x) const;
    void DrawHeadAndStem();
    void DrawChordStem(int ownStem);
    void DrawLedgerLines();
    void DrawBrackets();
    bool DrawBeams(int x, int y);
    int HeadY() const { return StepY(m_yr, m_step, p); }

    const CBar& m_bar;
    DeviceContext& m_dc;
    const BarDrawParams& m_params;
    const StaffNoteArgs& n;
    StaffDrawState& m_state;
    const int m_style;
    const int m_step;
    const int m_index;
    const bool m_up;
    int p = 0;
    int m_yr = 0;
    double m_g = 0;
    int m_x1 = 0;   // the head's x
    int m_x2 = 0;   // the note's x once its stem is placed
    int m_secondShift = 0;  // SecondShift() of a note in a chord with seconds
    int m_accidentalGlyph = 0;
    bool m_doubleFlat = false;
    bool m_accidentalDrawn = false;
};

void StaffNoteDrawing::Draw(int x, int y)
{
    if (!SG::IsStyle(m_style))
        return;
    if ((m_step == n.top && !m_up) || (m_step == n.bottom && m_up))
        m_state.stemReach = NoteSignPlace::kStemReach;
    m_state.beamReach = 0;
    p = m_params.linePitch;
    m_yr = y;
    std::optional<ScopedFont> graceFont;
    if (SG::SignNumber(n.flags) == SG::kGraceSign) {
        LogFont small = m_params.musicFont.Description();
        small.height = Trunc(kGraceScale * small.height);
        graceFont.emplace(m_dc, Font(small));
        m_yr = y + GraceReferenceOffset(m_step, p);
        p = GracePitch(p);
    }
    m_g = kDotRoom * p;
    m_x1 = x + StaffHeadShift(n.flags, p, m_style);
    if (n.flags & NoteFlags::Rest) {
        DrawRest();
        return;
    }
    // The head's ink is measured once for all that stands beside the second.
    if (n.columnSeconds || n.displaced)
        m_secondShift = SecondShift();
    if (n.flags & NoteFlags::DotMask)
        DrawDots(DotFactor(m_style, m_index));
    DrawAccidental();
    if (n.displaced)
        m_x1 += m_up ? -m_secondShift : m_secondShift;
    m_x2 = m_x1;
    DrawHeadAndStem();
    DrawLedgerLines();
    DrawBrackets();

    bool stemSide = m_up;
    if (n.rhythmWord & NoteFlags::BeamMask)
        stemSide = DrawBeams(x, y);
    const BarColumn* column = m_bar.GetColumn(m_bar.GetCurrentColumn());
    if (column && column->RhythmSign() < SG::kHalfSign)
        stemSide = false;
    m_bar.DrawNoteSigns(m_dc, m_params,
                        {n.top, m_step, n.flags, p, m_step == n.top, m_state.stemReach, stemSide, n.slot,
                         m_accidentalGlyph, m_doubleFlat, n.bottom, n.voice, n.headWidth, false, &m_state.fingeringInk,
                         n.columnSeconds ? std::abs(m_secondShift) : 0, m_state.beamReach},
                        m_x2, m_yr);
}

void StaffNoteDrawing::DrawRest()
{
    if (m_index < 0 || m_index >= SG::kRhythmIndices)
        return;
    if (n.restRoom)
        m_yr = StepY(m_yr, RestShift(), p);
    const ScopedElement element(m_dc, ElementKind::Rest);
    if (m_index <= SG::RhythmIndex(SG::kBreveSign)) {
        const ScopedBrush brush(m_dc, Brush::Solid(n.colour));
        const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, 0, n.colour));
        m_dc.Rectangle(m_x1 - p / kBlockDivisor, StepY(m_yr, SG::kRestBlockTopStep, p), m_x1 + p / kBlockDivisor,
                       StepY(m_yr, SG::kRestBlockBottomStep, p));
        return;
    }
    const int yr = Trunc(m_step * p * 0.5 + m_yr);
    m_dc.TextOut(m_x1, yr, SG::Rest(m_style, m_index));
    if (m_index > SG::RhythmIndex(SG::kHalfSign)) {
        if (n.flags & NoteFlags::DotMask)
            DrawDots(m_style == 3 ? kRestDotStyle3 : kRestDot);
        return;
    }
    // Whole and half rests hang from or stand on a line of their own.
    m_dc.MoveTo(m_x1 - p, yr);
    m_dc.LineTo(m_x1 + p, yr);
    const int dotY = Trunc(m_index == SG::RhythmIndex(SG::kWholeSign) ? yr + 0.5 * p : yr - 0.5 * p);
    if (n.flags & NoteFlags::DotMask)
        m_dc.TextOut(Trunc(m_x1 - kLongRestFirstDot * p), dotY, SG::kDot);
    if (n.flags & NoteFlags::DoubleDot)
        m_dc.TextOut(Trunc(m_x1 - kLongRestSecondDot * p), dotY, SG::kDot);
}

// The steps the rest moves to clear the other layers' notes, by the ink of its glyph (or block) in
// the font drawn with.
int StaffNoteDrawing::RestShift() const
{
    const double emSteps = LayerRests::EmSteps(m_dc.CurrentFont().Description().height, p);
    return LayerRests::Shift(*n.restRoom, m_style, m_index, m_step, emSteps);
}

void StaffNoteDrawing::DrawDots(double factor)
{
    // A note on a line has its dots in the space above.
    const int dy = m_step % 2 != 0 ? 0 : Trunc(0.5 * p);
    const int y = Trunc(m_yr - dy + m_step * p * 0.5);
    int o = Trunc(m_g * factor);
    if (n.columnSeconds && m_up)
        o -= SecondsRoom();
    // Wide heads, and the stem glyphs that stand beside an upward head, would reach the dot: it
    // moves right, clear of them.
    if (!(n.flags & NoteFlags::Rest)) {
        const SG::HeadGlyphs glyphs = SG::Head(m_style, m_index, m_up);
        const bool stemGlyph = m_up && glyphs.stem != 0 && m_index >= SG::RhythmIndex(SG::kHalfSign)
                               && !(n.rhythmWord & NoteFlags::BeamMask);
        double right = -std::numeric_limits<double>::infinity();
        for (const int glyph : {glyphs.head, stemGlyph ? glyphs.stem : 0}) {
            const QRectF ink = glyph != 0 ? GlyphInk(m_dc.CurrentFont(), QString(QChar(char16_t(glyph))), {m_x1, y}, p)
                                          : QRectF();
            if (!ink.isEmpty())
                right = std::max(right, ink.right());
        }
        const QRectF dot = GlyphInk(m_dc.CurrentFont(), QString(QChar(char16_t(SG::kDot))),
                                    {Trunc(m_x1 - kFirstDot * p + o), y}, p);
        const double clear = right + kDotGap * std::abs(p) - dot.left();
        if (!dot.isEmpty() && clear > 0)
            o += int(std::ceil(clear));
    }
    const ScopedElement element(m_dc, ElementKind::Dot);
    m_dc.TextOut(Trunc(m_x1 - kFirstDot * p + o), y, SG::kDot);
    if (n.flags & NoteFlags::DoubleDot)
        m_dc.TextOut(Trunc(m_x1 - kSecondDot * p + o), y, SG::kDot);
}

int StaffNoteDrawing::SecondShift() const
{
    const int shift = SecondShiftAmount(p, m_style);
    if (m_style != kWideHeadStyle)
        return shift;
    // The heads stand on either side of the stem, touching it: a head wider than the style's
    // distance moves by its width less the stem's.
    const SG::HeadGlyphs glyphs = SG::Head(m_style, m_index, m_up);
    const auto width = [&](int glyph) {
        return glyph == 0 ? 0.0 : GlyphInk(m_dc.CurrentFont(), QString(QChar(char16_t(glyph))), {0, m_yr}, p).width();
    };
    const double beside = width(glyphs.head) - width(glyphs.stem);
    return beside > std::abs(shift) ? Trunc(std::copysign(beside, double(p))) : shift;
}

void StaffNoteDrawing::DrawAccidental()
{
    const quint32 f = n.flags;
    const Accidental shown = BarAccidentalMemory::Shown(f, n.inForce, n.tied, n.key, n.noteCode);
    m_accidentalGlyph = SG::AccidentalGlyph(m_style, shown);
    m_doubleFlat = shown == Accidental::DoubleFlat;
    if (!BarAccidentalMemory::DrawnBeside(shown, f))
        return;

    int a = p * n.accidentalColumn;
    if (n.columnSeconds && !m_up)
        a += SecondsRoom();
    if (n.rhythmSign <= SG::kWholeSign)
        a += p / kAccidentalLongValueDivisor;
    if (f & SG::Bits::HeadShiftRight)
        a += HeadShiftAmount(p, m_style);
    const int y = AccidentalY(m_yr, m_step, p);
    a -= LedgerClearance(AccidentalX(m_x1 + a - p * n.accidentalColumn, p));
    const ScopedElement element(m_dc, ElementKind::Accidental);
    m_dc.TextOut(AccidentalX(m_x1 + a, p), y, m_accidentalGlyph);
    if (m_doubleFlat)
        m_dc.TextOut(m_x1 + a - Trunc(kDoubleFlatSecond * p) - Trunc(m_g), y, m_accidentalGlyph);
    m_accidentalDrawn = true;
}

// How far left the accidentals of a chord with ledger lines go, so that every one of them stands
// clear of the lines, which reach a pitch beside the heads: by the widest accidental in the
// nearest column, x, all alike, so that their columns stay apart.
int StaffNoteDrawing::LedgerClearance(int x) const
{
    if (!HasLedgerLines(n.top, n.bottom))
        return 0;
    double right = x;
    for (const Accidental accidental : {Accidental::Flat, Accidental::Sharp, Accidental::Natural}) {
        const QRectF ink = GlyphInk(m_dc.CurrentFont(), QString(QChar(char16_t(SG::AccidentalGlyph(m_style, accidental)))),
                                    {x, m_yr}, p);
        right = ink.isEmpty() ? right : std::max(right, ink.right());
    }
    const int pitch = std::abs(p);
    const int pen = std::max(m_dc.CurrentPen().width, 1);
    const int seconds = n.columnSeconds && !m_up ? std::abs(m_secondShift) : 0;
    const double ledgersLeft = m_x1 - pitch - seconds - pen / 2.0;
    const double over = right + kAccidentalLedgerGap * pitch - ledgersLeft;
    return over > 0 ? int(std::ceil(over)) : 0;
}

void StaffNoteDrawing::DrawHeadAndStem()
{
    const SG::HeadGlyphs glyphs = SG::Head(m_style, m_index, m_up);
    const bool styleTwoHalf = m_style == 2 && n.rhythmSign == SG::kHalfSign;
    const int previous = n.previousInterval;
    int head = glyphs.head;
    if (styleTwoHalf && !m_up && ((previous > 0 && previous < 7) || n.nextInterval < 7))
        head = SG::kSecondHalfHead;
    // A head set beside the stem (a second) leaves the stem to its neighbour: the style-2 half
    // heads that carry a stem of their own would draw a second one.
    if (styleTwoHalf && n.displaced)
        head = SG::Head(m_style, SG::RhythmIndex(SG::kWholeSign), m_up).head;
    if (head != 0) {
        const ScopedElement element(m_dc, ElementKind::Head);
        m_dc.TextOut(m_x1, HeadY(), head);
    }
    const bool stemmed = m_index >= SG::RhythmIndex(SG::kHalfSign);
    if (n.rhythmWord & NoteFlags::BeamMask || !stemmed)
        return;

    const bool stemNote = (m_step == n.top && m_up) || (m_step == n.bottom && !m_up);
    bool ownStem = glyphs.stem != 0 && (stemNote || (styleTwoHalf && n.nextInterval > 6));
    if (styleTwoHalf && !(previous == 0 || previous >= 7))
        ownStem = false;
    if (!ownStem && !stemNote)
        return;
    const int downSeconds = Trunc(p / kSecondsStemThird) - Trunc(kSecondsStemTenth * p);
    if (n.displaced) {
        const int shift = m_secondShift;
        const int back = m_style == 2 ? (m_up ? shift : downSeconds) : (m_up ? shift : -shift);
        m_x2 = m_x1 + back;
    } else if (n.columnSeconds && !m_up && m_style == 2) {
        m_x2 = m_x1 + downSeconds;
    }
    const ScopedElement element(m_dc, ElementKind::Stem);
    if (ownStem)
        m_dc.TextOut(m_x2, HeadY(), glyphs.stem);
    if (stemNote)
        DrawChordStem(glyphs.stem);
}

// The stem of a chord is continued from the note at its other end every five steps, so that it
// reaches every head: by the value's own stem glyph, or the quarter's where the head carries its
// stem (style 2's half with the stem up).
void StaffNoteDrawing::DrawChordStem(int ownStem)
{
    if (n.top == n.bottom)
        return;
    const int quarterStem = SG::Head(m_style, SG::RhythmIndex(SG::kQuarterSign), m_up).stem;
    const int extension = m_index == SG::RhythmIndex(SG::kHalfSign) && ownStem != 0 ? ownStem : quarterStem;
    const int count = (n.bottom - n.top - 1) / kExtensionSteps + 1;
    for (int i = 0; i < count; ++i) {
        const int step = m_up ? n.bottom - i * kExtensionSteps : n.top + i * kExtensionSteps;
        m_dc.TextOut(m_x2, StepY(m_yr, step, p), extension);
    }
}

void StaffNoteDrawing::DrawLedgerLines()
{
    const auto line = [&](int pitches) {
        const int y = m_yr + pitches * p;
        m_dc.MoveTo(m_x2 - p, y);
        m_dc.LineTo(m_x2 + p, y);
    };
    const ScopedElement element(m_dc, ElementKind::LedgerLine);
    for (int i = 1; i <= -(m_step / 2); ++i)
        line(-i);
    if (m_step > kLedgerStaffSteps) {
        for (int i = 1; i <= m_step / 2 - kLedgerStaffSteps / 2; ++i)
            line(kLedgerStaffSteps / 2 + i);
    }
}

void StaffNoteDrawing::DrawBrackets()
{
    if (!(n.flags & NoteFlags::NoteBracket))
        return;
    const int y = m_yr + (m_step + 1) * p / 2;
    const double open = m_accidentalDrawn ? kBracketBeforeAccidental : kBracketBeforeHead;
    const double close = n.flags & NoteFlags::DoubleDot ? kBracketAfterTwoDots
                         : n.flags & NoteFlags::Dot     ? kBracketAfterDot
                                                        : kBracketAfterHead;
    int closeX = m_x2 - Trunc(close * p);
    // A stem up stands at the head's right edge: the bracket closes beyond it.
    if (m_up && m_index >= SG::RhythmIndex(SG::kHalfSign)) {
        const QRectF ink = GlyphInk(m_dc.CurrentFont(), QString(QChar(char16_t(SG::kCloseBracket))), {closeX, y}, p);
        const double stem = m_x2 + n.headWidth / 2.0 + std::max(m_dc.CurrentPen().width, 1);
        const double gap = kBracketStemGap * std::abs(p);
        if (!ink.isEmpty() && ink.left() < stem + gap)
            closeX += int(std::ceil(stem + gap - ink.left()));
    }
    const ScopedElement element(m_dc, ElementKind::NoteBracket);
    m_dc.TextOut(m_x2 - Trunc(open * p), y, SG::kOpenBracket);
    m_dc.TextOut(closeX, y, SG::kCloseBracket);
}

// Stems and beams of a beamed column from the group that the column drawing prepared.
bool StaffNoteDrawing::DrawBeams(int x, int y)
{
    const int column = m_bar.GetCurrentColumn();
    const StaffBeamGroup& group = m_state.group;
    if (!group.Covers(m_bar, column))
        return m_up;
    const int stemPen = Trunc(kStemPenOfGlyph * m_dc.GetCharABCWidths(SG::PlainStem(m_style)).b);
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, stemPen, n.colour));
    const StaffBeamDrawing beams(m_dc, group, m_params.spacingUnit, m_style, y, n.colour);
    const StaffBeamDrawing::Note note{column, x, m_step, n.top, n.bottom, m_x2, m_yr, p, n.columnSeconds, m_up};
    if (group.IsFirst(column))
        return m_step == n.top ? beams.DrawFirstColumn(note, m_state.stemReach, m_state.beamReach)
                               : beams.FirstColumnStemUp();
    return beams.DrawLaterColumn(note, n.previousInterval != 1, n.firstInColumn, m_state.stemReach, m_state.beamReach);
}
} // namespace

void CBar::DrawStaffNote(DeviceContext& dc, const BarDrawParams& params, const StaffNoteArgs& note,
                         StaffDrawState& state, int x, int y) const
{
    StaffNoteDrawing(*this, dc, params, note, state).Draw(x, y);
}
