// Stands in for the framework's archive: reads and writes its exact little-endian byte format
// (primitives, counts, strings, arrays and object records with class and object tags).
#pragma once

#include "platform/files/Exceptions.h"
#include "platform/files/FileStream.h"
#include "platform/files/SerialObject.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <type_traits>
#include <vector>

class Archive {
public:
    enum class Mode { Load, Store };

    // Tags of object records.
    static constexpr quint16 kNullTag = 0;
    static constexpr quint16 kNewClassTag = 0xFFFF;
    static constexpr quint16 kClassTag = 0x8000;
    static constexpr quint32 kBigClassTag = 0x80000000;
    static constexpr quint16 kBigObjectTag = 0x7FFF;
    static constexpr quint32 kMaxMapCount = 0x3FFFFFFE;
    // Longest class name a reader accepts.
    static constexpr quint16 kMaxClassNameLength = 64;

    Archive(FileStream& file, Mode mode);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsLoading() const { return m_mode == Mode::Load; }
    bool IsStoring() const { return m_mode == Mode::Store; }
    FileStream& GetFile() { return m_file; }
    void Flush() { m_file.Flush(); }

    // Raw bytes: a short read raises the end-of-file archive exception.
    void Read(void* buffer, qint64 count);
    void Write(const void* buffer, qint64 count);

    quint8 ReadByte() { return ReadValue<quint8>(); }
    quint16 ReadWord() { return ReadValue<quint16>(); }
    qint16 ReadShort() { return ReadValue<qint16>(); }
    quint32 ReadDWord() { return ReadValue<quint32>(); }
    qint32 ReadLong() { return ReadValue<qint32>(); }
    float ReadFloat() { return ReadValue<float>(); }
    double ReadDouble() { return ReadValue<double>(); }

    template <typename T>
    T ReadValue()
    {
        static_assert(std::is_arithmetic_v<T>);
        T value;
        Read(&value, sizeof value);
        return value;
    }
    template <typename T>
    void WriteValue(T value)
    {
        static_assert(std::is_arithmetic_v<T>);
        Write(&value, sizeof value);
    }

    template <typename T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
    Archive& operator<<(T value)
    {
        WriteValue(value);
        return *this;
    }
    template <typename T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
    Archive& operator>>(T& value)
    {
        value = ReadValue<T>();
        return *this;
    }
    Archive& operator<<(const QString& text)
    {
        WriteString(text);
        return *this;
    }
    Archive& operator>>(QString& text)
    {
        text = ReadString();
        return *this;
    }

    // Element counts: a WORD, or 0xFFFF followed by a DWORD.
    quint32 ReadCount();
    void WriteCount(quint64 count);

    // Strings: 8-bit code page 1252 text, or the Unicode-marked form (read always, written only
    // for text the code page cannot hold).
    QString ReadString();
    void WriteString(const QString& text);
    // The stored 8-bit characters as they are (a Unicode-marked string is converted to 1252).
    QByteArray ReadStringBytes();
    void WriteStringBytes(QByteArrayView bytes);

    template <typename T>
    std::vector<T> ReadArray()
    {
        const quint32 count = ReadCount();
        std::vector<T> items;
        items.reserve(std::min<quint32>(count, kReserveLimit));
        for (quint32 i = 0; i < count; ++i)
            items.push_back(ReadValue<T>());
        return items;
    }
    template <typename T>
    void WriteArray(std::span<const T> items)
    {
        WriteCount(items.size());
        for (const T& item : items)
            WriteValue(item);
    }
    template <typename T>
    void WriteArray(const std::vector<T>& items)
    {
        WriteArray(std::span<const T>(items));
    }

    QStringList ReadStringArray();
    void WriteStringArray(const QStringList& texts);

    // Object records. Writing an object a second time writes a back-reference to it.
    void WriteObject(const SerialObject* object);
    // Reads a null record (nullptr) or a new object of the expected class (any class when
    // expected is nullptr). A back-reference, an unknown class, a wrong schema or a class other
    // than the expected one raises the archive exception.
    std::unique_ptr<SerialObject> ReadObject(const RuntimeClass* expected);
    template <typename T>
    std::unique_ptr<T> ReadObject()
    {
        if constexpr (std::is_same_v<T, SerialObject>)
            return ReadObject(nullptr);
        else
            return std::unique_ptr<T>(static_cast<T*>(ReadObject(&T::classInfo).release()));
    }

    // Object arrays: a count, then one object record per element (no null elements).
    template <typename T>
    void WriteObjectArray(const std::vector<std::unique_ptr<T>>& objects)
    {
        WriteCount(objects.size());
        for (const auto& object : objects)
            WriteObject(object.get());
    }
    template <typename T>
    std::vector<std::unique_ptr<T>> ReadObjectArray()
    {
        const quint32 count = ReadCount();
        std::vector<std::unique_ptr<T>> objects;
        objects.reserve(std::min<quint32>(count, kReserveLimit));
        for (quint32 i = 0; i < count; ++i) {
            auto object = ReadObject<T>();
            if (!object)
                throw ArchiveException(ArchiveException::Cause::BadIndex, QStringLiteral("null element"));
            objects.push_back(std::move(object));
        }
        return objects;
    }

    [[noreturn]] static void ThrowFormat(const QString& detail = {});

private:
    // Counts read from a file are not trusted for allocation beyond this.
    static constexpr quint32 kReserveLimit = 1u << 16;

    void RequireLoading() const;
    void RequireStoring() const;
    quint32 ReadStringLength(bool& unicode);
    QString ReadUnicodeChars(quint32 length);
    void WriteStringLength(quint64 length);
    QByteArray ReadBytes(quint64 count);
    quint32 NextMapIndex();
    void WriteTag(quint32 index, bool isClass);

    FileStream& m_file;
    Mode m_mode;
    quint32 m_mapCount = 1;
    // Storing: indexes of the classes and objects written so far.
    QHash<const void*, quint32> m_storeMap;
    // Loading: what each index names (a class, or an object when class is nullptr).
    struct LoadEntry {
        const RuntimeClass* cls = nullptr;
    };
    std::vector<LoadEntry> m_loadArray;
};
