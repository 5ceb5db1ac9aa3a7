// Measure displacement: in this mode a click moves a measure between two printed lines by setting
// and clearing the line breaks of the bars (a bar with its break set starts a printed line). The
// left button moves a measure up to the earlier line, the right button one down to the later line;
// the half of the page clicked chooses the line's first or last measure.
#pragma once

#include <vector>

class CPiece;

namespace MeasureDisplacement {

// A bar index whose line break is set or cleared, in every staff and layer of the section.
struct BreakChange {
    int measure = 0;
    bool set = false;
    bool operator==(const BreakChange&) const = default;
};

// The changes for a click with the left or the right button in the left or the right half of a
// printed line that shows measures first to last of a section whose last measure is lastMeasure.
// None where the click moves nothing (the section's first line moved up, its last measure moved
// on, its first measure moved down from the section's first line).
std::vector<BreakChange> Changes(bool leftButton, bool leftHalf, int first, int last, int lastMeasure);

// Writes the changes into every layer of every staff of the section; with `shift` the lines
// after the last bar changed are broken again by the layout (the section's recompute limit).
void Apply(CPiece& section, const std::vector<BreakChange>& changes, bool shift);

} // namespace MeasureDisplacement
