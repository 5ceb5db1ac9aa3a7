// The beat length of a bar's meter sign, in ticks of 384 a quarter note, for beaming. Three
// tables, each named for where it applies: splitting and joining bars, Rebeam Notes, and typing
// and the mouse (MeterBeatLength). They agree on the fixed signs and differ on numeric meters and
// on the signs that give no beat:
//
//   meter            split/join          rebeam                  MeterBeatLength
//   6/8              576                 576                     576
//   3/8              192                 576                     576
//   5/8              192                 the previous beat       192
//   code 7           384, search ends    the previous beat       384
//   n/0              384, search ends    the previous beat       384
//   none (code 0)    search goes back    the previous beat       search goes back
#pragma once

#include "model/sections/Piece.h"

#include <optional>

namespace BeatTables {

constexpr int kQuarter = 384;

// Splitting and joining bars: the beat of a meter sign; none when the code is 0 (no meter sign:
// the bar before decides). A sign that gives no beat gives kQuarter and ends the search.
std::optional<int> SplitJoinBeatLength(quint16 meterCode, int numericMeter);
// The split-and-join beat in force at a bar of a layer: that of the nearest meter sign at or
// before it; kQuarter when there is none.
int SplitJoinBeatInForce(const BarLayer& layer, int bar);

// Rebeam Notes: the beat of a bar's meter sign, given the beat of the bar before (kQuarter before
// the first); a bar without a sign, or with one that gives no beat, keeps the previous beat.
int RebeamBeatLength(quint16 meterCode, int numericMeter, int previousBeat);

// Typing and the mouse: the beat of a meter sign; 0 when the code is 0 (no meter sign).
int MeterBeatLength(quint16 meterCode, int numericMeter);
// The MeterBeatLength in force at a bar of a layer: that of the nearest bar at or before it with
// a meter sign; kQuarter when there is none.
int MeterBeatLengthInForce(const BarLayer& layer, int bar);

} // namespace BeatTables
