/*
 * Reads and writes track chunks and keeps the tracks in a circular list closed by a head node.
 * Loading tries each chunk in a new track; ReadEvents picks an event class by the status byte,
 * lets the event read its own data and appends it. Writing encodes the events into memory first,
 * because the chunk header needs the body's length. The list owns its tracks, and its count and
 * cursor stay right only when tracks leave through Delete or RemoveAll.
 */
#include "midi/files/MidiTrack.h"

#include "midi/files/MidiBytes.h"
#include "midi/files/MidiChunkReader.h"
#include "midi/files/MidiListLinks.h"
#include "platform/files/Archive.h"

namespace {
std::unique_ptr<CMidiEvent> MakeEvent(quint32 delta, quint8 status)
{
    // Tested first, because the meta status 0xFF also passes the system-exclusive test below.
    if (status == Midi::kMeta)
        return std::make_unique<CMidiMetaEvent>(delta);
    if (status >= Midi::kSystemExclusive)
        return std::make_unique<CMidiSysexEvent>(delta, status);
    return std::make_unique<CMidiMessageEvent>(delta, status);
}
} // namespace

// CMidiTrack -----------------------------------------------------------------------------------

CMidiTrack::CMidiTrack(int number) : CMidiChunk(kTrackId), TrackNumber(number)
{
    ChunkKind = TrackChunk;
}

CMidiTrack::~CMidiTrack()
{
    // Does nothing after CMidiTrackList::Delete, which has already unlinked the track.
    Unlink();
}

void CMidiTrack::ReadEvents(Archive& ar)
{
    MidiChunkReader in(ar.GetFile(), ChunkLength);
    // 0 stands for no status seen yet; a real status has bit 7 set.
    quint8 previousStatus = 0;
    while (in.Remaining() > 0) {
        quint32 delta = 0;
        quint8 status = 0;
        if (!in.ReadVarLen(delta) || !in.ReadByte(status))
            break;
        if (!(status & Midi::kStatusBit)) {
            // Running status: the byte is the first data byte of a repeated status.
            if (previousStatus == 0)
                break;
            // The event's own Read expects this data byte, so it goes back to the reader.
            in.UnreadByte();
            status = previousStatus;
        }
        std::unique_ptr<CMidiEvent> event = MakeEvent(delta, status);
        if (!event->Read(in))
            break;
        AppendEvent(std::move(event));
        previousStatus = status;
    }
    in.SkipRest();
    // The length to write can differ from the length read, since repeated status bytes may be left
    // out.
    ChunkWriteLength = quint32(EncodeBody().size());
}

QByteArray CMidiTrack::EncodeBody() const
{
    QByteArray body;
    for (const CMidiEvent* event = Events.GetFirst(); event; event = event->GetNext())
        event->Write(body);
    return body;
}

void CMidiTrack::Write(Archive& ar)
{
    const QByteArray body = EncodeBody();
    ChunkWriteLength = quint32(body.size());
    WriteHeader(ar);
    ar.Write(body.constData(), body.size());
}

void CMidiTrack::Unlink()
{
    UnlinkNode<&CMidiTrack::PrevTrack, &CMidiTrack::NextTrack>(this);
}

void CMidiTrack::InsertAfter(CMidiTrack* track)
{
    LinkNodeAfter<&CMidiTrack::PrevTrack, &CMidiTrack::NextTrack>(this, track);
}

// CMidiTrackList -------------------------------------------------------------------------------

CMidiTrackList::CMidiTrackList()
{
    // An empty list is the head linked to itself, so Append needs no special case: the last node
    // is then the head.
    TrackHead.PrevTrack = TrackHead.NextTrack = &TrackHead;
}

CMidiTrackList::~CMidiTrackList()
{
    RemoveAll();
    TrackHead.PrevTrack = TrackHead.NextTrack = nullptr;
}

CMidiTrack* CMidiTrackList::GetTrackAfter(const CMidiTrack* track) const
{
    const CMidiTrack* from = track ? track : &TrackHead;
    return from->NextTrack != &TrackHead ? from->NextTrack : nullptr;
}

void CMidiTrackList::Append(std::unique_ptr<CMidiTrack> track)
{
    track.release()->InsertAfter(TrackHead.PrevTrack);
    ++TrackListCount;
}

CMidiTrack* CMidiTrackList::AddTrack()
{
    auto track = std::make_unique<CMidiTrack>(TrackListCount + 1);
    CMidiTrack* added = track.get();
    Append(std::move(track));
    return added;
}

void CMidiTrackList::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        for (CMidiTrack* track = GetTrackAfter(nullptr); track; track = GetTrackAfter(track))
            track->Write(ar);
        return;
    }
    RemoveAll();
    for (;;) {
        // Numbered by the tracks kept so far, so skipped chunks leave no gap.
        auto track = std::make_unique<CMidiTrack>(TrackListCount + 1);
        if (!track->ReadHeader(ar))
            break;
        if (track->GetKind() != CMidiChunk::TrackChunk) {
            track->SkipBody(ar);
            continue;
        }
        track->ReadEvents(ar);
        Append(std::move(track));
    }
}

void CMidiTrackList::RemoveAll()
{
    while (CMidiTrack* track = GetTrackAfter(nullptr))
        Delete(track);
    TrackCursor = nullptr;
}

CMidiTrack* CMidiTrackList::GetFirst()
{
    TrackCursor = GetTrackAfter(nullptr);
    return TrackCursor;
}

// The first call after GetFirst returns the first track again: with two tracks, GetFirst gives
// track 1 and MoveNext then gives 1, 2 and none.
CMidiTrack* CMidiTrackList::MoveNext()
{
    CMidiTrack* track = TrackCursor;
    if (track)
        TrackCursor = GetTrackAfter(track);
    return track;
}

void CMidiTrackList::Delete(CMidiTrack* track)
{
    // The head is linked to itself and so passes IsLinked; it needs its own test, being a member
    // that must not be deleted.
    if (!track || !track->IsLinked() || track == &TrackHead)
        return;
    // The cursor moves on before Unlink clears the link it has to follow.
    if (TrackCursor == track)
        TrackCursor = GetTrackAfter(track);
    track->Unlink();
    delete track;
    --TrackListCount;
}
