// Undo and a measure command on the long section: a section snapshot, its Undo to the end of the
// repaint, and Split Measure to the end of its repaint. A measure command takes a snapshot and
// changes the section within a keystroke; each should stay well below it.
#include "LongSectionWindow.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "view/UpdateHint.h"
#include "view/undo/UndoSnapshot.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLute = 1;

// The caret on the third chord of the lute's middle measure.
void PutCaretOnTheLute(CVelmaroView& view)
{
    view.EditCaret.Staff = kLute;
    view.SetCurrentStaff(kLute);
    view.GoToBar(LongSectionWindow::kEditedBar);
    view.EditCaret.Column = 2;
}

void SectionSnapshot(benchmark::State& state)
{
    LongSectionWindow window;
    CVelmaroView& view = *window.view;
    for (auto _ : state)
        view.DropUndoState(view.SaveUndoState(UndoMode::Section).token);
    view.SaveUndoState(UndoMode::Section);
    state.counters["bytes"] = double(view.UndoRing.Streams[size_t(view.UndoRing.Index)].GetLength());
}
BENCHMARK(SectionSnapshot)->Unit(benchmark::kMillisecond);

void SectionUndo(benchmark::State& state)
{
    LongSectionWindow window;
    CVelmaroView& view = *window.view;
    for (auto _ : state) {
        state.PauseTiming();
        view.SaveUndoState(UndoMode::Section);
        state.ResumeTiming();
        view.OnCmdMsg(ID_EDIT_UNDO);
    }
}
BENCHMARK(SectionUndo)->Unit(benchmark::kMillisecond);

// The record read and put into the section, without the repaint that follows.
void SectionRecordReadAndPutBack(benchmark::State& state)
{
    LongSectionWindow window;
    CVelmaroView& view = *window.view;
    CVelmaroDoc& doc = window.session->Doc();
    view.SaveUndoState(UndoMode::Section);
    MemoryFile& slot = view.UndoRing.Streams[size_t(view.UndoRing.Index)];
    for (auto _ : state) {
        slot.SeekToBegin();
        std::optional<UndoRecord> record = UndoSnapshot::Read(slot, doc);
        UndoSnapshot::Apply(*record, doc);
    }
    // The views select the section's new bars before anything draws them.
    view.UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}
BENCHMARK(SectionRecordReadAndPutBack)->Unit(benchmark::kMillisecond);

void SplitMeasure(benchmark::State& state)
{
    LongSectionWindow window;
    CVelmaroView& view = *window.view;
    for (auto _ : state) {
        state.PauseTiming();
        PutCaretOnTheLute(view);
        state.ResumeTiming();
        view.OnCmdMsg(ID_EDIT_SPLIT_MEASURE);
        state.PauseTiming();
        view.OnCmdMsg(ID_EDIT_UNDO);
        state.ResumeTiming();
    }
    state.counters["measures"] = view.CurrentSection->GetLastBarIndex() + 1;
}
BENCHMARK(SplitMeasure)->Unit(benchmark::kMillisecond);

} // namespace
