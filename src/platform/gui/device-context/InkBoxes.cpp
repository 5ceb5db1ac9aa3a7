#include "platform/gui/device-context/InkBoxes.h"

#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/gui/fonts/DrawingFont.h"

#include <QFontMetricsF>
#include <QPainterPath>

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
    return QRectF(QPointF(left + glyphs.left(), text.at.y() - glyphs.bottom()),
                  QPointF(left + glyphs.right(), text.at.y() - glyphs.top()));
}

QRectF LineInkBox(const DrawnLine& line)
{
    const double half = std::max(line.pen.width, 1) / 2.0;
    return QRectF(QPointF(std::min(line.from.x(), line.to.x()) - half, std::min(line.from.y(), line.to.y()) - half),
                  QPointF(std::max(line.from.x(), line.to.x()) + half, std::max(line.from.y(), line.to.y()) + half));
}
