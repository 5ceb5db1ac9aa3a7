/*
 * Turns a bar column into the signs, flag words and staff steps of its drawn slots, then plans the
 * order in which the drawing visits them. Read fills the chord once; the step queries and
 * PlanStaffNoteVisits work from that copy alone. Steps grow downwards, so a smaller step is a
 * higher note, and kNone marks a slot without a note.
 */
#include "render/staff-notation/StaffChord.h"

#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"

#include <algorithm>
#include <cstdlib>

namespace {
} // namespace

StaffChord StaffChord::Read(const BarColumn& column, int clef)
{
    using Staff = BarColumn::Staff;
    StaffChord chord;
    chord.sign = column.RhythmSign();
    chord.secondSign = column[Staff::kSecondRhythmByte];
    chord.secondDots = column[Staff::kSecondDotsByte];
    for (int slot = 0; slot < kSlots; ++slot) {
        const quint8 code = column[Staff::NoteByte(slot)];
        // Kept for a blank slot too: PlanStaffNoteVisits still visits one whose flag word is not
        // 0.
        chord.flags[std::size_t(slot)] = column.StaffFlags(slot);
        chord.steps[std::size_t(slot)] = code == BarColumn::kBlank ? kNone : StaffStep(clef, code);
    }
    return chord;
}

int StaffChord::Bottom() const
{
    // Searching from the last slot passes over gaps, whereas Highest and Lowest stop at the first
    // empty slot after slot 0.
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (HasNote(slot))
            return steps[std::size_t(slot)];
    }
    return kNone;
}

int StaffChord::Highest() const
{
    // With steps 3, 1, 5 this gives 1, and Lowest gives 5.
    int highest = Top();
    for (int slot = 1; slot < kSlots && HasNote(slot); ++slot)
        highest = std::min(highest, steps[std::size_t(slot)]);
    return highest;
}

int StaffChord::Lowest() const
{
    int lowest = Top();
    for (int slot = 1; slot < kSlots && HasNote(slot); ++slot)
        lowest = std::max(lowest, steps[std::size_t(slot)]);
    return lowest;
}

bool StaffChord::HasSeconds() const
{
    for (int slot = 1; slot < kSlots; ++slot) {
        if (HasNote(slot) && HasNote(slot - 1) && std::abs(steps[std::size_t(slot)] - steps[std::size_t(slot - 1)]) == 1)
            return true;
    }
    return false;
}

StaffNoteVisits PlanStaffNoteVisits(const StaffChord& chord, bool stemUp, bool showHidden)
{
    StaffNoteVisits visits;
    // In a run of seconds every other note moves beside the stem; rests leave the run alone.
    bool toggle = false;
    const auto visit = [&](int slot, int previous) {
        const quint32 flags = chord.flags[std::size_t(slot)];
        // A skipped note leaves toggle unchanged, and its neighbour's interval is still measured
        // from it.
        if ((flags & NoteFlags::Hidden) && !showHidden)
            return;
        StaffNoteVisit v;
        v.slot = slot;
        v.previousInterval = previous;
        const int step = chord.steps[std::size_t(slot)];
        v.nextInterval = slot < StaffChord::kSlots - 1 ? chord.steps[std::size_t(slot + 1)] - step : 0;
        if (!(flags & NoteFlags::Rest)) {
            // Steps 4, 3, 2, 1 visited upwards give false, true, false, true; an interval other
            // than 1 clears toggle, so the next second is displaced again.
            v.displaced = previous == 1 && !toggle;
            toggle = v.displaced;
        }
        visits.push_back(v);
    };
    const auto emptySlot = [&](int slot) {
        if (chord.flags[std::size_t(slot)] != 0)
            visits.push_back({slot, true});
    };
    if (stemUp) {
        for (int slot = StaffChord::kSlots - 1; slot >= 0; --slot) {
            if (!chord.HasNote(slot)) {
                emptySlot(slot);
                continue;
            }
            const bool below = slot < StaffChord::kSlots - 1 && chord.HasNote(slot + 1);
            visit(slot, below ? std::abs(chord.steps[std::size_t(slot)] - chord.steps[std::size_t(slot + 1)]) : 0);
        }
    } else {
        for (int slot = 0; slot < StaffChord::kSlots; ++slot) {
            if (!chord.HasNote(slot)) {
                emptySlot(slot);
                // The first empty slot ends the downward walk, so at most one is planned here,
                // while the upward walk continues past each.
                break;
            }
            visit(slot, slot > 0 ? chord.steps[std::size_t(slot)] - chord.steps[std::size_t(slot - 1)] : 0);
        }
    }
    return visits;
}
