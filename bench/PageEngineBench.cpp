// Paginating a long book on the virtual printer: every page from scratch (opening a document,
// switching to page editing mode), and again after one note of section 50 changed (every typed
// note in page editing mode).
#include "PageBook.h"

#include <benchmark/benchmark.h>

namespace {
using namespace page_bench;

// Section 50, counted from 1.
constexpr int kEditedSection = 49;

void WholeBook(benchmark::State& state)
{
    auto doc = Book();
    PlainPageContent content;
    int pages = 0;
    int formatted = 0;
    for (auto _ : state) {
        PageEngine engine(*doc, content);
        engine.InvalidateLayout(-1);
        pages = engine.Repaginate();
        formatted = engine.LastRepagination().sectionsFormatted;
    }
    state.counters["pages"] = pages;
    state.counters["formatted"] = formatted;
    state.SetItemsProcessed(state.iterations() * kSections * kBarsPerSection * kChordsPerBar);
}
BENCHMARK(WholeBook)->Unit(benchmark::kMillisecond);

void OneNoteChanged(benchmark::State& state)
{
    auto doc = Book();
    PlainPageContent content;
    PageEngine engine(*doc, content);
    engine.Repaginate();
    CBar& bar = doc->GetSection(kEditedSection).BarAt(0, 0, kBarsPerSection / 2);
    for (auto _ : state) {
        TypeNote(bar, 2);
        engine.InvalidateLayout(kEditedSection);
        engine.Repaginate();
    }
    state.counters["formatted"] = engine.LastRepagination().sectionsFormatted;
}
BENCHMARK(OneNoteChanged)->Unit(benchmark::kMillisecond);

} // namespace
