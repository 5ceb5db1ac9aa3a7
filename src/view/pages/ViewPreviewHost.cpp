// The print preview's side of the edit view: its pages laid out and drawn on the printer's
// terms, the measure displacement on its printed lines, and its commands: the option sheets,
// page setup, print and Recompute layout.
#include "view/pages/ViewPreviewHost.h"

#include "dialogs/page-layout/CDialogPrintOpt.h"
#include "dialogs/page-layout/PageLayoutOptions.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PageEngine.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "pages/printing/CMyPrintInfo.h"
#include "platform/services/MessageService.h"
#include "platform/gui/device-context/InformationContext.h"
#include "render/layout/PrinterInformationContext.h"
#include "view/CVelmaroView.h"
#include "view/commands/MeasureDisplacement.h"
#include "view/hosts/ViewShell.h"
#include "view/options/ViewDialogs.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {
// Lays out, maps and draws the preview's pages, and turns its clicks and commands into changes of
// the edit view and its document. MapPageInto gives the one mapping used both to draw a page and
// to turn a click back into page units, so the two agree. Changes such as a moved measure or new
// options only leave RepaginationRequest set; PreviewPageCount makes the new layout when it next
// finds the request. A step that needs the editing values is bracketed by OnEndPrinting and
// OnBeginPrinting, or by the two SavePrintState calls.
constexpr int kGlyphTextAlign = TextAlign::Baseline | TextAlign::Center;

// The fonts of the Page & Layout Options differ: their sizes or any of their faces.
bool FontsDiffer(const PageLayoutOptions& a, const PageLayoutOptions& b)
{
    // Compared field by field: a font field added to the options but left out here could reach the
    // document while the preview kept its old print fonts, since OnApplyPageLayout goes by this
    // answer.
    return a.tablatureFont != b.tablatureFont || a.titleFont != b.titleFont || a.subtitleFont != b.subtitleFont
           || a.barFont != b.barFont || a.lyricsFont != b.lyricsFont || a.notesFont != b.notesFont
           || a.staffFont != b.staffFont || a.notationFontSize != b.notationFontSize
           || a.notesFontSize != b.notesFontSize;
}

// The focus goes back where it was when a sheet closes.
class FocusKeeper {
public:
    // Must be made before the sheet opens, while the old widget still has the focus. The handlers
    // hold it as a local, so the focus returns on each way out of them.
    FocusKeeper() : m_focus(QApplication::focusWidget()) {}
    ~FocusKeeper()
    {
        if (m_focus)
            m_focus->setFocus();
    }
    // A copy would set the focus a second time from its own destructor.
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    // Turns null by itself if the widget is destroyed while the sheet is open; the destructor then
    // leaves the focus alone.
    QPointer<QWidget> m_focus;
};
} // namespace

CVelmaroPreview* ViewPreviewHost::Preview() const { return m_view.Preview(); }

// ---- The pages ----

int ViewPreviewHost::PreviewPageCount()
{
    CVelmaroView& v = m_view;
    if (!v.Document)
        return 0;
    // The layout runs on the editing values: SavePrintState(0) puts them back first, and
    // SavePrintState(1) then stores them again and takes the printing ones. Without the first call
    // the printing values would be stored as the editing ones. Clearing the request last keeps
    // further calls cheap, as they just return PageCount.
    if (v.RepaginationRequest) {
        PrintInfo& info = v.PreviewInfo();
        v.SavePrintState(0);
        v.OnPreparePrinting(info);
        v.SavePrintState(1);
        v.RepaginationRequest = 0;
    }
    return v.PageCount;
}

QSizeF ViewPreviewHost::PaperInches()
{
    CVelmaroView& v = m_view;
    if (!v.Document)
        return {};
    // A PageWidth of 0 marks the geometry as not yet computed; SetUpAgain sets it to force a new
    // computation.
    if (v.PageWidth == 0)
        v.ComputePageGeometry();
    const InformationContext& printer = v.PrinterContext();
    // Device pixels over pixels per inch, each axis with its own resolution: 5100 pixels at 600
    // per inch give 8.5 inches. The cast to double keeps the fraction that integer division would
    // drop.
    return {double(printer.GetDeviceCaps(DeviceCap::PhysicalWidth)) / printer.GetDeviceCaps(DeviceCap::LogPixelsX),
            double(printer.GetDeviceCaps(DeviceCap::PhysicalHeight)) / printer.GetDeviceCaps(DeviceCap::LogPixelsY)};
}

