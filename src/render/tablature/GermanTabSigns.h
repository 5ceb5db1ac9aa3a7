// The signs of German tablature as they are drawn: the character of each course and fret with the
// strokes over it, and the glyph codes of the sixth course's capitals in a lute-tablature font.
#pragma once

#include <optional>

namespace GermanTabSigns {

// The highest fret German tablature writes.
constexpr int kLastFret = 12;

// A letter, digit or capital with the strokes drawn over it: frets 6 to 10 of the first five
// courses repeat the signs of frets 1 to 5 with one stroke, frets 11 and 12 those of frets 1 and 2
// with two.
struct Sign {
    int character = 0;
    int strokes = 0;
    bool operator==(const Sign&) const = default;
};

// The sign of a fret on a stored course position (2 to 7) in a variant of the sixth course (0 to 2);
// nothing for a fret the tablature has no sign for.
std::optional<Sign> Of(int position, int variant, int fret);

// The glyph that shows a character in the tablature font. A lute-tablature font keeps its capitals
// "A" to "J" for the French bass-course signs, so the German capitals "A" to "I" have codes of their
// own there (from kFirstCapitalGlyph on); every other character is its own code.
constexpr int kFirstCapitalGlyph = 203;
constexpr int kFirstMovedCapital = 'A';
constexpr int kLastMovedCapital = 'I';
constexpr int Glyph(int character, bool luteFont)
{
    return luteFont && character >= kFirstMovedCapital && character <= kLastMovedCapital
               ? kFirstCapitalGlyph + character - kFirstMovedCapital
               : character;
}

} // namespace GermanTabSigns
