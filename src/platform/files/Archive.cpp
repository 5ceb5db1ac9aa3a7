/*
 * Converts numbers, strings and object records to a compact byte stream and back. The typed calls
 * end in Read or Write, which check the archive's mode before they touch the file. Values carry no
 * type marks, so a loader must ask for them in the order they were stored. Classes and objects
 * share one running index, counted alike on both sides; later records name a class by that index,
 * so a count that slips on one side makes them point at the wrong entry.
 */
#include "platform/files/Archive.h"

#include "platform/strings/CodePage1252.h"

#include <QtEndian>

// ReadValue and WriteValue copy a number's memory as it stands, so the host's byte order has to be
// the format's.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the archive's byte format is little-endian");

namespace {
constexpr quint8 kLengthEscape = 0xFF;
constexpr quint16 kUnicodeMarker = 0xFFFE;
constexpr quint16 kWordLengthEscape = 0xFFFF;
constexpr quint32 kDWordLengthEscape = 0xFFFFFFFF;
// Strings are read in pieces of this size, so a damaged length cannot allocate gigabytes.
constexpr quint64 kReadChunk = 1u << 20;

bool FitsCodePage(const QString& text)
{
    for (const QChar c : text) {
        if (CodePage1252::ByteOf(c) < 0)
            return false;
    }
    return true;
}
} // namespace

Archive::Archive(FileStream& file, Mode mode) : m_file(file), m_mode(mode)
{
    m_loadArray.push_back({}); // index 0: the null object
}

void Archive::ThrowFormat(const QString& detail)
{
    throw ArchiveException(ArchiveException::Cause::Generic, detail);
}

void Archive::RequireLoading() const
{
    if (!IsLoading())
        throw ArchiveException(ArchiveException::Cause::WriteOnly);
}

void Archive::RequireStoring() const
{
    if (!IsStoring())
        throw ArchiveException(ArchiveException::Cause::ReadOnly);
}

void Archive::Read(void* buffer, qint64 count)
{
    RequireLoading();
    if (count <= 0)
        return;
    if (m_file.Read(buffer, count) != count)
        throw ArchiveException(ArchiveException::Cause::EndOfFile);
}

void Archive::Write(const void* buffer, qint64 count)
{
    RequireStoring();
    if (count > 0)
        m_file.Write(buffer, count);
}

quint32 Archive::ReadCount()
{
    const quint16 word = ReadWord();
    return word != 0xFFFF ? word : ReadDWord();
}

void Archive::WriteCount(quint64 count)
{
    if (count > 0xFFFFFFFFu)
        throw ArchiveException(ArchiveException::Cause::Generic, QStringLiteral("count too large"));
    // 0xFFFF itself takes the long form because that word is the escape: 65534 is stored as FE FF,
    // 65535 as FF FF FF FF 00 00.
    if (count < 0xFFFF) {
        WriteValue(quint16(count));
    } else {
        WriteValue(quint16(0xFFFF));
        WriteValue(quint32(count));
    }
}

// Grows the buffer only as data arrives: 2.5 MiB comes in pieces of 1, 1 and 0.5 MiB, and a length
// beyond the end of the file throws at the first piece that falls short.
QByteArray Archive::ReadBytes(quint64 count)
{
    QByteArray bytes;
    while (quint64(bytes.size()) < count) {
        const qsizetype piece = qsizetype(std::min<quint64>(count - quint64(bytes.size()), kReadChunk));
        const qsizetype old = bytes.size();
        bytes.resize(old + piece);
        Read(bytes.data() + old, piece);
    }
    return bytes;
}

// Widens step by step from byte to word to DWORD, each all-ones value leading to the next size.
// The word 0xFFFE is no length but the Unicode marker, after which the length starts again from a
// byte. So FF 2C 01 is 300 8-bit characters, and FF FE FF 05 announces 5 UTF-16 units.
quint32 Archive::ReadStringLength(bool& unicode)
{
    unicode = false;
    quint8 byteLength = ReadByte();
    if (byteLength < kLengthEscape)
        return byteLength;
    quint16 wordLength = ReadWord();
    if (wordLength == kUnicodeMarker) {
        unicode = true;
        byteLength = ReadByte();
        if (byteLength < kLengthEscape)
            return byteLength;
        wordLength = ReadWord();
    }
    if (wordLength < kWordLengthEscape)
        return wordLength;
    const quint32 dwordLength = ReadDWord();
    if (dwordLength == kDWordLengthEscape)
        ThrowFormat(QStringLiteral("string too long"));
    return dwordLength;
}

QString Archive::ReadUnicodeChars(quint32 length)
{
    // Widened before doubling, since a 32-bit product would wrap to 0 for a length of 0x80000000.
    const QByteArray raw = ReadBytes(quint64(length) * 2);
    QString text(qsizetype(length), Qt::Uninitialized);
    for (quint32 i = 0; i < length; ++i)
        text[qsizetype(i)] = QChar(qFromLittleEndian<quint16>(raw.constData() + 2 * i));
    return text;
}

QString Archive::ReadString()
{
    bool unicode = false;
    const quint32 length = ReadStringLength(unicode);
    return unicode ? ReadUnicodeChars(length) : CodePage1252::Decode(ReadBytes(length));
}

QByteArray Archive::ReadStringBytes()
{
    bool unicode = false;
    const quint32 length = ReadStringLength(unicode);
    return unicode ? CodePage1252::Encode(ReadUnicodeChars(length)) : ReadBytes(length);
}

