/*
 * Runs a print job from the view's beginning of printing to its end. PageRun walks the range, and
 * each page is prepared once to learn whether it prints, then again on the started page before it
 * is drawn. The target's job begins with the first page that passes its preparation. A result
 * other than Printed stops all the loops, and messages wait until the view has ended printing.
 */
#include "pages/printing/PrintLoop.h"

#include "dialogs/page-layout/PageOptionsReceiver.h"
#include "model/sections/SignsInForce.h"
#include "pages/printing/CMyPrintInfo.h"
#include "pages/printing/PrintStringIds.h"
#include "pages/printing/PrintTarget.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

namespace {

// Goes by the job's page number, not the position in the range; any parity other than the two
// tested leaves nothing out.
bool LeftOut(int page, int parity)
{
    const bool even = page % 2 == 0;
    return (parity == PageOptionsReceiver::kEvenPagesOnly && !even)
           || (parity == PageOptionsReceiver::kOddPagesOnly && even);
}

// The printable area of the page in the logical units the view prepared.
DcRect DrawingRect(const DeviceContext& dc)
{
    const QPoint topLeft = dc.DPtoLP(QPoint(0, 0));
    const QPoint bottomRight =
        dc.DPtoLP(QPoint(dc.GetDeviceCaps(DeviceCap::HorzRes), dc.GetDeviceCaps(DeviceCap::VertRes)));
    return {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

// One run of one job: m_begun stays set once the target has started, so an object cannot serve a
// second job.
class PageRun {
public:
    PageRun(PrintedView& view, CMyPrintInfo& job, PrintTarget& target, PrintProgress* progress)
        : m_view(view), m_job(job), m_target(target), m_progress(progress)
    {
    }

    PrintResult Run()
    {
        const int first = m_job.FirstPage();
        const int last = m_job.LastPage();
        // From page 5 to page 3 the step is -1 and the pages go 5, 4, 3.
        const int step = last >= first ? 1 : -1;
        // Two copies of pages 1 to 3 go 1 2 3 1 2 3 when collated, and 1 1 2 2 3 3 otherwise.
        const int passes = m_job.collate ? m_job.copies : 1;
        const int copiesOfEachPage = m_job.collate ? 1 : m_job.copies;
        const int parity = m_view.PrintParity();
        PrintResult result = PrintResult::Printed;
        for (int pass = 0; pass < passes && result == PrintResult::Printed; ++pass) {
            for (int page = first; result == PrintResult::Printed; page += step) {
                if (!LeftOut(page, parity)) {
                    for (int copy = 0; copy < copiesOfEachPage && result == PrintResult::Printed; ++copy) {
                        // Drops the page's remaining copies too; the result stays Printed, so the
                        // run goes on with the next page.
                        if (!Prepared(page))
                            break;
                        result = PrintPage(page);
                    }
                }
                // The loop ends here and not in its condition, because the range may run either
                // way; a left-out last page must reach this test as well.
                if (page == last)
                    break;
            }
        }
        // Either no page was to be printed or the target refused to begin, so there is no job to
        // end or abort.
        if (!m_begun)
            return result;
        if (result == PrintResult::Printed && !m_target.End())
            result = PrintResult::Failed;
        else if (result != PrintResult::Printed)
            m_target.Abort();
        return result;
    }

    // The page prepared last, which is the one in progress when a page fails.
    int FailedPage() const { return m_job.currentPage; }

private:
    // The view prepares the page; false when it leaves the page out.
    bool Prepared(int page)
    {
        m_job.currentPage = page;
        // Set anew for each page, or one page left out would leave out all that follow.
        m_job.continuePrinting = true;
        m_view.OnPrepareDC(m_target.Dc(), m_job);
        return m_job.continuePrinting;
    }

    PrintResult PrintPage(int page)
    {
        if (m_progress)
            m_progress->SetPage(page);
        // Begin opens the first page itself, so NewPage is called from the second printed page or
        // copy on.
        if (!m_begun) {
            if (!m_target.Begin())
                return PrintResult::NotStarted;
            m_begun = true;
        } else if (!m_target.NewPage()) {
            return PrintResult::Failed;
        }
        // Fetched after Begin, since the target may hand out another context once the job has
        // started.
        DeviceContext& dc = m_target.Dc();
        // The page's preparation again, now on the page itself.
        m_view.OnPrepareDC(dc, m_job);
        // Needs the preparation just done, whose mapping turns device pixels into logical units.
        m_job.drawingRect = DrawingRect(dc);
        m_view.OnPrint(dc, m_job);
        // Asked after the drawing, so a cancel during the last page still aborts the job.
        if (m_progress && !m_progress->ContinuePrinting())
            return PrintResult::Cancelled;
        return PrintResult::Printed;
    }

    PrintedView& m_view;
    CMyPrintInfo& m_job;
    PrintTarget& m_target;
    PrintProgress* m_progress;
    bool m_begun = false;
};

} // namespace

PrintResult RunPrintLoop(PrintedView& view, CMyPrintInfo& job, PrintTarget& target, PrintProgress* progress)
{
    // The pages print from one reading of the music: nothing edits it meanwhile.
    const SignsInForce::Scope signs;
    view.OnBeginPrinting(target.Dc(), job);
    PageRun run(view, job, target, progress);
    const PrintResult result = run.Run();
    // Runs whatever the result, so the view can count on an end for its beginning.
    view.OnEndPrinting(target.Dc(), job);
    if (result == PrintResult::NotStarted) {
        const QString why = target.WhyNotStarted();
        ShowMessage(why.isEmpty() ? LoadString(IDS_PRINT_JOB_NOT_STARTED) : why, MessageButtons::Ok, MessageIcon::None);
    }
    else if (result == PrintResult::Failed)
        ShowMessage(LoadString(IDS_PRINT_PAGE_FAILED).arg(run.FailedPage()), MessageButtons::Ok, MessageIcon::Error);
    return result;
}
