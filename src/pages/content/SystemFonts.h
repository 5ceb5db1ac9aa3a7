// The fonts a page's systems are drawn with, at the document's printed sizes, and the drawing
// values of the bar drawing that follow from them: the tablature font, the music font at the
// tablature size (rhythm signs, tempo notes, directs), the staff-notation font at the notation
// size, the bar-number font and the face of the staff-group signs.
#pragma once

#include "platform/gui/fonts/DrawingFont.h"
#include "render/BarDrawParams.h"

#include <optional>

class CVelmaroDoc;

struct SystemFonts {
    Font tablature;
    Font music;
    // The music font of tablature in rhythm styles 7 and 8 of a lute-tablature face: 1 / 1.2 of
    // the tablature size.
    Font shrunkMusic;
    Font staff;
    Font barNumbers;
    // Face and character set of the music fonts, for signs drawn at sizes of their own.
    LogFont musicFace;
    // The tablature font is one of the program's lute-tablature fonts.
    bool luteTablature = false;

    static SystemFonts Of(const CVelmaroDoc& doc);
    // Made for another document, or the document's fonts changed since.
    bool FitsDocument(const CVelmaroDoc& doc) const;

    // The drawing values that follow from the fonts and the document, lines drawn in `symbol`.
    void AddTo(BarDrawParams& params, const CVelmaroDoc& doc, ColorRef symbol) const;

private:
    quint64 m_key = 0;
};

// The system fonts of the document the page is drawn for, made when first asked and again when
// the document's fonts changed.
class SystemFontCache {
public:
    const SystemFonts& For(const CVelmaroDoc& doc)
    {
        if (!m_fonts || !m_fonts->FitsDocument(doc))
            m_fonts = SystemFonts::Of(doc);
        return *m_fonts;
    }

private:
    std::optional<SystemFonts> m_fonts;
};
