// The Transcribe menu's transpositions: Transpose Section and Transpose Staff by the half steps of
// the "Transpose" dialog, and Change Instrument through the "Instrument Tuning" sheet. Each is one
// undo step; a command the user gives up gives the section back as it was, with nothing to redo.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/tablature/InstrumentTuningSheet.h"
#include "model/sections/Piece.h"
#include "model/sections/SectionStrings.h"
#include "model/sections/StaffAttributes.h"
#include "platform/strings/StringTable.h"
#include "view/UpdateHint.h"
#include "view/options/ViewDialogs.h"
#include "view/undo/SectionSnapshot.h"

namespace {
// What TransposeSection answers.
constexpr int kTransposed = 1;
constexpr int kGaveUp = 0;
} // namespace

// The update handlers call staffKind after IsEditable() in their && chains, so the kind of the
// caret's staff is read only when the view can be edited.
void CVelmaroView::RegisterTranspositionHandlers()
{
    const auto staffKind = [this] { return CurrentSection->GetStaffKind(EditCaret.Staff); };
    OnCommand(ID_EDIT_TRANSPOSE_SECTION, [this] { OnTransposeSection(); });
    OnUpdate(ID_EDIT_TRANSPOSE_SECTION, [this](CommandUpdate& u) { u.Enable(IsEditable() && ViewDialogs::Installed()); });
    OnCommand(ID_EDIT_TRANSPOSE_STAFF, [this] { OnTransposeStaff(); });
    OnUpdate(ID_EDIT_TRANSPOSE_STAFF, [this](CommandUpdate& u) {
        // In a section of one staff this command would cover the same range, 0 to 0, as Transpose
        // Section, so it needs at least two staves.
        u.Enable(IsEditable() && ViewDialogs::Installed() && CurrentSection->GetStaffCount() > 1);
    });
    OnCommand(ID_TRANSCRIBE_CHANGE_INSTRUMENT, [this] { OnChangeInstrument(); });
    OnUpdate(ID_TRANSCRIBE_CHANGE_INSTRUMENT, [this, staffKind](CommandUpdate& u) {
        u.Enable(IsEditable() && staffKind() == StaffAttributes::Tablature);
    });
    OnCommand(ID_TRANSCRIBE_TAB_TO_MENSURAL, [this] { OnTabToMensural(); });
    OnUpdate(ID_TRANSCRIBE_TAB_TO_MENSURAL, [this, staffKind](CommandUpdate& u) {
        // This direction needs the installed dialogs because its handler returns without them.
        // Mensural to Tablature runs with no dialog and doesn't ask for them.
        u.Enable(IsEditable() && ViewDialogs::Installed() && staffKind() != StaffAttributes::StaffNotation);
    });
    OnCommand(ID_TRANSCRIBE_MENSURAL_TO_TAB, [this] { OnMensuralToTab(); });
    OnUpdate(ID_TRANSCRIBE_MENSURAL_TO_TAB, [this, staffKind](CommandUpdate& u) {
        u.Enable(IsEditable() && staffKind() == StaffAttributes::StaffNotation);
    });
}

// The shared end of a transposition that went through. The callers save their undo state with
// false, which leaves the steps to redo alone, so those steps are dropped here, once the change is
// certain. The layout is done before the views repaint, and the bar is selected again because the
// callers set CurrentBar to null.
void CVelmaroView::FinishTransposition(int hint)
{
    ClearRedo();
    SetCurrentStaff(EditCaret.Staff);
    SelectCaretBar();
    if (PageMode)
        RepaginateAtCaret();
    else
        FormatMeasures(-1, -1);
    UpdateAllViews(nullptr, hint, hint == UpdateHint::Full ? nullptr : this);
    MarkModified();
    RefreshAttributeBoxes();
}

