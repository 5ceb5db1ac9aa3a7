// The vertical sizes of a section's systems on the printed page: the line pitches, the shown
// staves with their lines and the gaps below them, a system's height and where a page's first
// system stands. Lengths are positive magnitudes in logical units (thousandths of an inch)
// unless said otherwise; going down the page lowers y.
#pragma once

#include <vector>

class CPiece;
class CVelmaroDoc;

struct ShownStaff {
    int staff = 0;
    bool tablature = true;
    int lines = 6;
    // Between the staff's lines, negative as the drawing takes it.
    int pitch = 0;
    // The staff's "Gap to next staff", widened where the signs of this staff and the next one need
    // more (StaffRoom); unused (the page's gap between systems stands for it) in a section of one
    // staff.
    int gapBelow = 0;
    // The staff's own lines x pitch, as a length.
    int Height() const { return lines * -pitch; }
};

struct SectionLayout {
    // Tablature and staff-notation line pitches (negative).
    int tabPitch = 0;
    int staffPitch = 0;
    std::vector<ShownStaff> shown;
    bool singleStaff = false;
    // The section has staff-notation staves, shown or hidden.
    bool staffNotation = false;
    // The gap between systems (the document's), and the gap below the section's last staff.
    int systemGap = 0;
    int lastStaffGap = 0;
    // What the first shown staff draws above, and the last one below, beyond what the gap between
    // systems is meant to hold (StaffRoom::Usual): the system takes this room of its own.
    int extraTop = 0;
    int extraBottom = 0;
    // All that the first shown staff draws above its top line.
    int firstAbove = 0;
    // The least gap between two systems of a section whose systems have extra room, besides that
    // room: so much that what the last staff draws below and the first one above stay apart, also
    // where a full page draws its systems together.
    int leastSystemGap = 0;

    // The gap between two systems for the page's gap between systems g.
    int GapBetweenSystems(int g) const;

    // The gap below a shown staff when the gap between systems is g.
    int GapBelow(int slot, int g) const;
    // The height of a system: its staves' lines x pitches, the gaps between them, the room of three
    // tablature pitches above every tablature staff after the section's first, and the extra room
    // above its first staff and below its last.
    int SystemHeight(int g) const;
    // From a page's drawing rectangle's top down to the top of its first system (its extra room
    // above included).
    int SystemStartDrop(int g) const;
    // Room above a shown staff for its rhythm signs: three tablature pitches above a tablature
    // staff that is not the section's first; above the first shown staff its extra room.
    int RoomAbove(int slot) const;
};

// The layout of a section's shown staves with the print tablature pitch.
SectionLayout LayOutSection(const CPiece& section, const CVelmaroDoc& doc, int tabPitch);
