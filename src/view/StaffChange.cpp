// Making the caret's staff current: ChangeStaff brings the staff into the window (scroll mode) or
// scrolls the page to it, and shows the caret at the start of the caret measure on it.
#include "view/CVelmaroView.h"

#include "model/Piece.h"
#include "model/StaffAttributes.h"
#include "model/VelmaroDoc.h"
#include "platform/gui/InformationContext.h"
#include "platform/gui/PointerMover.h"
#include "render/MeasureDrawingRules.h"
#include "view/ViewMetrics.h"
#include "view/ViewShell.h"
#include "view/ViewStrings.h"

#include <QScrollBar>

#include <algorithm>

namespace {
// Tablature staves have the room of three pitches above them for their rhythm signs.
constexpr int kRhythmRoomPitches = 3;
// Page editing mode: ChangeStaff scrolls by half a page.
constexpr int kHalfPage = 2;
} // namespace

// The order matters. The caret's staff becomes current before its layer, bar and staff kind are
// read, and each view mode then settles CaretStaffY before the caret and the attribute boxes are
// updated. Without a section, or when SetCurrentStaff refuses the staff, the caret's column and
// line stay as they were.
void CVelmaroView::ChangeStaff()
{
    if (!CurrentSection || !SetCurrentStaff(EditCaret.Staff))
        return;
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    EditCaret.Column = 0;
    SelectCaretBar();
    const bool tablature = CurrentSection->GetCurrentStaffKind() == StaffAttributes::Tablature;
    EditCaret.Line = tablature ? EditCaret::kTablatureStartLine : 0;
    if (!PageMode) {
        if (!IsEmbedded())
            BringCaretStaffIntoWindow();
        // This must follow BringCaretStaffIntoWindow, because ScrollStaffTop measures from
        // FirstShownStaff, which that call may move.
        CaretStaffY = ScrollStaffTop(EditCaret.Staff);
    } else {
        const PageLine& line = *CurrentPageLine;
        const std::unique_ptr<InformationContext> dc = ClientDC();
        ResetCaretRect();
        CaretStaffY = line.StaffY(EditCaret.Staff);
        // A staff missing from the line's shown staves keeps its top as its bottom, so the range
        // to scroll to is still defined.
        int bottom = CaretStaffY;
        for (int v = 0; v < line.ShownStaves(); ++v) {
            if (line.StaffIndex[size_t(v)] == EditCaret.Staff)
                bottom = line.StaffBottomY[size_t(v)];
        }
        // The step must be at least 1, since the loops in ScrollPageLevelsIntoView would not
        // advance with 0. A page step of 600 gives 300.
        const int step = std::max(verticalScrollBar()->pageStep() / kHalfPage, 1);
        const int scrolled = ScrollPageLevelsIntoView(CaretStaffY - kScrollPitchesAbove * TabLinePitch,
                                                      bottom + kScrollPitchesBelow * TabLinePitch, step, *dc);
        // The pointer stays over the same point of the page.
        if (scrolled != 0)
            MovePointerTo(m_lastPointer + MouseDrag.PointerShift - QPoint(0, scrolled));
    }
    ShowStaffLayerCaption();
    UpdateCaret();
    if (!PageMode) {
        // In scroll mode the bar's value is a staff index. Its signals are blocked so that setting
        // it from the caret isn't taken for a scroll by the user.
        const QSignalBlocker blocker(verticalScrollBar());
        verticalScrollBar()->setValue(EditCaret.Staff);
    }
    RefreshAttributeBoxes();
}

void CVelmaroView::BringCaretStaffIntoWindow()
{
    CPiece& section = *CurrentSection;
    const int caretStaff = EditCaret.Staff;
    const int top = FirstShownStaff;
    // Down: the staves from the window's top staff to the caret staff must fit above its bottom.
    while (FirstShownStaff < caretStaff) {
        int y = OriginY;
        // After the inner loop this is the distance below the last visible staff, so y - gap is
        // that staff's lower edge without the space that follows it.
        int gap = 0;
        for (int staff = FirstShownStaff; staff <= caretStaff; ++staff) {
            if (!section.IsStaffVisible(staff))
                continue;
            SetCurrentStaff(staff);
            const int kind = section.GetStaffKind(staff);
            const bool tablature = kind == StaffAttributes::Tablature;
            const int lines = MeasureDrawingRules::StaffLineCount(kind, section.GetStaffOption(staff), section.tabFormat);
            gap = StaffDistance;
            y += (tablature ? kRhythmRoomPitches * TabLinePitch : 0) + lines * (tablature ? TabLinePitch : StaffLinePitch)
                 + gap;
        }
        if (y - gap >= ClientBottomY)
            break;
        ++FirstShownStaff;
    }
    // A caret staff above the window becomes the top one: with FirstShownStaff 5 and caret staff 2
    // the loop above is skipped and the result is 2.
    FirstShownStaff = std::min(FirstShownStaff, caretStaff);
    // The measuring loop made other staves current, so the caret's staff has to be selected again.
    SetCurrentStaff(caretStaff);
    if (FirstShownStaff != top)
        RedrawAll();
}

