// Keys of the edit view: the routing before the key handler (dead keys, Ctrl+digit, Page Up and
// Page Down, the open text editor, the lyrics editor), then the key handler and character entry.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/CodePage1252.h"
#include "platform/services/ReportedCall.h"
#include "render/layout/MeasureDrawingRules.h"
#include "view/UpdateHint.h"
#include "view/input/TypedCharacters.h"
#include "view/input/ViewKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {
bool IsKeyEvent(const QEvent* event)
{
    return event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
}
} // namespace

// Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press instead of firing
// the shortcut. The route is only looked up here; its action runs when that key press arrives.
bool CVelmaroView::event(QEvent* event)
{
    // The keys the view routes itself win over the menus' and toolbars' shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const KeyRoute route = TranslateKey(key->key(), key->modifiers(), KeyRouting()).route;
        // EndPressHold stays out because its key goes on to the usual handling, so a shortcut on
        // it keeps its turn.
        if (route != KeyRoute::Usual && route != KeyRoute::EndPressHold) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool CVelmaroView::eventFilter(QObject* watched, QEvent* event)
{
    // The lyrics editor's keys pass its own handling, then the view's routing, as the view's own do.
    // The event comes first: a dying editor's last events (its focus going) must not be read
    // through the pointer, which would take the half-destroyed widget for an editor.
    if (IsKeyEvent(event) && watched == LyricsEditor.data()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride)
            return false;
        bool consumed = false;
        RunReported([&] { consumed = LyricsEditor->PreTranslateKey(*key) || PreTranslateKey(key); });
        SwallowNextChar = 0;
        return consumed;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void CVelmaroView::keyPressEvent(QKeyEvent* event)
{
    RunReported([&] {
        if (PreTranslateKey(event))
            return;
        OnKeyDown(event->key(), event->modifiers());
        if (!TypesCharacters(event->modifiers()))
            return;
        // On X11 and Wayland native code 10 gives 10 - 8 = 2, the scan code that ByScanCode maps
        // to '!'.
        const int scanCode = KeyScanCode(event->nativeScanCode());
        for (const QChar character : event->text())
            OnChar(character, scanCode);
    });
    // A key whose edit dropped its character drops no character of a later key: a key that types
    // none (Ctrl+digit) would otherwise take the next one typed.
    SwallowNextChar = 0;
}

KeyContext CVelmaroView::KeyRouting() const
{
    const bool armed = NoteBox && (NoteBox->ArmedNoteCode() != 0 || NoteBox->ArmedSpanKind() != 0);
    // The values must follow the order of KeyContext's fields; all are bools, so a swap would
    // still compile.
    return {TextEditorOpen != 0, !LyricsEditor.isNull(), MouseDrag.SpanDragActive != 0, armed};
}

// Carries out a key's route. True means the key ends here; false lets the caller go on with it.
bool CVelmaroView::PreTranslateKey(QKeyEvent* event)
{
    const KeyAction action = TranslateKey(event->key(), event->modifiers(), KeyRouting());
    switch (action.route) {
    case KeyRoute::Usual: return false;
    // Passes the action's modifiers, not the event's: Ctrl+5 comes with KeypadModifier added, so
    // ClassifyEditKey reads it as keypad digit 5.
    case KeyRoute::KeyDown: OnKeyDown(action.key, action.modifiers); return true;
    case KeyRoute::Char: OnChar(action.character); return true;
    case KeyRoute::TextEditor:
        if (TextEditorWindow)
            QCoreApplication::sendEvent(TextEditorWindow, event);
        // The key ends here even without a window, so it cannot reach the score while the editor
        // counts as open.
        return true;
    case KeyRoute::EndPressHold:
        MouseDrag.SpanDragActive = 0;
        HideRubberBand();
        UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
        return false;
    case KeyRoute::Disarm:
        if (NoteBox)
            NoteBox->Disarm();
        UpdateCursor();
        return true;
    case KeyRoute::LyricsCaret: MoveLyricsCaret(action.key, action.modifiers); return true;
    case KeyRoute::Swallow: return true;
    }
    return false;
}

// Moves the caret as a plain arrow would, then corrects where it lands: a place past a bar's last
// column is stepped over, and a last column of the section that takes no lyrics sends the caret
// back.
void CVelmaroView::MoveLyricsCaret(int key, Qt::KeyboardModifiers)
{
    if (!CurrentSection || !CurrentBar)
        return;
    const int lastMeasure = CurrentSection->GetLastBarIndex();
    const auto atLastColumn = [&] {
        return EditCaret.Measure == lastMeasure && CurrentBar && EditCaret.Column >= CurrentBar->GetLastColumn();
    };
    if (key == Qt::Key_Right && atLastColumn())
        return;
    const int formerMeasure = EditCaret.Measure;
    const int formerColumn = EditCaret.Column;
    const int formerScroll = ScrollY;
    const int formerFirstMeasure = CurrentPageLine->FirstMeasure;
    OnKeyDown(key, Qt::NoModifier);
    // With a last column of 3, a caret at column 4 stands where a new column would be appended; a
    // second press takes it on.
    if (CurrentBar && EditCaret.Column > CurrentBar->GetLastColumn())
        OnKeyDown(key, Qt::NoModifier);
    if (atLastColumn() && CurrentBar) {
        const int column = CurrentBar->GetLastColumn();
        const quint32 rhythm = CurrentBar->GetNoteFlags(column, 0);
        // Lyrics are not written under an empty last column or a rest.
        if (CurrentBar->IsBlankColumn(CurrentBar->GetColumn(column), true)
            || (rhythm & (NoteFlags::Placeholder | NoteFlags::Rest)) != 0) {
            EditCaret.Measure = formerMeasure;
            EditCaret.Column = formerColumn;
            // Without this CurrentBar would still be the bar the move reached, not the one the
            // caret is back in.
            SelectCaretBar();
        }
    }
    ResetCaretRect();
    if (ScrollY == formerScroll && CurrentPageLine->FirstMeasure == formerFirstMeasure)
        UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
}

// Makes CurrentBar match the caret before a key acts; false means there is no bar to work on. The
// column is limited only from below: one past the last column survives, because OnChar reads it as
// a request to append.
bool CVelmaroView::SelectCaretMeasure()
{
    if (!Document || !CurrentSection || !SetCurrentStaff(EditCaret.Staff))
        return false;
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    // Another view's Join or Undo may have taken the caret's measure away.
    const int last = CurrentSection->GetLastBarIndex();
    if (EditCaret.Measure > last)
        EditCaret.Measure = last;
    EditCaret.Column = std::max(EditCaret.Column, 0);
    return SelectCaretBar() != nullptr;
}

// Adds the start space at a line pitch of 1 to the widths of the columns, the last included.
// OnChar takes this before the edit, so the entry carries the former width.
float CVelmaroView::MeasureWidth(const CBar& bar)
{
    float width = bar.GetStartSpace(1.0f);
    for (int column = 0; column <= bar.GetLastColumn(); ++column)
        width += bar.GetColumnWidth(column);
    return width;
}

void CVelmaroView::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (!SelectCaretMeasure())
        return;
    if (PageMode)
        ResetCaretRect();
    const EditKeyPress press = ClassifyEditKey(key, modifiers);
    switch (press.key) {
    case EditKey::Left: MoveAcross(false); break;
    case EditKey::Right: MoveAcross(true); break;
    case EditKey::Up: MoveUpOrDown(false); break;
    case EditKey::Down: MoveUpOrDown(true); break;
    case EditKey::Home: MoveHome(); break;
    case EditKey::End: MoveEnd(); break;
    case EditKey::PageUp: MovePage(false); break;
    case EditKey::PageDown: MovePage(true); break;
    case EditKey::Enter: OnEnterKey(); break;
    case EditKey::Insert: OnInsertKey(); break;
    case EditKey::Delete: OnDeleteKey(); break;
    case EditKey::KeypadDigit: OnKeypadDigit(press.digit); break;
    case EditKey::KeypadDecimal: OnKeypadDecimal(); break;
    case EditKey::None: break;
    }
    UpdateCaret();
}

// Settles in turn what a character does: put a span on a note, do nothing, act on an existing
// column or append one. The refusals come before the undo state is saved, so a refused character
// leaves the bar untouched.
void CVelmaroView::OnChar(QChar typed, int scanCode)
{
    if (!SelectCaretMeasure() || OnEmptyPage())
        return;
    if (!MeasureSelection.IsEmpty() || MeasureSelection.Column != -1 || LayerExchangeMark.Layer != -1) {
        MeasureSelection.Clear();
        LayerExchangeMark.Clear();
        UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    }
    const bool staffNotation = CurrentSection->GetCurrentStaffKind() == StaffAttributes::StaffNotation;
    // On tablature an '&' from the key of scan code 2 becomes '!', while a '1' from it stays.
    const QChar character = staffNotation ? typed : TypedCharacters::ByScanCode(typed, scanCode);
    const bool fret = !staffNotation && TypedCharacters::FretOnEmptyLine(typed, CurrentSection->tabFormat, EditCaret.Line)
                      && !NoteAtCaretLine();
    // A '>' that ByScanCode turned into another character is no span key, nor is a '<' that types
    // a fret on an empty line.
    if (character == typed && !fret) {
        if (const std::optional<NoteSignKey> span = TypedCharacters::SpanKey(typed)) {
            ApplyNoteSignKey(*span);
            return;
        }
    }
    // Control characters type nothing: Enter's carriage return, and the DEL that Delete carries.
    if (typed.category() == QChar::Other_Control || SwallowNextChar) {
        SwallowNextChar = 0;
        return;
    }
    // The bar takes the characters of the 8-bit code page.
    const int key = CodePage1252::ByteOf(character);
    if (key < 0 || Document->locked)
        return;
    // Filled before the caret or the bar changes, so that the former column and width can still be
    // read from it.
    Entry entry{typed, character, quint8(key), {}, EditCaret.Column, MeasureWidth(*CurrentBar), false};
    CBar& bar = *CurrentBar;
    const bool beyond = EditCaret.Column > bar.GetLastColumn();
    if (typed == u' ' && beyond)
        return;
    bool append = beyond;
    if (beyond && staffNotation && TypedCharacters::ActsOnColumnBefore(typed)) {
        if (EditCaret.Column < 1 || bar.GetColumnCount() == 0)
            return;
        // The key changes the column already there: with a last column of 3, a caret at 4 goes
        // back to 3 and nothing is appended.
        EditCaret.Column = bar.GetLastColumn();
        append = false;
    } else if (beyond && !staffNotation && TypedCharacters::IgnoredBeyondTabMeasure(typed, CurrentSection->tabFormat)) {
        return;
    }
    // Must precede the first change to the bar. If no state is saved, the caret returns to its
    // former column, since the step above may have moved it.
    const UndoSave save = SaveUndoState(UndoMode::CaretMeasure, false);
    if (!save) {
        EditCaret.Column = entry.formerColumn;
        return;
    }
    entry.snapshot = save.token;
    if (append) {
        bar.AppendBlankColumn();
        // The index comes from the bar, whose current column is the appended one, so caret and bar
        // agree before the character is entered.
        EditCaret.Column = bar.GetCurrentColumn();
        entry.appended = true;
    } else {
        bar.SetCurrentColumn(EditCaret.Column);
    }
    if (staffNotation)
        EnterStaffCharacter(entry);
    else
        EnterTablatureCharacter(entry);
}
