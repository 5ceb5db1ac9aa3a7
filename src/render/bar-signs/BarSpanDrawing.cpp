// CBar::DrawSpans: the slurs, ties, tuplets, arcs, lines, forks, brackets, circled numbers, barré
// signs, arpeggios and chord brackets that start at a bar's current column, with the editing
// handles and the screen caches that hit-testing reads.
#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/MulDiv.h"
#include "render/BarDrawParams.h"
#include "render/DrawnElement.h"
#include "render/bar-signs/SpanDrawOptions.h"
#include "render/bar-signs/SpanGlyphs.h"
#include "render/GlyphInk.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
using namespace SpanKind;

// Shape bytes are control offsets biased by 128, counted in these parts of a line pitch: slur
// insets and shifts always in 14ths, the other adjustments in 14ths on tablature bars and 7ths on
// staff-notation bars.
constexpr int kInsetUnits = 14;
constexpr int kTabAdjustUnits = 14;
constexpr int kStaffAdjustUnits = 7;

// The staff-notation start note carries these when its head stands aside (seconds in a chord).
constexpr quint32 kHeadRight = 0x400000;
constexpr quint32 kHeadLeft = 0x200000;

// A staff slur from one note to another rises at least this share of its drawn width, up to this
// many line pitches, however few columns it spans: a span stretched over a wide measure would lie flat
// on the notes it passes. A tie to the next note passes none and keeps its flat arc, clear of the
// ties of the other layers.
constexpr double kSlurLeastRise = 0.1;
constexpr double kSlurMostLeastRise = 2.5;
// A staff slur over its notes ends clear of the accidental before its last head: its end rises by
// this share of a step at a time, at most this many steps.
constexpr double kSlurEndLift = 0.5;
constexpr int kSlurMostEndLift = 8;
// A tie to a head set beside another layer's chord ends this many line pitches before the middle
// of that chord's heads, past the other's stem on their left; it is not cut shorter than this many.
constexpr double kTieClearOfBeside = 0.9;
constexpr double kTieLeastLength = 1.0;

constexpr ColorRef kHandleColour = Rgb(0, 128, 0);
constexpr ColorRef kStartHandleColour = Rgb(255, 0, 0);

// Screen lines of tablature spans: the rhythm line, and lines above the staff.
constexpr int kRhythmLine = -2;
constexpr int kItalianTopLine = 7;
constexpr int kItalianFlatLine = -3;
constexpr int kItalianAboveLine = -1;
constexpr int kSpecialStart = 1;

// Where a span ends: the end x, and the bar and column that x belongs to (the bar's index in the
// section when the span was walked through it).
struct SpanEnd {
    int x = 0;
    const CBar* bar = nullptr;
    int column = 0;
    int measure = ElementPlace::kUnset;
    int clef = 0;  // in force at the end bar of a staff-notation layer; 0 unknown
    int shift = 0; // how far the end column is drawn right of its place, beside another layer's chord
};

// The room that a later bar's key change, clef and meter take before its first column.
int ContinuationRoom(CPiece& section, int index, const CBar& bar, const BarDrawParams& params)
{
    constexpr double kKeyWidthDivisor = 1.6;
    constexpr double kKeyWidthMargin = 0.5;
    constexpr double kNarrowKeyFactor = -0.8;
    constexpr int kNarrowKeyStyle = 3;
    constexpr double kClefRoom = -2.5;
    constexpr double kMeterRoom = -1.5;
    const int t = params.tabPitch;
    int room = 0;
    int changed = 0;
    const int accidentals = section.GetMaxKeySignature(index, &changed);
    if (changed) {
        const double keyWidth = t / kKeyWidthDivisor - kKeyWidthMargin;
        room -= Trunc(accidentals * keyWidth);
        if (params.staffStyle == kNarrowKeyStyle)
            room += Trunc(keyWidth * kNarrowKeyFactor);
    }
    if (bar.clef != 0)
        room += Trunc(kClefRoom * t);
    if (bar.TestBarFlags(BarFlags::MeterMask))
        room += Trunc(kMeterRoom * t);
    return room;
}

