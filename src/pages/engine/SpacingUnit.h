// The spacing unit of the edit view and of the page layout: the drawn width of one step of a
// section's horizontal spacing, from the tablature line pitch and the document's tablature font
// size and note spacing. File > New, every change of section and every printed line compute it
// the same way.
#pragma once

struct SpacingUnit {
    int base = 0;
    // base scaled by the document's note-spacing percentage.
    int unit = 0;
};

// The tablature line pitch of a font size in tenths of a millimetre: points / 72 x 254 x 0.7. The
// size comes from the document, so one that is not positive counts as the default 12 points
// instead of dividing by zero.
double TablaturePitchTenths(int tablatureFontPoints);

// base = trunc(|tabLinePitch x horizontalStep| / TablaturePitchTenths(points) / 10).
SpacingUnit ComputeSpacingUnit(int tabLinePitch, int horizontalStep, int tablatureFontPoints, int noteSpacingPercent);
