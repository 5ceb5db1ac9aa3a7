// Stretches a picture drawn for 96 dots per inch to the screen's resolution.
#pragma once

#include <QImage>
#include <QSizeF>

// Stretches `source` into `target`, width times the horizontal and height times the vertical
// dots per inch over 96 (truncated), smoothly; returns the horizontal factor.
double ScaleBitmapToScreen(const QImage& source, QImage& target, QSizeF dotsPerInch);
// The same at the primary screen's logical dots per inch.
double ScaleBitmapToScreen(const QImage& source, QImage& target);
