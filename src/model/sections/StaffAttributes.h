// The attribute word of a staff: its kind, drawing flags and MIDI channel, program and bank.
#pragma once

#include <QtGlobal>

namespace StaffAttributes {
constexpr quint32 KindMask = 0xF;
constexpr quint32 DrawingFlagsMask = 0xF0; // bit 4: fatter slurs
constexpr int DrawingFlagsShift = 4;
constexpr quint32 FatterSlurs = 0x10;
constexpr int ChannelShift = 8;  // MIDI channel + 1; 0 = not played
constexpr int ProgramShift = 16;
constexpr int BankShift = 24;

constexpr int Tablature = 0;
constexpr int StaffNotation = 1;

// A new staff: channel 0 (stored as 1), program 25, bank 0.
constexpr quint32 NewStaffBits = 0x190100;
constexpr quint32 New(int kind) { return (quint32(kind) & 0xFF) | NewStaffBits; }

constexpr int Kind(quint32 word) { return int(word & KindMask); }
constexpr bool IsStaffNotation(quint32 word) { return Kind(word) == StaffNotation; }
constexpr int ByteAt(quint32 word, int shift) { return int((word >> shift) & 0xFF); }
constexpr quint32 WithByte(quint32 word, int shift, quint8 value)
{
    return (word & ~(quint32(0xFF) << shift)) | quint32(value) << shift;
}
} // namespace StaffAttributes
