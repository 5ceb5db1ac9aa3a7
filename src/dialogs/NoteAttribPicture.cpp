/*
 * Paints a short text as a button icon and fits a button around it. Dress sets up whichever button
 * it is given and takes the icon from SignIcon, which has SignPixmap paint the text four times: at
 * two pixel ratios, each in the normal and the disabled text colour. The colours are read from the
 * application palette at that moment, so a finished icon does not follow a later palette change.
 */
#include "dialogs/NoteAttribPicture.h"

#include "dialogs/DialogControls.h"
#include "dialogs/PictureButton.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {
// The picture inside the button's frame.
constexpr int kPictureSize = PictureButton::kSize - 4;
// Texts longer than this (dynamics) get the smaller font so that they fit.
constexpr int kShortText = 2;
constexpr int kLargePixels = 13;
constexpr int kSmallPixels = 8;

QPixmap SignPixmap(const QString& picture, const QColor& colour, qreal ratio)
{
    QPixmap pixmap(qRound(kPictureSize * ratio), qRound(kPictureSize * ratio));
    // From here the painter counts in device-independent units, so the same 18-unit square and
    // font sizes serve a pixmap of 18 or of 36 pixels.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    // The size counts UTF-16 units: "mf" and a single sign beyond U+FFFF both count 2 and stay
    // large, "ppp" counts 3.
    font.setPixelSize(picture.size() > kShortText ? kSmallPixels : kLargePixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(0, 0, kPictureSize, kPictureSize), Qt::AlignCenter, picture);
    return pixmap;
}
} // namespace

QIcon NoteAttribPicture::SignIcon(const QString& picture)
{
    const QPalette palette = QGuiApplication::palette();
    QIcon icon;
    // Both resolutions a screen commonly has; QIcon picks the nearer one.
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(SignPixmap(picture, palette.color(QPalette::Active, QPalette::ButtonText), ratio), QIcon::Normal);
        icon.addPixmap(SignPixmap(picture, palette.color(QPalette::Disabled, QPalette::ButtonText), ratio),
                       QIcon::Disabled);
    }
    return icon;
}

void NoteAttribPicture::Dress(QAbstractButton& button, int control, const QString& picture, const QString& tooltip)
{
    SetControlId(button, control);
    button.setFixedSize(PictureButton::kSize, PictureButton::kSize);
    button.setIcon(SignIcon(picture));
    button.setIconSize(QSize(kPictureSize, kPictureSize));
    button.setToolTip(tooltip);
    button.setAccessibleName(tooltip);
    // A click leaves the keyboard focus where it was.
    button.setFocusPolicy(Qt::NoFocus);
}
