/*
 * Measures the ink from the glyph outlines around an origin at 0, 0, then moves the box to the
 * drawing point.
 */
#include "render/GlyphInk.h"

#include "platform/gui/fonts/DrawingFont.h"

#include <QPainterPath>

#include <algorithm>

QRectF GlyphInk(const Font& font, const QString& text, QPoint at, int pitch)
{
    QPainterPath outline;
    outline.addText(0, 0, font.QtFont(), font.Characters(text));
    const QRectF glyphs = outline.boundingRect();
    if (glyphs.isEmpty())
        return {};
    const double left = at.x() - font.Extent(text).cx / 2.0;
    // The outlines grow downwards from the baseline.
    const int up = pitch < 0 ? 1 : -1;
    // With at.y() = 100, an outline top of -10 becomes 110 where y grows upwards and 90 where it
    // grows downwards.
    const double top = at.y() - up * glyphs.top();
    const double bottom = at.y() - up * glyphs.bottom();
    return QRectF(QPointF(left + glyphs.left(), std::min(top, bottom)),
                  QPointF(left + glyphs.right(), std::max(top, bottom)));
}
