// Mouse drags on the edit view: while the left button is held, a bar line, the first system's
// start, a column or a span's handle follows the pointer and changes the score live, or a new span
// is drawn as a rubber band; the release makes the span, or puts a fingering or mark with its
// position, and ends every drag.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/note-attributes/NoteAttributeCodes.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/UpdateHint.h"
#include "view/hosts/ViewShell.h"
#include "view/input/CaretHitTest.h"
#include "view/input/MouseDragState.h"
#include "view/input/ViewCaret.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace NF = NoteFlags;

namespace {
// A drag applies a new displacement when it differs from the last by this much: spacing units
// for columns and bar lines, logical units for the first system's indent.
constexpr float kMinimumStep = 0.02f;
constexpr float kMinimumIndentStep = 3.0f;
// The first system's indent: 50 mm at most, stored in tenths of a millimetre.
constexpr double kMaxIndentUnits = 1968.5;
// The two indent limits agree: 1968.5 logical units times 0.254 is 500 tenths of a millimetre,
// rounded. Change one and the other must follow.
constexpr double kTenthsPerUnit = 0.254;
constexpr int kMaxIndent = 500;
// A column, the start space or a bar's last column keeps at least half a tablature pitch.
constexpr double kNarrowestColumn = 0.5;
// The start space counts its fine offset in 1/63, a column in 1/31 of a unit.
constexpr float kStartOffsetScale = 63.0f / 31.0f;
// Column drags with Shift find the aligned columns within this many spacing units.
constexpr float kAlignmentTolerance = 0.1f;
// A span is drawn only this close to where it starts in a section of several staves, and in a
// section of one staff no nearer the window's top than two pitches.
constexpr int kSpanReachPitches = 121;
constexpr int kTopMarginPitches = 2;
// The end of a span sits 1.5 tablature pitches right of where its column's cell begins.
constexpr double kSpanEndColumnShift = 1.5;
// The line delta of a span: the drawn height over the line pitch, a little generously.
constexpr double kDeltaScale = 1.05;
// Control offsets of the adjustable spans: 14 (tablature) or 7 (staff notation) to a pitch.
constexpr int kTabControlScale = 14;
constexpr int kStaffControlScale = 7;
// A drop that makes the last measure narrower by more than this keeps the line breaks before it.
constexpr double kNarrowerRatio = 0.99;
// The mark of a fingering: offsets in tenths of the line pitch; the default place of a mark.
constexpr int kOffsetTenths = 10;
constexpr int kTabMarkRight = 4;
constexpr int kTabMarkRightDivisor = 6;
// Logical units beyond any window: where a drag without bounds is bounded.
constexpr double kFarOutside = 1.0e6;
// The rubber band's colour when the program's colours are not known.
const QColor kDefaultHiddenNoteColour(17, 193, 193);

// For these kinds DrawSpanStroke takes only the y of the snapped end and keeps the x of the press,
// so the stroke stays upright however the pointer strays.
bool IsVerticalStroke(int kind)
{
    return kind == SpanKind::Arc || kind == SpanKind::Line || SpanKind::IsArpeggio(kind)
           || SpanKind::IsChordBracket(kind);
}
// The counterpart of IsVerticalStroke: the end follows the pointer in x and keeps the y of the
// press.
bool IsHorizontalStroke(int kind) { return SpanKind::IsNumberedLine(kind); }
// The kinds whose shape keeps where the stroke was drawn, as control offsets.
bool HasControlOffsets(int kind)
{
    return kind == SpanKind::AdjustableLine || SpanKind::IsFork(kind) || SpanKind::IsNumberedLine(kind);
}
// The two tools work on a handle that was already taken. While one is armed and DraggedSpan is -1,
// a move draws nothing and a release adds nothing.
bool IsTool(int kind) { return kind == SpanKind::HandleTool || kind == SpanKind::CurvatureTool; }

// QRect::right() and bottom() name the last pixel inside, and ToQRect builds from two corner
// points with the same meaning. A rectangle therefore survives the round trip without losing a row
// or column.
DcRect ToDcRect(const QRect& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }
QRect ToQRect(const DcRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }
} // namespace

// ---- Moves ----

void CVelmaroView::OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint point)
{
    // The drag methods below dereference both pointers without a test of their own, so this guard
    // has to stay in front of them.
    if (!CurrentSection || !CurrentPageLine)
        return;
    const int armed = NoteBox ? NoteBox->ArmedSpanKind() : 0;
    // A span drag needs the note box, which lets DrawSpanStroke use NoteBox unchecked. With no
    // kind or the eraser armed, it goes on only if a handle has been taken.
    const bool spanDrag = MouseDrag.SpanDragActive && NoteBox
                          && ((armed != 0 && armed != SpanKind::Eraser) || MouseDrag.DraggedSpan != -1);
    if (!MouseDrag.ColumnDragActive && !MouseDrag.BarLineDragActive && !spanDrag)
        return;
    MouseDragState& drag = MouseDragState::Shared();
    const std::unique_ptr<InformationContext> dc = ClientDC();
    if (PageMode)
        ResetCaretRect();
    // The confinement is kept in device pixels, so it is applied before the point is converted to
    // logical units.
    const QPoint p = dc->DPtoLP(drag.Confined(point));
    if (p == MouseDrag.DragPoint)
        return;
    if (MouseDrag.BarLineDragActive) {
        // Measure 0 has no bar line before it to move, so its drag sets the indent. The test also
        // keeps DragBarLine from asking for measure -1.
        if (EditCaret.Measure > 0)
            DragBarLine(p, *dc);
        else
            DragFirstSystemIndent(p, *dc);
    } else if (MouseDrag.ColumnDragActive) {
        DragColumn(p, modifiers & Qt::ShiftModifier, *dc);
    } else if (MouseDrag.DraggedSpan != -1) {
        DragSpanHandle(p, *dc);
    } else if (!IsTool(armed)) {
        DrawSpanStroke(p, *dc);
    }
}

