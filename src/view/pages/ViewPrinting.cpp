// Printing from the edit view: File > Print and print direct run one print job each, through the
// page layout's print loop; the beginning and end of printing switch the view between its editing
// values and the printing values.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/printing/CMyPrintInfo.h"
#include "pages/printing/PrintStringIds.h"
#include "pages/printing/PrinterTarget.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrinterSettings.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/WaitCursor.h"
#include "platform/gui/device-context/PaperSizes.h"
#include "render/layout/PrinterInformationContext.h"
#include "render/tablature/UnshownTabNotes.h"
#include "view/DocumentTitle.h"
#include "view/UpdateHint.h"
#include "view/ViewStrings.h"
#include "view/options/ViewDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include <optional>

namespace {
// Runs print jobs for the edit view and for its preview. A command builds a CMyPrintInfo and gives
// it to RunPrintJob; PrintPreparedJob then lays out the pages, settles printer, range and output
// file, and starts the print loop, which calls back into the view through PrintingView.
// OnBeginPrinting and OnEndPrinting swap the editing values for the printing ones and back. The
// print fonts in m_printFonts double as the sign that printing values are in force, so they are
// dropped only after the values have been restored.
const QString kPdfSuffix = QStringLiteral(".pdf");

// The view as the print loop sees it.
class PrintingView final : public PrintedView {
public:
    explicit PrintingView(CVelmaroView& view) : m_view(view) {}

    // The loop's device context is not needed at the beginning and end, which only switch the
    // view's values.
    void OnBeginPrinting(DeviceContext&, CMyPrintInfo& job) override { m_view.OnBeginPrinting(job); }
    void OnPrepareDC(DeviceContext& dc, CMyPrintInfo& job) override { m_view.OnPrepareDC(dc, job); }
    void OnPrint(DeviceContext& dc, CMyPrintInfo& job) override { m_view.OnPrint(dc, job); }
    void OnEndPrinting(DeviceContext&, CMyPrintInfo& job) override { m_view.OnEndPrinting(job); }
    int PrintParity() const override { return m_view.PrintParity(); }

private:
    CVelmaroView& m_view;
};

// The application's printer replaced by another for one job, and put back afterwards.
class PrinterForOneJob {
public:
    // The settings are copied in the initializer, before the body changes the device name.
    explicit PrinterForOneJob(const QString& deviceName) : m_saved(ApplicationPrinter())
    {
        ApplicationPrinter().deviceName = deviceName;
    }
    // Puts back the whole settings, not only the device name, also when the job leaves by an
    // exception.
    ~PrinterForOneJob() { ApplicationPrinter() = m_saved; }
    PrinterForOneJob(const PrinterForOneJob&) = delete;
    PrinterForOneJob& operator=(const PrinterForOneJob&) = delete;

private:
    PrinterSettings m_saved;
};

// The PDF beside a document's file, named after it.
QString PdfBeside(const QString& documentPath)
{
    const QFileInfo file(documentPath);
    // Only the last suffix is replaced: "song.v2.abc" becomes "song.v2.pdf" in the same folder.
    return file.dir().filePath(file.completeBaseName() + kPdfSuffix);
}
} // namespace

// ---- The commands ----

