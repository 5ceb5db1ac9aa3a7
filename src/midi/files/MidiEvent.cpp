/*
 * Implements the events of a Standard MIDI File track, each of which can read its data from a
 * chunk, append itself to a track body, print itself and fill a flat CMidiData. Events form a
 * circular doubly linked list whose head, CMidiEventList, is itself an event. The list owns its
 * events, and deleting one takes it out of the ring. The Read methods start after the delta time
 * and status byte, which the constructors receive, whereas the Write methods put out the delta
 * time themselves.
 */
#include "midi/files/MidiEvent.h"

#include "midi/files/MidiBytes.h"
#include "midi/files/MidiChunkReader.h"
#include "midi/files/MidiListLinks.h"
#include "midi/files/MidiVarLen.h"
#include "platform/strings/CodePage1252.h"

#include <QTextStream>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Type names fill a field of this many characters.
constexpr int kTypeNameWidth = 15;
// Texts are cut to this many characters.
constexpr int kMaxTextLength = 255;

// Channel-message names by (status >> 4) & 7.
constexpr std::array<const char*, 8> kMessageNames = {
    "Note off", "Note on", "Poly aftertouch", "Control change",
    "Program change", "Aftertouch", "Pitch bend", "(error)",
};

// Ties a meta type to its display name and to the kind that decides how its data is interpreted.
struct MetaTypeInfo {
    quint8 type;
    const char* name;
    int kind;
};

constexpr MetaTypeInfo kMetaTypes[] = {
    {Midi::kMetaSequenceNumber, "Sequence number", CMidiEvent::OtherMeta},
    {Midi::kMetaText, "General text", CMidiEvent::TextMeta},
    {Midi::kMetaCopyright, "Copyright text", CMidiEvent::TextMeta},
    {Midi::kMetaTrackName, "Track name", CMidiEvent::TextMeta},
    {Midi::kMetaInstrumentName, "Instrument name", CMidiEvent::TextMeta},
    {Midi::kMetaLyric, "Song lyric", CMidiEvent::TextMeta},
    {Midi::kMetaMarker, "Marking", CMidiEvent::TextMeta},
    {Midi::kMetaCuePoint, "Cue point", CMidiEvent::TextMeta},
    {Midi::kMetaChannelPrefix, "Channel prefix", CMidiEvent::OtherMeta},
    {Midi::kMetaEndOfTrack, "End of track", CMidiEvent::OtherMeta},
    {Midi::kMetaTempo, "Set tempo", CMidiEvent::TempoMeta},
    {Midi::kMetaSmpteOffset, "SMPTE offset", CMidiEvent::OtherMeta},
    {Midi::kMetaTimeSignature, "Time signature", CMidiEvent::TimeSignatureMeta},
    {Midi::kMetaKeySignature, "Key signature", CMidiEvent::KeySignatureMeta},
    {Midi::kMetaSequencer, "Sequencer", CMidiEvent::OtherMeta},
};
constexpr const char* kUnknownMetaName = "Unknown";

// Null for a type not in the table; GetTypeName then shows "Unknown" and GetMetaKind gives
// OtherMeta.
const MetaTypeInfo* FindMetaType(quint8 type)
{
    const auto it = std::find_if(std::begin(kMetaTypes), std::end(kMetaTypes),
                                 [type](const MetaTypeInfo& info) { return info.type == type; });
    return it != std::end(kMetaTypes) ? it : nullptr;
}

QString PaddedName(const char* name)
{
    // Padding does not shorten a name, so one longer than the field would push the dump's columns
    // apart.
    return QString::fromLatin1(name).leftJustified(kTypeNameWidth);
}

// The denominator 2^exponent of a time signature; 0 when it would not fit the value's byte.
quint32 DenominatorByte(quint8 exponent)
{
    // Exponent 7 gives 128, the largest power of two in a byte; 8 would give 256.
    return exponent < 8 ? 1u << exponent : 0;
}

void AppendSizedData(QByteArray& body, const QByteArray& data)
{
    AppendVarLen(body, quint32(data.size()));
    body.append(data);
}

// Reads a variable-length size and that many bytes, refusing sizes beyond the chunk; keeps no
// data when it fails.
bool ReadSizedData(MidiChunkReader& in, QByteArray& data)
{
    quint32 length = 0;
    if (in.ReadVarLen(length) && length <= in.Remaining() && in.ReadBytes(data, length))
        return true;
    // ReadBytes may have stored some bytes before the file ended.
    data.clear();
    return false;
}

} // namespace

// CMidiEvent -----------------------------------------------------------------------------------

CMidiEvent::~CMidiEvent()
{
    // Neighbours must not keep a pointer to a deleted event; the loop in RemoveAll depends on this
    // too.
    Unlink();
}

