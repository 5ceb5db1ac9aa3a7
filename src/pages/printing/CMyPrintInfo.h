// The record of one print job: the page the layout draws (PrintInfo), the printer the job prints
// on, which it owns, and what the job prints: the page range, the copies and their collation,
// whether a print dialog is shown, and the table the drawn page's lines go to. The view's print
// loop hands it to every printing step.
#pragma once

#include "pages/engine/PageLineTable.h"
#include "pages/engine/PrintInfo.h"

#include <memory>

class QPrinter;
struct PrinterSettings;

struct CMyPrintInfo : PrintInfo {
    // The largest page a job knows before its pages are counted.
    static constexpr int kUnknownMaxPage = 0xFFFF;

    // A job on a printer set up from the settings (the virtual default printer prints to PDF).
    explicit CMyPrintInfo(const PrinterSettings& printer);
    ~CMyPrintInfo();
    CMyPrintInfo(const CMyPrintInfo&) = delete;
    CMyPrintInfo& operator=(const CMyPrintInfo&) = delete;

    QPrinter& Printer() const { return *m_printer; }

    // After the print dialog: the range, the copies and the collation chosen on the printer become
    // the job's, and the printer is told one copy, since the loop prints the copies itself.
    void TakePrinterChoice();
    // The range as the loop prints it: the from-page and the to-page each kept within the pages
    // that exist.
    int FirstPage() const;
    int LastPage() const;

    // Printed without a print dialog (the print-direct command, the command line).
    bool direct = false;
    // A job of the print preview: the page the preview shows, which the print dialog offers as its
    // Selection; 0 for a job of the edit view.
    int selectionPage = 0;
    // Cleared by the preparation of a page that is not to be printed.
    bool continuePrinting = true;
    // The pages that exist: print preparation sets the maximum to the page count.
    int minPage = 1;
    int maxPage = kUnknownMaxPage;
    // The pages asked for, in the order printed (a from-page above the to-page prints backwards);
    // 0 for the first and the last page.
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    // Collated copies print the whole range once per copy; otherwise each page its copies in a row.
    bool collate = true;
    // The progress dialog shows while the pages print.
    bool progressShown = true;
    // The drawn page's lines; the job's own, so that printing leaves the edit window's as they are.
    PageLineTable pageLines;

private:
    std::unique_ptr<QPrinter> m_printer;
};
