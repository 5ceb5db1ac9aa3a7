// The rhythm operations on the current section: Rebeam Notes (the beams of the caret's staff by
// the meters), Clean Rhythmic Values (a tablature sign that repeats the one before is left out),
// Fill Rhythmic Values (every chord shows its sign) and Rhythmic Sign on Main Beat (the first
// chord of each measure shows its sign).
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/sections/RhythmLine.h"
#include "model/document/VelmaroDoc.h"
#include "view/UpdateHint.h"

#include <algorithm>

namespace {
// Tablature rhythm styles in which every chord may show its sign.
constexpr int kFilledTabStyles[] = {1, 3, 6};
} // namespace

void CVelmaroView::RegisterRhythmHandlers()
{
    OnCommand(ID_EDIT_REBEAM_NOTES, [this] { RebeamNotes(); });
    OnCommand(ID_EDIT_CLEAN_RHYTHMIC_VALUES, [this] { OnCleanRhythmicValues(); });
    OnCommand(ID_EDIT_FILL_RHYTHMIC_VALUES, [this] { OnFillRhythmicValues(); });
    OnCommand(ID_EDIT_RHYTHMIC_SIGN_ON_MAIN_BEAT, [this] { OnRhythmicSignOnMainBeat(); });
    OnUpdate(ID_EDIT_REBEAM_NOTES, [this](CommandUpdate& u) { u.Enable(CanRebeam()); });
    const auto cleanable = [this] { return CanEdit() && LastStaffIndex >= MensuralStaffCount; };
    OnUpdate(ID_EDIT_CLEAN_RHYTHMIC_VALUES, [cleanable](CommandUpdate& u) { u.Enable(cleanable()); });
    OnUpdate(ID_EDIT_RHYTHMIC_SIGN_ON_MAIN_BEAT, [cleanable](CommandUpdate& u) { u.Enable(cleanable()); });
    OnUpdate(ID_EDIT_FILL_RHYTHMIC_VALUES, [this](CommandUpdate& u) {
        const bool filledStyle = CurrentSection && std::ranges::count(kFilledTabStyles, CurrentSection->tabStyle) > 0;
        u.Enable(CanEdit() && !IsEmbedded() && LastStaffIndex >= MensuralStaffCount && filledStyle);
    });
}

void CVelmaroView::RebeamNotes()
{
    if (!CurrentSection || !SetCurrentStaff(EditCaret.Staff))
        return;
    // Beams that already follow the meters take no step.
    if (!RunUndoStepIfChanged(UndoMode::SectionKeepCaret, [this] { RebeamCaretStaff(); }))
        return;
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::RebeamCaretStaff()
{
    if (!CurrentSection || !SetCurrentStaff(EditCaret.Staff))
        return;
    RhythmLine::RebeamStaff(*CurrentSection, EditCaret.Staff);
    SelectCaretBar();
}

bool CVelmaroView::CleanRhythmicValues(int onlyStaff)
{
    if (!CurrentSection)
        return false;
    const bool changed = RhythmLine::CleanSigns(*CurrentSection, onlyStaff);
    SelectCaretBar();
    if (changed)
        MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    return changed;
}

bool CVelmaroView::FillRhythmicValues() { return FillRhythmSigns(false); }

bool CVelmaroView::FillRhythmSigns(bool firstChordsOnly)
{
    if (!CurrentSection)
        return false;
    const bool changed = RhythmLine::FillSigns(*CurrentSection, firstChordsOnly);
    SelectCaretBar();
    return changed;
}

void CVelmaroView::OnCleanRhythmicValues()
{
    RunUndoStep(UndoMode::Section, [this] { return CleanRhythmicValues(); });
}

void CVelmaroView::OnFillRhythmicValues()
{
    if (!RunUndoStep(UndoMode::Section, [this] { return FillRhythmicValues(); }))
        return;
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::OnRhythmicSignOnMainBeat()
{
    if (!RunUndoStep(UndoMode::Section, [this] { return FillRhythmSigns(true); }))
        return;
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}
