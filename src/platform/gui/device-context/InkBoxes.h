// Where the ink of a recorded drawing lies: the outlines and boxes of its texts' glyphs and the
// boxes of its lines, in logical units with y growing upwards, for the drawings that find room
// among what is drawn and for the checks of drawn pages.
#pragma once

#include <QPainterPath>
#include <QRectF>

struct DrawnLine;
struct DrawnText;

// The box of a text's glyphs by their outlines, placed by the text's alignment: its baseline
// at the drawn point, its start, centre or end at the drawn x. Empty for a text without ink.
QRectF TextInkBox(const DrawnText& text);
// The box a line covers with its pen.
QRectF LineInkBox(const DrawnLine& line);
// The outlines of a text's glyphs as a surface draws them: placed by the text's alignment (its start,
// centre or end at the drawn x; its top, baseline or bottom at the drawn y) and turned by the
// font's escapement.
QPainterPath TextOutline(const DrawnText& text);
