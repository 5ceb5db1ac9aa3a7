// Imports the records of one destination staff as staff notation: cleans their timing, divides
// them into voices and lays the voices out as layers (more layers on the one staff, at most two
// layers on each of two staves, or a grand staff of two staves divided at a split note), gives
// every layer its clef and writes each voice into its layer.
#pragma once

#include "midi/import/MidiImportLeftOut.h"
#include "midi/MidiEventRecord.h"

class CPiece;
struct MidiImportTiming;
struct MidiImportVoices;

class MidiImportStaff {
public:
    // The notes its layers cannot place are added to leftOut.
    MidiImportStaff(CPiece& section, const MidiImportTiming& timing, MidiImportLeftOut& leftOut)
        : m_section(section), m_timing(timing), m_leftOut(leftOut)
    {
    }

    // Imports the records into the staff with a layering of MidiTrackEntry and its split note
    // (semitones below middle C). Returns how many staves were inserted after it (0 or 1). At the
    // section's last possible staff every layering keeps its voices on the one staff.
    int Import(int staff, int layering, int splitNote, MidiEventList& records);

    static constexpr int kMensuralStyle = 3;
    static constexpr int kMiddleC = 60;
    // The clefs of a grand staff's upper and lower staff.
    static constexpr int kUpperClef = 1;
    static constexpr int kLowerClef = 7;

private:
    // Writes voices first.. (at most `count`) into layers 0.. of the staff, each with the clef.
    void WriteVoices(int staff, MidiImportVoices& voices, int first, int count, int clef);
    // Adds layers up to `layers` to the staff, empty.
    void AddLayers(int staff, int layers);
    // A staff-notation staff after the staff, playing as it does, with empty bars.
    int InsertStaff(int staff);

    CPiece& m_section;
    const MidiImportTiming& m_timing;
    MidiImportLeftOut& m_leftOut;
};
