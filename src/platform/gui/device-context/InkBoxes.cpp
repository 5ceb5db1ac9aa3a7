/*
 * Works out from recorded texts and lines where their ink falls, in logical units with y growing
 * upwards. Both text functions build a Font from the record and lay its glyphs out as a Qt path,
 * whose y grows downwards, so each turns the result over before returning it. They take the width
 * differently: the box uses Qt's advance, the outline the font's own extent.
 */
#include "platform/gui/device-context/InkBoxes.h"

#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/gui/fonts/DrawingFont.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>

QRectF TextInkBox(const DrawnText& text)
{
    const Font font(text.font);
    const QString characters = font.Characters(text.text);
    const QFontMetricsF metrics(font.QtFont());
    // From the outlines: glyphs without an advance of their own draw beside their point.
    QPainterPath outline;
    outline.addText(0, 0, font.QtFont(), characters);
    const QRectF glyphs = outline.boundingRect();
    if (glyphs.isEmpty())
        return {};
    const double advance = metrics.horizontalAdvance(characters);
    double left = text.at.x();
    if ((text.align & TextAlign::HorizontalMask) == TextAlign::Center)
        left -= advance / 2;
    else if (text.align & TextAlign::Right)
        left -= advance;
    // Glyph tops are negative in Qt's path, so the edges swap: glyphs from -10 to 2 at y 100 give
    // 98 to 110.
    return QRectF(QPointF(left + glyphs.left(), text.at.y() - glyphs.bottom()),
                  QPointF(left + glyphs.right(), text.at.y() - glyphs.top()));
}

QPainterPath TextOutline(const DrawnText& text)
{
    const Font font(text.font);
    const TextMetrics metrics = font.Metrics();
    // As the painting places it: by the text's extent, on the surface with y downwards.
    const int width = font.Extent(text.text).cx;
    double dx = 0;
    if ((text.align & TextAlign::HorizontalMask) == TextAlign::Center)
        dx = -width / 2.0;
    else if ((text.align & TextAlign::HorizontalMask) == TextAlign::Right)
        dx = -width;
    double dy = metrics.ascent;
    if ((text.align & TextAlign::VerticalMask) == TextAlign::Baseline)
        dy = 0;
    else if ((text.align & TextAlign::VerticalMask) == TextAlign::Bottom)
        dy = -metrics.descent;
    QPainterPath glyphs;
    glyphs.addText(dx, dy, font.QtFont(), font.Characters(text.text));
    // The calls act on a point in reverse: turned, flipped, then moved. An escapement of 900 turns
    // by -90 degrees, and after the flip the text runs upwards.
    QTransform placement;
    placement.translate(text.at.x(), text.at.y());
    placement.scale(1, -1);
    placement.rotate(-text.font.escapement / 10.0);
    return placement.map(glyphs);
}

QRectF LineInkBox(const DrawnLine& line)
{
    const double half = std::max(line.pen.width, 1) / 2.0;
    return QRectF(QPointF(std::min(line.from.x(), line.to.x()) - half, std::min(line.from.y(), line.to.y()) - half),
                  QPointF(std::max(line.from.x(), line.to.x()) + half, std::max(line.from.y(), line.to.y()) + half));
}
