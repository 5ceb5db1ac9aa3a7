#include "dialogs/page-layout/PageLayoutOptions.h"

#include "model/document/VelmaroDoc.h"
#include "model/files/StoredRanges.h"

namespace {
// For example, 125 stored with a factor of 100 is shown as 1.25.
float Shown(int stored, double factor) { return float(stored / factor); }
// Rounded to the nearest stored unit; the shown values are never negative.
int Stored(float shown, double factor) { return int(double(shown) * factor + 0.5); }
} // namespace

PageLayoutOptions PageLayoutOptions::FromDocument(const CVelmaroDoc& doc)
{
    PageLayoutOptions o;
    o.pageNumberString = doc.pageNumberString;
    o.footnoteText = doc.footnoteText;
    o.tablatureFont = doc.tablatureFont;
    o.titleFont = doc.titleFont;
    o.subtitleFont = doc.subtitleFont;
    o.barFont = doc.barFont;
    o.lyricsFont = doc.lyricsFont;
    // The document calls this font composerFont; FontsToDocument maps it back.
    o.notesFont = doc.composerFont;
    o.staffFont = doc.staffFont;
    o.gapBetweenSystems = Shown(doc.gapBetweenSystems, kTenthsPerCentimetre);
    o.gapStaffToLyrics = Shown(doc.gapStaffToLyrics, kTenthsPerMillimetre);
    o.gapTitleToStaff = Shown(doc.gapTitleToStaff, kHundredthsPerMillimetre);
    // Shown in the document's own unit, so neither direction converts it.
    o.gapTitleToSubtitle = doc.gapTitleToSubtitle;
    o.gapTextToFootnotes = Shown(doc.gapTextToFootnotes, kTenthsPerMillimetre);
    o.noteSpacing = doc.noteSpacing;
    o.systemsPerPage = doc.systemsPerPage;
    o.pageBlankPercent = doc.pageBlankPercent;
    o.notationFontSize = doc.notationFontSize;
    o.notesFontSize = doc.notesFontSize;
    o.firstPageNumber = doc.firstPageNumber;
    o.pageNumberSize = doc.pageNumberSize;
    o.pageNumberPosition = doc.pageNumberPosition;
    o.pageNumberOnTop = doc.pageNumberOnTop;
    o.breakStavesAtLastBar = doc.breakStavesAtLastBar;
    o.systemsAligned = doc.systemsAligned;
    o.footnoteFirstPageOnly = doc.footnoteFirstPageOnly;
    o.editorialLetters = doc.editorialLetters;
    o.editorialNotesAtEnd = doc.editorialNotesAtEnd;
    o.footnoteLeft = doc.footnoteLeft;
    o.equalSpacing = doc.equalSpacing;
    o.notationBold = doc.notationBold;
    o.tablatureColor = doc.tablatureColor;
    return o;
}

void PageLayoutOptions::ToDocument(CVelmaroDoc& doc) const
{
    doc.pageNumberString = pageNumberString;
    doc.footnoteText = footnoteText;
    FontsToDocument(doc);
    // Rounding matters since a float seldom holds a decimal exactly: 0.29 times 100 comes out just
    // below 29, and plain truncation would store 28.
    doc.gapBetweenSystems = Stored(gapBetweenSystems, kTenthsPerCentimetre);
    doc.gapStaffToLyrics = Stored(gapStaffToLyrics, kTenthsPerMillimetre);
    doc.gapTitleToStaff = Stored(gapTitleToStaff, kHundredthsPerMillimetre);
    doc.gapTitleToSubtitle = gapTitleToSubtitle;
    doc.gapTextToFootnotes = Stored(gapTextToFootnotes, kTenthsPerMillimetre);
    // A spacing out of range is stored as the document reads it back, so that it compares alike.
    doc.noteSpacing = StoredRanges::kNoteSpacing.Clamped(noteSpacing);
    doc.systemsPerPage = systemsPerPage;
    doc.pageBlankPercent = pageBlankPercent;
    doc.notesFontSize = notesFontSize;
    doc.firstPageNumber = firstPageNumber;
    doc.pageNumberSize = pageNumberSize;
    doc.pageNumberPosition = pageNumberPosition;
    doc.pageNumberOnTop = pageNumberOnTop;
    doc.breakStavesAtLastBar = breakStavesAtLastBar;
    doc.systemsAligned = systemsAligned;
    doc.footnoteFirstPageOnly = footnoteFirstPageOnly;
    doc.editorialLetters = editorialLetters;
    doc.editorialNotesAtEnd = editorialNotesAtEnd;
    doc.footnoteLeft = footnoteLeft;
    doc.equalSpacing = equalSpacing;
}

void PageLayoutOptions::FontsToDocument(CVelmaroDoc& doc) const
{
    doc.tablatureFont = tablatureFont;
    doc.titleFont = titleFont;
    doc.subtitleFont = subtitleFont;
    doc.barFont = barFont;
    doc.lyricsFont = lyricsFont;
    doc.composerFont = notesFont;
    doc.staffFont = staffFont;
    doc.notationFontSize = notationFontSize;
    doc.notationBold = notationBold;
    doc.tablatureColor = tablatureColor;
}

// Each end is clamped by itself. A tablature size of 10 gives 4 to 16, cut to what kNotationSize
// allows; a tablature size far outside the limits makes both ends meet at the nearer one.
StoredRange NotationSizeRange(int tablatureSize)
{
    const StoredRange sizes = StoredRanges::kNotationSize;
    return {sizes.Clamped(tablatureSize - PageLayoutOptions::kNotationSizeSpread),
            sizes.Clamped(tablatureSize + PageLayoutOptions::kNotationSizeSpread)};
}

// With a tablature size of 10, an entered 20 becomes 16, or less if kNotationSize ends earlier.
int ClampNotationSize(int notationSize, int tablatureSize)
{
    return NotationSizeRange(tablatureSize).Clamped(notationSize);
}