void CVelmaroView::RegisterPrintHandlers()
{
    OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    // Needs the dialogs as well, since PrintPreparedJob gives up without them unless the job is
    // direct.
    OnUpdate(ID_FILE_PRINT, [this](CommandUpdate& u) { u.Enable(ViewDialogs::Installed() && CanPrint()); });
    OnCommand(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    OnUpdate(ID_FILE_PRINT_DIRECT, [this](CommandUpdate& u) { u.Enable(CanPrint()); });
}

// Playback stands in the way only while it is animated; an open text editor does so too.
bool CVelmaroView::CanPrint() const { return Document && !(Playing && AnimatePlayback) && !TextEditorShown(); }

void CVelmaroView::OnFilePrint()
{
    if (!Document)
        return;
    CMyPrintInfo job(PrinterForDocument(*Document));
    RunPrintJob(job);
}

bool CVelmaroView::OnFilePrintDirect(const QString& printTo)
{
    if (!Document)
        return false;
    std::optional<PrinterForOneJob> printer;
    // An empty name means the application's own printer. An unknown one ends here, before any
    // setting is replaced.
    if (!printTo.isEmpty()) {
        const std::optional<QString> device = PrinterDeviceNamed(printTo);
        if (!device) {
            ShowMessage(LoadString(IDS_PRINTER_NOT_FOUND).arg(printTo), MessageButtons::Ok, MessageIcon::Error);
            return false;
        }
        printer.emplace(*device);
    }
    // The pages are laid out for the job's printer, and again for the application's afterwards.
    if (printer)
        PageLayout().ResetPrinter();
    // Made while the replacement is in force and after the layout reset, so that job and pages go
    // by the same printer.
    CMyPrintInfo job(PrinterForDocument(*Document));
    job.direct = true;
    const bool printed = RunPrintJob(job);
    if (printer) {
        // The settings go back first; the layout reset after them then starts from the
        // application's printer again.
        printer.reset();
        PageLayout().ResetPrinter();
    }
    return printed;
}

// ---- The job ----

bool CVelmaroView::RunPrintJob(CMyPrintInfo& job)
{
    if (!Document)
        return false;
    Printing = 1;
    // The preview's job leaves the preview's printing values in force.
    const bool fromPreview = job.selectionPage > 0 && PreviewActive;
    bool printed = false;
    try {
        printed = PrintPreparedJob(job);
    } catch (...) {
        // Both endings clear Printing, so a job that throws does not leave the view marked as
        // printing; the exception then goes on to the caller.
        fromPreview ? FinishPreviewPrintJob() : FinishPrintJob();
        throw;
    }
    fromPreview ? FinishPreviewPrintJob() : FinishPrintJob();
    return printed;
}

bool CVelmaroView::PrintPreparedJob(CMyPrintInfo& job)
{
    // Has to come first: it gives the page count that serves as the upper limit in the print
    // dialogs. From here on, a cancelled dialog or a missing file name returns false before a page
    // is printed.
    OnPreparePrinting(job);
    job.maxPage = PageCount;
    QPrinter& printer = job.Printer();
    ViewDialogs* dialogs = ViewDialogs::Installed();
    const bool fromPreview = job.selectionPage > 0 && Preview();
    QWidget* parent = fromPreview ? static_cast<QWidget*>(Preview()) : this;
    if (!job.direct) {
        if (!dialogs)
            return false;
        if (!(fromPreview ? dialogs->PrintFromPreview(parent, printer, job.minPage, job.maxPage)
                          : dialogs->Print(parent, printer, job.minPage, job.maxPage)))
            return false;
        job.TakePrinterChoice();
        // Set after the dialog's choice is taken, so that it has the last word: with page 4 shown
        // in the preview, the selection prints from 4 to 4.
        if (fromPreview && printer.printRange() == QPrinter::Selection)
            job.fromPage = job.toPage = job.selectionPage;
    }
    // The print dialog names the folder it would save into until the user names a file.
    const QString output = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && (output.isEmpty() || QFileInfo(output).isDir())) {
        QString file;
        // A direct job for a saved document asks nothing and writes beside it. Otherwise the user
        // names the file, and without dialogs the name stays empty and the job ends.
        if (job.direct && !Document->GetPathName().isEmpty())
            file = PdfBeside(Document->GetPathName());
        else if (dialogs)
            file = dialogs->PrintToFile(parent);
        if (file.isEmpty())
            return false;
        printer.setOutputFileName(file);
    }

    // Told only once printer and file are settled, so a job cancelled before that shows no
    // warnings.
    TellUnshownNotesBeforePrinting();
    // Stays null when no progress is wanted or no dialogs are installed; the print loop is then
    // given a null pointer.
    std::unique_ptr<PrintProgress> progress;
    if (job.progressShown && dialogs) {
        PrintingTexts texts;
        texts.document = DocumentTitleForPath(Document->GetPathName()).value_or(LoadString(IDS_UNTITLED));
        const bool toFile = !printer.outputFileName().isEmpty();
        texts.printer = toFile ? QStringLiteral("PDF") : printer.printerName();
        texts.port = toFile ? LoadString(IDS_PRINTING_TO).arg(QFileInfo(printer.outputFileName()).fileName())
                            : LoadString(IDS_PRINTING_ON).arg(printer.printerName());
        progress = dialogs->Printing(parent, texts);
    }
    PrinterTarget target(printer);
    return PrintPages(job, target, progress.get()) == PrintResult::Printed;
}

void CVelmaroView::TellUnshownNotesBeforePrinting()
{
    // The bound is the index of the last section, hence the comparison that includes it.
    for (int index = 0; index <= Document->GetLastSectionIndex(); ++index) {
        CPiece& section = Document->GetSection(index);
        if (!section.printThisSection)
            continue;
        for (const QString& text : UnshownTabNotes::Tell(section))
            ShowMessage(text, MessageButtons::Ok, MessageIcon::Warning);
    }
}

