// The 64-byte record of one column of a bar: one time step, the rhythm sign and the notes struck
// together. The drawing, the MIDI generator and the view read these bytes directly, so the byte
// map of both layouts is named here once.
#pragma once

#include "model/bars/BarLayout.h"

#include <QtGlobal>
#include <array>

struct BarColumn {
    static constexpr int kSize = 64;
    static constexpr quint8 kBlank = ' ';
    // Byte 0: the rhythm sign. Tablature: the value 0..7 itself; staff: '0'..'7' or '/' (value -1).
    static constexpr int kRhythmByte = 0;

    // Tablature layout: positions 0..8; 0 is the rhythm sign, 2..7 the six courses in stored
    // order (2 = first course), 8 the row of bass courses, 1 the second bass row (French).
    struct Tab {
        static constexpr int kPositions = 9;
        static constexpr int kSecondBassRow = 1;
        static constexpr int kFirstCourse = 2;
        static constexpr int kSixthCourse = 7;
        static constexpr int kBassRow = 8;
        static constexpr int kLastRhythmValue = 7;
        // Character of a position (byte 0 is the rhythm value).
        static constexpr int CharByte(int position) { return position; }
        // Three bytes of the position's flag word, least significant first.
        static constexpr int FlagsByte(int position) { return 9 + 3 * position; }
        // Signed dx, dy of the fingering mark of positions 2..8.
        static constexpr int kFirstFingeringPosition = 2;
        static constexpr int kLastFingeringPosition = 8;
        static constexpr int FingeringByte(int position) { return 36 + 4 * (position - 2); }
        static constexpr bool IsBassRow(int position) { return position == kSecondBassRow || position == kBassRow; }
    };

    // Staff layouts: up to seven notes in slots 0..6, packed from slot 0 and ordered by note code.
    struct Staff {
        static constexpr int kSlots = 7;
        // Note entry keeps chords within slots 0..5; fingering offsets exist for these slots only.
        static constexpr int kEntrySlots = 6;
        static constexpr int NoteByte(int slot) { return 1 + slot; }
        // Four bytes of the slot's flag word, least significant first; slot 0's is the rhythm word.
        static constexpr int FlagsByte(int slot) { return 8 + 4 * slot; }
        // Layout 3: the second rhythm line's sign and its dot bits.
        static constexpr int kSecondRhythmByte = 36;
        static constexpr int kSecondDotsByte = 37;
        // Layout 1: signed dx, dy of the first and the second fingering mark of slots 0..5.
        static constexpr int FirstFingeringByte(int slot) { return 37 + 4 * slot; }
        static constexpr int SecondFingeringByte(int slot) { return 39 + 4 * slot; }
    };

    std::array<quint8, kSize> bytes{};

    quint8& operator[](int i) { return bytes[size_t(i)]; }
    quint8 operator[](int i) const { return bytes[size_t(i)]; }
    bool operator==(const BarColumn&) const = default;

    quint8 RhythmSign() const { return bytes[kRhythmByte]; }
    bool HasRhythmSign() const { return bytes[kRhythmByte] != kBlank; }

    // Little-endian flag words at a byte offset.
    quint32 Word(int offset, int size) const
    {
        quint32 word = 0;
        for (int i = size - 1; i >= 0; --i)
            word = (word << 8) | bytes[size_t(offset + i)];
        return word;
    }
    void SetWord(int offset, int size, quint32 word)
    {
        for (int i = 0; i < size; ++i, word >>= 8)
            bytes[size_t(offset + i)] = quint8(word);
    }

    quint32 TabFlags(int position) const { return Word(Tab::FlagsByte(position), 3); }
    void SetTabFlags(int position, quint32 word) { SetWord(Tab::FlagsByte(position), 3, word); }
    quint32 StaffFlags(int slot) const { return Word(Staff::FlagsByte(slot), 4); }
    void SetStaffFlags(int slot, quint32 word) { SetWord(Staff::FlagsByte(slot), 4, word); }

    // The rhythm word of either layout (its low byte holds the beam and dot bits).
    quint32 RhythmWord(int layout) const { return BarLayout::IsStaff(layout) ? StaffFlags(0) : TabFlags(0); }
    void SetRhythmWord(int layout, quint32 word)
    {
        if (BarLayout::IsStaff(layout))
            SetStaffFlags(0, word);
        else
            SetTabFlags(0, word);
    }
    // Byte of the rhythm word's low bits: byte 9 of a tablature column, byte 8 of a staff column.
    static constexpr int RhythmLowByte(int layout) { return BarLayout::IsStaff(layout) ? Staff::FlagsByte(0) : Tab::FlagsByte(0); }

    // Bytes 0..6 (the rhythm sign and the first characters or note codes) are all blank.
    bool NotesBlank() const
    {
        for (int i = 0; i <= Staff::kSlots - 1; ++i) {
            if (bytes[size_t(i)] != kBlank)
                return false;
        }
        return true;
    }

    // Staff: the number of notes of the chord (slots up to the first empty one).
    int ChordSize() const
    {
        int n = 0;
        while (n < Staff::kSlots && bytes[size_t(Staff::NoteByte(n))] != kBlank)
            ++n;
        return n;
    }

    // The empty column of each layout: tablature bytes 0..8 blank; staff bytes 0..7 and the second
    // rhythm sign blank; everything else 0.
    static constexpr BarColumn BlankTab()
    {
        BarColumn c;
        for (int i = 0; i <= Tab::kBassRow; ++i)
            c.bytes[size_t(i)] = kBlank;
        return c;
    }
    static constexpr BarColumn BlankStaff()
    {
        BarColumn c;
        for (int i = 0; i <= Staff::kSlots; ++i)
            c.bytes[size_t(i)] = kBlank;
        c.bytes[Staff::kSecondRhythmByte] = kBlank;
        return c;
    }
    static constexpr BarColumn Blank(int layout) { return BarLayout::IsStaff(layout) ? BlankStaff() : BlankTab(); }
};

static_assert(sizeof(BarColumn) == BarColumn::kSize, "a column is the 64-byte record of the file format");
