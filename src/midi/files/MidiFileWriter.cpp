/*
 * Turns generated event lists into the bytes of a multi-track MIDI file and writes them to the
 * stream given at construction. Callers write the header first, then the conductor track, then the
 * staves, since each call goes straight to the stream and nothing is patched later. The track
 * calls share one body buffer: they clear it, append delta times and events, and hand it to
 * WriteTrack, which closes the track and writes it behind its length. The event lists passed in
 * are used up and come back empty.
 */
#include "midi/files/MidiFileWriter.h"

#include "midi/files/MidiBytes.h"
#include "midi/files/MidiChunk.h"
#include "midi/files/MidiEvent.h"
#include "midi/MidiStringIds.h"
#include "midi/generation/MidiTiming.h"
#include "midi/files/MidiVarLen.h"
#include "platform/strings/CodePage1252.h"
#include "platform/files/Exceptions.h"
#include "platform/services/MessageService.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/strings/StringTable.h"

#include <QtEndian>

namespace {
constexpr quint16 kFormat = 1;
} // namespace

// The count is taken as given and kept in 16 bits, so it must equal the number of track chunks
// written afterwards, the conductor's included. After the 4-byte id come the body length at offset
// 4, the format at 8, the track count at 10 and the division at 12.
void MidiFileWriter::WriteHeader(int trackCount)
{
    char bytes[CMidiChunk::kChunkHeaderLength + CMidiHeader::kBodyLength];
    std::copy_n(CMidiChunk::kHeaderId.constData(), CMidiChunk::kIdLength, bytes);
    qToBigEndian(CMidiHeader::kBodyLength, bytes + 4);
    qToBigEndian(kFormat, bytes + 8);
    qToBigEndian(quint16(trackCount), bytes + 10);
    qToBigEndian(quint16(MidiTiming::kTicksPerQuarter), bytes + 12);
    m_file.Write(bytes, sizeof bytes);
}

void MidiFileWriter::WriteConductorTrack(const QString& title, MidiEventList& events)
{
    m_body.clear();
    // Both leading meta events have delta 0, so PutEvents can count its first delta from tick 0.
    PutVarLen(0);
    PutMeta(Midi::kMetaCopyright, QByteArray(kNotice, kNoticeLength));
    PutVarLen(0);
    PutMeta(Midi::kMetaTrackName, CodePage1252::Encode(PlainTitle(title)));
    PutEvents(events);
    WriteTrack();
}

void MidiFileWriter::WriteStaffTrack(MidiEventList& events)
{
    m_body.clear();
    PutEvents(events);
    WriteTrack();
}

void MidiFileWriter::PutVarLen(quint32 value)
{
    AppendVarLen(m_body, value);
}

void MidiFileWriter::PutMeta(quint8 type, const QByteArray& data)
{
    PutByte(Midi::kMeta);
    PutByte(type);
    PutVarLen(quint32(data.size()));
    PutBytes(data.constData(), data.size());
}

void MidiFileWriter::PutEvents(MidiEventList& events)
{
    SortMidiEvents(events);
    qint32 previousTick = 0;
    quint8 previousStatus = 0;
    for (const MidiEventRecord& e : events) {
        // Sorted ticks never go back; a negative tick plays at the start.
        const qint32 tick = std::max(e.tick, previousTick);
        // Ticks -10, 0 and 384 give the deltas 0, 0 and 384.
        PutVarLen(quint32(tick - previousTick));
        previousTick = tick;
        if (e.status == Midi::kMeta) {
            // Lyrics keep their data in the record's text; other meta events keep it inline, with
            // data2 as its length, capped at the inline array's size.
            if (e.data1 == Midi::kMetaLyric)
                PutMeta(e.data1, e.text);
            else
                PutMeta(e.data1, QByteArray(reinterpret_cast<const char*>(e.inlineData.data()),
                                            std::min<int>(e.data2, MidiEventRecord::kInlineDataSize)));
            // Remembering the meta status makes the next channel message write its own status,
            // since running status does not carry across a meta event.
            previousStatus = e.status;
            continue;
        }
        // Channel messages repeat their status by running status; controllers, programs and
        // measure markers always carry theirs.
        const quint8 kind = Midi::Kind(e.status);
        const bool running = e.status == previousStatus && kind != Midi::kControlChange
                             && kind != Midi::kProgramChange && !e.IsMeasureMarker();
        previousStatus = e.status;
        if (!running)
            PutByte(e.status);
        PutByte(e.data1);
        if (CMidiMessageEvent::DataLengthOf(e.status) > 1)
            PutByte(e.data2);
    }
    events.clear();
}

void MidiFileWriter::WriteTrack()
{
    // The end of track goes in before the length is taken, because the chunk length counts it too.
    PutVarLen(0);
    PutMeta(Midi::kMetaEndOfTrack, {});
    char header[CMidiChunk::kChunkHeaderLength];
    std::copy_n(CMidiChunk::kTrackId.constData(), CMidiChunk::kIdLength, header);
    qToBigEndian(quint32(m_body.size()), header + CMidiChunk::kIdLength);
    m_file.Write(header, sizeof header);
    m_file.Write(m_body.constData(), m_body.size());
    m_body.clear();
}

QString MidiFileWriter::PlainTitle(const QString& storedTitle) { return HeadingPlainText(storedTitle); }

void MidiFileWriter::ReportMidiFileError(const FileException& e)
{
    // Causes without a case below keep this general message.
    int id = IDS_FAILED_TO_OPEN_DOC;
    switch (e.GetCause()) {
    case FileException::Cause::FileNotFound:
    case FileException::Cause::BadPath: id = IDS_MIDI_WRITE_NOT_FOUND; break;
    case FileException::Cause::AccessDenied: id = IDS_MIDI_WRITE_ACCESS_DENIED; break;
    case FileException::Cause::DiskFull: id = IDS_MIDI_WRITE_DISK_FULL; break;
    case FileException::Cause::Generic:
    case FileException::Cause::TooManyOpenFiles:
    case FileException::Cause::InvalidFile:
    case FileException::Cause::DirectoryFull:
    case FileException::Cause::BadSeek:
    case FileException::Cause::HardIO:
    case FileException::Cause::FileTooLarge: id = IDS_MIDI_WRITE_UNEXPECTED; break;
    default: break;
    }
    // The messages' file name stays empty: a generated file may live in memory only.
    ShowMessage(LoadString(id).replace(QStringLiteral("%1"), QString()), MessageButtons::Ok, MessageIcon::Warning);
}