// Works in two steps, because the margins are in page units and need the scale before they can
// become pixels: the origin goes to the paper's corner, the margin point is converted there, and
// the origin then moves to the result.
void ViewPreviewHost::MapPageInto(DeviceContext& dc, const QRect& paper)
{
    CVelmaroView& v = m_view;
    if (v.PageWidth == 0)
        v.ComputePageGeometry();
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(v.PageWidth, v.PageHeight);
    // The minus sign turns the vertical axis round against device pixels, so that y grows upwards
    // on the page; DisplaceMeasure relies on this when it compares staff tops.
    dc.SetViewportExt(paper.width(), -paper.height());
    dc.SetViewportOrg(paper.left(), paper.top());
    // Logical (0, 0) is the top-left corner of the printable area.
    const QPoint printable = dc.LPtoDP(QPoint(v.PrinterMargins.left, v.PrinterMargins.top));
    dc.SetViewportOrg(printable.x(), printable.y());
}

void ViewPreviewHost::DrawPreviewPage(DeviceContext& dc, const QRect& paper, int page, PageLineTable& table)
{
    CVelmaroView& v = m_view;
    if (!v.Document)
        return;
    // Comes before MapPageInto, so that the preview's mapping is the last one set and the one in
    // force when the page is drawn.
    v.OnPrepareDC(dc, true);
    MapPageInto(dc, paper);
    dc.SetTextColor(kBlack);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(kGlyphTextAlign);
    dc.SelectClipRgn(QRegion(paper));
    // A copy: the page, table and rectangle set for this one drawing stay out of the view's own
    // record, which afterwards gets only the page number.
    PrintInfo info = v.PreviewInfo();
    info.currentPage = page;
    info.preview = true;
    info.table = &table;
    // The table keeps a pointer to the view's printer context, not a context of its own, so it
    // must not be used for layout after that context is gone.
    table.LayoutDC = &v.PrinterContext();
    info.drawingRect = v.PageLayout().Geometry().page;
    v.OnPrint(dc, info);
    v.PreviewInfo().currentPage = page;
}

QPoint ViewPreviewHost::ToPageUnits(const QRect& paper, QPoint device)
{
    // Nothing is drawn here; the context only carries the mapping, and the result fits the
    // coordinates in the table filled by DrawPreviewPage when the same paper rectangle is given.
    InformationContext screen(DeviceInfo{});
    MapPageInto(screen, paper);
    return screen.DPtoLP(device);
}

void ViewPreviewHost::PaintPaper(QPainter& painter, const QRect& paper) { painter.fillRect(paper, m_view.PaperBrush()); }

// The preview's pages are laid out as page mode's are: their printed numbers are page mode's too.
QString ViewPreviewHost::PrintedPageNumber(int page) { return m_view.PageLayout().PrintedNumber(page); }

void ViewPreviewHost::ShowPageNumbers(const QString& text) { ViewShell::Instance().SetStatusMessage(text); }

// ---- Measure displacement ----

