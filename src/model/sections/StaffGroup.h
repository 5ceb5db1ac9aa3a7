// One entry of a section's list of staff groups: the first and last staff (counted from 1) that a
// group sign joins, and the kind of the sign (1..3).
#pragma once

#include <QtGlobal>

namespace StaffGroup {
constexpr int FirstStaff(quint32 entry) { return int(entry & 0xFF); }
constexpr int LastStaff(quint32 entry) { return int((entry >> 8) & 0xFF); }
constexpr int Kind(quint32 entry) { return int((entry >> 16) & 0xFF); }
constexpr quint32 Make(int firstStaff, int lastStaff, int kind)
{
    return quint32(quint8(firstStaff)) | quint32(quint8(lastStaff)) << 8 | quint32(quint8(kind)) << 16;
}
} // namespace StaffGroup
