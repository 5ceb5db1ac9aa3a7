// The track table of a MIDI file being imported (its tracks in format 1, its channels in format 0)
// and the collection of the records that one destination staff is written from.
#pragma once

#include "midi/MidiEventRecord.h"
#include "midi/import/MidiImportOptions.h"

#include <vector>

class CMidiStream;
class CMidiTrack;

// Tracks with notes that an import leaves out, and how many notes they hold.
struct MidiTracksLeftOut {
    int tracks = 0;
    qint64 notes = 0;

    // A track without notes loses nothing.
    void Add(qint64 trackNotes)
    {
        if (trackNotes == 0)
            return;
        ++tracks;
        notes += trackNotes;
    }
};

struct MidiImportTracks {
    // The rows the options dialog shows, and beside each the track it reads and its sounding notes.
    MidiTrackOptions entries;
    std::vector<const CMidiTrack*> tracks;
    std::vector<qint64> notes;
    // Tracks with notes beyond the kMaxTrackEntries entries of the table.
    MidiTracksLeftOut beyondTable;

    // Format 1: one entry per track, void unless it has notes or lyrics, at most kMaxTrackEntries;
    // the first track has an entry only when it has notes of its own, as many programs write
    // them, and is otherwise the conductor track. Format 0: one entry per channel with notes, in
    // the order of their first notes. Non-void entries go to consecutive staves as tablature.
    static MidiImportTracks Analyse(CMidiStream& stream);
};

namespace MidiImportCollect {
// From the conductor track: the measure markers of a transcription's memory file, and (format 1)
// the tempo, time-signature and key-signature changes.
void Conductor(const CMidiTrack& track, bool measureMarkers, bool metas, MidiEventList& records);
// From an entry's track (in format 0 only its channel's events): note offs and ons (a silent note
// on as a note off), program changes and pan; with metas the tempo, time-signature and
// key-signature changes, with lyrics the lyric syllables. Meta values beyond what a bar holds are
// left out: a time signature of numerator 0 or of a denominator above 64, a tempo of 0, a key
// signature beyond 7 sharps or flats or with a minor flag other than 0 and 1.
void Entry(const CMidiTrack& track, int channel, bool metas, bool lyrics, MidiEventList& records);
// The fewest bars that measuring out the tracks' events can give, in the longest measure that a
// time signature among them gives (4/4 when none does): a bar reaching each note on, and bars up
// to every other event that becomes a record, which may end on the last bar line.
qint64 FewestBars(const std::vector<const CMidiTrack*>& tracks);
// A lyric syllable as the staff-notation writer takes it: at most 255 bytes; "-" when empty; a
// trailing blank dropped; otherwise cut to 254 bytes and "-" appended.
QByteArray LyricSyllable(const QByteArray& text);
} // namespace MidiImportCollect
