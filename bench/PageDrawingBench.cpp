// Drawing page 50 of the long book with its systems and texts, as page editing mode paints it on
// the screen, and again after a note typed on that page (its re-pagination included).
#include "PageBook.h"
#include "pages/SystemPageFixtures.h"

#include <benchmark/benchmark.h>

namespace {
using namespace page_bench;
using page_test::SystemPages;

constexpr int kDrawnPage = 50;
// A page of A4 at the screen's 96 dots per inch.
const QSize kScreenPage(794, 1123);
constexpr int kScreenDotsPerMetre = 3780;

QImage ScreenPage()
{
    QImage image(kScreenPage, QImage::Format_RGB32);
    image.setDotsPerMeterX(kScreenDotsPerMetre);
    image.setDotsPerMeterY(kScreenDotsPerMetre);
    return image;
}

void PaintPage(benchmark::State& state)
{
    SystemPages book(Book());
    book.engine.Repaginate();
    QImage image = ScreenPage();
    PageLineTable table;
    for (auto _ : state)
        page_test::PaintPage(book.engine, kDrawnPage, image, &table);
    state.counters["lines"] = table.LineCount;
}
BENCHMARK(PaintPage)->Unit(benchmark::kMillisecond);

void TypeAndPaintPage(benchmark::State& state)
{
    SystemPages book(Book());
    book.engine.Repaginate();
    QImage image = ScreenPage();
    PageLineTable table;
    page_test::PaintPage(book.engine, kDrawnPage, image, &table);
    // The first bar of the page's first line: every paint records the table anew.
    const int section = table.Lines[0].Section;
    CBar& bar = book.doc->GetSection(section).BarAt(0, 0, table.Lines[0].FirstMeasure);
    for (auto _ : state) {
        TypeNote(bar, 1);
        book.engine.InvalidateLayout(section);
        book.engine.Repaginate();
        page_test::PaintPage(book.engine, kDrawnPage, image, &table);
    }
    state.counters["formatted"] = book.engine.LastRepagination().sectionsFormatted;
}
BENCHMARK(TypeAndPaintPage)->Unit(benchmark::kMillisecond);

} // namespace
