// Filling in the rhythm signs of a tablature bar: a chord written without a sign takes the sign
// before it, as splitting and joining bars, typing and deleting chords leave a bar.
#pragma once

#include "model/sections/Piece.h"

// Every column of bar `index` of a tablature layer that has no rhythm sign takes the value and the
// dots of the nearest sign before it, searched back into earlier bars for the first column; it
// keeps the rest of its rhythm word. Columns whose rhythm word carries any of `passedOver` stay as
// they are. True when any sign was found, so that the bar has signs to beam.
bool FillTabRhythm(const BarLayer& layer, int index, quint32 passedOver);
