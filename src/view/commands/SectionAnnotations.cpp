// Edit > Sections > Section Annotations: the current section's notes to itself, which are never
// printed, edited in the "Section annotations" dialog.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "view/options/ViewDialogs.h"

void CVelmaroView::RegisterAnnotationHandlers()
{
    OnCommand(ID_EDIT_SECTION_ANNOTATIONS, [this] { OnSectionAnnotations(); });
    OnUpdate(ID_EDIT_SECTION_ANNOTATIONS, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && CurrentSection
                 && (IsEmbedded() || (!Document->locked && !TextEditorShown())));
    });
}

void CVelmaroView::OnSectionAnnotations()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection)
        return;
    const std::optional<QString> text = dialogs->SectionAnnotations(this, CurrentSection->annotations);
    if (!text)
        return;
    // Kept in the section, so that an older step's Undo would take it away unless it is one itself.
    if (RunUndoStepIfChanged(UndoMode::SectionKeepCaret, [&] { CurrentSection->annotations = *text; }))
        MarkModifiedEvenIfLocked();
}
