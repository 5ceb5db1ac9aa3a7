// Objects of other programs built by hand from the stored layouts, independent of any reader: a
// compound file (version 3: 512-byte sectors, every stream in the mini stream of 64-byte
// sectors), the presentation stream that caches an object's picture, the stream naming the
// object's kind, a small bitmap and small metafiles.
#pragma once

#include "support/ByteBuilder.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

namespace ObjectStorageFixtures {

inline constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
inline constexpr uint32_t kFreeSector = 0xFFFFFFFF;
inline constexpr uint32_t kFatSector = 0xFFFFFFFD;
inline constexpr uint32_t kNoStream = 0xFFFFFFFF;
inline constexpr int kSectorBytes = 512;
inline constexpr int kMiniSectorBytes = 64;

// One directory entry: its name, type (1 storage, 2 stream, 5 root), siblings and child, first
// sector and size.
inline QByteArray DirectoryEntry(const QString& name, uint8_t type, uint32_t left, uint32_t right, uint32_t child,
                                 uint32_t start, uint32_t size)
{
    ByteBuilder b;
    for (int i = 0; i < 32; ++i)
        b.u16(i < name.size() ? name[i].unicode() : 0);
    b.u16(name.isEmpty() ? 0 : uint16_t(2 * (name.size() + 1)));
    b.u8(type).u8(1);  // black
    b.u32(left).u32(right).u32(child);
    for (int i = 0; i < 16 + 4 + 16; ++i)
        b.u8(0);  // class id, state, times
    b.u32(start).u32(size).u32(0);
    return b;
}

inline QByteArray Padded(QByteArray bytes, int unit)
{
    bytes.append(QByteArray((unit - bytes.size() % unit) % unit, '\0'));
    return bytes;
}

// A compound file holding streams (each under 4096 bytes) at its top: header, one FAT sector,
// one directory sector (at most three streams), one mini FAT sector, then the mini stream.
inline QByteArray CompoundFile(const std::vector<std::pair<QString, QByteArray>>& streams)
{
    // The mini stream: each stream from a mini sector of its own, chained in the mini FAT.
    QByteArray mini;
    std::vector<uint32_t> miniFat;
    std::vector<uint32_t> starts;
    for (const auto& stream : streams) {
        const auto first = uint32_t(mini.size() / kMiniSectorBytes);
        starts.push_back(first);
        mini.append(Padded(stream.second, kMiniSectorBytes));
        const auto count = uint32_t(mini.size() / kMiniSectorBytes) - first;
        for (uint32_t i = 0; i < count; ++i)
            miniFat.push_back(i + 1 < count ? first + i + 1 : kEndOfChain);
    }
    mini = Padded(mini, kSectorBytes);
    const auto miniSectors = uint32_t(mini.size() / kSectorBytes);

    // Sector 0 the FAT, 1 the directory, 2 the mini FAT, 3 on the mini stream.
    ByteBuilder fat;
    fat.u32(kFatSector).u32(kEndOfChain).u32(kEndOfChain);
    for (uint32_t i = 0; i < miniSectors; ++i)
        fat.u32(i + 1 < miniSectors ? 3 + i + 1 : kEndOfChain);
    while (fat.data().size() < kSectorBytes)
        fat.u32(kFreeSector);

    // The root's child is the first stream; each further stream is the right sibling of the one
    // before (the names are given in the order the tree sorts them: shorter first).
    QByteArray directory = DirectoryEntry(QStringLiteral("Root Entry"), 5, kNoStream, kNoStream,
                                          streams.empty() ? kNoStream : 1, 3, uint32_t(streams.empty() ? 0 : mini.size()));
    for (size_t i = 0; i < streams.size(); ++i) {
        const uint32_t right = i + 1 < streams.size() ? uint32_t(i + 2) : kNoStream;
        directory += DirectoryEntry(streams[i].first, 2, kNoStream, right, kNoStream, starts[i],
                                    uint32_t(streams[i].second.size()));
    }
    while (directory.size() < kSectorBytes)
        directory += DirectoryEntry(QString(), 0, kNoStream, kNoStream, kNoStream, 0, 0);

    ByteBuilder miniFatSector;
    for (const uint32_t next : miniFat)
        miniFatSector.u32(next);
    while (miniFatSector.data().size() < kSectorBytes)
        miniFatSector.u32(kFreeSector);

    ByteBuilder header;
    header.bytes({0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1});
    for (int i = 0; i < 16; ++i)
        header.u8(0);
    header.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6);
    header.u16(0).u32(0);          // reserved
    header.u32(0).u32(1).u32(1);   // directory sectors, FAT sectors, first directory sector
    header.u32(0).u32(4096);       // transaction, mini stream cut-off
    header.u32(2).u32(1);          // first mini FAT sector, mini FAT sectors
    header.u32(kEndOfChain).u32(0);  // no further FAT list
    header.u32(0);                 // the FAT in sector 0
    for (int i = 1; i < 109; ++i)
        header.u32(kFreeSector);
    return header.data() + fat.data() + directory + miniFatSector.data() + mini;
}

// The names of an object's streams: the one naming its kind, and its first presentation.
inline const QString kCompObj = QStringLiteral("\x01" "CompObj");
inline const QString kPresentation0 = QStringLiteral("\x02OlePres000");

// A presentation stream of a standard clipboard format: format, no target device, aspect,
// index, advise flags, reserved, size in hundredths of a millimetre, data.
inline QByteArray PresentationStream(uint32_t format, uint32_t aspect, QSize hundredths, const QByteArray& data)
{
    ByteBuilder b;
    b.u32(0xFFFFFFFF).u32(format).u32(4).u32(aspect).u32(0xFFFFFFFF).u32(2).u32(0);
    b.u32(uint32_t(hundredths.width())).u32(uint32_t(hundredths.height())).u32(uint32_t(data.size()));
    return b.data() + data;
}

