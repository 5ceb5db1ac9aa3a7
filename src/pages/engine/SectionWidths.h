// The widths the measure layout wrote into a section's bars (every staff and layer: the start
// space and each column's spacing), kept so that they can be put back without formatting again.
#pragma once

#include <vector>

class CPiece;

class SectionWidths {
public:
    static SectionWidths Of(const CPiece& section);
    // Writes the widths back; false, with nothing written, when the section no longer has the
    // bars and columns they were taken from.
    bool RestoreTo(CPiece& section) const;
    bool IsEmpty() const { return m_shape.empty(); }
    bool operator==(const SectionWidths&) const = default;

private:
    // Per bar, staff by staff and layer by layer: its column count; then the spacing entries
    // (start space first).
    std::vector<int> m_shape;
    std::vector<float> m_spacing;
};
