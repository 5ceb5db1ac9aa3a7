/*
 * Brings a document into the state of a new, empty one. The constructor takes only the paper from
 * the printer and the tablature colour from the profile; OnNewDocument does the rest, in a fixed
 * order: drop the old contents, reset the settings, add a first section, read the fonts. The fonts
 * come from a table that pairs each font member with its profile entries and defaults.
 */
#include "model/VelmaroDoc.h"

#include "model/DocumentStringIds.h"
#include "model/MusicFontCharset.h"
#include "model/Piece.h"
#include "model/ProfileSections.h"
#include "platform/PrinterSettings.h"
#include "platform/Profile.h"
#include "platform/StringTable.h"

namespace {
const QString kTablatureColorEntry = QStringLiteral("TablatureColor");
const QString kTablatureWeightEntry = QStringLiteral("TabFontWeight");
const QString kNotationSizeEntry = QStringLiteral("NoteFontPH");
constexpr int kDefaultTablatureWeight = 400;
constexpr int kDefaultNotationSize = 12;
const QString kNewPageNumberString = QStringLiteral("-#-");

// A font of a new document: its face and size values in the profile's "Defaults".
struct ProfileFont {
    DocumentFont CVelmaroDoc::*font;
    const char* faceEntry;
    int defaultFaceId;
    const char* sizeEntry;
    int defaultSize;
};

// One loop in ReadFontsFromProfile serves all these fonts through the member pointer. The last
// column is the size in points used when the profile has no entry.
const ProfileFont kProfileFonts[] = {
    {&CVelmaroDoc::titleFont, "TitleFontName", IDS_TEXT_FONT_FACE, "TitleFontPH", 24},
    {&CVelmaroDoc::subtitleFont, "SubTitleFontName", IDS_TEXT_FONT_FACE, "SubTitleFontPH", 16},
    {&CVelmaroDoc::composerFont, "ComposerFontName", IDS_TEXT_FONT_FACE, "ComposerFontPH", 14},
    {&CVelmaroDoc::lyricsFont, "LyricsFontName", IDS_TEXT_FONT_FACE, "LyricsFontPH", 12},
    {&CVelmaroDoc::staffFont, "StaffFontName", IDS_TEXT_FONT_FACE, "StaffFontPH", 14},
    {&CVelmaroDoc::barFont, "BarFontName", IDS_BAR_FONT_FACE, "BarFontPH", 8},
    {&CVelmaroDoc::tablatureFont, "TabFontName", IDS_TABLATURE_FONT_FACE, "TabFontPH", 12},
};
} // namespace

CVelmaroDoc::CVelmaroDoc()
{
    const PrinterSettings& printer = ApplicationPrinter();
    paperSize = printer.paperSize;
    paperWidth = printer.paperWidth;
    paperLength = printer.paperLength;
    tablatureColor = quint32(Profile::Instance().GetInt(ProfileSection::kSettings, kTablatureColorEntry,
                                                        int(kDefaultTablatureColor)));
}

CVelmaroDoc::~CVelmaroDoc() = default;

// SetNewDocumentSettings blanks every font, so ReadFontsFromProfile must come after it. When
// AddSection fails, the old contents are already gone and the fonts stay blank.
bool CVelmaroDoc::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(false);
    SetPathName(QString());
    SetNewDocumentSettings();
    if (!AddSection())
        return false;
    ReadFontsFromProfile();
    return true;
}

// Resets members one by one, so a new document setting needs a line here or it keeps the value of
// the previous document.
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
    // Each list restarts with one empty entry, not with none.
    for (CheckedArray<QString>* chapters : {&prefaceChapters, &prefaceTitles, &postscriptChapters, &postscriptTitles})
        *chapters = {QString()};
    toc = TocSettings();
    blankPageAfterCover = 1;
    for (DocumentFont* font : {&titleFont, &subtitleFont, &composerFont, &tablatureFont, &lyricsFont, &barFont, &staffFont})
        *font = DocumentFont();
    alternativeLetters.fill(0);
}

// Fills in face and size only; the other font members keep the zeros of the reset, except the
// weight and character set of the tablature font. The notation font has just a size and so stands
// outside the table.
void CVelmaroDoc::ReadFontsFromProfile()
{
    const Profile& profile = Profile::Instance();
    for (const ProfileFont& entry : kProfileFonts) {
        DocumentFont& font = this->*entry.font;
        // SetFaceName cuts a longer profile value to 31 characters, which leaves room for the
        // terminating zero.
        font.SetFaceName(profile.GetString(ProfileSection::kDefaults, QLatin1String(entry.faceEntry),
                                           LoadString(entry.defaultFaceId)));
        font.size = profile.GetInt(ProfileSection::kDefaults, QLatin1String(entry.sizeEntry), entry.defaultSize);
    }
    tablatureFont.weight = profile.GetInt(ProfileSection::kDefaults, kTablatureWeightEntry, kDefaultTablatureWeight);
    tablatureFont.charSet = MusicFontCharset();
    notationFontSize = profile.GetInt(ProfileSection::kDefaults, kNotationSizeEntry, kDefaultNotationSize);
}
