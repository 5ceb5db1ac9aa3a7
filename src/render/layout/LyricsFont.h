// The document's lyrics font at the size the pages print it and at the edit window's zoom.
#pragma once

#include "platform/gui/fonts/DrawingFont.h"

class CVelmaroDoc;
struct DocumentFont;

// The description of a document font at a height in logical units.
LogFont FontDescription(const DocumentFont& font, int height);

// The lyrics font at its own point size.
LogFont LyricsFontAtPrintSize(const CVelmaroDoc& doc);
// The lyrics font scaled as the edit window scales the tablature font: its size times the edit
// font height over the tablature font size.
LogFont LyricsFontAtEditZoom(const CVelmaroDoc& doc, int editFontHeight);
