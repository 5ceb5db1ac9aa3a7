// Applying the Section Options: the pages' values go into the caret's section (the styles, the
// spacing and the page values into every section when the Styles page says so), a change of the
// rhythmic relation converts the note values, and the section is laid out again.
#include "view/CVelmaroView.h"

#include "dialogs/CommandIds.h"
#include "dialogs/SectionOptionsValues.h"
#include "model/Piece.h"
#include "model/ProfileSections.h"
#include "model/StaffAttributes.h"
#include "model/VelmaroDoc.h"
#include "pages/PageEngine.h"
#include "platform/MessageService.h"
#include "platform/Profile.h"
#include "view/ApplyOptionsStrings.h"
#include "view/RebeamHook.h"
#include "view/RhythmicConversion.h"
#include "view/UpdateHint.h"
#include "view/ViewProfile.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {
// The caret's line on a tablature staff whose format changed.
constexpr int kTablatureCaretLine = 2;
constexpr int kMaxBarsPerSystem = 32;

// Stores a value; true when it differs from the one it replaces.
template <typename T>
bool Store(T& target, const T& value)
{
    if (target == value)
        return false;
    target = value;
    return true;
}
} // namespace

// The helpers read CurrentSection and EditCaret as well as their arguments, so both move along the
// sections here and must be back on the caret's place before the headings and the final layout.
void CVelmaroView::ApplySectionOptions(const SectionOptionsValues& options)
{
    if (!Document || !CurrentSection)
        return;
    const int caretSection = EditCaret.Section;
    const int caretMeasure = EditCaret.Measure;
    // Read before the loop, since ApplySectionStyles overwrites tabFormat and the old value is
    // needed afterwards to tell whether it changed.
    const int caretFormat = CurrentSection->tabFormat;
    const bool allSections = options.styles.applyToAllSections != 0;
    const int first = allSections ? 0 : caretSection;
    const int last = allSections ? Document->GetLastSectionIndex() : caretSection;
    int relayoutFrom = -1;
    for (int i = first; i <= last; ++i) {
        // The caret follows each section while its values go in.
        SelectSection(i);
        // The caret's measure may not exist in another section, so each of those uses its own
        // current bar, with a negative index raised to 0.
        EditCaret.Measure = i == caretSection ? caretMeasure : std::max(CurrentSection->GetCurrentBarIndex(), 0);
        SelectCaretBar();
        CPiece& section = *CurrentSection;
        const bool converted = ApplySectionStyles(section, options);
        const bool respaced = ApplySectionSpacing(section, options);
        ApplySectionPageValues(section, options);
        // The sections go by in ascending order, so the first hit is the lowest: if 2 and 5
        // change, 2 is kept and the layout is redone from there on.
        if ((converted || respaced) && relayoutFrom < 0)
            relayoutFrom = i;
    }
    SelectSection(caretSection);
    EditCaret.Measure = caretMeasure;
    SelectCaretBar();

    // The headings go into the caret's section alone, whichever sections took the other values.
    CPiece& caret = *CurrentSection;
    if (caret.tabFormat != caretFormat && caret.GetCurrentStaffKind() != StaffAttributes::StaffNotation)
        EditCaret.Line = kTablatureCaretLine;
    // Both arrays and headingHeights share one index order of title, subtitle, composer; a change
    // in one must be made in all.
    const std::array<const QString*, CPiece::kHeadings> headings{&options.section.title, &options.section.subtitle,
                                                                 &options.section.composer};
    const std::array<QString*, CPiece::kHeadings> stored{&caret.title, &caret.subtitle, &caret.composer};
    bool headingsChanged = false;
    for (size_t i = 0; i < headings.size(); ++i) {
        if (Store(*stored[i], *headings[i])) {
            caret.headingHeights[i] = CPiece::kMeasureHeading;
            headingsChanged = true;
        }
    }
    FinishSectionOptions(relayoutFrom, headingsChanged);
}

// The section passed must be CurrentSection, because ApplyRhythmicRelation works on that member.
// The result reports only a conversion of note values; a change of the other styles alone returns
// false.
bool CVelmaroView::ApplySectionStyles(CPiece& section, const SectionOptionsValues& options)
{
    const SectionOptionsValues::Styles& styles = options.styles;
    section.tabFormat = styles.tabFormat;
    section.lettersOnSpaces = styles.lettersOnSpaces;
    section.tabStyle = styles.tabStyle;
    section.mensStyle = styles.mensStyle;
    section.customStemStyle = styles.customStemStyle;
    section.fermataOverRhythm = styles.fermataOverRhythm;
    section.directSign = styles.directSign;
    section.tempoMarkings = styles.tempoMarkings;
    const bool converted = ApplyRhythmicRelation(styles.rhythmicRelation);
    SetCurrentStaff(EditCaret.Staff);
    return converted;
}

