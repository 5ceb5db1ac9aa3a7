/*
 * Lets the Note Attributes box work on one edit view: it reads a copy of the caret, wraps its
 * changes in the view's undo steps, and asks for layout, updates and repaints through separate
 * calls. None of these follows from another here, so the box has to request the layout, the
 * modified mark and the view update itself. The continuo marker is state in the view that the box
 * shows and hides, and closing the box takes it down.
 */
#include "view/hosts/ViewNoteBoxHost.h"

#include "view/CVelmaroView.h"
#include "view/options/ViewDialogs.h"
#include "view/undo/UndoRing.h"

QWidget* ViewNoteBoxHost::HostWindow() { return &m_view; }

CPiece* ViewNoteBoxHost::HostSection() { return m_view.CurrentSection; }

NoteBoxCaret ViewNoteBoxHost::HostCaret() const
{
    // The result is a snapshot by value: after the caret moves or the zoom changes, the box has to
    // call again to see the new numbers.
    NoteBoxCaret caret;
    caret.staff = m_view.EditCaret.Staff;
    caret.measure = m_view.EditCaret.Measure;
    caret.column = m_view.EditCaret.Column;
    caret.line = m_view.EditCaret.Line;
    caret.position = m_view.CaretPos;
    caret.linePitch = m_view.LinePitch;
    caret.tabLinePitch = m_view.TabLinePitch;
    caret.spacingUnit = float(m_view.ViewSpacingUnit.Unit);
    return caret;
}

bool ViewNoteBoxHost::SetNoteAttribute(int code) { return m_view.SetNoteAttribute(code); }

// The side button is an edit of its own, as the backslash key is: one undo step, so that an Undo after
// it never brings back an older measure and leaves this one turned.
void ViewNoteBoxHost::ToggleOrnamentSide()
{
    m_view.RunUndoStep(UndoMode::CaretMeasure, [this] { return m_view.ToggleOrnamentSide(); });
}

// Goes through the view's key handler as an arrow key without modifiers, so the step does whatever
// the key does there, whereas SetCaretColumn below merely stores a number.
void ViewNoteBoxHost::StepCaretColumn(bool forward) { m_view.OnKeyDown(forward ? Qt::Key_Right : Qt::Key_Left, {}); }

void ViewNoteBoxHost::SetCaretColumn(int column) { m_view.EditCaret.Column = column; }

// The number is cast to UndoMode unchecked, so the caller must pass a valid mode; the outcome of
// the save is not reported back.
void ViewNoteBoxHost::SaveUndoSnapshot(int mode) { m_view.SaveUndoState(UndoMode(mode)); }

bool ViewNoteBoxHost::RunCaretMeasureStep(const std::function<bool()>& change)
{
    return m_view.RunUndoStep(UndoMode::CaretMeasure, change);
}

void ViewNoteBoxHost::RunTypedStep(const QObject* field, const std::function<void()>& change)
{
    m_view.RunControlUndoStep(UndoMode::CaretMeasure, field, change);
}

void ViewNoteBoxHost::ReformatCaretMeasure()
{
    // First and last are the same measure, so the range covers the caret's measure alone.
    m_view.FormatMeasures(m_view.EditCaret.Measure, m_view.EditCaret.Measure);
}

void ViewNoteBoxHost::MarkDocumentModified() { m_view.MarkModified(); }

void ViewNoteBoxHost::UpdateDocumentViews(int hint) { m_view.UpdateAllViews(nullptr, hint, &m_view); }

void ViewNoteBoxHost::RepaintView() { m_view.RedrawAll(); }

void ViewNoteBoxHost::SetMeasureDisplacementOff() { m_view.DisplacementMode = 0; }

void ViewNoteBoxHost::ReturnFocusToView()
{
    // The window is activated before the focus is set, because keyboard focus takes effect only in
    // an active window.
    m_view.activateWindow();
    m_view.setFocus();
}

void ViewNoteBoxHost::ShowContinuoMarker(const QPolygon& triangle)
{
    m_view.ContinuoMarker = triangle;
    m_view.viewport()->update();
}

void ViewNoteBoxHost::HideContinuoMarker()
{
    // With no marker showing there is nothing to erase, which spares a repaint and makes repeated
    // calls harmless.
    if (m_view.ContinuoMarker.isEmpty())
        return;
    m_view.ContinuoMarker.clear();
    m_view.viewport()->update();
}

void ViewNoteBoxHost::RunCommand(int id) { m_view.RunBoxKey(AttributeBoxKind::Note, id); }

void ViewNoteBoxHost::BoxClosed()
{
    // Drops the view's reference to the box, then removes the marker that would otherwise stay
    // drawn without it.
    m_view.NoteBox = nullptr;
    HideContinuoMarker();
}
