#include "midi/MidiEventRecord.h"

#include "midi/files/MidiBytes.h"
#include "platform/strings/CodePage1252.h"

#include <algorithm>

namespace {

// Where an event goes among the events of its tick. Note offs end sounding notes before
// anything else happens; a measure marker comes before the time signature of its measure;
// bank and pan controllers come before the program change; a lyric comes just before the
// notes it is sung on.
enum class Rank {
    NoteOff,
    Meta,
    MeasureMarker,
    TimeSignature,
    OtherMessage,
    ControlChange,
    ProgramChange,
    Lyric,
    OtherAftertouch,
    NoteOn,
};

Rank RankOf(const MidiEventRecord& e)
{
    if (e.status == Midi::kMeta) {
        if (e.data1 == Midi::kMetaTimeSignature)
            return Rank::TimeSignature;
        return e.data1 == Midi::kMetaLyric ? Rank::Lyric : Rank::Meta;
    }
    if (e.IsMeasureMarker())
        return Rank::MeasureMarker;
    switch (Midi::Kind(e.status)) {
    case Midi::kNoteOff: return Rank::NoteOff;
    case Midi::kNoteOn: return Rank::NoteOn;
    case Midi::kControlChange: return Rank::ControlChange;
    case Midi::kProgramChange: return Rank::ProgramChange;
    case Midi::kPolyAftertouch: return Rank::OtherAftertouch;
    default: return Rank::OtherMessage;
    }
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Of two note offs or two note ons: velocity 0 first, then the higher pitch.
int CompareNotes(const MidiEventRecord& a, const MidiEventRecord& b)
{
    const bool silentA = a.data2 == 0;
    const bool silentB = b.data2 == 0;
    if (silentA != silentB)
        return silentA ? -1 : 1;
    return Sign(int(b.data1) - int(a.data1));
}

} // namespace

MidiEventRecord MidiEventRecord::Message(qint32 tick, quint8 status, quint8 data1, quint8 data2)
{
    MidiEventRecord e;
    e.tick = tick;
    e.status = status;
    e.data1 = data1;
    e.data2 = data2;
    return e;
}

MidiEventRecord MidiEventRecord::MeasureMarker(qint32 tick, int measureIndex)
{
    return Message(tick, kMeasureMarkerStatus, quint8(measureIndex & 0x7F), quint8((measureIndex >> 7) & 0x7F));
}

MidiEventRecord MidiEventRecord::Meta(qint32 tick, quint8 type, std::span<const quint8> data)
{
    Q_ASSERT(data.size() <= size_t(kInlineDataSize));
    MidiEventRecord e = Message(tick, Midi::kMeta, type, quint8(data.size()));
    std::copy(data.begin(), data.end(), e.inlineData.begin());
    return e;
}

MidiEventRecord MidiEventRecord::Lyric(qint32 tick, const QString& columnText)
{
    QByteArray text = CodePage1252::Encode(columnText);
    const qsizetype lineEnd = text.indexOf('\r');
    if (lineEnd >= 0)
        text.truncate(lineEnd);
    text.truncate(kMaxTextLength);
    if (text.endsWith('-')) {
        text.chop(1);
    } else {
        // Room for the blank within the stored text.
        text.truncate(kMaxTextLength - 1);
        text.append(' ');
    }
    MidiEventRecord e = Message(tick, Midi::kMeta, Midi::kMetaLyric, quint8(text.size()));
    e.text = std::move(text);
    return e;
}

int CompareMidiEvents(const MidiEventRecord& a, const MidiEventRecord& b)
{
    if (a.tick != b.tick)
        return a.tick < b.tick ? -1 : 1;
    const Rank rankA = RankOf(a);
    const Rank rankB = RankOf(b);
    if (rankA != rankB)
        return rankA < rankB ? -1 : 1;
    switch (rankA) {
    case Rank::NoteOff:
    case Rank::NoteOn:
        return CompareNotes(a, b);
    case Rank::OtherMessage:
    case Rank::ControlChange:
    case Rank::ProgramChange:
    case Rank::OtherAftertouch:
        // The higher status byte (channel) first.
        return Sign(int(b.status) - int(a.status));
    default:
        return 0;
    }
}

void SortMidiEvents(MidiEventList& events)
{
    std::stable_sort(events.begin(), events.end(), [](const MidiEventRecord& a, const MidiEventRecord& b) {
        return CompareMidiEvents(a, b) < 0;
    });
}
