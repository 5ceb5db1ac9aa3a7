// What the Measure Attributes box asks of the edit view that opened it: the document, the caret's
// section, staff, measure and column, and the view's work after a page changed the bars (laying
// measures out, redrawing, telling the document's other windows, the undo steps of the controls,
// the function-key commands). The view implements it; the box knows no view.
#pragma once

#include <QPoint>
#include <QtGlobal>

#include <functional>

class CBar;
class CPiece;
class CVelmaroDoc;
class QObject;

// The update hints the pages send with their changes, as the views understand them.
namespace MeasureBoxHint {
constexpr int Full = 0;
// Bar lines, repeats and marks of the caret's measure.
constexpr int Marks = 0x20004;
// Meters, texts, footnotes and bar numbers: the section's content.
constexpr int Section = 0x10004;
// Keys and note attributes at the caret line.
constexpr int Key = 0x40004;
} // namespace MeasureBoxHint

class MeasureBoxHost {
public:
    virtual ~MeasureBoxHost() = default;

    virtual CVelmaroDoc& Document() = 0;
    // The caret's section; its cursor may be moved by the pages, which select the caret again.
    virtual CPiece& Section() = 0;
    virtual int CaretStaff() const = 0;
    virtual int CaretMeasure() const = 0;
    // May stand one past the measure's last column.
    virtual int CaretColumn() const = 0;
    virtual void SetCaretColumn(int column) = 0;
    // The caret staff's line pitch (negative) and the spacing unit of the view, thousandths of an
    // inch.
    virtual int LinePitch() const = 0;
    virtual int SpacingUnit() const = 0;
    // The vertical resolution of the application's printer (the virtual 600-dpi printer when
    // none is installed).
    virtual int PrinterResolution() = 0;
    virtual bool PageMode() const = 0;

    // Selects the caret's staff, its layer and measure in the section again, and the view's
    // caret measure with them.
    virtual void SelectCaret() = 0;
    // Spaces the columns of measures first to last of the section (-1, -1: all of them).
    virtual void FormatMeasures(int first, int last) = 0;
    // Tells every window of the document (this one too) what changed.
    virtual void UpdateAllViews(int hint) = 0;
    // Marks the document modified, unless it is locked.
    virtual void MarkModified() = 0;
    // Redraws the view's own window at once.
    virtual void RedrawNow() = 0;
    // Scroll mode: when the window ends with the caret's measure and the caret lies past what it
    // shows, the window starts at the caret's measure.
    virtual void KeepCaretShown() = 0;

    // Runs what a control does as one undo step of the caret's section, which goes again when the
    // action changed nothing. Keys typed on into one field (typingField; nullptr for any other
    // control) at the same place continue the step of the first.
    virtual void RunUndoStep(const QObject* typingField, const std::function<void()>& action) = 0;
    // The undo step of a change that may give up: a snapshot of the section first (false when the
    // user chose not to go on without one), then either kept or taken back with its music put
    // back. Inside a control's step, the step is that one: taking back puts back the music as it
    // was before the control's action.
    virtual bool BeginUndoStep() = 0;
    virtual void CommitUndoStep() = 0;
    virtual void TakeBackUndoStep() = 0;

    // Where a new footnote mark of the caret's bar, wanted at `wanted` (tenths of a millimetre),
    // stands clear of the letters, signs and ending numbers drawn in its measure, and of the bar's
    // own marks when ofMarks: raised as far as they need, no higher than maximumY.
    virtual QPoint ClearFootnotePlace(const CBar& bar, QPoint wanted, int maximumY, bool ofMarks) = 0;

    // Runs a view command by its id (the function keys of the box).
    virtual void RunCommand(int id) = 0;
    // The box closed: the view forgets it.
    virtual void BoxClosed() = 0;
};
