// Printing a long book into a PDF file through the view's print loop, as a direct job: with the
// pages laid out already (a document that is open), and laid out afresh for another printer.
#include "PageBook.h"

#include "app/CMDIVelmaroChild.h"
#include "app/CTabbedView.h"
#include "app/CVelmaroApp.h"
#include "app/DocumentSession.h"
#include "pages/CMyPrintInfo.h"
#include "render/PrinterInformationContext.h"
#include "view/CVelmaroView.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The long book, with page numbers, in a document window.
struct BookWindow {
    BookWindow()
    {
        auto doc = page_bench::Book();
        doc->firstPageNumber = 1;
        doc->SetCurrentSection(0);
        session = std::make_unique<DocumentSession>(std::move(doc), nullptr);
        frame = std::make_unique<CMDIVelmaroChild>(*session);
        frame->show();
        frame->TabbedView()->OnInitialUpdate();
        view = CVelmaroView::Of(frame->EditView());
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
    }

    // Every page into the PDF file; false when the job failed.
    bool Print(const QString& pdf)
    {
        CMyPrintInfo job(PrinterForDocument(session->Doc()));
        job.direct = true;
        job.progressShown = false;
        job.Printer().setOutputFileName(pdf);
        return view->RunPrintJob(job);
    }

    CVelmaroApp app;
    std::unique_ptr<DocumentSession> session;
    std::unique_ptr<CMDIVelmaroChild> frame;
    CVelmaroView* view = nullptr;
};

void PrintBookToPdf(benchmark::State& state)
{
    BookWindow book;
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
    BookWindow book;
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("book.pdf"));
    for (auto _ : state) {
        book.view->PageLayout().ResetPrinter();
        if (!book.Print(pdf))
            state.SkipWithError("the book was not printed");
    }
    state.counters["pages"] = book.view->PageCount;
}
BENCHMARK(PrintBookToPdfLaidOutAfresh)->Unit(benchmark::kMillisecond);

} // namespace
