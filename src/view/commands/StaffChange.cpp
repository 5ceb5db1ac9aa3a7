// Caret placement by the mouse: the page scrolled until a level shows, and the mouse pointer put on
// a point of the window.
#include "view/CVelmaroView.h"

#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/desktop/PointerMover.h"
#include "render/layout/MeasureDrawingRules.h"
#include "view/ViewStrings.h"
#include "view/drawing/ViewMetrics.h"
#include "view/hosts/ViewShell.h"

#include <QScrollBar>

#include <algorithm>

// Returns how far the page scrolled, negative for upwards, or 0. The step must be positive, or the
// loops could not end. From position 200 with a step of 100, an upper level at -150 needs two
// steps: the page goes to 0 and the result is -200.
int CVelmaroView::ScrollPageLevelsIntoView(int above, int below, int step, DeviceContext& dc)
{
    const QScrollBar* bar = verticalScrollBar();
    const int before = ScrollY;
    int position = ScrollY;
    const int aboveY = dc.LPtoDP(QPoint(0, above)).y();
    const int belowY = dc.LPtoDP(QPoint(0, below)).y();
    if (aboveY < 0) {
        for (int y = aboveY; y < 0 && position > bar->minimum(); y += step)
            position = std::max(position - step, bar->minimum());
    } else {
        for (int y = belowY; y > viewport()->height() && position < bar->maximum(); y -= step)
            position = std::min(position + step, bar->maximum());
    }
    if (position == before)
        return 0;
    ScrollPageTo(position);
    // The caller goes on using this context, so its origin moves along with the page.
    dc.OffsetViewportOrg(0, before - ScrollY);
    ResetCaretRect();
    return ScrollY - before;
}

// If the pointer cannot be moved, the difference is kept as a shift: wanted (30, 10), last (10,
// 10) gives (20, 0). After a successful move it is zero.
void CVelmaroView::MovePointerTo(QPoint device)
{
    const bool moved = PointerMover::Instance().MoveTo(viewport()->mapToGlobal(device));
    if (moved)
        m_lastPointer = device;
    MouseDrag.PointerShift = device - m_lastPointer;
}
