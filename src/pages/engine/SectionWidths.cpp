#include "pages/engine/SectionWidths.h"

#include "model/sections/Piece.h"

SectionWidths SectionWidths::Of(const CPiece& section)
{
    SectionWidths widths;
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            for (const auto& bar : section.Layer(s, l)) {
                widths.m_shape.push_back(bar->GetColumnCount());
                for (int k = -1; k <= bar->GetLastColumn(); ++k)
                    widths.m_spacing.push_back(bar->GetColumnSpacing(k));
            }
        }
    }
    return widths;
}

bool SectionWidths::RestoreTo(CPiece& section) const
{
    size_t bar = 0;
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            for (const auto& b : section.Layer(s, l)) {
                if (bar >= m_shape.size() || m_shape[bar] != b->GetColumnCount())
                    return false;
                ++bar;
            }
        }
    }
    if (bar != m_shape.size())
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
