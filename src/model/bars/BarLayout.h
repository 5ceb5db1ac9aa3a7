// The layout of a bar's columns: tablature, staff notation, or staff notation with a second
// rhythm line (continuo staves).
#pragma once

namespace BarLayout {
constexpr int Tablature = 0;
constexpr int Staff = 1;
constexpr int StaffTwoRhythms = 3;

// Bit 0 means staff notation: many operations test the bit rather than the value.
constexpr bool IsStaff(int layout) { return (layout & Staff) != 0; }
constexpr bool IsValid(int layout) { return layout == Tablature || layout == Staff || layout == StaffTwoRhythms; }
} // namespace BarLayout
