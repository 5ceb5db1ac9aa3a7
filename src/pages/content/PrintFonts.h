// The seven fonts a print job (or the print preview) draws with, at the document's point sizes in
// the page's units, so that a size prints alike on every device. The view makes them when printing
// begins and frees them when it ends; while they exist the printing values are in force.
#pragma once

#include "platform/gui/fonts/DrawingFont.h"

class CVelmaroDoc;

struct PrintFonts {
    Font tablature;
    Font barNumbers;
    // The staff-notation face at the tablature size (rhythm signs over tablature).
    Font tablatureSizeStaff;
    Font staff;
    Font title;
    Font subtitle;
    Font composer;

    // `staffFont`: the staff-notation face as the view chose it; its height is replaced.
    static PrintFonts Of(const CVelmaroDoc& doc, const LogFont& staffFont);
};
