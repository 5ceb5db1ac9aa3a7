/*
 * Brings a section's stored data into the state that drawing expects, changing the model in place.
 * MendDocument runs MendSection on each section, and that runs the three repairs. Each reports
 * whether it changed something, and these answers are gathered upwards to decide whether the
 * document is marked modified. An entry that already fits is left alone and doesn't count as a
 * change.
 */
#include "model/document/DrawingMends.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/sections/StaffGroup.h"
#include "model/document/VelmaroDoc.h"

bool DrawingMends::CutBackStaffGroups(CPiece& section)
{
    const int staves = section.GetStaffCount();
    bool changed = false;
    // The entry is a reference, so the assignment below changes the stored group. In a section of
    // three staves a group from 2 to 5 becomes 2 to 3.
    for (quint32& entry : section.staffGroups.vector()) {
        if (StaffGroup::LastStaff(entry) <= staves)
            continue;
        entry = StaffGroup::Make(StaffGroup::FirstStaff(entry), staves, StaffGroup::Kind(entry));
        changed = true;
    }
    return changed;
}

bool DrawingMends::ClearRestBeams(CPiece& section)
{
    bool changed = false;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        // lastLayer and GetLastColumn are indexes, not counts, hence the inclusive comparisons.
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            for (const std::unique_ptr<CBar>& bar : section.Layer(staff, layer)) {
                for (int column = 0; column <= bar->GetLastColumn(); ++column) {
                    // Position 0 holds the column's rhythm word. A rest inside a beam, 0x44,
                    // becomes 0x40; its other bits stay.
                    const quint32 rhythm = bar->GetNoteFlags(column, 0);
                    if ((rhythm & NoteFlags::Rest) && (rhythm & NoteFlags::BeamMask)) {
                        bar->SetNoteFlags(column, 0, rhythm & ~NoteFlags::BeamMask);
                        changed = true;
                    }
                }
            }
        }
    }
    return changed;
}

bool DrawingMends::LowerRightHandMarks(CPiece& section)
{
    bool changed = false;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        if (section.GetStaffKind(staff) != StaffAttributes::Tablature)
            continue;
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            for (const std::unique_ptr<CBar>& bar : section.Layer(staff, layer)) {
                // The call stands before the "||" so that it still runs once a column has changed.
                for (int column = 0; column <= bar->GetLastColumn(); ++column)
                    changed = bar->MoveRightHandFingerings(column, section.tabFormat) || changed;
            }
        }
    }
    return changed;
}

bool DrawingMends::MendSection(CPiece& section)
{
    // Each result is stored first, because joining the calls with "||" would skip the later
    // repairs after the first change.
    const bool groups = CutBackStaffGroups(section);
    const bool rests = ClearRestBeams(section);
    const bool marks = LowerRightHandMarks(section);
    return groups || rests || marks;
}

bool DrawingMends::MendDocument(CVelmaroDoc& doc)
{
    bool changed = false;
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i)
        changed = MendSection(doc.GetSection(i)) || changed;
    // A locked document is repaired too, but not marked modified.
    if (changed && !doc.locked)
        doc.SetModifiedFlag(true);
    return changed;
}
