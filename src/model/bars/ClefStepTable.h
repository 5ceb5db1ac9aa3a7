// Staff step of each clef: a staff note's code is ClefStep(clef) - staff line, and the line is
// ClefStep(clef) - code.
#pragma once

#include <QtGlobal>
#include <array>

inline constexpr std::array<qint8, 10> ClefStepTable = {0, 10, 8, 6, 4, 2, 0, -2, 3, 12};

// A clef a bar sets: 1 to 9 (0 is no change, -1 a change on another staff at this bar).
constexpr bool IsClef(int clef) { return clef >= 1 && clef < int(ClefStepTable.size()); }

// The step of a clef number; numbers outside the table (the tablature's -1, a damaged file)
// count as clef 0, which places notes without shifting them.
constexpr int ClefStep(int clef)
{
    return clef >= 0 && clef < int(ClefStepTable.size()) ? ClefStepTable[size_t(clef)] : ClefStepTable[0];
}

// The staff step (0 the top line, one step per line or space downwards) of a stored note code
// under a clef, wrapped to a signed byte as the note's line is stored.
constexpr int StaffStep(int clef, quint8 noteCode)
{
    return qint8(quint8(ClefStep(clef) - qint8(noteCode)));
}
