// The edit view's spacing unit: the drawn width of one step of a section's horizontal spacing,
// from the tablature line pitch and the document's tablature font size and note spacing. File >
// New and every change of section compute it the same way.
#pragma once

struct SpacingUnit {
    int base = 0;
    // base scaled by the document's note-spacing percentage.
    int unit = 0;
};

// base = trunc(|tabLinePitch x horizontalStep| / (points / 72 x 254 x 0.7) / 10). The font size
// comes from the document, so a size that is not positive counts as the default 12 points
// instead of dividing by zero.
SpacingUnit ComputeSpacingUnit(int tabLinePitch, int horizontalStep, int tablatureFontPoints, int noteSpacingPercent);
