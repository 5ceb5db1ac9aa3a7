// Stands in for making OLE objects from files and clipboard data (OleCreateFromFile,
// OleCreateLinkToFile, OleCreateFromData) for pictures: a picture file, an SVG drawing, a page of
// a PDF document or a metafile made into the picture a document's item keeps (PNG), linked to its
// file or embedded, shown as its content or as an icon with the file's name; and made again from
// its source when the linked file or the file edited outside changed.
#pragma once

#include "platform/files/PictureSource.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace PictureFiles {

inline const QString kSvgType = QStringLiteral("image/svg+xml");
inline const QString kPdfType = QStringLiteral("application/pdf");

struct Options {
    bool link = false;
    bool asIcon = false;
    // A PDF document's page, from 0.
    int page = 0;
};

// A picture made for an item: its PNG file with the source in it, and the size it is shown at
// (hundredths of a millimetre).
struct Picture {
    QByteArray png;
    QSize hundredths;
    PictureSource source;
};

// The patterns of the files a picture is made from, for a file dialog: every picture type the
// image readers know, SVG, PDF and the metafiles.
QStringList FilePatterns();

// A picture of a file; none when the file cannot be read or holds no picture (a PDF page
// beyond its last).
std::optional<Picture> FromFile(const QString& path, const Options& options);
// A picture of data of a type, embedded, named after a file of that type.
std::optional<Picture> FromData(const QByteArray& data, const QString& mimeType, const Options& options);
// The picture made again from its source as it is now (a linked file read again), shown as an icon
// or as its content; none when a linked file cannot be read. A picture without a source of its
// own is made from `png`.
std::optional<Picture> Remake(const QByteArray& png, const PictureSource& source, bool asIcon);

// The bytes that stand for the picture in a file of its own, for another program to edit: its
// embedded source, else the picture itself; and that file's name.
QByteArray FileBytes(const QByteArray& png, const PictureSource& source);
QString FileName(const PictureSource& source);

} // namespace PictureFiles
