// The accidentals in force at a moment of a staff-notation bar whose staff has several layers:
// the notes sounding before that moment in any layer put their accidentals in force, the note
// latest in time winning for each note code.
#pragma once

#include <vector>

class BarAccidentalMemory;
class CBar;

// Empties memory and enters the columns of the layers' bars (one bar per layer, all of one bar
// index) that begin before `position`, in column widths from the bar's first column. Blank,
// rest, placeholder columns and editorial accidentals put nothing in force.
void EnterLayerAccidentals(BarAccidentalMemory& memory, const std::vector<const CBar*>& layers, float position);
