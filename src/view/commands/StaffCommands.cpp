// The staves of the current section: moving the caret's staff up or down, stepping the caret to the
// previous or next staff, deleting a staff and adding one, and bringing the caret's staff into the
// window.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/BarFlags.h"
#include "model/files/CountLimits.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/UpdateHint.h"
#include "view/ViewStrings.h"
#include "view/drawing/ViewMetrics.h"
#include "view/hosts/ViewShell.h"

#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace {
// Page editing mode shows a staff with this many tablature pitches above it and below it.
constexpr int kPitchesAboveStaff = 4;
constexpr int kPitchesBelowStaff = 2;
// The meter code of a meter that is there but not drawn (set where staves were added).
constexpr quint16 kHiddenMeter = 7;
} // namespace

void CVelmaroView::RegisterStaffHandlers()
{
    OnCommand(ID_VIEW_PREVIOUS_STAFF, [this] { OnPreviousStaff(); });
    OnCommand(ID_VIEW_NEXT_STAFF, [this] { OnNextStaff(); });
    // Stepping needs a second staff to go to, and is off while the lyrics editor is open.
    const auto canStep = [this](CommandUpdate& u) {
        u.Enable(!LyricsEditor && CurrentSection && CurrentSection->GetStaffCount() > 1);
    };
    OnUpdate(ID_VIEW_PREVIOUS_STAFF, canStep);
    OnUpdate(ID_VIEW_NEXT_STAFF, canStep);
    // The moves are keys only, always on; they leave a locked document unmarked.
    OnCommand(ID_EDIT_MOVE_STAFF_UP, [this] { OnMoveStaffUp(); });
    OnCommand(ID_EDIT_MOVE_STAFF_DOWN, [this] { OnMoveStaffDown(); });
    OnCommand(ID_EDIT_DELETE_STAFF, [this] { OnDeleteStaff(); });
    OnUpdate(ID_EDIT_DELETE_STAFF,
             [this](CommandUpdate& u) { u.Enable(IsEditable() && CurrentSection->GetStaffCount() > 1); });
    OnCommand(ID_EDIT_ADD_MENSURAL_STAFF, [this] { OnAddMensuralStaff(); });
    OnCommand(ID_EDIT_ADD_TABLATURE_STAFF, [this] { OnAddTablatureStaff(); });
    // The limit on staves disables the commands here, and AddStaff tests the count once more
    // through CountLimits before it changes anything.
    const auto canAdd = [this] { return IsEditable() && CurrentSection->GetStaffCount() < CPiece::kMaxStaves; };
    OnUpdate(ID_EDIT_ADD_MENSURAL_STAFF, [canAdd](CommandUpdate& u) { u.Enable(canAdd()); });
    // In German tablature a further tablature staff is not offered, while a staff of notation
    // still is.
    OnUpdate(ID_EDIT_ADD_TABLATURE_STAFF, [this, canAdd](CommandUpdate& u) {
        u.Enable(canAdd() && !TabFormat::IsGerman(CurrentSection->tabFormat));
    });
}

void CVelmaroView::OnMoveStaffUp() { MoveStaff(-1); }

void CVelmaroView::OnMoveStaffDown() { MoveStaff(1); }

