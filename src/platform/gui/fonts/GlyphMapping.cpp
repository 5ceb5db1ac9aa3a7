/*
 * Turns single-byte codes, or text that stands for them, into the characters a font is asked to
 * draw: music fonts through MusicFonts::GlyphChar, other fonts through code page 1252 or
 * unchanged.
 */
#include "platform/gui/fonts/GlyphMapping.h"

#include "platform/strings/CodePage1252.h"
#include "platform/gui/fonts/MusicFonts.h"

namespace {
int CodeOf(QChar c)
{
    return c.unicode() < 0x100 ? c.unicode() : CodePage1252::ByteOf(c);
}
} // namespace

QChar GlyphMapping::CharacterForCode(int code, bool musicFont)
{
    const auto byte = char(code & 0xFF);
    return musicFont ? MusicFonts::GlyphChar(quint8(byte)) : CodePage1252::Decode(QByteArrayView(&byte, 1)).front();
}

QString GlyphMapping::CharactersFor(QStringView text, bool musicFont)
{
    if (!musicFont)
        return text.toString();
    QString out(text.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const QChar c : text) {
        // A negative code marks a character without a byte, which is kept as it is; 'A' (0x41)
        // becomes U+F041.
        const int code = CodeOf(c);
        *d++ = code < 0 ? c : MusicFonts::GlyphChar(quint8(code));
    }
    return out;
}
