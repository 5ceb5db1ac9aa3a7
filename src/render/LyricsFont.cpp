#include "render/LyricsFont.h"

#include "model/VelmaroDoc.h"
#include "platform/MulDiv.h"

namespace {
// Logical units per inch and points per inch: a font of n points is MulDiv(n, 1000, 72) high.
constexpr int kUnitsPerInch = 1000;
constexpr int kPointsPerInch = 72;
// A tablature font size that is not positive (a damaged document) counts as this many points.
constexpr int kDefaultTablatureSize = 12;

int HeightOfPoints(int points) { return -MulDiv(points, kUnitsPerInch, kPointsPerInch); }
} // namespace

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
    return FontDescription(doc.lyricsFont, HeightOfPoints(doc.lyricsFont.size));
}

LogFont LyricsFontAtEditZoom(const CVelmaroDoc& doc, int editFontHeight)
{
    const int tablatureSize = doc.tablatureFont.size > 0 ? doc.tablatureFont.size : kDefaultTablatureSize;
    return FontDescription(doc.lyricsFont,
                           HeightOfPoints(MulDiv(doc.lyricsFont.size, editFontHeight, tablatureSize)));
}
