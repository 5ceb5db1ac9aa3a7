// Applying the Section Options: the pages' values go into the caret's section (those of the
// Styles, Note Spacing and Bar Numbers pages into every section when the page says so), a change
// of the rhythmic relation converts the note values, and the section is laid out again; and what
// else the sheet asks of the view.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/section-options/SectionDefaults.h"
#include "dialogs/section-options/SectionOptions.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/DrawingMends.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PageEngine.h"
#include "platform/services/MessageService.h"
#include "view/UpdateHint.h"
#include "view/commands/RhythmicConversion.h"
#include "view/options/ApplyOptionsStrings.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <vector>

namespace {
// The caret's line on a tablature staff whose format changed.
constexpr int kTablatureCaretLine = 2;
constexpr int kMaxBarsPerSystem = 32;

bool IsContinuo(const PieceStaff& staff) { return StaffAttributes::IsStaffNotation(staff.attributes) && (staff.type >> 4) != 0; }
} // namespace

void CVelmaroView::ApplySectionOptions(const SectionOptions& options)
{
    if (!Document || !CurrentSection)
        return;
    // All the sheet changes is one undo step, of every section when a page reaches them all; the
    // conversions and tunings that take snapshots of their own join it. Values applied as they
    // are stored make no step, leave the document unmodified and lay nothing out again, which
    // would settle the measures (a blank column inserted for typing would go).
    SectionValuesApplied applied;
    const auto apply = [&] { applied = ApplySectionValues(options); };
    if (UndoStepOpen()) {
        apply();
    } else {
        // The title alignment belongs to the document, outside a section's snapshot.
        const bool wholeDocument = options.styles.applyToAllSections || options.spacing.applyToAllSections
                                   || options.barNumbers.applyToAllSections
                                   || options.section.titleAlignment != Document->titleAlignment;
        if (!RunUndoStepIfChanged(wholeDocument ? UndoMode::WholeDocument : UndoMode::SectionKeepCaret, apply))
            return;
        MarkModified();
    }
    FinishSectionOptions(applied.relayoutFrom, applied.headingsChanged);
}

CVelmaroView::SectionValuesApplied CVelmaroView::ApplySectionValues(const SectionOptions& options)
{
    const int caretSection = EditCaret.Section;
    const int caretMeasure = EditCaret.Measure;
    const int caretFormat = CurrentSection->tabFormat;
    SectionValuesApplied applied;
    const auto relayout = [&](int section) {
        applied.relayoutFrom = applied.relayoutFrom < 0 ? section : std::min(applied.relayoutFrom, section);
    };
    for (int i = 0; i <= Document->GetLastSectionIndex(); ++i) {
        const bool caret = i == caretSection;
        const bool styles = caret || options.styles.applyToAllSections;
        const bool spacing = caret || options.spacing.applyToAllSections;
        const bool numbers = caret || options.barNumbers.applyToAllSections;
        if (!styles && !spacing && !numbers)
            continue;
        // The caret follows each section while its values go in.
        SelectSection(i);
        EditCaret.Measure = caret ? caretMeasure : std::max(CurrentSection->GetCurrentBarIndex(), 0);
        SelectCaretBar();
        CPiece& section = *CurrentSection;
        if (styles && ApplySectionStyles(section, options.styles))
            relayout(i);
        if (spacing && ApplySectionSpacing(section, options.spacing))
            relayout(i);
        if (numbers)
            options.barNumbers.ToSection(section);
    }
    SelectSection(caretSection);
    EditCaret.Measure = caretMeasure;
    SelectCaretBar();

    // The Section, Staves and Instrument pages belong to the caret's section alone.
    CPiece& section = *CurrentSection;
    if (section.tabFormat != caretFormat && section.GetCurrentStaffKind() != StaffAttributes::StaffNotation)
        EditCaret.Line = kTablatureCaretLine;
    applied.headingsChanged = ApplySectionPage(section, options.section);
    if (ApplySectionStaves(section, options.staves))
        relayout(caretSection);
    if (options.instrument)
        ApplyInstrumentPage(*options.instrument);
    return applied;
}

bool CVelmaroView::ApplySectionStyles(CPiece& section, const StyleOptions& styles)
{
    styles.ToSection(section);
    // The right-hand marks go under the lowest note of their run as the format now draws it.
    DrawingMends::LowerRightHandMarks(section);
    const bool converted = ApplyRhythmicRelation(styles.rhythmicRelation);
    SetCurrentStaff(EditCaret.Staff);
    return converted;
}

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
    // Undo brings back the values and the relation as they were before the conversion.
    if (!SaveUndoState(UndoMode::SectionKeepCaret))
        return false;
    section.rhythmicRelation = relation;
    Convert(section, direction);
    RebeamCaretStaff();
    return true;
}