// Only a finished conversion returns true. False covers two states: no conversion was needed and
// the new relation is stored, or it was impossible or declined and the old one stays. With several
// sections this runs for each, so the user can accept one and decline another.
bool CVelmaroView::ApplyRhythmicRelation(int relation)
{
    using namespace RhythmicConversion;
    CPiece& section = *CurrentSection;
    const Direction direction = Needed(section, section.rhythmicRelation, relation);
    if (direction == Direction::None) {
        section.rhythmicRelation = relation;
        return false;
    }
    // A conversion that cannot be made, or that the user declines, leaves the relation as it was.
    if (!CanConvert(section, direction)) {
        ShowMessage(IDS_RHYTHMIC_CONVERSION_REFUSED, MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    const int question = direction == Direction::Double ? IDS_TABLATURE_VALUES_TOO_SMALL : IDS_TABLATURE_VALUES_TOO_LARGE;
    if (ShowMessage(question, MessageButtons::OkCancel, MessageIcon::Warning) != MessageAnswer::Ok)
        return false;
    section.rhythmicRelation = relation;
    Convert(section, direction);
    // Rebeaming comes after Convert so that it works on the new note values.
    RebeamHook::Rebeam(*this);
    return true;
}

bool CVelmaroView::ApplySectionSpacing(CPiece& section, const SectionOptionsValues& options)
{
    const SectionOptionsValues::Spacing& spacing = options.spacing;
    if (spacing.deleteChordDisplacements) {
        // The delete command works on the selection, so this replaces the user's with one over the
        // whole section, from measure and staff 0 to the last indices inclusive.
        MeasureSelection.Clear();
        MeasureSelection.FirstMeasure = 0;
        MeasureSelection.LastMeasure = section.GetLastBarIndex();
        MeasureSelection.FirstStaff = 0;
        MeasureSelection.LastStaff = section.GetLastStaffIndex();
        UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
        OnCmdMsg(ID_EDIT_DELETE_CHORD_DISPLACEMENTS);
    }
    // A step outside the section's range would make no spacing unit or none that fits a page.
    const int step = int(std::clamp(spacing.horizontalStep, unsigned(CPiece::kMinMinimumSpacing),
                                    unsigned(CPiece::kMaxMinimumSpacing)));
    bool respaced = false;
    // The step was clamped while still unsigned, so 4294967295 ends at the maximum instead of
    // turning into -1 and then the minimum. Only a changed step reaches the profile.
    if (Store(section.minimumSpacing, step)) {
        Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kDefHStep, step);
        respaced = true;
    }
    // Store stands to the left of ||, so it runs even when respaced is already true; the other way
    // round a changed step would leave the factors unstored.
    respaced = Store(section.scalingFactors, spacing.factors) || respaced;
    respaced = Store(section.barsPerSystem, std::clamp(spacing.barsPerSystem, 0, kMaxBarsPerSystem)) || respaced;
    return respaced;
}

void CVelmaroView::ApplySectionPageValues(CPiece& section, const SectionOptionsValues& options)
{
    const SectionOptionsValues::SectionPage& page = options.section;
    section.startOnNewPage = page.startOnNewPage;
    section.blankPagesBefore = std::clamp(page.blankPagesBefore, 0, PageEngine::kMaxBlankPages);
    section.blankPagesAfter = std::clamp(page.blankPagesAfter, 0, PageEngine::kMaxBlankPages);
    section.hideFirstPageNumber = page.hidePageNumber;
    section.leftOutOfContents = page.leaveOutOfContents;
    Document->titleAlignment = page.titleAlignment;
}

void CVelmaroView::FinishSectionOptions(int relayoutFrom, bool headingsChanged)
{
    SelectSection(EditCaret.Section);
    ComputeLinePitches();
    if (PeakStaffIndex == 0) {
        // OriginY is built from staff 0's distance and pitch, so that staff is current meanwhile
        // and the caret's staff comes back below. With StaffDistance 600 and TabLinePitch 100, a
        // document that is not embedded gets 300 + 300 = 600.
        SetCurrentStaff(0);
        if (IsEmbedded())
            OriginY = CurrentSection->GetCurrentStaffKind() == StaffAttributes::StaffNotation ? StaffDistance / 2
                                                                                              : TabLinePitch;
        else
            OriginY = StaffDistance / 2 + 3 * TabLinePitch;
    }
    SetCurrentStaff(EditCaret.Staff);
    ComputeSpacingUnit();
    // An invalid layout of the caret's section pulls the start down to it: with the caret in
    // section 3, -1 or 5 becomes 3, while 2 stays.
    if (!CurrentSection->layoutValid)
        relayoutFrom = relayoutFrom < 0 ? EditCaret.Section : std::min(relayoutFrom, EditCaret.Section);
    if (relayoutFrom >= 0)
        PageLayout().InvalidateLayout(relayoutFrom);
    if (!PageMode)
        FormatMeasures(-1, 0);
    else if (!PreviewActive)
        RepaginateKeepingCaret();
    RefreshAttributeBoxes();
    MarkModified();
    if (!PreviewActive) {
        // A new heading does not set relayoutFrom, so page mode shows the section through
        // GoToSection with its repaginate argument set.
        if (PageMode && relayoutFrom < 0 && headingsChanged)
            GoToSection(EditCaret.Section, 1, 1);
        else
            UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    }
    RefreshSectionTabs();
}
