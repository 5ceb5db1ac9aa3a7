/*
 * Turns meter codes into glyph numbers in two steps: a bar is first sorted into a kind, and the
 * kind then selects the glyphs of codes 1 to 5 and the offset of the digits. The high codes read
 * one table shared by every kind. The numeric code has no glyph of its own; its numbers go through
 * the digit conversion.
 */
#include "render/bar-signs/MeterGlyphs.h"

#include "model/tablature/TabFormat.h"

#include <array>
#include <cstddef>

namespace {
using MeterGlyphs::Kind;

constexpr int kKinds = 5;
constexpr int kLowCodes = 5;
// Codes 1 to 5 by kind, in the order of Kind.
constexpr std::array<std::array<int, kLowCodes>, kKinds> kLowGlyphs = {{
    {42, 43, 44, 45, 46},
    {207, 191, 44, 45, 46},
    {144, 145, 146, 147, 148},
    {128, 129, 130, 131, 132},
    {42, 43, 44, 45, 46},
}};
// The digit characters raised into the fonts' digit glyphs, by kind.
constexpr std::array<int, kKinds> kDigitOffsets = {82, 66, 101, 85, 82};

// Codes in bits 13-15, the same glyph on every kind of bar.
struct HighCode {
    quint16 code;
    int glyph;
};
constexpr std::array<HighCode, 6> kHighGlyphs = {{
    {0x2000, 141}, {0x4000, 142}, {0x6000, 143}, {0x8000, 144}, {0xA000, 128}, {0xC000, 129},
}};
constexpr quint16 kFirstRaisedCode = 0x6000;

// The order of the enumerators is the row order of both tables by kind, so a new kind needs its
// entry at the same place in each.
std::size_t Index(Kind kind) { return std::size_t(kind); }
} // namespace

MeterGlyphs::Kind MeterGlyphs::KindOf(bool staffBar, int staffStyle, bool luteTabFont, int tabFormat)
{
    if (staffBar)
        return staffStyle == 3 ? Kind::StaffStyle3 : Kind::Staff;
    if (!luteTabFont)
        return Kind::Tab;
    return (tabFormat & TabFormat::kBaseMask) == TabFormat::French ? Kind::LuteTabFrench : Kind::LuteTabOther;
}

int MeterGlyphs::Glyph(quint16 code, Kind kind)
{
    if (code >= 1 && code <= kLowCodes)
        return kLowGlyphs[Index(kind)][std::size_t(code - 1)];
    for (const HighCode& high : kHighGlyphs) {
        if (high.code == code)
            return high.glyph;
    }
    return -1;
}

bool MeterGlyphs::FromTablatureFont(quint16 code, Kind kind)
{
    return (kind == Kind::LuteTabFrench || kind == Kind::LuteTabOther) && code >= 1 && code <= kNumeric;
}

bool MeterGlyphs::RaisedOnStaff(quint16 code)
{
    // The comparison alone would also admit 0xE000, which has no glyph; the lookup rules it out.
    return code >= kFirstRaisedCode && Glyph(code, Kind::Staff) >= 0;
}

QString MeterGlyphs::Digits(int number, Kind kind)
{
    QString codes = QString::number(number);
    // On a plain staff 12 becomes codes 131 and 132: '1' is 49 and '2' is 50, each raised by 82.
    for (QChar& c : codes)
        c = QChar(char16_t(c.unicode() + kDigitOffsets[Index(kind)]));
    return codes;
}
