// Small builders for bars in known states, shared by the bar tests.
#pragma once

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"

#include <initializer_list>
#include <memory>

namespace bar_test {

// A bar with n blank columns, the cursor on column 0.
inline std::unique_ptr<CBar> MakeBar(int layout, int columns)
{
    auto bar = std::make_unique<CBar>(layout);
    for (int i = 0; i < columns; ++i)
        bar->AppendBlankColumn();
    bar->SetCurrentColumn(0);
    return bar;
}

// Sets the rhythm sign and rhythm word of a column directly (tablature: value 0..7; staff: the
// character, with a note code in slot 0 so that the column holds a note).
inline void SetRhythm(CBar& bar, int column, int sign, quint32 word, quint8 staffCode = 7)
{
    BarColumn& c = *bar.GetColumn(column);
    c[BarColumn::kRhythmByte] = quint8(sign);
    if (bar.IsStaffBar() && c[BarColumn::Staff::NoteByte(0)] == BarColumn::kBlank)
        c[BarColumn::Staff::NoteByte(0)] = staffCode;
    c.SetRhythmWord(bar.GetLayout(), word);
}

inline quint32 Beam(const CBar& bar, int column)
{
    return NoteFlags::Beam(bar.GetColumn(column)->RhythmWord(bar.GetLayout()));
}

// The beam bits of every column, for comparing whole bars at once.
inline std::vector<quint32> Beams(const CBar& bar)
{
    std::vector<quint32> beams;
    for (int k = 0; k <= bar.GetLastColumn(); ++k)
        beams.push_back(Beam(bar, k));
    return beams;
}

} // namespace bar_test
