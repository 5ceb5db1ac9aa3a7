#include "view/input/CaretHitTest.h"

#include "model/bars/Bar.h"
#include "model/bars/ClefStepTable.h"
#include "model/tablature/StaffLinesOption.h"
#include "render/tablature/RhythmGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// The lowest line searched: 7 in Italian tablature, 8 in the other formats.
constexpr int kItalianLowestLevel = 6;
constexpr int kLowestLevel = 7;
// A line's level lies 1.5 pitches above the next line down; the caret stands half a pitch higher.
constexpr double kLevelOffset = 1.5;
constexpr double kCaretOffset = 0.5;
// Staff notation: a point is lowered by a quarter pitch before it is placed on a step; the
// lowest place is five pitches and half the staff distance below the top line.
constexpr double kStepLowering = 0.25;
constexpr int kLowestStepPitches = 5;

int Rounded(double value) { return int(std::lround(value)); }
} // namespace

int CaretHitTest::TablatureSearch(int y, int staffTop, int pitch, bool italian)
{
    int n = italian ? kItalianLowestLevel : kLowestLevel;
    while (n >= 0 && y > staffTop - (n - kLevelOffset) * pitch)
        --n;
    return n;
}

CaretHitTest::LinePlace CaretHitTest::TablatureLine(int y, int staffTop, int pitch, bool italian)
{
    return TablatureLineAt(TablatureSearch(y, staffTop, pitch, italian) + 1, staffTop, pitch, italian);
}

CaretHitTest::LinePlace CaretHitTest::TablatureLineAt(int line, int staffTop, int pitch, bool italian)
{
    const int n = line - 1;
    if (italian || n > 0)
        return {line, staffTop - Rounded((n - kCaretOffset) * pitch)};
    return {0, staffTop + Rounded(kCaretOffset * pitch)};
}

std::optional<int> CaretHitTest::InkedLine(QPoint p, int foundLine, std::span<const TabLineInk> inks)
{
    std::optional<int> nearest;
    for (const TabLineInk& ink : inks) {
        if (!ink.Holds(p))
            continue;
        if (!nearest || std::abs(ink.line - foundLine) < std::abs(*nearest - foundLine))
            nearest = ink.line;
    }
    return nearest;
}

double CaretHitTest::RhythmLineCaretRaise(int tabFormat, int rhythmStyle, bool customStems)
{
    // A letter's baseline stands this far over the caret's top on a course line; the note heads of
    // the head styles hang this far under their baseline.
    constexpr double kUnderBaseline = 0.2;
    constexpr double kHeadDepth = 0.4;
    const double head = rhythmStyle >= RhythmGlyphs::kFirstHeadStyle && !customStems ? kHeadDepth : 0;
    return RhythmGlyphs::Raise(tabFormat, rhythmStyle, customStems) + 1 / RhythmGlyphs::kBaselineDivisor
           - kUnderBaseline - head;
}

int CaretHitTest::ItalianLineShift(int linesOption)
{
    switch (linesOption) {
    case StaffLinesOption::Five: return 1;
    case StaffLinesOption::Four: return 2;
    default: return 0;
    }
}

CaretHitTest::LinePlace CaretHitTest::StaffNotationLine(int y, int staffTop, int pitch, int distance)
{
    if (pitch < 1)
        return {0, staffTop};
    y = std::max(y, staffTop - kLowestStepPitches * pitch - distance / 2);
    const double half = pitch / 2.0;
    int s = -(distance / pitch);
    while (y - kStepLowering * pitch < staffTop - s * half)
        ++s;
    return {s - 1, staffTop - Rounded(s * half)};
}

int CaretHitTest::SnapToHalfPitch(int y, int staffTop, int pitch)
{
    const int half = std::max(pitch / 2, 1);
    if (y > staffTop)
        return staffTop + (y - staffTop) / half * half;
    return staffTop - ((staffTop - y) / half + 1) * half;
}

bool CaretHitTest::StaffInkHeld(QPoint p, double highest, double lowest, int glyphX, int staffTop, int linePitch)
{
    if (std::abs(p.x() - glyphX) > std::abs(linePitch))
        return false;
    const double a = staffTop + highest * linePitch / 2.0;
    const double b = staffTop + lowest * linePitch / 2.0;
    return p.y() >= std::min(a, b) && p.y() <= std::max(a, b);
}

bool CaretHitTest::StaffNoteHeld(QPoint p, const BarColumn& column, int clef, int glyphX, int staffTop, int pitch)
{
    if (pitch < 1 || std::abs(p.x() - glyphX) > pitch)
        return false;
    for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
        const quint8 code = column[BarColumn::Staff::NoteByte(slot)];
        if (code == BarColumn::kBlank)
            continue;
        // The note's line as the caret counts it: -1 on the top line, a step every half pitch down.
        const int line = StaffStep(clef, code);
        const int y = staffTop - Rounded((line + 1) * pitch / 2.0);
        if (2 * std::abs(p.y() - y) <= pitch)
            return true;
    }
    return false;
}

CaretHitTest::ColumnHit CaretHitTest::HitColumn(const CBar& bar, int firstColumn, int measureStartX, int x,
                                                int tabPitch, int linePitch, int unit)
{
    float x0 = float(measureStartX) + bar.GetStartSpace(float(tabPitch)) - 0.5f * float(tabPitch);
    const int last = bar.GetLastColumn();
    if (last < 0)
        return {0, x0};
    for (int column = std::clamp(firstColumn, 0, last); column <= last; ++column) {
        const float width = bar.GetColumnWidth(column) * float(unit);
        if (float(x) < x0 + 0.5f * width + 0.5f * float(linePitch))
            return {column, x0};
        x0 += width;
    }
    return {last, x0 - bar.GetColumnWidth(last) * float(unit)};
}
