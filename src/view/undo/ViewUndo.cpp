// Undo and redo: the ring of snapshots taken before each edit, the steps that one user action of
// several parts keeps open, the redo records, Edit > Undo and Edit > Redo, the measures the layout
// settles after a snapshot, and the other views' histories, which follow moved sections and
// staves and are emptied by other changes of the document's shape.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Exceptions.h"
#include "platform/services/MessageService.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/desktop/WaitCursor.h"
#include "view/UpdateHint.h"
#include "view/ViewStrings.h"
#include "view/hosts/ViewShell.h"
#include "view/undo/UndoSnapshot.h"

#include <QScopeGuard>

#include <algorithm>
#include <new>

void CVelmaroView::RegisterUndoHandlers()
{
    OnCommand(ID_EDIT_UNDO, [this] { RestoreUndoState(); });
    OnCommand(ID_EDIT_REDO, [this] { OnEditRedo(); });
    // Undo and Redo put music back that playback or an open text editor may be using.
    OnUpdate(ID_EDIT_UNDO, [this](CommandUpdate& u) {
        u.Enable(UndoRing.HasNewest() && !(Playing && AnimatePlayback) && !TextEditorShown());
    });
    OnUpdate(ID_EDIT_REDO, [this](CommandUpdate& u) {
        u.Enable(RedoStream.GetLength() > 0 && !(Playing && AnimatePlayback) && !TextEditorShown());
    });
}

void CVelmaroView::CloseOverlayWindows()
{
    TakeDownOverlayWindows([](int, int) { return true; });
}

// ---- Snapshots ----

UndoSave CVelmaroView::SaveUndoState(UndoMode mode, bool clearRedo)
{
    return TakeUndoSnapshot(mode, clearRedo, EditCaret.Section, EditCaret.Measure);
}

namespace {
// Whether a snapshot of an open step holds what a snapshot of this mode, section and measure
// would.
bool Holds(UndoMode open, int openSection, int openMeasure, UndoMode mode, int section, int measure)
{
    switch (open) {
    case UndoMode::WholeDocument: return true;
    case UndoMode::Section:
    case UndoMode::SectionKeepCaret: return mode != UndoMode::WholeDocument && section == openSection;
    case UndoMode::CaretMeasure:
        return mode == UndoMode::CaretMeasure && section == openSection && measure == openMeasure;
    }
    return false;
}
} // namespace

UndoSave CVelmaroView::TakeUndoSnapshot(UndoMode mode, bool clearRedo, int section, int measure,
                                        const std::vector<UndoMeasure>& further)
{
    if (!Document)
        return {};
    // A part of an open step: the step's snapshot holds what it changes.
    if (m_openStep && Holds(m_openStep->mode, m_openStep->section, m_openStep->measure, mode, section, measure))
        return {true, {m_openStep->token.serial, true}};
    if (mode != UndoMode::CaretMeasure)
        CloseOverlayWindows();
    return WriteUndoSnapshot(mode, clearRedo, section, measure, further);
}

UndoSave CVelmaroView::WriteUndoSnapshot(UndoMode mode, bool clearRedo, int section, int measure,
                                         const std::vector<UndoMeasure>& further)
{
    const UndoRecordHeader header{Document->IsModified(), mode, section, measure};
    MemoryFile& slot = UndoRing.Advance(Document->SaveCount());
    bool outOfMemory = false;
    try {
        UndoSnapshot::Write(slot, *Document, header, further);
    } catch (const MemoryException&) {
        outOfMemory = true;
    } catch (const FileException&) {
        outOfMemory = true;
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    } catch (...) {
        UndoRing.WithdrawNewest();
        throw;
    }
    if (outOfMemory) {
        UndoRing.WithdrawNewest();
        // The command may go on without a way back, or stop before it changes anything.
        if (ShowMessage(IDS_UNDO_LOW_MEMORY, MessageButtons::YesNo, MessageIcon::Error) != MessageAnswer::Yes)
            return {false, {}};
        if (clearRedo)
            ClearRedo();
        return {};
    }
    if (clearRedo)
        ClearRedo();
    return {true, UndoRing.NewestToken()};
}