// Turns a range of displacements in spacing units into a pixel rectangle around the press point.
// The bounds round inward: with a unit of 100, a range of -0.255 to 0.255 becomes -25 to 25
// logical units.
void CVelmaroView::ConfineHorizontally(DeviceContext& dc, float low, float high, int y)
{
    const double unit = std::max(ViewSpacingUnit.Unit, 1);
    // A drag without an offset to keep in bounds has none: the window's width bounds it then.
    const auto at = [&](double offset) {
        // The callers start their range at the largest float values, and an int cannot hold those
        // times the unit. The offset is therefore clamped before the conversion.
        return int(std::clamp(MouseDrag.DragPoint.x() + offset, -kFarOutside, kFarOutside));
    };
    const int from = dc.LPtoDP(QPoint(at(std::ceil(double(low) * unit)), 0)).x();
    const int to = dc.LPtoDP(QPoint(at(std::floor(double(high) * unit)), 0)).x();
    QRect segment(QPoint(std::min(from, to), 0), QPoint(std::max(from, to), viewport()->height()));
    // DragBarLine passes -1 and keeps the full window height. DragColumn passes the pointer's
    // device y, which holds the drag to a single pixel row.
    if (y >= 0)
        segment = QRect(QPoint(segment.left(), y), QPoint(segment.right(), y));
    MouseDragState::Shared().Confinement = segment;
}

// Moves the bar line by changing the fine offset of the last column before it, in each staff and
// layer that has one. Each move adds the whole displacement since the press to the offsets saved
// on the first move, so rounding does not pile up and dragging back undoes the shift.
void CVelmaroView::DragBarLine(QPoint p, DeviceContext& dc)
{
    MouseDragState& drag = MouseDragState::Shared();
    CPiece& section = *CurrentSection;
    // The unit is a divisor here, so it is raised to at least 1.
    const int unit = std::max(ViewSpacingUnit.Unit, 1);
    const int measure = EditCaret.Measure;
    float delta = float(p.x() - MouseDrag.DragPoint.x()) / float(unit);
    if (std::abs(delta - drag.LastDragOffset) < kMinimumStep)
        return;
    // The offsets and the limits are gathered once per drag, before anything has changed. Gathered
    // later, they would include the drag's own displacement and count it twice.
    if (MouseDrag.DragFirstMove) {
        // The last column before the bar line in every staff and layer; a bar without columns
        // has none to widen.
        float low = -std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::max();
        // Converted to spacing units, because the column widths compared with it are in those. A
        // tablature pitch of 60 and a unit of 100 give 0.3.
        const float narrowest = float(kNarrowestColumn * std::abs(TabLinePitch)) / float(unit);
        drag.SavedOffsets.clear();
        for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
            for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
                const CBar& bar = section.BarAt(staff, layer, measure - 1);
                const int column = bar.GetLastColumn();
                if (column < 0)
                    continue;
                const float offset = bar.GetFineOffset(column);
                drag.SavedOffsets.push_back({staff, layer, column, offset});
                // All the columns share one displacement, so the tightest limit wins. A column 1.5
                // wide with a narrowest width of 0.3 allows at most 1.2 to the left, even if its
                // fine offset could go lower.
                low = std::max({low, -CBar::kMaxFineOffset - offset, narrowest - bar.GetColumnWidth(column)});
                high = std::min(high, CBar::kMaxFineOffset - offset);
            }
        }
        ConfineHorizontally(dc, low, high, -1);
        MouseDrag.DragFirstMove = 0;
        // This first move arrived before the confinement was set, so its displacement is clamped
        // by hand. std::clamp needs its bounds in order, hence the max in case the limits cross.
        delta = std::clamp(delta, low, std::max(low, high));
    }
    // The offsets of the measure before the bar line, in every staff.
    if (!BeginDragStep(UndoMode::CaretMeasure, measure - 1))
        return;
    // Recorded after the undo snapshot has succeeded, so a refused move does not count as applied
    // and the next one is measured against the last real change.
    drag.LastDragOffset = delta;
    for (const MouseDragState::SavedOffset& saved : drag.SavedOffsets)
        section.BarAt(saved.staff, saved.layer, measure - 1).SetFineOffset(saved.offset + delta, saved.column);
    SetCurrentStaff(EditCaret.Staff);
    section.SelectLayer(section.GetCurrentLayer());
    // CurrentBar is now the bar before the line, while EditCaret.Measure still names the one after
    // it. OnLButtonUp brings them together again with SelectCaretBar.
    CurrentBar = section.SelectBar(measure - 1);
    if (PageMode)
        section.lastFixedBreak = measure + 1;
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
    UpdateWindowNow();
}

// The indent follows the pointer's distance from OriginX, not the distance from the press. At zoom
// 1, a pointer 1000 units to the right stores 254 tenths, or 25.4 mm; at zoom 2 the same pointer
// stores 127.
void CVelmaroView::DragFirstSystemIndent(QPoint p, DeviceContext& dc)
{
    MouseDragState& drag = MouseDragState::Shared();
    CPiece& section = *CurrentSection;
    // Without a tablature font size the edit height stands in, which makes the zoom 1 in scroll
    // mode as well. If that height is also not positive, the next statement avoids the division.
    const int tabPoints = Document->tablatureFont.size > 0 ? Document->tablatureFont.size : EditFontHeight;
    // Scroll mode draws the indent at the edit zoom.
    const double zoom = PageMode || tabPoints <= 0 ? 1.0 : double(EditFontHeight) / tabPoints;
    if (MouseDrag.DragFirstMove) {
        const int from = dc.LPtoDP(QPoint(OriginX, 0)).x();
        const int to = dc.LPtoDP(QPoint(OriginX + int(kMaxIndentUnits * zoom), 0)).x();
        drag.Confinement = QRect(QPoint(std::min(from, to), 0), QPoint(std::max(from, to), viewport()->height()));
        MouseDrag.DragFirstMove = 0;
    }
    const float d = float((p.x() - OriginX) / zoom);
    // The step size is tested first, so a move too small to count does not take an undo snapshot.
    if (std::abs(drag.LastDragOffset - d) <= kMinimumIndentStep
        || !BeginDragStep(UndoMode::SectionKeepCaret, EditCaret.Measure))
        return;
    // The clamp is needed although the pointer is confined: the first move is handled with a point
    // taken before its confinement existed.
    section.firstSystemIndent = std::clamp(int(d * kTenthsPerUnit), 0, kMaxIndent);
    if (PageMode)
        InvalidateLayout(EditCaret.Section);
    UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
    MarkModified();
    // In this drag LastDragOffset holds the position from OriginX, whereas the bar line and column
    // drags store a displacement from the press there.
    drag.LastDragOffset = d;
    UpdateWindowNow();
}

