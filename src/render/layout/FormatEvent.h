// The time and width units of the measure layout and its table of column events: one entry per
// column of every staff and layer of one bar index, sorted by the time at which it sounds.
#pragma once

#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"

#include <QtGlobal>

#include <array>

namespace FormatUnits {
// A rhythm value v (-1 eight wholes, 0 four wholes .. 7 thirty-second) lasts kWholeTime / 2^(v+1)
// time units: 36864 for four wholes, 288 for a thirty-second.
constexpr int kWholeTime = 73728;
// The width of a default column in width units (and the time of a thirty-second).
constexpr int kDefaultWidth = 288;
// Values past this shift last no time at all.
constexpr int kShortestValue = 15;
constexpr int kLongestValue = -1;

// The duration of a rhythm value; values outside the range (a damaged column) are clamped.
constexpr int Duration(int value)
{
    if (value < kLongestValue)
        value = kLongestValue;
    return value > kShortestValue ? 0 : kWholeTime >> (value + 1);
}
} // namespace FormatUnits

struct FormatEvent {
    // The slots of a staff-notation column that are drawn.
    static constexpr int kStaffSlots = 6;

    enum Mark { InnerBarLine = -1, Ordinary = 0, AccidentalClash = 1 };

    int staff = 0;
    int layer = 0;
    int column = 0;
    int mark = Ordinary;
    // Start time of the column in its layer, in time units; negative for grace notes taken from
    // before the bar's first beat.
    qint64 time = 0;
    // The width of the time slot that starts here, in width units (set once the table is sorted).
    double width = 0.0;
    // Of a staff-notation column, as its drawing finds them: for each slot the accidental in force
    // for its note (BarAccidentalMemory::InForce), and the notes a tie holds on (a bit 1 << slot).
    std::array<quint32, kStaffSlots> inForce{};
    unsigned tiedSlots = 0;
};

// Room in tablature pitches (negative, so these give positive lengths times -pitch).
namespace FormatRoom {
constexpr double kStart = 1.4;         // before the first column
constexpr double kInnerBarLine = 1.5;  // a bar line inside the bar
constexpr double kBlankColumn = 1.2;   // a column without rhythm sign and notes
constexpr double kAccidental = 1.45;   // before a note whose accidental clashes
constexpr double kBarEnd = 0.4;        // after the last column when the bar ends in a repeat or double bar line
} // namespace FormatRoom

namespace FormatFlags {
// Rhythm flags of a blank column that stands for a bar line inside the bar: the two repeat bar
// lines and two further forms.
constexpr quint32 kInnerBarLine = NoteFlags::BarLineMarks | 0x400 | 0x800;
// Closing bar lines that take room after the last column.
constexpr quint16 kWideClosing = BarFlags::RepeatEnd | BarFlags::DoubleBarLine | BarFlags::DottedBarLine;
// Notes that sound no accidental: placeholders, rests and hidden notes.
constexpr quint32 kSilentNote = NoteFlags::Placeholder | NoteFlags::Rest | NoteFlags::Hidden;
} // namespace FormatFlags
