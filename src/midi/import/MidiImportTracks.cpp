/*
 * Builds the table of tracks or channels an import can take, and turns a track's events into the
 * records a staff is written from. All of it rests on one walk that sums deltas into absolute
 * ticks; the callers differ in which events they pick. The collectors append to the caller's list
 * in track order, so filling one list from several tracks leaves runs one after another, not one
 * sorted sequence. The bar estimate uses the same meta check as the collectors, so a tempo or
 * signature they reject does not count there either.
 */
#include "midi/import/MidiImportTracks.h"

#include "midi/files/MidiData.h"
#include "midi/import/MidiImportRecords.h"
#include "midi/files/MidiStream.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace MidiImport;

namespace {

constexpr int kChannels = 16;
constexpr int kLargestDenominator = 64;
constexpr int kMostAccidentals = 7;
constexpr char kHyphen = '-';

// Walks the events of a track with their absolute ticks and their data.
template <typename Visit>
void ForEachEvent(const CMidiTrack& track, Visit visit)
{
    qint64 tick = 0;
    // One buffer serves the whole walk and is refilled for each event, so a visitor must copy
    // whatever it keeps.
    CMidiData data;
    for (const CMidiEvent* event = track.GetEventList()->GetFirst(); event; event = event->GetNext()) {
        tick += event->GetDelta();
        event->GetData(data);
        visit(tick, *event, data);
    }
}

bool IsSoundingNoteOn(const CMidiData& data)
{
    // By the MIDI standard a note on with velocity 0 ends a note, so it does not count as
    // sounding.
    return data.DataKind == CMidiData::MessageKind && Midi::Kind(data.DataStatus) == Midi::kNoteOn && data.DataByte2 != 0;
}

// A tempo, time-signature or key-signature record with its value, none for other metas and for
// values that no bar holds.
std::optional<MidiEventRecord> MetaChange(qint64 tick, const CMidiEvent& event, const CMidiData& data)
{
    if (data.DataKind != CMidiData::MetaKind)
        return std::nullopt;
    const quint32 value = quint32(event.GetValue());
    switch (data.DataMetaType) {
    case Midi::kMetaTempo:
        if (value == 0)
            return std::nullopt;
        return MetaRecord(CheckedTick(tick), Midi::kMetaTempo, value);
    case Midi::kMetaTimeSignature: {
        // The value holds the numerator in its low byte and the denominator itself, not its
        // exponent, in the next: 0x0806 is 6/8. Bytes above these are left out of the record.
        const quint32 numerator = value & 0xFF;
        const quint32 denominator = (value >> 8) & 0xFF;
        if (numerator == 0 || denominator == 0 || denominator > kLargestDenominator)
            return std::nullopt;
        return MetaRecord(CheckedTick(tick), Midi::kMetaTimeSignature, numerator | denominator << 8);
    }
    case Midi::kMetaKeySignature: {
        // The count is signed, flats being negative: 0xFD01 gives -3 with minor 1, three flats in
        // minor.
        const int sharps = qint8(quint8(value >> 8));
        const quint32 minor = value & 0xFF;
        if (sharps < -kMostAccidentals || sharps > kMostAccidentals || minor > 1)
            return std::nullopt;
        // Going back through quint8 keeps the sign bits of a negative count out of the higher
        // bytes: -3 is stored as 0xFD00, not 0xFFFFFD00.
        return MetaRecord(CheckedTick(tick), Midi::kMetaKeySignature, minor | quint32(quint8(sharps)) << 8);
    }
    default:
        return std::nullopt;
    }
}

// A channel message that an entry's records keep: note offs and ons, program changes and pan.
bool MakesRecord(const CMidiData& data)
{
    if (data.DataKind != CMidiData::MessageKind)
        return false;
    switch (Midi::Kind(data.DataStatus)) {
    // Silent notes on pass as well, because Entry turns them into note offs.
    case Midi::kNoteOn:
    case Midi::kNoteOff:
    case Midi::kProgramChange: return true;
    case Midi::kControlChange: return data.DataByte1 == Midi::kControllerPan;
    default: return false;
    }
}

} // namespace

