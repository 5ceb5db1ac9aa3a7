#include "platform/files/ObjectStorage.h"

#include "platform/files/ByteReader.h"
#include "platform/strings/CodePage1252.h"
#include "platform/files/CompoundFile.h"
#include "platform/files/PictureSignatures.h"

#include <algorithm>
#include <iterator>

namespace ObjectStorage {

namespace {

// The clipboard format field: 0 for none, a marker and a standard format's number, or the length
// of a format's name (its terminating zero counted) and the name.
constexpr quint32 kNoFormat = 0;
constexpr quint32 kStandardFormatMarker = 0xFFFFFFFF;
constexpr quint32 kMacFormatMarker = 0xFFFFFFFE;
// A target device field counts its own four bytes.
constexpr quint32 kNoTargetDevice = 4;
// Longest name or target device read; longer ones mark a damaged stream.
constexpr quint32 kMaxFieldBytes = 4096;
// The header of the stream that names the object's kind, before its user type.
constexpr qsizetype kCompObjHeaderBytes = 28;
// How far into a contents stream a picture's signature is looked for.
constexpr qsizetype kContentsSearchBytes = 64;

using PictureSignatures::kBitmapFileMagic;
using PictureSignatures::kEmfHeaderRecord;
using PictureSignatures::kEmfSignature;
using PictureSignatures::kEmfSignatureOffset;
using PictureSignatures::kPlaceableKey;
constexpr quint16 kWmfHeaderWords = 9;
constexpr quint32 kDibHeaderSizes[] = {12, 40, 52, 56, 108, 124};

bool IsDibHeader(QByteArrayView bytes)
{
    ByteReader reader(bytes);
    const quint32 size = reader.U32();
    if (!reader.Ok() || std::find(std::begin(kDibHeaderSizes), std::end(kDibHeaderSizes), size) == std::end(kDibHeaderSizes))
        return false;
    reader.Skip(size == 12 ? 4 : 8);
    return reader.U16() == 1 && reader.Ok();
}

// A name of the format of a length-prefixed string.
QString ReadPrefixedString(ByteReader& reader)
{
    const quint32 length = reader.U32();
    if (length == 0 || length > kMaxFieldBytes)
        return {};
    QByteArrayView text = reader.Bytes(length);
    if (text.endsWith('\0'))
        text.chop(1);
    return CodePage1252::Decode(text);
}

QString ReadClassName(const CompoundFile& file)
{
    const std::optional<QByteArray> stream = file.Stream(kCompObjStream);
    if (!stream)
        return {};
    ByteReader reader(*stream);
    reader.Skip(kCompObjHeaderBytes);
    const QString userType = ReadPrefixedString(reader);
    if (!userType.isEmpty() || !reader.Ok())
        return userType;
    // The clipboard format, then the programmatic name.
    const quint32 marker = reader.U32();
    if (marker == kStandardFormatMarker || marker == kMacFormatMarker)
        reader.Skip(4);
    else if (marker != kNoFormat && marker <= kMaxFieldBytes)
        reader.Skip(marker);
    const QString programName = ReadPrefixedString(reader);
    return reader.Ok() ? programName : QString();
}

std::optional<Presentation::Kind> KindOfData(QByteArrayView data)
{
    if (IsMetafile(data))
        return Presentation::Kind::Metafile;
    if (IsDibHeader(data))
        return Presentation::Kind::Dib;
    return std::nullopt;
}

// A picture somewhere near the start of a contents stream.
std::optional<Presentation> FindPicture(QByteArrayView stream)
{
    if (std::optional<Presentation> presentation = ReadPresentation(stream))
        return presentation;
    for (qsizetype at = 0; at < kContentsSearchBytes && at + 4 < stream.size(); at += 2) {
        const QByteArrayView rest = stream.sliced(at);
        Presentation picture;
        if (qFromLittleEndian<quint16>(rest.data()) == kBitmapFileMagic && rest.size() > 14 && IsDibHeader(rest.sliced(14)))
            picture.kind = Presentation::Kind::BitmapFile;
        else if (const std::optional<Presentation::Kind> kind = KindOfData(rest))
            picture.kind = *kind;
        else
            continue;
        picture.data = rest.toByteArray();
        return picture;
    }
    return std::nullopt;
}

} // namespace

bool IsMetafile(QByteArrayView bytes)
{
    ByteReader reader(bytes);
    const quint32 first = reader.U32();
    if (!reader.Ok())
        return false;
    if (first == kPlaceableKey)
        return true;
    if (first == kEmfHeaderRecord && bytes.size() >= kEmfSignatureOffset + 4)
        return qFromLittleEndian<quint32>(bytes.data() + kEmfSignatureOffset) == kEmfSignature;
    // A metafile's own header: its type (memory or disk), its size in words, its version.
    const quint16 type = quint16(first);
    const quint16 headerWords = quint16(first >> 16);
    const quint16 version = reader.U16();
    return reader.Ok() && (type == 1 || type == 2) && headerWords == kWmfHeaderWords
           && (version == 0x0100 || version == 0x0300);
}

std::optional<Presentation> ReadPresentation(QByteArrayView stream)
{
    ByteReader reader(stream);
    const quint32 marker = reader.U32();
    quint32 format = 0;
    if (marker == kStandardFormatMarker || marker == kMacFormatMarker)
        format = reader.U32();
    else if (marker == kNoFormat || marker > kMaxFieldBytes)
        return std::nullopt;
    else
        reader.Skip(marker);  // a registered format's name: the data tell what they are
    const quint32 targetDevice = reader.U32();
    if (targetDevice < kNoTargetDevice || targetDevice > kMaxFieldBytes)
        return std::nullopt;
    reader.Skip(targetDevice - kNoTargetDevice);
    Presentation presentation;
    presentation.aspect = reader.U32();
    reader.Skip(12);  // index, advise flags, reserved
    const qint32 width = reader.I32();
    const qint32 height = reader.I32();
    const quint32 size = reader.U32();
    if (!reader.Ok() || size > quint32(reader.Remaining()))
        return std::nullopt;
    presentation.data = reader.Bytes(size).toByteArray();
    if (width > 0 && height > 0)
        presentation.hundredths = QSize(width, height);
    std::optional<Presentation::Kind> kind;
    switch (format) {
    case kDibFormat:
    case kBitmapFormat: kind = IsDibHeader(presentation.data) ? std::optional(Presentation::Kind::Dib) : std::nullopt; break;
    case kMetafileFormat:
    case kEnhancedMetafileFormat:
        kind = IsMetafile(presentation.data) ? std::optional(Presentation::Kind::Metafile) : std::nullopt;
        break;
    default: kind = KindOfData(presentation.data); break;
    }
    if (!kind)
        return std::nullopt;
    presentation.kind = *kind;
    return presentation;
}

std::optional<StoredObject> Read(QByteArrayView compoundFile, quint32 aspect)
{
    const std::optional<CompoundFile> file = CompoundFile::Read(compoundFile);
    if (!file)
        return std::nullopt;
    StoredObject object;
    object.className = ReadClassName(*file);
    std::optional<Presentation> other;
    // The names sort by their numbers.
    for (const QString& name : file->StreamNames()) {
        if (!name.startsWith(kPresentationPrefix))
            continue;
        std::optional<Presentation> presentation = ReadPresentation(*file->Stream(name));
        if (!presentation)
            continue;
        if (presentation->aspect == aspect) {
            object.picture = std::move(presentation);
            return object;
        }
        if (!other)
            other = std::move(presentation);
    }
    object.picture = std::move(other);
    if (!object.picture) {
        if (const std::optional<QByteArray> contents = file->Stream(kContentsStream))
            object.picture = FindPicture(*contents);
    }
    return object;
}

} // namespace ObjectStorage
