/*
 * Converts between bytes and UTF-16 one unit at a time, so input and output have equal length. A
 * single table serves both directions, and unassigned bytes survive a round trip.
 */
#include "platform/strings/CodePage1252.h"

#include <array>

namespace {
// Bytes 0x80..0x9F; the rest of the code page equals ISO 8859-1. 0 marks an unassigned byte,
// which decodes to the C1 control character of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
} // namespace

QString CodePage1252::Decode(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Byte 0x80 becomes U+20AC; 0x81 has a 0 in the table and stays U+0081.
        const char16_t mapped = b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : 0;
        *d++ = QChar(mapped ? mapped : char16_t(b));
    }
    return out;
}

int CodePage1252::ByteOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(kHighControls.size()); ++i) {
        // The second test takes U+0081 back to 0x81, while U+0080 finds no match because byte 0x80
        // is assigned.
        if (kHighControls[i] == u || (kHighControls[i] == 0 && u == 0x80 + i))
            return 0x80 + i;
    }
    return -1;
}

QByteArray CodePage1252::Encode(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    for (const QChar c : text) {
        const int b = ByteOf(c);
        *d++ = char(b < 0 ? '?' : b);
    }
    return out;
}
