// The print loop over a job's pages: the range and its order, the even or odd pages, copies
// collated or not, pages the view leaves out, and the ways a job ends early.
#include "RecordingPrintTarget.h"

#include "dialogs/page-layout/PageOptionsReceiver.h"
#include "pages/printing/CMyPrintInfo.h"
#include "pages/printing/PrintLoop.h"
#include "pages/printing/PrinterTarget.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrinterSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The view as the loop drives it: each drawn page writes its number.
class FakePrintedView : public PrintedView {
public:
    void OnBeginPrinting(DeviceContext&, CMyPrintInfo&) override { steps.push_back("begin"); }
    // Leaves a page out by clearing continuePrinting. Nothing here sets the flag again, so the
    // loop has to do so before the next page, or a page left out would end the job.
    void OnPrepareDC(DeviceContext& dc, CMyPrintInfo& job) override
    {
        // Thousandths of an inch with y upwards: the drawing rectangle that OnPrint records is
        // expected in these units.
        dc.SetMapMode(MapMode::HiEnglish);
        if (leftOut.count(job.currentPage))
            job.continuePrinting = false;
    }
    void OnPrint(DeviceContext& dc, CMyPrintInfo& job) override
    {
        // The number is kept twice, in this list for the order of the calls and as text on the
        // device context, so that a test can also see which printer page it landed on.
        printed.push_back(job.currentPage);
        drawingRects.push_back(job.drawingRect);
        dc.TextOut(0, 0, QString::number(job.currentPage));
    }
    void OnEndPrinting(DeviceContext&, CMyPrintInfo&) override { steps.push_back("end"); }
    int PrintParity() const override { return parity; }

    int parity = PageOptionsReceiver::kAllPages;
    std::set<int> leftOut;
    std::vector<int> printed;
    std::vector<DcRect> drawingRects;
    std::vector<std::string> steps;
};

// A progress display that cancels once as many pages have been shown as cancelAfter says. The 0 it
// starts with equals an empty list, so a question asked before the first SetPage would count as a
// cancel.
class ScriptedProgress : public PrintProgress {
public:
    void SetPage(int page) override { shown.push_back(page); }
    bool ContinuePrinting() override { return int(shown.size()) != cancelAfter; }

    std::vector<int> shown;
    int cancelAfter = 0;
};

// One job over a fake view and a recorded printer.
struct LoopRun {
    // Collects the messages of the run, so that a test can read their number and text.
    ScopedScriptedMessages messages;
    CMyPrintInfo job{PrinterSettings::VirtualDefault()};
    FakePrintedView view;
    RecordingPrintTarget target;

    // Pages 1 to `pages` exist; the loop prints from..to.
    PrintResult Print(int pages, int from = 0, int to = 0, PrintProgress* progress = nullptr)
    {
        // A range of 0 to 0, the default here, stands for the whole document.
        job.maxPage = pages;
        job.fromPage = from;
        job.toPage = to;
        return RunPrintLoop(view, job, target, progress);
    }
};

// Inherits a LoopRun so that the tests use job, view and target as their own members; a test that
// needs several jobs makes more LoopRuns beside it.
struct PrintLoop : ::testing::Test, LoopRun {};

TEST_F(PrintLoop, PrintsTheRangeInItsOrderAndTheEvenOrOddPagesOfIt)
{
    struct Case {
        const char* fault;
        int from;
        int to;
        int parity;
        std::vector<int> printed;
    };
    const Case cases[] = {
        {"a range prints its pages in order", 1, 5, PageOptionsReceiver::kAllPages, {1, 2, 3, 4, 5}},
        {"a from-page above the to-page prints backwards", 3, 1, PageOptionsReceiver::kAllPages, {3, 2, 1}},
        {"only even pages", 1, 5, PageOptionsReceiver::kEvenPagesOnly, {2, 4}},
        {"only odd pages", 1, 5, PageOptionsReceiver::kOddPagesOnly, {1, 3, 5}},
        {"no range is the whole document", 0, 0, PageOptionsReceiver::kAllPages, {1, 2, 3, 4, 5, 6}},
        {"a range beyond the document keeps to its pages", 5, 9, PageOptionsReceiver::kAllPages, {5, 6}},
    };
    for (const Case& c : cases) {
        // A new run for each case, because the view's and the target's lists only grow and would
        // carry over the pages of the case before.
        LoopRun fixture;
        fixture.view.parity = c.parity;
        EXPECT_EQ(fixture.Print(6, c.from, c.to), PrintResult::Printed) << c.fault;
        EXPECT_EQ(fixture.view.printed, c.printed) << c.fault;
        EXPECT_EQ(fixture.target.pages.size(), c.printed.size()) << c.fault << ": one printer page each";
        EXPECT_TRUE(fixture.target.ended) << c.fault;
        // However many pages are printed, the view is told of the beginning and the end once each.
        EXPECT_EQ(fixture.view.steps, (std::vector<std::string>{"begin", "end"})) << c.fault;
    }
}

