// Glyph codes of the accidentals of the staff-notation font: style 3 has modern shapes, styles 1
// and 2 share the older ones.
#pragma once

enum class Accidental { Flat, Sharp, Natural, DoubleSharp };

constexpr int AccidentalGlyph(Accidental accidental, int staffStyle)
{
    const bool modern = staffStyle == 3;
    switch (accidental) {
    case Accidental::Flat: return modern ? '0' : '1';
    case Accidental::Sharp: return modern ? 'N' : '4';
    case Accidental::Natural: return modern ? 'I' : '2';
    case Accidental::DoubleSharp: return modern ? 'J' : '5';
    }
    return ' ';
}