// Without Shift, the edge between the caret column and the one before it moves: one column gains
// what the other loses. With Shift, the columns that start at the same time in the other staves
// and layers move along, and what follows them in the bar shifts too.
void CVelmaroView::DragColumn(QPoint p, bool shift, DeviceContext& dc)
{
    MouseDragState& drag = MouseDragState::Shared();
    CPiece& section = *CurrentSection;
    // Only a column the caret bar has can be dragged.
    if (!CurrentBar || EditCaret.Column < 0 || EditCaret.Column > CurrentBar->GetLastColumn())
        return;
    const int unit = std::max(ViewSpacingUnit.Unit, 1);
    const float delta = float(p.x() - MouseDrag.DragPoint.x()) / float(unit);
    if (std::abs(delta - drag.LastDragOffset) < kMinimumStep)
        return;
    // A fine offset of the start space moves the columns by 63/31 spacing units to the pitch.
    const float startScale = kStartOffsetScale * float(unit) / float(TabLinePitch);
    // Column -1 stands for the start space before the first column. Its offset runs the other way:
    // a move to the right lowers it, while a column's offset rises.
    const auto moved = [&](const MouseDragState::SavedOffset& saved, float by) {
        return saved.column == -1 ? saved.offset - by * startScale : saved.offset + by;
    };
    if (MouseDrag.DragFirstMove) {
        KillTimer(TIMER_DRAG_HOVER);
        // Shift is read once, on the first move. The saved offsets fit only the mode they were
        // gathered for, so pressing or releasing the key later in the drag changes nothing.
        drag.DragShiftHeld = shift ? 1 : 0;
        drag.SavedOffsets.clear();
        const int column = EditCaret.Column;
        if (!drag.DragShiftHeld) {
            const int staff = EditCaret.Staff;
            const int layer = section.GetCurrentLayer();
            // When the caret is on column 0, the column before it is -1, so the start space takes
            // the displacement instead.
            drag.SavedOffsets.push_back({staff, layer, column - 1, CurrentBar->GetFineOffset(column - 1)});
            // The caret column gives back what the column before it takes: it moves the other way.
            drag.SavedOffsets.push_back({staff, layer, column, -CurrentBar->GetFineOffset(column)});
        } else {
            // The time at which the caret column starts, as the sum of the spacings before it. The
            // other layers are searched for a column that starts at the same time.
            float time = 0;
            for (int j = 0; j < column; ++j)
                time += CurrentBar->GetColumnSpacing(j);
            for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
                for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
                    const CBar& bar = section.BarAt(staff, layer, EditCaret.Measure);
                    float at = 0;
                    for (int j = 0; j <= bar.GetLastColumn(); ++j) {
                        // The column before the match is the one saved, since widening it is what
                        // moves the match. With spacings of 1 and 1 and a time of 2, column 2
                        // matches and column 1 is saved; a match at column 0 saves the start
                        // space. A layer without a match is left alone.
                        if (std::abs(at - time) < kAlignmentTolerance) {
                            drag.SavedOffsets.push_back({staff, layer, j - 1, bar.GetFineOffset(j - 1)});
                            break;
                        }
                        at += bar.GetColumnSpacing(j);
                    }
                }
            }
        }
        // Every offset concerned stays within the bar's limits.
        float low = -std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::max();
        for (const MouseDragState::SavedOffset& saved : drag.SavedOffsets) {
            // Both bounds come from solving for the displacement. A column needs saved + d within
            // plus or minus the maximum, so d lies between -(maximum + saved) and maximum - saved.
            // The start space needs saved - d * startScale in that range, which divides by the
            // scale instead. The negated caret column has the same bounds, as its range is
            // symmetric.
            const float a = (CBar::kMaxFineOffset + saved.offset) / (saved.column == -1 ? startScale : -1.0f);
            const float b = (saved.offset - CBar::kMaxFineOffset) / (saved.column == -1 ? startScale : -1.0f);
            low = std::max(low, std::min(a, b));
            high = std::min(high, std::max(a, b));
        }
        ConfineHorizontally(dc, low, high, dc.LPtoDP(p).y());
        MouseDrag.DragFirstMove = 0;
    }

    if (!BeginDragStep(UndoMode::CaretMeasure, EditCaret.Measure))
        return;
    // The offsets as the last accepted move left them, put back when a column gets too narrow.
    std::vector<int> before;
    const auto barOf = [&](const MouseDragState::SavedOffset& saved) -> CBar& {
        return section.BarAt(saved.staff, saved.layer, EditCaret.Measure);
    };
    // Kept as whole steps, not as floats, so that putting them back restores exactly what was
    // stored.
    for (const MouseDragState::SavedOffset& saved : drag.SavedOffsets)
        before.push_back(barOf(saved).GetFineOffsetSteps(saved.column));
    // In logical units here, unlike in DragBarLine: the column width is multiplied by the unit
    // below before it is compared.
    const float narrowest = float(kNarrowestColumn * std::abs(TabLinePitch));
    bool wide = true;
    for (const MouseDragState::SavedOffset& saved : drag.SavedOffsets) {
        CBar& bar = barOf(saved);
        const bool caretColumn = !drag.DragShiftHeld && saved.column == EditCaret.Column;
        // The caret column was saved with its sign turned. An offset of 0.5 is held as -0.5, and a
        // displacement of 0.25 gives -(-0.5 + 0.25) = 0.25. The column before it gains the same
        // 0.25, so the columns after them stay in place.
        const float value = caretColumn ? -(saved.offset + delta) : moved(saved, delta);
        bar.SetFineOffset(value, saved.column);
        const float width = saved.column == -1 ? bar.GetStartSpace(float(TabLinePitch))
                                               : bar.GetColumnWidth(saved.column) * float(unit);
        wide = wide && width > narrowest;
    }
    // One column that is too narrow undoes the move for all of them, so aligned columns stay
    // aligned. LastDragOffset is left as it was, and the next move is compared with the last
    // accepted one.
    if (!wide) {
        for (size_t i = 0; i < drag.SavedOffsets.size(); ++i)
            barOf(drag.SavedOffsets[i]).SetFineOffsetSteps(before[i], drag.SavedOffsets[i].column);
        return;
    }
    drag.LastDragOffset = delta;
    MarkModified();
    // A drag with Shift may have changed other staves and layers, a plain one only the caret bar;
    // the hint differs to match.
    UpdateAllViews(nullptr, drag.DragShiftHeld ? UpdateHint::CaretMeasure : UpdateHint::CaretLine, this);
    UpdateWindowNow();
}

