// Stands in for playing Windows metafiles and enhanced metafiles (PlayMetaFile, PlayEnhMetaFile):
// the drawing records of the pictures that objects cache of themselves, replayed through a device
// context into a rectangle: lines, shapes, paths, text and bitmaps with their pens, brushes,
// fonts and colours. Records that draw nothing a picture needs are passed over.
#pragma once

#include "platform/gui/DeviceContext.h"

#include <QByteArrayView>
#include <QSize>

#include <optional>

namespace MetafilePlayer {

// The size a metafile names for itself, hundredths of a millimetre: an enhanced metafile's frame,
// a placeable metafile's box at its units per inch; none when it names none.
std::optional<QSize> SizeHundredths(QByteArrayView metafile);

// Plays a metafile into a rectangle of the context (logical units): the metafile's own box fills
// it. False, drawing nothing, for bytes that are no metafile.
bool Play(DeviceContext& dc, QByteArrayView metafile, const DcRect& rect);

} // namespace MetafilePlayer
