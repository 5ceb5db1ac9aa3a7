// Glyph codes of the tablature rhythm signs in the music fonts: by rhythm style (1 to 8) and
// rhythm value (0 to 7, each step halving the duration), with their rests, fermatas, dots,
// brackets and the extended glyphs of lute-tablature fonts.
#pragma once

#include <array>

namespace RhythmGlyphs {

constexpr int kStyleCount = 8;
constexpr int kMaxValue = 7;
// The first style whose signs are note heads with stems (and that has a value 0).
constexpr int kFirstHeadStyle = 6;
// The later head styles (7 and 8) draw their signs in a music font of the tablature's height
// divided by this when the tablature font is a lute-tablature font and the stems are not custom.
constexpr double kSmallSignsDivisor = 1.2;
constexpr bool DrawsSmallSigns(int style, bool customStems, bool luteTabFont)
{
    return style > kFirstHeadStyle && style <= kStyleCount && !customStems && luteTabFont;
}

// Glyphs drawn one after the other at the same point; 0 ends the sequence. A negative entry is a
// beam count: the sign is drawn as a stem and that many beams.
using Sequence = std::array<int, 2>;

constexpr int kDotSlash = '/';       // the dot of the music font
constexpr int kDotPoint = '.';       // the dot of a lute-tablature font
constexpr int kTripletSign = '\\';   // the tuplet number 3 of the staff-notation font
constexpr int kOpenBracket = '[';
constexpr int kCloseBracket = ']';
constexpr int kTobriStem = 242;      // the stem of "Velmaro Tobri", drawn as its own glyph

// The sign of a style and value; value 0 exists in the head styles only.
Sequence Sign(int style, int value, bool customStems);
// Style 1 signs carrying the triplet flag.
Sequence TripletSign(int value);
// The beamed form of a value 4 to 7 in styles 1 and 3: a stem and value - 2 beams.
Sequence BeamedSign(int value);
// Whether styles 1 and 3 draw a beamed value as lines.
constexpr bool HasBeamedForms(int style) { return style == 1 || style == 3; }
constexpr int kFirstBeamedValue = 4;

// A rest of value 1 to 7 (value 0: the head styles' value 0 sign, custom stems off); -1 none.
// fromTablatureFont: drawn in a lute-tablature font with custom stems, which has rests of its own.
int Rest(int style, int value, bool customStems, bool fromTablatureFont, int format);
int Fermata(int style, bool customStems, bool luteTabFont);
// The extended glyph of a lute-tablature font drawn with custom stems.
int Extended(int value, int format);

// Where a sign stands: its reference height over the y it is drawn for, in line pitches (higher
// in Italian tablature and for the head styles' long stems), and its glyph's baseline a part of a
// pitch over that (a pitch divided by this).
double Raise(int format, int style, bool customStems);
constexpr double kBaselineDivisor = 3.8;
// How far a sign's ink rises over its baseline, in ems of its font: under a flag in styles 1 to 5
// and the extended glyphs; the head styles' stems grow with the flags of the shorter values.
double InkHeight(int style, int value, bool customStems);

} // namespace RhythmGlyphs
