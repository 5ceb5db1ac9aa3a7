// Adding, finding, deleting, hit-testing and dragging the spans of a bar.
#include "model/bars/Bar.h"

#include "model/tablature/TabFormat.h"
#include "platform/files/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace {
// Limits a span to 127 columns in either direction: AddSpan takes negative counts for spans drawn
// leftwards, and turns them round before they reach the unsigned count byte.
constexpr int kMaxCount = 127;
constexpr int kLastTabPosition = 8;
constexpr int kMaxTabDelta = 7;
constexpr int kMaxKind = SpanKind::ChordBracketRight;
// Tablature positions count backwards in the reversed line order: p is stored as 9 - p.
constexpr int kMirror = 9;
// Control units per line spacing: the curve offsets of slurs and all offsets on tablature bars
// use 14, the other offsets on staff bars 7.
constexpr double kFineControlUnits = 14.0;
constexpr double kCoarseControlUnits = 7.0;
// Dragging keeps slur insets and shifts near the note.
constexpr int kMinInset = 119;
// With the bias of 128 these bounds allow insets of -9 to +9 control units, and the shift bounds
// below allow -8 to +16.
constexpr int kMaxInset = 137;
constexpr int kMinShift = 120;
constexpr int kMaxShift = 144;
// The curvature (tenths of the drawn height) the curvature tool allows.
constexpr double kMinForkOpening = -0.5;
constexpr double kMaxForkOpening = 2.5;
constexpr double kMaxCurvature = 5.0;
constexpr double kMinStaffCurvature = -1.5;
constexpr double kMinTabCurvature = -1.1;
constexpr double kCurvatureOffset = 1.8;
// Close to the inverse of kHeightScale (1.5 * 0.66 = 0.99), so the scale of the drawn height
// nearly cancels out when a mouse distance becomes a curvature.
constexpr double kCurvatureGain = 1.5;
constexpr double kHeightScale = 0.66;
// The redraw area reaches this many line spacings beyond the span's height.
constexpr double kRedrawMargin = 3.0;

bool IsToolKind(int kind)
{
    return kind == SpanKind::Eraser || kind == 41 || kind == SpanKind::CurvatureTool;
}

// Clamps first so that the result fits an unsigned byte: -3 gives 125, while 200 gives 255 instead
// of wrapping.
int Biased(int offset) { return std::clamp(offset, -128, 127) + BarSpan::kOffsetBias; }

// The drawn height factor of a slur over count columns, as the span drawing computes it.
double SlurHeightFactor(int count, double zoomUnit, int lineSpacing)
{
    // Longer spans get a smaller factor. Two columns give 0.5; six columns at zoom unit 1 and line
    // spacing 10 give 0.5 - 0.02 = 0.48. Long spans can reach zero or less, so callers must not
    // divide by it unchecked.
    return 0.5 - (count - 2) * 0.1 * zoomUnit * 0.5 / lineSpacing;
}
} // namespace

// Converts both ways, because 9 - (9 - p) = p: AddSpan, FindSpan and DeleteSpan use it to get the
// stored position, GetSpan to get back the caller's. Position 0 and staff lines stay as they are.
int CBar::StoredSpanPosition(int position, int lineOrder) const
{
    if (IsStaffBar() || lineOrder != 0 || position == 0)
        return position;
    return kMirror - position;
}

