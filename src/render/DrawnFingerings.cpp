#include "render/DrawnFingerings.h"

#include "platform/gui/device-context/DeviceContext.h"
#include "platform/gui/fonts/GlyphMapping.h"

#include <QFontMetricsF>

#include <cmath>

namespace {
// A mark a few pixels wide is taken a little beyond its ink.
constexpr int kGrace = 2;
// The logical length over which the device's scale is read.
constexpr int kScaleLength = 1000;
} // namespace

void DrawnFingerings::Add(const DeviceContext& dc, QStringView glyph, int x, int y, DrawnFingering mark)
{
    const Font& font = dc.CurrentFont();
    // The font measures in logical units, y downwards from the baseline, as text stands upright
    // on the device whichever way the logical y grows.
    const QRectF ink = QFontMetricsF(font.QtFont()).tightBoundingRect(font.Characters(glyph));
    const QPoint origin = dc.LPtoDP(QPoint(x, y));
    const double sx = std::abs(dc.LPtoDP(QPoint(x + kScaleLength, y)).x() - origin.x()) / double(kScaleLength);
    const double sy = std::abs(dc.LPtoDP(QPoint(x, y + kScaleLength)).y() - origin.y()) / double(kScaleLength);
    const double left = origin.x() + sx * (ink.left() - font.Extent(glyph).cx / 2.0);
    const double top = origin.y() + sy * ink.top();
    const QPoint from(int(std::floor(left)), int(std::floor(top)));
    const QPoint to(int(std::ceil(left + sx * ink.width())), int(std::ceil(top + sy * ink.height())));
    mark.pixels = QRect(from, to).adjusted(-kGrace, -kGrace, kGrace, kGrace);
    m_marks.push_back(mark);
}

void DrawnFingerings::Add(const DeviceContext& dc, int code, int x, int y, DrawnFingering mark)
{
    // As the context draws the code.
    const QChar c = dc.CurrentFont().IsMusicFont() ? QChar(char16_t(code)) : GlyphMapping::CharacterForCode(code, false);
    Add(dc, QStringView(&c, 1), x, y, mark);
}

std::optional<DrawnFingering> DrawnFingerings::At(QPoint pixel) const
{
    for (auto mark = m_marks.rbegin(); mark != m_marks.rend(); ++mark) {
        if (mark->pixels.contains(pixel))
            return *mark;
    }
    return std::nullopt;
}
