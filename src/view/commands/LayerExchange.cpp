// Edit > Layers > Exchange with Layer #1 to #4: selected measures of the caret's staff trade places
// with the same measures of layer n; without a selection the music at the caret trades places with
// what sounds at the same time in layer n. When that music spans several columns the first use
// only shows the two ranges (LayerExchangeMark) and the same command given again exchanges them.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "view/UpdateHint.h"

#include <algorithm>

void CVelmaroView::RegisterLayerExchangeHandlers()
{
    OnCommand(ID_EDIT_EXCHANGE_LAYER_1, [this] { OnExchangeWithLayer1(); });
    OnCommand(ID_EDIT_EXCHANGE_LAYER_2, [this] { OnExchangeWithLayer2(); });
    OnCommand(ID_EDIT_EXCHANGE_LAYER_3, [this] { OnExchangeWithLayer3(); });
    OnCommand(ID_EDIT_EXCHANGE_LAYER_4, [this] { OnExchangeWithLayer4(); });
    for (int layer = 0; layer < CPiece::kMaxLayers; ++layer) {
        OnUpdate(ID_EDIT_EXCHANGE_LAYER_1 + layer,
                 [this, layer](CommandUpdate& u) { u.Enable(CanExchangeWithLayer(layer)); });
    }
}

// Playback and the document's lock do not matter: the exchange keeps the music's sound.
bool CVelmaroView::CanExchangeWithLayer(int layer) const
{
    if (TextEditorShown() || !CurrentSection || EditCaret.Staff < 0 || EditCaret.Staff > CurrentSection->GetLastStaffIndex()
        || EditCaret.Measure < 0 || EditCaret.Measure > CurrentSection->GetLastBarIndex())
        return false;
    const PieceStaff& staff = CurrentSection->Staff(EditCaret.Staff);
    const int current = CPiece::SelectedLayerOf(staff);
    if (layer > staff.lastLayer || layer == current)
        return false;
    const CBar& bar = CurrentSection->BarAt(EditCaret.Staff, current, EditCaret.Measure);
    return bar.GetColumnCount() > 0 && (bar.GetNoteFlags(0, 0) & NoteFlags::Placeholder) == 0;
}

void CVelmaroView::OnExchangeWithLayer1() { ExchangeWithLayer(0); }
void CVelmaroView::OnExchangeWithLayer2() { ExchangeWithLayer(1); }
void CVelmaroView::OnExchangeWithLayer3() { ExchangeWithLayer(2); }
void CVelmaroView::OnExchangeWithLayer4() { ExchangeWithLayer(3); }

void CVelmaroView::ExchangeWithLayer(int layer)
{
    if (!CanExchangeWithLayer(layer))
        return;
    CPiece& section = *CurrentSection;
    SetCurrentStaff(EditCaret.Staff);
    if (!MeasureSelection.IsEmpty()) {
        const UndoSave save = SaveUndoState(UndoMode::Section);
        if (!save)
            return;
        const int first = std::max(MeasureSelection.FirstMeasure, 0);
        const int last = std::min(MeasureSelection.LastMeasure, section.GetLastBarIndex());
        section.SwapLayerBars(layer, first, last);
        SelectCaretBar();
        UpdateAllViews(nullptr, UpdateHint::SectionContent, this);
        MarkModifiedEvenIfLocked();
        return;
    }

    const UndoSave save = SaveUndoState(UndoMode::CaretMeasure, false);
    if (!save)
        return;
    if (!SelectCaretBar())
        return;
    ::LayerExchangeMark& mark = LayerExchangeMark;
    const bool preparedBefore = mark.Layer == layer;
    int column = EditCaret.Column;
    // Aligning again each time: the undo of the preparation gave the split rests back, so the
    // columns kept from then no longer fit the measures.
    int result = section.ExchangeNotesWithLayer(layer, &column, EditCaret.Line, true, &mark.FirstColumn,
                                                &mark.LastColumn, &mark.OtherFirstColumn, &mark.OtherLastColumn);
    if (result == layer && preparedBefore) {
        result = section.ExchangeNotesWithLayer(layer, &column, EditCaret.Line, false, &mark.FirstColumn,
                                                &mark.LastColumn, &mark.OtherFirstColumn, &mark.OtherLastColumn);
    }
    mark.Layer = result;
    if (result == layer) {
        // Only prepared: the measures as they were, the range shown.
        TakeBackUndoState(save.token);
        SetCurrentStaff(EditCaret.Staff);
        SelectCaretBar();
    } else {
        mark.Clear();
        ClearRedo();
        SetCurrentStaff(EditCaret.Staff);
        if (SelectCaretBar()) {
            EditCaret.Column = std::min(column, CurrentBar->GetLastColumn());
            CurrentBar->SetCurrentColumn(EditCaret.Column);
        }
        FormatMeasures(EditCaret.Measure, -1);
        MarkModifiedEvenIfLocked();
    }
    UpdateAllViews(nullptr, UpdateHint::SectionContent, this);
}
