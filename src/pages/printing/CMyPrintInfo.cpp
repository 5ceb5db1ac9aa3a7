/*
 * Sets up a print job on a printer of its own, takes over what was chosen on that printer, and
 * gives the print loop a range clamped to the pages that exist.
 */
#include "pages/printing/CMyPrintInfo.h"

#include "platform/services/PrinterSettings.h"
#include "platform/gui/device-context/PaperSizes.h"

#include <QPrinter>

#include <algorithm>

CMyPrintInfo::CMyPrintInfo(const PrinterSettings& printer) : m_printer(MakePrinter(printer))
{
    table = &pageLines;
}

CMyPrintInfo::~CMyPrintInfo() = default;

void CMyPrintInfo::TakePrinterChoice()
{
    if (m_printer->printRange() == QPrinter::PageRange) {
        fromPage = m_printer->fromPage();
        toPage = m_printer->toPage();
    } else {
        // Anything but a page range, a selection included, asks for all pages here.
        fromPage = minPage;
        toPage = maxPage;
    }
    copies = m_printer->copyCount();
    collate = m_printer->collateCopies();
    m_printer->setCopyCount(1);
}

// With pages 1 to 12, a from-page of 40 gives 12.
int CMyPrintInfo::FirstPage() const { return std::min(std::max(fromPage == 0 ? minPage : fromPage, minPage), maxPage); }

int CMyPrintInfo::LastPage() const { return std::min(std::max(toPage == 0 ? maxPage : toPage, minPage), maxPage); }