TEST_F(PrintLoop, CollatedCopiesRepeatTheRangeAndOthersRepeatEachPage)
{
    job.copies = 2;
    job.collate = true;
    Print(3);
    EXPECT_EQ(view.printed, (std::vector<int>{1, 2, 3, 1, 2, 3}));

    // A second job with a view of its own, so that its pages are not added to those of the
    // collated one.
    LoopRun uncollated;
    uncollated.job.copies = 2;
    uncollated.job.collate = false;
    uncollated.Print(3);
    EXPECT_EQ(uncollated.view.printed, (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(uncollated.target.pages.size(), 6u) << "each copy a page of its own";
}

TEST_F(PrintLoop, TheCopiesChosenInTheDialogAreTheLoopsAndThePrinterIsToldOne)
{
    QPrinter& printer = job.Printer();
    printer.setCopyCount(3);
    printer.setCollateCopies(false);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 4);
    job.maxPage = 6;
    // Moves the choice from the printer into the job and sets the printer's own count back to 1.
    // With 3 left in both places, the loop's three copies would each be printed three times, nine
    // in all.
    job.TakePrinterChoice();
    EXPECT_EQ(job.copies, 3);
    EXPECT_FALSE(job.collate);
    EXPECT_EQ(job.FirstPage(), 2);
    EXPECT_EQ(job.LastPage(), 4);
    EXPECT_EQ(printer.copyCount(), 1) << "else the printer multiplies the copies again";

    printer.setPrintRange(QPrinter::AllPages);
    // Taking the choice again must replace the earlier range of 2 to 4; without a range the last
    // page comes from maxPage.
    job.TakePrinterChoice();
    EXPECT_EQ(job.FirstPage(), 1);
    EXPECT_EQ(job.LastPage(), 6);
}

// Two uncollated copies show that page 2 is missing in both, and that leaving it out does not stop
// page 3.
TEST_F(PrintLoop, APageTheViewLeavesOutIsNotPrintedAndTheNextPagesAre)
{
    view.leftOut = {2};
    job.copies = 2;
    job.collate = false;
    Print(3);
    EXPECT_EQ(view.printed, (std::vector<int>{1, 1, 3, 3}));
}

// The size of the drawing rectangle follows from the recorded printer: 4960 / 600 x 1000 = 8266.7,
// rounded to 8267, and 7016 / 600 x 1000 = 11693.3, rounded to 11693, which is negative because y
// runs upwards.
TEST_F(PrintLoop, EachPageIsDrawnOnAPageOfItsOwnWithItsPrintableArea)
{
    Print(2);
    ASSERT_EQ(target.pages.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const std::vector<DrawnText> texts = target.pages[i]->Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, QString::number(i + 1));
    }
    // 4960 x 7016 dots at 600 dots per inch, in thousandths of an inch with y upwards.
    EXPECT_EQ(view.drawingRects.front(), (DcRect{0, 0, 8267, -11693}));
}

TEST_F(PrintLoop, AJobThePrinterRefusesPrintsNothingAndSaysSo)
{
    target.refuseJob = true;
    EXPECT_EQ(Print(3), PrintResult::NotStarted);
    EXPECT_TRUE(view.printed.empty());
    EXPECT_TRUE(target.pages.empty());
    // A job that did not start must not be ended on the printer, although the view still gets its
    // OnEndPrinting.
    EXPECT_FALSE(target.ended);
    EXPECT_EQ(view.steps, (std::vector<std::string>{"begin", "end"})) << "printing ends as it began";
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, QStringLiteral("Could not start print job."));
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::None);
}

// A PDF file whose name a folder has: the job cannot start, the message says why and the folder
// stays as it was.
TEST_F(PrintLoop, APdfFileThatIsAFolderIsNamedAsOne)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Suite.pdf"));
    // Creates a directory with the name of the PDF file, which is what keeps the job from
    // starting.
    ASSERT_TRUE(QDir().mkpath(folder));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder);
    // The real printer target instead of the recording one, since the check of the file's name is
    // not part of the fake.
    PrinterTarget pdf(printer);
    job.maxPage = 2;
    EXPECT_EQ(RunPrintLoop(view, job, pdf, nullptr), PrintResult::NotStarted);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, QDir::toNativeSeparators(folder) + QStringLiteral(" is a folder, not a file."));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Neither the folder nor its content is touched by the failed start.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(PrintLoop, AFailedPageAbortsTheJobAndTellsTheUser)
{
    // The target counts the pages it has started and refuses the third, so pages 1 and 2 are
    // drawn, the job is aborted instead of ended, and a single message names the page.
    target.failingPage = 3;
    EXPECT_EQ(Print(5), PrintResult::Failed);
    EXPECT_EQ(view.printed, (std::vector<int>{1, 2}));
    EXPECT_TRUE(target.aborted);
    EXPECT_FALSE(target.ended);
    EXPECT_EQ(view.steps.back(), "end");
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_TRUE(messages->messages[0].text.contains(u"Page 3")) << messages->messages[0].text.toStdString();
}

TEST_F(PrintLoop, CancelStopsAfterThePageInProgressAndAbortsQuietly)
{
    ScriptedProgress progress;
    // The second SetPage brings the count to 2 and the next question is answered with a cancel.
    // Page 2 is printed all the same, so the question comes after the page and not before it.
    progress.cancelAfter = 2;
    EXPECT_EQ(Print(5, 0, 0, &progress), PrintResult::Cancelled);
    EXPECT_EQ(progress.shown, (std::vector<int>{1, 2}));
    EXPECT_EQ(view.printed, (std::vector<int>{1, 2}));
    EXPECT_TRUE(target.aborted);
    // The user asked for the cancel, so unlike a failed page it brings no message.
    EXPECT_TRUE(messages->messages.empty());
}

// Page 1 alone with even pages only leaves nothing to print. That counts as printed, not as a
// failure, and the printer's job is not even begun, since Begin would already start a sheet.
TEST_F(PrintLoop, ARangeWithoutAPageToPrintStartsNoJob)
{
    view.parity = PageOptionsReceiver::kEvenPagesOnly;
    EXPECT_EQ(Print(1), PrintResult::Printed);
    EXPECT_TRUE(target.pages.empty()) << "no blank sheet";
    EXPECT_FALSE(target.ended);
}

} // namespace
