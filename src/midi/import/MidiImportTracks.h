// The track table of a MIDI file being imported (its tracks in format 1, its channels in format 0)
// and the collection of the records that one destination staff is written from.
#pragma once

#include "midi/MidiEventRecord.h"
#include "midi/import/MidiImportOptions.h"

#include <vector>

class CMidiStream;
class CMidiTrack;

struct MidiImportTracks {
    // The rows the options dialog shows, and beside each the track it reads.
    MidiTrackOptions entries;
    std::vector<const CMidiTrack*> tracks;

    // Format 1: one entry per track after the first (the conductor track), void unless it has notes
    // or lyrics, at most kMaxTrackEntries. Format 0: one entry per channel with notes, in the order
    // of their first notes. Non-void entries go to consecutive staves as tablature.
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
// The fewest bars that measuring out the tracks' events can give: the last event's tick over the
// longest measure that a time signature among them gives (4/4 when none does).
qint64 FewestBars(const std::vector<const CMidiTrack*>& tracks);
// A lyric syllable as the staff-notation writer takes it: at most 255 bytes; "-" when empty; a
// trailing blank dropped; otherwise cut to 254 bytes and "-" appended.
QByteArray LyricSyllable(const QByteArray& text);
} // namespace MidiImportCollect
