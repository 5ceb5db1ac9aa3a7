/*
 * Builds font descriptions by copying a document font's style fields and taking the height from
 * the caller, so print and edit zoom differ in height alone.
 */
#include "render/layout/LyricsFont.h"

#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "render/layout/PageUnits.h"

LogFont FontDescription(const DocumentFont& font, int height)
{
    LogFont lf;
    lf.height = height;
    lf.weight = font.weight;
    lf.italic = font.italic != 0;
    lf.underline = font.underline != 0;
    lf.strikeOut = font.strikeOut != 0;
    lf.charSet = font.charSet;
    lf.faceName = font.faceName;
    return lf;
}

LogFont LyricsFontAtPrintSize(const CVelmaroDoc& doc)
{
    return FontDescription(doc.lyricsFont, PageUnits::FontHeight(doc.lyricsFont.size));
}

LogFont LyricsFontAtEditZoom(const CVelmaroDoc& doc, int editFontHeight)
{
    // The divisor goes through PointsOrDefault first. Lyrics of 10 points beside tablature of 12,
    // at an edit height of 24, come to 10 * 24 / 12 = 20 points.
    const int tablatureSize = PageUnits::PointsOrDefault(doc.tablatureFont.size);
    return FontDescription(doc.lyricsFont,
                           PageUnits::FontHeight(MulDiv(doc.lyricsFont.size, editFontHeight, tablatureSize)));
}
