// The accidentals in force at a moment of a staff-notation bar whose staff has several layers:
// the notes sounding before that moment in any layer put their accidentals in force, the note
// latest in time winning for each note code.
#pragma once

#include <vector>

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

// The accidentals that chords of earlier layers show at the moment of column `column` of layer
// `layer`, drawn at its x (neither chord set beside the other): the steps of their notes that show
// one, and the most accidental columns those chords may take (one more for a chord with ledger
// lines, whose accidentals stand further left). Empty unless the column shows an accidental too.
// asLaidOut: only columns whose bars' widths put them at its x (the layout sets a column whose
// accidental clashes with an earlier layer's note right of it); else every column of its moment.
struct AccidentalsBeside {
    std::vector<int> steps;
    int columns = 0;
};
AccidentalsBeside AccidentalsBesideOf(const CPiece& section, int staff, int layer, int bar, int column, bool asLaidOut);