void CVelmaroView::DragSpanHandle(QPoint p, DeviceContext& dc)
{
    if (!CurrentBar || !BeginDragStep(UndoMode::CaretMeasure, EditCaret.Measure))
        return;
    QRect redraw;
    CurrentBar->DragSpan(MouseDrag.DraggedSpan, NoteBox ? NoteBox->ArmedSpanKind() : 0, p.x(), p.y(),
                         ViewSpacingUnit.Unit, LinePitch, redraw);
    MarkModified();
    if (!redraw.isNull())
        RedrawNow(ToDevice(dc, ToDcRect(redraw)));
    m_caret->Hide();
    UpdateAllViews(this, UpdateHint::CaretMeasure, this);
    // A handle drag moves its reference point along, so the test at the top of OnMouseMove skips
    // repeats of the last position. The column and bar line drags leave DragPoint at the press.
    MouseDrag.DragPoint = p;
}

// Snaps the pointer to the end of a column and to a line or half pitch. It also moves
// EditCaret.Measure, CurrentBar and the selected layer to the measure under the pointer; DropSpan
// has to set them back to where the span starts.
std::optional<QPoint> CVelmaroView::SpanStrokeEnd(QPoint p)
{
    CPiece& section = *CurrentSection;
    const PageLine& line = *CurrentPageLine;
    // The measure under the pointer, and the glyph of its column under it.
    int i = std::max(line.LastMeasure - line.FirstMeasure, 0);
    // Walks back to the last measure that starts left of the pointer. With starts at 100, 500 and
    // 900, an x of 500 still belongs to the first measure, and a pointer left of all of them also
    // gives the first.
    while (i > 0 && line.MeasureStartX[size_t(i)] >= p.x())
        --i;
    section.SelectLayer(section.GetCurrentLayer());
    CBar* bar = section.SelectBar(line.FirstMeasure + i);
    if (!bar)
        return std::nullopt;
    EditCaret.Measure = line.FirstMeasure + i;
    CurrentBar = bar;
    const int unit = std::max(ViewSpacingUnit.Unit, 1);
    // Starts one pitch early, so a column counts from a pitch before its cell. That pitch, the 1.5
    // added below and the half that DrawSpanStroke takes off cancel out. With a measure start of
    // 100, start space and pitch of 60 and a first column of 100, the end drawn is 260, where the
    // next column begins.
    double x = line.MeasureStartX[size_t(i)] + bar->GetStartSpace(float(TabLinePitch)) - TabLinePitch;
    for (int column = i == 0 ? std::max(line.FirstColumn[size_t(EditCaret.Staff)], 0) : 0;
         column <= bar->GetLastColumn() && x <= p.x(); ++column)
        x += bar->GetColumnWidth(column) * unit;
    x += kSpanEndColumnShift * TabLinePitch;

    const int pitch = std::abs(LinePitch);
    int y = 0;
    // Tablature snaps to a whole line, with the Italian format passed on; staff notation snaps to
    // half pitches, so both lines and spaces can be reached.
    if (section.GetStaffKind(EditCaret.Staff) == StaffAttributes::Tablature) {
        const bool italian = TabFormat::Base(section.tabFormat) == TabFormat::Italian;
        y = CaretHitTest::TablatureLine(p.y(), CaretStaffY, pitch, italian).y;
    } else {
        y = CaretHitTest::SnapToHalfPitch(p.y(), CaretStaffY, pitch);
    }
    return QPoint(int(x), y);
}

void CVelmaroView::DrawSpanStroke(QPoint p, DeviceContext& dc)
{
    const int kind = NoteBox->ArmedSpanKind();
    const bool oneStaff = CurrentSection->GetStaffCount() == 1;
    // Logical y grows upward and LinePitch is negative, so the upper bound is the test with "less
    // than or equal". A pointer outside leaves DragEnd as the last move inside set it, and a
    // release there uses that end.
    const bool inside = p.x() >= OriginX && p.x() <= PageRightX
                        && (oneStaff ? p.y() <= kTopMarginPitches * LinePitch && p.y() >= 2 * (CaretStaffY + LinePitch)
                                     : std::abs(p.y() - MouseDrag.DragPoint.y()) <= kSpanReachPitches * std::abs(LinePitch));
    if (!inside)
        return;
    const std::optional<QPoint> snapped = SpanStrokeEnd(p);
    if (!snapped)
        return;
    QPoint& end = MouseDrag.DragEnd;
    if (IsVerticalStroke(kind))
        end = QPoint(MouseDrag.DragPoint.x(), snapped->y() - LinePitch / 2);
    else if (IsHorizontalStroke(kind))
        end = QPoint(snapped->x() - TabLinePitch / 2, MouseDrag.DragPoint.y());
    else
        end = QPoint(snapped->x() - TabLinePitch / 2, snapped->y() - LinePitch / 2);
    if (HasControlOffsets(kind)) {
        // These kinds need both points: the snapped one as the anchor and the raw pointer as the
        // end. DropSpan turns the difference into control offsets. end refers to DragEnd itself,
        // so the anchor must be copied before the next line overwrites it.
        MouseDrag.DragEndAnchor = end;
        end = IsHorizontalStroke(kind) ? QPoint(p.x(), MouseDrag.DragPoint.y()) : p;
    }
    ShowRubberBand(dc);
}

