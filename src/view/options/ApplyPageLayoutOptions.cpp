// Applying the Page & Layout Options: the sheet's values go into the document, the edit fonts,
// pitches and spacing unit follow them, and the pages are laid out again.
#include "view/CVelmaroView.h"

#include "dialogs/page-layout/CDialogPrintOpt.h"
#include "dialogs/page-layout/PageLayoutOptions.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PageEngine.h"
#include "view/UpdateHint.h"
#include "view/drawing/ViewMetrics.h"

void CVelmaroView::ApplyPageLayout(const CDialogPrintOpt& sheet) { ApplyPageLayoutOptions(sheet.Options()); }

void CVelmaroView::ApplyPageLayoutOptions(const PageLayoutOptions& options)
{
    if (!Document || !CurrentSection)
        return;
    // What the sheet changes is one undo step of the document. Values taken as the document has
    // them change nothing: no step, and no layout that would settle the measures.
    const int noteSpacing = Document->noteSpacing;
    if (!RunUndoStepIfChanged(UndoMode::WholeDocument, [&] { options.ToDocument(*Document); }))
        return;
    // The headings are measured again in their fonts.
    for (int i = 0; i <= Document->GetLastSectionIndex(); ++i)
        Document->GetSection(i).headingHeights.fill(CPiece::kMeasureHeading);
    SelectSection(EditCaret.Section);

    RebuildEditMetrics();
    Document->noteSpacing = ViewMetrics::FitNoteSpacing(ViewSpacingUnit.Base, Document->noteSpacing);
    if (Document->noteSpacing != noteSpacing)
        PageLayout().InvalidateLayout(-1);

    // The print preview lays its pages out itself.
    if (!PreviewActive) {
        if (PageMode)
            RepaginateAtCaret();
        else
            FormatMeasures(-1, 0);
        UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    }
    MarkModified();
}
