#include "dialogs/PictureButton.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {
// The picture inside the button's frame.
constexpr int kPictureSize = 18;
// Pixels per device-independent pixel drawn, so that the picture stays sharp when scaled.
constexpr qreal kPictureScale = 2.0;

QPixmap SignPixmap(const QString& picture, const QColor& colour)
{
    QPixmap pixmap(int(kPictureSize * kPictureScale), int(kPictureSize * kPictureScale));
    pixmap.setDevicePixelRatio(kPictureScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    // Longer texts (dynamics) get a smaller font so that they fit.
    font.setPixelSize(picture.size() > 2 ? 8 : 13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(0, 0, kPictureSize, kPictureSize), Qt::AlignCenter, picture);
    return pixmap;
}
} // namespace

PictureButton::PictureButton(int control, const QString& picture, const QString& tooltip, QWidget* parent)
    : QPushButton(parent)
{
    Dress(*this, control, picture, tooltip);
}

void PictureButton::Dress(QAbstractButton& button, int control, const QString& picture, const QString& tooltip)
{
    button.setObjectName(QString::number(control));
    button.setFixedSize(kSize, kSize);
    button.setIcon(SignIcon(picture));
    button.setIconSize(QSize(kPictureSize, kPictureSize));
    button.setToolTip(tooltip);
    button.setFocusPolicy(Qt::NoFocus);
}

QIcon PictureButton::SignIcon(const QString& picture)
{
    const QPalette palette = QGuiApplication::palette();
    QIcon icon;
    icon.addPixmap(SignPixmap(picture, palette.color(QPalette::Active, QPalette::ButtonText)), QIcon::Normal);
    icon.addPixmap(SignPixmap(picture, palette.color(QPalette::Disabled, QPalette::ButtonText)), QIcon::Disabled);
    return icon;
}
