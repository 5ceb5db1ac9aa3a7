// Alt+Right held on a measure in the middle of a section of 300 measures of 8 staff-notation staves
// of two layers each: the chord key's command, as its accelerator gives it, to the end of the
// repaint it asks for. Keyboard auto-repeat gives each step about 30 ms.
#include "LongSectionWindow.h"

#include "dialogs/base/CommandIds.h"

#include <benchmark/benchmark.h>

namespace {

using namespace edit_fixtures;

constexpr int kStaves = 8;

std::unique_ptr<CPiece> Octet()
{
    constexpr int kMeasures = LongSectionWindow::kBars;
    auto piece = MakeSection(QString(kStaves, u'M'), kMeasures, QStringLiteral("Octet"));
    for (int staff = 0; staff < kStaves; ++staff) {
        piece->SelectStaff(staff);
        piece->AddLayer();
        for (int m = 0; m < kMeasures; ++m) {
            SetStaff(piece->BarAt(staff, 0, m), kTreble, {N('3', 4), N('3', 3), N('3', 2), N('3', 1)});
            SetStaff(piece->BarAt(staff, 1, m), kTreble, {N('2', 7), N('2', 8)});
        }
        piece->SelectLayer(0);
    }
    SetMeter(*piece, 0, kMeterC);
    return piece;
}

void ChordRightHeld(benchmark::State& state)
{
    LongSectionWindow window(Octet());
    CVelmaroView& view = *window.view;
    view.PlaceCaret(0, LongSectionWindow::kEditedBar, 1, 0);
    QCoreApplication::processEvents();
    bool right = false;
    for (auto _ : state) {
        // Right and back, so that the chord never reaches its limit.
        right = !right;
        view.OnCmdMsg(right ? ID_EDIT_DISPLACE_CHORD_RIGHT : ID_EDIT_DISPLACE_CHORD_LEFT);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ChordRightHeld)->Unit(benchmark::kMillisecond);

} // namespace
