// Edit > Sections: Add New Section, Insert New Section, Delete Section and Reorder Sections. The
// document does the work on its list of sections; the view keeps the section tabs, the other views
// and the undo histories in step.
#include "view/CVelmaroView.h"

#include "dialogs/CommandIds.h"
#include "dialogs/SectionOptions.h"
#include "model/CountLimits.h"
#include "model/Piece.h"
#include "model/ProgramFolder.h"
#include "model/StaffAttributes.h"
#include "model/VelmaroDoc.h"
#include "platform/gui/WaitCursor.h"
#include "view/UpdateHint.h"
#include "view/ViewDialogs.h"
#include "view/ViewShell.h"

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
        SectionOptions values = SectionOptions::ForNewSection(*CurrentSection);
        values.instrument = InstrumentPageValues{{NewSectionTuning(*CurrentSection)}, 0, 0};
        ViewDialogs* dialogs = ViewDialogs::Installed();
        options = dialogs ? dialogs->DefineSection(this, values) : std::optional<SectionOptions>(values);
        if (!options) {
            EditCaret.Section = Document->GetCurrentSectionIndex();
            return;
        }
    }
    CPiece* section = Document->InsertSection(index);
    if (!section) {
        EditCaret.Section = Document->GetCurrentSectionIndex();
        SelectSection(EditCaret.Section);
        return;
    }
    if (options)
        options->ToNewSection(*Document, *section);
    else
        section->title = section->subtitle = section->composer = QString();
    // No snapshot of its own: the sections' new places make every undo record stale.
    DiscardUndoHistory();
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
    dialogs->ReorderSections(this, *Document);
    // The dialog moved the sections without a snapshot: no undo record addresses them any more.
    DiscardUndoHistory();
    DiscardOtherUndoHistories();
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