// Counts a span's columns from its start column on, into the section's later bars of the same
// layer when it reaches past this one; the section's cursor is put back afterwards.
SpanEnd WalkToEnd(const CBar& bar, const BarSpan& span, int x, const BarDrawParams& params, CPiece* section,
                  const SpanDrawOptions& options)
{
    // Later bars are the section's only while its cursor stands on this bar.
    const bool walk = section && section->CurrentBar() == &bar;
    const int saved = walk ? section->GetCurrentBarIndex() : -1;
    SpanEnd end{x, &bar, span.StartColumn()};
    int index = saved;
    bool lastBarEnded = false;
    for (int i = 0; i < span.ColumnCount() && !lastBarEnded && end.column <= end.bar->GetLastColumn(); ++i) {
        end.x += Trunc(end.bar->GetColumnWidth(end.column) * params.spacingUnit);
        ++end.column;
        while (end.column > end.bar->GetLastColumn()) {
            const CBar* next = walk && index < section->GetLastBarIndex() ? section->SelectBar(index + 1) : nullptr;
            if (!next) {
                lastBarEnded = true;
                break;
            }
            ++index;
            end.bar = next;
            end.column = 0;
            end.x += Trunc(next->GetStartSpace(float(params.tabPitch)));
            if (!options.plainContinuation)
                end.x += ContinuationRoom(*section, index, *next, params);
        }
    }
    if (options.columnShift) {
        end.shift = options.columnShift(index - saved, end.column);
        end.x += end.shift - options.columnShift(0, span.StartColumn());
    }
    if (walk) {
        section->SelectBar(saved);
        end.measure = index;
        if (bar.IsStaffBar())
            end.clef = MeasureDrawingRules::ClefInForce(*section, section->GetCurrentStaffIndex(), section->GetCurrentLayer(), index);
    }
    return end;
}

// Whether a tablature screen line holds a note at a column of a bar.
bool HoldsTabNote(const CBar& bar, int column, int line, int format)
{
    const BarColumn* c = bar.GetColumn(column);
    const int position = c && line >= 0 && line <= TabFormat::kLastLine ? bar.ShownTabPosition(column, line, format) : -1;
    return position >= 0 && (*c)[position] != BarColumn::kBlank;
}

class SpanDrawing {
public:
    SpanDrawing(CBar& bar, DeviceContext& dc, const BarDrawParams& params, const SpanDrawOptions& options, int x, int y)
        : m_bar(bar), m_dc(dc), m_params(params), m_options(options), m_x(x), m_y(y), m_staff(bar.IsStaffBar()),
          m_format(m_staff ? TabFormat::French : TabFormat::Base(params.tabFormat)),
          m_p(m_staff ? params.staffPitch : params.tabPitch),
          m_staffFace(params.StaffFaceOf(bar))
    {
    }

    void Draw(int index, const BarSpan& span, const SpanEnd& end);

private:
    // The handles and caches of a span: the start handle as drawn, and the start and end points
    // that dragging measures its offsets from (the end handle stands as far from the start handle).
    struct Handles {
        QPoint handle;
        QPoint first;
        QPoint second;
        // Where the curvature tool holds a slur or fork, relative to its end handle.
        QPoint curve;
    };

    bool Italian() const { return !m_staff && m_format == TabFormat::Italian; }
    bool TopSlurFormat() const
    {
        return m_format == TabFormat::French || m_format == TabFormat::Spanish || m_format == TabFormat::Neapolitan;
    }
    int Inset(int byte) const { return MulDiv(byte - BarSpan::kOffsetBias, std::abs(m_p), kInsetUnits); }
    int AdjustX(int byte) const { return MulDiv(byte - BarSpan::kOffsetBias, std::abs(m_p), AdjustUnits()); }
    int AdjustY(int byte) const { return MulDiv(byte - BarSpan::kOffsetBias, m_p, AdjustUnits()); }
    int AdjustUnits() const { return m_staff ? kStaffAdjustUnits : kTabAdjustUnits; }
    Font StaffFont(int height) const { return Font(m_params.MusicFontDescription(m_staffFace, height)); }

