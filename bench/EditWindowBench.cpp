// The edit window's paint over a long section: the whole window (opening, scrolling, a full
// redraw), and the strip of one measure after a note in it changed (every typed note).
#include "LongSectionWindow.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kEditedBar = LongSectionWindow::kEditedBar;

void RepaintWholeWindow(benchmark::State& state)
{
    LongSectionWindow window;
    for (auto _ : state)
        window.view->viewport()->repaint();
    state.counters["measures"] = window.view->CurrentPageLine->LastMeasure - window.view->CurrentPageLine->FirstMeasure + 1;
}
BENCHMARK(RepaintWholeWindow)->Unit(benchmark::kMillisecond);

void RepaintOneMeasureAfterAnEdit(benchmark::State& state)
{
    LongSectionWindow window;
    CVelmaroView& view = *window.view;
    const PageLine& line = *view.CurrentPageLine;
    CBar& bar = window.session->Doc().GetSection(0).BarAt(0, 0, kEditedBar);
    // The strip of the edited measure, as the view's partial redraw renews it.
    const int dpi = view.viewport()->logicalDpiX();
    const int left = line.BarLineX[size_t(kEditedBar - line.FirstMeasure)] * dpi / 1000;
    const int right = line.BarLineX[size_t(kEditedBar + 1 - line.FirstMeasure)] * dpi / 1000;
    const QRect strip(left, 0, std::max(right - left, 1), view.viewport()->height());
    quint8 note = 4;
    for (auto _ : state) {
        note = note == 4 ? 5 : 4;
        BarColumn column = *bar.GetColumn(0);
        column[BarColumn::Staff::NoteByte(0)] = note;
        bar.SetColumn(0, column);
        view.viewport()->repaint(strip);
    }
}
BENCHMARK(RepaintOneMeasureAfterAnEdit)->Unit(benchmark::kMillisecond);

} // namespace
