// A track chunk with its events, and the list of tracks of a file.
#pragma once

#include "midi/files/MidiChunk.h"
#include "midi/files/MidiEvent.h"

#include <memory>

class Archive;

class CMidiTrack : public CMidiChunk {
public:
    // Tracks are numbered from 1; 0 is the list's own head.
    explicit CMidiTrack(int number = 0);
    CMidiTrack(const CMidiTrack&) = delete;
    CMidiTrack& operator=(const CMidiTrack&) = delete;
    ~CMidiTrack() override;

    // Reads the events of a track chunk whose header was read. An event that is damaged or
    // runs past the chunk ends the track; the events before it stay, and the rest of the
    // chunk is skipped so that the next chunk is read from its start.
    void ReadEvents(Archive& ar);
    // Writes the chunk with its events, leaving out repeated status bytes of channel messages.
    void Write(Archive& ar);

    // The head of the events; they follow it through CMidiEvent::GetNext.
    CMidiEventList* GetEventList() { return &Events; }
    const CMidiEventList* GetEventList() const { return &Events; }
    void AppendEvent(std::unique_ptr<CMidiEvent> event) { Events.Append(event.release()); }
    int GetTrackNumber() const { return TrackNumber; }

    bool IsLinked() const { return NextTrack != nullptr; }
    void Unlink();
    void InsertAfter(CMidiTrack* track);

private:
    // The body as Write stores it.
    QByteArray EncodeBody() const;

    CMidiTrack* PrevTrack = nullptr;
    CMidiTrack* NextTrack = nullptr;
    int TrackNumber;
    CMidiEventList Events;

    friend class CMidiTrackList;
};

// The tracks of a file in order, behind a head of their own; the list owns them.
class CMidiTrackList {
public:
    CMidiTrackList();
    CMidiTrackList(const CMidiTrackList&) = delete;
    CMidiTrackList& operator=(const CMidiTrackList&) = delete;
    ~CMidiTrackList();

    // Loading reads track chunks until the file ends or no chunk starts; chunks of other ids
    // are skipped. Storing writes every track.
    void Serialize(Archive& ar);
    void RemoveAll();

    // Sets the cursor to the first track and returns it.
    CMidiTrack* GetFirst();
    // Returns the cursor's track and moves the cursor on; none at the end.
    CMidiTrack* MoveNext();
    // Appends a new empty track numbered after the last.
    CMidiTrack* AddTrack();
    void Delete(CMidiTrack* track);
    int GetCount() const { return TrackListCount; }
    // The track after the given one (the first for none), without moving the cursor.
    CMidiTrack* GetTrackAfter(const CMidiTrack* track) const;

private:
    void Append(std::unique_ptr<CMidiTrack> track);

    CMidiTrack TrackHead;
    CMidiTrack* TrackCursor = nullptr;
    int TrackListCount = 0;
};
