// Where the ornament of a staff-notation column stands, for the drawing and for the room that the
// column's texts and the staff keep clear of.
#pragma once

#include "render/staff-notation/StaffGlyphs.h"

#include <QtGlobal>

namespace NoteSignPlace {

// The column as the sign's place depends on it.
struct Column {
    int top = 0;          // steps of the chord's top and bottom notes
    int bottom = 0;
    int stemReach = 0;    // steps from the stem's inner note to its end
    bool stemUp = false;  // the side the stem (or beam) stands on; false for notes without a stem
    quint32 flags = 0;    // the top note's flag word
    // One of several voices of the staff (its layer's stems are fixed): the signs that stand on
    // either side of the note take its stem's side, away from the other voices.
    bool voice = false;
};

// The stem of a note reaches this many steps from its inner note, as the signs count it.
constexpr int kStemReach = 6;
// A beamed stem reaches further: past the beams beyond the first, and where the beam slopes away
// under a sign's width. An estimate for the room the signs take; the drawing measures the beam.
constexpr double kBeamLevelSteps = 1.5;
constexpr double kBeamSlopeSteps = 1.5;
// The reach of the stem of a column of rhythm sign `sign`, beamed or not.
int StemReachOf(quint8 sign, bool beamed);

// The raise r of an ornament over the top line, in steps upwards: it stands at y = y0 - p * r / 2.
double Raise(const StaffGlyphs::Ornament& ornament, const Column& column);
// Whether the ornament stands over its notes (else under them).
bool Above(const StaffGlyphs::Ornament& ornament, const Column& column);
// Whether it may move away from its notes to clear its neighbours' signs: not the tremolo's
// strokes, which cross the stem.
bool Moves(const StaffGlyphs::Ornament& ornament);

// How far the ink of the signs' glyphs reaches over and under the point they are drawn at, in ems
// of the staff-notation font.
constexpr double kInkOver = 0.9;
constexpr double kInkUnder = 0.3;

} // namespace NoteSignPlace
