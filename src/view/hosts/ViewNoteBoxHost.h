// The edit view as its Note Attributes box sees it (NoteAttribHost): the caret and its section, the
// view's snapshots, layout and updates, the keys the box forwards and the continuo marker.
#pragma once

#include "dialogs/note-attributes/NoteAttribHost.h"

class CVelmaroView;

class ViewNoteBoxHost : public NoteAttribHost {
public:
    explicit ViewNoteBoxHost(CVelmaroView& view) : m_view(view) {}

    QWidget* HostWindow() override;
    CPiece* HostSection() override;
    NoteBoxCaret HostCaret() const override;
    bool SetNoteAttribute(int code) override;
    void ToggleOrnamentSide() override;
    void StepCaretColumn(bool forward) override;
    void SetCaretColumn(int column) override;
    void SaveUndoSnapshot(int mode) override;
    bool RunCaretMeasureStep(const std::function<bool()>& change) override;
    void RunTypedStep(const QObject* field, const std::function<void()>& change) override;
    void ReformatCaretMeasure() override;
    void MarkDocumentModified() override;
    void UpdateDocumentViews(int hint) override;
    void RepaintView() override;
    void SetMeasureDisplacementOff() override;
    void ReturnFocusToView() override;
    void ShowContinuoMarker(const QPolygon& triangle) override;
    void HideContinuoMarker() override;
    void RunCommand(int id) override;
    void BoxClosed() override;

private:
    CVelmaroView& m_view;
};
