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

// A bit (1 << slot) for each note of `column` of layer `layer`'s bar `bar` on staff `staff` that
// shows an accidental: its own, or a natural where the bar put another on its note before it, in
// any layer; not a note a tie holds on, nor an editorial accidental, which stands over the note.
unsigned ShownAccidentalSlots(const CPiece& section, int staff, int layer, int bar, int column);
