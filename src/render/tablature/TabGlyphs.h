// Glyph tables of tablature columns: the signs of the rhythm position, the French letter forms,
// the fingering marks and the ornaments, with where each stands relative to its note.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

struct BarColumn;

namespace TabGlyphs {

// ---- Signs of the rhythm position (the one of the first field set) ----
struct RhythmPositionSign {
    QString text;
    bool staffFont = false; // else the font of the device context (the tablature font)
};
std::optional<RhythmPositionSign> RhythmPositionSignOf(quint32 rhythmFlags);

// ---- French letters ----
// The alternative shape of a letter under the document's seven flags, or the letter itself.
int FrenchAlternative(int letter, const std::array<bool, 7>& flags);
// The form of a letter joined to the notes on the course above and below, or the letter itself.
int FrenchContextual(int letter, bool noteAbove, bool noteBelow);
// Letters whose top reaches a line pitch above the baseline.
bool IsTallLetter(int letter);

// ---- Fingering marks: a glyph of the music font, or 0 ----
int RightHandFingering(quint32 flags);
int LeftHandFingering(quint32 flags);

// ---- Ornaments (field 0x7C00) ----
constexpr quint32 kOrnamentArcBelow = 0x1800;
// Where an ornament stands, in line pitches p from the note's x and baseline y. The side flag
// (0x200) takes the second glyph and offsets.
// An offset as a fraction of the line pitch, truncated as integer arithmetic truncates.
struct Ratio {
    int num = 0;
    int den = 1;
    constexpr int Of(int pitch) const { return pitch * num / den; }
    constexpr bool operator==(const Ratio&) const = default;
};

enum class OrnamentRule {
    Plain,
    AtNoteWhenBlank,      // at x when the position holds no note
    CaretOnBlank,         // a blank position: right of x and a little higher
    JoinByLetterHeight,   // a line pitch up after tall letters
    StrokeByNeighbours,   // higher on the bass row, between two notes on a blank position
};
struct Ornament {
    int glyph = 0;        // 0: nothing drawn
    int sideGlyph = 0;
    Ratio dx;
    Ratio sideDx;
    Ratio dy;
    Ratio sideDy;
    OrnamentRule rule = OrnamentRule::Plain;
};
// The ornament of a note word; nothing for the bracket, which the column drawing draws.
Ornament OrnamentOf(quint32 flags);
// Whether the side flag moves or changes the ornament of a note word beside its letter.
bool HasOtherSide(quint32 flags);
// How far from its note's x the ornament of a note word is drawn at its own place, for the line
// pitch p, on a position with a note or a blank one.
int OrnamentDx(quint32 flags, bool blank, int p);
// Whether a note of a tablature column carries an ornament drawn as a sign.
bool HoldsOrnament(const BarColumn& column);
// Whether a note of a tablature column carries a right-hand mark over a note on the next course,
// which moves the mark beside its letter when they meet.
bool HoldsRightHandMarkOverNote(const BarColumn& column);
// Whether a note of the column is drawn in brackets, which reach beyond its character.
bool HoldsBracket(const BarColumn& column);
// The places the rules choose instead of the table's.
constexpr Ratio kCaretOnBlankDx{7, 10};
constexpr Ratio kCaretOnBlankDy{-4, 10};
constexpr Ratio kJoinAfterTallLetterDy{-1, 1};
constexpr Ratio kStrokeOnBassRowDy{-1, 3};
constexpr Ratio kStrokeBetweenNotesDy{1, 2};
// A right-hand mark stands under its note, its middle this many line pitches under the note's
// baseline: in the space under a letter on a line, in the space under the line below a letter
// between the lines, in the bowl of the arc below (ornament 0x1800).
constexpr double kRightHandUnder = 0.35;
constexpr double kRightHandUnderInSpace = 0.55;
constexpr double kRightHandInArc = 0.2;
// The marks are drawn this much larger than the music font draws them, to the size of the
// other fingering signs; their glyphs hang this much of their em under the point drawn at.
constexpr double kRightHandScale = 1.6;
constexpr double kRightHandGlyphDrop = 0.4;
// Where the note on the course below leaves no room under the letter, the mark stands left of its
// letter, this many line pitches clear of it, its middle at the letter's.
constexpr double kRightHandBeside = 0.15;

// ---- Courses written as numbers (Italian, Spanish, Neapolitan) ----
constexpr int kFirstTwoDigitFret = ':';  // fret 10
constexpr int kLastTwoDigitFret = 'C';   // fret 19

// The text a course's character in a format is written as, without brackets or dashes: frets
// from the 10th as numbers, unless a lute-tablature font has a glyph for them; German codes from
// 128 as the letter under their stroke.
QString CourseText(int format, int character, bool luteFont);
constexpr int kFret11 = ';';
constexpr int kFret12 = '<';
constexpr int kDeadNote = 'X';
constexpr int kDash = '-';

} // namespace TabGlyphs
