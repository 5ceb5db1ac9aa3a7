// The rewriting of a section's note values when its rhythmic relation changes: a section whose
// tablature uses the shortest sign cannot take the relation of a half note to one flag unless all
// its values are doubled, one that uses the longest sign cannot go back unless they are halved.
// Doubling lowers every rhythm sign by one and raises each measure's tempo note value by two steps,
// halving does the opposite; a conversion that would take a sign out of 0 to 7 is refused.
#pragma once

class CPiece;

namespace RhythmicConversion {

// Rhythm sign values run from 0 (longest) to 7 (shortest), on staff notation as '0' to '7'.
constexpr int kLongestSign = 0;
constexpr int kShortestSign = 7;

enum class Direction { None, Double, Halve };

// What a change of the relation from `before` to `after` asks of the section's values: doubling
// when it becomes 1 while the tablature holds the shortest sign, halving when it becomes 0 while
// the tablature holds the longest sign.
Direction Needed(const CPiece& section, int before, int after);

// Every rhythm sign of every staff, layer and measure stays within 0 to 7 when so converted.
bool CanConvert(const CPiece& section, Direction direction);

// Doubles or halves every value of the section: each rhythm sign other than a blank moves by one,
// each measure's tempo note value by two steps (not past its range).
void Convert(CPiece& section, Direction direction);

} // namespace RhythmicConversion
