// The mouse on the edit view: the window's mouse events, and what a press of the left button
// does: it places the caret, grabs a bar line, grows the selection with Ctrl, erases a span, arms
// the drawing of a span or the drag of a column, grabs a span's handle, or puts a note sign on the
// note under it. The right button and the double click are here too.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/note-attributes/NoteAttributeCodes.h"
#include "model/sections/BeatTables.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/tablature/TabRhythmFill.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/Profile.h"
#include "platform/services/ReportedCall.h"
#include "platform/gui/device-context/InformationContext.h"
#include "render/layout/MeasureDrawingRules.h"
#include "view/UpdateHint.h"
#include "view/ViewProfile.h"
#include "view/input/BarLineHitTest.h"
#include "view/input/CaretHitTest.h"
#include "view/input/MouseDragState.h"
#include "view/input/ViewCaret.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace NF = NoteFlags;

namespace {
// The armed note signs of the Note Attributes box. Tablature: the right-hand fingerings act at
// the press, the marks (left-hand fingerings) are placed at the release and may be dragged. Staff
// notation: a left-hand or right-hand fingering, and the bits that clearing removes.
constexpr quint32 kStaffFingerings = NF::FirstFingeringMask | NF::SecondFingeringMask;
// The slots of a staff column that hold no note of their own: placeholders and rests.
constexpr quint32 kNoNoteSlot = NF::Placeholder | NF::Rest;
// A staff note displaced sideways in its chord.
constexpr quint32 kDisplacedRight = 0x200000;
constexpr quint32 kDisplacedLeft = 0x400000;
// A fingering mark may be dragged this many line pitches around its note: tablature, staff notation.
constexpr int kTabMarkReach = 2;
constexpr int kStaffMarkReach = 10;
// The mark offsets are stored in tenths of a line pitch.
constexpr int kOffsetTenths = 10;
// Staff notation: the displaced note's marks move by a pitch / 1.5, by 1.4 times that in style 3.
constexpr double kDisplacementDivisor = 1.5;
constexpr double kStyle3Displacement = 1.4;
constexpr int kStyle2 = 2;
constexpr int kStyle3 = 3;
// The spans whose start snaps to the line or step under the press: slurs and tuplets.
bool SnapsToLine(int kind)
{
    return kind == SpanKind::Slur || kind == SpanKind::SlurOtherSide || SpanKind::IsTuplet(kind);
}
// Kinds that edit spans instead of drawing one: the handle and curvature tools.
bool IsHandleTool(int kind) { return kind == SpanKind::HandleTool || kind == SpanKind::CurvatureTool; }
} // namespace

// ---- The window's mouse events ----

void CVelmaroView::mousePressEvent(QMouseEvent* event)
{
    RunReported([&] {
        const QPoint point = event->position().toPoint();
        m_lastPointer = point;
        if (event->button() == Qt::LeftButton)
            OnLButtonDown(event->modifiers(), point);
        else if (event->button() == Qt::RightButton)
            OnRButtonDown(event->modifiers(), point);
    });
}

void CVelmaroView::mouseMoveEvent(QMouseEvent* event)
{
    RunReported([&] {
        m_lastPointer = event->position().toPoint();
        OnMouseMove(event->modifiers(), m_lastPointer + MouseDrag.PointerShift);
    });
}

void CVelmaroView::mouseReleaseEvent(QMouseEvent* event)
{
    RunReported([&] {
        m_lastPointer = event->position().toPoint();
        if (event->button() == Qt::LeftButton)
            OnLButtonUp(event->modifiers(), m_lastPointer + MouseDrag.PointerShift);
    });
}

void CVelmaroView::mouseDoubleClickEvent(QMouseEvent* event)
{
    RunReported([&] {
        m_lastPointer = event->position().toPoint();
        if (event->button() == Qt::LeftButton)
            OnLButtonDblClk(event->modifiers(), m_lastPointer);
    });
}