// The three vectors grow together, so one index finds a row, its track and its note count. The
// track pointers belong to the stream, which must outlive the table.
MidiImportTracks MidiImportTracks::Analyse(CMidiStream& stream)
{
    MidiImportTracks table;
    const CMidiTrack* first = stream.GetTracks().GetTrackAfter(nullptr);
    if (!first)
        return table;
    if (stream.GetFormat() == 0) {
        std::array<int, kChannels> entryOf;
        entryOf.fill(-1);
        ForEachEvent(*first, [&](qint64, const CMidiEvent&, const CMidiData& data) {
            if (!IsSoundingNoteOn(data))
                return;
            const int channel = data.DataStatus & Midi::kChannelMask;
            // A reference, so that the row number set below is remembered for the channel's later
            // notes. Notes on channels 9, 0, 9 give row 0 for channel 9 with 2 notes and row 1 for
            // channel 0 with 1.
            int& entry = entryOf[size_t(channel)];
            if (entry < 0) {
                entry = int(table.entries.size());
                table.entries.push_back({MidiTrackEntry::Tablature, entry, MidiTrackEntry::OneStaff, 0,
                                         MidiTrackEntry::NoLyrics, channel});
                table.tracks.push_back(first);
                table.notes.push_back(0);
            }
            ++table.notes[size_t(entry)];
        });
        return table;
    }
    int nextStaff = 0;
    for (const CMidiTrack* track = first; track; track = stream.GetTracks().GetTrackAfter(track)) {
        MidiTrackEntry entry;
        entry.mode = MidiTrackEntry::Void;
        qint64 notes = 0;
        ForEachEvent(*track, [&](qint64, const CMidiEvent&, const CMidiData& data) {
            if (data.DataKind == CMidiData::MetaKind && data.DataMetaType == Midi::kMetaLyric) {
                entry.mode = MidiTrackEntry::Tablature;
                entry.lyrics = MidiTrackEntry::LyricsImported;
            } else if (IsSoundingNoteOn(data)) {
                entry.mode = MidiTrackEntry::Tablature;
                ++notes;
            }
        });
        // A first track without notes of its own is the conductor track, read with every staff.
        if (track == first && notes == 0)
            continue;
        // Tested after the conductor track is skipped, so that track uses up no row. The walk goes
        // on past a full table so that the notes left out are still counted.
        if (int(table.entries.size()) == kMaxTrackEntries) {
            table.beyondTable.Add(notes);
            continue;
        }
        // Void rows take no staff number: tracks with notes, nothing, notes get staves 0 and 1 for
        // the first and third.
        if (entry.mode == MidiTrackEntry::Tablature)
            entry.destination = nextStaff++;
        table.entries.push_back(entry);
        table.tracks.push_back(track);
        table.notes.push_back(notes);
    }
    return table;
}