PrintResult CVelmaroView::PrintPages(CMyPrintInfo& job, PrintTarget& target, PrintProgress* progress)
{
    PrintingView printing(*this);
    return RunPrintLoop(printing, job, target, progress);
}

void CVelmaroView::FinishPrintJob()
{
    Printing = 0;
    // A job that stopped inside the loop leaves the printing values in force.
    if (m_printFonts) {
        PrintInfo ended;
        OnEndPrinting(ended);
    }
    ShowSectionAfterPrinting();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::ShowSectionAfterPrinting()
{
    if (!CurrentSection)
        return;
    // The job laid the music out for the printer, so both branches lay it out for the screen
    // again, once the editing values are back.
    if (PageMode) {
        RepaginateAtCaret();
    } else {
        ComputeLinePitches();
        ComputeSpacingUnit();
        FormatMeasures(-1, 0);
    }
}

void CVelmaroView::FinishPreviewPrintJob()
{
    // Does not redraw the views: the preview's print command shows its page again after the job.
    Printing = 0;
    // The job's end of printing took the preview's fonts; its values stay the printing ones.
    if (!m_printFonts && Document)
        m_printFonts = PrintFonts::Of(*Document, StaffFont);
    // The job laid the pages out on its own printer: the preview lays them out again.
    RepaginationRequest = 1;
}

// ---- The steps of printing ----

void CVelmaroView::OnBeginPrinting(const PrintInfo& info)
{
    // A job started from an active preview finds the printing values already in force. While fonts
    // are held, a second SavePrintState(1) would store printing values as the editing ones.
    if ((PreviewActive && !info.preview) || m_printFonts || !Document)
        return;
    SavePrintState(1);
    m_printFonts = PrintFonts::Of(*Document, StaffFont);
}

void CVelmaroView::OnPrepareDC(DeviceContext& dc, CMyPrintInfo& job)
{
    OnPrepareDC(dc, true);
    // This is what ends the loop at the last page: with 5 pages, 1 to 5 go on and 6 stops.
    job.continuePrinting = job.currentPage >= 1 && job.currentPage <= PageCount;
}

void CVelmaroView::OnPrint(DeviceContext& dc, PrintInfo& info)
{
    std::optional<WaitCursor> wait;
    // The wait cursor lasts until the pages are drawn, as the optional lives to the end of the
    // method.
    if (!PageMode)
        wait.emplace();
    RenderPages(dc, info);
}

void CVelmaroView::OnEndPrinting(const PrintInfo& info)
{
    // The values go back before the fonts that tell they are in force.
    if (!PreviewActive || info.preview) {
        SavePrintState(0);
        // SavePrintState(0) may have walked the document through its sections, so the caret's
        // section is selected again, and its staff only if that succeeds.
        if (SelectSection(EditCaret.Section))
            SetCurrentStaff(EditCaret.Staff);
    }
    // Dropped also for a job from the preview, whose values stay; FinishPreviewPrintJob then makes
    // the fonts anew.
    m_printFonts.reset();
}

void CVelmaroView::SavePrintState(int save)
{
    if (save) {
        // Must run while the editing values are in force, as it overwrites the ones kept before.
        // The staff pitch is kept too, although it is not replaced here.
        m_editingValues = {ViewSpacingUnit.Unit, TabLinePitch, StaffLinePitch};
        // A unit of 0 or less, or a tablature pitch of 0, means there is no printing value to
        // take, and the editing one stays.
        if (const int unit = PageLayout().PrintSpacingUnit(EditCaret.Section); unit > 0)
            ViewSpacingUnit.Unit = unit;
        if (const int pitch = PageLayout().PrintTabPitch(); pitch != 0)
            TabLinePitch = pitch;
        return;
    }
    if (!OutsideRendering && Document) {
        // Sections may have come or gone since the measures were noted; with 2 noted and 3
        // sections, only the first 2 are put back.
        const int sections = std::min(int(m_measuresBeforePrinting.size()), Document->GetLastSectionIndex() + 1);
        for (int i = 0; i < sections; ++i) {
            Document->SetCurrentSection(i);
            CPiece& section = Document->GetSection(i);
            const int measure = m_measuresBeforePrinting[size_t(i)];
            // A noted measure that is negative or past the section's last one is passed over, and
            // the section keeps its present selection.
            if (measure >= 0 && measure <= section.GetLastBarIndex())
                section.SelectBar(measure);
        }
    }
    // Without print fonts the editing values are already in force, and the kept ones could be out
    // of date.
    if (m_printFonts) {
        ViewSpacingUnit.Unit = m_editingValues.spacingUnit;
        TabLinePitch = m_editingValues.tabPitch;
        StaffLinePitch = m_editingValues.staffPitch;
    }
}