void CVelmaroView::ShowRubberBand(DeviceContext& dc)
{
    const QRect before = ToQRect(MouseDrag.SpanDragRect);
    m_rubberBand = QLine(dc.LPtoDP(MouseDrag.DragPoint), dc.LPtoDP(MouseDrag.DragEnd));
    // Normalised because a stroke drawn leftward or upward would give an inverted rectangle. The
    // extra pixel on each side leaves room for the pen.
    const QRect now = QRect(m_rubberBand.p1(), m_rubberBand.p2()).normalized().adjusted(-1, -1, 1, 1);
    MouseDrag.SpanDragRect = ToDcRect(now);
    // The old area is repainted as well as the new one, or the previous line would stay on the
    // screen.
    viewport()->update(before);
    viewport()->update(now);
}

void CVelmaroView::HideRubberBand()
{
    viewport()->update(ToQRect(MouseDrag.SpanDragRect));
    MouseDrag.SpanDragRect = {};
    m_rubberBand = QLine();
}

void CVelmaroView::PaintRubberBand(QPainter& painter) const
{
    // QLine::isNull is true when both ends coincide, which covers a hidden band as well as a
    // stroke without length.
    if (!MouseDrag.SpanDragActive || m_rubberBand.isNull())
        return;
    const std::optional<DisplayColours> colours = ViewShell::Instance().Colours();
    painter.save();
    // A pen of width 0 is cosmetic in Qt: one pixel wide whatever the painter's scale.
    painter.setPen(QPen(colours ? colours->hiddenNote : kDefaultHiddenNoteColour, 0));
    painter.drawLine(m_rubberBand);
    painter.restore();
}

// Delivers the window's queued repaint at once. Without it, the repaint would wait for the event
// loop and the score could lag behind the pointer.
void CVelmaroView::UpdateWindowNow() { QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest); }

// ---- The release ----

bool CVelmaroView::BeginDragStep(UndoMode mode, int measure)
{
    // The first accepted move takes the snapshot and the later ones share it, so the whole drag is
    // undone as one step. Each caller asks before it changes the score and gives up the move if
    // the answer is false.
    if (m_dragStep)
        return true;
    const UndoSave save = TakeUndoSnapshot(mode, false, EditCaret.Section, measure);
    if (!save)
        return false;
    m_dragStep = save.token;
    return true;
}

void CVelmaroView::EndDragStep()
{
    // Each release comes through here, also after a plain click or a stroke that took no held
    // step.
    if (!m_dragStep)
        return;
    const UndoToken step = *m_dragStep;
    // The member is cleared before the step is closed, so the view no longer counts as being
    // inside a drag while EndHeldUndoStep runs.
    m_dragStep.reset();
    EndHeldUndoStep(step);
}

void CVelmaroView::OnLButtonUp(Qt::KeyboardModifiers, QPoint point)
{
    // Comes before the early returns below, so a held undo step is closed even when the release
    // has nothing else to do.
    EndDragStep();
    MouseDragState& drag = MouseDragState::Shared();
    // The confinement is applied to this last point before it is dropped; the next drag sets its
    // own on its first move.
    const QPoint confined = drag.Confined(point);
    drag.Confinement.reset();
    if (LyricsEditor || !CurrentSection || !CurrentPageLine)
        return;
    KillTimer(TIMER_DRAG_HOVER);
    KillTimer(TIMER_PRESS_HOLD);
    const std::unique_ptr<InformationContext> dc = ClientDC();
    if (PageMode)
        ResetCaretRect();
    const QPoint p = dc->DPtoLP(confined);

    MouseDrag.ColumnDragActive = 0;
    if (MouseDrag.BarLineDragActive) {
        MouseDrag.BarLineDragActive = 0;
        MouseDrag.DragFirstMove = 0;
        // The bar line drag left CurrentBar on the measure before the line. The caret goes to the
        // first column of its own measure and its bar is selected again.
        EditCaret.Column = 0;
        SelectCaretBar();
        UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    }
    // Copied before it is cleared, because the fingering branch below still has to know the mode.
    const int dragMode = MouseDrag.DragMode;
    if (MouseDrag.DragMode) {
        MouseDrag.DragMode = 0;
        viewport()->unsetCursor();
    }
    // A handle drag has already changed the span during the moves, so the release just ends it and
    // returns before the code that would add a new one.
    if (MouseDrag.DraggedSpan != -1) {
        MouseDrag.DraggedSpan = -1;
        MouseDrag.SpanDragActive = 0;
        UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
        return;
    }
    bool spanDropped = false;
    // Taken and cleared in one go, so the same mark cannot be dropped again by a later release.
    if (const std::optional<TakenMark> mark = std::exchange(MouseDrag.MarkTaken, std::nullopt)) {
        DropTakenMark(*mark, p - dc->DPtoLP(MouseDrag.MarkPressPixel),
                      !MarkReleasedInPlace(point - MouseDrag.PointerShift));
    } else if (!NoteBox) {
        MouseDrag.SpanDragActive = 0;
    } else {
        const quint32 code = NoteBox->ArmedNoteCode();
        const int kind = NoteBox->ArmedSpanKind();
        // An armed span kind counts only when no note code competes with it; the code for removing
        // a fingering is treated as none. The eraser does nothing on release.
        if ((code == 0 || code == NoteAttributeCode::RemoveFingering) && kind != 0 && kind != SpanKind::Eraser)
            spanDropped = DropSpan(kind, *dc);
        else if (code != 0 && code != NoteAttributeCode::RemoveFingering)
            DropFingering(code, dragMode == 1, dragMode == 1 && MarkReleasedInPlace(point - MouseDrag.PointerShift), p);
    }
    if (spanDropped) {
        UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
        // DropSpan may have moved the caret, as it does for a tuplet, so the click position is
        // brought in line with it.
        MouseDrag.ClickColumn = EditCaret.Column;
        MouseDrag.ClickLine = EditCaret.Line;
    }
    HideRubberBand();
    MouseDrag.SpanDragActive = 0;
    MouseDrag.DragPoint = QPoint();
    // The point (0, 0) means that no stroke was drawn; DropSpan tests for it, so an end left over
    // from this stroke would be taken for a new one.
    MouseDrag.DragEnd = QPoint();
    m_caret->SetPos(dc->LPtoDP(CaretPos));
    m_caret->Show();
}

