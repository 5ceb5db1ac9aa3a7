// Builds byte fixtures by hand, independent of the archive writer: little-endian values,
// raw bytes and 8-bit strings, so that a fixture states the stored format literally.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <initializer_list>

class ByteBuilder {
public:
    ByteBuilder& u8(uint8_t v) { m_bytes.append(char(v)); return *this; }
    ByteBuilder& u16(uint16_t v) { return u8(uint8_t(v)).u8(uint8_t(v >> 8)); }
    ByteBuilder& u32(uint32_t v) { return u16(uint16_t(v)).u16(uint16_t(v >> 16)); }
    ByteBuilder& f32(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }
    ByteBuilder& bytes(std::initializer_list<uint8_t> values)
    {
        for (uint8_t v : values)
            u8(v);
        return *this;
    }
    ByteBuilder& raw(const QByteArray& data) { m_bytes.append(data); return *this; }
    // A short string (below 255 characters): length byte, then the characters.
    ByteBuilder& str(const char* text)
    {
        const auto n = std::strlen(text);
        u8(uint8_t(n));
        m_bytes.append(text, qsizetype(n));
        return *this;
    }

    const QByteArray& data() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
