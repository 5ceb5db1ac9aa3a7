// How one staff is played by the generator's note passes, and how they give up when a note
// cannot be played.
#pragma once

#include "midi/MidiEventRecord.h"

#include <QString>

#include <initializer_list>

struct MidiStaffSettings {
    MidiEventList& events;
    int channel = 0;        // 0..15
    int velocity = 64;      // note ons and note offs alike
    int transposition = 0;  // semitones added to every pitch
    bool fileOutput = false;
    bool playRepeats = false;

    void NoteOn(qint32 tick, int pitch) const;
    void NoteOff(qint32 tick, int pitch) const;
    // The pitch with the transposition, or the generation is abandoned with a message naming the
    // bar and the column (both counted from 0 here, from 1 in the message).
    int Transposed(int pitch, int barIndex, int column) const;
};

// Thrown once the user has been told why the generation cannot go on.
struct MidiGenerationAbandoned {};

// A text of the string table whose "%d" marks are filled with the numbers in turn.
QString MidiMessageText(int stringId, std::initializer_list<int> numbers);
