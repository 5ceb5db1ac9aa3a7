// What other view code leans on: the current staff with its pitch and distance, the view's
// commands and their routing to an open text editor, the status panes, the overlay windows'
// notifications and the three timers.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "pages/score-texts/CMyEdit3.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/RtfPlainText.h"
#include "view/StatusTexts.h"
#include "view/UpdateHint.h"
#include "view/drawing/ViewMetrics.h"
#include "view/hosts/ViewShell.h"
#include "view/options/ViewDialogs.h"

#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <utility>

namespace {
// The rich-text formatting commands that an open text editor takes: the format bar's font and
// size, undo, character styles and colours, alignment, underlines, lists, numbering, super- and
// subscript, line spacing, background, and the pasting and editing of objects.
constexpr std::pair<int, int> kTextEditorCommands[] = {
    {165, 166},     {32780, 32780}, {32799, 32799}, {32829, 32829}, {32905, 32906}, {32909, 32912},
    {33011, 33017}, {33020, 33025}, {33027, 33031}, {33036, 33037}, {33039, 33041}, {33043, 33043},
    {57639, 57639}, {57856, 57856}, {57860, 57860}, {57872, 57872},
};

// Both ends of a pair belong to it, so a single command is a pair of equal ids. An id in a gap
// stays with the view: 32906 goes to the text editor, while 32907, between two pairs, does not.
bool IsTextEditorCommand(int id)
{
    return std::any_of(std::begin(kTextEditorCommands), std::end(kTextEditorCommands),
                       [id](const auto& range) { return id >= range.first && id <= range.second; });
}
} // namespace

// Each handler is a lambda on this view. An update handler does more than grey a menu item:
// OnCmdMsg runs it before the command and drops the command if it comes out disabled, so a
// precondition stated in an update handler also guards the command handler.
void CVelmaroView::RegisterHandlers()
{
    OnCommand(ID_VIEW_PREVIOUS_SECTION, [this] { OnPreviousSection(); });
    OnCommand(ID_VIEW_NEXT_SECTION, [this] { OnNextSection(); });
    OnUpdate(ID_VIEW_PREVIOUS_SECTION, [this](CommandUpdate& u) { OnUpdateSectionStep(u, -1); });
    OnUpdate(ID_VIEW_NEXT_SECTION, [this](CommandUpdate& u) { OnUpdateSectionStep(u, 1); });
    OnCommand(ID_EDIT_INSERT_FILE, [this] { OnInsertFile(); });
    // A locked document takes no file, except in an embedded view, where the lock is not looked
    // at.
    OnUpdate(ID_EDIT_INSERT_FILE, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && Document && (IsEmbedded() || !Document->locked) && CanNavigate());
    });
    OnCommand(ID_EDIT_MOVE_NOTE_DOWN, [this] { OnMoveNoteDown(); });
    OnCommand(ID_EDIT_MOVE_NOTE_UP, [this] { OnMoveNoteUp(); });
    // Nothing of the view is captured: the flag lives in the shell, so all views share one
    // setting.
    OnCommand(ID_OPTIONS_PLAY_SECTIONS_IN_SEQUENCE, [] {
        ViewShell& shell = ViewShell::Instance();
        shell.SetPlayAllSections(!shell.PlayAllSections());
    });
    // The last index must be above 0, so a document with one section cannot switch this on or off.
    // Neither can a view whose playback is being animated.
    OnUpdate(ID_OPTIONS_PLAY_SECTIONS_IN_SEQUENCE, [this](CommandUpdate& u) {
        u.Enable(!(Playing && AnimatePlayback) && Document && Document->GetLastSectionIndex() > 0);
        u.SetCheck(ViewShell::Instance().PlayAllSections());
    });
    OnUpdate(ID_INDICATOR_SECTION, [this](CommandUpdate& u) { OnUpdateStatusSection(u); });
    OnUpdate(ID_INDICATOR_POSITION, [this](CommandUpdate& u) { OnUpdateStatusPosition(u); });
    OnUpdate(ID_INDICATOR_PAGE, [this](CommandUpdate& u) { OnUpdateStatusPage(u); });
    RegisterDisplayHandlers();
    RegisterPrintHandlers();
    RegisterPageSetupHandlers();
    RegisterPreviewHandlers();
    RegisterZoomHandlers();
    RegisterUndoHandlers();
    RegisterMeasureHandlers();
    RegisterRhythmHandlers();
    RegisterOptionHandlers();
    RegisterLayerHandlers();
    RegisterChordHandlers();
    RegisterChordKeyHandlers();
    RegisterTranspositionHandlers();
    RegisterLayerExchangeHandlers();
    RegisterAnnotationHandlers();
    RegisterPlaybackHandlers();
    RegisterMidiOptionHandlers();
    RegisterNavigationHandlers();
    RegisterNoteStepHandlers();
    RegisterRhythmicValueHandlers();
    RegisterTextEditorHandlers();
    RegisterVerifyHandlers();
    RegisterStaffHandlers();
    RegisterStaffPictureHandlers();
    RegisterSelectionPictureHandlers();
    RegisterStaffNotationHandlers();
    RegisterClipboardHandlers();
    RegisterSectionCommandHandlers();
    RegisterNewDocumentHandlers();
}