// Walks right from the caret column and counts each column whose middle lies left of the stroke's
// end. With columns 100 wide from x = 0 and an end at 160, the first two count and the third does
// not. For the kinds with control offsets it also moves the end anchor to where the count stopped.
int CVelmaroView::CountSpannedColumns(int kind)
{
    CPiece& section = *CurrentSection;
    const PageLine& line = *CurrentPageLine;
    const int unit = std::max(ViewSpacingUnit.Unit, 1);
    int measure = EditCaret.Measure;
    const CBar* bar = CurrentBar;
    int column = EditCaret.Column;
    double x = MouseDrag.DragAnchor.x();
    const int endX = MouseDrag.DragEnd.x();
    if (HasControlOffsets(kind)) {
        // Adjustable spans count from where their end was snapped, and only past their first column.
        if (bar->GetLastColumn() < column || endX < x + bar->GetColumnWidth(column) * unit + 0.5 * TabLinePitch) {
            // The end has to clear the first column by half a pitch: from x = 0 with a width of
            // 100 and a pitch of 60, anything short of 130 counts as none. The anchor is still
            // set, because the control offsets are measured from it.
            MouseDrag.DragEndAnchor.setX(int(x) + LinePitch / 2);
            return 0;
        }
    }
    int count = 0;
    // A span ends with its system at the latest, and the section may have fewer measures than the
    // line's last index says.
    const int lastMeasure = std::min(line.LastMeasure, section.GetLastBarIndex());
    for (;;) {
        if (column > bar->GetLastColumn()) {
            if (++measure > lastMeasure)
                break;
            bar = &section.BarAt(EditCaret.Staff, section.GetCurrentLayer(), measure);
            // Read afresh from the page line for each measure, since the column widths added so
            // far do not include the next start space. A bar without columns is passed over by the
            // test above.
            x = line.MeasureX(measure) + bar->GetStartSpace(float(TabLinePitch));
            column = 0;
            continue;
        }
        const double width = bar->GetColumnWidth(column) * unit;
        if (endX - width / 2 <= x)
            break;
        ++count;
        x += width;
        ++column;
    }
    if (HasControlOffsets(kind))
        MouseDrag.DragEndAnchor.setX(int(x) + LinePitch / 2);
    return count;
}

