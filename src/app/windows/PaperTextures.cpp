/*
 * Draws one tile per paper look and wraps it in a texture brush when the object is built.
 * MakePaper shifts the brightness pixel by pixel, then strokes fibres over the result. Brush and
 * Image return pointers into the object's own arrays, so they must not outlive it.
 */
#include "app/windows/PaperTextures.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {
constexpr int kTileSize = 128;

struct PaperLook {
    QColor base;
    int grain;       // largest brightness change of one pixel
    int fibres;      // count of short fibre strokes
    quint32 seed;    // fixed, so that the paper looks the same every time
};

// White, yellow, cream and rice paper, in "PaperBack" order.
const std::array<PaperLook, PaperTextures::kCount> kLooks = {{
    {QColor(252, 251, 247), 4, 12, 849},
    {QColor(246, 234, 184), 6, 18, 848},
    {QColor(243, 235, 212), 5, 18, 850},
    {QColor(239, 237, 228), 5, 90, 851},
}};

QImage MakePaper(const PaperLook& look)
{
    QImage image(kTileSize, kTileSize, QImage::Format_RGB32);
    // Grain and fibres draw from this one sequence; an added or moved draw changes the paper even
    // with the same seed.
    QRandomGenerator random(look.seed);
    for (int y = 0; y < kTileSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kTileSize; ++x) {
            // The upper bound is exclusive, hence the + 1: grain 4 gives -4 to 4. One shift serves
            // red, green and blue, and the clamp holds 252 + 4 at 255.
            const int d = random.bounded(-look.grain, look.grain + 1);
            line[x] = qRgb(qBound(0, look.base.red() + d, 255), qBound(0, look.base.green() + d, 255),
                           qBound(0, look.base.blue() + d, 255));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.base.darker(108), 0.6));
    for (int i = 0; i < look.fibres; ++i) {
        const QPointF from(random.bounded(kTileSize), random.bounded(kTileSize));
        // Up to 8 pixels across but 3 up or down, so the fibres lie mostly flat.
        const QPointF to = from + QPointF(random.bounded(-8, 9), random.bounded(-3, 4));
        painter.drawLine(from, to);
    }
    return image;
}
} // namespace

PaperTextures::PaperTextures()
{
    for (int i = 0; i < kCount; ++i) {
        m_images[i] = MakePaper(kLooks[i]);
        m_brushes[i] = QBrush(m_images[i]);
    }
}

const QBrush* PaperTextures::Brush(int paperBack) const
{
    return paperBack >= 1 && paperBack <= kCount ? &m_brushes[paperBack - 1] : nullptr;
}

const QImage* PaperTextures::Image(int paperBack) const
{
    return paperBack >= 1 && paperBack <= kCount ? &m_images[paperBack - 1] : nullptr;
}
