// The notes of a staff-notation staff moved an octave down or up, and the staff groups of the
// section.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "view/UpdateHint.h"
#include "view/options/ViewDialogs.h"

namespace {
// An octave in diatonic steps, the steps of staff-notation note codes.
constexpr int kOctaveSteps = 7;
} // namespace

void CVelmaroView::RegisterStaffNotationHandlers()
{
    const auto onStaffNotation = [this](CommandUpdate& u) {
        u.Enable(IsEditable() && EditCaret.Staff <= CurrentSection->GetLastStaffIndex()
                 && CurrentSection->GetStaffKind(EditCaret.Staff) == StaffAttributes::StaffNotation);
    };
    OnCommand(ID_EDIT_OCTAVE_LOWER, [this] { OnOctaveLower(); });
    OnCommand(ID_EDIT_OCTAVE_HIGHER, [this] { OnOctaveHigher(); });
    OnUpdate(ID_EDIT_OCTAVE_LOWER, onStaffNotation);
    OnUpdate(ID_EDIT_OCTAVE_HIGHER, onStaffNotation);
    OnCommand(ID_EDIT_GROUP_STAVES, [this] { OnGroupStaves(); });
    OnUpdate(ID_EDIT_GROUP_STAVES, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && IsEditable()
                 && (CurrentSection->GetStaffCount() >= 2 || CurrentSection->staffGroups.size() > 0));
    });
}

void CVelmaroView::OnOctaveLower() { ShiftStaffNotes(-kOctaveSteps); }

void CVelmaroView::OnOctaveHigher() { ShiftStaffNotes(kOctaveSteps); }

void CVelmaroView::ShiftStaffNotes(int steps)
{
    if (!CurrentSection || EditCaret.Staff < 0 || EditCaret.Staff > CurrentSection->GetLastStaffIndex()
        || CurrentSection->GetStaffKind(EditCaret.Staff) != StaffAttributes::StaffNotation)
        return;
    const int staff = EditCaret.Staff;
    const int lastLayer = CurrentSection->Staff(staff).lastLayer;
    // The whole staff moves or none of it: no bar is left an octave away from the others.
    for (int layer = 0; layer <= lastLayer; ++layer) {
        for (const auto& bar : CurrentSection->Layer(staff, layer)) {
            if (!bar->CanShiftNotes(steps))
                return;
        }
    }
    if (!SaveUndoState(UndoMode::SectionKeepCaret))
        return;
    for (int layer = 0; layer <= lastLayer; ++layer) {
        for (const auto& bar : CurrentSection->Layer(staff, layer))
            bar->ShiftNotes(steps);
    }
    SetCurrentStaff(staff);
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    SelectCaretBar();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    Document->SetModifiedFlag(true);
}

void CVelmaroView::OnGroupStaves()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !Document || !CurrentSection)
        return;
    // The dialog changes the groups as the user works; all it changed is one undo step.
    if (RunUndoStepIfChanged(UndoMode::SectionKeepCaret, [&] {
            dialogs->GroupStaves(this, *Document, *CurrentSection,
                                 [this] { UpdateAllViews(nullptr, UpdateHint::Full, nullptr); });
        }))
        MarkModified();
}