// Exchanges the caret's staff with its neighbour, -1 for the one above and 1 for the one below.
// Whatever refers to a staff by its number has to be exchanged too: the pictures, the overlay
// windows, the caret and the undo records.
void CVelmaroView::MoveStaff(int step)
{
    if (!CurrentSection || !SetCurrentStaff(EditCaret.Staff))
        return;
    const int from = EditCaret.Staff;
    const int to = from + step;
    if (to < 0 || to > CurrentSection->GetLastStaffIndex())
        return;
    // The section with its staff pictures: Undo puts the staves back in their order.
    const UndoSave save = SaveUndoState(UndoMode::SectionKeepCaret, false);
    if (!save)
        return;
    // Selected again after the snapshot, because MoveStaffUp and MoveStaffDown take no staff
    // number and work on the section's own current staff.
    SetCurrentStaff(from);
    // A refused move drops the snapshot and returns before ClearRedo, so neither history changes.
    if (!(step < 0 ? CurrentSection->MoveStaffUp() : CurrentSection->MoveStaffDown())) {
        DropUndoState(save.token);
        return;
    }
    ClearRedo();
    // The staves' pictures and windows go with them.
    Document->SetTextTarget(TextTargetStaffLine);
    for (const auto& item : Document->GetItems()) {
        // The second test has to be an else: a picture just moved from staff 1 to 2 would
        // otherwise match it and be moved back to 1.
        if (item->IsOnStaffLine(EditCaret.Section, from))
            item->position = to;
        else if (item->IsOnStaffLine(EditCaret.Section, to))
            item->position = from;
    }
    OverlayWindows.SwapStaves(EditCaret.Section, from, to);
    EditCaret.Staff = to;
    SetCurrentStaff(to);
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    SelectCaretBar();
    if (PageMode)
        FirstShownStaff = 0;
    else
        BringCaretStaffOnScreen();
    RefreshAttributeBoxes();
    // The undo records get the exchange as a renumbering, so that those made for staff `from` find
    // it at `to`.
    NoteMoved(save.token, UndoRenumbering::StavesSwapped(EditCaret.Section, CurrentSection->GetStaffCount(), from, to));
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::OnDeleteStaff()
{
    // The snapshot is the last condition, so it is taken only when there is a staff to spare, and
    // a failed snapshot leaves the section untouched.
    if (!CurrentSection || CurrentSection->GetStaffCount() <= 1 || !SaveUndoState(UndoMode::SectionKeepCaret))
        return;
    const int staff = std::clamp(EditCaret.Staff, 0, CurrentSection->GetLastStaffIndex());
    // The groups are renumbered while the section still has the staff, before DeleteStaff changes
    // the count.
    CurrentSection->RenumberStaffGroups(staff, -1);
    // The staff's pictures go with it; those of the staves after it move up with them.
    Document->SetTextTarget(TextTargetStaffLine);
    // The pictures to delete are gathered first, so that the document's list is not altered while
    // the loop walks it.
    std::vector<CVelmaroCntrItem*> gone;
    for (const auto& item : Document->GetItems()) {
        if (item->IsOnStaffLine(EditCaret.Section, staff))
            gone.push_back(item.get());
        else if (item->IsOnStaffLine(EditCaret.Section) && item->position > staff)
            --item->position;
    }
    for (CVelmaroCntrItem* item : gone)
        Document->DeleteItem(item);
    CurrentSection->DeleteStaff(staff);
    ClearHiddenFirstMeters();

    // Renews LastStaffIndex and the count of notation staves, which the steps below rely on.
    SelectSection(EditCaret.Section);
    // The highest staff index of the whole document can fall by a deletion, so it is sought again
    // over all sections. AddStaff can only raise it and needs just one comparison.
    PeakStaffIndex = 0;
    for (int section = 0; section <= Document->GetLastSectionIndex(); ++section)
        PeakStaffIndex = std::max(PeakStaffIndex, Document->GetSection(section).GetLastStaffIndex());
    EditCaret.Staff = CurrentSection->GetCurrentStaffIndex();
    ShowNewStaffSet();
    // The caret may now stand on a staff of another kind, so its line is taken from the kind of
    // that staff.
    EditCaret.Line = ::EditCaret::StartLine(CurrentSection->GetCurrentStaffKind());
    if (PageMode)
        RepaginateAtCaret();
    else
        FormatMeasures(-1, -1);
    Document->SetModifiedFlag(true);
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

// Removes the hidden meter code from the first measures when no staff is left with another code.
// Codes of 7 and 7 are both cleared; with 7 and 3 nothing changes, since one staff still has a
// meter of its own. The test reads layer 0, the clearing covers all layers.
void CVelmaroView::ClearHiddenFirstMeters()
{
    CPiece& section = *CurrentSection;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        if (section.BarAt(staff, 0, 0).TestBarFlags(BarFlags::MeterMask) != kHiddenMeter)
            return;
    }
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            CBar& first = section.BarAt(staff, layer, 0);
            // Masking with the complement keeps the measure's other flags and sets the meter bits
            // to 0.
            first.SetBarFlags(first.TestBarFlags(quint16(~BarFlags::MeterMask)));
        }
    }
}

void CVelmaroView::OnAddMensuralStaff() { AddStaff(StaffAttributes::StaffNotation); }

void CVelmaroView::OnAddTablatureStaff() { AddStaff(StaffAttributes::Tablature); }

