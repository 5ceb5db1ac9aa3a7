/*
 * Sets up a document in two stages: the constructor takes paper and tablature colour from the
 * environment, and OnNewDocument resets contents, settings and fonts around one new section.
 * SetNewDocumentSettings does not touch the constructor's values. The fonts it blanks are filled
 * afterwards from the profile.
 */
#include "model/document/VelmaroDoc.h"

#include "model/document/DocumentDefaults.h"
#include "model/document/MusicFontCharset.h"
#include "model/sections/Piece.h"
#include "platform/services/PrinterSettings.h"

namespace {
const QString kNewPageNumberString = QStringLiteral("-#-");
} // namespace

CVelmaroDoc::CVelmaroDoc()
{
    const PrinterSettings& printer = ApplicationPrinter();
    paperSize = printer.paperSize;
    paperWidth = printer.paperWidth;
    paperLength = printer.paperLength;
    tablatureColor = TablatureColourDefault::Read();
}

// Defined here because m_sections owns CPiece objects, which the header merely forward-declares;
// destroying them needs the complete type.
CVelmaroDoc::~CVelmaroDoc() = default;

bool CVelmaroDoc::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(false);
    SetPathName(QString());
    SetNewDocumentSettings();
    // A failure here leaves the document emptied, with the new settings but blank fonts and
    // unsettled sections.
    if (!AddSection())
        return false;
    ReadFontsFromProfile();
    SettleSections();
    return true;
}

void CVelmaroDoc::SetModifiedFlag(bool modified) { m_modified = modified; }

void CVelmaroDoc::SetNewDocumentSettings()
{
    version = kCurrentVersion;
    topMargin = bottomMargin = rightMargin = leftMargin = kUnsetMargin;
    gapBetweenSystems = 0;
    noteSpacing = kNewNoteSpacing;
    firstPageNumber = 0;
    footnoteFirstPageOnly = 0;
    titleAlignment = kNewTitleAlignment;
    gapTitleToSubtitle = 0;
    footnoteLeft = 1;
    mirroredMargins = breakStavesAtLastBar = systemsAligned = 0;
    pageNumberPosition = 0;
    pageNumberOnTop = 0;
    pageNumberSize = kNewPageNumberSize;
    gapStaffToLyrics = kNewGapStaffToLyrics;
    gapTextToFootnotes = kNewGapTextToFootnotes;
    notesFontSize = kNewNotesFontSize;
    pageNumberString = kNewPageNumberString;
    footnoteText.clear();
    horizontalScale = verticalScale = 1.0f;
    coverText.clear();
    contentsHeader.clear();
    // Each list is replaced by one empty string, so chapters and titles stay equal in length and
    // are not empty.
    for (CheckedArray<QString>* chapters : {&prefaceChapters, &prefaceTitles, &postscriptChapters, &postscriptTitles})
        *chapters = {QString()};
    toc = TocSettings();
    blankPageAfterCover = 1;
    for (DocumentFont* font : {&titleFont, &subtitleFont, &composerFont, &tablatureFont, &lyricsFont, &barFont, &staffFont})
        *font = DocumentFont();
    alternativeLetters.fill(0);
}

// Also sets the notation size and weight, which SetNewDocumentSettings leaves unchanged.
void CVelmaroDoc::ReadFontsFromProfile()
{
    const FontDefaults defaults = FontDefaults::Read();
    titleFont = defaults.title;
    subtitleFont = defaults.subtitle;
    composerFont = defaults.composer;
    tablatureFont = defaults.tablature;
    lyricsFont = defaults.lyrics;
    barFont = defaults.bar;
    staffFont = defaults.staff;
    // Must follow the copy of defaults.tablature, which would otherwise overwrite this character
    // set with the profile's.
    tablatureFont.charSet = MusicFontCharset();
    notationFontSize = defaults.notationSize;
    notationBold = defaults.notationBold;
}
