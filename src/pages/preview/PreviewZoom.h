// The scales of the print preview's three zoom states: zoomed out the pages shown fit the window
// side by side; zoomed in one page is as wide as the window less a twentieth; the middle state
// lies between. A scale is screen pixels per pixel of the page at 100 % (its unscaled size).
#pragma once

#include <QRect>
#include <QSizeF>

namespace PreviewZoom {

enum State { kZoomedOut = 0, kMiddle = 1, kZoomedIn = 2 };

// The room around the pages, screen pixels.
constexpr int kMargin = 8;
// Zoomed in, the page is the window's width divided by this.
constexpr double kZoomInWidth = 1.05;
// Zoomed into a portrait page, the middle scale is this many times the zoomed-out scale, less 1.
constexpr double kMiddleFactor = 2.5;

// Zoomed out: `pages` pages of the unscaled size side by side within the window and its margins.
double ZoomOutScale(QSizeF unscaled, QSize window, int pages);
// The scale of a zoom state. The middle one is the page's width over its height for a landscape
// page and 2.5 x zoomed out - 1 for a portrait one; where that is not positive or does not lie
// between the zoomed-out and the zoomed-in scales it is their mean.
double Scale(int state, QSizeF unscaled, QSize window, double zoomOut);
// Zoomed out: where slot `slot` of `pages` puts its page, centred in its share of the window.
QRect ZoomedOutRect(QSizeF unscaled, QSize window, int pages, int slot, double scale);

} // namespace PreviewZoom