// ---- The double click and the right button ----

void CVelmaroView::OnLButtonDblClk(Qt::KeyboardModifiers modifiers, QPoint)
{
    if (modifiers != Qt::NoModifier)
        return;
    const int command =
        ViewProfile::Read(ViewProfile::kDoubleClickCommand, 0);
    if (command != 0)
        RunIfEnabled(command);
}

void CVelmaroView::OnRButtonDown(Qt::KeyboardModifiers modifiers, QPoint point)
{
    if (!DisplacementMode || !Document || !CurrentSection)
        return;
    const std::unique_ptr<InformationContext> dc = ClientDC();
    if (PageMode)
        ResetCaretRect();
    DisplaceMeasure(false, modifiers & Qt::ShiftModifier, dc->DPtoLP(point));
}

// ---- The left button's press ----

void CVelmaroView::OnLButtonDown(Qt::KeyboardModifiers modifiers, QPoint point)
{
    // A drag whose release never came ends here.
    EndDragStep();
    if (LyricsEditor || !Document || !CurrentSection || !IsLaidOut() || (PageMode && PageLineTable.LineCount == 0))
        return;
    MouseDrag.DraggedSpan = -1;
    MouseDrag.PointerShift = QPoint();
    MouseDrag.MarkTaken.reset();
    MouseDragState::Shared().Reset();
    const std::unique_ptr<InformationContext> dc = ClientDC();
    if (PageMode)
        ResetCaretRect();
    const QPoint p = dc->DPtoLP(point);
    if (DisplacementMode) {
        DisplaceMeasure(true, modifiers & Qt::ShiftModifier, p);
        return;
    }
    if (!PlaceCaretAt(point, *dc))
        return;

    const int armedSpan = NoteBox ? NoteBox->ArmedSpanKind() : 0;
    // The ink of a fingering mark is taken before the bar line it may stand near.
    const bool onMark = armedSpan == 0 && !(modifiers & Qt::ControlModifier) && ShownFingerings().At(point);
    if (armedSpan == 0 && !onMark && GrabBarLine(p, *dc))
        return;
    setFocus();

    ::MeasureSelection& selection = MeasureSelection;
    if (modifiers & Qt::ControlModifier) {
        if (selection.IsEmpty()) {
            selection.FirstMeasure = selection.LastMeasure = EditCaret.Measure;
            selection.FirstStaff = selection.LastStaff = EditCaret.Staff;
        } else {
            selection.LastMeasure = EditCaret.Measure;
            selection.LastStaff = EditCaret.Staff;
            selection.FirstMeasure = std::min(selection.FirstMeasure, selection.LastMeasure);
            selection.FirstStaff = std::min(selection.FirstStaff, selection.LastStaff);
        }
        UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
        return;
    }
    if (!selection.IsEmpty() || selection.Column != -1) {
        selection.Clear();
        UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    }
    SelectCaretBar();
    if (onMark && TakeFingeringMark(point))
        return;

    if (NoteBox) {
        if (armedSpan == SpanKind::Eraser) {
            EraseSpanAt(p);
            return;
        }
        if (armedSpan != 0 && !IsHandleTool(armedSpan)) {
            ArmSpanDrawing(armedSpan, p);
            return;
        }
        MouseDrag.DragAnchor = MouseDrag.DragPoint;
        if (IsHandleTool(armedSpan)) {
            if (!HitSpanHandle(p, LinePitch, armedSpan)) {
                if (NoteAtCaretLine())
                    SetTimer(TIMER_DRAG_HOVER, kDragHoverDelay);
                return;
            }
        }
        m_caret->Hide();
        if (MouseDrag.DraggedSpan != -1) {
            // The pointer goes onto the handle, where the drag starts from.
            MovePointerTo(dc->LPtoDP(m_spanHandle));
            MouseDrag.SpanDragActive = 1;
            return;
        }
        const quint32 code = NoteBox->ArmedNoteCode();
        if (code != 0) {
            ApplyNoteSignAtPress(code, p);
            return;
        }
    }
    if (NoteAtCaretLine())
        SetTimer(TIMER_DRAG_HOVER, kDragHoverDelay);
}

