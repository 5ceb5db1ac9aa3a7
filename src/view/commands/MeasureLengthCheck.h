// The measure-length check of Verify Measure Length and of Enter at the last measure: adds up the
// rhythm of every staff and layer of a range of measures of a section, at 384 ticks a quarter
// note, and finds where a measure is longer or shorter than its meter says, or than the first
// staff's. It reads the section and changes nothing, its cursor neither.
#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class CBar;
class CPiece;

class MeasureLengthCheck {
public:
    enum class Problem {
        // The first chord of a tablature staff has no rhythm sign: nothing can be counted.
        FirstChord,
        // The measure's length differs from its meter's.
        Meter,
        // The measure's length is its meter's, but differs from the first staff's.
        Staves,
    };
    struct Finding {
        Problem problem = Problem::Meter;
        int measure = 0;
        int staff = 0;
        int layer = 0;
        bool tooLong = false;
    };
    // Called for each finding in order; true stops the check. The check ends after a first-chord
    // finding whatever the answer.
    using Report = std::function<bool(const Finding&)>;
    enum class End { Completed, Stopped, FirstChord };

    // The measures first to last (indexes of the section, clamped to it).
    MeasureLengthCheck(const CPiece& section, int firstMeasure, int lastMeasure);

    // The length of a measure whose bar carries a meter sign; none for a bar without one (its
    // length is the meter in force) and for a numeric meter over 0, which a damaged file holds.
    static std::optional<int> MeterLength(const CBar& bar);
    // A numeric meter's length; none for a denominator of 0.
    static std::optional<int> NumericMeterLength(int numerator, int denominator);
    // The meter in force at the first measure: the nearest meter sign at or before it, looked for
    // on the first staff, then on the others; none when no bar before it has one.
    std::optional<int> StartingLength() const;

    // Checks every measure, staff and layer with `length` as the meter in force at the start.
    End Run(int length, const Report& report);

    int FirstMeasure() const { return m_first; }
    int LastMeasure() const { return m_last; }

private:
    // What each staff carries from column to column and measure to measure.
    struct StaffState {
        bool hasRhythm = false;
        int value = 0;
        quint32 word = 0;
        int clef = 1;
    };
    // The value and rhythm word of the nearest tablature rhythm sign before the range.
    struct Rhythm {
        int value = 0;
        quint32 word = 0;
    };

    // The first tablature chord of measure 0 of a staff has a rhythm sign.
    bool FirstChordHasRhythm(int staff) const;
    // The length of one layer of a measure; none for the first-chord error.
    std::optional<int> Sum(const CBar& bar, bool tablature, int measure, StaffState& state, int staff) const;
    std::optional<Rhythm> RhythmBeforeRange(int staff) const;
    // The ticks of a rhythm value (-1 to 8) with the dots and triplet of its rhythm word, within a
    // tuplet or not.
    static int Duration(int value, quint32 word, bool tablature, bool tuplet);

    const CPiece& m_section;
    int m_first = 0;
    int m_last = -1;
    int m_rhythmOffset = 0;
    std::vector<StaffState> m_staves;
};
