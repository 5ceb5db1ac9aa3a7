// Alt+Right held on a measure in the middle of a section of 300 measures of 8 staff-notation staves
// of two layers each: the chord key's command, as its accelerator gives it, to the end of the
// repaint it asks for. Keyboard auto-repeat gives each step about 30 ms.
#include "view/EditWindowFixtures.h"

#include "app/CMDIVelmaroChild.h"
#include "app/CTabbedView.h"
#include "app/CVelmaroApp.h"
#include "app/DocumentSession.h"
#include "dialogs/CommandIds.h"
#include "platform/gui/MusicFonts.h"
#include "view/CVelmaroView.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace edit_fixtures;

constexpr int kMeasures = 300;
constexpr int kStaves = 8;
constexpr int kEditedMeasure = kMeasures / 2;

struct ChordKeyWindow {
    ChordKeyWindow()
    {
        MusicFonts::Load();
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
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(piece));
        session = std::make_unique<DocumentSession>(LaidOutDocument(std::move(sections)), nullptr);
        frame = std::make_unique<CMDIVelmaroChild>(*session);
        frame->show();
        frame->setWindowState(Qt::WindowNoState);
        frame->resize(1400, 600);
        frame->TabbedView()->OnInitialUpdate();
        view = CVelmaroView::Of(frame->EditView());
        view->OnInitialUpdate();
        view->CurrentPageLine->FirstMeasure = kEditedMeasure - 2;
        view->PlaceCaret(0, kEditedMeasure, 1, 0);
        QCoreApplication::processEvents();
        view->viewport()->repaint();
    }

    CVelmaroApp app;
    std::unique_ptr<DocumentSession> session;
    std::unique_ptr<CMDIVelmaroChild> frame;
    CVelmaroView* view = nullptr;
};

void ChordRightHeld(benchmark::State& state)
{
    ChordKeyWindow window;
    CVelmaroView& view = *window.view;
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
