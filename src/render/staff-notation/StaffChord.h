// The notes of one staff-notation column as its drawing reads them, and the order in which the
// drawing visits them.
#pragma once

#include "model/bars/Bar.h"

#include <QVarLengthArray>
#include <array>

struct StaffChord {
    // Slots 0 to 5 are drawn; a note in slot 6 is not.
    static constexpr int kSlots = 6;
    static constexpr int kNone = CBar::kNoStaffNote;

    quint8 sign = BarColumn::kBlank;        // the rhythm sign
    quint8 secondSign = BarColumn::kBlank;  // the second rhythm line's sign (layout 3)
    quint8 secondDots = 0;                  // its dot bits
    std::array<quint32, kSlots> flags{};    // slot 0's is the rhythm word
    std::array<int, kSlots> steps{};        // kNone for an empty slot

    bool HasNote(int slot) const { return steps[std::size_t(slot)] != kNone; }
    quint32 RhythmWord() const { return flags[0]; }
    int Top() const { return steps[0]; }
    // The step of the last slot holding a note; kNone when none does.
    int Bottom() const;
    // The steps of the highest and the lowest note, whatever the order of the slots.
    int Highest() const;
    int Lowest() const;
    // Two neighbouring notes a second apart.
    bool HasSeconds() const;
    // The sign the notes are drawn with: a continuo staff takes the second rhythm line's.
    quint8 DrawnSign(bool continuo) const { return continuo ? secondSign : sign; }

    static StaffChord Read(const BarColumn& column, int clef);
};

// One slot in the order the drawing visits it: with the stem up from the lowest note upwards,
// with it down from the top note downwards.
struct StaffNoteVisit {
    int slot = 0;
    bool empty = false;          // an empty slot whose flag word still carries signs
    int previousInterval = 0;    // to the neighbour visited just before (0 none)
    int nextInterval = 0;        // to the next slot's step (kNone counts for an empty one)
    bool displaced = false;      // the head goes to the other side of the stem (a second)
};
using StaffNoteVisits = QVarLengthArray<StaffNoteVisit, StaffChord::kSlots>;


StaffNoteVisits PlanStaffNoteVisits(const StaffChord& chord, bool stemUp, bool showHidden);
