// The character set that every music font of the program gets: the symbol character set until
// the application's start-up check finds the staff-notation font installed, then the ANSI one.
#pragma once

#include <QtGlobal>

inline constexpr quint8 kAnsiCharset = 0;
inline constexpr quint8 kSymbolCharset = 2;

quint8 MusicFontCharset();
void SetMusicFontCharset(quint8 charset);
