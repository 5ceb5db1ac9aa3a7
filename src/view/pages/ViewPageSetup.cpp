// File > Page Setup and File > Printer Setup: the document's paper, orientation and margins, and
// the application's printer; the pages are laid out again on the new paper.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PageEngine.h"
#include "pages/printing/PageSetup.h"
#include "platform/services/PrinterSettings.h"
#include "platform/gui/device-context/PaperSizes.h"
#include "render/layout/PrinterInformationContext.h"
#include "view/options/ViewDialogs.h"

void CVelmaroView::RegisterPageSetupHandlers()
{
    OnCommand(ID_FILE_PAGE_SETUP, [this] { OnFilePageSetup(); });
    OnUpdate(ID_FILE_PAGE_SETUP, [this](CommandUpdate& u) { u.Enable(ViewDialogs::Installed() && CanPrint()); });
    OnCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrinterSetup(); });
    OnUpdate(ID_FILE_PRINT_SETUP, [](CommandUpdate& u) { u.Enable(ViewDialogs::Installed() != nullptr); });
}

void CVelmaroView::OnFilePageSetup()
{
    if (!ViewDialogs::Installed() || !Document)
        return;
    RunPageSetup(this);
    if (PageMode)
        RepaginateForNewPaper();
}

CVelmaroView::PageSetupOutcome CVelmaroView::RunPageSetup(QWidget* parent)
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !Document)
        return PageSetupOutcome::Cancelled;
    const PrinterSettings before = PrinterForDocument(*Document);
    const std::optional<PageSetupValues> chosen =
        dialogs->PageSetup(parent, PageSetupValuesFor(*Document, before, LeastMargins(before)));
    if (!chosen) {
        // The printer keeps the document's paper.
        PrinterForDocument(*Document);
        return PageSetupOutcome::Cancelled;
    }
    const PrinterSettings after = PrinterWithPaper(before, *chosen);
    ApplicationPrinter() = after;
    PageWidth = 0;
    // The paper and margins the document keeps are one undo step, none when they stay.
    bool paperChanged = false;
    const bool changed = RunUndoStepIfChanged(UndoMode::WholeDocument, [&] {
        TakeMargins(*Document, *chosen);
        paperChanged = TakePaper(*Document, before, after);
    });
    if (paperChanged) {
        PageLayout().ResetPrinter();
        PageLayout().InvalidateLayout(-1);
    }
    if (changed)
        MarkModified();
    return paperChanged ? PageSetupOutcome::Paper : PageSetupOutcome::Margins;
}

void CVelmaroView::OnFilePrinterSetup()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs)
        return;
    PrinterSettings& printer = ApplicationPrinter();
    const PrinterSettings before = printer;
    if (const std::optional<PrinterSettings> chosen = dialogs->PrinterSetup(this, before))
        printer = *chosen;
    ApplyPrinterSetup(before, printer);
}

void CVelmaroView::ApplyPrinterSetup(const PrinterSettings& before, const PrinterSettings& after)
{
    if (!Document)
        return;
    PageWidth = 0;
    bool paperChanged = false;
    RunUndoStepIfChanged(UndoMode::WholeDocument, [&] { paperChanged = TakePaper(*Document, before, after); });
    if (paperChanged) {
        InvalidateLayout(-1);
        MarkModified();
    }
    if (PageMode)
        RepaginateForNewPaper();
}

void CVelmaroView::RepaginateForNewPaper()
{
    PageLayout().ResetPrinter();
    // The window shows the new paper at once, at its own proportions: the pages laid out below
    // would otherwise take the new page size without the window fitting the page to it.
    ComputePageGeometry();
    FitPageToWindow();
    PageLineTable.Clear();
    OnPreparePrinting();
    ShowSectionPage(0, 1);
    EditCaret.Measure = 0;
    EditCaret.Column = 0;
    SelectCaretBar();
    RedrawAll();
}
