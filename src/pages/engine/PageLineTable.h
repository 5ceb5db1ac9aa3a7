// The printed lines (systems) of one page as the page layout placed them: which section and
// measures each line shows, where each shown staff of the line lies and where each measure of the
// line begins. The edit view hit-tests, places the caret and scrolls with it in page editing mode;
// in scroll mode its first line describes the edit window's one long line. The table holds as
// many lines, staves and measures as the page shows.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

// One value per staff, shown staff or measure of a line, as many as were written: reading past
// the end gives the value every entry was last filled with (0 at first), writing past it
// lengthens the array.
class LineValues {
public:
    int operator[](size_t i) const { return i < m_values.size() ? m_values[i] : m_fill; }
    int& operator[](size_t i)
    {
        if (i >= m_values.size())
            m_values.resize(i + 1, m_fill);
        return m_values[i];
    }
    size_t size() const { return m_values.size(); }
    // Every entry, also those not written yet, reads `value`.
    void fill(int value)
    {
        m_fill = value;
        m_values.assign(m_values.size(), value);
    }
    void clear()
    {
        m_fill = 0;
        m_values.clear();
    }
    bool operator==(const LineValues& other) const
    {
        for (size_t i = 0; i < std::max(size(), other.size()); ++i) {
            if ((*this)[i] != other[i])
                return false;
        }
        return m_fill == other.m_fill;
    }

private:
    std::vector<int> m_values;
    int m_fill = 0;
};

struct PageLine {
    int Section = 0;
    // -1 asks the edit window to lay its line out backwards from its last measure and column.
    int FirstMeasure = 0;
    // The last measure shown; a measure the line ends inside counts as shown.
    int LastMeasure = 0;
    // The spacing unit the line was justified with: logical units per step of column width.
    int SpacingUnit = 0;
    // The staff whose first and last shown columns FirstColumnRef and LastColumnRef name.
    int ColumnStaff = 0;
    // By staff of the section: the first column shown of the line's first measure (not 0 when the
    // line continues a measure cut at the end of the line before) and the last one shown of its
    // last measure.
    LineValues FirstColumn;
    LineValues LastColumn;
    // By shown staff, top to bottom (hidden staves take no place): the section's staff, the y of
    // its top line and of its bottom edge. A top of 0 ends the list.
    LineValues StaffIndex;
    LineValues StaffTopY;
    LineValues StaffBottomY;
    // By measure of the line, counted from FirstMeasure: the x where the measure's start space
    // begins, and the x of its opening bar line (the line's left edge for the first measure).
    LineValues MeasureStartX;
    LineValues BarLineX;

    bool operator==(const PageLine&) const = default;

    int& FirstColumnRef() { return FirstColumn[size_t(ColumnStaff)]; }
    int& LastColumnRef() { return LastColumn[size_t(ColumnStaff)]; }
    // The first and last columns shown refer to this staff from now on; a negative staff leaves
    // them as they are.
    void PointColumnsAt(int staff)
    {
        if (staff >= 0)
            ColumnStaff = staff;
    }
    bool Contains(int measure) const { return measure >= FirstMeasure && measure <= LastMeasure; }
    // The x where a measure of the line starts; 0 for a measure the line does not record.
    int MeasureX(int measure) const
    {
        const int i = measure - FirstMeasure;
        return i >= 0 ? MeasureStartX[size_t(i)] : 0;
    }
    // The number of shown staves recorded.
    int ShownStaves() const
    {
        size_t n = 0;
        while (n < StaffTopY.size() && StaffTopY[n] != 0)
            ++n;
        return int(n);
    }
    // The y of the top line of a staff, and of its bottom edge; 0 when the line does not show it.
    int StaffY(int staff) const { return ShownStaffValue(StaffTopY, staff); }
    int StaffBottom(int staff) const { return ShownStaffValue(StaffBottomY, staff); }
    int ShownStaffValue(const LineValues& values, int staff) const
    {
        for (int i = 0; i < ShownStaves(); ++i) {
            if (StaffIndex[size_t(i)] == staff)
                return values[size_t(i)];
        }
        return 0;
    }
};

struct PageLineTable {
    PageLineTable() : Lines(1) {}

    // The device context the table's pages are laid out on when the table is handed to the
    // layout (the printer's information context); none until then.
    DeviceContext* LayoutDC = nullptr;
    // Lines 0 .. LineCount - 1 are the page's, top to bottom.
    int LineCount = 0;
    // The page's drawing rectangle (logical units, y upwards): its left and right edges are the
    // printed lines' (moved on even pages of a document with switched margins), its bottom the
    // lowest a system may reach.
    DcRect DrawingRect;
    // At least one record, so that the edit window always has its line. Records stay where they
    // are while the table grows, so a pointer to one stays valid.
    std::deque<PageLine> Lines;

    // Line i, made when the table is shorter.
    PageLine& Line(int i)
    {
        while (Lines.size() <= size_t(i))
            Lines.emplace_back();
        return Lines[size_t(i)];
    }
    // Empties every record and the header (the records themselves stay).
    void Clear()
    {
        LayoutDC = nullptr;
        LineCount = 0;
        DrawingRect = {};
        for (PageLine& line : Lines)
            line = PageLine();
    }
    const PageLine* LastLine() const { return LineCount > 0 ? &Lines[size_t(LineCount - 1)] : nullptr; }
};