bool CVelmaroView::ApplySectionSpacing(CPiece& section, const SpacingOptions& spacing)
{
    if (spacing.deleteChordDisplacements) {
        MeasureSelection.Clear();
        MeasureSelection.FirstMeasure = 0;
        MeasureSelection.LastMeasure = section.GetLastBarIndex();
        MeasureSelection.FirstStaff = 0;
        MeasureSelection.LastStaff = section.GetLastStaffIndex();
        UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
        OnCmdMsg(ID_EDIT_DELETE_CHORD_DISPLACEMENTS);
    }
    // A step outside the section's range would leave no spacing unit, or none that fits a page.
    SpacingOptions wanted = spacing;
    wanted.horizontalStep = std::clamp(spacing.horizontalStep, unsigned(CPiece::kMinMinimumSpacing),
                                       unsigned(CPiece::kMaxMinimumSpacing));
    wanted.barsPerSystem = std::clamp(spacing.barsPerSystem, 0, kMaxBarsPerSystem);
    const SpacingOptions before = SpacingOptions::FromSection(section);
    wanted.ToSection(section);
    if (wanted.horizontalStep != before.horizontalStep)
        SectionDefaults::WriteHorizontalStep(int(wanted.horizontalStep));
    return wanted.horizontalStep != before.horizontalStep || wanted.factors != before.factors
           || wanted.barsPerSystem != before.barsPerSystem;
}

bool CVelmaroView::ApplySectionStaves(CPiece& section, const StaffOptions& staves)
{
    StaffOptions before = StaffOptions::FromSection(section);
    before.selectedStaff = staves.selectedStaff;
    if (before == staves)
        return false;
    std::vector<bool> continuo;
    for (int s = 0; s < section.GetStaffCount(); ++s)
        continuo.push_back(IsContinuo(section.Staff(s)));
    staves.ToSection(section);
    // A staff that becomes a continuo staff takes a second rhythm line for its figures, one that
    // stops being one gives it up.
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        const PieceStaff& staff = section.Staff(s);
        if (IsContinuo(staff) == continuo[size_t(s)])
            continue;
        for (int layer = 0; layer <= staff.lastLayer; ++layer) {
            for (auto& bar : section.Layer(s, layer))
                bar->SetSecondRhythm(IsContinuo(staff));
        }
    }
    return true;
}

bool CVelmaroView::ApplySectionPage(CPiece& section, const SectionPageOptions& page)
{
    const std::array<QString, CPiece::kHeadings> before{section.title, section.subtitle, section.composer};
    page.ToSection(*Document, section);
    section.blankPagesBefore = std::clamp(section.blankPagesBefore, 0, PageEngine::kMaxBlankPages);
    section.blankPagesAfter = std::clamp(section.blankPagesAfter, 0, PageEngine::kMaxBlankPages);
    const std::array<const QString*, CPiece::kHeadings> after{&section.title, &section.subtitle, &section.composer};
    bool changed = false;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] != *after[i]) {
            section.headingHeights[i] = CPiece::kMeasureHeading;
            changed = true;
        }
    }
    return changed;
}

void CVelmaroView::FinishSectionOptions(int relayoutFrom, bool headingsChanged)
{
    SelectSection(EditCaret.Section);
    ComputeLinePitches();
    if (PeakStaffIndex == 0)
        PlaceSystemOrigin();
    SetCurrentStaff(EditCaret.Staff);
    ComputeSpacingUnit();
    if (!CurrentSection->layoutValid)
        relayoutFrom = relayoutFrom < 0 ? EditCaret.Section : std::min(relayoutFrom, EditCaret.Section);
    if (relayoutFrom >= 0)
        PageLayout().InvalidateLayout(relayoutFrom);
    if (!PageMode)
        FormatMeasures(-1, 0);
    else if (!PreviewActive)
        RepaginateAtCaret();
    RefreshAttributeBoxes();
    if (!PreviewActive) {
        if (PageMode && relayoutFrom < 0 && headingsChanged)
            GoToSection(EditCaret.Section, 1, 1);
        else
            UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    }
    RefreshSectionTabs();
}

// ---- What else the sheet asks of the view ----

void CVelmaroView::GoToSection(int index, bool renderPage)
{
    const QScopedValueRollback<int> render(RenderOnSectionSwitch, renderPage ? 1 : 0);
    GoToSection(index, 0, 0);
}

void CVelmaroView::RedrawAllViews() { UpdateAllViews(nullptr, UpdateHint::Full, nullptr); }
