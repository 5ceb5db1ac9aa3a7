// The keys that tablature note entry accepts on each line of each format, and how a key becomes
// the stored character of a position and back again.
#pragma once

#include <QtGlobal>

namespace TabKeys {
// The key value that stands for no character: only the flags are applied.
constexpr int kNoKey = -1;
constexpr int kBeam = '-';
constexpr int kBassGlyph = '/';

// Whether a format accepts a key on a screen line (-1 is accepted wherever a line is).
bool IsAccepted(int format, int line, int key);

// The fret of a digit ('0'..'9') or of a shifted digit (')' 10, '!' 11 .. '(' 19), or -1.
int DigitFret(int key);

// The character stored at a position for a key (non-German formats), or -1 when the key stores
// nothing ('-' and '/', which only change the bass form). Frets are stored as '0' + fret.
int StoredCharacter(int format, int position, int key);

// The character that a stored character shows in a format (non-German formats): the inverse of
// StoredCharacter. The flag word decides the French bass rows' course-number form.
quint8 ShownCharacter(int format, int position, quint8 stored, quint32 flags);
} // namespace TabKeys
