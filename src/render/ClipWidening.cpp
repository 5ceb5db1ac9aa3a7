/*
 * Swaps the context's clip region for a widened copy and puts the saved one back when the guard
 * ends.
 */
#include "render/ClipWidening.h"

#include "platform/gui/device-context/DeviceContext.h"

#include <algorithm>

ScopedClipWidening::ScopedClipWidening(DeviceContext& dc, int dx) : m_dc(dc), m_saved(dc.GetClipRgn())
{
    if (dx == 0 || !m_saved)
        return;
    // Clip regions are in device units.
    const int d = dc.LPtoDP(QPoint(dx, 0)).x() - dc.LPtoDP(QPoint(0, 0)).x();
    // With d = 5 a rectangle moves only its right edge, with d = -5 only its left.
    QRegion widened;
    for (const QRect& rect : *m_saved)
        widened += rect.adjusted(std::min(d, 0), 0, std::max(d, 0), 0);
    dc.SelectClipRgn(widened);
    m_widened = true;
}

ScopedClipWidening::~ScopedClipWidening()
{
    if (m_widened)
        m_dc.SelectClipRgn(m_saved);
}
