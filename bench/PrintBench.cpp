// Printing a long book into a PDF file through the view's print loop, as a direct job: with the
// pages laid out already (a document that is open), and laid out afresh for another printer.
#include "BookWindow.h"
#include "PageBook.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The long book, with page numbers, in a document window.
struct PrintedBook : BookWindow {
    PrintedBook() : BookWindow(page_bench::Book()) {}
};

void PrintBookToPdf(benchmark::State& state)
{
    PrintedBook book;
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("book.pdf"));
    book.Print(pdf);
    for (auto _ : state) {
        if (!book.Print(pdf))
            state.SkipWithError("the book was not printed");
    }
    state.counters["pages"] = book.view->PageCount;
}
BENCHMARK(PrintBookToPdf)->Unit(benchmark::kMillisecond);

void PrintBookToPdfLaidOutAfresh(benchmark::State& state)
{
    PrintedBook book;
    PrintLaidOutAfresh(state, book);
}
BENCHMARK(PrintBookToPdfLaidOutAfresh)->Unit(benchmark::kMillisecond);

} // namespace
