// Stands in for embedding a picture file as an OLE object: the picture becomes PNG bytes that a
// document item keeps, with its size in hundredths of a millimetre.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

struct EmbeddedPicture {
    QByteArray png;
    // Hundredths of a millimetre, from the picture's own resolution (96 dots per inch when it
    // names none).
    QSize size;
};

// None for an empty picture.
std::optional<EmbeddedPicture> EmbedPicture(const QImage& image);
// None when the file holds no picture that can be read.
std::optional<EmbeddedPicture> EmbedPictureFile(const QString& path);

// The size in hundredths of a millimetre of a picture at a resolution of its own, or at 96 dots
// per inch.
QSize PictureSizeHundredths(const QImage& image);
