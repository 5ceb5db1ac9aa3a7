// The room, in tablature pitches, that the edit window and the selection picture's extent keep
// beside a measure's columns for its marks, and the picture's room for the staff groups' signs.
#pragma once

#include <QLatin1StringView>

namespace MeasureRoom {

// A meter, the final bar's flourish, and the flourish of the custom stems of a face whose name has
// this mark.
constexpr double kMeter = 2.5;
constexpr double kFinalBar = 5;
constexpr double kCustomFinalBar = 6;
constexpr QLatin1StringView kWideFinalBarFace("Sethun");
// The selection picture's system begins this many staff-notation pitches in when the staff groups'
// signs stand before it.
constexpr double kPictureGroupSigns = 1.7;

} // namespace MeasureRoom
