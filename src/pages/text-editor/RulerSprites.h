// The ruler's marker pictures, drawn in the colours of a palette, with a transparent surround.
#pragma once

#include <QImage>

class QPalette;

namespace RulerSprites {

// The first-line indent, pointing down (9 x 8 pixels).
QImage FirstLine(const QPalette& palette);
// The left indent's upper part and the right indent, pointing up (9 x 8).
QImage Triangle(const QPalette& palette);
// The left indent's lower part, the box that moves both left indents (9 x 6).
QImage Box(const QPalette& palette);
// A tab stop (6 x 6).
QImage Tab(const QPalette& palette);

} // namespace RulerSprites
