/*
 * The two-argument form looks up the primary screen's dots per inch and hands them to the
 * three-argument form, which does the scaling.
 */
#include "app/catalog/ScaleBitmapToScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// The resolution the pictures are drawn for.
constexpr double kDrawnDotsPerInch = 96.0;
} // namespace

double ScaleBitmapToScreen(const QImage& source, QImage& target, QSizeF dotsPerInch)
{
    // A source 33 pixels wide at 120 dots per inch gives 41.25, cut to 41, while the factor
    // returned stays 1.25.
    const int width = int(source.width() * dotsPerInch.width() / kDrawnDotsPerInch);
    const int height = int(source.height() * dotsPerInch.height() / kDrawnDotsPerInch);
    target = source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return dotsPerInch.width() / kDrawnDotsPerInch;
}

double ScaleBitmapToScreen(const QImage& source, QImage& target)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the factor is 1.0 and the picture keeps its size.
    const QSizeF dotsPerInch = screen ? QSizeF(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY())
                                      : QSizeF(kDrawnDotsPerInch, kDrawnDotsPerInch);
    return ScaleBitmapToScreen(source, target, dotsPerInch);
}
