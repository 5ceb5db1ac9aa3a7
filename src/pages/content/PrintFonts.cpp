/*
 * Builds the fonts of a print job from the document's faces and sizes and the given staff-notation
 * face, turning each point size into a height in page units.
 */
#include "pages/content/PrintFonts.h"

#include "model/document/VelmaroDoc.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"

namespace {
constexpr int kBoldWeight = 700;

Font DocumentFontAtItsSize(const DocumentFont& font)
{
    return Font(FontDescription(font, PageUnits::FontHeight(PageUnits::PointsOrDefault(font.size))));
}

Font StaffFontAt(LogFont face, int points)
{
    face.height = PageUnits::FontHeight(PageUnits::PointsOrDefault(points));
    return Font(face);
}
} // namespace

PrintFonts PrintFonts::Of(const CVelmaroDoc& doc, const LogFont& staffFont)
{
    // A copy, so that bold reaches only the notation-size font; the tablature-size one below keeps
    // the given weight.
    LogFont staffFace = staffFont;
    if (doc.notationBold)
        staffFace.weight = kBoldWeight;
    // The order must follow the struct's fields: all are Font, so a swap would compile.
    return {DocumentFontAtItsSize(doc.tablatureFont),
            DocumentFontAtItsSize(doc.barFont),
            StaffFontAt(staffFont, doc.tablatureFont.size),
            StaffFontAt(staffFace, doc.notationFontSize),
            DocumentFontAtItsSize(doc.titleFont),
            DocumentFontAtItsSize(doc.subtitleFont),
            DocumentFontAtItsSize(doc.composerFont)};
}
