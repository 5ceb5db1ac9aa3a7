// Where the ink of a text drawn centred on its baseline lies, measured from the font's outlines, so
// that signs can keep clear of each other before they are drawn. Glyphs that draw beside their
// point (no advance of their own) are measured as drawn.
#pragma once

#include <QPoint>
#include <QRectF>
#include <QString>

class Font;

// The box of a text's ink drawn centred on at.x() on baseline at.y(), in logical units; pitch is a
// line pitch of the drawing, whose sign says which way y grows (negative: upwards). Empty for a text
// without ink.
QRectF GlyphInk(const Font& font, const QString& text, QPoint at, int pitch);
