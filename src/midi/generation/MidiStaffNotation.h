// The notes of a staff-notation staff: its layers one after another on the staff's channel,
// with accidentals, the key, ties, rests, grace notes, tuplets and, in files, lyrics.
#pragma once

#include "midi/generation/MidiStaffSettings.h"

#include <vector>

class CBar;

class MidiStaffNotation {
public:
    // A continuo staff takes its rhythm from the second rhythm line; lyrics are written for
    // files only.
    MidiStaffNotation(const MidiStaffSettings& settings, bool continuo) : m_settings(settings), m_continuo(continuo) {}

    // Plays each layer (its bars) from the section's start.
    void Generate(const std::vector<std::vector<CBar*>>& layers) const;

    // The MIDI pitch of a note code (diatonic steps from middle C) with its flat or sharp flag in
    // a key (-7..7, minor keys offset by 10).
    static int Pitch(int noteCode, quint32 flags, int key);

private:
    const MidiStaffSettings& m_settings;
    bool m_continuo;
};
