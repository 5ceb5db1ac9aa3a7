// The edit window's measures taken from the screen and the document: the screen's resolution, the
// edit fonts, the line pitches, the spacing unit, the system origin and the lyrics' spaces.
#include "view/CVelmaroView.h"

#include "model/document/DocumentStringIds.h"
#include "model/document/MusicFontCharset.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/StringTable.h"
#include "render/layout/LyricsFont.h"
#include "view/ViewProfile.h"
#include "view/drawing/ViewMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kScreenStepDivisor = 64;
constexpr double kCentimetresPerInch = 2.54;
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

} // namespace

// Takes the screen the view stands on, or else the primary one. With no screen at all, the earlier
// values stay.
void CVelmaroView::ReadScreenMetrics()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    LogPixelsX = qRound(screen->logicalDotsPerInchX());
    LogPixelsY = qRound(screen->logicalDotsPerInchY());
    const QSize pixels = screen->size();
    // A whole-number division: a screen 1920 pixels wide gives a step of 30.
    ScreenStep = pixels.width() / kScreenStepDivisor;
    // From the screen's size in whole centimetres, as the display reports it; a display that
    // reports none measures by its logical resolution.
    const QSizeF millimetres = screen->physicalSize();
    // Cutting to whole centimetres shifts the result a little: 527 mm become 52 cm, and 1920
    // pixels then give about 93.8 per inch instead of 92.5. Less than 10 mm gives 0, which selects
    // the logical resolution.
    const int centimetresX = int(millimetres.width()) / 10;
    const int centimetresY = int(millimetres.height()) / 10;
    ScreenDpiX = centimetresX > 0 ? float(pixels.width() / (centimetresX / kCentimetresPerInch)) : float(LogPixelsX);
    ScreenDpiY = centimetresY > 0 ? float(pixels.height() / (centimetresY / kCentimetresPerInch)) : float(LogPixelsY);
}

// Sets up the tablature and staff fonts of the edit window. Both get the one height worked out
// from EditFontHeight, so they zoom together. ComputeLinePitches reads that height and therefore
// has to run afterwards.
void CVelmaroView::BuildEditFonts()
{
    EditFont = FontDescription(Document->tablatureFont, Document->tablatureFont.height);
    Document->tablatureFont.FitHeightToSize();
    const int tablaturePoints = Document->tablatureFont.size;
    // The zoom kept in the profile is used, with the document's tablature size handed over as the
    // value to fall back on.
    EditFontHeight = ViewMetrics::StartingEditZoom(ViewProfile::Read(ViewProfile::kEditFontHeight, tablaturePoints),
                                                   tablaturePoints);
    EditFont.height = ViewMetrics::FontHeight(EditFontHeight);
    StaffFontName = LoadString(IDS_STAFF_NOTATION_FONT);
    TabFontFamily = LoadString(IDS_TABLATURE_FONT_FACE);
    // Starts from a fresh description, so nothing of an earlier document's staff font remains.
    StaffFont = LogFont();
    StaffFont.height = EditFont.height;
    StaffFont.weight = Document->notationBold ? kBoldWeight : kNormalWeight;
    StaffFont.charSet = MusicFontCharset();
    StaffFont.faceName = StaffFontName;
    for (DocumentFont* font : {&Document->titleFont, &Document->subtitleFont, &Document->barFont,
                               &Document->composerFont, &Document->staffFont})
        font->FitHeightToSize();
}

// Each pitch builds on the one before, so the order is fixed: the tablature pitch follows from the
// font, the staff pitch from the tablature pitch, and LinePitch from both. LinePitch holds for the
// current staff's kind and goes stale when a staff of another kind becomes current.
void CVelmaroView::ComputeLinePitches()
{
    TabLinePitch = ViewMetrics::TabLinePitch(EditFont.height);
    StaffLinePitch = ViewMetrics::StaffLinePitch(TabLinePitch, CurrentSection->mensStyle, MensuralStaffCount,
                                                 Document->notationFontSize, Document->tablatureFont.size);
    LinePitch = ViewMetrics::StaffPitch(CurrentSection->GetCurrentStaffKind(), CurrentSection->tabFormat,
                                        TabLinePitch, StaffLinePitch);
}

// Uses the line pitches, so it belongs after ComputeLinePitches.
void CVelmaroView::ComputeSpacingUnit()
{
    const SpacingUnit spacing = ViewMetrics::SectionSpacing(*CurrentSection, TabLinePitch, LinePitch,
                                                            Document->tablatureFont.size, Document->noteSpacing);
    ViewSpacingUnit.Base = spacing.base;
    ViewSpacingUnit.Unit = spacing.unit;
    // Outside page mode the current line takes over the new unit; in page mode its own unit is
    // left alone.
    if (CurrentPageLine && !PageMode)
        CurrentPageLine->SpacingUnit = spacing.unit;
}

void CVelmaroView::PlaceSystemOrigin()
{
    // The first staff decides the origin, and the kind asked for below is that of the current
    // staff. Staff 0 remains current afterwards.
    SetCurrentStaff(0);
    OriginX = ViewMetrics::SystemOriginX(IsEmbedded(), CurrentSection->staffGroups.size() > 0, TabLinePitch,
                                         StaffLinePitch);
    // An embedded view leaves less room above. With a tablature pitch of 10 and a staff distance
    // of 40, the origin is at 20 for staff notation and at 10 for tablature, while a normal view
    // has 30 + 20 = 50.
    if (IsEmbedded())
        OriginY = CurrentSection->GetCurrentStaffKind() == StaffAttributes::StaffNotation ? StaffDistance / 2
                                                                                          : TabLinePitch;
    else
        OriginY = 3 * TabLinePitch + StaffDistance / 2;
}

// Measures the width of one space twice, at the edit zoom and at print size. The first follows
// EditFontHeight, so it has to be measured again when the zoom changes.
void CVelmaroView::MeasureLyricsSpaces()
{
    LyricsSpaceWidthZoomed = Font(LyricsFontAtEditZoom(*Document, EditFontHeight)).Extent(u" ").cx;
    // Fitted before the print-size font is made from it.
    Document->lyricsFont.FitHeightToSize();
    LyricsSpaceWidth = Font(LyricsFontAtPrintSize(*Document)).Extent(u" ").cx;
}
