// Stands in for an OLE object's native data and link moniker, for the pictures this program adds
// to a document: the file a picture came from, linked or embedded, kept in a private chunk of the
// picture's PNG file. Readers that know nothing of the chunk pass over it and show the picture.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct PictureSource {
    // The linked file (an absolute path); empty for an embedded picture.
    QString link;
    // The file's name, shown under the icon of a picture shown as an icon.
    QString fileName;
    // The type of the file or data the picture was made from ("image/svg+xml").
    QString mimeType;
    // A PDF document's page, from 0.
    int page = 0;
    // The linked file as it was when the picture was last made from it.
    qint64 linkSize = -1;
    qint64 linkModified = 0;
    // An embedded source that the picture only shows (a drawing, a PDF), as its file held it.
    QByteArray data;

    bool IsLink() const { return !link.isEmpty(); }
    bool operator==(const PictureSource&) const = default;
};

namespace PictureChunk {

// The chunk's type: ancillary, private, safe to copy.
inline constexpr char kType[] = "vlOb";

// The PNG file with the source in its chunk (in place of one it had); the bytes unchanged when
// they are no PNG file.
QByteArray Attach(const QByteArray& png, const PictureSource& source);
// The source of a PNG file's chunk; none when it has none or it cannot be read.
std::optional<PictureSource> Read(const QByteArray& png);

} // namespace PictureChunk
