/*
 * Turns a rhythm style, value and font choice into glyph codes and placing measures, by table
 * lookup or by adding the value to a base code. Nothing is drawn or remembered here, so the
 * functions can be called in any order. The sign tables are indexed unchecked, so style must be 1
 * to 8 and value 0 to 7; InkHeight clamps its value instead.
 */
#include "render/tablature/RhythmGlyphs.h"

#include "model/tablature/TabFormat.h"

#include <algorithm>
#include <cstddef>

namespace {
using RhythmGlyphs::Sequence;
using StyleRow = std::array<Sequence, RhythmGlyphs::kMaxValue + 1>;

// [style - 1][value]; value 0 of styles 1 to 5 draws nothing.
constexpr std::array<StyleRow, RhythmGlyphs::kStyleCount> kSigns = {{
    {{{}, {192}, {193}, {194}, {195}, {196}, {197}, {198}}},
    {{{}, {192}, {193}, {194}, {219}, {220}, {221}, {222}}},
    {{{}, {192}, {193}, {194}, {187}, {188}, {189}, {190}}},
    {{{}, {192}, {193}, {202}, {203}, {204}, {205}, {206}}},
    {{{}, {192}, {193}, {194}, {211}, {212}, {213}, {214}}},
    {{{239}, {224}, {224, 225}, {240, 226}, {240, 227}, {240, 228}, {240, 229}, {240, 230}}},
    {{{239}, {232}, {255, 233}, {248, 234}, {248, 235}, {248, 236}, {248, 237}, {248, 160}}},
    {{{223}, {161}, {162}, {145, 163}, {145, 164}, {145, 165}, {145, 166}, {145, 167}}},
}};
// Value 0 of the head styles 6, 7 and 8 with custom stems.
constexpr std::array<Sequence, 3> kCustomValueZero = {{{214}, {240, 230}, {248, 160}}};
// Differs from the style 1 row only at values 3 to 6.
constexpr StyleRow kTripletSigns = {{{}, {192}, {193}, {210}, {211}, {212}, {213}, {198}}};

constexpr int kRestBase = 176;
constexpr int kRestBaseStyle7 = 168;
constexpr int kRestBaseLuteTab = 185;  // lute-tablature font with custom stems, not Italian
constexpr int kFermata = 94;
constexpr int kFermataStyle7 = 175;
constexpr int kExtendedFrench = 240;
constexpr int kExtendedOther = 248;
constexpr int kStyle7 = 7;
} // namespace

// One-glyph entries leave their second element 0, which ends the sequence.
Sequence RhythmGlyphs::Sign(int style, int value, bool customStems)
{
    // Custom stems replace only value 0: style 7 then gives {240, 230} instead of {239}.
    if (value == 0 && customStems && style >= kFirstHeadStyle)
        return kCustomValueZero[std::size_t(style - kFirstHeadStyle)];
    return kSigns[std::size_t(style - 1)][std::size_t(value)];
}

Sequence RhythmGlyphs::TripletSign(int value)
{
    return kTripletSigns[std::size_t(value)];
}

Sequence RhythmGlyphs::BeamedSign(int value)
{
    // Value 4 gives -2, two beams; value 2 would give 0, an empty sequence, so callers start at
    // kFirstBeamedValue.
    return {-(value - 2)};
}

int RhythmGlyphs::Rest(int style, int value, bool customStems, bool fromTablatureFont, int format)
{
    // Has to come first: the sums below would give the code before the first rest.
    if (value == 0)
        return customStems ? -1 : Sign(style, 0, false)[0];
    if (fromTablatureFont)
        return (format == TabFormat::Italian ? kRestBase : kRestBaseLuteTab) + value - 1;
    // Value 1 is the base itself, so style 7 with value 3 gives 168 + 3 - 1 = 170.
    return (style == kStyle7 ? kRestBaseStyle7 : kRestBase) + value - 1;
}

int RhythmGlyphs::Fermata(int style, bool customStems, bool luteTabFont)
{
    // Style 7 falls back to the common fermata only when custom stems and a lute-tablature font
    // come together.
    return style == kStyle7 && !(customStems && luteTabFont) ? kFermataStyle7 : kFermata;
}

int RhythmGlyphs::Extended(int value, int format)
{
    return (format == TabFormat::French ? kExtendedFrench : kExtendedOther) + value;
}

double RhythmGlyphs::Raise(int format, int style, bool customStems)
{
    constexpr double kItalianRaise = 1.8;
    constexpr double kHeadStyleRaise = 1.3;
    constexpr double kRaise = 1.0;
    // Italian is tested before the style, so its raise holds for head styles too.
    if ((format & TabFormat::kBaseMask) == TabFormat::Italian)
        return kItalianRaise;
    return style >= kFirstHeadStyle && !customStems ? kHeadStyleRaise : kRaise;
}

double RhythmGlyphs::InkHeight(int style, int value, bool customStems)
{
    // The tallest flag of styles 1 to 5 and of the extended glyphs.
    constexpr double kFlagged = 0.76;
    // The head styles 6, 7 and 8 by value 0 to 7, as their glyphs are drawn.
    constexpr std::array<std::array<double, kMaxValue + 1>, 3> kHeads = {{
        {0.39, 0.26, 1.5, 1.5, 1.55, 1.8, 2.3, 2.8},
        {0.39, 0.24, 1.53, 1.53, 1.53, 1.75, 2.1, 2.9},
        {0.36, 0.27, 1.75, 1.75, 1.75, 2.0, 2.4, 2.9},
    }};
    // Custom stems share the flagged height, whatever the style or value.
    if (style < kFirstHeadStyle || style > kStyleCount || customStems)
        return kFlagged;
    return kHeads[std::size_t(style - kFirstHeadStyle)][std::size_t(std::clamp(value, 0, kMaxValue))];
}
