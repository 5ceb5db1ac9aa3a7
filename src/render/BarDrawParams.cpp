/*
 * Fills the shared drawing values from a section and a document, and answers questions about
 * fonts. The two Take methods write separate fields, so their order is free.
 */
#include "render/BarDrawParams.h"

#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/fonts/MusicFonts.h"

void BarDrawParams::TakeSectionStyles(const CPiece& section)
{
    tabFormat = section.tabFormat;
    rhythmStyle = section.tabStyle;
    staffStyle = section.mensStyle;
    customStems = section.customStemStyle != 0;
    fermataOverSign = section.fermataOverRhythm != 0;
    lettersOnSpaces = section.lettersOnSpaces != 0;
    rhythmicRelation = section.rhythmicRelation;
}

void BarDrawParams::TakeDocumentStyles(const CVelmaroDoc& doc)
{
    // The destination's size sets the count, so the document must hold at least 7 flags.
    for (size_t i = 0; i < alternativeLetters.size(); ++i)
        alternativeLetters[i] = doc.alternativeLetters[i] != 0;
    tabColour = ColorRef(doc.tablatureColor);
}

LogFont BarDrawParams::MusicFontDescription(const QString& face, int height) const
{
    LogFont lf;
    lf.faceName = face;
    lf.height = height;
    lf.weight = kMusicFontWeight;
    lf.charSet = musicCharSet;
    return lf;
}

QString BarDrawParams::StaffFaceOf(const CBar& bar) const
{
    return bar.StaffFontName().isEmpty() ? staffFontFace : bar.StaffFontName();
}

bool IsLuteTablatureFont(const Font& tabFont)
{
    // The mark may stand anywhere in the outline face name.
    return tabFont.OutlineFaceName().contains(QLatin1String(MusicFonts::kLuteTablatureMark));
}

int StemHeight(const Font& musicFont)
{
    // Measures a one-character text, glyph code 185, whose extent height becomes the unit.
    const QChar glyph{char16_t(kStemHeightGlyph)};
    return musicFont.Extent(QStringView(&glyph, 1)).cy;
}