// Brings the stroke into left-to-right order, counts its columns, then applies the rules that
// refuse it, and only after that takes the undo snapshot. A stroke refused by those rules thus
// leaves the score and the history alone. True means that a span was added.
bool CVelmaroView::DropSpan(int kind, DeviceContext& dc)
{
    CPiece& section = *CurrentSection;
    // Without a stroke, only the kinds from FirstKeptWithColumn on, tools apart, can still be
    // placed.
    if (MouseDrag.DragEnd == QPoint() && (kind < SpanKind::FirstKeptWithColumn || IsTool(kind)))
        return false;
    HideRubberBand();
    // Released before the press-and-hold timer, or with no height where one is needed: nothing is
    // added, and the undo history stays as it was.
    if (!MouseDrag.SpanDragActive || (MouseDrag.DragEnd.y() == 0 && !SpanKind::IsNumberedLine(kind)))
        return false;
    // A circled number or barré sign placed by holding the press without a stroke ends where it
    // starts.
    if (MouseDrag.DragEnd == QPoint()) {
        MouseDrag.DragEnd = MouseDrag.DragPoint;
        MouseDrag.DragEndAnchor = MouseDrag.DragAnchor;
    }
    const bool tablature = section.GetStaffKind(EditCaret.Staff) == StaffAttributes::Tablature;
    if (MouseDrag.DragEnd.x() < MouseDrag.DragPoint.x()) {
        // Drawn leftward: the span is stored from its left end.
        const QPoint start = MouseDrag.DragPoint;
        const QPoint startAnchor = MouseDrag.DragAnchor;
        const QPoint end = MouseDrag.DragEnd;
        const QPoint endAnchor = MouseDrag.DragEndAnchor;
        if (!PlaceCaretAt(dc.LPtoDP(end), dc))
            return false;
        const std::optional<QPoint> snapped = SpanStrokeEnd(dc.DPtoLP(dc.LPtoDP(end)));
        // SpanStrokeEnd has just set the caret measure by its own snapping, so the clicked measure
        // is put back before the bar is selected.
        EditCaret.Measure = MouseDrag.ClickMeasure;
        SelectCaretBar();
        if (HasControlOffsets(kind)) {
            MouseDrag.DragPoint = end;
            MouseDrag.DragAnchor = endAnchor;
        } else {
            MouseDrag.DragAnchor = snapped ? *snapped : end;
            MouseDrag.DragPoint = MouseDrag.DragAnchor;
        }
        MouseDrag.DragEnd = start;
        MouseDrag.DragEndAnchor = startAnchor;
    } else {
        // The moves left the caret and CurrentBar at the end of the stroke; the span starts at the
        // press, so both return there.
        EditCaret.Measure = MouseDrag.ClickMeasure;
        EditCaret.Column = MouseDrag.ClickColumn;
        SelectCaretBar();
    }
    // CountSpannedColumns uses CurrentBar unchecked, so this test must come first.
    if (!CurrentBar)
        return false;
    const int count = CountSpannedColumns(kind);
    const int startColumn = MouseDrag.ClickColumn;
    const int startLine = MouseDrag.ClickLine;
    // A tuplet has to fit in its bar. If the last column is 4, a start at 1 with a count of 3
    // passes and a start at 2 is refused.
    if (SpanKind::IsTuplet(kind) && startColumn + count > CurrentBar->GetLastColumn())
        return false;
    const bool verticalKind = kind == SpanKind::Arc || kind == SpanKind::Line || SpanKind::IsChordBracket(kind);
    if (tablature && count == 0 && !verticalKind)
        return false;
    const bool staysOnRhythmLine = (kind == SpanKind::Slur || kind == SpanKind::SlurOtherSide)
                                   && MouseDrag.DragEnd.y() == MouseDrag.DragPoint.y();
    if (tablature && startLine == 0 && !staysOnRhythmLine && !SpanKind::IsChordBracket(kind))
        return false;

    int offsets[4] = {0, 0, 0, 0};
    if (HasControlOffsets(kind)) {
        const int scale = tablature ? kTabControlScale : kStaffControlScale;
        const int pitch = std::max(std::abs(LinePitch), 1);
        // The order is start x, start y, end x, end y. On tablature with a pitch of 40, a start 20
        // units right of its anchor gives 20 * 14 / 40 = 7.
        offsets[0] = MulDiv(MouseDrag.DragPoint.x() - MouseDrag.DragAnchor.x(), scale, pitch);
        offsets[1] = MulDiv(MouseDrag.DragPoint.y() - MouseDrag.DragAnchor.y(), scale, pitch);
        offsets[2] = MulDiv(MouseDrag.DragEnd.x() - MouseDrag.DragEndAnchor.x(), scale, pitch);
        offsets[3] = MulDiv(MouseDrag.DragEnd.y() - MouseDrag.DragEndAnchor.y(), scale, pitch);
        // The distances are now held in the offsets, so both ends fall back to their anchors and
        // the line delta below is taken from snapped points. Done earlier, this would make all
        // four offsets 0.
        MouseDrag.DragPoint = MouseDrag.DragAnchor;
        MouseDrag.DragEnd = MouseDrag.DragEndAnchor;
    }
    // A step is a whole line on tablature and half a pitch in staff notation. It is the divisor
    // for both deltas, hence the test for 0.
    const double lineHeight = tablature ? LinePitch : LinePitch / 2.0;
    if (lineHeight == 0)
        return false;
    if (SpanKind::IsChordBracket(kind) && MouseDrag.DragEnd.y() > MouseDrag.DragPoint.y()) {
        // Drawn upward: the bracket starts at its top.
        std::swap(MouseDrag.DragPoint, MouseDrag.DragEnd);
        if (!PlaceCaretAt(dc.LPtoDP(MouseDrag.DragPoint - QPoint(std::abs(LinePitch) / 2, std::abs(LinePitch) / 2)), dc))
            return false;
    }
    // The extra 5 percent keeps a slightly short stroke from losing a line to truncation. With a
    // LinePitch of -40 on tablature, an end 77 units lower gives 2.02, so 2; without the factor,
    // as for the copies below, 1.925 gives 1.
    const int delta = int((MouseDrag.DragEnd.y() - MouseDrag.DragPoint.y()) * kDeltaScale / lineHeight);
    const int copyDelta = int((MouseDrag.DragEnd.y() - MouseDrag.DragPoint.y()) / lineHeight);

    // Measured before the span is added, for the comparison of widths at the end.
    const float widthBefore = MeasureWidth(*CurrentBar);
    const UndoSave save = SaveUndoState(UndoMode::CaretMeasure, false);
    if (!save)
        return false;
    const int lineOrder = section.tabFormat;
    // The click column and line are read again here instead of using startColumn and startLine,
    // because the chord bracket case may have called PlaceCaretAt since those were copied.
    if (!CurrentBar->AddSpan(MouseDrag.ClickColumn, MouseDrag.ClickLine, count, delta, kind, lineOrder, offsets[0],
                             offsets[1], offsets[2], offsets[3])) {
        // If the bar refuses the span, the snapshot is dropped and no empty undo step remains. The
        // redo history is cleared only after this point, so a refusal keeps it.
        DropUndoState(save.token);
        return false;
    }
    ClearRedo();
    const int column = MouseDrag.ClickColumn;
    const int position = MouseDrag.ClickLine;
    // Layers reached here get the same span at the same column, but with the unscaled delta and
    // without control offsets.
    ForEachHiddenRestLayer(column, [&](CBar& bar) {
        bar.AddSpan(column, position, count, copyDelta, kind, lineOrder, 0, 0, 0, 0);
    });
    if (SpanKind::IsTuplet(kind)) {
        RebeamTuplet(kind);
        FormatMeasures(EditCaret.Measure, -1);
        EditCaret.Column = std::max(EditCaret.Column - 1, 0);
        SelectCaretBar();
        KeepCaretMeasureInSight();
    }
    // A last measure that was 400 wide must fall below 396 to count as narrower; smaller
    // differences leave the fixed break alone.
    if (PageMode && EditCaret.Measure == section.GetLastBarIndex() && CurrentBar
        && MeasureWidth(*CurrentBar) < widthBefore * kNarrowerRatio)
        section.lastFixedBreak = EditCaret.Measure - 1;
    MarkModified();
    return true;
}

