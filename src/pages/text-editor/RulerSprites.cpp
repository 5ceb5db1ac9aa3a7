#include "pages/text-editor/RulerSprites.h"

#include <QPainter>
#include <QPalette>
#include <QPolygon>

namespace {

constexpr QSize kIndentSize(9, 8);
constexpr QSize kBoxSize(9, 6);
constexpr QSize kTabSize(6, 6);

// A shape filled in the button colour and outlined in the window text colour.
QImage Shape(QSize size, const QPolygon& outline, const QPalette& palette)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.setBrush(palette.color(QPalette::Button));
    painter.drawPolygon(outline);
    return image;
}

} // namespace

QImage RulerSprites::FirstLine(const QPalette& palette)
{
    return Shape(kIndentSize, QPolygon({{0, 0}, {8, 0}, {8, 3}, {4, 7}, {0, 3}}), palette);
}

QImage RulerSprites::Triangle(const QPalette& palette)
{
    return Shape(kIndentSize, QPolygon({{4, 0}, {8, 4}, {8, 7}, {0, 7}, {0, 4}}), palette);
}

QImage RulerSprites::Box(const QPalette& palette)
{
    return Shape(kBoxSize, QPolygon({{0, 0}, {8, 0}, {8, 5}, {0, 5}}), palette);
}

QImage RulerSprites::Tab(const QPalette& palette)
{
    QImage image(kTabSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QColor ink = palette.color(QPalette::WindowText);
    // An L: the stop's line and the direction the text runs from it.
    painter.fillRect(0, 0, 2, kTabSize.height(), ink);
    painter.fillRect(0, kTabSize.height() - 2, kTabSize.width(), 2, ink);
    return image;
}
