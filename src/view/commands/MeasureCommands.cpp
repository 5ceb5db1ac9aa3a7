// Edit > Measures: Split Measure, Join To Left Measure, Delete Measure and Insert New Measure on
// every staff and layer of the current section at the caret. The section does the structural
// work; the view takes the undo step, moves the caret, re-formats and redraws, and tells the other
// views, which move their carets over the measures inserted or deleted before them.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "model/files/CountLimits.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "view/UpdateHint.h"

#include <algorithm>

void CVelmaroView::RegisterMeasureHandlers()
{
    OnCommand(ID_EDIT_SPLIT_MEASURE, [this] { OnSplitMeasure(); });
    OnCommand(ID_EDIT_JOIN_TO_LEFT, [this] { OnJoinToLeftMeasure(); });
    OnCommand(ID_EDIT_DELETE_MEASURE, [this] { OnDeleteMeasure(); });
    OnCommand(ID_EDIT_INSERT_MEASURE, [this] { OnInsertNewMeasure(); });
    OnUpdate(ID_EDIT_SPLIT_MEASURE, [this](CommandUpdate& u) {
        u.Enable(CanEdit() && CurrentBar && EditCaret.Column != 0 && EditCaret.Column <= CurrentBar->GetLastColumn());
    });
    OnUpdate(ID_EDIT_JOIN_TO_LEFT, [this](CommandUpdate& u) { u.Enable(CanEdit() && EditCaret.Measure >= 1); });
    OnUpdate(ID_EDIT_DELETE_MEASURE,
             [this](CommandUpdate& u) { u.Enable(CanEdit() && CurrentSection->GetLastBarIndex() > 0); });
    OnUpdate(ID_EDIT_INSERT_MEASURE, [this](CommandUpdate& u) { u.Enable(CanEdit()); });
}

bool CVelmaroView::IsEditable() const
{
    return Document && CurrentSection && !(Playing && AnimatePlayback) && (IsEmbedded() || !Document->locked)
           && !TextEditorShown();
}

bool CVelmaroView::CanEdit() const
{
    // The measure commands also take an embedded document's edits while it plays.
    return Document && CurrentSection && !TextEditorShown() && (IsEmbedded() || IsEditable());
}

bool CVelmaroView::ChangeMeasures(const std::function<bool(CPiece& section)>& change)
{
    if (!CurrentSection)
        return false;
    const bool changed = RunUndoStep(UndoMode::SectionKeepCaret, [&] {
        SetCurrentStaff(EditCaret.Staff);
        return change(*CurrentSection);
    });
    if (changed)
        MeasureSelection.Clear();
    return changed;
}

void CVelmaroView::OnSplitMeasure()
{
    // The section tells the user itself why it refuses (message 37735).
    if (!CurrentBar || !ChangeMeasures([this](CPiece& section) {
            return section.SplitBar(EditCaret.Measure, EditCaret.Column, AutoRebeam != 0);
        }))
        return;
    FormatMeasures(EditCaret.Measure, EditCaret.Measure + 1);
    if (CurrentSection->SelectBar(EditCaret.Measure + 1))
        EditCaret.Measure = CurrentSection->GetCurrentBarIndex();
    EditCaret.Column = 0;
    SelectCaretBar();
    MarkModified();
    if (PageMode)
        RepaginateAtCaret();
    // The second half is a measure inserted after the first.
    UpdateAllViews(this, UpdateHint::MeasureInserted, this);
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    EndMeasureCommand();
}

void CVelmaroView::OnJoinToLeftMeasure()
{
    if (!ChangeMeasures([this](CPiece& section) {
            return EditCaret.Measure <= section.GetLastBarIndex()
                   && section.JoinBarToLeft(EditCaret.Measure, AutoRebeam != 0);
        }))
        return;
    CurrentSection->SelectBar(EditCaret.Measure - 1);
    EditCaret.Measure = CurrentSection->GetCurrentBarIndex();
    EditCaret.Column = 0;
    SelectCaretBar();
    FormatMeasures(EditCaret.Measure, -1);
    MarkModified();
    if (PageMode)
        RepaginateAtCaret();
    else if (EditCaret.Measure < CurrentPageLine->FirstMeasure)
        CurrentPageLine->FirstMeasure = EditCaret.Measure;
    // The caret's measure went into the one before it.
    UpdateAllViews(this, UpdateHint::MeasureDeleted, this);
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    EndMeasureCommand();
}

void CVelmaroView::OnDeleteMeasure()
{
    // A section keeps at least one measure.
    if (!CurrentSection || CurrentSection->GetLastBarIndex() < 1
        || !ChangeMeasures([this](CPiece& section) { return section.DeleteBar(EditCaret.Measure); }))
        return;
    EditCaret.Measure = std::min(EditCaret.Measure, CurrentSection->GetLastBarIndex());
    EditCaret.Column = 0;
    SelectCaretBar();
    MarkModified();
    // The other views first move their carets back over the measure deleted before them, and
    // leave a caret measure that is gone, before anything is drawn.
    UpdateAllViews(this, UpdateHint::MeasureDeleted, this);
    if (PageMode) {
        RepaginateAtCaret();
        RedrawAll();
    } else {
        PageLine& line = *CurrentPageLine;
        if (EditCaret.Measure == line.FirstMeasure - 1) {
            line.FirstMeasure = EditCaret.Measure;
            line.LastColumnRef() = 0;
        }
        UpdateAllViews(nullptr, UpdateHint::MeasureDeleted, this);
    }
    EndMeasureCommand();
}

void CVelmaroView::OnInsertNewMeasure()
{
    // The new measure stands before the caret's, which keeps its index and so lands on it.
    if (!CurrentSection || !CountLimits::Admit(CountLimit::Measures, qint64(CurrentSection->GetLastBarIndex()) + 2))
        return;
    if (!ChangeMeasures([this](CPiece& section) { return section.InsertBar(EditCaret.Measure) != nullptr; }))
        return;
    EditCaret.Column = 0;
    SelectCaretBar();
    MarkModified();
    if (PageMode)
        RepaginateAtCaret();
    RedrawAll();
    UpdateAllViews(this, UpdateHint::MeasureInserted, this);
    EndMeasureCommand();
}

void CVelmaroView::EndMeasureCommand()
{
    if (MeasureBox)
        MeasureBox->UpdatePages();
    if (NoteBox)
        NoteBox->RefreshContinuoPage();
}