void Archive::WriteStringLength(quint64 length)
{
    if (length < kLengthEscape) {
        WriteValue(quint8(length));
        return;
    }
    WriteValue(kLengthEscape);
    // The word form stops at 0xFFFD, because a reader would take 0xFFFE for the Unicode marker;
    // that length goes out as a DWORD.
    if (length < kUnicodeMarker) {
        WriteValue(quint16(length));
    } else {
        if (length >= kDWordLengthEscape)
            ThrowFormat(QStringLiteral("string too long"));
        WriteValue(kWordLengthEscape);
        WriteValue(quint32(length));
    }
}

void Archive::WriteStringBytes(QByteArrayView bytes)
{
    WriteStringLength(quint64(bytes.size()));
    Write(bytes.data(), bytes.size());
}

// A single character outside the code page switches the whole string to UTF-16. The length then
// counts QChar units, so a surrogate pair counts as two. An empty string fits the code page and is
// stored as one zero byte.
void Archive::WriteString(const QString& text)
{
    if (FitsCodePage(text)) {
        WriteStringBytes(CodePage1252::Encode(text));
        return;
    }
    WriteValue(kLengthEscape);
    WriteValue(kUnicodeMarker);
    WriteStringLength(quint64(text.size()));
    for (const QChar c : text)
        WriteValue(quint16(c.unicode()));
}

QStringList Archive::ReadStringArray()
{
    const quint32 count = ReadCount();
    QStringList texts;
    texts.reserve(std::min<quint32>(count, kReserveLimit));
    for (quint32 i = 0; i < count; ++i)
        texts.push_back(ReadString());
    return texts;
}

void Archive::WriteStringArray(const QStringList& texts)
{
    WriteCount(quint64(texts.size()));
    for (const QString& text : texts)
        WriteString(text);
}

// The limit keeps an index clear of the top bit, which marks class tags in the DWORD form.
quint32 Archive::NextMapIndex()
{
    if (m_mapCount > kMaxMapCount)
        throw ArchiveException(ArchiveException::Cause::BadIndex, QStringLiteral("too many objects"));
    return m_mapCount++;
}

// The short form ends below 0x7FFF: that index would read as the big-tag escape, or with the class
// bit set as 0xFFFF, the new-class tag. Class index 1 is written as 0x8001.
void Archive::WriteTag(quint32 index, bool isClass)
{
    if (index < kBigObjectTag) {
        WriteValue(quint16(isClass ? (kClassTag | index) : index));
    } else {
        WriteValue(kBigObjectTag);
        WriteValue(quint32(isClass ? (kBigClassTag | index) : index));
    }
}

void Archive::WriteObject(const SerialObject* object)
{
    RequireStoring();
    if (!object) {
        WriteValue(kNullTag);
        return;
    }
    // Objects are recognised by address, so they must stay alive until storing ends; a new object
    // at a reused address would be written as a reference to the old one.
    if (const auto known = m_storeMap.constFind(object); known != m_storeMap.constEnd()) {
        WriteTag(*known, false);
        return;
    }
    const RuntimeClass* cls = object->GetRuntimeClass();
    if (const auto known = m_storeMap.constFind(cls); known != m_storeMap.constEnd()) {
        WriteTag(*known, true);
    } else {
        WriteValue(kNewClassTag);
        WriteValue(cls->schema);
        const QByteArrayView name(cls->name);
        WriteValue(quint16(name.size()));
        Write(name.data(), name.size());
        m_storeMap.insert(cls, NextMapIndex());
    }
    // Numbered before its contents, so an object that refers back to itself gets a reference
    // instead of endless recursion. The first object written gives its class index 1 and itself 2;
    // the next of that class is 3.
    m_storeMap.insert(object, NextMapIndex());
    const_cast<SerialObject*>(object)->Serialize(*this);
}

std::unique_ptr<SerialObject> Archive::ReadObject(const RuntimeClass* expected)
{
    RequireLoading();
    const quint16 wordTag = ReadWord();
    const RuntimeClass* cls = nullptr;
    if (wordTag == kNewClassTag) {
        const quint16 schema = ReadWord();
        const quint16 nameLength = ReadWord();
        if (nameLength == 0 || nameLength > kMaxClassNameLength)
            throw ArchiveException(ArchiveException::Cause::BadClass);
        const QByteArray name = ReadBytes(nameLength);
        cls = RuntimeClass::Find(name);
        if (!cls)
            throw ArchiveException(ArchiveException::Cause::BadClass, QString::fromLatin1(name));
        if (cls->schema != schema)
            throw ArchiveException(ArchiveException::Cause::BadSchema, QString::fromLatin1(name));
        NextMapIndex();
        m_loadArray.push_back({cls});
    } else {
        // Moves the class bit of a short tag to the DWORD position, so both forms are tested
        // alike: 0x8001 becomes 0x80000001.
        const quint32 tag = wordTag == kBigObjectTag ? ReadDWord()
                                                     : (quint32(wordTag & kClassTag) << 16) | (wordTag & ~kClassTag);
        if (!(tag & kBigClassTag)) {
            if (tag == kNullTag)
                return nullptr;
            // A reference to an object read earlier: the model owns each object once.
            throw ArchiveException(ArchiveException::Cause::BadIndex);
        }
        const quint32 index = tag & ~kBigClassTag;
        // Entries for objects have a null class, so a class tag that points at an object is
        // rejected here.
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].cls)
            throw ArchiveException(ArchiveException::Cause::BadIndex);
        cls = m_loadArray[index].cls;
    }
    // Compares for identity: a class derived from the expected one is refused too.
    if (expected && cls != expected)
        throw ArchiveException(ArchiveException::Cause::BadClass, QString::fromLatin1(cls->name));
    std::unique_ptr<SerialObject> object(cls->create());
    // Takes the object's index before Serialize, as WriteObject does, because nested objects take
    // the following ones. The count and m_loadArray must grow together, or class tags would find
    // the wrong entry.
    NextMapIndex();
    m_loadArray.push_back({});
    object->Serialize(*this);
    return object;
}