// Walks from the window's top staff to the given one, adding the heights of visible staves on the
// way down or subtracting them on the way up; at most one of the two loops runs. With OriginY 20,
// FirstShownStaff 1 and blocks 70 high, staff 3 lies at 160 and staff 0 at -50. An invalid or
// hidden staff gives 0.
int CVelmaroView::ScrollStaffTop(int staff) const
{
    const CPiece& section = *CurrentSection;
    if (staff < 0 || staff >= section.GetStaffCount() || !section.IsStaffVisible(staff))
        return 0;
    const auto height = [&](int t) {
        return ViewMetrics::StaffBlockHeight(section, t, Document->gapBetweenSystems, TabLinePitch, StaffLinePitch,
                                             Document->tablatureFont.size);
    };
    int y = OriginY;
    for (int t = FirstShownStaff; t < staff; ++t)
        y += section.IsStaffVisible(t) ? height(t) : 0;
    for (int t = staff; t < FirstShownStaff; ++t)
        y -= section.IsStaffVisible(t) ? height(t) : 0;
    return y + (section.GetStaffKind(staff) == StaffAttributes::Tablature ? kRhythmRoomPitches * TabLinePitch : 0);
}

// Takes logical levels, compares them in device pixels and returns the distance really scrolled,
// positive when the page moved down the document. With a viewport 600 high, a lower level at 950
// and step 300, two steps are taken (950, 650, 350) and the result is 600 unless the bar's maximum
// stops it earlier.
int CVelmaroView::ScrollPageLevelsIntoView(int above, int below, int step, DeviceContext& dc)
{
    const QScrollBar* bar = verticalScrollBar();
    const int before = ScrollY;
    int position = ScrollY;
    const int aboveY = dc.LPtoDP(QPoint(0, above)).y();
    const int belowY = dc.LPtoDP(QPoint(0, below)).y();
    // The upper level goes first: when it lies above the viewport, the lower one is not looked at,
    // even if it is outside too.
    if (aboveY < 0) {
        for (int y = aboveY; y < 0 && position > bar->minimum(); y += step)
            position = std::max(position - step, bar->minimum());
    } else {
        for (int y = belowY; y > viewport()->height() && position < bar->maximum(); y -= step)
            position = std::min(position + step, bar->maximum());
    }
    if (position == before)
        return 0;
    ScrollPageTo(position);
    // The context was made before the scroll, so its origin is shifted by the same distance to
    // keep later conversions with it right.
    dc.OffsetViewportOrg(0, before - ScrollY);
    ResetCaretRect();
    return ScrollY - before;
}

void CVelmaroView::ShowStaffLayerCaption()
{
    if (IsEmbedded() || !CurrentSection || CurrentSection->GetStaffCount() == 0)
        return;
    // The layer count is the last index plus one, while staff and layer are passed as indices from
    // 0. Without a resulting text the caption stays as it is.
    const std::optional<QString> text =
        StaffLayerCaption(LayerCaptionFormat, StaffCaptionFormat, StaffLayerCaptionFormat,
                          CurrentSection->GetStaffCount(), EditCaret.Staff, CurrentSection->GetLastLayerIndex() + 1,
                          CurrentSection->GetCurrentLayer());
    if (text)
        ViewShell::Instance().SetCaption(*this, *text);
}

// When the pointer can't be moved, the distance still owed is kept in PointerShift. ChangeStaff
// adds it to m_lastPointer, so successive scrolls build on the wanted point: a failed move from y
// 200 to -100 keeps -300, and scrolling back by 300 leads to 200 again. A successful move leaves
// the shift at zero.
void CVelmaroView::MovePointerTo(QPoint device)
{
    const bool moved = PointerMover::Instance().MoveTo(viewport()->mapToGlobal(device));
    if (moved)
        m_lastPointer = device;
    MouseDrag.PointerShift = device - m_lastPointer;
}
