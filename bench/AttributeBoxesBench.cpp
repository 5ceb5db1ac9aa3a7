// The caret moving between the lute (tablature) and the voice (staff notation) of the long
// section with both attribute boxes open and every page of both built: each move rebuilds the
// Note Attributes box's page set and refreshes both boxes, as the view does after a caret move.
// One iteration is two moves.
#include "LongSectionWindow.h"

#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/measure-attributes/CBarAttribDialog.h"
#include "dialogs/note-attributes/CNoteAttribDialog.h"
#include "dialogs/note-attributes/NoteAttribHost.h"
#include "view/options/ScriptedViewDialogs.h"

#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {
constexpr int kVoice = 0;
constexpr int kLute = 1;
constexpr int kLuteLine = 3;

// The view as the Note Attributes box reads it; the box's writes are not measured here.
class ViewNoteHost : public NoteAttribHost {
public:
    explicit ViewNoteHost(CVelmaroView& view) : m_view(view) {}
    QWidget* HostWindow() override { return &m_view; }
    CPiece* HostSection() override { return m_view.CurrentSection; }
    NoteBoxCaret HostCaret() const override
    {
        // Nothing is cached here: each call reads the view's fields, so a caret moved by
        // PlaceCaret shows in the next call without the host being told.
        return {m_view.EditCaret.Staff, m_view.EditCaret.Measure, m_view.EditCaret.Column, m_view.EditCaret.Line,
                m_view.CaretPos, m_view.LinePitch, m_view.TabLinePitch, float(m_view.ViewSpacingUnit.Unit)};
    }
    bool SetNoteAttribute(int) override { return true; }
    void ToggleOrnamentSide() override {}
    void StepCaretColumn(bool) override {}
    void SetCaretColumn(int) override {}
    void SaveUndoSnapshot(int) override {}
    // The step passed in is dropped without being called, and false is returned.
    bool RunCaretMeasureStep(const std::function<bool()>&) override { return false; }
    void RunTypedStep(const QObject*, const std::function<void()>&) override {}
    void ReformatCaretMeasure() override {}
    void MarkDocumentModified() override {}
    void UpdateDocumentViews(int) override {}
    void RepaintView() override {}
    void SetMeasureDisplacementOff() override {}
    void ReturnFocusToView() override {}
    void ShowContinuoMarker(const QPolygon&) override {}
    void HideContinuoMarker() override {}
    void RunCommand(int) override {}
    void BoxClosed() override {}

private:
    CVelmaroView& m_view;
};

// Makes each page current in turn so that the cost of showing a page for the first time falls
// outside the timed loop, then goes back to the first page.
void ShowEveryTab(QTabWidget& tabs)
{
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        // Delivers the layout and paint requests a page change has posted; without it the loop
        // would pass on before the page was drawn.
        QCoreApplication::processEvents();
    }
    tabs.setCurrentIndex(0);
}

void CaretBetweenTablatureAndStaffNotation(benchmark::State& state)
{
    LongSectionWindow window;
    ScopedScriptedDialogs dialogs;
    dialogs->boxes.offered = true;
    dialogs->boxes.realMeasureBox = true;
    CVelmaroView& view = *window.view;
    view.PlaceCaret(kLute, LongSectionWindow::kEditedBar, 0, kLuteLine);
    view.OnMeasureAttributesBox();
    // The cast gives null both when no box was opened and when the box is of another class; the
    // run then ends with an error before any timing.
    auto* measureBox = dynamic_cast<CBarAttribDialog*>(view.MeasureBox);
    if (!measureBox) {
        state.SkipWithError("no Measure Attributes box");
        return;
    }
    ShowEveryTab(*measureBox->Sheet()->Pages());
    ViewNoteHost host(view);
    CNoteAttribDialog noteBox(host, &view, QRect(0, 0, 1920, 1080), view.CurrentSection->GetCurrentStaffKind(),
                              view.CurrentSection->GetContinuoType());
    // The box is a local variable, so closing it must not delete it. Declared after the window, it
    // is also destroyed first and leaves the view's children before the view goes.
    noteBox.setAttribute(Qt::WA_DeleteOnClose, false);
    noteBox.show();
    ShowEveryTab(*noteBox.Sheet().Pages());
    // The box was made with the caret on the lute. Moving to the voice and updating gives it the
    // other staff kind's pages, which are shown once as well, so neither direction of the loop
    // meets a page for the first time.
    view.PlaceCaret(kVoice, LongSectionWindow::kEditedBar, 0, 0);
    noteBox.UpdatePages();
    ShowEveryTab(*noteBox.Sheet().Pages());
    view.NoteBox = &noteBox;

    // Only placing the caret is left out of the time; the refresh of both boxes and the events it
    // posts are measured.
    const auto moveTo = [&](int staff, int line) {
        state.PauseTiming();
        view.PlaceCaret(staff, LongSectionWindow::kEditedBar, 0, line);
        state.ResumeTiming();
        view.MeasureBox->UpdatePages();
        noteBox.UpdatePages();
        noteBox.RefreshContinuoPage();
        QCoreApplication::processEvents();
    };
    // The warm-up ends on the voice and so does each iteration, so both moves change the staff
    // kind every time.
    for (auto _ : state) {
        moveTo(kLute, kLuteLine);
        moveTo(kVoice, 0);
    }
    // The view must let go of the pointer before the local box is destroyed at the end of the
    // function.
    view.NoteBox = nullptr;
    view.CloseMeasureBox();
    // A plain total, not a rate: 50 iterations give 100 moves.
    state.counters["moves"] = benchmark::Counter(double(2 * state.iterations()));
}
BENCHMARK(CaretBetweenTablatureAndStaffNotation)->Unit(benchmark::kMillisecond);
} // namespace