void CVelmaroView::AddStaff(int kind)
{
    // A section of the most staves there may be takes no more: nothing changes.
    if (!CurrentSection || !CountLimits::Admit(CountLimit::Staves, qint64(CurrentSection->GetStaffCount()) + 1))
        return;
    if (!SaveUndoState(UndoMode::Section))
        return;
    // The new staff copies the columns of the caret's bar.
    SelectCaretStaffBar();
    CurrentSection->AddStaff(kind);
    CurrentSection->justifiedBars = 1;
    // LastStaffIndex is renewed here, and the comparison on the next line needs the new value.
    SelectSection(EditCaret.Section);
    PeakStaffIndex = std::max(PeakStaffIndex, LastStaffIndex);
    EditCaret.Staff = CurrentSection->GetCurrentStaffIndex();
    // A new notation staff takes the caret to its first line and column; with a new tablature
    // staff both stay as they were.
    if (kind == StaffAttributes::StaffNotation) {
        EditCaret.Line = 0;
        EditCaret.Column = 0;
    }
    ShowNewStaffSet();
    FormatMeasures(-1, -1);
    if (PageMode)
        RepaginateAtCaret();
    Document->SetModifiedFlag(true);
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::ShowNewStaffSet()
{
    SetCurrentStaff(EditCaret.Staff);
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    SelectCaretBar();
    if (!PageMode) {
        SyncScrollBars();
        verticalScrollBar()->setEnabled(LastStaffIndex > 0);
        if (!IsEmbedded())
            BringCaretStaffOnScreen();
    }
    RefreshAttributeBoxes();
    MeasureSelection.Clear();
}

void CVelmaroView::OnPreviousStaff()
{
    if (!CurrentSection || CurrentSection->GetStaffCount() == 0)
        return;
    // From staff 0 the step wraps round to the last staff. Hidden staves are passed over, and the
    // search ends at staff 0 at the latest.
    int staff = EditCaret.Staff > 0 ? EditCaret.Staff - 1 : LastStaffIndex;
    while (staff > 0 && !CurrentSection->IsStaffVisible(staff))
        --staff;
    EditCaret.Staff = staff;
    ChangeStaff();
}

void CVelmaroView::OnNextStaff()
{
    if (!CurrentSection || CurrentSection->GetStaffCount() == 0)
        return;
    // The mirror of OnPreviousStaff: the last staff wraps round to 0, and the search for a visible
    // staff ends at the last one.
    int staff = EditCaret.Staff < LastStaffIndex ? EditCaret.Staff + 1 : 0;
    while (staff < LastStaffIndex && !CurrentSection->IsStaffVisible(staff))
        ++staff;
    EditCaret.Staff = staff;
    ChangeStaff();
}

// Carries out a step to the staff already stored in EditCaret.Staff. The staff is selected first,
// then its layer, then the bar, as each lookup depends on the one before.
void CVelmaroView::ChangeStaff()
{
    if (!CurrentSection || !SetCurrentStaff(EditCaret.Staff))
        return;
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    EditCaret.Column = 0;
    EditCaret.Line = ::EditCaret::StartLine(CurrentSection->GetCurrentStaffKind());
    SelectCaretBar();
    std::vector<int> gaps;
    if (!PageMode) {
        // Measured once and handed on to both BringCaretStaffOnScreen and ScrollStaffTop, which
        // would otherwise measure the staves again.
        gaps = ScrollStaffGaps();
        // Drawing the window sets its pitches anew, by which the staves are measured again.
        if (!IsEmbedded() && BringCaretStaffOnScreen(gaps)) {
            viewport()->repaint();
            gaps = ScrollStaffGaps();
        }
    }
    UpdateStaffCaption();
    if (PageMode) {
        // In page mode the laid-out line knows where its staves stand; otherwise the place is
        // summed up from the heights of the staves above.
        CaretStaffY = CurrentPageLine->StaffY(EditCaret.Staff);
        ScrollCaretStaffOntoPage();
    } else {
        CaretStaffY = ScrollStaffTop(EditCaret.Staff, gaps);
        SyncScrollBars();
    }
    UpdateCaret();
    RefreshAttributeBoxes();
}

std::vector<int> CVelmaroView::ScrollStaffGaps() const
{
    return ViewMetrics::ScrollStaffGaps(
        *CurrentSection, Document->gapBetweenSystems,
        ViewMetrics::RoomMetrics(*Document, EditFontHeight, TabLinePitch, StaffLinePitch, ViewSpacingUnit.Unit));
}

// Gives one height for each gap passed in, so an empty list of gaps gives an empty list of
// heights.
std::vector<int> CVelmaroView::ScrollStaffHeights(const std::vector<int>& gaps) const
{
    const StaffRoom::Metrics metrics =
        ViewMetrics::RoomMetrics(*Document, EditFontHeight, TabLinePitch, StaffLinePitch, ViewSpacingUnit.Unit);
    std::vector<int> heights(gaps.size());
    for (size_t s = 0; s < gaps.size(); ++s)
        heights[s] = ViewMetrics::ScrollStaffHeight(*CurrentSection, int(s), metrics, gaps[s]);
    return heights;
}

int CVelmaroView::ScrollStaffTop(int staff) const
{
    // A staff at or above the window's top staff stands at the window's top: nothing to measure.
    return ScrollStaffTop(staff, staff > FirstShownStaff ? ScrollStaffGaps() : std::vector<int>());
}

// Adds up the visible staves from the window's first one to the one before `staff`. With the
// window starting at staff 1 and staff 2 hidden, staff 3 stands one height below the origin, that
// of staff 1. Gaps may be empty when `staff` is not beyond FirstShownStaff, as the loop then reads
// no height.
int CVelmaroView::ScrollStaffTop(int staff, const std::vector<int>& gaps) const
{
    const std::vector<int> heights = ScrollStaffHeights(gaps);
    int y = OriginY;
    for (int t = FirstShownStaff; t < staff; ++t) {
        if (CurrentSection->IsStaffVisible(t))
            y += heights[size_t(t)];
    }
    // A staff of kind 0 also gets room for its rhythm signs, so the result is the staff itself and
    // not the start of its room.
    return y + (CurrentSection->GetStaffKind(staff) == 0 ? ViewMetrics::kRhythmRoomPitches * TabLinePitch : 0);
}

bool CVelmaroView::BringCaretStaffOnScreen() { return BringCaretStaffOnScreen(ScrollStaffGaps()); }

// Changes only FirstShownStaff and draws nothing. True tells the caller that the window now starts
// with another staff; ChangeStaff then repaints and measures anew.
bool CVelmaroView::BringCaretStaffOnScreen(const std::vector<int>& gaps)
{
    const int staff = std::clamp(EditCaret.Staff, 0, std::max(LastStaffIndex, 0));
    const int before = FirstShownStaff;
    if (FirstShownStaff < staff) {
        const std::vector<int> heights = ScrollStaffHeights(gaps);
        // A hidden caret staff has no widened gap among the shown staves': its own is measured.
        const int gap = CurrentSection->IsStaffVisible(staff)
                            ? gaps[size_t(staff)]
                            : ViewMetrics::ScrollStaffGap(*CurrentSection, staff, Document->gapBetweenSystems,
                                                          ViewMetrics::RoomMetrics(*Document, EditFontHeight,
                                                                                   TabLinePitch, StaffLinePitch,
                                                                                   ViewSpacingUnit.Unit));
        // Downwards: while the staff ends below the window, the window starts a staff further down,
        // never past the staff itself.
        while (FirstShownStaff < staff) {
            // Summed afresh for each possible first staff, since a staff dropped at the top moves
            // up all those after it.
            int y = OriginY;
            for (int t = FirstShownStaff; t <= staff; ++t) {
                if (CurrentSection->IsStaffVisible(t))
                    y += heights[size_t(t)];
            }
            // The gap is taken off again: the space after the caret's staff need not fit into the
            // window, only the staff.
            if (y - gap >= ClientBottomY)
                break;
            ++FirstShownStaff;
        }
    }
    // Upwards no measuring is needed: if the window starts at staff 3 and the caret is on staff 1,
    // it now starts at 1.
    FirstShownStaff = std::min(FirstShownStaff, staff);
    return FirstShownStaff != before;
}

// Looks for the position by half pages and scrolls once at the end. With a page step of 600, a
// position of 1000 and a top at -350, two steps of 300 lead to 400. If the top is above the window
// the bottom is not looked at, so a staff too tall for the window shows its upper part.
void CVelmaroView::ScrollCaretStaffOntoPage()
{
    const std::unique_ptr<InformationContext> dc = ClientDC();
    const QScrollBar* bar = verticalScrollBar();
    // Kept at 1 or more, as a step of 0 would leave the loops below without progress.
    const int step = std::max(bar->pageStep() / 2, 1);
    const int bottomY = CurrentPageLine->StaffBottom(EditCaret.Staff);
    const int top = dc->LPtoDP(QPoint(0, CaretStaffY - kPitchesAboveStaff * TabLinePitch)).y();
    const int bottom = dc->LPtoDP(QPoint(0, bottomY + kPitchesBelowStaff * TabLinePitch)).y();
    int position = ScrollY;
    if (top < 0) {
        for (int above = top; above < 0 && position > bar->minimum(); above += step)
            position = std::max(position - step, bar->minimum());
    } else {
        for (int below = bottom; below > viewport()->height() && position < bar->maximum(); below -= step)
            position = std::min(position + step, bar->maximum());
    }
    // A staff already in view causes no scrolling, and the caret's rectangle stays valid.
    if (position != ScrollY) {
        ScrollPageTo(position);
        ResetCaretRect();
    }
}

void CVelmaroView::UpdateStaffCaption()
{
    // The staff is selected as the last test because the layer figures below are read from the
    // section's current staff.
    if (IsEmbedded() || !CurrentSection || CurrentSection->GetStaffCount() == 0 || !SetCurrentStaff(EditCaret.Staff))
        return;
    const std::optional<QString> text =
        StaffLayerCaption(LayerCaptionFormat, StaffCaptionFormat, StaffLayerCaptionFormat,
                          CurrentSection->GetStaffCount(), EditCaret.Staff, CurrentSection->GetLastLayerIndex() + 1,
                          CurrentSection->GetCurrentLayer());
    // A section of one staff and one layer names neither: a caption of another section goes.
    ViewShell::Instance().SetCaption(*this, text.value_or(QString()));
}