// Puts the armed code on the note at the caret and then places its mark. When markKept is set,
// only the code changes and the stored position stays, as when an existing mark is clicked without
// being moved.
void CVelmaroView::DropFingering(quint32 code, bool markMoved, bool markKept, QPoint releasePoint)
{
    CPiece& section = *CurrentSection;
    const int line = EditCaret.Line;
    const QPoint dragPoint = MouseDrag.DragPoint;
    // The offset runs from the mark back to the press point in tenths of LinePitch, and Qt's point
    // division rounds. With a LinePitch of -60 the default tablature mark is at x - 40, so 40 * 10
    // / -60 is stored as -7.
    const auto offsetOf = [&](QPoint mark) { return (dragPoint - mark) * kOffsetTenths / LinePitch; };
    if (section.GetStaffKind(EditCaret.Staff) == StaffAttributes::Tablature) {
        quint8 character = BarColumn::kBlank;
        quint32 flags = 0;
        const int format = section.tabFormat;
        if (!CurrentBar || line == 0 || !CurrentBar->ReadTabNote(line, character, flags, format)
            || character == BarColumn::kBlank || !(code & NF::LeftHandFingering))
            return;
        const bool hadMark = flags & NF::LeftHandFingering;
        const QPoint mark = hadMark ? releasePoint
                                    : QPoint(dragPoint.x() + kTabMarkRight * LinePitch / kTabMarkRightDivisor,
                                             section.lettersOnSpaces ? dragPoint.y() : dragPoint.y() - LinePitch / 2);
        // The old fingering bits are cleared before the new ones go in, or the two numbers would
        // merge; the note's other flags are kept.
        const quint32 changed = (flags & ~NF::LeftHandFingering) | code;
        ChangeNoteSigns(UndoMode::CaretMeasure, [&] {
            if (!CurrentBar->PutNote(line, -1, changed, format))
                return false;
            if (markKept)
                return true;
            const QPoint offset = offsetOf(mark);
            CurrentBar->SetFingeringPos(line, offset.x(), offset.y(), format);
            return true;
        });
        return;
    }

    const std::optional<StaffNoteHit> note = FindCaretStaffNote();
    if (!note)
        return;
    const bool leftHand = code & NF::FirstFingeringMask;
    // Staff notation keeps a fingering for each hand. Only the bits of the hand in the code are
    // replaced, and the position goes to that hand's own setter below.
    const quint32 handMask = leftHand ? NF::FirstFingeringMask : NF::SecondFingeringMask;
    QPoint mark = markMoved ? releasePoint
                            : QPoint(dragPoint.x() + LinePitch,
                                     line % 2 == 0 ? dragPoint.y() - LinePitch / 2 : dragPoint.y());
    const quint32 changed = (note->flags & ~handMask) | (code & handMask);
    ChangeNoteSigns(UndoMode::CaretMeasure, [&] {
        if (!PutStaffNoteFlags(*note, changed))
            return false;
        if (markKept)
            return true;
        // A note displaced in its chord takes its mark along, the other way from the press's square.
        mark.rx() -= DisplacementShift(note->flags);
        const QPoint offset = offsetOf(mark);
        if (leftHand)
            note->bar->SetFingeringPos(note->slot, offset.x(), offset.y(), 0);
        else
            note->bar->SetSecondFingeringPos(note->slot, offset.x(), offset.y());
        return true;
    });
    SelectCaretBar();
}

// Puts back a mark picked up by the press, with its code and its new offset. The offset is derived
// from the one it had, so the mark does not jump to the pointer.
void CVelmaroView::DropTakenMark(const TakenMark& mark, QPoint movedBy, bool moved)
{
    CPiece& section = *CurrentSection;
    CBar& bar = *mark.bar;
    // The reads below name a note but no column, so the bar's current column has to be set first.
    bar.SetCurrentColumn(EditCaret.Column);
    const bool tablature = section.GetStaffKind(EditCaret.Staff) == StaffAttributes::Tablature;
    const int format = section.tabFormat;
    quint8 character = BarColumn::kBlank;
    quint32 flags = 0;
    if (tablature) {
        if (!bar.ReadTabNote(mark.note, character, flags, format))
            return;
    } else {
        bar.GetStaffNote(mark.note, character, flags, mark.clef);
    }
    const quint32 hand = tablature ? NF::LeftHandFingering : mark.rightHand ? NF::SecondFingeringMask : NF::FirstFingeringMask;
    const quint32 changed = (flags & ~hand) | (mark.code & hand);
    // The mark moves as far as the pointer did: its offset is in tenths of the line pitch, and
    // grows the other way from the drawing's coordinates.
    const QPointF by = QPointF(movedBy) * kOffsetTenths / LinePitch;
    // With a LinePitch of -40, a pointer moved 20 units right gives 20 * 10 / -40 = -5, and an x
    // offset of 3 becomes 8. The fraction is kept until this rounding. A mark that was not moved
    // keeps its offset exactly.
    const QPoint offset = moved ? mark.offset - QPoint(int(std::lround(by.x())), int(std::lround(by.y()))) : mark.offset;
    // A click that changes neither the code nor the place ends here, before ChangeNoteSigns is
    // called.
    if (changed == flags && offset == mark.offset)
        return;
    ChangeNoteSigns(UndoMode::CaretMeasure, [&] {
        bar.SetCurrentColumn(EditCaret.Column);
        // The position is set only once the note has been accepted, and failure of either call is
        // passed on as the result.
        if (tablature)
            return bar.PutNote(mark.note, -1, changed, format) && bar.SetFingeringPos(mark.note, offset.x(), offset.y(), format);
        if (!PutStaffNoteFlags({&bar, mark.layer, mark.note, mark.clef, flags}, changed))
            return false;
        return mark.rightHand ? bar.SetSecondFingeringPos(mark.note, offset.x(), offset.y())
                              : bar.SetFingeringPos(mark.note, offset.x(), offset.y(), 0);
    });
    SelectCaretBar();
}