bool CVelmaroView::GrabBarLine(QPoint p, DeviceContext& dc)
{
    // Page editing mode tests every printed line of the page, scroll mode the window's line.
    const int lines = PageMode ? PageLineTable.LineCount : 1;
    if (!HitBarLine(PageLineTable, lines, p, std::abs(StaffLinePitch) / 2, CurrentSection->brokenBarLines != 0))
        return false;
    const PageLine& line = *CurrentPageLine;
    const int tolerance = std::abs(StaffLinePitch) / 2;
    const auto near = [&](int x) { return std::abs(p.x() - x) < tolerance; };
    const int lastMeasure = CurrentSection->GetLastBarIndex();
    if (near(line.BarLineX[0])) {
        // The start of a line: only the section's first system has its start space dragged.
        if (line.FirstMeasure != 0)
            return true;
        EditCaret.Measure = 0;
        EditCaret.Column = std::max(line.FirstColumn[size_t(EditCaret.Staff)], 0);
        SelectCaretBar();
        if (CurrentBar)
            CaretPos.setX(line.MeasureX(0) + int(CurrentBar->GetStartSpace(float(TabLinePitch)) + 0.5 * TabLinePitch));
        m_caret->SetPos(dc.LPtoDP(CaretPos));
        m_caret->Show();
        MouseDrag.DragPoint = p;
        MouseDrag.BarLineDragActive = MouseDrag.DragFirstMove = 1;
        return true;
    }
    if (EditCaret.Measure == lastMeasure)
        return false;
    // The bar line ending the caret measure is dragged from the next measure: it is the opening
    // bar line of the caret measure then, and the last column of the measure before it widens.
    if (near(line.BarLineX[size_t(EditCaret.Measure + 1 - line.FirstMeasure)]))
        ++EditCaret.Measure;
    EditCaret.Column = 0;
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    CurrentBar = CurrentSection->SelectBar(std::max(EditCaret.Measure - 1, 0));
    if (CurrentBar && CurrentBar->GetColumnCount() > 0) {
        MouseDrag.DragPoint.setX(line.BarLineX[size_t(EditCaret.Measure - line.FirstMeasure)]);
        MouseDrag.BarLineDragActive = MouseDrag.DragFirstMove = 1;
    } else {
        SelectCaretBar();
    }
    return true;
}

bool CVelmaroView::NoteAtCaretLine() const
{
    if (!CurrentBar)
        return false;
    if (CurrentSection->GetStaffKind(EditCaret.Staff) == StaffAttributes::Tablature) {
        quint8 character = BarColumn::kBlank;
        quint32 flags = 0;
        return CurrentBar->ReadTabNote(EditCaret.Line, character, flags, CurrentSection->tabFormat)
               && character != BarColumn::kBlank;
    }
    const int clef = ClefInForce(EditCaret.Measure);
    for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
        quint8 sign = 0;
        quint32 flags = 0;
        if (CurrentBar->GetStaffNote(slot, sign, flags, clef) == EditCaret.Line)
            return true;
    }
    return false;
}

bool CVelmaroView::HitSpanHandle(QPoint p, int lineSpacing, int armedKind)
{
    CPiece& section = *CurrentSection;
    const int staffOption = section.GetStaffOption(EditCaret.Staff);
    for (int measure = EditCaret.Measure; measure >= 0; --measure) {
        CBar* bar = section.SelectBar(measure);
        if (!bar)
            continue;
        const int hit = bar->HitTestSpan(p.x(), p.y(), m_spanHandle, lineSpacing, ViewSpacingUnit.Unit,
                                         section.tabFormat, staffOption, armedKind);
        if (hit == -1)
            continue;
        MouseDrag.DraggedSpan = hit;
        if (measure != EditCaret.Measure) {
            EditCaret.Measure = measure;
            EditCaret.Column = 0;
        }
        CurrentBar = bar;
        CurrentBar->SetCurrentColumn(EditCaret.Column);
        return true;
    }
    SelectCaretBar();
    return false;
}

