// The view's side of the document's page layout: the layout made for the document, re-pagination
// and the page passes with the view's caret and line table, and page editing mode's showing of
// the page that holds the caret.
#include "view/CVelmaroView.h"

#include "model/Piece.h"
#include "model/VelmaroDoc.h"
#include "pages/PageEngine.h"
#include "pages/PrintInfo.h"
#include "platform/gui/InformationContext.h"
#include "view/ViewMetrics.h"

#include <algorithm>

PageEngine& CVelmaroView::PageLayout() { return m_engine; }

InformationContext& CVelmaroView::PrinterContext() { return PageLayout().PrinterContext(); }

// Repaginates at the caret, then copies each section's first page and line out of the engine, so
// the view's two tables match the pagination just made. Without a document the former tables stay.
void CVelmaroView::OnPreparePrinting(PrintInfo& info)
{
    if (!Document)
        return;
    PageEngine& engine = PageLayout();
    // The printer (its pages are not recorded) and the print preview print the chosen sections.
    engine.SetPrintSelection(PreviewActive != 0 || !info.preview);
    if (info.table)
        info.table->LayoutDC = &engine.PrinterContext();
    PageCount = engine.Repaginate({EditCaret.Section, EditCaret.Measure}, &info);
    const size_t sections = size_t(Document->GetLastSectionIndex() + 1);
    SectionFirstPage.resize(sections);
    SectionFirstLine.resize(sections);
    for (size_t i = 0; i < sections; ++i) {
        SectionFirstPage[i] = engine.SectionFirstPage(int(i));
        SectionFirstLine[i] = engine.SectionFirstLine(int(i));
    }
    // A unit of 0 or less means the engine has none for this section, and the former spacing is
    // kept.
    if (PageMode && engine.PrintSpacingUnit(EditCaret.Section) > 0)
        ViewSpacingUnit.Unit = engine.PrintSpacingUnit(EditCaret.Section);
}

// Paginates for editing. Because the record is marked as a preview, the choice of sections to
// print is ignored here unless the print preview is active.
void CVelmaroView::OnPreparePrinting()
{
    PrintInfo info;
    info.currentPage = CurrentPage;
    info.preview = true;
    info.table = &PageLineTable;
    OnPreparePrinting(info);
}

int CVelmaroView::RenderPages(DeviceContext& dc, PrintInfo& info, int* caretPage, bool countAll, bool measure)
{
    // Measuring wins over counting when both flags are set; with neither, the pass draws.
    const PagePass pass = measure ? PagePass::Measure : countAll ? PagePass::Count : PagePass::Draw;
    const int result = PageLayout().RenderPages(dc, info, pass, {EditCaret.Section, EditCaret.Measure}, caretPage,
                                                &PageLineTable);
    // Only a counting pass returns a page count worth keeping; the other passes leave the total
    // alone.
    if (pass == PagePass::Count)
        PageCount = result;
    return result;
}

void CVelmaroView::RenderPages(int page)
{
    if (!Document)
        return;
    if (PageWidth == 0)
        ComputePageGeometry();
    InformationContext& printer = PrinterContext();
    // The table holds one page at a time: ShowCaretLineOfPage searches it from the first line, so
    // lines of the former page must go first.
    PageLineTable.Clear();
    PageLineTable.LayoutDC = &printer;
    PrintInfo info;
    info.currentPage = page;
    info.preview = true;
    info.table = &PageLineTable;
    info.drawingRect = PageLayout().Geometry().page;
    RenderPages(printer, info);
    // The page's clip stays with the drawing pass: the context goes on measuring unclipped.
    printer.SelectClipRgn(std::nullopt);
}

// Drops the engine's layout of the section and selects the caret's section again. New pages are
// made at once only in page mode, outside the preview and while no hold is set.
void CVelmaroView::InvalidateLayout(int section)
{
    if (!Document)
        return;
    PageLayout().InvalidateLayout(section);
    SelectSection(EditCaret.Section);
    if (PageMode && !PreviewActive && !PaginationHold)
        RepaginateAtCaret();
}

// Pagination comes before the caret's page is looked up, since page numbers come from it. The
// signature is taken last, from the lines of the page shown; a page without lines leaves the
// former one.
void CVelmaroView::RepaginateAtCaret()
{
    PageLineTable.Clear();
    OnPreparePrinting();
    ShowCaretPage();
    if (const PageLine* last = PageLineTable.LastLine())
        PageSignature = {PageLineTable.LineCount, last->LastMeasure, last->Section};
}

void CVelmaroView::ShowCaretPage(int fallbackLine)
{
    const int section = EditCaret.Section;
    const int firstPage = std::max(PageLayout().SectionFirstPage(section), 1);
    const int page = PageLayout().PageOfMeasure(section, EditCaret.Measure);
    // When the caret's measure is on no page, the section's first page is shown, and at least page
    // 1: lookups of 0 and 0 give 1.
    const int shown = page >= 1 ? page : firstPage;
    RenderPages(shown);
    // The search reads the line table that RenderPages has just filled, so it cannot come earlier.
    // The fallback line serves when no line holds the caret.
    if (!ShowCaretLineOfPage(shown))
        ShowPageLine(shown, fallbackLine);
}

// The first line of the caret's section that contains its measure is shown. When there is none,
// the view's page and line stay unchanged and the caller decides.
bool CVelmaroView::ShowCaretLineOfPage(int page)
{
    for (int i = 0; i < PageLineTable.LineCount; ++i) {
        const PageLine& printed = PageLineTable.Lines[size_t(i)];
        if (printed.Section == EditCaret.Section && printed.Contains(EditCaret.Measure)) {
            ShowPageLine(page, i);
            return true;
        }
    }
    return false;
}

// Makes one line of the rendered page the current one and takes pitches, origin and caret height
// from it. The line is reset first because the later steps read CurrentPageLine.
void CVelmaroView::ShowPageLine(int page, int line)
{
    CurrentPage = page;
    ResetPageLine(line);
    UpdatePageEdges();
    UsePrintPitches();
    SetCurrentStaff(EditCaret.Staff);
    OriginX = PageLeftX;
    OriginY = CurrentPageLine->StaffTopY[0];
    CaretStaffY = CurrentPageLine->StaffY(EditCaret.Staff);
    // Base and unit both take the line's own spacing, already fitted to the page; a line without
    // one keeps the former values.
    if (CurrentPageLine->SpacingUnit >= 1) {
        ViewSpacingUnit.Base = CurrentPageLine->SpacingUnit;
        ViewSpacingUnit.Unit = CurrentPageLine->SpacingUnit;
    }
}

void CVelmaroView::UsePrintPitches()
{
    const int pitch = PageLayout().PrintTabPitch();
    // A pitch of 0 means there is no print pitch to take over, so the present pitches stay.
    if (pitch == 0 || !CurrentSection)
        return;
    // Set before the staff pitch, which is derived from it.
    TabLinePitch = pitch;
    StaffLinePitch = ViewMetrics::StaffLinePitch(TabLinePitch, CurrentSection->mensStyle, MensuralStaffCount,
                                                 Document->notationFontSize, Document->tablatureFont.size);
}
