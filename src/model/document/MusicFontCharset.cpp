/*
 * Keeps one program-wide character set, which starts as the symbol set and changes only through
 * the setter.
 */
#include "model/document/MusicFontCharset.h"

namespace {
quint8 g_musicFontCharset = kSymbolCharset;
}

quint8 MusicFontCharset() { return g_musicFontCharset; }

void SetMusicFontCharset(quint8 charset) { g_musicFontCharset = charset; }