    Handles DrawSlur(const BarSpan& span, int kind, const SpanEnd& end);
    std::vector<QRectF> EndAccidentals(const SpanEnd& end) const;
    Handles DrawArc(const BarSpan& span);
    Handles DrawLine(const SpanEnd& end);
    Handles DrawAdjustableLine(const BarSpan& span);
    Handles DrawFork(const BarSpan& span, int kind);
    Handles DrawBracket();
    Handles DrawCircledNumber(const BarSpan& span, int kind);
    Handles DrawBarre(const BarSpan& span, int kind);
    Handles DrawArpeggio(const BarSpan& span, int kind);
    Handles DrawChordBracket(const BarSpan& span, int kind);
    void DrawHandles(int index, int kind, const Handles& handles);
    void Square(QPoint at, ColorRef colour);

    CBar& m_bar;
    DeviceContext& m_dc;
    const BarDrawParams& m_params;
    const SpanDrawOptions& m_options;
    const int m_x;
    const int m_y;
    const bool m_staff;
    const int m_format;
    const int m_p;
    const QString m_staffFace;

    // The span being drawn: its lines, their step, and its ends.
    int m_step = 0;
    int m_startLine = 0;
    int m_endLine = 0;
    int m_x1 = 0;
    int m_x2 = 0;
    int m_y1 = 0;
    int m_y2 = 0;
    std::optional<Font> m_tupletFont;
};

void SpanDrawing::Draw(int index, const BarSpan& span, const SpanEnd& end)
{
    int kind = span.kind;
    const int s = span.StartPosition();
    const int d = span.PositionDelta();
    m_step = m_p;
    if (m_staff) {
        m_step = m_p / 2;
        m_startLine = kind == SlurOtherSide || kind == TupletOtherSide ? s + 1 : s;
        m_endLine = m_startLine + d;
    } else {
        if (IsFork(kind))
            m_step = m_p / 2;
        if (Italian()) {
            m_startLine = kItalianTopLine - s - m_params.staffLineVariant;
            m_endLine = m_startLine - d;
            if (s == kSpecialStart) {
                m_startLine = m_endLine = kind == SlurOtherSide ? kItalianFlatLine : kItalianAboveLine;
                if (kind == SlurOtherSide)
                    kind = Slur;
            }
        } else {
            m_startLine = s - 2;
            m_endLine = m_startLine + d;
            if (s == kSpecialStart && kind != SlurOtherSide) {
                m_startLine = kRhythmLine;
                m_endLine = d;
            }
        }
    }
    m_x1 = m_x;
    m_x2 = end.x;
    m_y1 = m_y + m_step * m_startLine;
    m_y2 = m_y + m_step * m_endLine;

    const bool slur = kind == Slur || kind == SlurOtherSide || IsTuplet(kind);
    const ScopedElement element(m_dc, slur ? ElementKind::Slur : ElementKind::Span,
                                {.lastMeasure = end.measure, .lastColumn = end.column,
                                 .placed = span.shape != BarSpan::DefaultShape(span.kind)});
    Handles handles;
    switch (kind) {
    case Slur:
    case SlurOtherSide:
    case Tuplet:
    case TupletOtherSide: handles = DrawSlur(span, kind, end); break;
    case Arc: handles = DrawArc(span); break;
    case Line: handles = DrawLine(end); break;
    case AdjustableLine: handles = DrawAdjustableLine(span); break;
    case Diminuendo:
    case Crescendo: handles = DrawFork(span, kind); break;
    case Bracket: handles = DrawBracket(); break;
    case ChordBracketLeft:
    case ChordBracketRight: handles = DrawChordBracket(span, kind); break;
    default:
        if (kind >= FirstCircledNumber && kind <= LastCircledNumber)
            handles = DrawCircledNumber(span, kind);
        else if (kind >= FirstBarre && kind <= LastBarre)
            handles = DrawBarre(span, kind);
        else if (IsArpeggio(kind))
            handles = DrawArpeggio(span, kind);
        else
            return; // the editing tools are no signs
        break;
    }
    DrawHandles(index, kind, handles);
}

