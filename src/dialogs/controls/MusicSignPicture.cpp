/*
 * Draws rows of music glyphs as one filled outline. SetSigns stores the signs and schedules a
 * repaint; paintEvent lays them out at a fixed pixel size, measures the resulting path and fits it
 * into the frame, so the layout size affects proportions but not the final size.
 */
#include "dialogs/controls/MusicSignPicture.h"

#include "platform/gui/fonts/MusicFonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
// The size at which the signs are laid out before they are scaled into the picture.
constexpr int kLayoutPixels = 100;
// Room between two signs, and around them, in parts of the layout size.
constexpr qreal kSignGap = 0.25;
constexpr qreal kMargin = 0.15;
} // namespace

MusicSignPicture::MusicSignPicture(const QString& family, QSize size, QWidget* parent)
    : QFrame(parent), m_family(family), m_size(size)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMinimumSize(size);
}

void MusicSignPicture::SetSigns(std::vector<Sign> signs)
{
    if (signs == m_signs)
        return;
    m_signs = std::move(signs);
    update();
}

void MusicSignPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_signs.empty())
        return;
    QFont font(m_family);
    // Without merging, a code the font lacks is not replaced by a glyph of some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(kLayoutPixels);
    const QFontMetricsF metrics(font);
    QPainterPath path;
    qreal x = 0;
    for (const Sign& sign : m_signs) {
        qreal advance = 0;
        for (const int code : sign) {
            const QString glyph(MusicFonts::GlyphChar(quint8(code)));
            path.addText(x, 0, font, glyph);
            // The glyphs of a sign share one x, so its widest glyph decides where the next sign
            // starts: advances 60 and 10 move x by 60 + 25 = 85.
            advance = std::max(advance, metrics.horizontalAdvance(glyph));
        }
        x += advance + kSignGap * kLayoutPixels;
    }
    const QRectF drawn = path.boundingRect();
    // An empty outline has no width or height to divide by below.
    if (drawn.isEmpty())
        return;
    // The margin follows the shorter side: contents of 200 x 100 lose 15 on each side, leaving 170
    // x 70.
    const QRectF room = QRectF(contentsRect()).marginsRemoved(
        QMarginsF(1, 1, 1, 1) * (kMargin * std::min(contentsRect().width(), contentsRect().height())));
    // The smaller ratio fits both directions without distortion: a path of 340 x 100 in 170 x 70
    // is scaled by min(0.5, 0.7) = 0.5.
    const qreal scale = std::min(room.width() / drawn.width(), room.height() / drawn.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter applies these to the path in reverse order: its centre moves to the origin, is
    // scaled there, then lands in the middle of the room.
    painter.translate(room.center());
    painter.scale(scale, scale);
    painter.translate(-drawn.center());
    painter.fillPath(path, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
}