bool CBar::AddSpan(int column, int position, int count, int delta, int kind, int lineOrder,
                   int offset1, int offset2, int offset3, int offset4)
{
    if (count < -kMaxCount || count > kMaxCount || kind < 1 || kind > kMaxKind || IsToolKind(kind))
        return false;
    // A leftward span may not begin before column 0, since its left end becomes the stored start
    // column.
    if (column < 0 || column > BarSpan::kMaxColumn || column + count < 0)
        return false;
    if (IsStaffBar()) {
        lineOrder = 1;
    } else {
        if (position < 0 || position > kLastTabPosition || delta < -kMaxTabDelta || delta > kMaxTabDelta)
            return false;
        // Must come before the mirroring below: setting lineOrder to 1 here keeps both the
        // position and the sign of delta unchanged for this slur.
        if (kind == SpanKind::Slur && position == 0 && lineOrder == 0) {
            kind = SpanKind::SlurOtherSide;
            lineOrder = 1;
        }
    }
    // A span of one column and one line is refused for kinds that need some extent, such as slurs
    // and forks' neighbour the bracket.
    if (!SpanKind::MayHaveZeroExtent(kind) && count == 0 && delta == 0)
        return false;
    if (!IsStaffBar() && position == 0 && SpanKind::IsChordBracket(kind)) {
        // A chord bracket at the rhythm line reaches from the line below it.
        position = 1;
        delta = -1;
    } else if (lineOrder == 0) {
        position = StoredSpanPosition(position, lineOrder);
        delta = -delta;
    }
    // Stored spans run left to right, so a leftward one is described from its other end. Column 5,
    // count -2, stored position 6 and delta -1 become column 3, count 2, position 5 and delta 1.
    // The end offsets change places with the ends.
    if (count < 0) {
        position += delta;
        column += count;
        count = -count;
        delta = -delta;
        std::swap(offset1, offset3);
        std::swap(offset2, offset4);
    }
    BarSpan span;
    span.position = BarSpan::MakePosition(column, count, position, delta);
    span.kind = quint8(kind);
    span.shape = BarSpan::kDefaultShape;
    if (kind == SpanKind::AdjustableLine) {
        // All four bytes are offsets here: horizontal and vertical for the first end, then the
        // same for the second. This kind therefore has no curvature field.
        span.shape = 0;
        span.SetShapeByte(0, Biased(offset1));
        span.SetShapeByte(1, Biased(offset2));
        span.SetShapeByte(2, Biased(offset3));
        span.SetShapeByte(3, Biased(offset4));
    } else if (SpanKind::HasTwoHandles(kind)) {
        // Only the horizontal offsets are kept, in bytes 2 and 3. The low 16 bits stay 0 because
        // they hold the curvature or opening.
        span.shape = 0;
        span.SetShapeByte(2, Biased(offset1));
        span.SetShapeByte(3, Biased(offset3));
    }
    AppendSpanRecord(span);
    return true;
}

// Returns the kind of the first match in storage order, or 0 for none, which no stored kind uses.
// The count and delta pointers may be null and are left untouched when nothing matches.
int CBar::FindSpan(int column, int position, int* count, int* delta, int lineOrder) const
{
    if (column < 0 || column > BarSpan::kMaxColumn)
        return 0;
    if (!IsStaffBar() && (position < 0 || position > kLastTabPosition))
        return 0;
    const int stored = StoredSpanPosition(position, lineOrder);
    for (const BarSpan& span : m_spans) {
        // A tuplet belongs to the whole column, so it matches whatever position is asked for.
        if (span.StartColumn() != column || !(SpanKind::IsTuplet(span.kind) || span.StartPosition() == stored))
            continue;
        if (count)
            *count = span.ColumnCount();
        if (delta)
            *delta = !IsStaffBar() && lineOrder == 0 ? -span.PositionDelta() : span.PositionDelta();
        return span.kind;
    }
    return 0;
}

int CBar::GetSpan(int index, int& column, int& position, int lineOrder) const
{
    if (index < 0 || index >= GetSpanCount())
        return 0;
    const BarSpan& span = m_spans[index];
    column = span.StartColumn();
    position = StoredSpanPosition(span.StartPosition(), lineOrder);
    return span.kind;
}

bool CBar::DeleteSpan(int column, int position, int lineOrder, bool anyPosition)
{
    if (column < 0)
        return false;
    const int stored = StoredSpanPosition(position, lineOrder);
    for (int i = 0; i < GetSpanCount(); ++i) {
        const BarSpan& span = m_spans[i];
        if (span.StartColumn() == column && (anyPosition || span.StartPosition() == stored)) {
            RemoveSpanAt(i);
            return true;
        }
    }
    return false;
}

int CBar::TupletCountAt(int column) const
{
    for (const BarSpan& span : m_spans) {
        if (span.StartColumn() == column && SpanKind::IsTuplet(span.kind))
            return span.ColumnCount();
    }
    // -1 rather than 0, because a tuplet with a nonzero delta can be stored with a count of 0.
    return -1;
}

void CBar::AppendSpanRecord(const BarSpan& span)
{
    m_spans.push_back(span);
    ResizeSpanScreens();
}

void CBar::RemoveSpanAt(int index)
{
    m_spans.erase(index);
    ResizeSpanScreens();
    // The spans behind the erased one move down an index, so a remembered hit could now name a
    // different span.
    m_drag.hitIndex = -1;
}

void CBar::ResizeSpanScreens() { m_spanScreens.resize(GetSpanCount()); }