bool ViewPreviewHost::DisplaceMeasure(const PageLineTable& table, bool leftButton, bool shift, QPoint point)
{
    CVelmaroView& v = m_view;
    if (!v.Document)
        return false;
    // The printed line: the lowest whose first staff's top lies above the point.
    int index = table.LineCount - 1;
    // Searches from the last line up, with y growing upwards. With tops at -100, -900 and -1700
    // and a click at y -1000, the third is passed over and the second is taken. A click above the
    // first top ends at -1 and is refused.
    while (index >= 0 && table.Lines[size_t(index)].StaffTopY[0] <= point.y())
        --index;
    if (index < 0)
        return false;
    const PageLine& line = table.Lines[size_t(index)];
    // The table describes an earlier drawing, so its section is checked against the document
    // before it is used as an index.
    if (line.Section < 0 || line.Section > v.Document->GetLastSectionIndex())
        return false;
    CPiece& section = v.Document->GetSection(line.Section);
    const int lastMeasure = section.GetLastBarIndex();
    // A section of a single measure has no line break to move.
    if (lastMeasure < 1)
        return false;
    const bool leftHalf = point.x() < (table.DrawingRect.left + table.DrawingRect.right) / 2;
    // The line's measures are forced into the section's range, with last never below first, so the
    // break changes are worked out on measures that exist.
    const int first = std::clamp(line.FirstMeasure, 0, lastMeasure);
    const int last = std::clamp(line.LastMeasure, first, lastMeasure);
    // A line of one measure hands the click on the left half to the line before (left button) or
    // the line after (right button) on the same page, when the page has one of the section.
    const PageLine* other = &line;
    bool otherHalf = leftHalf;
    // The section's first and last measures are excepted and stay with their own line.
    if (leftHalf && first == last && first != 0 && first != lastMeasure) {
        const int neighbour = leftButton ? index - 1 : index + 1;
        if (neighbour < 0 || neighbour >= table.LineCount || table.Lines[size_t(neighbour)].Section != line.Section)
            return false;
        other = &table.Lines[size_t(neighbour)];
        otherHalf = !leftButton;
    }
    const int otherFirst = std::clamp(other->FirstMeasure, 0, lastMeasure);
    const int otherLast = std::clamp(other->LastMeasure, otherFirst, lastMeasure);
    const std::vector<MeasureDisplacement::BreakChange> changes =
        MeasureDisplacement::Changes(leftButton, otherHalf, otherFirst, otherLast, lastMeasure);
    // Without a change of breaks the document is not marked modified and no new layout is asked
    // for.
    if (changes.empty())
        return false;
    MeasureDisplacement::Apply(section, changes, shift);
    v.RepaginationRequest = 1;
    v.MarkModified();
    return true;
}

// ---- The commands ----

bool ViewPreviewHost::PreviewCommandEnabled(int id)
{
    // Section options also need an unlocked document, and a choice of sections to print needs at
    // least two, that is a last index above 0. The other commands need just a document.
    const CVelmaroDoc* doc = m_view.Document;
    switch (id) {
    case ID_PREVIEW_SECTION_OPTIONS: return doc && !doc->locked;
    case ID_PREVIEW_PRINT_SELECTION: return doc && doc->GetLastSectionIndex() > 0;
    default: return doc != nullptr;
    }
}

void ViewPreviewHost::RunPreviewCommand(int id)
{
    // Does not ask PreviewCommandEnabled; each handler checks for itself that there is a document.
    // Unknown ids do nothing.
    switch (id) {
    case ID_PREVIEW_SECTION_OPTIONS: OnSectionOptions(); break;
    case ID_PREVIEW_PAGE_LAYOUT: OnPageLayoutOptions(); break;
    case ID_PREVIEW_PRINT_SELECTION: OnPrintSelection(); break;
    case ID_PREVIEW_RECOMPUTE: OnRecomputeLayout(); break;
    case ID_PREVIEW_PAGE_SETUP: OnPageSetup(); break;
    case ID_PREVIEW_PRINT: OnPrint(); break;
    default: break;
    }
}

void ViewPreviewHost::Repaginate(int page)
{
    // Set before the preview is told to show its page, so that a page count asked for on the way
    // already finds the request.
    m_view.RepaginationRequest = 1;
    if (CVelmaroPreview* preview = Preview()) {
        if (page > 0)
            preview->SetCurrentPage(page);
        preview->ShowCurrentPage();
    }
}

int ViewPreviewHost::SectionOfPage(int page) const
{
    const CVelmaroView& v = m_view;
    int found = 0;
    // The table of first pages and the document may differ in their number of sections until the
    // next layout, so only indexes valid in both are visited.
    const int sections = std::min(int(v.SectionFirstPage.size()), v.Document ? v.Document->GetLastSectionIndex() + 1 : 0);
    // The last match wins. With first pages 1, 3 and 3 and all sections printed, page 2 gives
    // section 0 and page 3 gives section 2. If none matches, the answer is 0.
    for (int k = 0; k < sections; ++k) {
        // A section left out of the printing keeps the first page of an older layout.
        if (v.Document->GetSection(k).printThisSection && v.SectionFirstPage[size_t(k)] <= page)
            found = k;
    }
    return found;
}

