/*
 * Flattens a section's column spacings into one list, walking staves, layers, bars and columns in
 * that nesting order. Of records start indices along the way, which Spacing follows to a single
 * entry, while RestoreTo repeats the walk with a running counter. The walks must therefore keep
 * the same order.
 */
#include "pages/engine/SectionWidths.h"

#include "model/sections/Piece.h"

SectionWidths SectionWidths::Of(const CPiece& section)
{
    SectionWidths widths;
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        // Taken before the staff's layers are added: if staff 0 has two layers, staff 1 gets index
        // 2.
        widths.m_staffLayers.push_back(widths.m_layerBars.size());
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            widths.m_layerBars.push_back(widths.m_shape.size());
            for (const auto& bar : section.Layer(s, l)) {
                widths.m_barSpacing.push_back(widths.m_spacing.size());
                widths.m_shape.push_back(bar->GetColumnCount());
                for (int k = -1; k <= bar->GetLastColumn(); ++k)
                    widths.m_spacing.push_back(bar->GetColumnSpacing(k));
            }
        }
    }
    return widths;
}

bool SectionWidths::Fits(const CPiece& section) const
{
    if (m_staffLayers.size() != size_t(section.GetStaffCount()))
        return false;
    // Both counters run on across staves, so a bar that moved to another layer is noticed even
    // when the sequence of column counts is unchanged.
    size_t layer = 0;
    size_t bar = 0;
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        if (m_staffLayers[size_t(s)] != layer)
            return false;
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l, ++layer) {
            if (layer >= m_layerBars.size() || m_layerBars[layer] != bar)
                return false;
            for (const auto& b : section.Layer(s, l)) {
                if (bar >= m_shape.size() || m_shape[bar] != b->GetColumnCount())
                    return false;
                ++bar;
            }
        }
    }
    // Catches a section that has since lost layers or bars at its end.
    return layer == m_layerBars.size() && bar == m_shape.size();
}

float SectionWidths::Spacing(int staff, int layer, int bar, int column) const
{
    // Nothing is range-checked here, so the arguments must lie within the recorded shape.
    const size_t barIndex = m_layerBars[m_staffLayers[size_t(staff)] + size_t(layer)] + size_t(bar);
    return m_spacing[m_barSpacing[barIndex] + size_t(column + 1)];
}

bool SectionWidths::RestoreTo(CPiece& section) const
{
    if (!Fits(section))
        return false;
    size_t entry = 0;
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            for (const auto& b : section.Layer(s, l)) {
                for (int k = -1; k <= b->GetLastColumn(); ++k)
                    b->SetColumnSpacing(m_spacing[entry++], k);
            }
        }
    }
    return true;
}
