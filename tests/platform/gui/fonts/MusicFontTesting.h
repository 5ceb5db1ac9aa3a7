// Reads the embedded music fonts in font units for the font tests.
#pragma once

#include "platform/gui/fonts/MusicFonts.h"

#include <QPainterPath>
#include <QRawFont>
#include <gtest/gtest.h>

namespace MusicFontTesting {

// The fonts have 1000 units per em, so a raw font of 1000 pixels measures in units.
constexpr qreal kUnitsPerEm = 1000;
// Outlines are rounded to whole units and curves approximated within one unit.
constexpr qreal kTolerance = 2;

inline QRawFont RawFont(const QString& family)
{
    return QRawFont(MusicFonts::FontData(family), kUnitsPerEm, QFont::PreferNoHinting);
}

struct Glyph
{
    qreal advance = 0;
    QPainterPath path;  // y grows upwards, as in the font: a rectangle's bottom() is its highest y

    QRectF Ink() const { return path.boundingRect(); }
    // The ink between two heights, e.g. the stem of a rhythm sign just above the baseline.
    QRectF InkBetween(qreal low, qreal high) const
    {
        QPainterPath band;
        band.addRect(QRectF(-10 * kUnitsPerEm, low, 20 * kUnitsPerEm, high - low));
        return path.intersected(band).boundingRect();
    }
};

inline Glyph GlyphOf(const QString& family, quint8 code)
{
    const QRawFont font = RawFont(family);
    const QList<quint32> indexes = font.glyphIndexesForString(QString(MusicFonts::GlyphChar(code)));
    Glyph glyph;
    if (indexes.size() != 1 || indexes[0] == 0) {
        ADD_FAILURE() << family.toStdString() << " has no glyph for code " << int(code);
        return glyph;
    }
    glyph.advance = font.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics)[0].x();
    glyph.path = QTransform::fromScale(1, -1).map(font.pathForGlyph(indexes[0]));
    return glyph;
}

}  // namespace MusicFontTesting
