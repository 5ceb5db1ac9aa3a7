// The 30 tunings the Instrument page offers on every system: lutes, archlute, chitarrone, the
// baroque lute's tunings, guitars, citterns, mandolins, mandora and bandora.
#pragma once

#include "dialogs/tunings/TuningListEntry.h"

#include <vector>

namespace BuiltInTunings {

constexpr int kCount = 30;
// Rows the page treats apart: the renaissance lutes and the chitarrone change their first course,
// the archlute is matched before them.
constexpr int kRenaissance6 = 0;
constexpr int kRenaissance7 = 1;
constexpr int kRenaissance8 = 2;
constexpr int kArchlute = 3;
constexpr int kChitarrone = 4;
// The name of the last row of the list, which holds the staff's own tuning.
constexpr int IDS_CUSTOM_TUNING = 37720;

// The rows in table order, named from the string table where the table gives a text.
std::vector<TuningListEntry> Rows();

} // namespace BuiltInTunings
