// Stands in for embedding a picture file as an OLE object: the picture becomes PNG bytes that a
// document item keeps, with its size in hundredths of a millimetre.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

// The screen's dots per inch, at which a picture that names no resolution of its own is taken.
inline constexpr double kScreenDotsPerInch = 96.0;

struct EmbeddedPicture {
    QByteArray png;
    // Hundredths of a millimetre, from the picture's own resolution (96 dots per inch when it
    // names none).
    QSize size;
};

// None for an empty picture.
std::optional<EmbeddedPicture> EmbedPicture(const QImage& image);

// The size in hundredths of a millimetre of a picture at a resolution of its own, or at 96 dots
// per inch.
QSize PictureSizeHundredths(const QImage& image);
// Gives the picture the resolution at which it names that size; an empty size leaves it as it is.
void SetPictureSizeHundredths(QImage& image, QSize hundredths);
