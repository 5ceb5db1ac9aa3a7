// The direction the drawing gives the stems of a staff-notation column, told from the bar alone, so
// that what stands beside a column (the rests of other layers, the room of the staff) knows on which
// side its stem stands.
#pragma once

class CBar;

namespace StaffStemDirection {
// Whether the stems of the beamed group starting at column `first` point up: away from the side
// where its notes lie further from the middle line (reversed by the first column's rhythm word).
bool OfGroup(const CBar& bar, int first, int clef);
// Whether the stem of column `column` points up in a layer of stem mode `mode` (0 free, 1 up, 2
// down) and staff style `style`: the column's own notes decide, but in free mode a beamed group's
// first column decides for the group, and in styles 2 and 3 for all its columns.
bool OfColumn(const CBar& bar, int column, int clef, int mode, int style);
} // namespace StaffStemDirection