void ViewPreviewHost::OnSectionOptions()
{
    CVelmaroView& v = m_view;
    ViewDialogs* dialogs = ViewDialogs::Installed();
    CVelmaroPreview* preview = Preview();
    if (!v.Document || !preview)
        return;
    if (!dialogs) {
        ShowMessage(QObject::tr("The Section Options dialog is missing."));
        return;
    }
    const FocusKeeper focus;
    const int section = SectionOfPage(preview->CurrentPage());
    // The caret, the document and the view all move to the section of the shown page before the
    // sheet opens, so that it edits what the user is looking at.
    v.EditCaret.Section = section;
    v.Document->SetCurrentSection(section);
    v.SelectSection(section);
    // The new section may have fewer staves than the one the caret came from, so its staff is
    // capped at the last one.
    v.SetCurrentStaff(std::min(v.EditCaret.Staff, v.LastStaffIndex));
    if (const std::optional<SectionOptions> options = dialogs->PreviewSectionOptions(preview, *v.Document, *this))
        ApplySectionOptions(*options);
}

void ViewPreviewHost::OnPageLayoutOptions()
{
    CVelmaroView& v = m_view;
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!v.Document || !Preview())
        return;
    if (!dialogs) {
        ShowMessage(QObject::tr("The Page & Layout Options dialog is missing."));
        return;
    }
    const FocusKeeper focus;
    const PageLayoutOptions values = PageLayoutOptions::FromDocument(*v.Document);
    if (v.EditCaret.Section >= 0 && v.EditCaret.Section <= v.Document->GetLastSectionIndex())
        v.Document->SetCurrentSection(v.EditCaret.Section);
    if (const std::optional<PageLayoutOptions> options = dialogs->EditPageLayout(Preview(), *v.Document, *this, values))
        OnApplyPageLayout(*options);
}

void ViewPreviewHost::OnApplyPageLayout(const PageLayoutOptions& options)
{
    CVelmaroView& v = m_view;
    if (!v.Document)
        return;
    // Read before the options are applied, since applying overwrites the old values that tell how
    // much has to be redone.
    const int noteSpacing = v.Document->noteSpacing;
    const bool fontsChanged = FontsDiffer(PageLayoutOptions::FromDocument(*v.Document), options);
    v.ApplyPageLayoutOptions(options);
    // The recomputation remakes the print fonts and asks for a new layout itself, so the steps
    // below are skipped.
    if (v.Document->noteSpacing != noteSpacing) {
        OnRecomputeLayout();
        return;
    }
    if (fontsChanged)
        RemakePrintFonts();
    Repaginate();
}

void ViewPreviewHost::OnPrintSelection()
{
    CVelmaroView& v = m_view;
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!v.Document || !Preview())
        return;
    if (!dialogs) {
        ShowMessage(QObject::tr("The Print Selection dialog is missing."));
        return;
    }
    const FocusKeeper focus;
    if (!dialogs->PrintSelection(Preview(), *v.Document, *this))
        return;
    // The first page of the first section as the layout before knew it.
    const int first = v.SectionFirstPage.empty() ? 1 : std::max(v.SectionFirstPage[0], 1);
    Repaginate(first);
}

void ViewPreviewHost::OnRecomputeLayout()
{
    CVelmaroView& v = m_view;
    if (!v.Document)
        return;
    // Ending the printing puts the editing values back while the layout is invalidated; beginning
    // it again takes the printing values and fonts afresh.
    v.OnEndPrinting(v.PreviewInfo());
    v.InvalidateLayout(-1);
    v.MarkModified();
    v.OnBeginPrinting(v.PreviewInfo());
    Repaginate();
}

void ViewPreviewHost::RemakePrintFonts()
{
    CVelmaroView& v = m_view;
    // OnBeginPrinting returns at once while print fonts are held, so the old ones must be dropped
    // first.
    v.OnEndPrinting(v.PreviewInfo());
    v.OnBeginPrinting(v.PreviewInfo());
}

