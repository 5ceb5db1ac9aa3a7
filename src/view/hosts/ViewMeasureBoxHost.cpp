/*
 * Passes the Measure Attributes box's requests on to one edit view, so the box can read the caret,
 * change measures and have them laid out again without knowing the view's class. Reads and writes
 * go straight to the view's own fields, so a caret column set here is the view's column at once.
 * An edit is bracketed either by RunUndoStep in one call or by BeginUndoStep followed by
 * CommitUndoStep or TakeBackUndoStep.
 */
#include "view/hosts/ViewMeasureBoxHost.h"

#include "model/sections/Piece.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/CVelmaroView.h"
#include "view/options/ViewDialogs.h"
#include "view/drawing/FootnotePlacement.h"

CVelmaroDoc& ViewMeasureBoxHost::Document() { return *m_view.Document; }

CPiece& ViewMeasureBoxHost::Section() { return *m_view.CurrentSection; }

int ViewMeasureBoxHost::CaretStaff() const { return m_view.EditCaret.Staff; }

int ViewMeasureBoxHost::CaretMeasure() const { return m_view.EditCaret.Measure; }

int ViewMeasureBoxHost::CaretColumn() const { return m_view.EditCaret.Column; }

void ViewMeasureBoxHost::SetCaretColumn(int column) { m_view.EditCaret.Column = column; }

int ViewMeasureBoxHost::LinePitch() const { return m_view.LinePitch; }

int ViewMeasureBoxHost::SpacingUnit() const { return m_view.ViewSpacingUnit.Unit; }

int ViewMeasureBoxHost::PrinterResolution() { return m_view.PrinterContext().GetDeviceCaps(DeviceCap::LogPixelsY); }

bool ViewMeasureBoxHost::PageMode() const { return m_view.PageMode != 0; }

void ViewMeasureBoxHost::SelectCaret() { m_view.SelectCaretMeasure(); }

void ViewMeasureBoxHost::FormatMeasures(int first, int last) { m_view.FormatMeasures(first, last); }

// The first argument names no sending view. With any hint but Full, this view travels along as the
// third argument.
void ViewMeasureBoxHost::UpdateAllViews(int hint)
{
    // A full redraw names no view: every window selects its own caret afresh and redraws.
    m_view.UpdateAllViews(nullptr, hint, hint == MeasureBoxHint::Full ? nullptr : &m_view);
}

void ViewMeasureBoxHost::MarkModified() { m_view.MarkModified(); }

void ViewMeasureBoxHost::RedrawNow() { m_view.RedrawAll(); }

void ViewMeasureBoxHost::KeepCaretShown() { m_view.KeepCaretInSight(); }

void ViewMeasureBoxHost::RunUndoStep(const QObject* typingField, const std::function<void()>& action)
{
    // The section: a key or a clef reaches the measures after the caret's.
    m_view.RunControlUndoStep(UndoMode::SectionKeepCaret, typingField, action);
}

bool ViewMeasureBoxHost::BeginUndoStep()
{
    const UndoSave save = m_view.SaveUndoState(UndoMode::SectionKeepCaret, false);
    // The token is kept even when the save failed, so the returned bool, not m_step, tells the
    // caller whether there is a step to take back.
    m_step = save.token;
    return bool(save);
}

// Redo is cleared here rather than in BeginUndoStep, so a step that is taken back leaves the redo
// states to TakeBackUndoState alone.
void ViewMeasureBoxHost::CommitUndoStep() { m_view.ClearRedo(); }

void ViewMeasureBoxHost::TakeBackUndoStep()
{
    // Undoing comes first, so that the caret's measure is selected from the state it put back.
    m_view.TakeBackUndoState(m_step);
    m_view.SelectCaretMeasure();
}

QPoint ViewMeasureBoxHost::ClearFootnotePlace(const CBar& bar, QPoint wanted, int maximumY, bool ofMarks)
{
    return ::ClearFootnotePlace(m_view, bar, wanted, maximumY, ofMarks);
}

void ViewMeasureBoxHost::RunCommand(int id) { m_view.RunBoxKey(AttributeBoxKind::Measure, id); }

void ViewMeasureBoxHost::BoxClosed() { m_view.MeasureBox = nullptr; }
