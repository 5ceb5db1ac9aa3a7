// Stands in for playing Windows metafiles and enhanced metafiles (PlayMetaFile, PlayEnhMetaFile):
// the drawing records of the pictures that objects cache of themselves, replayed through a device
// context into a rectangle: lines, shapes, paths, text and bitmaps with their pens, brushes,
// fonts and colours. Records that draw nothing a picture needs are passed over.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

#include <QByteArrayView>
#include <QImage>
#include <QMutex>
#include <QSize>

#include <functional>
#include <optional>
#include <unordered_map>

namespace MetafilePlayer {

// The size a metafile names for itself, hundredths of a millimetre: an enhanced metafile's frame,
// a placeable metafile's box at its units per inch; none when it names none.
std::optional<QSize> SizeHundredths(QByteArrayView metafile);

// The bitmaps of one metafile's records, decoded the first time the metafile is played and kept,
// by the record's place, for every time after: a picture is painted again and again.
class DecodedBitmaps {
public:
    QImage Get(qsizetype record, const std::function<QImage()>& decode);

private:
    QMutex m_mutex;
    std::unordered_map<qsizetype, QImage> m_images;
};

// Plays a metafile into a rectangle of the context (logical units): the metafile's own box fills
// it. False, drawing nothing, for bytes that are no metafile. The bitmaps its records draw are
// taken from, or kept in, `bitmaps`, which belong to these bytes alone.
bool Play(DeviceContext& dc, QByteArrayView metafile, const DcRect& rect, DecodedBitmaps& bitmaps);

} // namespace MetafilePlayer
