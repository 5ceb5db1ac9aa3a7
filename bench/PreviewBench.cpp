// The print preview of a book of about a hundred pages: pages 50 and 51 drawn side by side zoomed
// out (the figure is per page), and a measure displacement click on page 50 until the page laid
// out again is drawn.
#include "BookWindow.h"
#include "PageBook.h"

#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "view/pages/ViewPreviewHost.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// About a hundred pages: 80 pieces of 50 bars.
constexpr int kPreviewSections = 80;
constexpr int kShownPage = 50;

std::unique_ptr<CVelmaroDoc> PreviewBook()
{
    auto doc = page_test::MakeDocument();
    for (int i = 0; i < kPreviewSections; ++i)
        page_test::AddSection(*doc, u"T", page_bench::kBarsPerSection, page_bench::kChordsPerBar,
                              QStringLiteral("Piece %1").arg(i + 1));
    return doc;
}

struct PreviewedBook : BookWindow {
    PreviewedBook() : BookWindow(PreviewBook(), true)
    {
        view->OnFilePrintPreview();
        preview = view->Preview();
        if (!preview)
            return;
        preview->resize(1200, 900);
        preview->show();
        preview->SetZoomedOutPages(2);
        preview->SetCurrentPage(kShownPage);
        QCoreApplication::processEvents();
        preview->viewport()->grab();
    }
    ~PreviewedBook()
    {
        if (view && view->Preview())
            view->OnEndPrintPreview();
        QCoreApplication::processEvents();
    }

    CVelmaroPreview* preview = nullptr;
};

void PreviewTwoPagesZoomedOut(benchmark::State& state)
{
    PreviewedBook book;
    if (!book.preview || book.preview->PageCount() < kShownPage + 1) {
        state.SkipWithError("the book has too few pages");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(book.preview->viewport()->grab());
    state.counters["pages"] = book.preview->PageCount();
    // The figure asked for is per page: two pages are drawn each time.
    state.counters["s_per_page"] = benchmark::Counter(double(state.iterations()) * 2,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PreviewTwoPagesZoomedOut)->Unit(benchmark::kMillisecond);

void PreviewDisplacementClick(benchmark::State& state)
{
    PreviewedBook book;
    if (!book.preview || book.preview->PageCount() < kShownPage) {
        state.SkipWithError("the book has too few pages");
        return;
    }
    CVelmaroPreview& preview = *book.preview;
    preview.Execute(ID_PREVIEW_DISPLACEMENT);
    preview.SetZoomedOutPages(1);
    preview.viewport()->grab();
    const PageLineTable& table = preview.PageTable(0);
    if (table.LineCount < 3) {
        state.SkipWithError("page 50 has too few lines");
        return;
    }
    // A point in the right half of the page's second line, in the window's pixels.
    ViewPreviewHost host(*book.view);
    const QRect paper = preview.PageRect(0);
    const int top = table.Lines[1].StaffTopY[0];
    QPoint click(paper.left() + paper.width() * 3 / 4, paper.top());
    while (click.y() < paper.bottom() && host.ToPageUnits(paper, click).y() >= top)
        click.ry() += 1;
    click.ry() += 2;
    bool down = true;
    for (auto _ : state) {
        // The last measure goes down to the next line, and comes back up at the next click.
        preview.OnButtonDown(!down, {}, click);
        benchmark::DoNotOptimize(preview.viewport()->grab());
        down = !down;
    }
    state.counters["pages"] = preview.PageCount();
}
BENCHMARK(PreviewDisplacementClick)->Unit(benchmark::kMillisecond);

} // namespace
