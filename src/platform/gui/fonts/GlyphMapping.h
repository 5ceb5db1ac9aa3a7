// Stands in for the symbol-font character mapping of Windows: a music font draws single-byte code
// c with its character U+F000 + c; an ordinary font draws the code page 1252 character of c.
#pragma once

#include <QString>
#include <QStringView>

namespace GlyphMapping {

// The character that draws code (0 to 255) in a music font or in an ordinary font.
QChar CharacterForCode(int code, bool musicFont);

// Text as it is handed to Qt: in a music font every character that has a single-byte code
// (Latin-1, or code page 1252) becomes that code's character; ordinary fonts take text as it is.
QString CharactersFor(QStringView text, bool musicFont);

} // namespace GlyphMapping
