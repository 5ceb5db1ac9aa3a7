/*
 * Moves the settings between a section and a plain copy for the dialog to edit. Read fills the
 * copy, the setters spread an edit over the staves on one channel, and Write compares the copy
 * with a second one, the values first shown, so that untouched staves keep their records. Channel,
 * program and bank travel as bytes packed into a staff's attributes; transposition and pan have
 * fields of their own. The volume lives outside the section, in the playback profile.
 */
#include "dialogs/midi/MidiOptionsValues.h"

#include "model/sections/StaffAttributes.h"

#include <algorithm>

namespace SA = StaffAttributes;

MidiOptionsValues MidiOptionsValues::Read(const CPiece& section, int staff)
{
    MidiOptionsValues values;
    values.volume = MidiPlaybackProfile::PlaybackVolume();
    // The inner max keeps the upper bound from falling below 0 when there is no last staff;
    // std::clamp requires ordered bounds.
    values.staff = std::clamp(staff, 0, std::max(section.GetLastStaffIndex(), 0));
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        const PieceStaff& record = section.Staff(s);
        values.staves.push_back({SA::ByteAt(record.attributes, SA::ChannelShift),
                                 SA::ByteAt(record.attributes, SA::ProgramShift),
                                 SA::ByteAt(record.attributes, SA::BankShift), record.transposition, record.pan});
    }
    if (section.GetStaffCount() > 0) {
        const int layer = CPiece::SelectedLayerOf(section.Staff(values.staff));
        const TempoMarking first = TempoMarkings::Of(section, values.staff, layer, 0).value_or(TempoMarkings::kDefault);
        values.tempo = first.tempo;
        values.beatCode = first.beatCode;
    }
    return values;
}

void MidiOptionsValues::Write(CPiece& section, const MidiOptionsValues& shown) const
{
    const int staffCount = std::min(section.GetStaffCount(), int(staves.size()));
    for (int s = 0; s < staffCount; ++s) {
        const MidiStaffValues& value = staves[size_t(s)];
        // A staff beyond the end of the shown list has nothing to compare with and is written in
        // any case.
        if (s < int(shown.staves.size()) && value == shown.staves[size_t(s)])
            continue;
        PieceStaff& record = section.Staff(s);
        // The casts keep the low eight bits, so values must be in range beforehand: a program of
        // 300 would be stored as 44.
        record.attributes = SA::WithByte(record.attributes, SA::ChannelShift, quint8(value.channel));
        record.attributes = SA::WithByte(record.attributes, SA::ProgramShift, quint8(value.program));
        record.attributes = SA::WithByte(record.attributes, SA::BankShift, quint8(value.bank));
        record.transposition = qint8(value.transposition);
        record.pan = quint8(value.pan);
    }
    // A change of either value writes both, since a beat count means nothing without its unit. The
    // index test makes sure that measure 0 exists.
    if ((tempo != shown.tempo || beatCode != shown.beatCode) && section.GetLastBarIndex() >= 0) {
        for (int s = 0; s < section.GetStaffCount(); ++s) {
            for (int layer = 0; layer <= section.Staff(s).lastLayer; ++layer) {
                CBar& first = section.BarAt(s, layer, 0);
                first.tempo = tempo;
                first.beatCode = beatCode;
            }
        }
    }
    MidiPlaybackProfile::WritePlaybackVolume(volume);
}

void MidiOptionsValues::SetChannel(int staffIndex, int channel)
{
    MidiStaffValues& joining = staves.at(size_t(staffIndex));
    joining.channel = channel;
    if (channel == 0)
        return;
    // The staves already on the channel keep its settings, also against a digit typed on the way
    // to another channel.
    for (const MidiStaffValues& other : staves) {
        // The first other staff found on the channel decides. With staff 0 on channel 3 playing
        // program 40, moving staff 2 to channel 3 gives it program 40 too, while its transposition
        // stays its own.
        if (&other != &joining && other.channel == channel) {
            joining.program = other.program;
            joining.bank = other.bank;
            joining.pan = other.pan;
            return;
        }
    }
}

void MidiOptionsValues::SetProgram(int staffIndex, int program)
{
    SetOnChannel(staffIndex, &MidiStaffValues::program, program);
}

void MidiOptionsValues::SetBank(int staffIndex, int bank)
{
    SetOnChannel(staffIndex, &MidiStaffValues::bank, bank);
}

void MidiOptionsValues::SetPan(int staffIndex, int pan)
{
    SetOnChannel(staffIndex, &MidiStaffValues::pan, pan);
}

void MidiOptionsValues::SetOnChannel(int staffIndex, int MidiStaffValues::*setting, int value)
{
    const int channel = staves.at(size_t(staffIndex)).channel;
    staves[size_t(staffIndex)].*setting = value;
    // Unplayed staves form no group. With channels 2, 0, 2, 0, an edit of the first staff also
    // reaches the third, but an edit of the second stays there.
    if (channel == 0)
        return;
    for (MidiStaffValues& other : staves) {
        if (other.channel == channel)
            other.*setting = value;
    }
}
