// One of a document's fonts: the members of a font description that the document keeps (the
// others are always 0), and the font's size in points.
#pragma once

#include <QString>
#include <QtGlobal>

struct DocumentFont {
    // Bytes of a stored face name, its terminating zero included.
    static constexpr int kFaceNameBytes = 32;

    qint32 height = 0;
    qint32 weight = 0;
    quint8 italic = 0;
    quint8 underline = 0;
    quint8 strikeOut = 0;
    quint8 charSet = 0;
    QString faceName;
    qint32 size = 0;

    // Keeps at most the characters that the stored face name holds.
    void SetFaceName(const QString& face) { faceName = face.left(kFaceNameBytes - 1); }

    bool operator==(const DocumentFont&) const = default;
};
