// The profile values from which new documents take their fonts (under "Defaults") and their
// tablature colour (under "Settings v3.0"). The document reads them; the page and layout options
// write them.
#pragma once

#include "model/document/DocumentFont.h"

#include <QtGlobal>

// The fonts of a new document: of each text font the face name and the size in points, of the
// tablature font also the weight, and the size and boldness of the staff-notation font.
struct FontDefaults {
    DocumentFont title;
    DocumentFont subtitle;
    // The font of the third heading line and of the editorial notes.
    DocumentFont composer;
    DocumentFont tablature;
    DocumentFont lyrics;
    DocumentFont bar;
    DocumentFont staff;
    int notationSize = 0;
    int notationBold = 0;

    // The values stored, or the program's defaults where none are.
    static FontDefaults Read();
    void Write() const;
};

namespace TablatureColourDefault {
// A colour value with red in the low byte.
quint32 Read();
void Write(quint32 colour);
} // namespace TablatureColourDefault
