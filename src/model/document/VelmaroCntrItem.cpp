#include "model/document/VelmaroCntrItem.h"

#include "platform/files/Archive.h"

#include <QtEndian>

#include <array>
#include <atomic>

VELMARO_IMPLEMENT_SERIAL(CVelmaroCntrItem, 0)

namespace {
// The stored data of an object begin with the framework's fields (kind, number, draw aspect and
// moniker flag), then give the size of the object's storage and the storage itself. The storage
// is recognised by its signature, which may stand a few bytes further on when the framework wrote
// more fields; everything up to the storage's end is kept as it is.
constexpr qsizetype kFixedFieldBytes = 12;
constexpr qsizetype kMaxFurtherFieldBytes = 16;
constexpr qsizetype kSizeBytes = 4;
constexpr qsizetype kSignatureBytes = 8;
constexpr qsizetype kLookahead = kFixedFieldBytes + kMaxFurtherFieldBytes + kSizeBytes + kSignatureBytes;
// A storage written by the framework is a compound file; a picture added here is a PNG file.
constexpr std::array<char, kSignatureBytes> kCompoundFileSignature = {'\xD0', '\xCF', '\x11', '\xE0',
                                                                    '\xA1', '\xB1', '\x1A', '\xE1'};
constexpr std::array<char, kSignatureBytes> kPngSignature = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
// The fields of a picture added here: its own kind ("VPIC"), number 0, its aspect and, for a
// picture linked to a file, the moniker flag.
constexpr quint32 kPictureKind = 0x43495056;
// The draw aspect and the moniker flag follow the kind and number.
constexpr qsizetype kAspectOffset = 8;
constexpr qsizetype kMonikerOffset = 10;
// Storage bytes are read in pieces, so that a damaged size cannot allocate more than the file has.
constexpr qsizetype kReadPiece = 1 << 20;

std::atomic<quint64> g_nextItemId{1};

bool HasSignature(const QByteArray& data, qsizetype at, const std::array<char, kSignatureBytes>& signature)
{
    return data.size() >= at + kSignatureBytes &&
           QByteArrayView(data).sliced(at, kSignatureBytes) == QByteArrayView(signature.data(), kSignatureBytes);
}

// The offset of the storage's size in data read so far, or -1.
qsizetype FindStorage(const QByteArray& data)
{
    for (qsizetype at = kFixedFieldBytes; at <= kFixedFieldBytes + kMaxFurtherFieldBytes; at += 2) {
        const qsizetype image = at + kSizeBytes;
        if (HasSignature(data, image, kCompoundFileSignature) || HasSignature(data, image, kPngSignature))
            return at;
    }
    return -1;
}
} // namespace

CVelmaroCntrItem::CVelmaroCntrItem() : m_id(g_nextItemId++) {}

CVelmaroCntrItem::CVelmaroCntrItem(QByteArray objectData) : m_id(g_nextItemId++)
{
    const qsizetype at = FindStorage(objectData);
    SetObjectData(std::move(objectData), at);
}

void CVelmaroCntrItem::SetObjectData(QByteArray data, qsizetype storageOffset)
{
    m_objectData = std::move(data);
    m_storageOffset = storageOffset;
    m_storage = storageOffset < 0 ? QByteArray() : m_objectData.mid(storageOffset + kSizeBytes);
}

bool CVelmaroCntrItem::IsLinked() const
{
    return m_objectData.size() >= kMonikerOffset + 2 && qFromLittleEndian<quint16>(m_objectData.constData() + kMonikerOffset) != 0;
}

std::optional<PictureSource> CVelmaroCntrItem::Source() const
{
    const QByteArray png = PictureData();
    return png.isEmpty() ? std::nullopt : PictureChunk::Read(png);
}

quint16 CVelmaroCntrItem::DrawAspect() const
{
    return m_objectData.size() >= kAspectOffset + 2 ? qFromLittleEndian<quint16>(m_objectData.constData() + kAspectOffset)
                                                    : kContentAspect;
}

QByteArray CVelmaroCntrItem::PictureObjectData(const QByteArray& png, quint16 aspect, bool linked)
{
    QByteArray data;
    data.reserve(kFixedFieldBytes + kSizeBytes + png.size());
    const auto append = [&data](auto value) {
        const auto stored = qToLittleEndian(value);
        data.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    };
    append(kPictureKind);
    append(quint32(0));
    append(aspect);
    append(quint16(linked ? 1 : 0));
    append(quint32(png.size()));
    data.append(png);
    return data;
}

QByteArray CVelmaroCntrItem::PictureData() const
{
    if (m_storageOffset < 0 || !HasSignature(m_objectData, m_storageOffset + kSizeBytes, kPngSignature))
        return {};
    return m_storage;
}

void CVelmaroCntrItem::SetObject(QByteArray objectData)
{
    const qsizetype at = FindStorage(objectData);
    SetObjectData(std::move(objectData), at);
}

void CVelmaroCntrItem::CloneObject(const CVelmaroCntrItem& other)
{
    SetObjectData(other.m_objectData, other.m_storageOffset);
}

void CVelmaroCntrItem::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.Write(m_objectData.constData(), m_objectData.size());
        ar << kItemVersion << textTarget << qint32(index) << qint32(position) << qint32(width) << qint32(height);
        return;
    }
    QByteArray data(kLookahead, '\0');
    ar.Read(data.data(), kLookahead);
    const qsizetype at = FindStorage(data);
    const quint64 end = at < 0 ? 0 : quint64(at + kSizeBytes) + qFromLittleEndian<quint32>(data.constData() + at);
    // Without a storage, or with one that would end inside the bytes just read, the data are not
    // an object that this program knows.
    if (end < quint64(kLookahead))
        throw ArchiveException(ArchiveException::Cause::BadIndex);
    while (quint64(data.size()) < end) {
        const qsizetype start = data.size();
        const auto piece = qsizetype(std::min<quint64>(end - quint64(start), kReadPiece));
        data.resize(start + piece);
        ar.Read(data.data() + start, piece);
    }
    SetObjectData(std::move(data), at);
    itemVersion = ar.ReadWord();
    textTarget = ar.ReadByte();
    index = ar.ReadLong();
    position = ar.ReadLong();
    width = ar.ReadLong();
    height = ar.ReadLong();
}
