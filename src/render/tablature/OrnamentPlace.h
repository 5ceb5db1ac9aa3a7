// Where a tablature ornament stands among the characters of its column. It keeps the place its
// table gives it where its ink stands clear of every character and sign of the column and nearer
// its own note's character than any other (Distance), so that it is read on its own note; else it
// goes beside that character, at its height or in the room the characters over and under it leave,
// on the side its place leans to (the side flag's side for the signs over or under it), or on the
// other side when that one is taken too.
#pragma once

#include <QPoint>
#include <QRectF>

#include <vector>

class Font;

// What an ornament keeps clear of in its column and is read with, in logical units.
struct OrnamentSurroundings {
    // The ink of its own note's character; empty on a position without a note.
    QRectF own;
    // The ink of the other characters of the column.
    std::vector<QRectF> letters;
    // Signs already drawn in the column, which it keeps clear of as well.
    std::vector<QRectF> signs;
};

struct PlacedOrnament {
    QPoint at;
    QRectF ink;
    // Beside its character instead of at its table's place.
    bool moved = false;
};

// An ornament as drawn: its ink and the ink of its note's character (empty on a blank position).
struct DrawnOrnament {
    QRectF sign;
    QRectF own;
};

namespace OrnamentPlace {

// The room between an ornament and any other ink, and between its ink and its character when it
// goes beside it, in line pitches.
constexpr double kClearance = 0.05;
constexpr double kBesideGap = 0.1;
// How much further than its own character any other stands from an ornament read with its own.
constexpr double kNearerBy = 0.1;

// The distance between two boxes of ink: 0 where they meet.
double Gap(const QRectF& a, const QRectF& b);
// How far a sign stands from a character, as the eye reads it with one: from the middle of the
// sign's ink to the character's ink.
double Distance(const QRectF& sign, const QRectF& letter);

// The place of the glyph (in font, drawn centred on its point) whose table place is `table`;
// `rightFirst` says on which side of the character it goes first when it has to move. pitch is the
// column's line pitch.
PlacedOrnament Choose(const Font& font, int glyph, QPoint table, bool rightFirst, int pitch,
                      const OrnamentSurroundings& around);

} // namespace OrnamentPlace
