// The view's side of the document's page layout: the page settings of a document that has none,
// the layout made for the document, re-pagination and the page passes with the view's caret and
// line table, and page editing mode's showing of the page that holds the caret.
#include "view/CVelmaroView.h"

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PageGeometry.h"
#include "pages/engine/PrintInfo.h"
#include "pages/engine/PrintMetrics.h"
#include "pages/engine/WideBarFit.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/desktop/WaitCursor.h"
#include "render/layout/MeasureFormatter.h"
#include "view/drawing/ViewMetrics.h"

#include <algorithm>

namespace {
// Page settings of a document that never had any: margins and gaps in tenths of a millimetre,
// the gap from title to staff in hundredths.
constexpr int kDefaultTopMargin = 100;
constexpr int kDefaultBottomMargin = 100;
constexpr int kDefaultRightMargin = 200;
constexpr int kDefaultLeftMargin = 200;
constexpr int kDefaultGapBetweenSystems = 150;
constexpr int kDefaultFirstStaffGap = 100;
constexpr int kDefaultGapTitleToStaff = 1500;

// The face of the lute-tablature fonts whose closing flourish is the wide one.
const QString kWideFlourishFace = QStringLiteral("Sethun");

bool SectionsLeftOut(const CVelmaroDoc& doc)
{
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i) {
        if (!doc.GetSection(i).printThisSection)
            return true;
    }
    return false;
}
} // namespace

PageEngine& CVelmaroView::PageLayout() { return m_engine; }

InformationContext& CVelmaroView::PrinterContext() { return PageLayout().PrinterContext(); }

bool CVelmaroView::OnPreparePrinting(PrintInfo& info)
{
    if (!Document)
        return false;
    // The preview keeps its pages until a change asks for new ones.
    if (PreviewActive && !RepaginationRequest && info.preview && !OutsideRendering)
        return false;
    const WaitCursor wait;
    PageEngine& engine = PageLayout();
    // The printer (its pages are not recorded) and the print preview print the chosen sections;
    // while every section is chosen that is the whole document, whose layout stands.
    const bool printedOnly = PreviewActive != 0 || !info.preview;
    engine.SetPrintSelection(printedOnly && SectionsLeftOut(*Document));
    if (info.table)
        info.table->LayoutDC = &engine.PrinterContext();
    if (!OutsideRendering) {
        m_measuresBeforePrinting.clear();
        for (int i = 0; i <= Document->GetLastSectionIndex(); ++i)
            m_measuresBeforePrinting.push_back(Document->GetSection(i).GetCurrentBarIndex());
    }
    // The layout settles measures as it goes: the newest undo step keeps them as they were.
    const MeasureSettlingWatch watch = SettlingIntoUndo();
    FitWideBarsToPage(printedOnly || Printing);
    PageCount = engine.Repaginate({EditCaret.Section, EditCaret.Measure}, &info);
    const size_t sections = size_t(Document->GetLastSectionIndex() + 1);
    SectionFirstPage.resize(sections);
    SectionFirstLine.resize(sections);
    for (size_t i = 0; i < sections; ++i) {
        SectionFirstPage[i] = engine.SectionFirstPage(int(i));
        SectionFirstLine[i] = engine.SectionFirstLine(int(i));
    }
    if (PageMode && engine.PrintSpacingUnit(EditCaret.Section) > 0)
        ViewSpacingUnit.Unit = engine.PrintSpacingUnit(EditCaret.Section);
    return true;
}

void CVelmaroView::FitWideBarsToPage(bool printedOnly)
{
    InformationContext& printer = PrinterContext();
    printer.SetMapMode(MapMode::HiEnglish);
    const PrintPitch pitch = ComputePrintPitch(*Document);
    const WideBarMetrics metrics{::ComputePageGeometry(printer, *Document).page.Width(), LineUnit(*Document),
                                 pitch.tabPitch,
                                 pitch.luteTablatureFont && Document->tablatureFont.faceName.contains(kWideFlourishFace)};
    PageEngine& engine = PageLayout();
    for (int i = 0; i <= Document->GetLastSectionIndex(); ++i) {
        CPiece& section = Document->GetSection(i);
        int unit = ::PrintSpacingUnit(Document->noteSpacing, section.minimumSpacing);
        const WideBarFit fit = printedOnly && !section.printThisSection ? WideBarFit::Fits
                                                                         : FitWideBars(section, metrics, unit);
        // The layout keeps the fit: the section's step and justification stay the user's.
        if (engine.SetWideBarFit(i, fit == WideBarFit::SpacingShrunk ? unit : 0, fit == WideBarFit::JustificationOff))
            engine.InvalidateLayout(i);
    }
}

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
    const PagePass pass = measure ? PagePass::Measure : countAll ? PagePass::Count : PagePass::Draw;
    const MeasureSettlingWatch watch = SettlingIntoUndo();
    const int result = PageLayout().RenderPages(dc, info, pass, {EditCaret.Section, EditCaret.Measure}, caretPage,
                                                &PageLineTable);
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

void CVelmaroView::InvalidateLayout(int section)
{
    if (!Document)
        return;
    PageLayout().InvalidateLayout(section);
    SelectSection(EditCaret.Section);
    if (PageMode && !PreviewActive && !PaginationHold)
        RepaginateAtCaret();
}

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
    const int shown = page >= 1 ? page : firstPage;
    RenderPages(shown);
    if (!ShowCaretLineOfPage(shown))
        ShowPageLine(shown, fallbackLine);
}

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
    if (CurrentPageLine->SpacingUnit >= 1) {
        ViewSpacingUnit.Base = CurrentPageLine->SpacingUnit;
        ViewSpacingUnit.Unit = CurrentPageLine->SpacingUnit;
    }
}

void CVelmaroView::UsePrintPitches()
{
    const int pitch = PageLayout().PrintTabPitch();
    if (pitch == 0 || !CurrentSection)
        return;
    TabLinePitch = pitch;
    StaffLinePitch = ViewMetrics::StaffLinePitch(TabLinePitch, CurrentSection->mensStyle, MensuralStaffCount,
                                                 Document->notationFontSize, Document->tablatureFont.size);
}

void CVelmaroView::SetPageDefaults()
{
    if (Document->topMargin != CVelmaroDoc::kUnsetMargin)
        return;
    Document->topMargin = kDefaultTopMargin;
    Document->bottomMargin = kDefaultBottomMargin;
    Document->rightMargin = kDefaultRightMargin;
    Document->leftMargin = kDefaultLeftMargin;
    Document->gapBetweenSystems = kDefaultGapBetweenSystems;
    if (Document->GetLastSectionIndex() >= 0 && Document->GetSection(0).GetStaffCount() > 0)
        Document->GetSection(0).Staff(0).gap = kDefaultFirstStaffGap;
    Document->gapTitleToStaff = kDefaultGapTitleToStaff;
}

void CVelmaroView::ResetPageLine(int index)
{
    CurrentPageLineIndex = std::max(index, 0);
    CurrentPageLine = &PageLineTable.Line(CurrentPageLineIndex);
    CurrentPageLine->PointColumnsAt(EditCaret.Staff);
}

void CVelmaroView::UpdatePageEdges()
{
    PageLeftX = PageLineTable.DrawingRect.left;
    PageRightX = PageLineTable.DrawingRect.right;
}
