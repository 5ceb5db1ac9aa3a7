// Where the ink of a recorded drawing lies: the boxes of its texts' glyphs and of its lines, in
// logical units with y growing upwards, for the drawings that find room among what is drawn.
#pragma once

#include <QRectF>

struct DrawnLine;
struct DrawnText;

// The box of a text's glyphs by their outlines, placed by the text's alignment: its baseline
// at the drawn point, its start, centre or end at the drawn x. Empty for a text without ink.
QRectF TextInkBox(const DrawnText& text);
// The box a line covers with its pen.
QRectF LineInkBox(const DrawnLine& line);
