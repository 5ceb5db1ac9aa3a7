/*
 * Works out page scales for the three zoom states and centres zoomed-out pages in the window. The
 * functions keep no state: the fitted scale from ZoomOutScale is the zoomOut that Scale returns or
 * builds on, and ZoomedOutRect takes a finished scale.
 */
#include "pages/preview/PreviewZoom.h"

#include <algorithm>
#include <cmath>

namespace PreviewZoom {

double ZoomOutScale(QSizeF unscaled, QSize window, int pages)
{
    if (unscaled.width() <= 0 || unscaled.height() <= 0 || pages < 1)
        return 1.0;
    const double width = double(window.width()) / pages - 2 * kMargin;
    const double height = double(window.height()) - 2 * kMargin;
    // A window too small for any page still shows a speck of one.
    return std::max(std::min(width / unscaled.width(), height / unscaled.height()), 0.01);
}

double Scale(int state, QSizeF unscaled, QSize window, double zoomOut)
{
    if (state == kZoomedOut || unscaled.width() <= 0 || unscaled.height() <= 0)
        return zoomOut;
    const double zoomIn = window.width() / (unscaled.width() * kZoomInWidth);
    if (state == kZoomedIn)
        return zoomIn;
    // A landscape page uses its aspect ratio as the scale: 1100 by 850 gives about 1.29.
    const double middle = unscaled.width() > unscaled.height() ? unscaled.width() / unscaled.height()
                                                                : kMiddleFactor * zoomOut - 1;
    const double low = std::min(zoomOut, zoomIn);
    const double high = std::max(zoomOut, zoomIn);
    if (middle > 0 && middle > low && middle < high)
        return middle;
    // Outside the two limits the mean serves: with limits 0.5 and 1.2, 1.29 is dropped for 0.85.
    return (zoomOut + zoomIn) / 2;
}

QRect ZoomedOutRect(QSizeF unscaled, QSize window, int pages, int slot, double scale)
{
    const int width = int(std::lround(unscaled.width() * scale));
    const int height = int(std::lround(unscaled.height() * scale));
    const int share = window.width() / std::max(pages, 1);
    // Window 1000 wide, two pages 400 wide: slot 1 starts at 500 + 50 = 550.
    return {share * slot + (share - width) / 2, (window.height() - height) / 2, width, height};
}

} // namespace PreviewZoom
