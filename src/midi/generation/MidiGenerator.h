// Turns a section into MIDI events: for playback, a list of events sorted for playing; for the
// transcriptions and the inspector, a Standard MIDI File of format 1 written into a file.
#pragma once

#include "midi/MidiEventRecord.h"

class CPiece;
class FileStream;

struct MidiGenerateOptions {
    // Events for playback (transposed, at the playback volume); otherwise a file.
    bool playback = false;
    // Playback: courses with an octave string sound it too.
    bool playCourseOctaves = false;
    bool playRepeats = false;
    // Tablature notes never ring past their own column.
    bool monophonic = false;
};

// Generates the section's events. Played staves are the shown ones with a MIDI channel. Before
// anything is made, every played tablature staff must have a pitch for every course it uses: the
// user is asked to change the tuning through the installed InstrumentTuningSheet (tuningsEdited, when given, tells whether a tuning was
// changed) or abandons. Playback: the events go into events, sorted, and the result is their
// number. File: nothing is written unless every event could be made; the result is 1 when the
// file was written. 0 when the generation was abandoned or the file could not be written (the
// user has been told why). The section's cursor is left as it was.
int GenerateMidi(CPiece& piece, const MidiGenerateOptions& options, MidiEventList* events, bool* tuningsEdited,
                 FileStream* outFile);
