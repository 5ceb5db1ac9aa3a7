// File > New without a default template: the first section of the new document takes the style,
// spacing and instrument presets of the profile.
#include "view/CVelmaroView.h"

#include "dialogs/SectionDefaults.h"
#include "model/Piece.h"
#include "model/ProfileSections.h"
#include "model/StaffAttributes.h"
#include "model/StaffTuning.h"
#include "platform/Profile.h"
#include "view/ViewProfile.h"

namespace {
// Six courses tuned G4 D4 A3 F3 C3 G2 without octave strings.
StaffTuning NewDocumentTuning()
{
    StaffTuning tuning = StaffTuning::Default();
    tuning.octave.fill(0);
    return tuning;
}
} // namespace

void CVelmaroView::ApplyNewDocumentPresets()
{
    if (!CurrentSection || CurrentSection->GetStaffCount() == 0)
        return;
    CPiece& section = *CurrentSection;
    const SectionDefaults::Styles styles = SectionDefaults::Styles::Read();
    section.tabFormat = styles.tabFormat;
    section.lettersOnSpaces = styles.lettersOnSpaces;
    section.tabStyle = styles.tabStyle;
    section.mensStyle = styles.mensStyle;
    section.rhythmicRelation = styles.rhythmicRelation;
    section.minimumSpacing = SectionDefaults::HorizontalStep();
    PieceStaff& first = section.Staff(0);
    first.attributes = StaffAttributes::New(StaffAttributes::Tablature);
    first.tuning = NewDocumentTuning();
    SectionDefaults::WriteHorizontalStep(section.minimumSpacing);

    SelectSection(EditCaret.Section);
    SetCurrentStaff(EditCaret.Staff);
    ComputeLinePitches();
    ComputeSpacingUnit();
    RefreshSectionTabs();
    if (Profile::Instance().GetInt(ProfileSection::kDefaults, ViewProfile::kPageMode, ViewProfile::kPageModeDefault) != 0) {
        PageMode = 0;
        TogglePageMode();
    } else {
        FormatMeasures(-1, 0);
    }
}
