// Copy and Paste of every measure of the long section (a voice, a lute and a bass of 300 bars):
// Copy writes the clipboard bytes; Paste in insert mode reads them back at the first measure, the
// section formatted again and the window repainted. Paste should cost no more than twice the
// whole-section format of MeasureFormatterBench.
#include "LongSectionWindow.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "view/clipboard/SelectionClipboard.h"

#include <benchmark/benchmark.h>

namespace {

void SelectEverything(CVelmaroView& view)
{
    view.MeasureSelection = {0, view.CurrentSection->GetLastBarIndex(), 0, view.CurrentSection->GetLastStaffIndex(), -1};
}

void CopyEveryMeasure(benchmark::State& state)
{
    LongSectionWindow window;
    CVelmaroView& view = *window.view;
    for (auto _ : state) {
        state.PauseTiming();
        SelectEverything(view);
        state.ResumeTiming();
        view.OnCmdMsg(ID_EDIT_COPY);
    }
    state.counters["bytes"] = double(SelectionClipboard::Measures().size());
}
BENCHMARK(CopyEveryMeasure)->Unit(benchmark::kMillisecond);

void PasteEveryMeasure(benchmark::State& state)
{
    LongSectionWindow window;
    CVelmaroView& view = *window.view;
    SelectEverything(view);
    view.OnCmdMsg(ID_EDIT_COPY);
    const QByteArray bytes = SelectionClipboard::Measures();
    view.ReplaceNotes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        view.EditCaret.Staff = 0;
        view.SetCurrentStaff(0);
        view.GoToBar(0);
        state.ResumeTiming();
        view.PasteSelection(bytes);
        view.viewport()->repaint();
        state.PauseTiming();
        view.OnCmdMsg(ID_EDIT_UNDO);
        state.ResumeTiming();
    }
}
BENCHMARK(PasteEveryMeasure)->Unit(benchmark::kMillisecond);

} // namespace
