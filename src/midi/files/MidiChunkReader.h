// Reads the body of one Standard MIDI File chunk: never past the chunk's declared length, so
// that a damaged length or event cannot swallow the next chunk, and never allocating more than
// the bytes actually present.
#pragma once

#include "platform/files/FileStream.h"

#include <QByteArray>
#include <QtGlobal>

class MidiChunkReader {
public:
    MidiChunkReader(FileStream& file, quint32 length);

    // False at the end of the chunk, at the end of the file or on a file error.
    bool ReadByte(quint8& byte);
    // Makes the last byte read the next one again (running status re-reads it as data).
    void UnreadByte();
    bool ReadBytes(QByteArray& out, quint32 count);
    // A variable-length quantity of at most four bytes. False when a byte is missing: a value
    // never stands for an error.
    bool ReadVarLen(quint32& value);

    quint32 Consumed() const { return m_consumed; }
    quint32 Remaining() const { return m_length - m_consumed; }
    // Drops what is left of the chunk, as far as the file reaches.
    void SkipRest();

private:
    bool Fill();

    FileStream& m_file;
    quint32 m_length;
    quint32 m_consumed = 0;
    // Bytes taken from the file but not yet consumed.
    QByteArray m_buffer;
    qsizetype m_position = 0;
    quint32 m_fetched = 0;
    bool m_failed = false;
};
