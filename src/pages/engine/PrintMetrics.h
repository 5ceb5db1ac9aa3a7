// The sizes the pages are laid out with on the printer, from the document's fonts and settings:
// the tablature line pitch, each section's spacing unit and the room kept free at a page's foot.
#pragma once

class CVelmaroDoc;

struct PrintPitch {
    // Between tablature lines, negative (downwards).
    int tabPitch = 0;
    // The tablature font is one of the program's lute-tablature fonts: its pitch is its ascent.
    bool luteTablatureFont = false;
};

// 0.7 x the tablature font size x 1000 / 72, or the ascent of the tablature font at that size
// when it is a lute-tablature font. A size that is not positive counts as 12 points.
PrintPitch ComputePrintPitch(const CVelmaroDoc& doc);

// A section's spacing unit on the printer: the note spacing (percent) x the horizontal step
// (hundredths of a millimetre) / 100 / 2.54, truncated; at least 1, so that no width divides by 0.
int PrintSpacingUnit(int noteSpacingPercent, int horizontalStep);

// The room at the foot of each page for the page footnote (the notes font size) and for page
// numbers printed at the foot (the page-number size), whichever is larger; 0 without either.
int FootReserve(const CVelmaroDoc& doc);

// The room at the top of each page below page numbers printed on top (the page-number size), so
// that what the page holds starts below the number's line; 0 when no number stands on top.
int HeadReserve(const CVelmaroDoc& doc);

// The line unit: the tablature font size x 700 / 72.
int LineUnit(const CVelmaroDoc& doc);

// The tablature font size in points; one that is not positive counts as 12.
int TablaturePoints(const CVelmaroDoc& doc);
