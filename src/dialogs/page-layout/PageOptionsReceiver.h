// What the Page & Layout Options sheet, its pages and the Print Selection page ask of the editing
// view that opened them. The view implements it; while its print preview is open, it passes the
// applies on to the preview.
#pragma once

class CDialogPrintOpt;

class PageOptionsReceiver {
public:
    // Which pages print.
    enum PrintParity { kAllPages = 0, kEvenPagesOnly = 1, kOddPagesOnly = 2 };

    virtual ~PageOptionsReceiver() = default;

    // Apply: writes the sheet's options into the document and lays it out again.
    virtual void ApplyPageLayout(const CDialogPrintOpt& sheet) = 0;

    // The view's print parity, which the Layout page sets at once; the view starts with kAllPages.
    virtual int PrintParity() const = 0;
    virtual void SetPrintParity(int parity) = 0;
};
