// The mapping of the edit view's device contexts: thousandths of an inch with y upwards; in page
// editing mode on the screen, one printed page scaled into the window.
#include "view/CVelmaroView.h"

#include "platform/services/MulDiv.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/hosts/ViewShell.h"

namespace {
constexpr int kTwipsPerInch = 1440;
// HORZSIZE and VERTSIZE are millimetres, the page thousandths of an inch.
constexpr double kUnitsPerMillimetre = 100.0 / 2.54;
constexpr int kGlyphTextAlign = TextAlign::Baseline | TextAlign::Center;

DcRect Deflated(const QRect& r, int by)
{
    return {r.left() + by, r.top() + by, r.right() + 1 - by, r.bottom() + 1 - by};
}
} // namespace

void CVelmaroView::OnPrepareDC(DeviceContext& dc, bool printing)
{
    const bool paintingSuspended = TabsRebuilding || ViewShell::Instance().PaintingSuspended();
    const bool pageOnScreen = PageMode && !PreviewActive && !paintingSuspended && !printing;
    if (pageOnScreen && PageWidth == 0 && Document) {
        ComputePageGeometry();
        FitPageToWindow();
    }
    // Until the page is known (no printer context yet, an empty window) the page mode draws in
    // plain thousandths of an inch rather than scaling by an empty extent.
    if (!pageOnScreen || PageWidth <= 0 || PageHeight <= 0 || ClientRect.Width() <= 0 || ClientRect.Height() <= 0) {
        if (printing) {
            dc.SetTextColor(kBlack);
            dc.SetBkMode(BkMode::Transparent);
            dc.SetTextAlign(kGlyphTextAlign);
        }
        dc.SetMapMode(MapMode::HiEnglish);
        return;
    }
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(PageWidth, PageHeight);
    dc.SetViewportExt(ClientRect.Width(), -ClientRect.Height());
    // Logical (0, 0) is the top-left corner of the printable area.
    dc.SetViewportOrg(ClientRect.left, ClientRect.top);
    const QPoint printable = dc.LPtoDP(QPoint(PrinterMargins.left, PrinterMargins.top));
    dc.SetViewportOrg(printable.x(), printable.y());
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(kGlyphTextAlign);
}

void CVelmaroView::ComputePageGeometry()
{
    if (!Document)
        return;
    InformationContext& ic = PrinterContext();
    const int left = ic.GetDeviceCaps(DeviceCap::PhysicalOffsetX);
    const int top = ic.GetDeviceCaps(DeviceCap::PhysicalOffsetY);
    const int right = ic.GetDeviceCaps(DeviceCap::PhysicalWidth) - ic.GetDeviceCaps(DeviceCap::HorzRes) - left;
    const int bottom = ic.GetDeviceCaps(DeviceCap::PhysicalHeight) - ic.GetDeviceCaps(DeviceCap::VertRes) - top;
    ic.SetMapMode(MapMode::HiEnglish);
    // With y upwards the top and bottom margins come out negative.
    const QPoint topLeft = ic.DPtoLP(QPoint(left, top));
    const QPoint bottomRight = ic.DPtoLP(QPoint(right, bottom));
    PrinterMargins = {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
    PageWidth = int(ic.GetDeviceCaps(DeviceCap::HorzSize) * kUnitsPerMillimetre + PrinterMargins.left
                    + PrinterMargins.right);
    PageHeight = int(ic.GetDeviceCaps(DeviceCap::VertSize) * kUnitsPerMillimetre - PrinterMargins.top
                     - PrinterMargins.bottom);
    const int twipsWidth = MulDiv(ic.GetDeviceCaps(DeviceCap::PhysicalWidth), kTwipsPerInch,
                                  ic.GetDeviceCaps(DeviceCap::LogPixelsX));
    const int twipsHeight = MulDiv(ic.GetDeviceCaps(DeviceCap::PhysicalHeight), kTwipsPerInch,
                                   ic.GetDeviceCaps(DeviceCap::LogPixelsY));
    PageAspect = twipsWidth > 0 ? float(twipsHeight) / float(twipsWidth) : 1.0f;
}

void CVelmaroView::FitPageToWindow()
{
    const QRect client = viewport()->rect();
    const DcRect window = Deflated(client, ScreenStep);
    ClientRect = window;
    if (ViewFullPage) {
        if (PageAspect > 0)
            ClientRect.right = ClientRect.left + int(float(window.Height()) / PageAspect);
        if (ClientRect.right > window.right) {
            // A page wider than the window at the window's height (landscape paper) takes the
            // window's width, so that the whole page shows.
            ClientRect.right = window.right;
            ClientRect.bottom = ClientRect.top + int(float(window.Width()) * PageAspect);
        } else if (ClientRect.right < window.right) {
            const int shift = (window.right - ClientRect.right) / 2;
            ClientRect.left += shift;
            ClientRect.right += shift;
        }
        SetPageScrollBar(0, 0);
    } else {
        ClientRect.bottom = ClientRect.top + int(float(window.Width()) * PageAspect);
        // The page and its margins scroll through the window's height.
        SetPageScrollBar(ClientRect.Height() + 2 * ScreenStep, client.height());
    }
    ResetCaretRect();
}
