// The measure-length check on a section of 1000 measures of 8 staves of two layers each, with no
// mismatch: the check of the last measure, which Enter runs there at every key press with Auto
// Verify on, and the check of the whole section.
#include "view/EditWindowFixtures.h"

#include "view/CVelmaroView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace edit_fixtures;

constexpr int kMeasures = 1000;

struct VerifiedSection {
    VerifiedSection()
    {
        auto piece = MakeSection(u"MMMMMMMM", kMeasures, QStringLiteral("Verified"));
        for (int staff = 0; staff < piece->GetStaffCount(); ++staff) {
            piece->SelectStaff(staff);
            piece->AddLayer();
            for (int m = 0; m < kMeasures; ++m) {
                SetStaff(piece->BarAt(staff, 0, m), kTreble, {N('3', 4), N('3', 3), N('3', 2), N('3', 1)});
                SetStaff(piece->BarAt(staff, 1, m), kTreble, {N('2', 7), N('2', 8)});
            }
        }
        SetMeter(*piece, 0, kMeterC);
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(piece));
        document = LaidOutDocument(std::move(sections));
        view = std::make_unique<CVelmaroView>(*document);
        view->resize(1400, 600);
        view->OnInitialUpdate();
    }

    std::unique_ptr<CVelmaroDoc> document;
    std::unique_ptr<CVelmaroView> view;
};

void VerifyLastMeasure(benchmark::State& state)
{
    VerifiedSection section;
    CVelmaroView& view = *section.view;
    view.MeasureSelection.FirstMeasure = kMeasures - 1;
    view.MeasureSelection.LastMeasure = kMeasures - 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(view.VerifyMeasureLengths(1));
}
BENCHMARK(VerifyLastMeasure)->Unit(benchmark::kMillisecond);

void VerifyWholeSection(benchmark::State& state)
{
    VerifiedSection section;
    CVelmaroView& view = *section.view;
    view.MeasureSelection.Clear();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.VerifyMeasureLengths(1));
}
BENCHMARK(VerifyWholeSection)->Unit(benchmark::kMillisecond);

} // namespace
