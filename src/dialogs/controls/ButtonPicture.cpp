#include "dialogs/controls/ButtonPicture.h"

#include "model/document/DocumentStringIds.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "render/layout/ContinuoFont.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QSvgRenderer>

#include <algorithm>

namespace {
// Room around the sign, in parts of the picture.
constexpr qreal kMargin = 0.12;
// The size at which glyphs are laid out before they are scaled into the picture.
constexpr int kLayoutPixels = 100;
// Small signs (a dot) keep their size in an em this much taller than the picture's room, rather
// than swelling to fill it.
constexpr qreal kLargestEm = 1.5;
const QString kSvgPath = QStringLiteral(":/icons/boxes/%1.svg");

// The picture in one colour: its shape kept, its colours replaced.
QPixmap Tinted(const QPixmap& picture, const QColor& colour)
{
    QPixmap tinted = picture;
    QPainter painter(&tinted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), colour);
    return tinted;
}
} // namespace

QString ButtonPicture::Family(PictureFont font)
{
    switch (font) {
    case PictureFont::Tablature: return LoadString(IDS_TABLATURE_FONT_FACE);
    case PictureFont::Continuo: return LoadString(IDS_CONTINUO_FONT);
    case PictureFont::Notation: break;
    }
    return LoadString(IDS_STAFF_NOTATION_FONT);
}

ButtonPicture::ButtonPicture(const PictureSpec& spec) : m_stacked(spec.stacked)
{
    if (!spec.svg.empty()) {
        m_svg = kSvgPath.arg(QLatin1String(spec.svg.data(), qsizetype(spec.svg.size())));
        return;
    }
    m_family = Family(spec.font);
    m_text = MusicFonts::GlyphText(QByteArray(spec.glyphs.data(), qsizetype(spec.glyphs.size())));
}

QPixmap ButtonPicture::Pixmap(int size, qreal pixelRatio) const
{
    const int device = qRound(size * pixelRatio);
    QPixmap pixmap(device, device);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(pixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF room = QRectF(0, 0, size, size).marginsRemoved(QMarginsF(1, 1, 1, 1) * (kMargin * size));
    if (!m_svg.isEmpty()) {
        QSvgRenderer renderer(m_svg);
        if (renderer.isValid())
            renderer.render(&painter, room);
        return pixmap;
    }
    QFont font(m_family);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setKerning(false);
    font.setPixelSize(kLayoutPixels);
    QPainterPath path;
    if (m_stacked) {
        for (const QChar glyph : m_text)
            path.addText(0, 0, font, QString(glyph));
    } else {
        path.addText(0, 0, font, m_text);
    }
    const QRectF drawn = path.boundingRect();
    if (drawn.isEmpty())
        return pixmap;
    const qreal scale = std::min({room.width() / drawn.width(), room.height() / drawn.height(),
                                  kLargestEm * room.height() / kLayoutPixels});
    painter.translate(room.center());
    painter.scale(scale, scale);
    painter.translate(-drawn.center());
    painter.fillPath(path, QGuiApplication::palette().color(QPalette::Active, QPalette::ButtonText));
    return pixmap;
}

QIcon ButtonPicture::Icon(int size) const
{
    const QColor disabled = QGuiApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    QIcon icon;
    // Both resolutions a screen commonly has; QIcon picks the nearer one.
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap picture = Pixmap(size, ratio);
        icon.addPixmap(picture, QIcon::Normal);
        icon.addPixmap(Tinted(picture, disabled), QIcon::Disabled);
    }
    return icon;
}