// Returns true when the command was dealt with, which includes one dropped because it is disabled,
// and false when nobody here has a handler. While a text editor is open, its commands go to it
// alone: if the editor does not take one, the view's own handler is not tried.
bool CVelmaroView::OnCmdMsg(int id)
{
    if (TextEditorWindow && IsTextEditorCommand(id)) {
        auto* editor = dynamic_cast<CommandTarget*>(TextEditorWindow.data());
        return editor && editor->OnCmdMsg(id);
    }
    if (!CommandTarget::HasHandler(id))
        return false;
    // A command the view shows disabled does nothing, however it is reached: its handler may rely
    // on what its update handler checks.
    CommandUpdate update(id);
    // A command without an update handler counts as enabled and goes on to run.
    if (CommandTarget::OnUpdateCmdUI(update) && !update.IsEnabled())
        return true;
    // Undo and Redo move over the steps the other commands make.
    if (id == ID_EDIT_UNDO || id == ID_EDIT_REDO)
        return CommandTarget::OnCmdMsg(id);
    // The inner result can be ignored, since HasHandler has already shown that there is a handler.
    RunCommandStep([&] { CommandTarget::OnCmdMsg(id); });
    return true;
}

// The routing test is the same as in OnCmdMsg and HasHandler, so that the state shown for a
// command comes from the target that would run it. Change the three together.
bool CVelmaroView::OnUpdateCmdUI(CommandUpdate& update)
{
    if (TextEditorWindow && IsTextEditorCommand(update.Id())) {
        auto* editor = dynamic_cast<CommandTarget*>(TextEditorWindow.data());
        return editor && editor->OnUpdateCmdUI(update);
    }
    return CommandTarget::OnUpdateCmdUI(update);
}

bool CVelmaroView::HasHandler(int id) const
{
    if (TextEditorWindow && IsTextEditorCommand(id)) {
        const auto* editor = dynamic_cast<const CommandTarget*>(TextEditorWindow.data());
        return editor && editor->HasHandler(id);
    }
    return CommandTarget::HasHandler(id);
}

// Makes the staff current in the section and derives from it the view's StaffDistance and
// LinePitch, which caret placement uses. On false the section did not take the staff, and the
// view's values stay as they were.
bool CVelmaroView::SetCurrentStaff(int staff)
{
    if (!CurrentSection || !CurrentSection->SelectStaff(staff))
        return false;
    // A section of one staff has no gap between staves to go by, so the document's gap between
    // systems stands in for it.
    const int gap = CurrentSection->GetStaffCount() > 1 ? CurrentSection->GetCurrentStaffGap()
                                                        : Document->gapBetweenSystems;
    StaffDistance = ViewMetrics::StaffDistance(gap, TabLinePitch, Document->tablatureFont.size);
    if (CurrentPageLine)
        CurrentPageLine->PointColumnsAt(staff);
    // This must follow SelectStaff above, because the kind asked for is that of the section's
    // current staff.
    LinePitch = ViewMetrics::StaffPitch(CurrentSection->GetCurrentStaffKind(), CurrentSection->tabFormat,
                                        TabLinePitch, StaffLinePitch);
    return true;
}

// ---- Status panes ----

