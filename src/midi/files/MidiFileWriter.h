// Writes generated events as a Standard MIDI File of format 1 with 384 ticks per quarter note:
// a conductor track, then one track per played staff. Each track body is built in memory so
// that its length is known before it is written.
#pragma once

#include "midi/MidiEventRecord.h"
#include "platform/files/FileStream.h"

#include <QByteArray>
#include <QString>

class FileException;

class MidiFileWriter {
public:
    // Exactly 50 bytes of notice, stored as the conductor track's first event.
    static constexpr char kNotice[] = "Velmaro - lute tablature and early-music notation.";
    static constexpr int kNoticeLength = 50;
    static_assert(sizeof(kNotice) - 1 == kNoticeLength);

    explicit MidiFileWriter(FileStream& file) : m_file(file) {}

    // The header chunk: format 1, the number of tracks, 384 ticks per quarter note.
    void WriteHeader(int trackCount);
    // The conductor track: the notice, the title as track name, the events, end of track.
    void WriteConductorTrack(const QString& title, MidiEventList& events);
    // A staff's track: its events, end of track.
    void WriteStaffTrack(MidiEventList& events);

    // The title as a track name: rich text loses its markup, plain text stays as it is.
    static QString PlainTitle(const QString& storedTitle);
    // Tells the user why writing failed (message by the exception's cause).
    static void ReportMidiFileError(const FileException& e);

private:
    // Sorts and appends the events, then empties the list.
    void PutEvents(MidiEventList& events);
    void PutVarLen(quint32 value);
    void PutByte(quint8 byte) { m_body.append(char(byte)); }
    void PutBytes(const char* bytes, qsizetype n) { m_body.append(bytes, n); }
    void PutMeta(quint8 type, const QByteArray& data);
    // Appends the end of track and writes the chunk.
    void WriteTrack();

    FileStream& m_file;
    QByteArray m_body;
};
