// The layer and visibility commands of the current section: merging two staff-notation staves
// into one of several layers and exploding such a staff again, stepping, adding and deleting
// layers, hiding a staff and showing every staff again, moving the note heads of the caret's
// chord aside (Shift+Right, Shift+Left), and the view options these commands sit beside.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/Bar.h"
#include "model/files/CountLimits.h"
#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroCntrItem.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/Profile.h"
#include "view/UpdateHint.h"
#include "view/ViewProfile.h"
#include "view/hosts/ViewShell.h"

#include <algorithm>
#include <vector>

namespace {
// The note slots of a staff-notation column, read until the first empty one.
constexpr int kColumnSlots = 6;
// A note head shifted to the right or to the left of its stem.
constexpr quint32 kHeadRight = 0x200000;
constexpr quint32 kHeadLeft = 0x400000;

bool IsStaffNotation(const CPiece& section, int staff)
{
    return section.GetStaffKind(staff) == StaffAttributes::StaffNotation;
}

bool HasStaffNotation(const CPiece& section)
{
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        if (IsStaffNotation(section, staff))
            return true;
    }
    return false;
}

// Hiding a staff needs a count above one, and showing all staves needs a count below the number of
// staves.
int VisibleStaves(const CPiece& section)
{
    int visible = 0;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff)
        visible += section.IsStaffVisible(staff) ? 1 : 0;
    return visible;
}
} // namespace