void CVelmaroView::OnUpdateStatusSection(CommandUpdate& update) const
{
    // During a preview the pane is left as it is, neither disabled nor given new text.
    if (PreviewActive)
        return;
    update.Enable(CurrentSection != nullptr);
    if (!CurrentSection)
        return;
    update.SetText(StatusTexts::Section(HeadingPlainText(CurrentSection->title), HeadingPlainText(CurrentSection->subtitle)));
}

void CVelmaroView::OnUpdateStatusPosition(CommandUpdate& update) const
{
    if (PreviewActive)
        return;
    // The caret's staff is checked against the last index before it is used below to fetch the
    // staff.
    update.Enable(CurrentSection != nullptr && EditCaret.Staff <= LastStaffIndex);
    if (!update.IsEnabled())
        return;
    const PieceStaff& staff = CurrentSection->Staff(EditCaret.Staff);
    // The layer count is lastLayer plus one, as lastLayer is an index from 0.
    update.SetText(StatusTexts::Position(CurrentSection->GetStaffCount(), EditCaret.Staff, staff.lastLayer + 1,
                                         staff.currentLayer, EditCaret.Measure, CurrentSection->barNumberingOffset));
}

void CVelmaroView::OnUpdateStatusPage(CommandUpdate& update) const
{
    if (PreviewActive)
        return;
    // The page pane shows while the active view is in page editing mode.
    ViewShell::Instance().ShowPagePane(PageMode != 0);
    update.Enable(CurrentSection != nullptr);
    if (CurrentSection)
        update.SetText(StatusTexts::Page(m_engine.PrintedNumber(CurrentPage)));
}

// ---- Overlay windows ----

void CVelmaroView::PlaceOverlayWindow(int section, int staff, QTextEdit* window)
{
    if (!Document || !window)
        return;
    OverlayWindows.Place(section, staff, &Document->GetSection(section), window);
    // Qt hides a widget when its parent is set, so a window that already belongs to the viewport
    // is not given it again.
    if (window->parentWidget() != viewport())
        window->setParent(viewport());
    // Only staff name editors are followed. With this view as the context object, the connections
    // end when either the view or the editor is destroyed.
    if (auto* name = qobject_cast<CMyEdit3*>(window)) {
        connect(name, &QTextEdit::textChanged, this, [this, name] { RunReported([&] { OnStaffNameEdited(name); }); });
        // The next name typed, here or beside another staff, is a step of its own.
        connect(name, &CMyEdit3::KeyboardLeft, this, [this] { m_nameStep.reset(); });
    }
}

// ---- Timers ----

void CVelmaroView::SetTimer(int id, int milliseconds)
{
    // The ids count from 1 and the array from 0. An id outside the range is ignored here and in
    // KillTimer.
    if (id >= TIMER_PLAY_NEXT_SECTION && id <= TIMER_PRESS_HOLD)
        m_timers[size_t(id - 1)].start(milliseconds);
}

void CVelmaroView::KillTimer(int id)
{
    if (id >= TIMER_PLAY_NEXT_SECTION && id <= TIMER_PRESS_HOLD)
        m_timers[size_t(id - 1)].stop();
}

// Stopping the timer first makes each start good for one run, however long the work below takes.
void CVelmaroView::OnTimer(int id)
{
    KillTimer(id);
    switch (id) {
    case TIMER_PRESS_HOLD: MouseDrag.SpanDragActive = 1; break;
    case TIMER_DRAG_HOVER:
        MouseDrag.DragMode = 2;
        UpdateCursor();
        MouseDrag.ColumnDragActive = 1;
        MouseDrag.DragFirstMove = 1;
        break;
    case TIMER_PLAY_NEXT_SECTION: {
        // The wait is over, whether the next section plays or not.
        Playing = 0;
        // With a last index of 2, a caret in section 1 goes on to section 2, and a caret in
        // section 2 ends the sequence.
        const bool nextSection = Document && EditCaret.Section < Document->GetLastSectionIndex();
        if (!ViewShell::Instance().PlayAllSections() || !nextSection)
            break;
        OnCmdMsg(ID_VIEW_NEXT_SECTION);
        // The order matters: the caret goes to the new section's first measure, the bar is
        // selected to match, and repaint() draws at once, so that the window shows the new section
        // before the play command runs.
        EditCaret.Measure = 0;
        SelectCaretBar();
        viewport()->repaint();
        OnCmdMsg(ID_PLAY);
        break;
    }
    default: break;
    }
}