void CMidiEvent::GetData(CMidiData& data) const
{
    data.Clear();
    data.DataDelta = Delta;
    data.DataStatus = Status;
    // Comes after Clear and the common fields, so that each event class adds just its own part.
    GetKindData(data);
}

CMidiEvent* CMidiEvent::GetNext() const
{
    // In the ring the last event is followed by the head, which is no event of the track, so the
    // walk ends there with null.
    return NextEvent && !NextEvent->IsListHead() ? NextEvent : nullptr;
}

void CMidiEvent::Unlink()
{
    UnlinkNode<&CMidiEvent::PrevEvent, &CMidiEvent::NextEvent>(this);
}

void CMidiEvent::InsertAfter(CMidiEvent* event)
{
    LinkNodeAfter<&CMidiEvent::PrevEvent, &CMidiEvent::NextEvent>(this, event);
}

// CMidiEventList -------------------------------------------------------------------------------

CMidiEventList::CMidiEventList() : CMidiEvent(0, 0)
{
    // An empty list is a head linked to itself; GetLast and RemoveAll test for exactly this.
    PrevEvent = NextEvent = this;
}

CMidiEventList::~CMidiEventList()
{
    RemoveAll();
}

CMidiEvent* CMidiEventList::GetLast() const
{
    return PrevEvent != this ? PrevEvent : nullptr;
}

void CMidiEventList::Append(CMidiEvent* event)
{
    // The head's predecessor is the last event, or the head itself in an empty list, so both cases
    // need no branch. From here on the list deletes the event.
    event->InsertAfter(PrevEvent);
}

void CMidiEventList::RemoveAll()
{
    // Each deletion unlinks the event in its destructor, which moves NextEvent on to the following
    // one until the head is reached.
    while (NextEvent != this)
        delete NextEvent;
}

// CMidiMessageEvent ----------------------------------------------------------------------------

CMidiMessageEvent::CMidiMessageEvent(quint32 delta, quint8 status)
    : CMidiEvent(delta, status), MessageLength(DataLengthOf(status)) {}

// Both bytes are stored whatever the status; Write and Dump use only the first MessageLength of
// them.
CMidiMessageEvent::CMidiMessageEvent(quint32 delta, quint8 status, quint8 byte1, quint8 byte2)
    : CMidiMessageEvent(delta, status)
{
    MessageData[0] = byte1;
    MessageData[1] = byte2;
}

int CMidiMessageEvent::DataLengthOf(quint8 status)
{
    // Only the high nibble counts, so C0 to DF have one data byte, F0 to FF none here, and the
    // other channel messages two.
    switch (Midi::Kind(status)) {
    case Midi::kProgramChange:
    case Midi::kChannelAftertouch: return 1;
    case Midi::kSystemExclusive: return 0;
    default: return 2;
    }
}

bool CMidiMessageEvent::Read(MidiChunkReader& in)
{
    for (int i = 0; i < MessageLength; ++i) {
        // The number of bytes was fixed by the status given to the constructor. A false return may
        // leave the first byte already replaced.
        if (!in.ReadByte(MessageData[i]))
            return false;
    }
    return true;
}

void CMidiMessageEvent::Write(QByteArray& body) const
{
    AppendVarLen(body, Delta);
    // Running status: a status equal to the preceding one is left out. Three note ons with status
    // 90 in a row write that byte once, so the bytes of an event depend on its place in the list.
    if (Status != PreviousStatus())
        body.append(char(Status));
    body.append(reinterpret_cast<const char*>(MessageData), MessageLength);
}

void CMidiMessageEvent::Dump(QTextStream& out) const
{
    out << QString::asprintf("Midi %02X %-16s", Status, qPrintable(GetTypeName()));
    for (int i = 0; i < MessageLength; ++i)
        out << QString::asprintf(" %02X", MessageData[i]);
    out << '\n';
}

QString CMidiMessageEvent::GetTypeName() const
{
    // The mask drops the top bit, which is set in every status byte: 90 gives 9 and then 1, "Note
    // on", and F0 gives 7, "(error)".
    return PaddedName(kMessageNames[(Status >> 4) & 7]);
}

void CMidiMessageEvent::GetKindData(CMidiData& data) const
{
    data.DataKind = CMidiData::MessageKind;
    data.DataByte1 = MessageData[0];
    data.DataByte2 = MessageData[1];
}

// CMidiMetaEvent -------------------------------------------------------------------------------

CMidiMetaEvent::CMidiMetaEvent(quint32 delta) : CMidiEvent(delta, Midi::kMeta) {}

CMidiMetaEvent::CMidiMetaEvent(quint32 delta, quint8 type, QByteArray data)
    : CMidiEvent(delta, Midi::kMeta), MetaType(type), MetaData(std::move(data)) {}

