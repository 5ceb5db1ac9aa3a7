#include "pages/engine/PageGeometry.h"

#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "render/layout/PageUnits.h"

#include <algorithm>

namespace {
// A thin line is this many thousandths of a printer dot.
constexpr int kThinLineDots = 1500;

// Printer dots of a margin in tenths of a millimetre, less the unprintable strip on its side.
int MarginDots(int tenths, int dpi, int unprintable)
{
    return std::max(MulDiv(tenths, dpi, PageUnits::kTenthsOfMillimetrePerInch) - unprintable, 0);
}

int Units(int dots, int dpi) { return dpi > 0 ? MulDiv(dots, PageUnits::kUnitsPerInch, dpi) : 0; }
} // namespace

DcRect PageGeometry::EdgesOf(int pageNumber, bool switchedMargins) const
{
    DcRect edges = page;
    if (switchedMargins && pageNumber % 2 == 0) {
        edges.left += bindingOffset;
        edges.right += bindingOffset;
    }
    return edges;
}

PageGeometry ComputePageGeometry(const DeviceContext& printer, const CVelmaroDoc& doc)
{
    const int dpiX = printer.GetDeviceCaps(DeviceCap::LogPixelsX);
    const int dpiY = printer.GetDeviceCaps(DeviceCap::LogPixelsY);
    const int width = printer.GetDeviceCaps(DeviceCap::HorzRes);
    const int height = printer.GetDeviceCaps(DeviceCap::VertRes);
    const int offsetX = printer.GetDeviceCaps(DeviceCap::PhysicalOffsetX);
    const int offsetY = printer.GetDeviceCaps(DeviceCap::PhysicalOffsetY);
    const int unprintableRight = printer.GetDeviceCaps(DeviceCap::PhysicalWidth) - width - offsetX;
    const int unprintableBottom = printer.GetDeviceCaps(DeviceCap::PhysicalHeight) - height - offsetY;

    const int left = MarginDots(doc.leftMargin, dpiX, offsetX);
    const int top = MarginDots(doc.topMargin, dpiY, offsetY);
    const int right = MarginDots(doc.rightMargin, dpiX, unprintableRight);
    const int bottom = MarginDots(doc.bottomMargin, dpiY, unprintableBottom);

    // Margins wider than the paper leave a page of no width or height rather than a turned one.
    PageGeometry geometry;
    geometry.page = {Units(left, dpiX), -Units(top, dpiY), Units(std::max(width - right, left), dpiX),
                     -Units(std::max(height - bottom, top), dpiY)};
    geometry.bindingOffset = Units(right - left, dpiX);
    geometry.thinLine = dpiY > 0 ? kThinLineDots / dpiY : 0;
    return geometry;
}