void CVelmaroView::EraseSpanAt(QPoint p)
{
    CPiece& section = *CurrentSection;
    if (!HitSpanHandle(p, StaffLinePitch, SpanKind::Eraser)) {
        if (NoteAtCaretLine())
            SetTimer(TIMER_DRAG_HOVER, kDragHoverDelay);
        return;
    }
    const int lineOrder = section.tabFormat;
    int column = 0;
    int position = 0;
    const int kind = CurrentBar->GetSpan(MouseDrag.DraggedSpan, column, position, lineOrder);
    MouseDrag.DraggedSpan = -1;
    MouseDrag.ClickColumn = column;
    MouseDrag.ClickLine = position;
    const UndoSave save = SaveUndoState(UndoMode::SectionKeepCaret, false);
    if (!save)
        return;
    if (!CurrentBar->DeleteSpan(column, position, lineOrder, false)) {
        DropUndoState(save.token);
        return;
    }
    ClearRedo();
    // The copies of the span in the layers that hold hidden rests where it starts go with it.
    ForEachHiddenRestLayer(column, [&](CBar& bar) { bar.DeleteSpan(column, position, lineOrder, false); });
    if (SpanKind::IsTuplet(kind)) {
        RebeamTuplet(kind);
        FormatMeasures(EditCaret.Measure, -1);
        EditCaret.Column = std::max(EditCaret.Column - 1, 0);
        SelectCaretBar();
        if (PageMode && EditCaret.Measure == section.GetLastBarIndex())
            section.lastFixedBreak = EditCaret.Measure - 1;
        UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
        KeepCaretMeasureInSight();
    }
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
}

void CVelmaroView::ForEachHiddenRestLayer(int column, const std::function<void(CBar&)>& action)
{
    CPiece& section = *CurrentSection;
    const int staff = EditCaret.Staff;
    const int current = section.GetCurrentLayer();
    for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
        if (layer == current)
            continue;
        CBar& bar = section.BarAt(staff, layer, EditCaret.Measure);
        // A layer whose bar is shorter has no copy to take.
        if (column <= bar.GetLastColumn() && (bar.GetNoteFlags(column, 0) & NF::Placeholder))
            action(bar);
    }
}

void CVelmaroView::RebeamTuplet(int kind)
{
    CPiece& section = *CurrentSection;
    const int staff = EditCaret.Staff;
    const bool tablature = section.GetStaffKind(staff) == StaffAttributes::Tablature;
    if (!AutoRebeam || !SpanKind::IsTuplet(kind) || (tablature && !section.BeamsTablature()) || !CurrentBar
        || CurrentBar->GetColumnCount() == 0)
        return;
    const BarLayer& layer = section.Layer(staff, section.GetCurrentLayer());
    // The beams follow the signs: on tablature the chords written without one take the sign before.
    if (tablature)
        FillTabRhythm(layer, EditCaret.Measure, NF::BarLineMarks);
    const int beat = BeatTables::MeterBeatLengthInForce(layer, EditCaret.Measure);
    const int continuo = section.Staff(staff).type >> 4;
    const int rhythmOffset = tablature && section.rhythmicRelation != 0 ? 1 : 0;
    CurrentBar->RecomputeBeams(beat, continuo, rhythmOffset);
}

void CVelmaroView::KeepCaretMeasureInSight()
{
    PageLine& line = *CurrentPageLine;
    if (PageMode || EditCaret.Measure != line.LastMeasure
        || std::abs(PageRightX - CaretPos.x()) > 2 * ViewSpacingUnit.Unit)
        return;
    line.FirstMeasure = EditCaret.Measure;
    line.FirstColumnRef() = 0;
    RedrawAll();
}

