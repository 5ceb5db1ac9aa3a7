// A section's cursor (its current staff, each staff's current layer and the current bar), taken
// before the page layout walks the section's staves and bars and given back afterwards.
#pragma once

#include <vector>

class CPiece;

class SectionCursor {
public:
    explicit SectionCursor(CPiece& section);
    CPiece& Section() const { return *m_section; }
    void Restore() const;

private:
    CPiece* m_section;
    int m_staff;
    int m_bar;
    std::vector<int> m_layers;
};
