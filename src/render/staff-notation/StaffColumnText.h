// The text of a staff-notation column: a lyric syllable of one or more lines, or the figures of
// a continuo staff, below or above the staff.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

#include <optional>

class CBar;
struct BarDrawParams;
struct StaffColumnArgs;
struct StaffChord;

// Draws the current column's text at x under (or over) the staff whose top line is y, clear of
// the notes; the lyric's extent when the column has a lyric (an empty one measured as one letter).
std::optional<DcRect> DrawStaffColumnText(DeviceContext& dc, const CBar& bar, const BarDrawParams& params,
                                          const StaffColumnArgs& args, const StaffChord& chord, bool stemUp, int x,
                                          int y);