// The ink of the accidentals that the end column's notes may show before their heads.
std::vector<QRectF> SpanDrawing::EndAccidentals(const SpanEnd& end) const
{
    std::vector<QRectF> inks;
    const BarColumn* column = end.bar && end.clef != 0 ? end.bar->GetColumn(end.column) : nullptr;
    if (!column)
        return inks;
    using StaffGlyphs::Accidental;
    const StaffChord chord = StaffChord::Read(*column, end.clef);
    for (int slot = 0; slot < StaffChord::kSlots; ++slot) {
        const quint32 flags = chord.flags[std::size_t(slot)];
        if (!chord.HasNote(slot) || !(flags & (NoteFlags::Accidentals | NoteFlags::ExplicitAccidental)))
            continue;
        const Accidental accidental = flags & NoteFlags::Flat    ? Accidental::Flat
                                      : flags & NoteFlags::Sharp ? Accidental::Sharp
                                                                 : Accidental::Natural;
        const QChar glyph(char16_t(StaffGlyphs::AccidentalGlyph(m_params.staffStyle, accidental)));
        const int step = chord.steps[std::size_t(slot)];
        const QRectF ink = GlyphInk(m_params.musicFont, QString(glyph),
                                    {StaffGeometry::AccidentalX(end.x, m_p), StaffGeometry::AccidentalY(m_y, step, m_p)}, m_p);
        if (!ink.isEmpty())
            inks.push_back(ink);
    }
    return inks;
}

