// Chords pushed aside by hand keep their push in the bars' fine offsets; Edit > Delete Chord
// Displacements takes the pushes of the selected measures out again.
#include "view/CVelmaroView.h"

#include "dialogs/CommandIds.h"
#include "model/Bar.h"
#include "model/Piece.h"
#include "view/UpdateHint.h"

void CVelmaroView::RegisterChordHandlers()
{
    OnCommand(ID_EDIT_DELETE_CHORD_DISPLACEMENTS, [this] { OnDeleteChordDisplacements(); });
    OnUpdate(ID_EDIT_DELETE_CHORD_DISPLACEMENTS,
             [this](CommandUpdate& u) { u.Enable(IsEditable() && !MeasureSelection.IsEmpty()); });
}

void CVelmaroView::OnDeleteChordDisplacements()
{
    if (!CurrentSection || MeasureSelection.IsEmpty())
        return;
    CPiece& section = *CurrentSection;
    const int lastMeasure = std::min(MeasureSelection.LastMeasure, section.GetLastBarIndex());
    for (int measure = std::max(MeasureSelection.FirstMeasure, 0); measure <= lastMeasure; ++measure) {
        for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
            // The start space lines up every staff; the chords only on the selected staves.
            const bool selected = staff >= MeasureSelection.FirstStaff && staff <= MeasureSelection.LastStaff;
            for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
                CBar& bar = section.BarAt(staff, layer, measure);
                bar.SetFineOffsetSteps(0, -1);
                for (int column = 0; selected && column <= bar.GetLastColumn(); ++column)
                    bar.SetFineOffsetSteps(0, column);
            }
        }
    }
    SetCurrentStaff(EditCaret.Staff);
    if (SelectCaretBar())
        CurrentBar->SetCurrentColumn(EditCaret.Column);
    MeasureSelection.Clear();
    LayerExchangeMark.Clear();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    MarkModified();
}
