// File > New without a default template: the first section of the new document takes the style,
// spacing and instrument presets of the profile.
#include "view/CVelmaroView.h"

#include "model/Piece.h"
#include "model/ProfileSections.h"
#include "model/StaffAttributes.h"
#include "model/StaffTuning.h"
#include "model/TabFormat.h"
#include "platform/Profile.h"
#include "view/ViewProfile.h"

namespace {
constexpr int kLastTabStyle = 8;
constexpr int kLastMensStyle = 3;
// The German format keeps its variant in bits 3 and 4.
constexpr int kTabFormatBits = TabFormat::kBaseMask | (3 << TabFormat::kVariantShift);

// A preset of the profile, or its default when the stored value lies outside first..last.
int Preset(const QString& entry, int defaultValue, int first, int last)
{
    const int value = Profile::Instance().GetInt(ProfileSection::kDefaults, entry, defaultValue);
    return value >= first && value <= last ? value : defaultValue;
}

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
    using namespace ViewProfile;
    CPiece& section = *CurrentSection;
    const int format = Preset(kTabFormat, kTabFormatDefault, 0, kTabFormatBits);
    section.tabFormat = (format & ~kTabFormatBits) == 0 && (format & TabFormat::kBaseMask) < TabFormat::kFormatCount
                            ? format
                            : kTabFormatDefault;
    section.lettersOnSpaces = Preset(kLettersOnSpaces, kLettersOnSpacesDefault, 0, 1);
    section.tabStyle = Preset(kTabStyle, kTabStyleDefault, 1, kLastTabStyle);
    section.mensStyle = Preset(kMensStyle, kMensStyleDefault, 1, kLastMensStyle);
    section.rhythmicRelation = Preset(kRhythmicRelation, kRhythmicRelationDefault, 0, 1);
    section.minimumSpacing = Preset(kDefHStep, kDefHStepDefault, CPiece::kMinMinimumSpacing, CPiece::kMaxMinimumSpacing);
    PieceStaff& first = section.Staff(0);
    first.attributes = StaffAttributes::New(StaffAttributes::Tablature);
    first.tuning = NewDocumentTuning();
    Profile::Instance().WriteInt(ProfileSection::kDefaults, kDefHStep, section.minimumSpacing);

    SelectSection(EditCaret.Section);
    SetCurrentStaff(EditCaret.Staff);
    ComputeLinePitches();
    ComputeSpacingUnit();
    RefreshSectionTabs();
    if (Profile::Instance().GetInt(ProfileSection::kDefaults, kPageMode, kPageModeDefault) != 0) {
        PageMode = 0;
        TogglePageMode();
    } else {
        FormatMeasures(-1, 0);
    }
}
