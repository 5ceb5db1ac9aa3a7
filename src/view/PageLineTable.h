// The printed lines of the page the edit view shows: where each line's measures, columns and
// staves lie. In scroll mode the first line describes the edit window's one long line.
#pragma once

#include "model/Piece.h"

#include <array>

class DeviceContext;

struct PageLine {
    static constexpr int kMaxStaves = CPiece::kMaxStaves;
    static constexpr int kMaxMeasures = 64;

    int Section = 0;
    // -1 asks the drawing to lay the line out backwards from its last measure and last column.
    int FirstMeasure = 0;
    int LastMeasure = 0;
    int SpacingUnit = 0;
    // The staff whose first and last shown columns FirstColumnRef and LastColumnRef name.
    int ColumnStaff = 0;
    // By staff: the first and last column shown of the line's first and last measures.
    std::array<int, kMaxStaves> FirstColumn{};
    std::array<int, kMaxStaves> LastColumn{};
    // By visible staff: the staff's index and the y of its top and bottom line; a top of 0 ends
    // the list.
    std::array<int, kMaxStaves> StaffIndex{};
    std::array<int, kMaxStaves> StaffTopY{};
    std::array<int, kMaxStaves> StaffBottomY{};
    // By measure of the line, counted from FirstMeasure.
    std::array<int, kMaxMeasures> MeasureStartX{};
    std::array<int, kMaxMeasures> BarLineX{};
    int OffsetX = 0;

    int& FirstColumnRef() { return FirstColumn[size_t(ColumnStaff)]; }
    int& LastColumnRef() { return LastColumn[size_t(ColumnStaff)]; }
    // The first and last columns shown refer to this staff from now on; a staff outside the
    // table leaves them as they are.
    void PointColumnsAt(int staff)
    {
        if (staff >= 0 && staff < kMaxStaves)
            ColumnStaff = staff;
    }
    bool Contains(int measure) const { return measure >= FirstMeasure && measure <= LastMeasure; }
    // The x where a measure of the line starts; 0 for a measure the line does not record.
    int MeasureX(int measure) const
    {
        const int i = measure - FirstMeasure;
        return i >= 0 && i < kMaxMeasures ? MeasureStartX[size_t(i)] : 0;
    }
    // The y of the top line of a staff, counting only the visible staves listed before it; 0
    // when the line does not show it.
    int StaffY(int staff) const
    {
        for (int i = 0; i < kMaxStaves && StaffTopY[size_t(i)] != 0; ++i) {
            if (StaffIndex[size_t(i)] == staff)
                return StaffTopY[size_t(i)];
        }
        return 0;
    }
};

struct PageLineTable {
    static constexpr int kMaxLines = 64;

    // The printer's information context that the lines were laid out on.
    DeviceContext* PrinterDC = nullptr;
    int LineCount = 0;
    // The edges of the page's text area, with the gutter on even pages of facing-page documents.
    int LeftX = 0;
    int RightX = 0;
    std::array<PageLine, kMaxLines> Lines{};

    void Clear()
    {
        PrinterDC = nullptr;
        LineCount = 0;
        LeftX = RightX = 0;
        Lines.fill(PageLine());
    }
    const PageLine* LastLine() const { return LineCount > 0 ? &Lines[size_t(LineCount - 1)] : nullptr; }
};
