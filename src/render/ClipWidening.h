// Lets a text at the edge of a drawing reach past the clip region on one side while keeping all of
// the region: a region moved sideways instead would cut the text on its other side wherever only a
// narrow part of the surface is painted again.
#pragma once

#include <QRegion>

#include <optional>

class DeviceContext;

class ScopedClipWidening {
public:
    // Widens the clip region by `dx` logical units to the right (to the left for a negative dx)
    // until the guard ends; nothing changes without a clip region or for 0.
    ScopedClipWidening(DeviceContext& dc, int dx);
    ~ScopedClipWidening();
    ScopedClipWidening(const ScopedClipWidening&) = delete;
    ScopedClipWidening& operator=(const ScopedClipWidening&) = delete;

private:
    DeviceContext& m_dc;
    std::optional<QRegion> m_saved;
    bool m_widened = false;
};