void CBar::SetSpanScreen(int index, const SpanScreen& screen)
{
    if (index < 0)
        throw InvalidArgumentException(QStringLiteral("span %1").arg(index));
    if (index >= m_spanScreens.size())
        m_spanScreens.resize(index + 1);
    m_spanScreens[index] = screen;
}

int CBar::HitTestSpan(int x, int y, QPoint& point, int lineSpacing, double zoomUnit, int format,
                      int staffLinesOption, int armedTool)
{
    m_drag.hitIndex = -1;
    // SetSpanScreen can make the screen list longer than the span list, so only indexes present in
    // both are tested.
    const int n = std::min(GetSpanCount(), GetSpanScreenCount());
    // The box reaches a third of the line spacing each way: 4 pixels at a spacing of 12. The
    // spacing may be negative, hence the absolute value.
    const double half = std::abs(lineSpacing / 3.0);
    auto inBox = [&](QPoint h) { return std::abs(x - h.x()) <= half && std::abs(y - h.y()) <= half; };
    for (int i = 0; i < n; ++i) {
        const BarSpan& span = m_spans[i];
        const SpanScreen& screen = m_spanScreens[i];
        // Written for each span tested, even on a miss, so these points describe the hit span only
        // while hitIndex is not -1.
        m_drag.first = screen.first;
        m_drag.second = screen.second;
        const bool twoHandles = SpanKind::HasTwoHandles(span.kind);
        // The second handle lies as far from the second end point as the stored handle lies from
        // the first.
        const bool secondHit = twoHandles && inBox(screen.handle + (screen.second - screen.first));
        if (!inBox(screen.handle) && !secondHit)
            continue;
        // Keeps the shape as it was when grabbed; DragSpan adds handle movements to this copy.
        m_drag.shape = span.shape;
        m_drag.secondHandle = secondHit;
        m_drag.hitIndex = i;

        // The slurs that curve from the note's side, as the span drawing places them.
        int kind = span.kind;
        const int base = TabFormat::Base(format);
        bool curvedSlur = false;
        if (IsStaffBar()) {
            curvedSlur = kind == SpanKind::Slur || kind == SpanKind::Tuplet;
        } else if (base == TabFormat::Italian) {
            constexpr int kRhythmLinePosition = 7;
            if (span.StartPosition() == 0 && kind == SpanKind::SlurOtherSide)
                kind = SpanKind::Slur; // drawn flat on the rhythm line
            const int line = span.StartPosition() == 0 ? -3 : kRhythmLinePosition - span.StartPosition() - staffLinesOption;
            curvedSlur = (kind == SpanKind::SlurOtherSide || kind == SpanKind::TupletOtherSide) && line != kRhythmLinePosition;
        } else if (base != TabFormat::German) {
            curvedSlur = kind == SpanKind::Slur || kind == SpanKind::Tuplet;
        }
        m_drag.curveDirection = curvedSlur ? 0 : 1;

        // Byte 3 counts fourteenths of a line spacing: 135 at a spacing of 12 gives 7 * 12 / 14 =
        // 6 pixels.
        const double shift = (span.ShapeByte(3) - BarSpan::kOffsetBias) * std::abs(lineSpacing) / kFineControlUnits;
        const double curvature = span.Curvature() / 10.0;
        // Two columns with curvature 0 at spacing 10 give 0.5 * 2 * 10 * 0.66 = 6.6 pixels; a
        // curvature of -2 would be flat.
        const double height = SlurHeightFactor(span.ColumnCount(), zoomUnit, lineSpacing) * (curvature + 2) * lineSpacing
                              * kHeightScale;
        const bool tool = armedTool == SpanKind::CurvatureTool;
        if (curvedSlur) {
            point = QPoint(m_drag.first.x(), int(m_drag.first.y() + shift + (tool ? height : 0.0)));
        } else if (kind == SpanKind::AdjustableLine || (twoHandles && !tool)) {
            point = secondHit ? m_drag.second : m_drag.first;
        } else if (twoHandles) {
            const QPoint from = kind == SpanKind::Diminuendo ? m_drag.first : m_drag.second;
            point = QPoint(from.x(), int(from.y() - (curvature + 1) * (lineSpacing / 2.0)));
        } else {
            point = QPoint(m_drag.first.x(), int(m_drag.first.y() + shift - (tool ? height : 0.0)));
        }
        return i;
    }
    return -1;
}

