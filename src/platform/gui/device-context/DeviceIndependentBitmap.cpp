#include "platform/gui/device-context/DeviceIndependentBitmap.h"

#include "platform/files/ByteReader.h"
#include "platform/files/PictureSignatures.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace {

// The file header a bitmap file puts before the DIB: "BM", the file's size, two reserved words and
// where the bits begin.
constexpr qsizetype kFileHeaderBytes = 14;
constexpr quint32 kCoreHeaderBytes = 12;
constexpr quint32 kInfoHeaderBytes = 40;
constexpr quint32 kBitFields = 3;
constexpr quint32 kAlphaBitFields = 6;
// A picture larger than this many pixels is not made: no object's picture needs as much.
constexpr qint64 kMaxPixels = 64 * 1024 * 1024;

// The bytes of the header and its colour table.
qsizetype ColourTableEnd(QByteArrayView header)
{
    ByteReader reader(header);
    const quint32 size = reader.U32();
    if (size == kCoreHeaderBytes) {
        reader.Skip(6);
        const quint16 bits = reader.U16();
        return reader.Ok() ? qsizetype(size) + (bits <= 8 ? 3 * (qsizetype(1) << bits) : 0) : -1;
    }
    if (size < kInfoHeaderBytes)
        return -1;
    const qint32 width = reader.I32();
    const qint32 height = reader.I32();
    reader.Skip(2);
    const quint16 bits = reader.U16();
    const quint32 compression = reader.U32();
    reader.Skip(12);
    const quint32 used = reader.U32();
    if (!reader.Ok() || width <= 0 || height == 0 || qint64(width) * std::abs(qint64(height)) > kMaxPixels || bits > 32)
        return -1;
    qsizetype end = size;
    // A plain info header keeps its colour masks after it.
    if (size == kInfoHeaderBytes && (compression == kBitFields || compression == kAlphaBitFields))
        end += compression == kBitFields ? 12 : 16;
    const quint32 colours = used != 0 ? used : (bits <= 8 ? 1u << bits : 0u);
    if (colours > 256)
        return -1;
    return end + 4 * qsizetype(colours);
}

} // namespace

QImage ImageFromDib(QByteArrayView header, QByteArrayView bits)
{
    const qsizetype tableEnd = ColourTableEnd(header);
    if (tableEnd < 0 || tableEnd > header.size())
        return {};
    // A bitmap file of the DIB, which the image readers know.
    QByteArray file(kFileHeaderBytes, '\0');
    const qsizetype total = kFileHeaderBytes + tableEnd + bits.size();
    qToLittleEndian<quint16>(PictureSignatures::kBitmapFileMagic, file.data());
    qToLittleEndian<quint32>(quint32(total), file.data() + 2);
    qToLittleEndian<quint32>(quint32(kFileHeaderBytes + tableEnd), file.data() + 10);
    file.append(header.first(tableEnd).data(), tableEnd);
    file.append(bits.data(), bits.size());
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    return reader.read();
}

QImage ImageFromDib(QByteArrayView dib)
{
    const qsizetype tableEnd = ColourTableEnd(dib);
    if (tableEnd < 0 || tableEnd > dib.size())
        return {};
    return ImageFromDib(dib.first(tableEnd), dib.sliced(tableEnd));
}