SpanDrawing::Handles SpanDrawing::DrawSlur(const BarSpan& span, int kind, const SpanEnd& end)
{
    const int p = m_p;
    const int c = span.ColumnCount();
    if (m_staff) {
        // Seconds in the chord put the start note's head aside.
        const quint32 start = m_bar.GetNoteFlags(m_bar.GetCurrentColumn(), 0);
        const double headShift = m_params.staffStyle == 3 ? 1.4 : m_params.staffStyle == 2 ? 1.0 : 0.0;
        if (headShift != 0 && (start & kHeadRight))
            m_x1 = m_x - Trunc(p / -1.5 * headShift);
        else if (headShift != 0 && (start & kHeadLeft))
            m_x1 = m_x - Trunc(p / 1.5 * headShift);
        // A tie to a head set beside another layer's chord stops before that chord, clear of its
        // heads and of its stem on either side, where that leaves it room to curve.
        const bool tie = (kind == Slur || kind == SlurOtherSide) && m_startLine == m_endLine && c <= 1;
        if (tie && end.shift > 0) {
            const int before = Trunc(end.x - end.shift + kTieClearOfBeside * p);
            if (before - m_x1 >= kTieLeastLength * std::abs(p))
                m_x2 = std::min(m_x2, before);
        }
        const bool tupletOnStemSide = (kind == TupletOtherSide && m_options.stemSide == 0)
                                      || (kind == Tuplet && m_options.stemSide != 0);
        if (tupletOnStemSide) {
            m_x1 = Trunc(m_x1 - 0.5 * p);
            m_x2 = Trunc(m_x2 - 0.7 * p);
        } else if ((kind == Slur || kind == SlurOtherSide) && m_startLine == m_endLine
                   && m_x2 - m_x1 > 2.5 * std::abs(p)) {
            m_x1 = Trunc(m_x1 - 0.7 * p);
            m_x2 = Trunc(m_x2 + 0.7 * p);
        }
    }
    const int u = m_step;
    if (!m_staff) {
        if (Italian() && (m_startLine == kItalianTopLine || m_startLine == kItalianFlatLine))
            m_y1 = m_y2 = Trunc(m_y - (m_params.rhythmLineLowered ? 1.5 : 2.4) * u);
        else if (TopSlurFormat() && m_startLine == kRhythmLine)
            m_y1 = m_y2 = Trunc(m_y - 2.0 * u);
    }
    bool up = false;
    if (m_staff || TopSlurFormat())
        up = kind == Slur || kind == Tuplet;
    else if (Italian())
        up = (kind == SlurOtherSide || kind == TupletOtherSide) && m_startLine != kItalianTopLine;

    const double h = span.Curvature() / 10.0;
    int height = Trunc((0.5 - (c - 2) * 0.1 * m_params.spacingUnit * 0.5 / p) * ((h + 2) * p));
    // A slur over notes, not a tie to the next note of its pitch.
    const bool overNotes = m_staff && (m_startLine != m_endLine || c > 1);
    if (overNotes) {
        const double least = std::min(kSlurLeastRise * std::abs(m_x2 - m_x1), kSlurMostLeastRise * std::abs(p));
        if (std::abs(height) < least)
            height = Trunc(std::copysign(least, height == 0 ? double(p) : double(height)));
    }
    const int dx = Inset(span.ShapeByte(2));
    const int dy = Inset(span.ShapeByte(3));
    int e = 0;
    double k = 0;
    if (up) {
        if (m_staff) {
            m_y1 = Trunc(m_y1 - 0.35 * p);
            m_y2 = Trunc(m_y2 - 0.35 * p);
        }
        e = Trunc(0.6 * u);
        k = dy - height;
    } else {
        if (!m_staff) {
            const double drop = Italian() || m_startLine == kRhythmLine ? 0.2 : -0.1;
            m_y1 = Trunc(m_y1 + drop * u);
            m_y2 = Trunc(m_y2 + drop * u);
        }
        e = Trunc(-0.6 * u);
        k = height + dy;
    }
    // The angle of the chord between the ends; a span over no columns or no width is level.
    const auto controls = [&](double kk) {
        const double theta = 0.6 * std::atan2(double(m_y1 - m_y2), c * double(m_params.spacingUnit));
        const double cs = std::cos(theta);
        const double sn = std::sin(theta);
        const double b = dx - 0.5 * p;
        return std::pair{QPoint(Trunc(m_x1 + b * cs + kk * sn), Trunc(m_y1 + kk * cs - b * sn)),
                         QPoint(Trunc(m_x2 - b * cs + kk * sn), Trunc(m_y2 + kk * cs + b * sn))};
    };
    const QPoint p0(m_x1 + dx, m_y1 - e + dy);
    // A tie ends at a note that shows no accidental of its own.
    if (overNotes && up && (kind == Slur || kind == SlurOtherSide)) {
        const std::vector<QRectF> accidentals = EndAccidentals(end);
        const auto meets = [&] {
            const auto [c1, c2] = controls(k);
            QPainterPath curve(p0);
            curve.cubicTo(c1, c2, QPoint(m_x2 - dx, m_y2 - e + dy));
            return std::any_of(accidentals.begin(), accidentals.end(), [&](const QRectF& ink) { return curve.intersects(ink); });
        };
        for (int lift = 0; lift < kSlurMostEndLift && meets(); ++lift)
            m_y2 = Trunc(m_y2 - kSlurEndLift * u);
    }
    const QPoint p3(m_x2 - dx, m_y2 - e + dy);
    const auto [p1, p2] = controls(k);
    if (m_options.fatSlurs) {
        // A crescent: back from the end along a second curve a little further out.
        const double thickness = 0.3 * m_params.staffPitch;
        const auto [q1, q2] = controls(up ? k - thickness : k + thickness);
        const QPoint forth[] = {p1, p2, p3};
        const QPoint back[] = {q2, q1, p0};
        const ScopedBrush brush(m_dc, Brush::Solid(m_dc.GetTextColor()));
        m_dc.BeginPath();
        m_dc.MoveTo(p0.x(), p0.y());
        m_dc.PolyBezierTo(forth);
        m_dc.PolyBezierTo(back);
        m_dc.CloseFigure();
        m_dc.EndPath();
        m_dc.FillPath();
    } else {
        const QPoint curve[] = {p0, p1, p2, p3};
        m_dc.PolyBezier(curve);
    }
    if (IsTuplet(kind)) {
        if (!m_tupletFont)
            m_tupletFont = StaffFont(m_params.tabFontHeight);
        const ScopedFont font(m_dc, *m_tupletFont);
        const ScopedTextAlign align(m_dc, kGlyphAlign);
        const double m = (m_y1 + m_y2) * 0.5;
        double numberY = 0;
        if (up)
            numberY = m_staff ? m - p / 2 - 0.75 * height : m - 0.75 * height;
        else
            numberY = m_staff ? m + 1.5 * p + 0.75 * height : m + p / 2 + 0.75 * height;
        m_dc.TextOut(Trunc((m_x1 + m_x2) * 0.5), Trunc(numberY), SpanGlyphs::kTupletNumber);
    }
    const int curve = Trunc(0.66 * height);
    return {p0, {m_x1, m_y1 - e}, {m_x2, m_y2 - e}, {0, up ? -curve : curve}};
}

