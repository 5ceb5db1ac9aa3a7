// One of a document's fonts: the members of a font description that the document keeps (the
// others are always 0), and the font's size in points.
#pragma once

#include "platform/services/MulDiv.h"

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

    // Heights are thousandths of an inch.
    static constexpr int kHeightUnitsPerInch = 1000;
    static constexpr int kPointsPerInch = 72;

    // Keeps at most the characters that the stored face name holds.
    void SetFaceName(const QString& face) { faceName = face.left(kFaceNameBytes - 1); }

    // Gives the font the height of its size: -(size x 1000 / 72), rounded. A height that already
    // stands for the size, cut or rounded (files hold both), is kept, so that a font nobody changed
    // is written back as it was read.
    void FitHeightToSize()
    {
        const int rounded = MulDiv(size, kHeightUnitsPerInch, kPointsPerInch);
        const int cut = int(qint64(size) * kHeightUnitsPerInch / kPointsPerInch);
        if (height != -rounded && height != -cut)
            height = -rounded;
    }

    bool operator==(const DocumentFont&) const = default;
};
