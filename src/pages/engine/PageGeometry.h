// The page on the printer: the area within the document's margins, in the page's units
// (thousandths of an inch, y upwards, 0/0 the top left corner of the printer's printable area).
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

class CVelmaroDoc;

struct PageGeometry {
    // Within the margins: top above bottom, so top > bottom.
    DcRect page;
    // Right margin minus left margin: how far the lines move right on even pages when the
    // document switches its lateral margins there.
    int bindingOffset = 0;
    // One and a half printer dots: the thinnest line drawn.
    int thinLine = 0;

    int Height() const { return page.top - page.bottom; }
    // The left and right edges of a page's lines, moved on even pages of a document whose
    // lateral margins switch sides.
    DcRect EdgesOf(int pageNumber, bool switchedMargins) const;
    bool operator==(const PageGeometry&) const = default;
};

// The geometry of the document's page on a printer context: each margin (tenths of a
// millimetre; -1 the printer's least) less the strip the printer cannot print on that side, never
// below 0.
PageGeometry ComputePageGeometry(const DeviceContext& printer, const CVelmaroDoc& doc);
