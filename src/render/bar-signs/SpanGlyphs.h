// Glyphs and texts of spanning signs: tuplet numbers, the arc glyph, circled numbers, arpeggio
// segments and the barré texts "C I" to "C XIX".
#pragma once

#include <QString>

namespace SpanGlyphs {
// Glyphs of the staff-notation font.
constexpr int kTupletNumber = '\\';
constexpr int kArc = 'p';
constexpr int kCircle = 140;
constexpr int kArpeggio = 154;
constexpr int kArpeggioArrowDown = 155;
constexpr int kArpeggioArrowUp = 156;
// The arc glyph of fat slurs is turned a quarter (tenths of a degree) and drawn with the clip
// precision that lets a turned font turn.
constexpr int kQuarterTurn = 900;
constexpr quint8 kClipLhAngles = 16;

// The digit inside the circle of circled-number kinds 12 to 18: 0 to 6.
constexpr int CircledNumber(int kind) { return kind + 102; }

// Barré signs: the font and the text "C " with the fret in Roman numerals.
inline constexpr const char* kBarreFace = "Arial";
constexpr int kBarreWeight = 600;
QString BarreText(int kind);
} // namespace SpanGlyphs