SpanDrawing::Handles SpanDrawing::DrawArc(const BarSpan& span)
{
    const int l = m_p;
    const int dx = Inset(span.ShapeByte(2));
    // The y of the upper of the two lines, and of the lower one.
    const int upper = m_startLine <= m_endLine ? m_y1 : m_y2;
    const int bottom = m_startLine <= m_endLine ? m_y2 : m_y1;
    const int top = Trunc(upper - 0.5 * l);
    if (m_options.fatSlurs) {
        LogFont lf = m_params.MusicFontDescription(m_staffFace, -7 * l);
        lf.width = std::abs(bottom - top);
        lf.escapement = lf.orientation = SpanGlyphs::kQuarterTurn;
        lf.clipPrecision = SpanGlyphs::kClipLhAngles;
        const ScopedFont font(m_dc, Font(lf));
        const ScopedTextAlign align(m_dc, TextAlign::Left | TextAlign::Baseline);
        m_dc.TextOut(Trunc(m_x1 + 0.3 * l + dx), top, SpanGlyphs::kArc);
    } else {
        const int left = Trunc(m_x1 + 0.7 * l);
        const int right = Trunc(m_x2 - 0.3 * l);
        const int low = Trunc(bottom + 0.5 * l);
        m_dc.Arc(DcRect{left + dx, top, right + dx, low}, QPoint(Trunc(left - 0.3 * l + dx), top),
                 QPoint(Trunc(right + 0.7 * l + dx), low));
    }
    return {{m_x1 + dx, top}, {m_x1, top}, {m_x2, bottom}, {}};
}

SpanDrawing::Handles SpanDrawing::DrawLine(const SpanEnd& end)
{
    const int p = m_p;
    const bool down = m_startLine < m_endLine;
    double startY = m_y1 + (down ? -0.25 : 0.25) * p;
    double endY = m_y2 + (down ? 0.25 : -0.25) * p;
    // Clear of the notes the line joins.
    if (!m_staff) {
        if (HoldsTabNote(m_bar, m_bar.GetCurrentColumn(), m_startLine + 2, m_params.tabFormat))
            startY += p / 1.5;
        if (HoldsTabNote(*end.bar, end.column, m_endLine + 2, m_params.tabFormat))
            endY += p / -1.4;
    }
    const QPoint from(m_x1, Trunc(startY));
    const QPoint to(m_x2, Trunc(endY));
    m_dc.MoveTo(from.x(), from.y());
    m_dc.LineTo(to.x(), to.y());
    return {from, from, to, {}};
}

SpanDrawing::Handles SpanDrawing::DrawAdjustableLine(const BarSpan& span)
{
    const QPoint from(m_x1 + AdjustX(span.ShapeByte(0)), m_y1 + AdjustY(span.ShapeByte(1)));
    QPoint to(m_x2 + AdjustX(span.ShapeByte(2)), m_y2 + AdjustY(span.ShapeByte(3)));
    if (to.x() != from.x())
        to.rx() -= m_p / 2;
    m_dc.MoveTo(from.x(), from.y());
    m_dc.LineTo(to.x(), to.y());
    return {from, from, to, {}};
}

SpanDrawing::Handles SpanDrawing::DrawFork(const BarSpan& span, int kind)
{
    m_x1 += AdjustX(span.ShapeByte(2));
    m_x2 += AdjustX(span.ShapeByte(3));
    const int opening = Trunc((m_p / 2) * (span.Curvature() / 10.0 + 1));
    if (kind == Diminuendo)
        m_dc.Polyline({QPoint(m_x1, m_y1 - opening), QPoint(m_x2, m_y2), QPoint(m_x1, m_y1 + opening)});
    else
        m_dc.Polyline({QPoint(m_x2, m_y2 - opening), QPoint(m_x1, m_y1), QPoint(m_x2, m_y2 + opening)});
    const QPoint first(m_x1, m_y1);
    const QPoint second(m_x2, m_y2);
    // The curvature tool holds the open end.
    const QPoint open = kind == Diminuendo ? first : second;
    return {first, first, second, open - second + QPoint(0, -opening)};
}

SpanDrawing::Handles SpanDrawing::DrawBracket()
{
    const int p = m_p;
    const int x1 = Trunc(m_x1 + 0.2 * p);
    const int x2 = Trunc(m_x2 - 1.4 * p);
    const QPoint first(x1, Trunc(m_y1 - 0.75 * p));
    const QPoint second(x2, Trunc(m_y2 - 0.75 * p));
    m_dc.Polyline({QPoint(x1, Trunc(m_y1 - 0.25 * p)), first, second, QPoint(x2, Trunc(m_y2 - 0.25 * p))});
    return {first, first, second, {}};
}