// Takes the saved state back and selects the caret's staff and bar again, since the callers had
// set CurrentBar to null. ClearRedo() is not called on this path, so the steps to redo survive.
// Transcribe ends its failures here too.
void CVelmaroView::GiveUpTransposition(UndoToken snapshot)
{
    TakeBackUndoState(snapshot);
    SetCurrentStaff(EditCaret.Staff);
    SelectCaretBar();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

// Repeats the transposition of one staff until it succeeds or is given up, so the caller gets
// kTransposed or kGaveUp and no other answer. The target is changed in place when another tuning
// is chosen.
int CVelmaroView::TransposeStaffTrying(int staff, int halfSteps, StaffTuning& target)
{
    CPiece& section = *CurrentSection;
    for (;;) {
        // Each round takes its own snapshot, as a try that ends in a wish for another tuning may
        // already have changed bars.
        SectionSnapshot before(section);
        section.SelectStaff(staff);
        const int result = section.TransposeSection(halfSteps, 1, target, 0, 0);
        if (result != kTransposed && result != kGaveUp) {
            // Another tuning: the staff as it was, tried again with the tuning's courses.
            before.Restore(section);
            SetCurrentStaff(staff);
            // Only the pitches are taken from the sheet. With no choice the target keeps the ones
            // it had, and the next round starts from them.
            if (const std::optional<StaffTuning> chosen =
                    InstrumentTuningSheet::Instance().Choose(LoadString(IDS_SECTION_INSTRUMENT_TUNING), section, staff))
                target.pitch = chosen->pitch;
            continue;
        }
        // The staff gets its new tuning only after its notes were transposed for it, so notes and
        // tuning change together.
        if (result == kTransposed)
            section.GetStaffTuning(staff) = target;
        return result;
    }
}

void CVelmaroView::OnTransposeStaff() { TransposeStaves(EditCaret.Staff, EditCaret.Staff); }

void CVelmaroView::OnTransposeSection()
{
    if (CurrentSection)
        TransposeStaves(0, CurrentSection->GetLastStaffIndex());
}

// Asks for the half steps before saving anything, so a cancelled dialog leaves no undo state. One
// saved state covers the whole range: giving up at staff 2 of 0 to 2 also takes back staves 0 and
// 1.
void CVelmaroView::TransposeStaves(int first, int last)
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection)
        return;
    const std::optional<int> halfSteps = dialogs->TransposeSteps(this);
    if (!halfSteps)
        return;
    const UndoSave save = SaveUndoState(UndoMode::Section, false);
    if (!save)
        return;
    // Transposing replaces bars, and a window may repaint under the questions it asks.
    CurrentBar = nullptr;
    for (int staff = first; staff <= last; ++staff) {
        // A copy: the staff's own tuning stays as it is while other tunings are tried on the
        // target.
        StaffTuning target = CurrentSection->GetStaffTuning(staff);
        if (TransposeStaffTrying(staff, *halfSteps, target) == kGaveUp) {
            GiveUpTransposition(save.token);
            return;
        }
    }
    FinishTransposition(UpdateHint::Full);
}

void CVelmaroView::OnChangeInstrument()
{
    if (!CurrentSection)
        return;
    CPiece& section = *CurrentSection;
    const int staff = EditCaret.Staff;
    const UndoSave save = SaveUndoState(UndoMode::Section, false);
    if (!save)
        return;
    std::vector<StaffTuning> tunings;
    for (int s = 0; s <= section.GetLastStaffIndex(); ++s)
        tunings.push_back(section.GetStaffTuning(s));
    SetCurrentStaff(staff);
    const std::optional<InstrumentTuningSheet::Choice> choice = InstrumentTuningSheet::Instance().ChooseStaffTunings(
        LoadString(IDS_SECTION_INSTRUMENT_TUNING), section, InstrumentTuningSheet::Layout::WithoutStaffList, tunings,
        staff);
    // The list of tunings is indexed by staff, so for staff 2 it must hold at least three entries;
    // a shorter one counts as no choice. No bar has been refitted yet, so the saved state is
    // dropped rather than restored.
    if (!choice || int(choice->tunings.size()) <= staff) {
        DropUndoState(save.token);
        return;
    }
    CurrentBar = nullptr;
    if (!RefitStaff(staff, choice->tunings[size_t(staff)], choice->transposeAndTranscribe)) {
        GiveUpTransposition(save.token);
        return;
    }
    // The tuning the staff had, taken again without transposing, is no step.
    if (DropUndoStateIfUnchanged(save.token)) {
        // CurrentBar was set to null before the refit, and FinishTransposition, which would select
        // the bar again, is skipped here.
        SelectCaretBar();
        return;
    }
    FinishTransposition(UpdateHint::SectionContent);
}