bool CMidiMetaEvent::Read(MidiChunkReader& in)
{
    // The type byte comes before the size. On a false return after the type was read, MetaType is
    // already set and the data is empty.
    return in.ReadByte(MetaType) && ReadSizedData(in, MetaData);
}

void CMidiMetaEvent::Write(QByteArray& body) const
{
    AppendVarLen(body, Delta);
    // Written every time, unlike a channel message's status, because running status does not
    // extend to meta events.
    body.append(char(Midi::kMeta));
    body.append(char(MetaType));
    AppendSizedData(body, MetaData);
}

QString CMidiMetaEvent::GetTypeName() const
{
    const MetaTypeInfo* info = FindMetaType(MetaType);
    return PaddedName(info ? info->name : kUnknownMetaName);
}

QString CMidiMetaEvent::GetText() const
{
    // The cut is made on the bytes before decoding; in this code page one byte is one character.
    // MetaData itself stays whole, so Write still puts out the full text.
    return CodePage1252::Decode(QByteArrayView(MetaData).first(std::min<qsizetype>(MetaData.size(), kMaxTextLength)));
}

int CMidiMetaEvent::GetMetaKind() const
{
    const MetaTypeInfo* info = FindMetaType(MetaType);
    return info ? info->kind : OtherMeta;
}

int CMidiMetaEvent::GetValue() const
{
    switch (MetaType) {
    case Midi::kMetaTempo:
        // Microseconds per quarter note, high byte first: 07 A1 20 gives 500000, which is 120
        // quarter notes a minute.
        return int(quint32(Byte(0)) << 16 | quint32(Byte(1)) << 8 | Byte(2));
    case Midi::kMetaTimeSignature:
        // Packed from the lowest byte up: numerator, denominator, then the two remaining data
        // bytes. For 6/8 with data 06 03 18 08 the exponent 3 becomes 8, and the result is
        // 0x08180806.
        return int(quint32(Byte(0)) | DenominatorByte(Byte(1)) << 8 | quint32(Byte(2)) << 16
                   | quint32(Byte(3)) << 24);
    case Midi::kMetaKeySignature:
        // The count of sharps or flats goes in the high part and the mode in the low one: one
        // sharp in minor, 01 01, gives 257.
        return Byte(0) * 256 + Byte(1);
    default:
        return 0;
    }
}

QString CMidiMetaEvent::ValueText() const
{
    switch (MetaType) {
    case Midi::kMetaSequenceNumber:
        return QString::number(Byte(0) * 256 + Byte(1));
    case Midi::kMetaChannelPrefix:
        return QString::number(Byte(0));
    case Midi::kMetaTempo:
        return QString::number(GetValue());
    case Midi::kMetaTimeSignature: {
        // Shifting a 64-bit value by 64 or more is undefined, so such exponents show "?". The text
        // can show denominators above 128, for which GetValue packs 0.
        const QString denominator = Byte(1) < 64 ? QString::number(quint64(1) << Byte(1)) : QStringLiteral("?");
        return QStringLiteral("%1:%2  %3 %4").arg(Byte(0)).arg(denominator).arg(Byte(2)).arg(Byte(3));
    }
    default:
        // Key signatures also end here and give an empty text, since their kind is not TextMeta.
        return GetMetaKind() == TextMeta ? GetText() : QString();
    }
}

void CMidiMetaEvent::Dump(QTextStream& out) const
{
    out << QString::asprintf("Meta %02X ", MetaType) << GetTypeName() << "  " << ValueText() << '\n';
}

void CMidiMetaEvent::GetKindData(CMidiData& data) const
{
    data.DataKind = CMidiData::MetaKind;
    data.DataMetaType = MetaType;
    // Hands over the raw data, not the decoded value or text, and sets the length with it.
    data.SetData(MetaData);
}

// CMidiSysexEvent ------------------------------------------------------------------------------

CMidiSysexEvent::CMidiSysexEvent(quint32 delta, quint8 status, QByteArray data)
    : CMidiEvent(delta, status), SysexData(std::move(data)) {}

bool CMidiSysexEvent::Read(MidiChunkReader& in)
{
    // Reads a size and that many bytes; the status byte is not part of SysexData.
    return ReadSizedData(in, SysexData);
}

void CMidiSysexEvent::Write(QByteArray& body) const
{
    AppendVarLen(body, Delta);
    // Written in full every time, since running status covers channel messages only.
    body.append(char(Status));
    AppendSizedData(body, SysexData);
}

void CMidiSysexEvent::Dump(QTextStream& out) const
{
    out << "Sysex\n";
}

void CMidiSysexEvent::GetKindData(CMidiData& data) const
{
    data.DataKind = CMidiData::SysexKind;
    data.SetData(SysexData);
}