// Relies on the end points, shape and handle choice that HitTestSpan left in m_drag, so a
// successful hit test on the same span has to come first. An early return leaves redraw empty.
void CBar::DragSpan(int index, int armedTool, int x, int y, double zoomUnit, int lineSpacing, QRect& redraw)
{
    redraw = QRect();
    if (index < 0 || index >= GetSpanCount() || lineSpacing == 0)
        return;
    BarSpan& span = m_spans[index];
    const int kind = span.kind;
    const double factor = SlurHeightFactor(span.ColumnCount(), zoomUnit, lineSpacing);
    // Read before the span changes, since the redraw area must also cover the old curve.
    const double oldCurvature = std::abs(span.Curvature() / 10.0);
    if (armedTool == SpanKind::CurvatureTool) {
        double curvature = 0.0;
        if (SpanKind::IsFork(kind)) {
            // At spacing 10, a mouse 15 pixels above the first end point gives an opening of 1.5,
            // stored as 15.
            curvature = std::clamp((y - m_drag.first.y()) / double(-lineSpacing), kMinForkOpening, kMaxForkOpening);
        } else {
            if (factor == 0.0)
                return;
            const double dy = m_drag.curveDirection == 0 ? m_drag.first.y() - y : y - m_drag.first.y();
            curvature = std::clamp(dy * kCurvatureGain / factor / lineSpacing - kCurvatureOffset,
                                   IsStaffBar() ? kMinStaffCurvature : kMinTabCurvature, kMaxCurvature);
        }
        // The conversion drops the fraction, so 1.27 is stored as 12. The two upper shape bytes
        // are preserved.
        span.SetCurvature(int(curvature * 10));
    } else {
        const QPoint held = m_drag.secondHandle ? m_drag.second : m_drag.first;
        const double units = IsStaffBar() && SpanKind::HasTwoHandles(kind) ? kCoarseControlUnits : kFineControlUnits;
        // Six pixels at spacing 12 make 7 fine units, or 3 coarse ones after truncation.
        const int dx = int((x - held.x()) * units / std::abs(lineSpacing));
        // Vertical offsets follow the drawing: the adjustable line's with the signed spacing.
        const int dyLine = int((y - held.y()) * units / lineSpacing);
        const int dySlur = int((y - held.y()) * kFineControlUnits / std::abs(lineSpacing));
        BarSpan base;
        base.shape = m_drag.shape;
        // Adds to the shape at grab time, not the current one: the distance is measured from the
        // grabbed point on every call, and would otherwise pile up. Clamping keeps a byte from
        // wrapping, so 250 + 10 gives 255.
        auto add = [&](int byte, int delta) { span.SetShapeByte(byte, std::clamp(base.ShapeByte(byte) + delta, 0, 255)); };
        if (kind == SpanKind::AdjustableLine) {
            const int first = m_drag.secondHandle ? 2 : 0;
            add(first, dx);
            add(first + 1, dyLine);
        } else if (SpanKind::HasTwoHandles(kind)) {
            add(m_drag.secondHandle ? 3 : 2, dx);
        } else if (SpanKind::IsArpeggio(kind) || SpanKind::IsChordBracket(kind)) {
            // Arpeggios and chord brackets move sideways only, at half the mouse distance: dx 10
            // gives 133.
            span.SetShapeByte(2, std::clamp(BarSpan::kOffsetBias + dx / 2, kMinInset, kMaxInset));
            span.SetShapeByte(3, BarSpan::kOffsetBias);
        } else {
            // Starts from the neutral 128, not the earlier shape, so a dx of 20 gives 148 and is
            // held at 137.
            span.SetShapeByte(2, std::clamp(BarSpan::kOffsetBias + dx, kMinInset, kMaxInset));
            span.SetShapeByte(3, std::clamp(BarSpan::kOffsetBias + dySlur, kMinShift, kMaxShift));
        }
    }
    // Any area that holds the span before and after the move: its end points and the mouse,
    // widened by the highest curve either shape can draw.
    const double curvature = std::max(oldCurvature, std::abs(span.Curvature() / 10.0));
    // With factor 0.5, curvature 0 and spacing 10 the margin is (0.5 * 2 + 3) * 10 = 40 pixels.
    const int margin = int((std::abs(factor) * (curvature + 2) + kRedrawMargin) * std::abs(lineSpacing));
    // The end points may come in any order, hence normalized. The mouse is given as a one-pixel
    // rectangle because a null one would add nothing to the union.
    const QRect ends = QRect(m_drag.first, m_drag.second).normalized().united(QRect(QPoint(x, y), QSize(1, 1)));
    redraw = ends.adjusted(-margin, -margin, margin, margin);
}
