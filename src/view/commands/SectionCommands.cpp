// Edit > Sections: Add New Section, Insert New Section, Delete Section and Reorder Sections. The
// document does the work on its list of sections; the view keeps the section tabs, the other views
// and the undo histories in step: each command is an undo step of the whole document, and the other
// views' records follow the sections to their new places.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/section-options/SectionOptions.h"
#include "model/files/CountLimits.h"
#include "model/sections/Piece.h"
#include "model/document/ProgramFolder.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/desktop/WaitCursor.h"
#include "view/UpdateHint.h"
#include "view/hosts/ViewShell.h"
#include "view/options/ViewDialogs.h"

#include <QFileInfo>

namespace {
bool HasDefaultTemplate() { return QFileInfo(DefaultTemplatePath()).isReadable(); }

// The tuning a new section offers: the first tablature staff's of the current section, else the
// default six courses.
StaffTuning NewSectionTuning(const CPiece& current)
{
    for (int s = 0; s < current.GetStaffCount(); ++s) {
        if (StaffAttributes::Kind(current.Staff(s).attributes) == StaffAttributes::Tablature)
            return current.Staff(s).tuning;
    }
    return StaffTuning::Default();
}
} // namespace

void CVelmaroView::RegisterSectionCommandHandlers()
{
    OnCommand(ID_EDIT_ADD_SECTION, [this] { OnAddNewSection(); });
    OnCommand(ID_EDIT_INSERT_SECTION, [this] { OnInsertNewSection(); });
    OnCommand(ID_EDIT_DELETE_SECTION, [this] { OnDeleteSection(); });
    OnCommand(ID_EDIT_REORDER_SECTIONS, [this] { OnReorderSections(); });
    const auto changeable = [this] {
        return Document && CurrentSection && !Document->locked && !(Playing && AnimatePlayback);
    };
    OnUpdate(ID_EDIT_ADD_SECTION, [this, changeable](CommandUpdate& u) { u.Enable(changeable() && TextEditorWindow.isNull()); });
    OnUpdate(ID_EDIT_INSERT_SECTION,
             [this, changeable](CommandUpdate& u) { u.Enable(changeable() && TextEditorWindow.isNull()); });
    OnUpdate(ID_EDIT_DELETE_SECTION, [this, changeable](CommandUpdate& u) {
        u.Enable(changeable() && TextEditorWindow.isNull() && Document->GetLastSectionIndex() > 0);
    });
    OnUpdate(ID_EDIT_REORDER_SECTIONS, [this, changeable](CommandUpdate& u) {
        u.Enable(changeable() && TextEditorOpen == 0 && Document->GetLastSectionIndex() > 0 && ViewDialogs::Installed());
    });
}

void CVelmaroView::OnAddNewSection()
{
    if (!Document)
        return;
    EditCaret.Section = Document->GetLastSectionIndex() + 1;
    OnInsertNewSection();
    FirstShownStaff = 0;
}

void CVelmaroView::OnInsertNewSection()
{
    if (!Document || !CurrentSection)
        return;
    // Refused before the Section Options sheet asks for anything.
    if (!CountLimits::Admit(CountLimit::Sections, qint64(Document->GetLastSectionIndex()) + 2))
        return;
    const int index = EditCaret.Section;
    const bool fromTemplate = HasDefaultTemplate();
    // Without the template the Section Options sheet defines the section; without the sheet the
    // presets of a new section do.
    std::optional<SectionOptions> options;
    if (!fromTemplate) {
        SectionOptions values = SectionOptions::ForNewSection(*Document, *CurrentSection);
        values.instrument = InstrumentPageValues{{NewSectionTuning(*CurrentSection)}, 0, 0};
        ViewDialogs* dialogs = ViewDialogs::Installed();
        options = dialogs ? dialogs->DefineSection(this, values) : std::optional<SectionOptions>(values);
        if (!options) {
            EditCaret.Section = Document->GetCurrentSectionIndex();
            return;
        }
    }
    // The document as it was, shown at the section the caret had.
    const int shown = Document->GetCurrentSectionIndex();
    const int count = Document->GetLastSectionIndex() + 1;
    const UndoSave save = TakeUndoSnapshot(UndoMode::WholeDocument, false, shown, EditCaret.Measure);
    if (!save) {
        EditCaret.Section = shown;
        return;
    }
    CPiece* section = Document->InsertSection(index);
    if (!section) {
        DropUndoState(save.token);
        EditCaret.Section = Document->GetCurrentSectionIndex();
        SelectSection(EditCaret.Section);
        return;
    }
    ClearRedo();
    if (options)
        options->ToNewSection(*Document, *section);
    else
        section->title = section->subtitle = section->composer = QString();
    NoteMoved(save.token, UndoRenumbering::SectionInserted(count, index));
    RefreshSectionTabs();
    GoToSection(index, 1, 1);
    MarkModified();
    UpdateAllViews(this, UpdateHint::SectionInserted, this);
    if (fromTemplate && ViewDialogs::Installed())
        OnSectionOptions();
}

void CVelmaroView::OnDeleteSection()
{
    if (!Document || Document->GetLastSectionIndex() < 1)
        return;
    const WaitCursor wait;
    // The snapshot closes every overlay window first, storing the staff names.
    const UndoSave save = SaveUndoState(UndoMode::WholeDocument);
    if (!save)
        return;
    if (!Document->DeleteSection(EditCaret.Section)) {
        DropUndoState(save.token);
        return;
    }
    const int current = Document->GetCurrentSectionIndex();
    EditCaret.Section = current;
    RefreshSectionTabs();
    GoToSection(current, 1, 1);
    if (!IsEmbedded())
        ActivateSectionTab(true);
    MarkModified();
    UpdateAllViews(current == 0 ? nullptr : this, UpdateHint::SectionDeleted, this);
}

void CVelmaroView::OnReorderSections()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !Document)
        return;
    // The dialog moves the sections itself: the document before it is the undo step.
    const UndoSave save = TakeUndoSnapshot(UndoMode::WholeDocument, false, Document->GetCurrentSectionIndex(),
                                           EditCaret.Measure);
    if (!save)
        return;
    std::vector<const CPiece*> before;
    for (int i = 0; i <= Document->GetLastSectionIndex(); ++i)
        before.push_back(&Document->GetSection(i));
    dialogs->ReorderSections(this, *Document);
    // Each section's new place, by the section itself.
    std::vector<int> newIndexOf;
    bool moved = false;
    for (size_t old = 0; old < before.size(); ++old) {
        int at = -1;
        for (int i = 0; i <= Document->GetLastSectionIndex(); ++i) {
            if (&Document->GetSection(i) == before[old])
                at = i;
        }
        newIndexOf.push_back(at);
        moved = moved || at != int(old);
    }
    if (moved) {
        ClearRedo();
        NoteMoved(save.token, UndoRenumbering::SectionsMoved(newIndexOf));
    } else {
        DropUndoState(save.token);
    }
    const int section = std::max(Document->GetCurrentSectionIndex(), 0);
    EditCaret.Section = section;
    RefreshSectionTabs();
    if (!IsEmbedded())
        ActivateSectionTab(true);
    if (PageMode) {
        GoToSection(section, 1, 1);
    } else {
        SelectSection(section);
        UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    }
    // Whatever button closed the dialog, the sections may have moved.
    MarkModified();
}
