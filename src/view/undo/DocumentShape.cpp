/*
 * Flattens a document into one list of numbers, so that comparing two shapes is a plain
 * element-by-element comparison.
 */
#include "view/undo/DocumentShape.h"

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"

DocumentShape DocumentShape::Of(const CVelmaroDoc& doc)
{
    DocumentShape shape;
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i) {
        const CPiece& section = doc.GetSection(i);
        // The section's identity tells a reorder from a mere change of content.
        shape.m_values.push_back(quintptr(&section));
        shape.m_values.push_back(quintptr(section.GetLastBarIndex() + 1));
        // The count goes before the layers and tells how many entries follow: two staves with last
        // layers 0 and 1 append 2, 0, 1.
        shape.m_values.push_back(quintptr(section.GetStaffCount()));
        for (int staff = 0; staff < section.GetStaffCount(); ++staff)
            shape.m_values.push_back(quintptr(section.Staff(staff).lastLayer));
    }
    return shape;
}
