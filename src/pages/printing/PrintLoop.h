// The print loop: the pages of a job, in the range and order asked for, with their copies
// collated or not and only the even or only the odd pages when the view says so, each prepared
// and drawn by the view on the job's target. The loop does the copies itself (the printer is
// told one), shows the page in progress and stops when the user cancels, and tells the user when
// the job could not start or a page failed.
#pragma once

struct CMyPrintInfo;
class DeviceContext;
class PrintTarget;

// What the loop asks of the view it prints, in this order: the beginning of printing, for each
// page its preparation (which may clear the job's continue flag to leave the page out) and its
// drawing, and at the end the end of printing.
class PrintedView {
public:
    virtual ~PrintedView() = default;
    virtual void OnBeginPrinting(DeviceContext& dc, CMyPrintInfo& job) = 0;
    virtual void OnPrepareDC(DeviceContext& dc, CMyPrintInfo& job) = 0;
    virtual void OnPrint(DeviceContext& dc, CMyPrintInfo& job) = 0;
    virtual void OnEndPrinting(DeviceContext& dc, CMyPrintInfo& job) = 0;
    // PageOptionsReceiver::PrintParity: all pages, only the even or only the odd ones.
    virtual int PrintParity() const = 0;
};

// The progress of a job as the user sees it.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    // The page in progress, counted from 1.
    virtual void SetPage(int page) = 0;
    // Handles the events that wait, so that Cancel can be pressed; false once it was.
    virtual bool ContinuePrinting() = 0;
};

enum class PrintResult {
    // The job ended (also when no page of the range was to be printed).
    Printed,
    // The printer refused the job: nothing was printed.
    NotStarted,
    // A page or the end of the job failed; the job was aborted.
    Failed,
    // The user cancelled; the job was aborted.
    Cancelled,
};

// Runs the job's pages on the target, between the view's beginning and end of printing. The
// progress, when given, is asked after every page.
PrintResult RunPrintLoop(PrintedView& view, CMyPrintInfo& job, PrintTarget& target, PrintProgress* progress);
