// The edit window's paint over a long section: the whole window (opening, scrolling, a full
// redraw), and the strip of one measure after a note in it changed (every typed note).
#include "view/EditWindowFixtures.h"

#include "app/CMDIVelmaroChild.h"
#include "app/CTabbedView.h"
#include "app/CVelmaroApp.h"
#include "app/DocumentSession.h"
#include "platform/gui/MusicFonts.h"
#include "view/CVelmaroView.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {
using namespace edit_fixtures;

constexpr int kBars = 300;
constexpr int kEditedBar = kBars / 2;

// A window of 1400 by 600 pixels on a texted voice, a lute and a bass of 300 bars, scrolled to the
// middle of the section.
struct Window {
    Window()
    {
        MusicFonts::Load();
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(LongSong(kBars));
        session = std::make_unique<DocumentSession>(LaidOutDocument(std::move(sections)), nullptr);
        frame = std::make_unique<CMDIVelmaroChild>(session.get());
        frame->show();
        frame->setWindowState(Qt::WindowNoState);
        frame->resize(1400, 600);
        frame->TabbedView()->OnInitialUpdate();
        view = CVelmaroView::Of(frame->EditView());
        view->OnInitialUpdate();
        view->CurrentPageLine->FirstMeasure = kEditedBar - 2;
        view->EditCaret.Measure = kEditedBar;
        QCoreApplication::processEvents();
        view->viewport()->repaint();
    }

    CVelmaroApp app;
    std::unique_ptr<DocumentSession> session;
    std::unique_ptr<CMDIVelmaroChild> frame;
    CVelmaroView* view = nullptr;
};

void RepaintWholeWindow(benchmark::State& state)
{
    Window window;
    for (auto _ : state)
        window.view->viewport()->repaint();
    state.counters["measures"] = window.view->CurrentPageLine->LastMeasure - window.view->CurrentPageLine->FirstMeasure + 1;
}
BENCHMARK(RepaintWholeWindow)->Unit(benchmark::kMillisecond);

void RepaintOneMeasureAfterAnEdit(benchmark::State& state)
{
    Window window;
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
