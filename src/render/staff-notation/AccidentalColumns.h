// The columns the accidentals of a chord stand in, left of its heads: the top note's next to them,
// the next clashing ones alternately further left; one whose glyph still meets another's in its
// column (a flat's stem reaches far up) moves on to the next column where it meets none.
#pragma once

#include "render/staff-notation/StaffChord.h"

#include <array>
#include <functional>

namespace AccidentalColumns {
using Columns = std::array<int, StaffChord::kSlots>;
// Accidentals closer than this many steps clash.
constexpr int kClash = 3;

// The column of every slot's accidental (0 next to the heads), given which slots show one and
// whether the accidentals of two slots drawn at one x meet.
Columns Place(const StaffChord& chord, const std::function<bool(int slot)>& shows,
              const std::function<bool(int first, int second)>& meet);
// The most columns any slot's accidental takes, 0 when none shows.
int Count(const StaffChord& chord, const Columns& columns, const std::function<bool(int slot)>& shows);
} // namespace AccidentalColumns