void CVelmaroView::RegisterLayerHandlers()
{
    OnCommand(ID_EDIT_MERGE_STAVES, [this] { OnMergeStaves(); });
    OnUpdate(ID_EDIT_MERGE_STAVES, [this](CommandUpdate& u) {
        const CPiece* s = CurrentSection;
        const int c = EditCaret.Staff;
        // The staff below must exist before its kind is read, hence the order of the tests.
        // lastLayer is an index, so the 2 turns two last indexes into a number of layers: staves
        // with last layers 1 and 0 merge into 1 + 0 + 2 = 3.
        u.Enable(IsEditable() && c < s->GetLastStaffIndex() && IsStaffNotation(*s, c) && IsStaffNotation(*s, c + 1)
                 && s->Staff(c).lastLayer + s->Staff(c + 1).lastLayer + 2 <= CPiece::kMaxLayers);
    });
    OnCommand(ID_EDIT_EXPLODE_STAFF, [this] { OnExplodeStaff(); });
    OnUpdate(ID_EDIT_EXPLODE_STAFF,
             [this](CommandUpdate& u) { u.Enable(IsEditable() && CurrentSection->Staff(EditCaret.Staff).lastLayer > 0); });

    // The setting is held by the shared ViewShell and not by this view, so the handler captures
    // nothing.
    OnCommand(ID_OPTIONS_PLAY_REPEATS, [] {
        ViewShell& shell = ViewShell::Instance();
        shell.SetPlayRepeats(!shell.PlayRepeats());
    });
    OnUpdate(ID_OPTIONS_PLAY_REPEATS, [this](CommandUpdate& u) {
        u.Enable(!(Playing && AnimatePlayback));
        u.SetCheck(ViewShell::Instance().PlayRepeats());
    });
    OnCommand(ID_EDIT_REPLACE_NOTES, [this] { ToggleViewOption(ReplaceNotes, ViewProfile::kReplaceNotes, false); });
    OnUpdate(ID_EDIT_REPLACE_NOTES, [this](CommandUpdate& u) {
        u.Enable(Document && !Document->locked);
        u.SetCheck(ReplaceNotes != 0);
    });
    OnCommand(ID_EDIT_AUTO_REBEAM, [this] { ToggleViewOption(AutoRebeam, ViewProfile::kAutoRebeam, false); });
    OnUpdate(ID_EDIT_AUTO_REBEAM, [this](CommandUpdate& u) {
        u.Enable(CanRebeam());
        u.SetCheck(AutoRebeam != 0);
    });
    OnCommand(ID_VIEW_HIDDEN_NOTES, [this] { ToggleViewOption(HiddenNotes, ViewProfile::kHiddenNotes, true); });
    OnUpdate(ID_VIEW_HIDDEN_NOTES, [this](CommandUpdate& u) {
        // IsEmbedded() is asked first, so the document's lock is read only for a view that is not
        // embedded.
        u.Enable(CurrentSection && IsStaffNotation(*CurrentSection, EditCaret.Staff)
                 && (IsEmbedded() || !Document->locked));
        u.SetCheck(HiddenNotes != 0);
    });
    OnCommand(ID_VIEW_HIGHLIGHT_LAYER, [this] { ToggleViewOption(HighlightLayer, ViewProfile::kHighlightLayer, true); });
    OnUpdate(ID_VIEW_HIGHLIGHT_LAYER, [this](CommandUpdate& u) {
        u.Enable(CurrentSection && HasStaffNotation(*CurrentSection));
        u.SetCheck(HighlightLayer != 0);
    });

    // The first flag is the side to move to, the second the opposite side, which is cleared first
    // if it is set.
    OnCommand(ID_EDIT_SHIFT_NOTES_RIGHT, [this] { ShiftNoteHeads(kHeadRight, kHeadLeft); });
    OnCommand(ID_EDIT_SHIFT_NOTES_LEFT, [this] { ShiftNoteHeads(kHeadLeft, kHeadRight); });
    const auto onStaffNotationWithoutLyrics = [this](CommandUpdate& u) {
        u.Enable(CurrentSection && IsStaffNotation(*CurrentSection, EditCaret.Staff) && LyricsEditor.isNull());
    };
    OnUpdate(ID_EDIT_SHIFT_NOTES_RIGHT, onStaffNotationWithoutLyrics);
    OnUpdate(ID_EDIT_SHIFT_NOTES_LEFT, onStaffNotationWithoutLyrics);

    OnCommand(ID_VIEW_NEXT_LAYER, [this] { StepLayer(1); });
    OnCommand(ID_VIEW_PREVIOUS_LAYER, [this] { StepLayer(-1); });
    const auto onStaffNotation = [this](CommandUpdate& u) {
        u.Enable(CurrentSection && IsStaffNotation(*CurrentSection, EditCaret.Staff));
    };
    OnUpdate(ID_VIEW_NEXT_LAYER, onStaffNotation);
    OnUpdate(ID_VIEW_PREVIOUS_LAYER, onStaffNotation);
    OnCommand(ID_EDIT_DELETE_LAYER, [this] { OnDeleteLayer(); });
    OnUpdate(ID_EDIT_DELETE_LAYER,
             [this](CommandUpdate& u) { u.Enable(IsEditable() && CurrentSection->Staff(EditCaret.Staff).lastLayer > 0); });
    OnCommand(ID_EDIT_ADD_LAYER, [this] { OnAddLayer(); });
    OnUpdate(ID_EDIT_ADD_LAYER, [this](CommandUpdate& u) {
        // The highest layer index is kMaxLayers - 1, so a layer can be added only while the last
        // index is still below it.
        u.Enable(IsEditable() && IsStaffNotation(*CurrentSection, EditCaret.Staff)
                 && CurrentSection->Staff(EditCaret.Staff).lastLayer < CPiece::kMaxLayers - 1);
    });

    OnCommand(ID_VIEW_SHOW_ALL_STAVES, [this] { OnShowAllStaves(); });
    OnUpdate(ID_VIEW_SHOW_ALL_STAVES, [this](CommandUpdate& u) {
        u.Enable(CurrentSection && (IsEmbedded() || (!Document->locked && !TextEditorShown()))
                 && VisibleStaves(*CurrentSection) < CurrentSection->GetStaffCount());
    });
    OnCommand(ID_VIEW_HIDE_STAFF, [this] { OnHideStaff(); });
    OnUpdate(ID_VIEW_HIDE_STAFF, [this](CommandUpdate& u) {
        // One staff must stay visible after the command; the search in OnHideStaff for a new caret
        // staff relies on this.
        u.Enable(CurrentSection && VisibleStaves(*CurrentSection) > 1 && (IsEmbedded() || !Document->locked)
                 && !TextEditorShown());
    });
}

bool CVelmaroView::CanRebeam() const
{
    return CanEdit() && (MensuralStaffCount > 0 || CurrentSection->BeamsTablature());
}

