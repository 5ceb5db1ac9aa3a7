// Divides the cleaned records of a staff imported as staff notation into voices: notes struck
// together and ending together stay one chord of one voice (as many as a column takes, a unison
// in two), overlapping notes go to further voices (at most four; a fifth joins the fourth), and a
// line that goes on where its last note ended keeps its voice. Each voice's chord is closed by a
// note off in its list, also where a note of it is struck again elsewhere. Every other record
// goes to each voice, lyric syllables to the voice of the note they belong to.
#pragma once

#include "midi/MidiEventRecord.h"
#include "model/sections/Piece.h"

#include <array>

struct MidiImportVoices {
    static constexpr int kMaxVoices = CPiece::kMaxLayers;
    static constexpr int kLowestPitch = 0;
    static constexpr int kHighestPitch = 127;

    // What one division takes: the notes within a pitch range (a grand staff divides the notes
    // of a staff between two), the monophonic flag, which keeps chords whole, and whether lyric
    // syllables without a note of their own go to the first voice.
    struct Pass {
        int lowestPitch = kLowestPitch;
        int highestPitch = kHighestPitch;
        bool monophonic = false;
        bool takesLoneLyrics = true;

        bool Takes(int pitch) const { return pitch >= lowestPitch && pitch <= highestPitch; }
    };

    std::array<MidiEventList, kMaxVoices> voices;
    // Voices in use, 1 to kMaxVoices.
    int used = 1;

    static MidiImportVoices Divide(const MidiEventList& records, const Pass& pass);

    // The clef for the notes of voices first..last: from their average pitch (below 57 the bass
    // clef 7, up to 63 clef 8, else the treble clef 1); the treble clef when they have none.
    int Clef(int first, int last) const;
    // The clef code for an average pitch.
    static int ClefOfAverage(int averagePitch);
};