namespace MidiImportCollect {

void Conductor(const CMidiTrack& track, bool measureMarkers, bool metas, MidiEventList& records)
{
    ForEachEvent(track, [&](qint64 tick, const CMidiEvent& event, const CMidiData& data) {
        if (measureMarkers && data.DataKind == CMidiData::MessageKind
            && data.DataStatus == MidiEventRecord::kMeasureMarkerStatus) {
            records.push_back(MidiEventRecord::Message(CheckedTick(tick), data.DataStatus, data.DataByte1, data.DataByte2));
        } else if (metas) {
            // A measure marker that is not wanted also gets here, but MetaChange drops it because
            // it is a message.
            if (std::optional<MidiEventRecord> change = MetaChange(tick, event, data))
                records.push_back(*change);
        }
    });
}

void Entry(const CMidiTrack& track, int channel, bool metas, bool lyrics, MidiEventList& records)
{
    ForEachEvent(track, [&](qint64 tick, const CMidiEvent& event, const CMidiData& data) {
        // Metas carry no channel, so they are handled before the channel test; in format 0 each
        // entry can thus receive the track's metas.
        if (data.DataKind == CMidiData::MetaKind) {
            if (lyrics && data.DataMetaType == Midi::kMetaLyric) {
                MidiEventRecord lyric = MidiEventRecord::Message(CheckedTick(tick), Midi::kMeta, Midi::kMetaLyric, 0);
                lyric.text = LyricSyllable(data.DataCopy);
                records.push_back(std::move(lyric));
            } else if (metas) {
                if (std::optional<MidiEventRecord> change = MetaChange(tick, event, data))
                    records.push_back(*change);
            }
            return;
        }
        // A negative channel takes the events of every channel.
        if (!MakesRecord(data) || (channel >= 0 && (data.DataStatus & Midi::kChannelMask) != channel))
            return;
        const quint8 status = data.DataStatus;
        switch (Midi::Kind(status)) {
        case Midi::kNoteOn:
            if (data.DataByte2 == 0) {
                // The channel is kept: 0x93 with velocity 0 becomes 0x83.
                records.push_back(MidiEventRecord::Message(CheckedTick(tick), quint8(Midi::kNoteOff | (status & Midi::kChannelMask)),
                                                           data.DataByte1, 0));
                break;
            }
            [[fallthrough]];
        case Midi::kNoteOff:
            records.push_back(MidiEventRecord::Message(CheckedTick(tick), status, data.DataByte1, data.DataByte2));
            break;
        case Midi::kProgramChange:
            records.push_back(MidiEventRecord::Message(CheckedTick(tick), status, data.DataByte1));
            break;
        // MakesRecord lets no other kind through; a kind added there needs its own case here.
        default:
            // Pan.
            records.push_back(MidiEventRecord::Message(CheckedTick(tick), status, data.DataByte1, data.DataByte2));
            break;
        }
    });
}

// With a longest measure of 1000 ticks, a last note on at 2000 needs 2000 / 1000 + 1 = 3 bars,
// while a last note off at 2000 needs (2000 + 999) / 1000 = 2. Without any events the result is 1.
qint64 FewestBars(const std::vector<const CMidiTrack*>& tracks)
{
    qint64 lastNoteOn = 0;
    qint64 lastRecord = 0;
    // Starts at 4/4, so shorter measures never lower it; dividing by the longest measure keeps the
    // result a lower bound.
    qint64 longest = kWhole;
    for (const CMidiTrack* track : tracks) {
        ForEachEvent(*track, [&](qint64 tick, const CMidiEvent& event, const CMidiData& data) {
            const std::optional<MidiEventRecord> change = MetaChange(tick, event, data);
            if (change && IsMeta(*change, Midi::kMetaTimeSignature))
                longest = std::max<qint64>(longest, MeasureLength(Numerator(*change), Denominator(*change)));
            if (IsSoundingNoteOn(data))
                lastNoteOn = std::max(lastNoteOn, tick);
            if (change || MakesRecord(data))
                lastRecord = std::max(lastRecord, tick);
        });
    }
    // A note sounds in the bar it begins; anything else may close the last bar on its bar line.
    return std::max(lastNoteOn / longest + 1, (lastRecord + longest - 1) / longest);
}

QByteArray LyricSyllable(const QByteArray& text)
{
    QByteArray syllable = text.left(MidiEventRecord::kMaxTextLength);
    if (syllable.isEmpty())
        return QByteArray(1, kHyphen);
    // A trailing blank marks the end of a word, so no hyphen follows: "lo " becomes "lo", while
    // "hel" becomes "hel-". A lone blank becomes an empty text.
    if (syllable.endsWith(' ')) {
        syllable.chop(1);
        return syllable;
    }
    // Room for the hyphen within the stored text.
    syllable.truncate(MidiEventRecord::kMaxTextLength - 1);
    syllable.append(kHyphen);
    return syllable;
}

} // namespace MidiImportCollect