void CVelmaroView::ArmSpanDrawing(int kind, QPoint p)
{
    SetTimer(TIMER_PRESS_HOLD, kPressHoldDelay);
    MouseDrag.DragAnchor = MouseDrag.DragPoint;
    if (!SnapsToLine(kind)) {
        MouseDrag.DragPoint = p;
        return;
    }
    MouseDrag.DragPoint.setX(p.x());
    const int pitch = std::abs(LinePitch);
    if (CurrentSection->GetStaffKind(EditCaret.Staff) == StaffAttributes::StaffNotation) {
        MouseDrag.DragPoint.setY(CaretHitTest::SnapToHalfPitch(p.y(), CaretStaffY, pitch));
        return;
    }
    // A tuplet is not started above the staff's rhythm signs.
    const bool italian = TabFormat::Base(CurrentSection->tabFormat) == TabFormat::Italian;
    if (kind == SpanKind::Tuplet && CaretHitTest::TablatureSearch(p.y(), CaretStaffY, pitch, italian) == -1)
        KillTimer(TIMER_PRESS_HOLD);
}

// ---- Note signs at the press ----

void CVelmaroView::ApplyNoteSignAtPress(quint32 code, QPoint p)
{
    CPiece& section = *CurrentSection;
    if (section.GetStaffKind(EditCaret.Staff) == StaffAttributes::Tablature) {
        quint8 character = BarColumn::kBlank;
        quint32 flags = 0;
        const int format = section.tabFormat;
        const int line = EditCaret.Line;
        if (line == 0 || !CurrentBar->ReadTabNote(line, character, flags, format) || character == BarColumn::kBlank)
            return;
        if ((code & NF::LeftHandFingering) && (flags & NF::LeftHandFingering)) {
            int dx = 0;
            int dy = 0;
            CurrentBar->GetFingeringPos(line, dx, dy, format);
            StartMarkDrag(p, kTabMarkReach, QPoint(dx, dy), 0);
            return;
        }
        quint32 changed = flags;
        if (code & NF::RightHandFingering)
            changed = (flags & ~NF::RightHandFingering) | code;
        else if (code == NoteAttributeCode::RemoveFingering)
            changed = flags & ~(NF::RightHandFingering | NF::LeftHandFingering);
        else
            return;
        ChangeNoteSigns(UndoMode::SectionKeepCaret, [&] { return CurrentBar->PutNote(line, -1, changed, format); });
        return;
    }

    const std::optional<StaffNoteHit> note = FindCaretStaffNote();
    if (!note)
        return;
    if (code == NoteAttributeCode::RemoveFingering) {
        ChangeNoteSigns(UndoMode::SectionKeepCaret,
                        [&] { return PutStaffNoteFlags(*note, note->flags & ~kStaffFingerings); });
        return;
    }
    const bool leftHand = (code & NF::FirstFingeringMask) && (note->flags & NF::FirstFingeringMask);
    const bool rightHand = (code & NF::SecondFingeringMask) && (note->flags & NF::SecondFingeringMask);
    if (!leftHand && !rightHand)
        return;
    int dx = 0;
    int dy = 0;
    note->bar->SetCurrentColumn(EditCaret.Column);
    if (leftHand)
        note->bar->GetFingeringPos(note->slot, dx, dy, 0);
    else
        note->bar->GetSecondFingeringPos(note->slot, dx, dy);
    StartMarkDrag(p, kStaffMarkReach, QPoint(dx, dy), DisplacementShift(note->flags));
}

int CVelmaroView::DisplacementShift(quint32 noteFlags) const
{
    const double pitch = std::abs(LinePitch);
    double shift = 0;
    if (CurrentSection->mensStyle == kStyle2)
        shift = pitch / kDisplacementDivisor;
    else if (CurrentSection->mensStyle == kStyle3)
        shift = pitch / kDisplacementDivisor * kStyle3Displacement;
    if (noteFlags & kDisplacedRight)
        return int(shift);
    if (noteFlags & kDisplacedLeft)
        return -int(shift);
    return 0;
}

