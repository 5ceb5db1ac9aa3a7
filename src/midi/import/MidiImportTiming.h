// The timing clean-up of an imported staff's sorted records: nearly simultaneous notes become
// chords, events move onto bar lines, gaps snap to note values, meter, tempo and key changes move
// onto bar lines, and (staff notation) overlapping notes are cut. Every pass is one walk of the
// list apart from its sorts: a shift of all later records is kept as a running offset.
#pragma once

#include "midi/import/MidiImportRecords.h"

class CPiece;

struct MidiImportTiming {
    // ImportDurationTable index of the quantum Q: 3 x (quantize selection + 1) with quantisation
    // on, else 0 (48 ticks).
    int quantumIndex = 0;
    // The short-pause threshold of a file import (96 ticks, or the chosen "Ignore pauses shorter
    // than" value); 0 for a memory file, which has none.
    int shortPause = 0;
    bool fromPath = false;
    // Staff notation: a note ends no later than the next one begins.
    bool monophonic = false;

    int Quantum() const { return MidiImport::ImportDurationTable[size_t(quantumIndex)]; }
    // The window within which notes gather into a chord: 3Q/4 on tablature, Q/2 on staff
    // notation; for a file import at least the short-pause threshold - 24.
    int ChordWindow(bool staffNotation) const;

    // The whole clean-up of a tablature staff's records, gaps included. The program and pan of a
    // file import go to the section's current staff.
    void CleanTablature(MidiEventList& records, CPiece& section) const;
    // The whole clean-up of a staff-notation staff's records before they are divided into voices.
    void CleanStaffNotation(MidiEventList& records, CPiece& section) const;
    // The clean-up of one voice of a staff-notation staff before it is written: chords, and for a
    // file import bar lines and note values again; gaps included.
    void CleanVoice(MidiEventList& records) const;
};

// The single passes, for the clean-ups above and for the staff-notation voices, which repeat
// some of them per layer.
namespace MidiImportPasses {
// Pass 1: a program or control change takes the time of the record before it; a note on that
// starts a new time pulls every record less than window earlier onto its time.
void GatherChords(MidiEventList& records, int window);
// Pass 2: records within window of a bar line move onto it, with all later records; time
// signatures move to the start of their bar and set the measure length, tempo and key changes to
// the nearer bar line. Sorts. keepStart: a record at tick 0 leaves the bar grid where it is (the
// first run on a staff-notation staff).
void PullToBarLines(MidiEventList& records, int quantum, int window, bool keepStart);
// Pass 3: every gap snaps to a value of ImportDurationTable (from quantumIndex on) or to a
// multiple of the quantum; a record moved by a quantum or more takes all later records along.
void SnapNoteValues(MidiEventList& records, int quantumIndex);
// The staff's program and pan from the last program change and pan controller.
void TakeProgramAndPan(const MidiEventList& records, CPiece& section);
// Tablature: a lone gap of a triplet value between plain or dotted values is taken for a mistimed
// dotted note and becomes the dotted value of its level; runs of triplet gaps stay. Needs the gaps.
void DotLoneTriplets(MidiEventList& records, int quantumIndex);
// Staff notation, monophonic: every sounding note ends when the next note begins. Sorts.
void CutOverlaps(MidiEventList& records);
} // namespace MidiImportPasses
