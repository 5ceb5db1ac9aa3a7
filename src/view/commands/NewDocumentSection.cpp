// File > New without a default template: the first section is built from the values the unbound
// Section Options sheet gave.
#include "view/CVelmaroView.h"

#include "dialogs/section-options/SectionOptions.h"
#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/Profile.h"
#include "view/ViewProfile.h"

void CVelmaroView::BuildFirstSection(const SectionOptions& options)
{
    if (!CurrentSection || CurrentSection->GetStaffCount() == 0)
        return;
    options.ToNewSection(*Document, *CurrentSection);

    SelectSection(EditCaret.Section);
    SetCurrentStaff(EditCaret.Staff);
    ComputeLinePitches();
    ComputeSpacingUnit();
    RefreshSectionTabs();
    if (ViewProfile::Read(ViewProfile::kPageMode, ViewProfile::kPageModeDefault) != 0) {
        PageMode = 0;
        TogglePageMode();
    } else {
        FormatMeasures(-1, 0);
    }
}
