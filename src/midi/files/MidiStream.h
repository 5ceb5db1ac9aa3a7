// A whole Standard MIDI File: the header chunk and the track chunks with their events.
#pragma once

#include "midi/files/MidiChunk.h"
#include "midi/files/MidiTrack.h"

class Archive;

// Ticks per quarter note that read files are rescaled to.
constexpr int IMPORT_TICKS_PER_QUARTER = 1536;

class CMidiStream {
public:
    CMidiStream() = default;
    CMidiStream(const CMidiStream&) = delete;
    CMidiStream& operator=(const CMidiStream&) = delete;

    // Loading reads the header and the tracks. A file without a header chunk, or whose
    // division is 0 or SMPTE timing, is refused with a message and yields no track.
    // Storing writes the header (announcing the tracks there are) and every track; a file
    // error raises the file exception.
    void Serialize(Archive& ar);

    int GetFormat() const { return Header.GetFormat(); }
    int GetDivision() const { return Header.GetDivision(); }
    // The tracks actually read, not the header's count.
    int GetTrackCount() const { return Tracks.GetCount(); }
    // True when the last load refused the file (the user was told why).
    bool IsRefused() const { return Refused; }

    CMidiTrack* GetFirstTrack() { return Tracks.GetFirst(); }
    CMidiTrack* GetNextTrack() { return Tracks.MoveNext(); }
    void DeleteTrack(CMidiTrack* track) { Tracks.Delete(track); }

    // Rescales every delta time to IMPORT_TICKS_PER_QUARTER ticks per quarter note, from each
    // event's absolute time so that rounding does not add up along a track.
    void Rescale();

    CMidiHeader& GetHeader() { return Header; }
    CMidiTrackList& GetTracks() { return Tracks; }

private:
    bool Load(Archive& ar);

    CMidiHeader Header;
    CMidiTrackList Tracks;
    bool Refused = false;
};
