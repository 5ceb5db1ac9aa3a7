// The mouse on the long section: one move of a column drag, from the move event to the end of the
// repaint it asks for. A drag follows the pointer, so each move should stay well under a frame
// (goal: 8 ms).
#include "LongSectionWindow.h"

#include "model/sections/Piece.h"
#include "platform/gui/device-context/InformationContext.h"

#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kLute = 1;
// The lute's third chord has a note on its second course: screen line 3.
constexpr int kChord = 2;
constexpr int kCourseLine = 3;

void Send(CVelmaroView& view, QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pixel), QPointF(view.viewport()->mapToGlobal(pixel)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

void ColumnDragMove(benchmark::State& state)
{
    LongSectionWindow window;
    CVelmaroView& view = *window.view;
    view.EditCaret.Staff = kLute;
    view.SetCurrentStaff(kLute);
    view.GoToBar(LongSectionWindow::kEditedBar);
    view.EditCaret.Column = kChord;
    view.EditCaret.Line = kCourseLine;
    view.viewport()->repaint();

    DeviceInfo device;
    device.dpiX = view.LogPixelsX;
    device.dpiY = view.LogPixelsY;
    device.pixels = view.viewport()->size();
    InformationContext dc(device);
    view.OnPrepareDC(dc);
    // The press where the caret's note is, the drag's moves a quarter and half a spacing unit on.
    const int pitch = std::abs(view.LinePitch);
    const QPoint note = view.CaretPos + QPoint(pitch / 2, pitch / 2);
    const int quarter = view.ViewSpacingUnit.Unit / 4;
    const QPoint near = dc.LPtoDP(note + QPoint(quarter, 0));
    const QPoint far = dc.LPtoDP(note + QPoint(2 * quarter, 0));
    Send(view, QEvent::MouseButtonPress, dc.LPtoDP(note), Qt::LeftButton, Qt::LeftButton);
    view.OnTimer(CVelmaroView::TIMER_DRAG_HOVER);
    Send(view, QEvent::MouseMove, near, Qt::NoButton, Qt::LeftButton);
    bool toFar = true;
    for (auto _ : state) {
        Send(view, QEvent::MouseMove, toFar ? far : near, Qt::NoButton, Qt::LeftButton);
        toFar = !toFar;
    }
    Send(view, QEvent::MouseButtonRelease, near, Qt::LeftButton, Qt::NoButton);
    state.counters["measures"] = view.CurrentSection->GetLastBarIndex() + 1;
}
BENCHMARK(ColumnDragMove)->Unit(benchmark::kMillisecond);

} // namespace
