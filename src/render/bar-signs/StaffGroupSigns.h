// The signs that join the staves of a staff group at the left end of a system, drawn alike in the
// edit window and on the printed page: a brace, a bar with hooks at its ends or a plain bar; and
// which staves' bar lines run on to the next shown staff.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

#include <vector>

class CPiece;

namespace StaffGroupSigns {

constexpr int kPlainBar = 1;
constexpr int kHookedBar = 2;
constexpr int kBrace = 3;

// A group over the section's shown staves: the first and last of them (staff indices from 0).
struct ShownGroup {
    int first = 0;
    int last = 0;
    int kind = 0;
    bool operator==(const ShownGroup&) const = default;
};

struct Groups {
    std::vector<ShownGroup> shown;
    // By staff: its bar lines run on to the next shown staff; every staff's do when the section
    // has no groups.
    std::vector<bool> joined;
    // The sign of the section's last group is a brace.
    bool lastIsBrace = false;
};

// The section's groups cut back to its staves and trimmed of hidden staves at their ends. A group
// with no shown staff, or whose first staff comes after its last, has no sign and joins nothing.
Groups Of(const CPiece& section);

struct Sign {
    int kind = 0;
    // The system's left edge: the sign stands left of it, in the margin.
    int left = 0;
    // The top line of the group's first shown staff and the bottom line of its last.
    int top = 0;
    int bottom = 0;
    // Line pitches, negative.
    int staffPitch = 0;
    int tabPitch = 0;
    // The music font whose glyphs are the brace and the hooks: its face and character set.
    LogFont font;
};

// Draws a sign of kind 1 to 3 (others draw nothing); the clip region is moved left for it by the
// system's left edge, and everything is set back afterwards.
void Draw(DeviceContext& dc, const Sign& sign);

} // namespace StaffGroupSigns
