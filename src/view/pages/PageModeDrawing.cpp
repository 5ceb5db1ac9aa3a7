// Page editing mode's drawing: the sheet of paper's edge and shadow, and the page shown drawn by
// the page layout as the printer gets it, in the view's colours with its selection; the label
// windows of a first system's staves and the lyrics editor follow the paint.
#include "view/CVelmaroView.h"

#include "model/sections/Piece.h"
#include "pages/engine/PrintInfo.h"
#include "render/layout/MeasureFormatter.h"
#include "render/layout/PageUnits.h"
#include "view/drawing/DisplayColours.h"
#include "view/hosts/ViewShell.h"

#include <QPalette>
#include <QScrollBar>
#include <QScopeGuard>

#include <algorithm>

namespace {
// The paper's shadow, thousandths of an inch to the right and below.
constexpr int kShadow = 50;
} // namespace

PageScreen CVelmaroView::ScreenOfPage() const
{
    PageScreen screen;
    if (const std::optional<DisplayColours> colours = ViewShell::Instance().Colours()) {
        screen.colours = colours->LayerColours();
        screen.hidden = ToColorRef(colours->hiddenNote);
    }
    screen.highlightLayer = HighlightLayer != 0;
    screen.showHiddenNotes = HiddenNotes != 0;
    if (!MeasureSelection.IsEmpty())
        screen.selection = {EditCaret.Section, MeasureSelection.FirstMeasure, MeasureSelection.LastMeasure,
                            MeasureSelection.FirstStaff, MeasureSelection.LastStaff};
    screen.caret = {EditCaret.Section, EditCaret.Staff, EditCaret.Measure, EditCaret.Column};
    screen.exchange = {LayerExchangeMark.Layer, LayerExchangeMark.FirstColumn, LayerExchangeMark.LastColumn,
                       LayerExchangeMark.OtherFirstColumn, LayerExchangeMark.OtherLastColumn};
    screen.lyricsEditorOpen = !LyricsEditor.isNull();
    screen.dragging = MouseDrag.BarLineDragActive != 0 || MouseDrag.RightDragActive != 0;
    return screen;
}

void CVelmaroView::DrawPage(DeviceContext& dc)
{
    // The paper as the window shows it, in the page's units.
    const QPoint topLeft = dc.DPtoLP(QPoint(ClientRect.left, ClientRect.top - ScrollY));
    const QPoint bottomRight = dc.DPtoLP(QPoint(ClientRect.right, ClientRect.bottom - ScrollY));
    const DcRect paper{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
    {
        const ScopedPen edge(dc, Pen::Simple(PenStyle::Solid, 0, ToColorRef(palette().color(QPalette::WindowText))));
        const ScopedBrush hollow(dc, Brush::Hollow());
        dc.Rectangle(paper.left, paper.top, paper.right, paper.bottom);
        const Brush shadow = Brush::Solid(ToColorRef(palette().color(QPalette::Shadow)));
        dc.FillRect({paper.right, paper.top - kShadow, paper.right + kShadow, paper.bottom - kShadow}, shadow);
        dc.FillRect({paper.left + kShadow, paper.bottom, paper.right + kShadow, paper.bottom - kShadow}, shadow);
    }

    // Drawing lays out what changed: the newest undo step keeps the measures it settles (a
    // system break moved by the edit before).
    const MeasureSettlingWatch watch = SettlingIntoUndo();
    // A page the layout no longer has (measures deleted) gives way to the last.
    PageEngine& layout = PageLayout();
    if (CurrentPage > layout.PageCount() && layout.PageCount() >= 1) {
        CurrentPage = layout.PageCount();
        RenderPages(CurrentPage);
        ScrollPageTo(verticalScrollBar()->maximum());
        viewport()->update();
    }
    // The scroll position this paint was set up with is gone: the turned page comes with the next.
    if (TurnToCaretPage())
        viewport()->update();
    m_systemContent.SetScreen(ScreenOfPage());
    m_systemContent.ScreenOutput().Clear();
    // The printer and the preview draw the pages in black.
    const auto printed = qScopeGuard([this] { m_systemContent.SetScreen(std::nullopt); });
    PrintInfo info;
    info.currentPage = std::max(CurrentPage, 1);
    layout.RenderPages(dc, info, PagePass::Draw);

    const PageScreenOutput& output = m_systemContent.ScreenOutput();
    // The label windows at the page's zoom: its device pixels per inch over the screen's.
    const double zoom = double(dc.LPtoDP(QPoint(PageUnits::kUnitsPerInch, 0)).x() - dc.LPtoDP(QPoint(0, 0)).x())
                        / std::max(LogPixelsX, 1);
    for (const StaffLabelArea& label : output.labels) {
        if (label.section < OverlayWindowTable::kMaxRows && label.staff < OverlayWindowTable::kMaxStaves)
            PendingOverlays.push_back(StaffOverlay(label.section, label.staff, ToDevice(dc, label.rect), zoom));
    }
    if (output.lyricRect && CurrentSection) {
        const CBar& bar = CurrentSection->BarAt(EditCaret.Staff, 0, EditCaret.Measure);
        PlaceLyricsEditor(dc, *output.lyricRect, bar.GetColumnText(EditCaret.Column), output.lyricFont);
    }
    // The caret section's tab is current; switching it is left to the event loop, outside the paint.
    if (!IsEmbedded())
        QMetaObject::invokeMethod(this, [this] { ActivateSectionTab(false); }, Qt::QueuedConnection);
}

bool CVelmaroView::TurnToCaretPage()
{
    // A page without printed lines (text only) has no caret to keep.
    if (PageLineTable.LineCount == 0 || PrintedLineOfCaret() >= 0)
        return false;
    const int shown = CurrentPage;
    ShowCaretPage();
    // A measure cut at a page's last line goes on at the top of the pages after it.
    int page = CurrentPage;
    while (PrintedLineOfCaret() < 0 && page < PageCount)
        RenderPages(++page);
    if (const int line = PrintedLineOfCaret(); line >= 0)
        ShowPageLine(page, line);
    else if (page != CurrentPage)
        RenderPages(CurrentPage);
    if (CurrentPage == shown)
        return false;
    ScrollPageTo(CurrentPage > shown ? 0 : verticalScrollBar()->maximum());
    return true;
}
