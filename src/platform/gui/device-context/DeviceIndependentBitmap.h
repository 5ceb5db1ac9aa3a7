// Stands in for device-independent bitmaps (DIBs): a bitmap's header, colour table and bits,
// as objects cache their pictures and metafiles carry them, made into an image.
#pragma once

#include <QByteArrayView>
#include <QImage>

// The image of a packed DIB (header, colours, bits); null when it cannot be read.
QImage ImageFromDib(QByteArrayView dib);
// The image of a DIB whose header with its colours and whose bits lie apart.
QImage ImageFromDib(QByteArrayView header, QByteArrayView bits);
