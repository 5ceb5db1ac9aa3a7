/*
 * Remembers where a section's cursor stood and puts it back; it holds a pointer, so the section
 * must outlive it.
 */
#include "pages/engine/SectionCursor.h"

#include "model/sections/Piece.h"

SectionCursor::SectionCursor(CPiece& section)
    : m_section(&section), m_staff(section.GetCurrentStaffIndex()), m_bar(section.GetCurrentBarIndex())
{
    for (int s = 0; s < section.GetStaffCount(); ++s)
        m_layers.push_back(section.Staff(s).currentLayer);
}

void SectionCursor::Restore() const
{
    CPiece& section = *m_section;
    // The smaller count bounds the loop, in case the number of staves has changed since.
    for (int s = 0; s < section.GetStaffCount() && s < int(m_layers.size()); ++s)
        section.Staff(s).currentLayer = m_layers[size_t(s)];
    if (section.SelectStaff(m_staff) && m_bar >= 0)
        section.SelectBar(m_bar);
}
