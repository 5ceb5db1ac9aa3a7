// What the Note Attributes box asks of the edit view that opened it: the caret and the section it
// stands in, the view's note-attribute operations, its snapshots, updates and repaints, and the
// keys it forwards. The view implements it; tests give a recording one.
#pragma once

#include <QPoint>
#include <QPolygon>

#include <functional>

class CPiece;
class QObject;
class QWidget;

// The caret as the box reads it: staff, measure of the staff's current layer, column (one past
// the last column is the insertion point) and line; its logical position in the view and the
// view's pitches and spacing unit at the edit zoom.
struct NoteBoxCaret {
    int staff = 0;
    int measure = 0;
    int column = 0;
    int line = 0;
    QPoint position;
    int linePitch = 0;
    int tabLinePitch = 0;
    float spacingUnit = 1.0f;
};

class NoteAttribHost {
public:
    virtual ~NoteAttribHost() = default;

    // The view's window: the box floats over it, repaints it and gives it the focus back.
    virtual QWidget* HostWindow() = 0;
    // The view's current section; nullptr when it shows none.
    virtual CPiece* HostSection() = 0;
    virtual NoteBoxCaret HostCaret() const = 0;

    // The view's operations on the note at the caret; each takes its own snapshot and update.
    // Whether the note took the code.
    virtual bool SetNoteAttribute(int code) = 0;
    virtual void ToggleOrnamentSide() = 0;
    // The caret one column back or on, as the Left and Right keys move it.
    virtual void StepCaretColumn(bool forward) = 0;
    // The caret to another column of its measure.
    virtual void SetCaretColumn(int column) = 0;

    // An undo snapshot of the given mode (0x20000: the caret measure of every staff and layer).
    virtual void SaveUndoSnapshot(int mode) = 0;
    // Runs a change of the caret measure as one undo step; none is left when the change reports
    // that it changed nothing. Whether it changed.
    virtual bool RunCaretMeasureStep(const std::function<bool()>& change) = 0;
    // Runs a change typed into a field of the box as an undo step of the caret measure, none when
    // it changed nothing; the keys typed on into the same field at the same place continue it.
    virtual void RunTypedStep(const QObject* field, const std::function<void()>& change) = 0;
    // Lays out the caret's measure again.
    virtual void ReformatCaretMeasure() = 0;
    virtual void MarkDocumentModified() = 0;
    // Every view of the document, this one included, with an update hint about this view's caret.
    virtual void UpdateDocumentViews(int hint) = 0;
    // Redraws the view at once (span handles shown or hidden).
    virtual void RepaintView() = 0;
    virtual void SetMeasureDisplacementOff() = 0;
    // Activates the document's window and gives the view the keyboard focus.
    virtual void ReturnFocusToView() = 0;

    // The Continuo page's marker over the caret column, a triangle in the view's logical units,
    // drawn inverted over the score by the view's own paint until hidden.
    virtual void ShowContinuoMarker(const QPolygon& triangle) = 0;
    virtual void HideContinuoMarker() = 0;

    // Runs a view command by its id (Esc and F2 to F9 pressed in the box).
    virtual void RunCommand(int id) = 0;
    // The box closed: the view forgets it.
    virtual void BoxClosed() = 0;
};

// Update hints the pages send.
namespace NoteBoxHint {
constexpr int CaretColumn = 0x40004;
constexpr int CaretMeasure = 0x20004;
} // namespace NoteBoxHint

// The snapshot of the caret measure of every staff and layer.
constexpr int kCaretMeasureSnapshot = 0x20000;
