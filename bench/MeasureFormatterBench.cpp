// The measure layout of a long section: every bar at once (opening a document, changing the
// zoom), and one bar again after an edit (every typed note).
#include "render/FormatFixtures.h"

#include "model/bars/NoteFlags.h"
#include "model/document/VelmaroDoc.h"
#include "render/layout/MeasureFormatter.h"

#include <benchmark/benchmark.h>

namespace {
using namespace format_test;

constexpr int kBars = 300;
constexpr int kEditedBar = kBars / 2;

// A tablature staff in eighths, a two-layer staff-notation staff in quarters against halves, and a
// staff-notation staff in eighths with a syllable under every note.
std::unique_ptr<CPiece> LongSection()
{
    auto piece = MakeSection(u"TMM", kBars);
    piece->SelectStaff(1);
    piece->AddLayer();
    piece->scalingFactors.fill(1.2f);
    for (int i = 0; i < kBars; ++i) {
        SetTabColumns(piece->BarAt(0, 0, i), {{5}, {}, {}, {}, {}, {}, {}, {}});
        SetStaffColumns(piece->BarAt(1, 0, i), {{'4', 30}, {'4', 32, NoteFlags::Sharp}, {'4', 31}, {'4', 29}});
        SetStaffColumns(piece->BarAt(1, 1, i), {{'3', 24}, {'3', 26}});
        CBar& sung = piece->BarAt(2, 0, i);
        SetStaffColumns(sung, std::vector<StaffColumn>(8, StaffColumn{'5', 34}));
        for (int k = 0; k < 8; ++k)
            sung.SetColumnText(k, QStringLiteral("la-"));
    }
    return piece;
}

struct Fixture {
    Fixture()
    {
        doc.lyricsFont.faceName = QStringLiteral("Liberation Serif");
        doc.lyricsFont.size = 12;
        doc.tablatureFont.size = 12;
    }

    CVelmaroDoc doc;
    InformationContext dc{PrinterDevice()};
    MeasureLayoutMetrics metrics{kTabPitch, kSpacingUnit, 12, true, 50};
    std::unique_ptr<CPiece> piece = LongSection();
};

void WholeSection(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        MeasureFormatter(*f.piece, f.doc, f.dc, f.metrics).Format(-1, 0);
    state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(WholeSection)->Unit(benchmark::kMillisecond);

void OneBarAfterAnEdit(benchmark::State& state)
{
    Fixture f;
    MeasureFormatter(*f.piece, f.doc, f.dc, f.metrics).Format(-1, 0);
    CBar& bar = f.piece->BarAt(1, 0, kEditedBar);
    quint8 note = 30;
    for (auto _ : state) {
        note = note == 30 ? 33 : 30;
        BarColumn column = *bar.GetColumn(1);
        column[BarColumn::Staff::NoteByte(0)] = note;
        bar.SetColumn(1, column);
        MeasureFormatter(*f.piece, f.doc, f.dc, f.metrics).Format(kEditedBar, -1);
    }
}
BENCHMARK(OneBarAfterAnEdit)->Unit(benchmark::kMicrosecond);

} // namespace
