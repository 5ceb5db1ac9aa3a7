// The edit view as its Measure Attributes box sees it (MeasureBoxHost): the caret, the section and
// the view's work after a page changed the measures.
#pragma once

#include "dialogs/measure-attributes/MeasureBoxHost.h"
#include "view/undo/UndoRing.h"

class CVelmaroView;

class ViewMeasureBoxHost : public MeasureBoxHost {
public:
    // The host keeps a reference and no copy, so the view must outlive it.
    explicit ViewMeasureBoxHost(CVelmaroView& view) : m_view(view) {}

    CVelmaroDoc& Document() override;
    CPiece& Section() override;
    int CaretStaff() const override;
    int CaretMeasure() const override;
    int CaretColumn() const override;
    void SetCaretColumn(int column) override;
    int LinePitch() const override;
    int SpacingUnit() const override;
    int PrinterResolution() override;
    bool PageMode() const override;
    void SelectCaret() override;
    void FormatMeasures(int first, int last) override;
    void UpdateAllViews(int hint) override;
    void MarkModified() override;
    void RedrawNow() override;
    void KeepCaretShown() override;
    void RunUndoStep(const QObject* typingField, const std::function<void()>& action) override;
    // Begin comes before either of the two calls below: TakeBackUndoStep uses the token saved
    // here, while CommitUndoStep does not look at it.
    bool BeginUndoStep() override;
    void CommitUndoStep() override;
    void TakeBackUndoStep() override;
    QPoint ClearFootnotePlace(const CBar& bar, QPoint wanted, int maximumY, bool ofMarks) override;
    void RunCommand(int id) override;
    void BoxClosed() override;

private:
    CVelmaroView& m_view;
    // Holds one token at a time: a second BeginUndoStep overwrites the first, after which
    // TakeBackUndoStep can no longer reach the earlier step. RunUndoStep leaves it untouched.
    UndoToken m_step;
};
