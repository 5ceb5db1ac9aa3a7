// The drawing values every surface (edit window, pages, selection picture) hands to the drawing
// methods of a bar, and the font conventions those methods share.
#pragma once

#include "platform/services/ColorRef.h"
#include "platform/gui/device-context/DeviceContext.h"

#include <QString>
#include <array>
#include <vector>

class CBar;
class CPiece;
class CVelmaroDoc;
class DrawnFingerings;
struct DrawnOrnament;
class HeldSigns;

// Face names that choose glyph variants; compared exactly.
inline constexpr QStringView kFaceLumastrel = u"Velmaro Lumastrel";
inline constexpr QStringView kFaceTobri = u"Velmaro Tobri";
inline constexpr QStringView kFaceQuenzel = u"Velmaro Quenzel";
inline constexpr QStringView kFaceMorvale = u"Velmaro Morvale";

// Music signs are glyphs centred on x and standing on y.
inline constexpr int kGlyphAlign = TextAlign::Baseline | TextAlign::Center;
// Weight of every music font.
inline constexpr int kMusicFontWeight = 400;
// The glyph of the music font whose height is the unit of drawn stems and beams.
inline constexpr int kStemHeightGlyph = 185;

// Floating-point results become coordinates by truncation towards zero.
constexpr int Trunc(double v) { return int(v); }

// Coordinates are logical units (thousandths of an inch, y upwards): pitches are negative. The
// origin x and y of a column or bar are the methods' own arguments, since they change from call
// to call; everything here holds for a whole staff or drawing.
struct BarDrawParams {
    float spacingUnit = 0;       // logical units per 1.0 of column width
    int linePitch = 0;           // between adjacent lines of the staff being drawn
    int tabPitch = 0;            // line pitch of tablature staves
    int staffPitch = 0;          // line pitch of staff-notation staves, even
    int tabFormat = 0;           // the section's TabFormat: format in bits 0-2, German variant in 3-4
    int rhythmStyle = 1;         // the section's TabStyle, 1 to 8
    int staffStyle = 1;          // the section's MensStyle, 1 to 3
    bool customStems = false;    // the section's custom stem style for tablature rhythm signs
    bool fermataOverSign = false;
    bool lettersOnSpaces = false;
    int rhythmicRelation = 0;    // 0 or 1, added to rhythm values in some styles
    QString tabFace;             // face of the document's tablature font
    int tabFontHeight = 0;       // lfHeight of the tablature font as drawn (negative)
    Font musicFont;              // for rhythm glyphs and signs, made by the caller
    int stemHeight = 0;          // text-extent height of kStemHeightGlyph in the music font
    bool luteTabFont = false;    // the tablature font has the extended rhythm glyphs 241 to 255
    bool rhythmLineLowered = false;
    int staffLineVariant = 0;    // the staff's StaffLinesOption
    QString standardTabFace;     // "Velmaro Lumastrel"
    QString staffFontFace;       // "Pelagrino"
    std::array<bool, 7> alternativeLetters{};  // alternative shapes of French letters
    ColorRef tabColour = kBlack; // notes flagged as coloured
    ColorRef penColour = kBlack; // lines drawn in tablature columns
    uint8_t musicCharSet = 0;    // lfCharSet of every music font
    // Where the fingering marks with a place of their own were drawn, when the surface asks.
    DrawnFingerings* drawnFingerings = nullptr;
    // The tablature ornaments drawn, each with its note's character, when the surface asks.
    std::vector<DrawnOrnament>* drawnOrnaments = nullptr;
    // Staff notation: the signs over and under the columns wait here for their places, when the
    // surface draws whole measures.
    HeldSigns* heldSigns = nullptr;

    // The section's styles: tablature format, rhythm and staff-notation styles, stems, fermatas,
    // letters on the spaces and the rhythmic relation.
    void TakeSectionStyles(const CPiece& section);
    // The document's alternative letters and tablature colour.
    void TakeDocumentStyles(const CVelmaroDoc& doc);
    // The description of a music font: face, height, normal weight and the music character set.
    LogFont MusicFontDescription(const QString& face, int height) const;
    // The staff-notation face of a bar: its own staff font when it names one, else staffFontFace.
    QString StaffFaceOf(const CBar& bar) const;
};

// Whether a tablature font has the extended rhythm glyphs, by its outline face name.
bool IsLuteTablatureFont(const Font& tabFont);
// The stem height unit of a music font: the height of its kStemHeightGlyph's text extent.
int StemHeight(const Font& musicFont);
