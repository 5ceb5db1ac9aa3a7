// The values of the Page & Layout Options sheet, in the units the sheet shows them: the opener
// takes them from the document, the sheet edits them, and applying them writes them back.
#pragma once

#include "model/document/DocumentFont.h"
#include "model/files/StoredRanges.h"

#include <QString>
#include <QtGlobal>

class CVelmaroDoc;

struct PageLayoutOptions {
    // How far, in points, the staff-notation size may lie from the tablature size.
    static constexpr int kNotationSizeSpread = 6;
    // Document units per unit shown: tenths of a millimetre per centimetre or per millimetre, and
    // hundredths of a millimetre per millimetre.
    static constexpr double kTenthsPerCentimetre = 100.0;
    static constexpr double kTenthsPerMillimetre = 10.0;
    static constexpr double kHundredthsPerMillimetre = 100.0;

    // "#" stands for the number.
    QString pageNumberString;
    QString footnoteText;
    // Each font carries its size in points; the heights are in thousandths of an inch.
    DocumentFont tablatureFont;
    DocumentFont titleFont;
    DocumentFont subtitleFont;
    DocumentFont barFont;
    DocumentFont lyricsFont;
    // The font of the third heading line and of the editorial notes.
    DocumentFont notesFont;
    DocumentFont staffFont;
    // Centimetres, 0 to 10.
    float gapBetweenSystems = 0;
    // Millimetres, 0 to 10.
    float gapStaffToLyrics = 0;
    // Millimetres, 0 to 50.
    float gapTitleToStaff = 0;
    // Tenths of a millimetre, 0 to 200.
    quint8 gapTitleToSubtitle = 0;
    // Millimetres, 0 to 30.
    float gapTextToFootnotes = 0;
    // Percent, 1 to 200.
    int noteSpacing = 0;
    // 0 to 16; 0 = not fixed.
    int systemsPerPage = 0;
    // 0 to 50.
    int pageBlankPercent = 0;
    // Points.
    int notationFontSize = 0;
    // Points, 6 to 18: the editorial notes.
    int notesFontSize = 0;
    int firstPageNumber = 0;
    // Points, 6 to 18.
    int pageNumberSize = 0;
    // -1 left, 0 centred, 1 right.
    int pageNumberPosition = 0;
    int pageNumberOnTop = 0;
    int breakStavesAtLastBar = 0;
    int systemsAligned = 0;
    int footnoteFirstPageOnly = 0;
    int editorialLetters = 0;
    int editorialNotesAtEnd = 0;
    // 1 left, 0 right.
    int footnoteLeft = 0;
    int equalSpacing = 0;
    int notationBold = 0;
    // A colour value with red in the low byte.
    quint32 tablatureColor = 0;

    // The document's values in the sheet's units.
    static PageLayoutOptions FromDocument(const CVelmaroDoc& doc);
    // Writes the values into the document in its units, each distance rounded to the nearest unit.
    void ToDocument(CVelmaroDoc& doc) const;
    // Writes the values of the Fonts page alone: the seven fonts, the staff-notation size and
    // weight and the tablature colour.
    void FontsToDocument(CVelmaroDoc& doc) const;

    bool operator==(const PageLayoutOptions&) const = default;
};

// The staff-notation sizes that the sheet takes beside a tablature size: within kNotationSizeSpread
// points of it, as far as StoredRanges::kNotationSize reaches.
StoredRange NotationSizeRange(int tablatureSize);
// The staff-notation size that the sheet stores for the size entered: the nearest of that range.
int ClampNotationSize(int notationSize, int tablatureSize);
