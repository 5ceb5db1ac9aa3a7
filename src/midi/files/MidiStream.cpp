/*
 * Loads or stores a whole MIDI file through an archive and can convert its timing to one fixed
 * resolution. Loading empties the stream first, so a refused file leaves no old tracks behind.
 * Rescale is a separate step that works on the tracks already loaded.
 */
#include "midi/files/MidiStream.h"

#include "midi/files/MidiBytes.h"
#include "midi/MidiStringIds.h"
#include "platform/files/Archive.h"
#include "platform/services/MessageService.h"

#include <algorithm>

void CMidiStream::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        Header.Write(ar, Tracks.GetCount());
        Tracks.Serialize(ar);
        return;
    }
    Tracks.RemoveAll();
    Header = CMidiHeader();
    Refused = !Load(ar);
}

bool CMidiStream::Load(Archive& ar)
{
    if (!Header.Read(ar)) {
        ShowMessage(IDS_MIDI_FILE_INVALID, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    if (Header.GetDivision() <= 0) {
        ShowMessage(IDS_MIDI_BAD_DIVISION, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    Tracks.Serialize(ar);
    return true;
}

// With division 480, five events 1 tick apart lie at 3, 6, 9, 12 and 16 after scaling, so their
// deltas become 3, 3, 3, 3 and 4; scaling each delta alone would lose a tick.
void CMidiStream::Rescale()
{
    const qint64 division = Header.GetDivision();
    if (division <= 0 || division == IMPORT_TICKS_PER_QUARTER)
        return;
    for (CMidiTrack* track = Tracks.GetTrackAfter(nullptr); track; track = Tracks.GetTrackAfter(track)) {
        quint64 tick = 0;
        quint64 scaledBefore = 0;
        for (CMidiEvent* event = track->GetEventList()->GetFirst(); event; event = event->GetNext()) {
            tick += event->GetDelta();
            const quint64 scaled = tick * IMPORT_TICKS_PER_QUARTER / quint64(division);
            event->SetDelta(quint32(std::min<quint64>(scaled - scaledBefore, Midi::kMaxVarLen)));
            scaledBefore = scaled;
        }
    }
    // With the new division stored, a second call returns at once.
    Header.Division = IMPORT_TICKS_PER_QUARTER;
}
