// What the MIDI Options dialog shows and hands back: the playback options, the tempo the section
// starts with, every staff's MIDI settings and the playback volume. Staves on one channel share its
// program, bank and pan: an edit of one of them reaches every staff there.
#pragma once

#include "midi/generation/MidiPlaybackProfile.h"
#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "model/sections/TempoMarkings.h"

#include <vector>

// One staff's MIDI settings.
struct MidiStaffValues {
    // MIDI channel + 1; 0: the staff is not played.
    int channel = 1;
    // General MIDI program and bank, 0 to 127.
    int program = 0;
    int bank = 0;
    // Semitones added when played.
    int transposition = 0;
    // 0 left to 127 right.
    int pan = PieceStaff::kDefaultPan;

    bool operator==(const MidiStaffValues&) const = default;
};

struct MidiOptionsValues {
    static constexpr int kMaxChannel = 16;
    static constexpr int kMaxTransposition = 24;
    static constexpr int kMaxDataByte = 127;

    bool animatePlayback = false;
    bool playCourseOctaves = false;
    // Beats a minute in the beat unit of the beat code.
    int tempo = TempoMarkings::kDefault.tempo;
    int beatCode = TempoMarkings::kDefault.beatCode;
    // The staff shown.
    int staff = 0;
    std::vector<MidiStaffValues> staves;
    // The note velocity of playback, 0 to 127.
    int volume = MidiPlaybackProfile::kPlaybackVolumeDefault;

    // The section's values with a staff shown: the tempo marking of its first measure (that of
    // the staff's layer first; where it has none, the tempo it plays at), every staff's settings
    // and the stored playback volume. The playback options are the opener's to fill in.
    static MidiOptionsValues Read(const CPiece& section, int staff);
    // Writes what differs from the values shown into the section: a tempo into the first measure
    // of every layer of every staff, a staff's settings into that staff; and the volume into the
    // profile.
    void Write(CPiece& section, const MidiOptionsValues& shown) const;

    // The staff's channel; a staff that joins other staves on a channel other than 0 takes their
    // program, bank and pan.
    void SetChannel(int staffIndex, int channel);
    // The value of the staff and, unless the staff is not played, of every staff on its channel.
    void SetProgram(int staffIndex, int program);
    void SetBank(int staffIndex, int bank);
    void SetPan(int staffIndex, int pan);

    bool operator==(const MidiOptionsValues&) const = default;

private:
    void SetOnChannel(int staffIndex, int MidiStaffValues::*setting, int value);
};
