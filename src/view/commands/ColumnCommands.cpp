// Shift+Insert: a blank column after the caret's column.
#include "view/CVelmaroView.h"

#include "model/bars/Bar.h"
#include "model/document/VelmaroDoc.h"
#include "view/UpdateHint.h"

void CVelmaroView::OnInsertColumn()
{
    if (!Document || Document->locked || !SelectCaretBar())
        return;
    const UndoSave save = SaveUndoState(UndoMode::CaretMeasure);
    if (!save)
        return;
    CBar* bar = SelectCaretBar();
    if (!bar)
        return;
    // At the last column or past it the blank column is appended.
    const int column = std::min(EditCaret.Column + 1, bar->GetLastColumn() + 1);
    bar->InsertBlankColumn(column);
    EditCaret.Column = column;
    bar->SetCurrentColumn(column);
    UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
    MarkModified();
}
