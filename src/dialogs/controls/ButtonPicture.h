// The pictures of the attribute boxes' buttons, drawn only from what the program brings along:
// glyphs of our music fonts (set side by side, or laid over each other at one point) or one of
// the boxes' own SVG pictures (":/icons/boxes/<name>.svg"), never from a character of a system
// font. A picture is scaled to fill its square whatever the glyphs' size.
#pragma once

#include "dialogs/controls/PictureSpec.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

class ButtonPicture {
public:
    explicit ButtonPicture(const PictureSpec& spec);

    // The family of a picture font.
    static QString Family(PictureFont font);

    // The picture of a square of `size` device-independent pixels.
    QPixmap Pixmap(int size, qreal pixelRatio) const;
    // The picture at the common screen resolutions; its disabled look is the style's.
    QIcon Icon(int size) const;

    const QString& FamilyName() const { return m_family; }
    // The codes drawn (empty for an SVG picture).
    const QString& Text() const { return m_text; }
    const QString& SvgPath() const { return m_svg; }

private:
    QString m_family;
    QString m_text;
    bool m_stacked;
    QString m_svg;
};
