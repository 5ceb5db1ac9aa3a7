/*
 * Works out how far left of a chord's heads each accidental stands. Place first numbers close
 * accidentals in a zigzag by step distance, then moves one further left where its ink still meets
 * an earlier one's. Count turns those indices into a number of columns and needs the same chord
 * and the same shows.
 */
#include "render/staff-notation/AccidentalColumns.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

AccidentalColumns::Columns AccidentalColumns::Place(const StaffChord& chord, const std::function<bool(int)>& shows,
                                                    const std::function<bool(int, int)>& meet)
{
    Columns number{};
    int count = 1;
    std::optional<int> last;  // step of the last accidental seen
    for (int i = 0; i < StaffChord::kSlots; ++i) {
        const bool accidental = shows(i);
        const int step = chord.steps[std::size_t(i)];
        // Slots without an accidental leave `last` alone, so two accidentals clash across a plain
        // note between them; a distance of exactly 3 steps still clashes.
        if (i > 0 && accidental && last && std::abs(step - *last) <= kClash) {
            number[std::size_t(i)] = 1;
            ++count;
            // The new clash holds column 1 and the earlier ones are renumbered: as four slots
            // clash in turn, the columns go 0,1, then 0,2,1, then 0,2,3,1.
            int odd = 3;
            for (int j = i - 1, n = 0; n < count / 2 - 1 && j >= 0; --j, ++n) {
                if (number[std::size_t(j)] != 0) {
                    number[std::size_t(j)] = odd;
                    odd += 2;
                }
            }
            int start = 0;
            while (start < StaffChord::kSlots && number[std::size_t(start)] == 0)
                ++start;
            int even = 2;
            for (int j = start, n = 0; n < (count - 1) / 2 && j < StaffChord::kSlots; ++j, ++n) {
                if (number[std::size_t(j)] != 0) {
                    number[std::size_t(j)] = even;
                    even += 2;
                }
            }
        }
        if (accidental)
            last = step;
    }
    for (int i = 0; i < StaffChord::kSlots; ++i) {
        if (!shows(i))
            continue;
        const auto meets = [&] {
            for (int j = 0; j < i; ++j) {
                if (shows(j) && number[std::size_t(j)] == number[std::size_t(i)] && meet(j, i))
                    return true;
            }
            return false;
        };
        // The slots before i are final by now and fill at most i columns, so the loop ends.
        while (meets())
            ++number[std::size_t(i)];
    }
    return number;
}

int AccidentalColumns::Count(const StaffChord& chord, const Columns& columns, const std::function<bool(int)>& shows)
{
    int count = 0;
    for (int i = 0; i < StaffChord::kSlots && chord.HasNote(i); ++i) {
        // Columns count from 0: a furthest index of 2 gives 3.
        if (shows(i))
            count = std::max(count, columns[std::size_t(i)] + 1);
    }
    return count;
}
