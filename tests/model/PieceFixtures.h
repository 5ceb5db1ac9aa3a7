// Sections in known shapes and the checks of the section's invariants, shared by the section tests.
#pragma once

#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace piece_test {

// The section as the archive stores it: equal bytes, equal sections.
inline QByteArray Stored(CPiece& piece)
{
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    piece.Serialize(ar);
    return file.Data();
}

// Everything the cursor caches, to compare before and after an operation.
struct CursorState {
    int staff;
    int kind;
    int lastLayer;
    int currentLayer;
    int barIndex;
    const CBar* bar;
    const StaffTuning* tuning;
    int gap;

    bool operator==(const CursorState&) const = default;
};

inline CursorState Cursor(CPiece& piece)
{
    return {piece.GetCurrentStaffIndex(), piece.GetCurrentStaffKind(), piece.GetLastLayerIndex(),
            piece.GetCurrentLayer(),      piece.GetCurrentBarIndex(),   piece.CurrentBar(),
            &piece.CurrentTuning(),       piece.GetCurrentStaffGap()};
}

// "T1,M2|3": per staff its kind (T tablature, M staff notation) and layer count, then the bars.
inline QString Shape(const CPiece& piece)
{
    QStringList staves;
    for (int s = 0; s <= piece.GetLastStaffIndex(); ++s) {
        const PieceStaff& staff = piece.Staff(s);
        staves << QStringLiteral("%1%2")
                      .arg(StaffAttributes::IsStaffNotation(staff.attributes) ? 'M' : 'T')
                      .arg(staff.lastLayer + 1);
    }
    return staves.join(',') + QStringLiteral("|%1").arg(piece.GetLastBarIndex() + 1);
}

// The invariants every operation keeps, and the cursor's agreement with the staves.
inline void ExpectInvariants(CPiece& piece)
{
    ASSERT_LE(piece.GetStaffCount(), CPiece::kMaxStaves);
    for (int s = 0; s <= piece.GetLastStaffIndex(); ++s) {
        const PieceStaff& staff = piece.Staff(s);
        const bool mensural = StaffAttributes::IsStaffNotation(staff.attributes);
        ASSERT_GE(staff.lastLayer, 0);
        ASSERT_LE(staff.lastLayer, mensural ? CPiece::kMaxLayers - 1 : 0) << "staff " << s;
        if (mensural) {
            EXPECT_LE(staff.currentLayer, staff.lastLayer) << "staff " << s;
        }
        for (int l = 0; l < CPiece::kMaxLayers; ++l) {
            ASSERT_EQ(staff.layers[size_t(l)] != nullptr, l <= staff.lastLayer) << "staff " << s << " slot " << l;
            if (l > staff.lastLayer)
                continue;
            const BarLayer& layer = *staff.layers[size_t(l)];
            ASSERT_EQ(int(layer.size()), piece.GetLastBarIndex() + 1) << "staff " << s << " layer " << l;
            for (const auto& bar : layer) {
                EXPECT_GE(bar->GetColumnCount(), 1);
                EXPECT_EQ(bar->IsStaffBar(), mensural) << "staff " << s << " layer " << l;
            }
        }
    }
    if (piece.GetStaffCount() == 0)
        return;
    const int c = piece.GetCurrentStaffIndex();
    ASSERT_GE(c, 0);
    ASSERT_LE(c, piece.GetLastStaffIndex());
    const PieceStaff& current = piece.Staff(c);
    EXPECT_EQ(piece.GetLastLayerIndex(), StaffAttributes::IsStaffNotation(current.attributes) ? current.lastLayer : 0);
    EXPECT_EQ(&piece.CurrentTuning(), &piece.GetStaffTuning(c));
    // Selecting a staff leaves the bar alone: the current bar is the bar at the current index of
    // some layer of some staff.
    if (const CBar* bar = piece.CurrentBar()) {
        bool found = false;
        for (int s = 0; s <= piece.GetLastStaffIndex() && !found; ++s) {
            for (int l = 0; l <= piece.Staff(s).lastLayer && !found; ++l)
                found = bar == &piece.BarAt(s, l, piece.GetCurrentBarIndex());
        }
        EXPECT_TRUE(found);
    }
}

// A tablature staff and a staff-notation staff with two layers, three bars; staff 1 current.
inline std::unique_ptr<CPiece> TwoStaffPiece()
{
    auto piece = std::make_unique<CPiece>(QStringLiteral("Title"), QString(), QString());
    piece->AppendBar();
    piece->AppendBar();
    piece->AddStaff(StaffAttributes::StaffNotation);
    piece->AddLayer();
    return piece;
}

// A staff-notation column with a rhythm sign ('0'..'7') and one note code.
inline void SetStaffColumn(CBar& bar, int column, quint8 sign, quint8 code, quint32 word = 0)
{
    BarColumn& c = *bar.GetColumn(column);
    c[BarColumn::kRhythmByte] = sign;
    c[BarColumn::Staff::NoteByte(0)] = code;
    c.SetStaffFlags(0, word);
}

// A bar with one column per rhythm sign (staff notation: code 7 each; tablature: blank courses).
inline void FillBar(CBar& bar, std::initializer_list<int> signs)
{
    bar.RemoveAll();
    int k = 0;
    for (int sign : signs) {
        bar.AppendBlankColumn();
        if (bar.IsStaffBar())
            SetStaffColumn(bar, k, quint8(sign), 7);
        else
            (*bar.GetColumn(k))[BarColumn::kRhythmByte] = quint8(sign);
        ++k;
    }
    bar.SetCurrentColumn(0);
}

} // namespace piece_test