void CVelmaroView::StartMarkDrag(QPoint p, int reach, QPoint offset, int shiftX)
{
    ConfineMarkDrag(reach, shiftX);
    // The pointer goes onto the mark: its offset is in tenths of the line pitch.
    const QPoint mark = p - offset * LinePitch / kOffsetTenths;
    MouseDrag.MarkPressPixel = m_lastPointer;
    MouseDrag.MarkPointerPixel = MouseDragState::Shared().Confined(ClientDC()->LPtoDP(mark));
    MovePointerTo(MouseDrag.MarkPointerPixel);
}

void CVelmaroView::ConfineMarkDrag(int reach, int shiftX)
{
    MouseDrag.DragMode = 1;
    viewport()->setCursor(Qt::CrossCursor);
    const std::unique_ptr<InformationContext> dc = ClientDC();
    const int pitch = std::abs(LinePitch);
    const QPoint centre = MouseDrag.DragPoint + QPoint(shiftX, 0);
    const QRect square = QRect(dc->LPtoDP(centre - QPoint(reach * pitch, -reach * pitch)),
                               dc->LPtoDP(centre + QPoint(reach * pitch, -reach * pitch)))
                             .normalized();
    // A mark that a file put farther away is still taken where it stands.
    MouseDragState::Shared().Confinement = square.united(QRect(m_lastPointer, QSize(1, 1))).intersected(viewport()->rect());
}

const DrawnFingerings& CVelmaroView::ShownFingerings() const
{
    return PageMode ? m_systemContent.ScreenOutput().fingerings : DrawnMarks;
}

bool CVelmaroView::TakeFingeringMark(QPoint pixel)
{
    const std::optional<DrawnFingering> drawn = ShownFingerings().At(pixel);
    if (!drawn)
        return false;
    CPiece& section = *CurrentSection;
    const int staff = EditCaret.Staff;
    const PageLine& line = *CurrentPageLine;
    // The mark's bar among the caret staff's measures of the line; a drawing older than an edit
    // may name a bar that is gone.
    const auto findBar = [&]() -> std::optional<std::pair<int, int>> {
        for (int measure = line.FirstMeasure; measure <= std::min(line.LastMeasure, section.GetLastBarIndex()); ++measure) {
            for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
                if (&section.BarAt(staff, layer, measure) == drawn->bar)
                    return std::pair(measure, layer);
            }
        }
        return std::nullopt;
    };
    const std::optional<std::pair<int, int>> found = findBar();
    if (!found)
        return false;
    const auto [measure, layer] = *found;
    CBar* bar = &section.BarAt(staff, layer, measure);
    if (drawn->column > bar->GetLastColumn())
        return false;
    TakenMark mark;
    mark.layer = layer;
    bar->SetCurrentColumn(drawn->column);
    mark.bar = bar;
    mark.note = drawn->note;
    mark.rightHand = drawn->rightHand;
    const bool tablature = section.GetStaffKind(staff) == StaffAttributes::Tablature;
    quint32 flags = 0;
    int caretLine = drawn->note;
    int dx = 0;
    int dy = 0;
    if (tablature) {
        quint8 character = BarColumn::kBlank;
        if (!bar->ReadTabNote(mark.note, character, flags, section.tabFormat))
            return false;
        bar->GetFingeringPos(mark.note, dx, dy, section.tabFormat);
    } else {
        mark.clef = MeasureDrawingRules::ClefInForce(section, staff, mark.layer, measure);
        quint8 sign = 0;
        caretLine = bar->GetStaffNote(mark.note, sign, flags, mark.clef);
        if (mark.rightHand)
            bar->GetSecondFingeringPos(mark.note, dx, dy);
        else
            bar->GetFingeringPos(mark.note, dx, dy, 0);
    }
    const quint32 hand = tablature ? NF::LeftHandFingering : mark.rightHand ? NF::SecondFingeringMask : NF::FirstFingeringMask;
    if (!(flags & hand))
        return false;
    // A mark shown off its stored place moves from where it shows.
    if (drawn->shownOffset) {
        dx = drawn->shownOffset->x();
        dy = drawn->shownOffset->y();
    }

    // The caret goes to the mark's note, as a press on the note would put it.
    EditCaret.Measure = measure;
    EditCaret.Column = drawn->column;
    EditCaret.Line = caretLine;
    SelectCaretBar();
    UpdateCaret();
    MouseDrag.ClickColumn = EditCaret.Column;
    MouseDrag.ClickLine = EditCaret.Line;
    MouseDrag.ClickMeasure = EditCaret.Measure;
    const int pitch = std::abs(LinePitch);
    MouseDrag.DragPoint = CaretPos + QPoint(pitch / 2, pitch / 2);
    MouseDrag.DragAnchor = MouseDrag.DragPoint;

    const quint32 armed = NoteBox ? NoteBox->ArmedNoteCode() : 0;
    if (armed != 0 && !(armed & hand)) {
        // A sign of the other hand, or the removal: the press acts on the note.
        ApplyNoteSignAtPress(armed, MouseDrag.DragPoint);
        return true;
    }
    m_caret->Hide();
    mark.code = armed != 0 ? armed : flags & hand;
    mark.armed = armed != 0;
    mark.offset = QPoint(dx, dy);
    MouseDrag.MarkTaken = mark;
    MouseDrag.MarkPressPixel = m_lastPointer;
    MouseDrag.MarkPointerPixel = m_lastPointer;
    ConfineMarkDrag(tablature ? kTabMarkReach : kStaffMarkReach, tablature ? 0 : DisplacementShift(flags));
    return true;
}

