/*
 * Stores a picture's source inside its PNG file and gets it back. Both directions rest on Chunks,
 * which splits the file into its chunks. Attach writes the fields as a data stream, wraps them in
 * a chunk of type kType and rebuilds the file around it; Read finds that chunk and reads the
 * fields in the same order.
 */
#include "platform/files/PictureSource.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <vector>

#include <zlib.h>

namespace PictureChunk {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";
// Given explicitly because the array also holds a terminating zero.
constexpr qsizetype kSignatureBytes = 8;
// A chunk: its data's length, its type, its data and a CRC of type and data.
constexpr qsizetype kChunkOverhead = 12;
constexpr char kEndType[] = "IEND";
constexpr quint8 kVersion = 1;
// The source's fields are read by this version of the stream.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

struct Chunk {
    qsizetype at = 0;
    qsizetype size = 0;  // the whole chunk
    QByteArrayView type;
    QByteArrayView data;
};

// The chunks of a PNG file in order; empty when it is none or a chunk runs past the end.
std::vector<Chunk> Chunks(QByteArrayView png)
{
    std::vector<Chunk> chunks;
    if (!png.startsWith(QByteArrayView(kPngSignature, kSignatureBytes)))
        return chunks;
    // The condition leaves room for an empty chunk, so the length can be read and the subtraction
    // below cannot go negative.
    for (qsizetype at = kSignatureBytes; at + kChunkOverhead <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.data() + at);
        // Comparing with the bytes left avoids a sum that a huge length could overflow. In a
        // 45-byte file with a chunk at 8, at most 25 data bytes fit.
        if (length > quint32(png.size() - at - kChunkOverhead))
            return {};
        // The views point into the file's bytes, which must outlive the list. A chunk at 8 with 13
        // data bytes has its type at 12, its data at 16 and a size of 25, so the next starts at
        // 33.
        chunks.push_back({at, qsizetype(length) + kChunkOverhead, png.sliced(at + 4, 4), png.sliced(at + 8, length)});
        at += qsizetype(length) + kChunkOverhead;
    }
    return chunks;
}

QByteArray ChunkOf(const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk.append(kType, 4);
    chunk.append(data);
    // The CRC leaves out the four length bytes, hence the offset of 4.
    const auto crc = quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(chunk.constData() + 4),
                                   uInt(chunk.size() - 4)));
    QByteArray end(4, '\0');
    qToBigEndian<quint32>(crc, end.data());
    return chunk + end;
}

} // namespace

QByteArray Attach(const QByteArray& png, const PictureSource& source)
{
    const std::vector<Chunk> chunks = Chunks(png);
    // The new chunk goes in before the end chunk, so without one in last place there is nowhere to
    // put it.
    if (chunks.empty() || chunks.back().type != QByteArrayView(kEndType, 4))
        return png;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    // Read must take the fields in this order and with these widths; a change to either needs a
    // new kVersion.
    out << kVersion << source.link << source.fileName << source.mimeType << qint32(source.page) << source.linkSize
        << source.linkModified << source.data;
    QByteArray result = png.left(kSignatureBytes);
    for (const Chunk& chunk : chunks) {
        // Dropping an earlier source makes a repeated Attach replace it.
        if (chunk.type == QByteArrayView(kType, 4))
            continue;
        if (chunk.type == QByteArrayView(kEndType, 4))
            result += ChunkOf(data);
        result.append(png.constData() + chunk.at, chunk.size);
    }
    return result;
}

std::optional<PictureSource> Read(const QByteArray& png)
{
    for (const Chunk& chunk : Chunks(png)) {
        if (chunk.type != QByteArrayView(kType, 4))
            continue;
        QByteArray data = chunk.data.toByteArray();
        QDataStream in(&data, QIODevice::ReadOnly);
        in.setVersion(kStreamVersion);
        quint8 version = 0;
        qint32 page = 0;
        PictureSource source;
        in >> version >> source.link >> source.fileName >> source.mimeType >> page >> source.linkSize
            >> source.linkModified >> source.data;
        // Data that end too early set the stream's status. The first chunk of the type decides: if
        // it fails, no later one is tried.
        if (in.status() != QDataStream::Ok || version != kVersion || page < 0)
            return std::nullopt;
        source.page = page;
        return source;
    }
    return std::nullopt;
}

} // namespace PictureChunk
