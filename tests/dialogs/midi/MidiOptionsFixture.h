// A small consort for the MIDI Options tests: three staves on two channels, two measures, and no
// tempo anywhere.
#pragma once

#include "dialogs/midi/MidiOptionsValues.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"

#include <memory>

inline void SetMidi(CPiece& piece, int staff, const MidiStaffValues& midi)
{
    namespace SA = StaffAttributes;
    PieceStaff& record = piece.Staff(staff);
    record.attributes = SA::WithByte(record.attributes, SA::ChannelShift, quint8(midi.channel));
    record.attributes = SA::WithByte(record.attributes, SA::ProgramShift, quint8(midi.program));
    record.attributes = SA::WithByte(record.attributes, SA::BankShift, quint8(midi.bank));
    record.pan = quint8(midi.pan);
    record.transposition = qint8(midi.transposition);
}

// Staff 1 a lute on channel 1; staff 2 a voice in staff notation with two layers and staff 3 a
// bass lute, both on channel 2 with the voice's program, bank and pan.
inline std::unique_ptr<CPiece> Consort()
{
    auto piece = std::make_unique<CPiece>(QString(), QString(), QString());
    piece->AppendBar();
    piece->AddStaff(StaffAttributes::StaffNotation);
    piece->SelectStaff(1);
    piece->AddLayer();
    piece->AddStaff(StaffAttributes::Tablature);
    SetMidi(*piece, 0, {1, 24, 0, 0, 20});
    SetMidi(*piece, 1, {2, 52, 3, 12, 90});
    SetMidi(*piece, 2, {2, 52, 3, -12, 90});
    piece->SelectStaff(0);
    return piece;
}
