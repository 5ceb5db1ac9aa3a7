// A document open in a document window of the program, its view laid out as on opening.
#pragma once

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CTabbedView.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "model/document/VelmaroDoc.h"
#include "pages/printing/CMyPrintInfo.h"
#include "render/layout/PrinterInformationContext.h"
#include "view/CVelmaroView.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

struct BookWindow {
    // withMainWindow: the program's main window is made too, for what takes its place (the print
    // preview).
    explicit BookWindow(std::unique_ptr<CVelmaroDoc> doc, bool withMainWindow = false)
    {
        if (withMainWindow)
            m_started = app.InitInstance({QStringLiteral("-nologo")});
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
    ~BookWindow()
    {
        frame.reset();
        session.reset();
        if (m_started)
            app.ExitInstance(0);
    }
    BookWindow(const BookWindow&) = delete;
    BookWindow& operator=(const BookWindow&) = delete;

    // Prints every page into the PDF file through the view's print loop, as a direct job; false
    // when the job failed.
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

private:
    bool m_started = false;
};

// Prints every page into a PDF file once an iteration, the pages laid out afresh each time as for
// another printer.
inline void PrintLaidOutAfresh(benchmark::State& state, BookWindow& book)
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("book.pdf"));
    for (auto _ : state) {
        book.view->PageLayout().ResetPrinter();
        if (!book.Print(pdf))
            state.SkipWithError("the book was not printed");
    }
    state.counters["pages"] = book.view->PageCount;
}
