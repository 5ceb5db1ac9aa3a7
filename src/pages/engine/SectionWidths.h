// The widths the measure layout wrote into a section's bars (every staff and layer: the start
// space and each column's spacing), kept so that they can be put back without formatting again.
#pragma once

#include <cstddef>
#include <vector>

class CPiece;

class SectionWidths {
public:
    static SectionWidths Of(const CPiece& section);
    // Writes the widths back; false, with nothing written, when the section no longer has the
    // bars and columns they were taken from.
    bool RestoreTo(CPiece& section) const;
    // The section still has the bars and columns the widths were taken from.
    bool Fits(const CPiece& section) const;
    // The spacing of a bar's column (-1: its start space) when the widths were taken.
    float Spacing(int staff, int layer, int bar, int column) const;
    bool IsEmpty() const { return m_shape.empty(); }
    bool operator==(const SectionWidths&) const = default;

private:
    // Per bar, staff by staff and layer by layer: its column count; then the spacing entries
    // (start space first).
    std::vector<int> m_shape;
    std::vector<float> m_spacing;
    // Where each staff's first layer, each layer's first bar and each bar's start space are kept:
    // indices into the next list, into m_shape and into m_spacing.
    std::vector<std::size_t> m_staffLayers;
    std::vector<std::size_t> m_layerBars;
    std::vector<std::size_t> m_barSpacing;
};