SpanDrawing::Handles SpanDrawing::DrawCircledNumber(const BarSpan& span, int kind)
{
    const int t = m_params.tabPitch;
    const bool begun = m_x1 >= m_options.systemLeft;
    if (begun) {
        const ScopedFont font(m_dc, StaffFont(Trunc(0.8 * m_params.tabFontHeight)));
        const ScopedTextAlign align(m_dc, kGlyphAlign);
        const QPoint at(Trunc(m_x1 - t / 2.0), Trunc(m_y1 + m_p / 2.0));
        m_dc.TextOut(at.x(), at.y(), SpanGlyphs::kCircle);
        m_dc.TextOut(at.x(), at.y(), SpanGlyphs::CircledNumber(kind));
    }
    const int x2 = m_x2 + AdjustX(span.ShapeByte(3));
    if (x2 - m_x1 > 1.5 * std::abs(m_p)) {
        std::optional<ScopedPen> pen;
        if (m_options.linePen)
            pen.emplace(m_dc, *m_options.linePen);
        m_dc.MoveTo(begun ? Trunc(m_x1 - 1.5 * t) : m_options.systemLeft, m_y1);
        m_dc.LineTo(std::min(x2, m_options.systemRight), m_y1);
    }
    return {{m_x1, m_y1}, {m_x1, m_y1}, {x2, m_y1}, {}};
}

SpanDrawing::Handles SpanDrawing::DrawBarre(const BarSpan& span, int kind)
{
    const QString text = SpanGlyphs::BarreText(kind);
    LogFont lf;
    lf.faceName = QLatin1String(SpanGlyphs::kBarreFace);
    lf.height = Trunc(0.8 * m_params.tabFontHeight);
    lf.weight = SpanGlyphs::kBarreWeight;
    const bool begun = m_x1 >= m_options.systemLeft;
    int width = 0;
    {
        const ScopedFont font(m_dc, Font(lf));
        if (begun)
            m_dc.TextOut(m_x1, m_y1, text);
        width = m_dc.GetTextExtent(text).cx;
    }
    const int x2 = m_x2 + AdjustX(span.ShapeByte(3));
    // The line with its hook starts after the text.
    const double half = (width - m_p) / 2.0;
    if (half < x2 - m_x1) {
        const int from = begun ? Trunc(m_x1 + half) : m_options.systemLeft;
        const int to = std::min(x2, m_options.systemRight);
        std::optional<ScopedPen> pen;
        if (m_options.linePen)
            pen.emplace(m_dc, *m_options.linePen);
        if (to < x2)
            m_dc.Polyline({QPoint(from, m_y1), QPoint(to, m_y1)});
        else if (from < to)
            m_dc.Polyline({QPoint(from, m_y1), QPoint(x2, m_y1), QPoint(x2, m_y1 + m_p / 2)});
    }
    return {{m_x1, m_y1}, {m_x1, m_y1}, {x2, m_y1}, {}};
}

SpanDrawing::Handles SpanDrawing::DrawArpeggio(const BarSpan& span, int kind)
{
    const int dx = Inset(span.ShapeByte(2));
    const int step = m_step;
    const int upper = m_startLine <= m_endLine ? m_y1 : m_y2;
    const int lower = m_startLine <= m_endLine ? m_y2 : m_y1;
    const int x = Trunc(m_x1 + 2 * dx + 0.2 * m_params.tabPitch);
    const ScopedFont font(m_dc, StaffFont(m_params.tabFontHeight));
    const ScopedTextAlign align(m_dc, kGlyphAlign);
    // Segments one step apart down to the lower end; a step that goes up, or none, draws none.
    const bool downwards = step != 0 && (lower - upper) * step >= 0;
    int y = upper + 2 * step;
    int last = y;
    for (; downwards && (step < 0 ? y >= lower : y <= lower); y += step) {
        m_dc.TextOut(x, y, SpanGlyphs::kArpeggio);
        last = y;
    }
    if (kind == FirstArpeggio + 1)
        m_dc.TextOut(x, upper + 2 * m_p, SpanGlyphs::kArpeggioArrowUp);
    else if (kind == LastArpeggio)
        m_dc.TextOut(x, last + step, SpanGlyphs::kArpeggioArrowDown);
    return {{m_x1 + 2 * dx, upper}, {m_x1, upper}, {m_x1, lower}, {}};
}