bool CVelmaroView::MarkReleasedInPlace(QPoint pixel) const
{
    // The pointer may have been put on the mark, or not (the platform refused, or the release was
    // on its way before the pointer moved): a release near either place is no drag.
    const int near = QGuiApplication::styleHints()->startDragDistance();
    return (pixel - MouseDrag.MarkPressPixel).manhattanLength() < near
           || (pixel - MouseDrag.MarkPointerPixel).manhattanLength() < near;
}

std::optional<CVelmaroView::StaffNoteHit> CVelmaroView::FindCaretStaffNote()
{
    CPiece& section = *CurrentSection;
    const int staff = EditCaret.Staff;
    const int current = section.GetCurrentLayer();
    const int lastLayer = section.Staff(staff).lastLayer;
    // The current layer first, then the others.
    for (int pass = -1; pass <= lastLayer; ++pass) {
        const int layer = pass == -1 ? current : pass;
        if (pass == current)
            continue;
        CBar& bar = section.BarAt(staff, layer, EditCaret.Measure);
        if (EditCaret.Column > bar.GetLastColumn())
            continue;
        bar.SetCurrentColumn(EditCaret.Column);
        const int clef = MeasureDrawingRules::ClefInForce(section, staff, layer, EditCaret.Measure);
        for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
            quint8 sign = 0;
            quint32 flags = 0;
            if (bar.GetStaffNote(slot, sign, flags, clef) == EditCaret.Line && !(flags & kNoNoteSlot))
                return StaffNoteHit{&bar, layer, slot, clef, flags};
        }
    }
    return std::nullopt;
}

bool CVelmaroView::ChangeNoteSigns(UndoMode mode, const std::function<bool()>& change)
{
    if (!RunUndoStep(mode, change))
        return false;
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::CaretLine, this);
    return true;
}

bool CVelmaroView::PutStaffNoteFlags(const StaffNoteHit& note, quint32 flags)
{
    note.bar->SetCurrentColumn(EditCaret.Column);
    return note.bar->PutNote(EditCaret.Line, -1, flags, note.clef);
}
