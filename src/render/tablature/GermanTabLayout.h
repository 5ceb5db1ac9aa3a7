// Where the parts of a German tablature staff stand. German tablature has no staff lines: its
// letters stand in rows, one per note of a chord, far enough apart that a letter with two strokes
// over it keeps clear of the descender of the letter above. The rhythm signs, the rule over the
// staff and the meter keep the sizes of the other formats (the tablature pitch); the bar lines
// reach over every row.
#pragma once

namespace GermanTabLayout {

// Rows stand this many tablature pitches apart; the row pitch is the staff's line pitch.
constexpr double kRowPitches = 2.0;
constexpr int RowPitch(int tabPitch) { return int(kRowPitches * tabPitch); }

// A German staff without staff notation beside it has a rule over it, this many tablature pitches
// over its top row (over its rhythm signs), drawn with a pen this many tablature pitches wide.
constexpr double kRuleRaise = 3.5;
constexpr double kRulePen = 0.12;

// Bar lines reach this many row pitches below the staff's top line, under the sixth row and its
// descenders, from a tablature pitch over it (over the first row's strokes).
constexpr double kBarLineReach = 5.6;
constexpr int BarLineReach(int rowPitch) { return int(kBarLineReach * rowPitch); }

// Strokes over a letter, in its font's height: the first stands a stroke's width clear of the top of
// the letter's ink, a second one a little higher, low enough to stay a stroke's width clear of the
// descenders of the row above. A stroke is as wide as a letter and as thick as a pen of the
// tablature.
constexpr double kStrokeWidth = 0.085;
constexpr double kStrokeClearance = kStrokeWidth;
constexpr double kSecondStroke = 0.135;
constexpr double kStrokeHalfLength = 0.3;
// The top of a letter without ink.
constexpr double kSmallLetterHeight = 0.43;
// The stroke through the 1 of the open sixth course (first variant) slants across the digit.
constexpr double kOneStrokeFrom = 0.28;
constexpr double kOneStrokeTo = 0.35;

} // namespace GermanTabLayout
