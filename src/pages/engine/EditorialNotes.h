// The editorial notes as the pages print them, at the foot of a page or after a section's last
// system: in the composer line's face at the document's notes size, a line 1.23 sizes high, each
// note's further lines indented by the width of a mark.
#pragma once

#include "platform/gui/fonts/DrawingFont.h"

#include <QStringList>

class CVelmaroDoc;

struct EditorialNoteStyle {
    Font font;
    // The distance of the notes' baselines, and the indent of a note's further lines.
    int lineHeight = 0;
    int indent = 0;

    static EditorialNoteStyle Of(const CVelmaroDoc& doc);
};

// The lines of a note: its text cut at every line break (at most the first 1023 characters).
QStringList EditorialNoteLines(const QString& note);
