// The accidentals in force at a moment of a staff-notation bar whose staff has several layers:
// the notes sounding before that moment in any layer put their accidentals in force, the note
// latest in time winning for each note code.
#pragma once

class BarAccidentalMemory;
class CPiece;

// Empties memory and enters the columns of every layer's bar `bar` of staff `staff` that begin
// before `position`, in column widths from the bar's first column. Blank, rest, placeholder columns
// and editorial accidentals put nothing in force; a note a tie holds on from the bar before puts
// its accidental in force unshown.
void EnterLayerAccidentals(BarAccidentalMemory& memory, const CPiece& section, int staff, int bar, float position);
