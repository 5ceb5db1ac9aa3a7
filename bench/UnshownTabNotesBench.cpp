// Finding the notes a tablature format leaves out, over a whole section: the edit window asks on
// every paint until it has told of some, so the search must stay linear and quick on long books.
#include "render/FormatFixtures.h"

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"
#include "render/tablature/UnshownTabNotes.h"

#include <benchmark/benchmark.h>

namespace {
using Tab = BarColumn::Tab;

// A ten-course piece: eight columns a measure, chords over a bass on either French row.
std::unique_ptr<CPiece> TenCoursePiece(int bars, int format)
{
    auto section = format_test::MakeSection(u"T", bars);
    for (int m = 0; m < bars; ++m) {
        CBar& bar = section->BarAt(0, 0, m);
        for (int c = 0; c < 8; ++c) {
            bar.AppendBlankColumn();
            BarColumn column = *bar.GetColumn(c);
            column[0] = 3;
            for (int position = Tab::kFirstCourse; position <= Tab::kSixthCourse; position += 2)
                column[position] = quint8('0' + (m + c + position) % 5);
            column[c % 2 ? Tab::kBassRow : Tab::kSecondBassRow] = '0';
            column.SetTabFlags(c % 2 ? Tab::kBassRow : Tab::kSecondBassRow, quint32(c % 4) << NoteFlags::BassFormShift);
            bar.SetColumn(c, column);
        }
    }
    section->tabFormat = format;
    return section;
}

void FindUnshownNotes(benchmark::State& state)
{
    const auto section = TenCoursePiece(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(UnshownTabNotes::In(*section));
    state.counters["measures"] = double(state.range(0));
}
BENCHMARK(FindUnshownNotes)
    ->ArgsProduct({{1000, 10000, 30000}, {TabFormat::French, TabFormat::Italian}})
    ->Unit(benchmark::kMillisecond);
} // namespace
