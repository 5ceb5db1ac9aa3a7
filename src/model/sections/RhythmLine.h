// The rhythm line of a section's staves: the beams of a staff by each measure's meter, and the
// tablature rhythm signs that repeat the sign before them left out or filled in. The view's rhythm
// commands, opening a MIDI file and the transcriptions share them.
#pragma once

#include "model/sections/Piece.h"

namespace RhythmLine {

// Every layer of the staff beamed by its measures' meters; a tablature staff only in the beamed
// tablature styles, after every chord of the section's tablature staves has been given its sign.
// The staff is left current with its current layer.
void RebeamStaff(CPiece& section, int staff);

// Takes out of the tablature staves the rhythm signs that repeat the sign before them, and clears
// the beams of the signs kept; `onlyStaff` limits it to one staff (every tablature staff when
// negative). True when anything changed.
bool CleanSigns(CPiece& section, int onlyStaff = -1);

// Gives every chord of the tablature staves without a rhythm sign the sign before it (only the
// first chord of each measure with `firstChordsOnly`). True when anything changed.
bool FillSigns(CPiece& section, bool firstChordsOnly);

// What a MIDI file opened as a document is given after its import: the staff-notation staves are
// beamed, the repeated tablature signs taken out, and staff 0 made current.
void TidyImportedSection(CPiece& section);

} // namespace RhythmLine
