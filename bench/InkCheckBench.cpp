// The ink check over every printed page of the longest test document: each page drawn on a
// recording context of the printer and every item of its ink checked against every other.
#include "pages/InkCheck.h"
#include "pages/SystemPageFixtures.h"

#include <benchmark/benchmark.h>

namespace {

void InkCheckOfTheLongestTestDocument(benchmark::State& state)
{
    MusicFonts::Load();
    auto doc = std::make_unique<CVelmaroDoc>();
    if (!doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/rich-book.qv3"))) {
        state.SkipWithError("the document was not read");
        return;
    }
    page_test::SystemPages pages(std::move(doc));
    const int count = pages.engine.Repaginate();
    qsizetype faults = 0;
    for (auto _ : state) {
        ink_check::detail::Outlines outlines;
        faults = 0;
        for (int page = 1; page <= count; ++page)
            faults += ink_check::PageOverlaps(*pages.Record(page), page, outlines).size();
    }
    state.counters["pages"] = count;
    state.counters["faults"] = double(faults);
}
BENCHMARK(InkCheckOfTheLongestTestDocument)->Unit(benchmark::kSecond);

} // namespace
