// One long section of ten-course French lute tablature, three chords a measure and four measures
// a system, from 3,000 to 30,000 measures: its first page in page editing mode, and every page
// printed into a PDF file, each laid out afresh. Both must grow in proportion to the section
// (the reported complexity is the fit over the four lengths).
#include "BookWindow.h"

#include "pages/PageFixtures.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int kBarsPerSystem = 4;

// A ten-course lute: six courses and four basses on the bass row.
StaffTuning TenCourseLute()
{
    StaffTuning tuning = StaffTuning::Default();
    constexpr std::array<int, 10> kPitches = {67, 62, 57, 53, 48, 43, 41, 40, 38, 36};
    for (size_t i = 0; i < kPitches.size(); ++i) {
        tuning.pitch[i] = quint8(kPitches[i]);
        tuning.octave[i] = i >= 4 ? 1 : 0;
    }
    return tuning;
}

// A chord: its rhythm value and a fret letter per position (' ' none), positions 1 to 8.
struct Chord {
    int value;
    const char* frets;
};
// Each measure takes three of these in turn: a half and two quarters, with and without basses.
constexpr std::array<Chord, 6> kChords = {{
    {2, " 13   00"},
    {3, "        "},
    {3, " 1 2 4 0"},
    {2, "   4  3 "},
    {3, " 12 2  0"},
    {3, "    4   "},
}};

void FillMeasure(CBar& bar, int measure)
{
    bar.RemoveAll();
    for (int k = 0; k < 3; ++k) {
        const Chord& chord = kChords[size_t((measure * 3 + k) % int(kChords.size()))];
        bar.AppendBlankColumn();
        BarColumn column = *bar.GetColumn(bar.GetLastColumn());
        column[BarColumn::kRhythmByte] = quint8(chord.value);
        for (int position = 1; position < BarColumn::Tab::kPositions; ++position)
            column[BarColumn::Tab::CharByte(position)] = quint8(chord.frets[position - 1]);
        bar.SetColumn(bar.GetLastColumn(), column);
    }
}

std::unique_ptr<CVelmaroDoc> LongLutePiece(int measures)
{
    auto doc = page_test::MakeDocument();
    CPiece& section = page_test::AddSection(*doc, u"T", measures, 3, QStringLiteral("Fantasia"));
    section.GetStaffTuning(0) = TenCourseLute();
    section.barsPerSystem = kBarsPerSystem;
    for (int m = 0; m < measures; ++m)
        FillMeasure(section.BarAt(0, 0, m), m);
    return doc;
}

void FirstPageInPageMode(benchmark::State& state)
{
    const int measures = int(state.range(0));
    BookWindow book(LongLutePiece(measures));
    for (auto _ : state) {
        book.view->PageLayout().InvalidateLayout(-1);
        book.view->TogglePageMode();
        book.view->viewport()->repaint();
        state.PauseTiming();
        book.view->TogglePageMode();
        state.ResumeTiming();
    }
    state.counters["pages"] = book.view->PageCount;
    state.SetComplexityN(measures);
}
BENCHMARK(FirstPageInPageMode)
    ->Arg(3000)->Arg(6000)->Arg(15000)->Arg(30000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void EveryPagePrinted(benchmark::State& state)
{
    const int measures = int(state.range(0));
    BookWindow book(LongLutePiece(measures));
    PrintLaidOutAfresh(state, book);
    state.SetComplexityN(measures);
}
BENCHMARK(EveryPagePrinted)
    ->Arg(3000)->Arg(6000)->Arg(15000)->Arg(30000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
