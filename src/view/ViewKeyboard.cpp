// Keys of the edit view: the routing before the key handler (dead keys, Ctrl+digit, Page Up and
// Page Down, the open text editor, the lyrics editor), then the key handler and character entry.
#include "view/CVelmaroView.h"

#include "model/NoteFlags.h"
#include "model/Piece.h"
#include "platform/ReportedCall.h"
#include "view/UpdateHint.h"
#include "view/ViewKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
bool IsKeyEvent(const QEvent* event)
{
    return event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
}
} // namespace

bool CVelmaroView::event(QEvent* event)
{
    // The keys the view routes itself win over the menus' and toolbars' shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const KeyContext context{TextEditorOpen != 0, !LyricsEditor.isNull(), MouseDrag.SpanDragActive != 0};
        const KeyRoute route = TranslateKey(key->key(), key->modifiers(), context).route;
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
    if (watched == LyricsEditor.data() && IsKeyEvent(event)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride)
            return false;
        bool consumed = false;
        RunReported([&] { consumed = LyricsEditor->PreTranslateKey(*key) || PreTranslateKey(key); });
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
        const QString text = event->text();
        for (const QChar character : text) {
            // A key that made an edit drops the character it types.
            if (SwallowNextChar) {
                SwallowNextChar = 0;
                continue;
            }
            OnChar(character);
        }
    });
}

bool CVelmaroView::PreTranslateKey(QKeyEvent* event)
{
    const KeyContext context{TextEditorOpen != 0, !LyricsEditor.isNull(), MouseDrag.SpanDragActive != 0};
    const KeyAction action = TranslateKey(event->key(), event->modifiers(), context);
    switch (action.route) {
    case KeyRoute::Usual: return false;
    case KeyRoute::KeyDown: OnKeyDown(action.key, action.modifiers); return true;
    case KeyRoute::Char: OnChar(action.character); return true;
    case KeyRoute::TextEditor:
        if (TextEditorWindow)
            QCoreApplication::sendEvent(TextEditorWindow, event);
        return true;
    case KeyRoute::EndPressHold:
        MouseDrag.SpanDragActive = 0;
        HideRubberBand();
        UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
        return false;
    case KeyRoute::LyricsCaret: MoveLyricsCaret(action.key, action.modifiers); return true;
    case KeyRoute::Swallow: return true;
    }
    return false;
}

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
            SelectCaretBar();
        }
    }
    ResetCaretRect();
    if (ScrollY == formerScroll && CurrentPageLine->FirstMeasure == formerFirstMeasure)
        UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
}

void CVelmaroView::OnKeyDown(int, Qt::KeyboardModifiers) {}

void CVelmaroView::OnChar(QChar) {}
