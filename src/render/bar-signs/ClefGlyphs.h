// The clefs of staff-notation bars: the glyph of each clef in each staff style and the staff line
// it sits on.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace ClefGlyphs {

constexpr int kStaffStyles = 3;

struct Sign {
    int glyph;
    int line;  // 0 = top line, downwards
};

// Clef 1 to 9 in staff style 1 to 3; none for other values.
constexpr std::optional<Sign> Of(int clef, int staffStyle)
{
    enum Family { G, C, F, OctaveG };
    struct Clef {
        Family family;
        int line;
    };
    constexpr std::array<Clef, 9> kClefs = {{
        {G, 3}, {C, 4}, {C, 3}, {C, 2}, {C, 1}, {F, 2}, {F, 1}, {OctaveG, 3}, {G, 4},
    }};
    // [style - 1][family]; the G clef an octave lower has its own glyph in style 3 only.
    constexpr std::array<std::array<int, 4>, kStaffStyles> kGlyphs = {{
        {36, 33, 35, 36},
        {38, 247, 39, 38},
        {37, 34, 41, 153},
    }};
    if (clef < 1 || clef > int(kClefs.size()) || staffStyle < 1 || staffStyle > kStaffStyles)
        return std::nullopt;
    const Clef c = kClefs[std::size_t(clef - 1)];
    return Sign{kGlyphs[std::size_t(staffStyle - 1)][std::size_t(c.family)], c.line};
}

} // namespace ClefGlyphs
