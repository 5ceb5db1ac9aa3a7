// Where an imported note goes on a tablature staff: the first free course that is not tuned above
// it, the six courses taken in falling pitch, then the bass courses 7 to 16 in order.
#pragma once

#include "model/tablature/StaffTuning.h"

#include <array>

class CBar;

class MidiImportFingering {
public:
    explicit MidiImportFingering(const StaffTuning& tuning);

    // Enters the pitch at the bar's current column; false when the note is dropped: below every
    // course, on no free course, or with a fret or course sign that the bar does not take.
    bool Place(CBar& bar, int pitch) const;

    // The French fret letter of a fret ('a' open, 'j' skipped), or 0 beyond 'z'.
    static char FretLetter(int fret);

private:
    bool PlaceOnBassCourse(CBar& bar, int pitch) const;

    StaffTuning m_tuning;
    // Indices of courses 1..6, by falling pitch; equal pitches keep their order.
    std::array<int, StaffTuning::kMainCourses> m_order{};
};