void ViewPreviewHost::OnPageSetup()
{
    CVelmaroView& v = m_view;
    if (!v.Document || !Preview())
        return;
    const FocusKeeper focus;
    // Another paper needs new geometry and fonts through SetUpAgain; new margins need only the
    // printer's layout reset and a new pagination.
    switch (v.RunPageSetup(Preview())) {
    case CVelmaroView::PageSetupOutcome::Paper: SetUpAgain(); break;
    case CVelmaroView::PageSetupOutcome::Margins:
        v.PageLayout().ResetPrinter();
        Repaginate();
        break;
    case CVelmaroView::PageSetupOutcome::Cancelled: Preview()->ShowCurrentPage(); break;
    }
}

void ViewPreviewHost::SetUpAgain()
{
    CVelmaroView& v = m_view;
    PrintInfo& info = v.PreviewInfo();
    // The order matters: printing ends, the old printer's layout and geometry go, and the pages
    // are laid out on the editing values before printing begins again. The request is cleared at
    // the end so that PreviewPageCount does not repeat the work.
    v.OnEndPrinting(info);
    v.PageLayout().ResetPrinter();
    v.PageWidth = 0;
    v.ComputePageGeometry();
    v.RepaginationRequest = 1;
    v.OnPreparePrinting(info);
    v.OnBeginPrinting(info);
    v.RepaginationRequest = 0;
    if (CVelmaroPreview* preview = Preview()) {
        // Setting the same number again lets the preview fit it to the new page count, which may
        // be smaller.
        preview->SetCurrentPage(preview->CurrentPage());
        preview->ShowCurrentPage();
    }
}

void ViewPreviewHost::OnPrint()
{
    CVelmaroView& v = m_view;
    CVelmaroPreview* preview = Preview();
    if (!v.Document || !preview)
        return;
    const FocusKeeper focus;
    CMyPrintInfo job(PrinterForDocument(*v.Document));
    // A page above 0 tells RunPrintJob that the job comes from the preview, and is the page
    // printed when the user chooses the selection.
    job.selectionPage = preview->CurrentPage();
    v.RunPrintJob(job);
    // Asked for again instead of using the earlier pointer, as the preview may have gone while the
    // job ran.
    if (CVelmaroPreview* shown = Preview())
        shown->ShowCurrentPage();
}

// ---- The sheets' receivers ----

void ViewPreviewHost::ApplyPageLayout(const CDialogPrintOpt& sheet) { OnApplyPageLayout(sheet.Options()); }

int ViewPreviewHost::PrintParity() const { return m_view.PrintParity(); }

void ViewPreviewHost::SetPrintParity(int parity) { m_view.SetPrintParity(parity); }

void ViewPreviewHost::ApplySectionOptions(const SectionOptions& options)
{
    m_view.ApplySectionOptions(options);
    Repaginate();
}

int ViewPreviewHost::CurrentSectionIndex() const { return m_view.CurrentSectionIndex(); }

void ViewPreviewHost::GoToSection(int index, bool renderPage) { m_view.GoToSection(index, renderPage); }

bool ViewPreviewHost::PlaysAnimated() const { return m_view.PlaysAnimated(); }

void ViewPreviewHost::RedrawAllViews()
{
    m_view.RedrawAllViews();
    if (CVelmaroPreview* preview = Preview())
        preview->viewport()->update();
}

void ViewPreviewHost::PreviewSectionChanged(bool applied)
{
    CVelmaroView& v = m_view;
    if (applied)
        v.RepaginationRequest = 1;
    // A negative caret section counts as 0; converted directly to size_t it would become a huge
    // index.
    const size_t section = size_t(std::max(v.EditCaret.Section, 0));
    if (CVelmaroPreview* preview = Preview(); preview && section < v.SectionFirstPage.size()) {
        // The page comes from the last finished layout; a request set above has not been carried
        // out yet.
        preview->SetCurrentPage(v.SectionFirstPage[section]);
        if (applied)
            preview->ShowCurrentPage();
    }
}

void ViewPreviewHost::PreviewRearrange(int sectionIndex)
{
    CVelmaroView& v = m_view;
    // Only drops the section's layout and asks for a new one; unlike Repaginate it does not call
    // ShowCurrentPage.
    v.InvalidateLayout(sectionIndex);
    v.RepaginationRequest = 1;
    const size_t section = size_t(std::max(v.EditCaret.Section, 0));
    if (CVelmaroPreview* preview = Preview(); preview && section < v.SectionFirstPage.size())
        preview->SetCurrentPage(v.SectionFirstPage[section]);
}