// The stream naming an object's kind: its header, then its user type.
inline QByteArray CompObjStream(const char* userType)
{
    ByteBuilder b;
    b.u32(0xFFFE0001).u32(0x00000A03).u32(0xFFFFFFFF);
    for (int i = 0; i < 16; ++i)
        b.u8(0);
    const QByteArray name(userType);
    b.u32(uint32_t(name.size() + 1)).raw(name).u8(0);
    b.u32(0);  // no clipboard format
    return b;
}

// A DIB of 2 x 2 pixels, 24 bits, bottom-up: red, green in the upper row; blue, white below.
inline QByteArray SmallDib()
{
    ByteBuilder b;
    b.u32(40).u32(2).u32(2).u16(1).u16(24).u32(0).u32(16).u32(2835).u32(2835).u32(0).u32(0);
    b.bytes({0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0, 0});  // last row first: blue, white, padding
    b.bytes({0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0});  // red, green
    return b;
}

// One Windows metafile record: its size in words, its function, its parameters.
inline QByteArray WmfRecord(uint16_t function, std::initializer_list<uint16_t> words)
{
    ByteBuilder b;
    b.u32(uint32_t(3 + words.size())).u16(function);
    for (const uint16_t w : words)
        b.u16(w);
    return b;
}

// A Windows metafile without the placeable header: a window of 100 x 50 units, a red pen two units
// wide, a blue brush, a rectangle from (10, 10) to (90, 40) and a line across the window.
inline QByteArray SmallWmf()
{
    QByteArray records;
    records += WmfRecord(0x020B, {0, 0});                         // window origin (y, x)
    records += WmfRecord(0x020C, {50, 100});                      // window extent (y, x)
    records += WmfRecord(0x02FA, {0, 2, 0, 0x00FF, 0x0000});      // pen: solid, width 2, red
    records += WmfRecord(0x012D, {0});
    records += WmfRecord(0x02FC, {0, 0x0000, 0x00FF, 0});         // brush: solid, blue
    records += WmfRecord(0x012D, {1});
    records += WmfRecord(0x041B, {40, 90, 10, 10});               // rectangle (bottom, right, top, left)
    records += WmfRecord(0x0214, {0, 0});                         // move to (y, x)
    records += WmfRecord(0x0213, {50, 100});                      // line to (y, x)
    records += WmfRecord(0x0000, {});
    ByteBuilder header;
    header.u16(1).u16(9).u16(0x0300).u32(uint32_t(9 + records.size() / 2)).u16(2).u32(7).u16(0);
    return header.data() + records;
}

// SmallWmf behind a placeable header whose box (0, 0)-(100, 50) is its window, at 100 units an
// inch: one inch wide and half an inch high.
inline QByteArray PlaceableSmallWmf()
{
    ByteBuilder header;
    header.u32(0x9AC6CDD7).u16(0).u16(0).u16(0).u16(100).u16(50).u16(100).u32(0).u16(0);
    return header.data() + SmallWmf();
}

// One enhanced metafile record: its type, its size, its parameters (32-bit).
inline QByteArray EmfRecord(uint32_t type, std::initializer_list<uint32_t> values)
{
    ByteBuilder b;
    b.u32(type).u32(uint32_t(8 + 4 * values.size()));
    for (const uint32_t v : values)
        b.u32(v);
    return b;
}

// An enhanced metafile of the same drawing in the anisotropic mode: its frame is 1000 x 500
// hundredths of a millimetre on a reference device of 100 x 50 pixels for 10 x 5 millimetres.
inline QByteArray SmallEmf()
{
    QByteArray records;
    records += EmfRecord(17, {8});                                // anisotropic mapping
    records += EmfRecord(10, {0, 0});                             // window origin
    records += EmfRecord(9, {100, 50});                           // window extent
    records += EmfRecord(12, {0, 0});                             // viewport origin
    records += EmfRecord(11, {100, 50});                          // viewport extent
    records += EmfRecord(38, {1, 0, 2, 0, 0x0000FF});             // pen 1: solid, width 2, red
    records += EmfRecord(37, {1});
    records += EmfRecord(39, {2, 0, 0xFF0000, 0});                // brush 2: solid, blue
    records += EmfRecord(37, {2});
    records += EmfRecord(43, {10, 10, 90, 40});                   // rectangle
    records += EmfRecord(27, {0, 0});                             // move to
    records += EmfRecord(54, {100, 50});                          // line to
    records += EmfRecord(14, {0, 0, 20});                         // end
    ByteBuilder header;
    header.u32(1).u32(88);
    header.u32(0).u32(0).u32(99).u32(49);                         // bounds, pixels
    header.u32(0).u32(0).u32(1000).u32(500);                      // frame, hundredths of a mm
    header.u32(0x464D4520).u32(0x10000).u32(uint32_t(88 + records.size())).u32(14);
    header.u16(3).u16(0).u32(0).u32(0).u32(0);
    header.u32(100).u32(50).u32(10).u32(5);                       // device pixels, millimetres
    return header.data() + records;
}

// An object's stored data as the framework keeps it: kind (2 embedded), number, aspect, no
// moniker, the storage's size and the storage.
inline QByteArray FrameworkObjectData(const QByteArray& storage, uint16_t aspect = 1)
{
    ByteBuilder b;
    b.u32(2).u32(1).u16(aspect).u16(0).u32(uint32_t(storage.size()));
    return b.data() + storage;
}

} // namespace ObjectStorageFixtures
