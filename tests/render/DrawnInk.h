// How high and how low the ink of a recorded drawing reaches: its texts by their glyphs' tight
// bounds, its lines by their ends.
#pragma once

#include "platform/gui/device-context/InkBoxes.h"
#include "platform/gui/fonts/DrawingFont.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <limits>

// The highest and the lowest y of ink (y grows upwards).
struct Ink {
    int top = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::max();
    void Add(int y)
    {
        top = std::max(top, y);
        bottom = std::min(bottom, y);
    }
    // A text whose glyphs' tight bounds (y growing downwards from where it is drawn) are `glyphs`.
    void Add(const DrawnText& t, const QRectF& glyphs)
    {
        Add(t.at.y() - int(glyphs.top()));
        Add(t.at.y() - int(glyphs.bottom()));
    }
};

inline QRectF GlyphBounds(const DrawnText& t)
{
    const Font font(t.font);
    QPainterPath outline;
    outline.addText(0, 0, font.QtFont(), font.Characters(t.text));
    return outline.boundingRect();
}

// The ink of one text; where it is drawn if it draws none.
inline Ink TextInk(const DrawnText& t)
{
    Ink ink;
    ink.Add(t, GlyphBounds(t));
    return ink;
}

// The ink of a drawing's texts and lines, without the lines `skip` picks; a text that draws no ink
// (a space) adds nothing.
inline Ink InkOf(const RecordingDeviceContext& dc, bool (*skip)(const DrawnLine&) = nullptr)
{
    Ink ink;
    for (const DrawnText& t : dc.Texts()) {
        const QRectF glyphs = GlyphBounds(t);
        if (!glyphs.isEmpty())
            ink.Add(t, glyphs);
    }
    for (const DrawnLine& line : dc.Lines()) {
        if (skip && skip(line))
            continue;
        ink.Add(line.from.y());
        ink.Add(line.to.y());
    }
    return ink;
}

// The box of a text's glyphs in logical units (y upwards), placed by the text's alignment: its
// baseline at the drawn point, its start, centre or end at the drawn x.
inline QRectF TextBox(const DrawnText& t) { return TextInkBox(t); }

// The box a line covers with its pen.
inline QRectF LineBox(const DrawnLine& line) { return LineInkBox(line); }

// Whether two boxes overlap or touch.
inline bool Touch(const QRectF& a, const QRectF& b)
{
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
           && b.top() <= a.bottom();
}