SpanDrawing::Handles SpanDrawing::DrawChordBracket(const BarSpan& span, int kind)
{
    const int p = m_p;
    const int t = m_params.tabPitch;
    const int q = m_params.staffPitch;
    const int a = 2 * Inset(span.ShapeByte(2));
    if (!m_staff) {
        if (m_startLine < 0)
            m_y2 = m_y1;
        if (m_endLine == kRhythmLine) {
            const double lift = Italian() && !m_params.rhythmLineLowered ? -1.8 : -0.8;
            m_y1 = Trunc(m_y1 + lift * p);
            m_y2 = Trunc(m_y2 + lift * p);
        }
    }
    int xb = 0;
    double side = 0;
    if (kind == ChordBracketLeft) {
        xb = Trunc(m_x2 + 0.1 * t);
        side = q;
    } else {
        const bool onRhythmLine = (m_startLine == kRhythmLine || m_endLine == kRhythmLine) && span.PositionDelta() < 2;
        xb = Trunc(m_x1 + 1.3 * t + (onRhythmLine ? -1.8 * t : m_bar.GetCurrentColumnWidth() * m_params.spacingUnit));
        side = -q;
    }
    const int xs = Trunc(xb + 0.6 * side + a);
    const int xe = Trunc(xb + side + a);
    const int top = Trunc(m_y1 - 0.5 * p);
    const int bottom = Trunc(m_y2 + 0.5 * p);
    m_dc.Polyline({QPoint(xs, top), QPoint(xe, top), QPoint(xe, bottom), QPoint(xs, bottom)});
    return {{xs, top}, {xs - a, top}, {xs - a, bottom}, {}};
}

void SpanDrawing::Square(QPoint at, ColorRef colour)
{
    const int half = m_params.staffPitch / 3;
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, 0, colour));
    const ScopedBrush brush(m_dc, Brush::Solid(colour));
    m_dc.Rectangle(at.x() - half, at.y() - half, at.x() + half, at.y() + half);
}

void SpanDrawing::DrawHandles(int index, int kind, const Handles& handles)
{
    const bool curves = IsFork(kind) || kind == Slur || kind == SlurOtherSide || IsTuplet(kind);
    const bool shown = m_options.handles == SpanHandles::All
                       || (curves && (m_options.handles == SpanHandles::Curves || m_options.handles == SpanHandles::HitCurve));
    // Handles off the left edge are neither drawn nor hit.
    if (m_x1 <= 0 || (!shown && !m_options.showStarts))
        return;
    const RasterOp rop = m_dc.SetROP2(RasterOp::CopyPen);
    const QPoint endHandle = handles.handle + (handles.second - handles.first);
    if (shown) {
        Square(handles.handle, kHandleColour);
        const bool held = m_options.handles == SpanHandles::HitCurve && index == m_bar.GetHitSpan();
        Square(held ? endHandle + handles.curve : endHandle, kHandleColour);
    }
    if (m_options.showStarts)
        Square(handles.handle, kStartHandleColour);
    m_dc.SetROP2(rop);
    m_bar.SetSpanScreen(index, {handles.handle, handles.first, handles.second});
}
} // namespace

int CBar::DrawSpans(DeviceContext& dc, const BarDrawParams& params, int x, int y, const SpanDrawOptions& options,
                    CPiece* section)
{
    // Without a line pitch there is no staff to place signs on.
    if ((IsStaffBar() ? params.staffPitch : params.tabPitch) == 0)
        return 0;
    const std::optional<Font>& layoutFont = IsStaffBar() ? options.staffFont : options.tabFont;
    std::optional<ScopedFont> font;
    if (options.draw && layoutFont)
        font.emplace(dc, *layoutFont);
    SpanDrawing drawing(*this, dc, params, options, x, y);
    int right = 0;
    for (int i = 0; i < GetSpanCount(); ++i) {
        const BarSpan span = SpanAt(i);
        if (span.StartColumn() != m_currentColumn)
            continue;
        const SpanEnd end = WalkToEnd(*this, span, x, params, section, options);
        if (!options.draw)
            return end.x;
        right = std::max(right, end.x);
        drawing.Draw(i, span, end);
    }
    return right;
}
