// Glyph codes of staff-notation columns in the staff-notation music font and the figure font, by
// staff style (the section's MensStyle, 1 to 3): note heads with their stems and flags, rests,
// accidentals, marks above a column, ornaments and fingerings; and the bits of the staff flag
// words that only the drawing reads.
#pragma once

#include <QtGlobal>
#include <string_view>

namespace StaffGlyphs {

constexpr int kFirstStyle = 1;
constexpr int kLastStyle = 3;
constexpr bool IsStyle(int style) { return style >= kFirstStyle && style <= kLastStyle; }

// Rhythm signs of staff columns: '/' (longa, index 0) and '0' to '7' (index 1 to 8), each step
// halving the duration; signs from '4' on carry beams, one more per step (counted from '3').
constexpr quint8 kLongaSign = '/';
constexpr quint8 kBreveSign = '0';
constexpr quint8 kWholeSign = '1';
constexpr quint8 kHalfSign = '2';
constexpr quint8 kQuarterSign = '3';
constexpr quint8 kFirstBeamedSign = '4';
constexpr int kRhythmIndices = 9;
constexpr int RhythmIndex(int sign) { return sign - kLongaSign; }

// A note head and the stem glyph drawn over it at the same point (0: none).
struct HeadGlyphs {
    int head = 0;
    int stem = 0;
};
HeadGlyphs Head(int style, int rhythmIndex, bool stemUp);
// The white head of a style-2 half note with its stem down beside a second.
constexpr int kSecondHalfHead = 152;
// The rest of rhythm index 2 to 8; 0 for the others ('/' and '0' are drawn blocks).
int Rest(int style, int rhythmIndex);
// The ink of a glyph of the staff-notation font about its baseline, in ems: how far it reaches
// above the baseline and below it.
struct BaselineInk {
    double above = 0;
    double below = 0;
};
// Of a rest glyph; nothing for the blocks.
BaselineInk RestInkOf(int style, int rhythmIndex);
// How far the accidental glyphs of a style reach about their baseline, in ems: the most any of
// them does above it and below it.
BaselineInk AccidentalsInkOf(int style);
// The block of a longa or breve rest stands from the second line to the third, in steps under the
// top line, wherever its rest is stored.
constexpr int kRestBlockTopStep = 2;
constexpr int kRestBlockBottomStep = 4;
// A bar whose only column is a rest: style 3 draws a whole rest hanging from the second line for it
// (note code 8 under clef 1).
constexpr int kWholeBarRestStyle = 3;
constexpr int kWholeBarRestCode = 8;
constexpr int kWholeBarRestClef = 1;
// The whole-bar rest's mark stands one step over the staff.
constexpr int kWholeBarRestMarkStep = -1;
// The glyph whose text extent is the width of the style's black head (styles 2 and 3).
int BlackHead(int style);
// The plain stem whose black-box width sets the pen of drawn stems.
int PlainStem(int style);

enum class Accidental { None, Flat, Sharp, Natural, DoubleSharp, DoubleFlat };
// The glyph of an accidental; a double flat is two flat glyphs.
int AccidentalGlyph(int style, Accidental accidental);

constexpr int kDot = '/';
constexpr int kOpenBracket = '[';
constexpr int kCloseBracket = ']';
// Brackets around an editorial accidental.
constexpr int kEditorialOpen = 157;
constexpr int kEditorialClose = 158;

// The mark above a column for its rhythm word (signum, segno, coda or fermata); 0 none. A
// whole-bar rest always takes the fermata of styles 2 and 3.
int ColumnMark(quint32 rhythmWord, int style, bool wholeBarRest);

// How a note's ornament is placed.
enum class OrnamentPlace {
    None,
    BeyondStem,   // 2.5 steps beyond the stem's end or the top note
    Dynamics,     // above the staff, or beyond the stem's end
    BySide,       // a fixed distance above or below the note, by the stem side
    AtTopNote,    // tremolo strokes on the top note
};
struct Ornament {
    std::string_view glyphs;
    OrnamentPlace place = OrnamentPlace::None;
    double above = 0;        // BySide: steps above the note
    double below = 0;        // BySide: steps below the note
    bool lineRule = false;   // BySide: one step further when the reference step is on a line
};
Ornament OrnamentOf(int sign, bool stemUp);

// Right-hand finger letters 1 to 4 (drawn in a text font) and left-hand fingering glyphs 1 to 6;
// 0 where a value has no sign.
char RightHandFinger(int value);
int LeftHandFingering(int value);

// Figure font: the accidental characters a figure can hold, and the offsets of the forms of
// styles 1 and 2 above the style-3 characters.
constexpr int kFigureFirstAccidental = 61;
constexpr int kFigureLastAccidental = 64;
// The sharp of the figures, and "#", which figure texts written elsewhere hold for it.
constexpr int kFigureSharp = 61;
constexpr int kWrittenFigureSharp = '#';
constexpr int kFigureStyleOffset = 17;
int FigureRaise(int style);

// Bits of staff flag words read only by the drawing.
namespace Bits {
constexpr quint32 HeadShiftRight = 0x200000;   // with y upwards, the head moves right...
constexpr quint32 HeadShiftLeft = 0x400000;    // ...or left of the stem
constexpr quint32 ColumnMarks = 0xC00;         // signum, segno, coda above the column
constexpr quint32 AnyColumnMark = 0xD00;       // those or the fermata (NoteFlags::CMark)
constexpr quint32 OrnamentOnStemSide = 0x40000000;
constexpr quint32 AnySign = 0x3F0F8000;        // sign number or fingering: DrawNoteSigns has work
constexpr int SignShift = 15;
constexpr int LeftFingeringShift = 24;
constexpr int RightFingerShift = 27;
} // namespace Bits

// The sign number of a note word: 1 grace note, 2 to 23 ornaments, 25 editorial accidental.
constexpr int kGraceSign = 1;
constexpr int kEditorialSign = 25;
int SignNumber(quint32 word);

} // namespace StaffGlyphs
