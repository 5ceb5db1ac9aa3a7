// The lines of a tablature staff (PieceStaff::linesOption): Italian staves leave lines out at the
// top, the other formats at the bottom.
#pragma once

namespace StaffLinesOption {
constexpr int Six = 0;
constexpr int Five = 1;
constexpr int Four = 2;
} // namespace StaffLinesOption