bool CVelmaroView::DropUndoState(UndoToken token) { return UndoRing.Drop(token); }

bool CVelmaroView::TakeBackUndoState(UndoToken token)
{
    if (!Document || token.serial == 0 || UndoRing.NewestToken().serial != token.serial)
        return false;
    MemoryFile& slot = UndoRing.Streams[size_t(UndoRing.Index)];
    slot.Seek(0, FileStream::SeekFrom::Begin);
    // A snapshot taken a moment ago is read as it was written.
    if (std::optional<UndoRecord> record = UndoSnapshot::Read(slot, *Document))
        UndoSnapshot::Apply(*record, *Document);
    // An open step keeps its snapshot for what its action does next.
    if (!token.joined)
        UndoRing.WithdrawNewest();
    return true;
}

bool CVelmaroView::DropUndoStateIfUnchanged(UndoToken token, SettledBreaks breaks)
{
    if (!Document || token.serial == 0 || token.joined || UndoRing.NewestToken().serial != token.serial)
        return false;
    MemoryFile& slot = UndoRing.Streams[size_t(UndoRing.Index)];
    bool modified = false;
    try {
        if (!UndoSnapshot::HoldsSameMusic(slot, *Document, breaks))
            return false;
        modified = UndoSnapshot::ReadHeader(slot).modified;
    } catch (const VelmaroException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    UndoRing.WithdrawNewest();
    // Nothing changed: the document is as modified as it was before.
    Document->SetModifiedFlag(modified);
    return true;
}

void CVelmaroView::RunInOpenStep(UndoToken token, UndoMode mode, int section, int measure,
                                 const std::function<void()>& change)
{
    if (m_openStep) {
        change();
        return;
    }
    m_openStep = OpenUndoStep{token, mode, section, measure};
    const auto close = qScopeGuard([this] { m_openStep.reset(); });
    change();
}

bool CVelmaroView::RunUndoStep(UndoMode mode, const std::function<bool()>& change)
{
    const int section = EditCaret.Section;
    const int measure = EditCaret.Measure;
    const UndoSave save = SaveUndoState(mode, false);
    if (!save)
        return false;
    bool changed = false;
    RunInOpenStep(save.token, mode, section, measure, [&] { changed = change(); });
    if (!changed) {
        DropUndoState(save.token);
        return false;
    }
    ClearRedo();
    return true;
}

bool CVelmaroView::RunUndoStepIfChanged(UndoMode mode, const std::function<void()>& change)
{
    return RunUndoStepIfChangedAt(mode, EditCaret.Section, EditCaret.Measure, change);
}

bool CVelmaroView::RunUndoStepIfChangedAt(UndoMode mode, int section, int measure, const std::function<void()>& change)
{
    const UndoSave save = TakeUndoSnapshot(mode, false, section, measure);
    if (!save)
        return false;
    RunInOpenStep(save.token, mode, section, measure, change);
    if (DropUndoStateIfUnchanged(save.token))
        return false;
    ClearRedo();
    return true;
}

bool CVelmaroView::ContinueUndoStep(UndoToken token, const std::function<void()>& change)
{
    if (!Document || m_openStep || token.serial == 0 || token.joined || UndoRing.NewestToken().serial != token.serial)
        return false;
    const UndoRecordHeader header = UndoSnapshot::ReadHeader(UndoRing.Streams[size_t(UndoRing.Index)]);
    RunInOpenStep(token, header.mode, header.section, header.measure, change);
    if (DropUndoStateIfUnchanged(token))
        return false;
    ClearRedo();
    return true;
}

void CVelmaroView::EndHeldUndoStep(UndoToken step)
{
    // Without a snapshot the step's changes still drop the redo records; a step that is no longer
    // the newest was decided about by the command that came meanwhile (an Undo).
    if (step.serial == 0 || (UndoRing.NewestToken().serial == step.serial && !DropUndoStateIfUnchanged(step)))
        ClearRedo();
}

void CVelmaroView::RunCommandStep(const std::function<void()>& command)
{
    if (m_commandRunning || m_openStep || !Document) {
        command();
        return;
    }
    m_commandRunning = true;
    const quint64 lastSerial = UndoRing.LastSerial;
    const bool wasModified = Document->IsModified();
    const auto end = qScopeGuard([&] { EndCommandStep(lastSerial, wasModified); });
    command();
}

void CVelmaroView::EndCommandStep(quint64 lastSerial, bool wasModified)
{
    m_commandRunning = false;
    if (!Document)
        return;
    // The newest step, when the command took it, stands only with a change; dropped, the document
    // is as modified as the step found it. The text editor's step waits for the editor to close.
    const UndoToken newest = UndoRing.NewestToken();
    if (newest.serial > lastSerial) {
        m_settledIntoStep = false;
        if (newest.serial != m_textEditorStep.serial)
            DropUndoStateIfUnchanged(newest);
        return;
    }
    // A command that only looked may have laid out what an earlier step changed.
    DropStepSettledAway();
    // Every step the command took is withdrawn again: what it marked, it did not change.
    if (UndoRing.LastSerial > lastSerial)
        Document->SetModifiedFlag(wasModified);
}

void CVelmaroView::RunControlUndoStep(UndoMode mode, const QObject* typingField, const std::function<void()>& action)
{
    if (m_openStep) {
        action();
        return;
    }
    const TypingPlace place{typingField, EditCaret.Section, EditCaret.Staff, EditCaret.Measure};
    if (typingField && place == m_typingPlace && m_typingStep.serial != 0
        && UndoRing.NewestToken().serial == m_typingStep.serial) {
        ContinueUndoStep(m_typingStep, action);
        return;
    }
    const bool changed = RunUndoStepIfChanged(mode, action);
    m_typingPlace = typingField && changed ? place : TypingPlace{};
    m_typingStep = m_typingPlace.field ? UndoRing.NewestToken() : UndoToken{};
}

void CVelmaroView::ClearRedo()
{
    if (!m_openStep)
        DropRedoRecords();
}

void CVelmaroView::DropRedoRecords()
{
    RedoStream.SetLength(0);
    RedoNotes = {};
    RedoBehind.clear();
}

void CVelmaroView::PushRedo(MemoryFile&& record, const UndoNotes& notes)
{
    if (RedoStream.GetLength() > 0)
        RedoBehind.push_back({std::move(RedoStream), RedoNotes});
    RedoStream = std::move(record);
    RedoNotes = notes;
}

void CVelmaroView::PopRedo()
{
    if (RedoBehind.empty()) {
        DropRedoRecords();
        return;
    }
    RedoStream = std::move(RedoBehind.back().stream);
    RedoNotes = RedoBehind.back().notes;
    RedoBehind.pop_back();
}

int CVelmaroView::RedoCount() const { return RedoStream.GetLength() > 0 ? int(RedoBehind.size()) + 1 : 0; }

void CVelmaroView::DiscardUndoHistory()
{
    UndoRing.Clear();
    DropRedoRecords();
}

void CVelmaroView::NoteMoved(UndoToken token, const UndoRenumbering& moved)
{
    if (token.serial != 0 && UndoRing.NewestToken().serial == token.serial)
        UndoRing.Notes[size_t(UndoRing.Index)].moved = moved;
    RenumberOtherUndoHistories(moved);
}

void CVelmaroView::RenumberUndoHistory(const UndoRenumbering& moved)
{
    // Oldest first, so that taking a slot out leaves the ones still to visit where they were.
    std::vector<int> taken;
    for (int i = UndoRing.Index, n = 0; n < ::UndoRing::kSlots && UndoRing.Streams[size_t(i)].GetLength() > 0;
         i = ::UndoRing::Previous(i), ++n)
        taken.insert(taken.begin(), i);
    const auto renumber = [&](MemoryFile& record, UndoNotes& notes) {
        UndoSnapshot::Renumbered result = UndoSnapshot::Renumbered::Gone;
        try {
            result = UndoSnapshot::Renumber(record, moved);
        } catch (const VelmaroException&) {
            // A record that cannot be read is of no use either.
        }
        if (result == UndoSnapshot::Renumbered::Gone)
            return false;
        // A move of its own, remembered in the places of then, no longer says where things go.
        if (notes.moved || result == UndoSnapshot::Renumbered::KeptWithArrangement) {
            notes.moved.reset();
            notes.rearranges = true;
        }
        return true;
    };
    int removed = 0;
    for (const int slot : taken) {
        const int at = (slot - removed + ::UndoRing::kSlots) % ::UndoRing::kSlots;
        if (!renumber(UndoRing.Streams[size_t(at)], UndoRing.Notes[size_t(at)])) {
            UndoRing.Remove(at);
            ++removed;
        }
    }
    // Redo goes forward step by step: a record that is gone takes the ones after it along.
    if (RedoStream.GetLength() > 0 && !renumber(RedoStream, RedoNotes))
        DropRedoRecords();
    for (size_t i = RedoBehind.size(); i-- > 0;) {
        if (!renumber(RedoBehind[i].stream, RedoBehind[i].notes)) {
            RedoBehind.erase(RedoBehind.begin(), RedoBehind.begin() + std::ptrdiff_t(i) + 1);
            break;
        }
    }
}

void CVelmaroView::RenumberOtherUndoHistories(const UndoRenumbering& moved)
{
    if (!Document)
        return;
    const DocumentShape shape = DocumentShape::Of(*Document);
    for (CVelmaroView* view : ViewShell::Instance().ViewsOfDocument(*this)) {
        if (view != this && moved.MovesAnything())
            view->RenumberUndoHistory(moved);
        view->m_undoShape = shape;
    }
    m_undoShape = shape;
}

int CVelmaroView::SectionIndexOf(const CPiece* section) const
{
    for (int i = 0; Document && i <= Document->GetLastSectionIndex(); ++i) {
        if (&Document->GetSection(i) == section)
            return i;
    }
    return -1;
}

void CVelmaroView::CoverSettledMeasure(const CPiece& section, int measure)
{
    const int index = SectionIndexOf(&section);
    if (index < 0)
        return;
    if (m_keptMeasures) {
        m_keptMeasures->Keep(*Document, {index, measure});
        return;
    }
    if (!UndoRing.HasNewest())
        return;
    m_settledIntoStep = true;
    MemoryFile& slot = UndoRing.Streams[size_t(UndoRing.Index)];
    const qint64 length = slot.GetLength();
    try {
        if (!UndoSnapshot::Covers(UndoSnapshot::ReadHeader(slot), {index, measure}))
            UndoSnapshot::AppendMeasure(slot, *Document, {index, measure});
    } catch (const VelmaroException&) {
        // Without room the record keeps what it had.
        slot.SetLength(length);
    } catch (const std::bad_alloc&) {
        slot.SetLength(length);
    }
}

void CVelmaroView::DropStepSettledAway()
{
    // A command decides when it ends; an open step, a drag or the text editor when they end.
    if (!m_settledIntoStep || m_commandRunning || m_openStep || m_dragStep || m_keptMeasures || !Document)
        return;
    m_settledIntoStep = false;
    const UndoToken newest = UndoRing.NewestToken();
    // The breaks the page layout moved while it settled the measures are its own: they are not
    // what keeps the step.
    if (newest.serial != 0 && newest.serial != m_textEditorStep.serial)
        DropUndoStateIfUnchanged(newest, SettledBreaks::LaidOut);
}

void CVelmaroView::DiscardOtherUndoHistories()
{
    if (!Document)
        return;
    const DocumentShape shape = DocumentShape::Of(*Document);
    for (CVelmaroView* view : ViewShell::Instance().ViewsOfDocument(*this)) {
        if (view == this)
            continue;
        view->DiscardUndoHistory();
        view->m_undoShape = shape;
    }
    m_undoShape = shape;
}

void CVelmaroView::FollowDocumentShape()
{
    if (Document && DocumentShape::Of(*Document) != m_undoShape)
        DiscardOtherUndoHistories();
}

// ---- Undo and Redo ----

void CVelmaroView::RestoreUndoState()
{
    if (!Document || !UndoRing.HasNewest())
        return;
    const WaitCursor wait;
    MemoryFile& slot = UndoRing.Streams[size_t(UndoRing.Index)];
    const bool savedSince = UndoRing.SaveCounts[size_t(UndoRing.Index)] != Document->SaveCount();
    std::optional<UndoRecord> record;
    try {
        slot.Seek(0, FileStream::SeekFrom::Begin);
        record = UndoSnapshot::Read(slot, *Document);
    } catch (const VelmaroException& e) {
        // A record that cannot be read is of no use later either.
        UndoRing.DropNewest();
        ReportException(e);
        return;
    }
    // A record of music that is no longer there would write into other music.
    if (!record) {
        UndoRing.DropNewest();
        return;
    }
    const UndoRecordHeader header = record->header;
    if (header.mode != UndoMode::CaretMeasure)
        CloseOverlayWindows();

    // The redo record: what this Undo replaces, the caret measure as it is for the section modes.
    UndoRecordHeader redoHeader = header;
    if (header.mode != UndoMode::CaretMeasure)
        redoHeader.measure = EditCaret.Measure;
    MemoryFile redo;
    UndoSnapshot::Write(redo, *Document, redoHeader, record->FurtherMeasures());

    const UndoNotes notes = UndoRing.Notes[size_t(UndoRing.Index)];
    // Dropped first: the measures the layout settles while the record goes back belong to the
    // record before it, which holds them as they are now.
    UndoRing.DropNewest();
    PutBackUndoRecord(*record, notes, false);
    PushRedo(std::move(redo), notes);
    // A snapshot older than the last save does not describe the file on disk.
    Document->SetModifiedFlag(savedSince || header.modified);
}

void CVelmaroView::OnEditRedo()
{
    if (!Document || RedoStream.GetLength() == 0)
        return;
    const WaitCursor wait;
    std::optional<UndoRecord> record;
    try {
        RedoStream.Seek(0, FileStream::SeekFrom::Begin);
        record = UndoSnapshot::Read(RedoStream, *Document);
    } catch (const VelmaroException& e) {
        // The records after one that cannot be put back would skip its step.
        DropRedoRecords();
        ReportException(e);
        return;
    }
    if (!record) {
        DropRedoRecords();
        return;
    }
    const UndoRecordHeader& header = record->header;
    if (header.mode != UndoMode::CaretMeasure)
        CloseOverlayWindows();
    // Undo after Redo goes back: what the record replaces is kept first.
    const UndoSave save =
        TakeUndoSnapshot(header.mode, false, header.section, header.measure, record->FurtherMeasures());
    if (!save)
        return;
    const UndoNotes notes = RedoNotes;
    if (save.token.serial != 0)
        UndoRing.Notes[size_t(UndoRing.Index)] = notes;
    PopRedo();
    PutBackUndoRecord(*record, notes, true);
    Document->SetModifiedFlag(true);
}

void CVelmaroView::PutBackUndoRecord(UndoRecord& record, const UndoNotes& notes, bool forward)
{
    const UndoRecordHeader header = record.header;
    // SectionKeepCaret keeps the caret staff's layer when the staff keeps its layers.
    int keptLayer = -1;
    int keptLastLayer = -1;
    if (header.mode == UndoMode::SectionKeepCaret) {
        const CPiece& section = Document->GetSection(header.section);
        if (EditCaret.Staff >= 0 && EditCaret.Staff <= section.GetLastStaffIndex()) {
            keptLayer = CPiece::SelectedLayerOf(section.Staff(EditCaret.Staff));
            keptLastLayer = section.Staff(EditCaret.Staff).lastLayer;
        }
    }
    const int staff = EditCaret.Staff;
    const int line = EditCaret.Line;
    const int column = EditCaret.Column;

    UndoSnapshot::Apply(record, *Document);
    // The pages laid out again below settle no measure of what came back.
    KeptMeasures kept;
    m_keptMeasures = &kept;
    const auto keptOnly = qScopeGuard([this] { m_keptMeasures = nullptr; });
    // The other views' records follow the music before any hint looks at the document's shape.
    if (notes.moved)
        RenumberOtherUndoHistories(forward ? *notes.moved : notes.moved->Inverse());
    else if (notes.rearranges)
        DiscardOtherUndoHistories();

    const int section = std::clamp(header.section, 0, std::max(Document->GetLastSectionIndex(), 0));
    // The view follows the record to its section, with that section's pitches and layout; pages
    // of music that changed shape are laid out again before one is drawn.
    if (section != EditCaret.Section || !CurrentSection)
        GoToSection(section, header.mode == UndoMode::CaretMeasure ? 0 : 1, 0);
    SelectSection(section);
    EditCaret.Measure = header.measure;
    if (!IsEmbedded())
        ActivateSectionTab(true);
    switch (header.mode) {
    case UndoMode::WholeDocument:
    case UndoMode::Section: PlaceCaretAfterSectionRestore(); break;
    case UndoMode::SectionKeepCaret:
        EditCaret.Staff = staff;
        PlaceCaretAfterKeepCaretRestore(keptLayer, keptLastLayer);
        break;
    case UndoMode::CaretMeasure:
        EditCaret.Staff = staff;
        EditCaret.Line = line;
        EditCaret.Column = column;
        PlaceCaretAfterMeasureRestore();
        break;
    }

    CurrentPageLine->FirstColumnRef() = 0;
    SelectCaretBar();
    if (PageMode && header.mode != UndoMode::CaretMeasure) {
        RepaginateAtCaret();
        UpdateAllViews(this, UpdateHint::Full, nullptr);
    }
    RefreshAttributeBoxes();
    m_keptMeasures = nullptr;
    kept.PutBack(*Document);
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::PlaceCaretAfterSectionRestore()
{
    CurrentPageLine->FirstMeasure = EditCaret.Measure;
    EditCaret.Staff = 0;
    FirstShownStaff = 0;
    EditCaret.Column = 0;
    SelectSection(EditCaret.Section);
    for (int i = 0; i <= Document->GetLastSectionIndex(); ++i)
        PeakStaffIndex = std::max(PeakStaffIndex, Document->GetSection(i).GetLastStaffIndex());
    SetCurrentStaff(0);
    CurrentSection->SelectLayer(0);
    EditCaret.Line = ::EditCaret::StartLine(CurrentSection->GetCurrentStaffKind());
    RefreshSectionTabs();
}

void CVelmaroView::PlaceCaretAfterKeepCaretRestore(int keptLayer, int keptLastLayer)
{
    if (EditCaret.Measure > CurrentSection->GetLastBarIndex()) {
        EditCaret.Measure = 0;
        CurrentPageLine->FirstMeasure = 0;
    }
    for (int i = 0; i <= Document->GetLastSectionIndex(); ++i)
        PeakStaffIndex = std::max(PeakStaffIndex, Document->GetSection(i).GetLastStaffIndex());
    // The section put back may have fewer staves than the caret knew.
    EditCaret.Staff = std::clamp(EditCaret.Staff, 0, std::max(LastStaffIndex, 0));
    SetCurrentStaff(EditCaret.Staff);
    const bool sameLayers = keptLayer >= 0 && CurrentSection->GetLastLayerIndex() == keptLastLayer;
    CurrentSection->SelectLayer(sameLayers ? keptLayer : 0);
    EditCaret.Column = 0;
    EditCaret.Line = ::EditCaret::StartLine(CurrentSection->GetCurrentStaffKind());
}

void CVelmaroView::PlaceCaretAfterMeasureRestore()
{
    EditCaret.Staff = std::clamp(EditCaret.Staff, 0, std::max(LastStaffIndex, 0));
    SetCurrentStaff(EditCaret.Staff);
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    if (const CBar* bar = CurrentSection->SelectBar(EditCaret.Measure))
        EditCaret.Column = std::min(EditCaret.Column, std::max(bar->GetLastColumn(), 0));
    PageLine& shown = *CurrentPageLine;
    if (shown.Contains(EditCaret.Measure))
        return;
    if (PageMode) {
        const int column = EditCaret.Column;
        GoToBar(EditCaret.Measure);
        EditCaret.Column = column;
    } else {
        shown.FirstMeasure = EditCaret.Measure;
    }
}
