/*
 * Moves text for music fonts into the private use range from 0xF000, where a character sits at
 * that base plus its single-byte code; text for other fonts stays ordinary Unicode.
 */
#include "platform/gui/GlyphMapping.h"

#include "platform/CodePage1252.h"

#include <array>

namespace {
constexpr char16_t kMusicCodeBase = 0xF000;

const std::array<QStringView, 7> kMusicFamilies = {
    u"Velmaro Lumastrel", u"Velmaro Tobri", u"Velmaro Quenzel", u"Velmaro Morvale",
    u"Velmaro Sethun",    u"Pelagrino",     u"Continuo",
};

// Characters from 0x100 up go through code page 1252; CharactersFor takes a negative result as no
// code and keeps the character.
int CodeOf(QChar c)
{
    return c.unicode() < 0x100 ? c.unicode() : CodePage1252::ByteOf(c);
}
} // namespace

bool GlyphMapping::IsMusicFontFamily(QStringView family)
{
    for (const QStringView known : kMusicFamilies) {
        if (family == known)
            return true;
    }
    return false;
}

QChar GlyphMapping::CharacterForCode(int code, bool musicFont)
{
    // Only the low eight bits count: 0x141 gives the same character as 0x41, U+F041 in a music
    // font.
    const auto byte = char(code & 0xFF);
    return musicFont ? QChar(char16_t(kMusicCodeBase + (code & 0xFF)))
                     : CodePage1252::Decode(QByteArrayView(&byte, 1)).front();
}

QString GlyphMapping::CharactersFor(QStringView text, bool musicFont)
{
    if (!musicFont)
        return text.toString();
    QString out(text.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const QChar c : text) {
        const int code = CodeOf(c);
        *d++ = code < 0 ? c : QChar(char16_t(kMusicCodeBase + code));
    }
    return out;
}
