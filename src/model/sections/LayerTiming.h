// The time a layer's columns take within a bar, and rests that fill a span of time, in units in
// which rhythm value 7 lasts 3 and value 0 lasts 384 (a staff-notation breve, '/', 768).
#pragma once

#include "model/sections/Piece.h"

#include <functional>
#include <vector>

namespace LayerTiming {
constexpr int kLongestRestShift = 7; // value 0 lasts 3 << 7
constexpr int kShortestRest = 3;     // value 7

// The duration of a column's rhythm sign with its dots (tablature: the triplet mark), 0 for a
// column without a valid rhythm sign.
int SignDuration(const CBar& bar, const BarColumn& column);
bool IsGraceNote(const CBar& bar, const BarColumn& column);
bool IsRest(const CBar& bar, const BarColumn& column);

// The durations of a bar's columns. A column without a rhythm sign lasts as long as the last
// sign before it (current, carried in and out); a blank column and a grace note last nothing;
// the columns under a tuplet slur last 2/3. Where no sign is known yet (known is 0), lookBack
// (when given) is asked for the duration of the nearest earlier sign, given the column; known
// then takes the first duration found.
std::vector<int> Durations(const CBar& bar, int& current, int* known = nullptr,
                           const std::function<int(int)>& lookBack = {});
// The duration of the last rhythm sign before bar index in a layer, 0 when there is none.
int CarriedDuration(const BarLayer& layer, int index);
// The onset of every column of bar index in a layer, counted from the bar's start, and the end of
// the last column.
std::vector<int> Onsets(const BarLayer& layer, int index);

struct Rest {
    int value;
    bool dotted;
    int length;
};
// Rests for a span of time, largest first.
std::vector<Rest> RestsFor(int time);
// Inserts a blank column at index and enters the rest there (with extra rhythm-word flags).
void InsertRest(CBar& bar, int index, const Rest& rest, quint32 extraFlags = 0);
} // namespace LayerTiming
