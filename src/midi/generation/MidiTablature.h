// The notes of a tablature staff: fret characters on courses with the staff's tuning, bass
// signs, and courses that ring on until the music stops them.
#pragma once

#include "midi/generation/MidiStaffSettings.h"
#include "model/tablature/StaffTuning.h"

#include <vector>

class CBar;

class MidiTablature {
public:
    struct Options {
        int tabFormat = 1;        // how the bass rows show their characters
        bool monophonic = false;  // a note never rings past its own column
        bool courseOctaves = false; // octave strings sound too
    };

    MidiTablature(const MidiStaffSettings& settings, const StaffTuning& tuning, const Options& options)
        : m_settings(settings), m_tuning(tuning), m_options(options) {}

    void Generate(const std::vector<CBar*>& bars) const;

    // The course (1..16) and fret a bass sign names, from the character its row shows and its
    // flag word. Characters that name no fret keep lastIndex, which others set.
    struct BassNote {
        int course;
        int fret;
    };
    static BassNote BassSign(quint8 shown, quint32 flags, int& lastIndex);

private:
    const MidiStaffSettings& m_settings;
    const StaffTuning& m_tuning;
    Options m_options;
};
