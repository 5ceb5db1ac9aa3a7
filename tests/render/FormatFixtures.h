// Sections and bars for the measure layout's tests and benchmarks: staves of given kinds and bars
// filled column by column.
#pragma once

#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "platform/gui/device-context/InformationContext.h"

#include <QString>

#include <memory>
#include <vector>

namespace format_test {

// The tablature pitch and spacing unit of a 12-point edit font with the default spacing.
constexpr int kTabPitch = -116;
constexpr int kSpacingUnit = 156;
// A tablature column without rhythm sign.
constexpr int kNoSign = -1;

// A tablature column: a rhythm value (or kNoSign) and a fret on the first course.
struct TabColumn {
    int value = kNoSign;
    quint32 flags = 0;
};

// A staff-notation column: its rhythm character ('0'..'7', ' ' none), the note of slot 0 and the
// rhythm word, which is also slot 0's note word (accidentals, grace sign).
struct StaffColumn {
    char sign = ' ';
    quint8 code = 30;
    quint32 word = 0;
};

// A section of staves of the given kinds (T tablature, M staff notation), with `bars` bars.
inline std::unique_ptr<CPiece> MakeSection(QStringView kinds, int bars)
{
    auto piece = std::make_unique<CPiece>(QStringLiteral("Section"), QString(), QString());
    for (QChar kind : kinds)
        piece->AddStaff(kind == u'M' ? StaffAttributes::StaffNotation : StaffAttributes::Tablature);
    // The section starts with a tablature staff of its own.
    piece->DeleteStaff(0);
    for (int i = 1; i < bars; ++i)
        piece->AppendBar();
    piece->SelectStaff(0);
    return piece;
}

inline void SetTabColumns(CBar& bar, const std::vector<TabColumn>& columns)
{
    bar.RemoveAll();
    for (const TabColumn& c : columns) {
        bar.AppendBlankColumn();
        BarColumn column = *bar.GetColumn(bar.GetLastColumn());
        if (c.value != kNoSign)
            column[BarColumn::kRhythmByte] = quint8(c.value);
        column[BarColumn::Tab::CharByte(BarColumn::Tab::kFirstCourse)] = 'a';
        column.SetTabFlags(0, c.flags);
        bar.SetColumn(bar.GetLastColumn(), column);
    }
}

inline void SetStaffColumns(CBar& bar, const std::vector<StaffColumn>& columns)
{
    bar.RemoveAll();
    for (const StaffColumn& c : columns) {
        bar.AppendBlankColumn();
        BarColumn column = *bar.GetColumn(bar.GetLastColumn());
        column[BarColumn::kRhythmByte] = quint8(c.sign);
        column[BarColumn::Staff::NoteByte(0)] = c.code;
        column.SetStaffFlags(0, c.word);
        bar.SetColumn(bar.GetLastColumn(), column);
    }
}

// The information context of the virtual default printer: A4 at 600 dots per inch.
inline DeviceInfo PrinterDevice()
{
    DeviceInfo device;
    device.dpiX = device.dpiY = 600;
    device.pixels = {4760, 6814};
    device.physicalPixels = {4960, 7014};
    device.physicalOffset = {100, 100};
    return device;
}

} // namespace format_test
