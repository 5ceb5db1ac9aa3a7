/*
 * Paints a tool button's icon from either font glyphs or an SVG. Each constructor stores its
 * source before calling Init, because Init already has Picture draw from these members. Picture
 * goes by m_svg: a path that is not empty selects the SVG, otherwise the glyph codes are drawn.
 */
#include "dialogs/PictureButton.h"

#include "dialogs/DialogControls.h"
#include "platform/gui/MusicFonts.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {
// Room around the sign, in parts of the picture.
constexpr qreal kMargin = 0.12;
constexpr int kLayoutPixels = 100;
} // namespace

PictureButton::PictureButton(int id, const QString& family, std::vector<int> codes, const QString& tooltip,
                             QWidget* parent)
    : QToolButton(parent), m_family(family), m_codes(std::move(codes))
{
    Init(id, tooltip);
}

PictureButton::PictureButton(int id, const QString& svg, const QString& tooltip, QWidget* parent)
    : QToolButton(parent), m_svg(svg)
{
    Init(id, tooltip);
}

void PictureButton::Init(int id, const QString& tooltip)
{
    SetControlId(*this, id);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setAutoRaise(false);
    setFocusPolicy(Qt::TabFocus);
    setIconSize(QSize(kSize, kSize));
    QIcon icon;
    // Both resolutions a screen commonly has; QIcon picks the nearer one.
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(Picture(ratio));
    setIcon(icon);
}

QPixmap PictureButton::Picture(qreal pixelRatio) const
{
    const int device = qRound(kSize * pixelRatio);
    QPixmap pixmap(device, device);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(pixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Takes 0.12 * 22 = 2.64 units off each side, which leaves a square of 16.72.
    const QRectF room = QRectF(0, 0, kSize, kSize).marginsRemoved(QMarginsF(1, 1, 1, 1) * (kMargin * kSize));
    if (!m_svg.isEmpty()) {
        QSvgRenderer renderer(m_svg);
        if (renderer.isValid())
            renderer.render(&painter, room);
        // An SVG that cannot be loaded leaves the picture transparent; the glyphs are not tried
        // instead.
        return pixmap;
    }
    QFont font(m_family);
    // Keeps a character missing from this font from being borrowed from another one.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(kLayoutPixels);
    QPainterPath path;
    for (const int code : m_codes)
        path.addText(0, 0, font, QString(MusicFonts::GlyphChar(quint8(code))));
    const QRectF drawn = path.boundingRect();
    // Without an outline there is nothing to show, and the scale below would divide by zero.
    if (drawn.isEmpty())
        return pixmap;
    // The smaller ratio keeps the proportions: an outline of 50 x 80 gets min(0.334, 0.209) =
    // 0.209, so its height fills the room.
    const qreal scale = std::min(room.width() / drawn.width(), room.height() / drawn.height());
    // These act on the path in reverse order: its centre moves to the origin, it is scaled there,
    // then it is moved to the middle of the room.
    painter.translate(room.center());
    painter.scale(scale, scale);
    painter.translate(-drawn.center());
    painter.fillPath(path, Qt::black);
    return pixmap;
}