// Turns any nonzero flag to 0 and 0 to 1, and writes the result to the profile's defaults. The
// callers ask for a redraw for hidden notes and the layer highlight, but not for the options that
// act on editing.
void CVelmaroView::ToggleViewOption(int& flag, const QString& entry, bool redraw)
{
    flag = flag ? 0 : 1;
    Profile::Instance().WriteInt(ProfileSection::kDefaults, entry, flag);
    if (redraw)
        UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

// Keeps the pictures anchored to staff lines of the caret's section beside their staves when
// staves are joined or split. Merging staff 1 with the next (delta -1, dropNext) deletes the
// picture at 2 and moves the one at 3 to 2. Exploding staff 1 into two more staves moves the
// picture at 2 to 4. The picture at the staff itself stays.
void CVelmaroView::MoveStaffPictures(int staff, int delta, bool dropNext)
{
    Document->SetTextTarget(TextTargetStaffLine);
    std::vector<CVelmaroCntrItem*> gone;
    for (const auto& item : Document->GetItems()) {
        if (!item->IsOnStaffLine(EditCaret.Section))
            continue;
        if (dropNext && item->position == staff + 1)
            gone.push_back(item.get());
        else if (item->position > staff)
            item->position += delta;
    }
    // Deletion waits until the walk is over, so the document's list of items is not changed while
    // the loop goes through it.
    for (CVelmaroCntrItem* item : gone)
        Document->DeleteItem(item);
}

// The state is saved before the merge is tried, with the steps to redo kept. A merge that is
// refused drops the saved state, and the undo history is as it was.
void CVelmaroView::OnMergeStaves()
{
    const int staff = EditCaret.Staff;
    const UndoSave save = SaveUndoState(UndoMode::Section, false);
    if (!save)
        return;
    CurrentSection->SelectStaff(staff);
    if (!CurrentSection->MergeStaves()) {
        DropUndoState(save.token);
        SetCurrentStaff(staff);
        return;
    }
    ClearRedo();
    // The merged staff's picture goes; the later staves' pictures move up with their staves.
    MoveStaffPictures(staff, -1, true);
    CurrentSection->RenumberStaffGroups(staff + 1, -1);
    // The view holds its own last staff index, which has to follow the section now that it has one
    // staff fewer.
    LastStaffIndex = CurrentSection->GetLastStaffIndex();
    SetCurrentStaff(staff);
    SelectCaretBar();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    MarkModified();
}

// Gives the layers above the first staves of their own. The limit on staves is checked before the
// undo state is saved, so a refusal leaves nothing to take back.
void CVelmaroView::OnExplodeStaff()
{
    const int staff = EditCaret.Staff;
    CurrentSection->SelectStaff(staff);
    // The last layer index is also the number of staves to be added: four layers have last index
    // 3, and the staff becomes four, three of them new. The later pictures and the staff groups
    // are shifted by the same number.
    const int added = CurrentSection->GetLastLayerIndex();
    if (!CountLimits::Admit(CountLimit::Staves, qint64(CurrentSection->GetStaffCount()) + added)) {
        SetCurrentStaff(staff);
        return;
    }
    const UndoSave save = SaveUndoState(UndoMode::Section, false);
    if (!save)
        return;
    // A staff of one layer has nothing to give: nothing changes.
    if (!CurrentSection->ExplodeStaff()) {
        DropUndoState(save.token);
        SetCurrentStaff(staff);
        return;
    }
    ClearRedo();
    MoveStaffPictures(staff, added, false);
    CurrentSection->RenumberStaffGroups(staff, added);
    LastStaffIndex = CurrentSection->GetLastStaffIndex();
    PeakStaffIndex = std::max(PeakStaffIndex, LastStaffIndex);
    SetCurrentStaff(staff);
    // The layer that was current may now be a staff of its own, so the first one is selected.
    CurrentSection->SelectLayer(0);
    SelectCaretBar();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    MarkModified();
}

// Moves the heads of the caret's column one stage at a time: a head standing on the opposite side
// first returns to its normal place, and the next call moves it over. With Shift+Right, a head
// flagged 0x400000 loses that flag; pressed again, it gains 0x200000.
void CVelmaroView::ShiftNoteHeads(quint32 toward, quint32 away)
{
    if (!CurrentBar)
        return;
    CBar& bar = *CurrentBar;
    if (EditCaret.Column > bar.GetLastColumn() || !bar.SetCurrentColumn(EditCaret.Column))
        return;
    // The heads are the notes' own: one undo step, none when the column holds no note.
    const bool shifted = RunUndoStep(UndoMode::CaretMeasure, [&] {
        // GetNote and PutNote are given no column and work on the bar's current one, so it is set
        // again inside the step.
        bar.SetCurrentColumn(EditCaret.Column);
        bool any = false;
        for (int slot = 0; slot < kColumnSlots; ++slot) {
            quint8 character = 0;
            quint32 flags = 0;
            const int step = bar.GetNote(slot, character, flags, 1);
            // The slots are read up to the first empty one. If that is slot 0, nothing was
            // changed, the lambda answers false and no undo step is made.
            if (step == CBar::kNoStaffNote)
                break;
            flags = (flags & away) ? (flags & ~away) : (flags | toward);
            // The note goes back with the step it was read with; only its flags differ.
            bar.PutNote(step, -1, flags, 1);
            any = true;
        }
        return any;
    });
    if (!shifted)
        return;
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    MarkModified();
}

// Goes round the layers of the caret's staff: with last index 2, a step of 1 from layer 2 leads to
// 0, and a step of -1 from layer 0 leads to 2. A staff of one layer stays at 0.
void CVelmaroView::StepLayer(int step)
{
    CPiece& section = *CurrentSection;
    SetCurrentStaff(EditCaret.Staff);
    const int layer = section.GetCurrentLayer();
    // An open lyrics editor is closed before the view leaves layer 0.
    if (!LyricsEditor.isNull() && layer == 0)
        LyricsEditor->close();
    const int last = section.GetLastLayerIndex();
    int next = layer + step;
    if (next > last)
        next = 0;
    else if (next < 0)
        next = last;
    section.SelectLayer(next);
    EnterCaretLayer();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

// The caret goes back to the first column, since the layer entered may have fewer columns than the
// one left. CurrentBar is used only when SelectCaretBar found a bar.
void CVelmaroView::EnterCaretLayer()
{
    EditCaret.Column = 0;
    if (SelectCaretBar())
        CurrentBar->SetCurrentColumn(0);
}

void CVelmaroView::OnDeleteLayer()
{
    CPiece& section = *CurrentSection;
    SetCurrentStaff(EditCaret.Staff);
    // The layer is noted before the state is saved, then staff and layer are selected again, so
    // that DeleteLayer takes the layer the user was in whatever the save left selected.
    const int layer = section.GetCurrentLayer();
    if (!SaveUndoState(UndoMode::SectionKeepCaret))
        return;
    SetCurrentStaff(EditCaret.Staff);
    if (layer <= section.GetLastLayerIndex())
        section.SelectLayer(layer);
    section.DeleteLayer();
    SetCurrentStaff(EditCaret.Staff);
    EnterCaretLayer();
    // The selection and the exchange mark were set while the layers stood as before, so neither is
    // kept across the change.
    MeasureSelection.Clear();
    LayerExchangeMark.Clear();
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

// A section that takes no further layer has its saved state dropped, and the steps to redo are
// cleared only once the layer is there. The layout is then made anew, by pages or by measures,
// before the views repaint.
void CVelmaroView::OnAddLayer()
{
    const UndoSave save = SaveUndoState(UndoMode::SectionKeepCaret, false);
    if (!save)
        return;
    SetCurrentStaff(EditCaret.Staff);
    if (!CurrentSection->AddLayer()) {
        DropUndoState(save.token);
        return;
    }
    ClearRedo();
    // The new layer comes after the others: every record still finds its music.
    NoteMoved(save.token, UndoRenumbering());
    SetCurrentStaff(EditCaret.Staff);
    EnterCaretLayer();
    MeasureSelection.Clear();
    LayerExchangeMark.Clear();
    if (PageMode)
        RepaginateAtCaret();
    else
        FormatMeasures(-1, -1);
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::OnShowAllStaves()
{
    // Showing a staff is a matter of the window: its bars stay as they are stored, whatever the
    // other staves gained meanwhile.
    CPiece& section = *CurrentSection;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff)
        section.SetStaffVisible(staff, true);
    // The loop touched every staff, so the caret's staff and bar are selected again. As with
    // hiding, no undo step is saved and the document is not marked modified.
    SetCurrentStaff(EditCaret.Staff);
    SelectCaretBar();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

// Moves the caret to the nearest visible staff below the hidden one, or above it if there is none.
// With staves 0 to 3, hiding 3 while 2 is already hidden puts the caret on 1.
void CVelmaroView::OnHideStaff()
{
    CPiece& section = *CurrentSection;
    const int hidden = EditCaret.Staff;
    section.SetStaffVisible(hidden, false);
    int staff = hidden + 1;
    while (staff < section.GetStaffCount() && !section.IsStaffVisible(staff))
        ++staff;
    if (staff >= section.GetStaffCount()) {
        staff = hidden - 1;
        // The search stops at staff 0 without testing it: another staff is visible when the
        // command is enabled, so if no other was found it must be this one.
        while (staff > 0 && !section.IsStaffVisible(staff))
            --staff;
    }
    EditCaret.Staff = staff;
    SetCurrentStaff(staff);
    SelectCaretBar();
    RefreshAttributeBoxes();
    // Outside page mode, a caret staff above the first one shown scrolls the window up by one
    // staff, for example from 3 to 2, and not past 0.
    if (!PageMode && staff < FirstShownStaff)
        FirstShownStaff = std::max(FirstShownStaff - 1, 0);
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}
