/*
 * Turns the document's font settings into ready fonts and passes them on to the bar drawing. Of
 * builds the whole set around the tablature height and stamps it with a key of the settings it
 * read. FitsDocument recomputes that key, so a holder can tell when to build again, and AddTo
 * copies faces, heights and colour into the drawing values.
 */
#include "pages/content/SystemFonts.h"

#include "model/document/DocumentStringIds.h"
#include "model/document/MusicFontCharset.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/LayoutFingerprint.h"
#include "platform/services/MulDiv.h"
#include "platform/strings/StringTable.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"

namespace {
constexpr int kBoldWeight = 700;
constexpr double kShrunkMusicFont = 1.2;

// A document setting that Of starts to read must be added here too, or changing it would leave old
// fonts in use.
quint64 FontsKey(const CVelmaroDoc& doc)
{
    Fingerprint key;
    key.Add(doc.tablatureFont);
    key.Add(doc.barFont);
    // Size and weight share one number, the lowest bit being bold: size 12 gives 24 plain and 25
    // bold.
    key.Add(quint64(quint32(doc.notationFontSize)) << 1 | (doc.notationBold ? 1 : 0));
    key.Add(MusicFontCharset());
    return key.Value();
}
} // namespace

SystemFonts SystemFonts::Of(const CVelmaroDoc& doc)
{
    SystemFonts fonts;
    const int tabPoints = PageUnits::PointsOrDefault(doc.tablatureFont.size);
    const int tabHeight = PageUnits::FontHeight(tabPoints);
    fonts.tablature = Font(FontDescription(doc.tablatureFont, tabHeight));
    fonts.luteTablature = IsLuteTablatureFont(fonts.tablature);
    fonts.musicFace.faceName = LoadString(IDS_STAFF_NOTATION_FONT);
    fonts.musicFace.weight = kMusicFontWeight;
    fonts.musicFace.charSet = MusicFontCharset();
    LogFont music = fonts.musicFace;
    music.height = tabHeight;
    fonts.music = Font(music);
    // The cast drops the fraction: a height of 100 becomes 83.
    music.height = int(tabHeight / kShrunkMusicFont);
    fonts.shrunkMusic = Font(music);
    LogFont staff = fonts.musicFace;
    // Scales by the ratio of the point sizes: notation at 10 points beside tablature at 20 gets
    // half of tabHeight.
    staff.height = MulDiv(tabHeight, PageUnits::PointsOrDefault(doc.notationFontSize), tabPoints);
    staff.weight = doc.notationBold ? kBoldWeight : kMusicFontWeight;
    fonts.staff = Font(staff);
    fonts.barNumbers = Font(FontDescription(doc.barFont, PageUnits::FontHeight(PageUnits::PointsOrDefault(doc.barFont.size))));
    fonts.m_key = FontsKey(doc);
    return fonts;
}

bool SystemFonts::FitsDocument(const CVelmaroDoc& doc) const { return m_key == FontsKey(doc); }

void SystemFonts::AddTo(BarDrawParams& p, const CVelmaroDoc& doc, ColorRef symbol) const
{
    p.tabFace = tablature.Description().faceName;
    p.tabFontHeight = tablature.Description().height;
    p.musicFont = music;
    p.stemHeight = StemHeight(music);
    p.luteTabFont = luteTablature;
    p.standardTabFace = LoadString(IDS_TABLATURE_FONT_FACE);
    p.staffFontFace = musicFace.faceName;
    p.TakeDocumentStyles(doc);
    // Set after the document's styles, so the caller's colour is the one that stays.
    p.penColour = symbol;
    p.musicCharSet = MusicFontCharset();
}
