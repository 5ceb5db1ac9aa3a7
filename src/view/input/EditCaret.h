// The edit view's caret and its measure selection.
#pragma once

// Where typing goes: a section, a staff of it, a measure of the staff's current layer, a column of
// the measure and a line of the column. The layer is not part of the caret: it is the current
// layer of the caret's staff, which the section keeps.
struct EditCaret {
    // The staff kind of tablature (StaffAttributes::Tablature).
    static constexpr int kTablatureKind = 0;
    // The line the caret starts on: a tablature staff's first course line; 0 on staff notation.
    static constexpr int kTablatureStartLine = 2;
    static constexpr int StartLine(int staffKind) { return staffKind == kTablatureKind ? kTablatureStartLine : 0; }

    int Section = 0;
    int Staff = 0;
    int Measure = 0;
    // May stand one past the measure's last column: the insertion point after it.
    int Column = 0;
    // 0 is the rhythm line; then the course lines of a tablature staff or the steps of a staff.
    int Line = 0;
};

// The selected measures of a range of staves; FirstMeasure -1 when nothing is selected.
struct MeasureSelection {
    int FirstMeasure = -1;
    int LastMeasure = -1;
    int FirstStaff = -1;
    int LastStaff = -1;
    // A column selected inside the caret measure of the caret staff, -1 for none.
    int Column = -1;

    void Clear() { *this = MeasureSelection(); }
    bool IsEmpty() const { return FirstMeasure == -1; }
};

// Measures first to last of the staves first to last, all in a section: what the selection
// picture shows.
struct MeasureRange {
    int firstMeasure = 0;
    int lastMeasure = 0;
    int firstStaff = 0;
    int lastStaff = 0;
};

// A note exchange between layers that was prepared but not made: the other layer (-1: none) and
// the columns of the caret note's time in the caret's layer and in the other one.
struct LayerExchangeMark {
    int Layer = -1;
    int FirstColumn = -1;
    int LastColumn = -1;
    int OtherFirstColumn = -1;
    int OtherLastColumn = -1;

    void Clear() { *this = LayerExchangeMark(); }
};
