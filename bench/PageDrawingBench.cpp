// Drawing page 50 of the long book with its systems and texts, as page editing mode paints it on
// the screen, and again after a note typed on that page (its re-pagination included).
#include "PageBook.h"

#include "pages/DocumentPageContent.h"
#include "pages/SystemPageContent.h"
#include "platform/gui/PainterDeviceContext.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {
using namespace page_bench;

constexpr int kDrawnPage = 50;
// A page of A4 at the screen's 96 dots per inch.
const QSize kScreenPage(794, 1123);

struct Book {
    Book() : doc(page_bench::Book()), content(*doc, systems), engine(*doc, content) { engine.Repaginate(); }

    void Paint(QImage& image)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterDeviceContext dc(painter);
        dc.SetMapMode(MapMode::HiEnglish);
        PrintInfo info;
        info.currentPage = kDrawnPage;
        info.preview = true;
        info.table = &table;
        table.Clear();
        engine.RenderPages(dc, info, PagePass::Draw);
    }

    std::unique_ptr<CVelmaroDoc> doc;
    SystemPageContent systems;
    DocumentPageContent content;
    PageEngine engine;
    PageLineTable table;
};

QImage ScreenPage()
{
    QImage image(kScreenPage, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

void PaintPage(benchmark::State& state)
{
    Book book;
    QImage image = ScreenPage();
    for (auto _ : state)
        book.Paint(image);
    state.counters["lines"] = book.table.LineCount;
}
BENCHMARK(PaintPage)->Unit(benchmark::kMillisecond);

void TypeAndPaintPage(benchmark::State& state)
{
    Book book;
    QImage image = ScreenPage();
    book.Paint(image);
    // The first bar of the page's first line: every paint records the table anew.
    const int section = book.table.Lines[0].Section;
    CBar& bar = book.doc->GetSection(section).BarAt(0, 0, book.table.Lines[0].FirstMeasure);
    for (auto _ : state) {
        TypeNote(bar, 1);
        book.engine.InvalidateLayout(section);
        book.engine.Repaginate();
        book.Paint(image);
    }
    state.counters["formatted"] = book.engine.LastRepagination().sectionsFormatted;
}
BENCHMARK(TypeAndPaintPage)->Unit(benchmark::kMillisecond);

} // namespace
