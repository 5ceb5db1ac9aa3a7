// Stands in for the OLE data cache of an embedded object: from the object's storage (a compound
// file), the picture the object keeps of itself for containers that cannot run it (its
// presentation streams) and the name of its kind.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

#include <optional>

namespace ObjectStorage {

// Draw aspects of an object: its content, or its icon.
inline constexpr quint32 kContentAspect = 1;
inline constexpr quint32 kIconAspect = 4;

// The stream names, a presentation stream's name being the prefix and a number of three digits.
inline const QString kPresentationPrefix = QStringLiteral("\x02OlePres");
inline const QString kCompObjStream = QStringLiteral("\x01" "CompObj");
inline const QString kContentsStream = QStringLiteral("CONTENTS");

// The clipboard formats of a presentation.
inline constexpr quint32 kBitmapFormat = 2;
inline constexpr quint32 kMetafileFormat = 3;
inline constexpr quint32 kDibFormat = 8;
inline constexpr quint32 kEnhancedMetafileFormat = 14;

// A cached picture of an object.
struct Presentation {
    enum class Kind {
        // A device-independent bitmap: its header, colour table and bits.
        Dib,
        // A bitmap file ("BM").
        BitmapFile,
        // A Windows metafile, with or without its placeable header, or an enhanced metafile.
        Metafile,
    };
    Kind kind = Kind::Dib;
    quint32 aspect = kContentAspect;
    // Hundredths of a millimetre; empty when the stream names no size.
    QSize hundredths;
    QByteArray data;
};

// Whether bytes begin as a Windows metafile (with or without its placeable header) or an enhanced
// metafile.
bool IsMetafile(QByteArrayView bytes);

// A presentation stream's picture: its clipboard format, target device, aspect, size and data.
// None for a stream that is damaged or holds a format that cannot be drawn.
std::optional<Presentation> ReadPresentation(QByteArrayView stream);

struct StoredObject {
    // The object's user type ("Paintbrush Picture"), else its programmatic name; may be empty.
    QString className;
    std::optional<Presentation> picture;
};

// The name and picture of an object's storage: the first presentation stream of the aspect
// wanted, else the first of any aspect, else a picture found in the contents stream. None for
// bytes that are no compound file.
std::optional<StoredObject> Read(QByteArrayView compoundFile, quint32 aspect = kContentAspect);

} // namespace ObjectStorage
