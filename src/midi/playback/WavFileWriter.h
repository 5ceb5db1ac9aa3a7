// Writes 16-bit PCM samples into a WAV file block by block as they are rendered, so that a
// rendering of any length needs no more memory than one block. The length is only known at the
// end: the header keeps room (a "JUNK" chunk) for the 64-bit sizes of the RF64 form, which a file
// takes when it outgrows the 4 GiB that the 32-bit sizes of a RIFF file can state; a shorter file
// stays a plain RIFF WAV file that every reader takes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <span>

class QFileDevice;

class WavFileWriter {
public:
    // The header comes first; the samples start at this offset.
    static constexpr int kHeaderSize = 80;

    // Writes into a file opened for writing (unbuffered, so that a failed write is told at once),
    // `channels` interleaved channels at `sampleRate` frames a second.
    WavFileWriter(QFileDevice& file, int sampleRate, int channels);

    // Each false, after which the writer writes nothing more, with the reason in Error().
    bool Begin();
    bool Append(std::span<const qint16> samples);
    // Writes the header with the true length.
    bool Finish();

    // Why the file could not be written, named after the system's cause (a full disk, a file
    // larger than the process may write...); empty while nothing failed.
    const QString& Error() const { return m_error; }

    // The header of a file of `frames` frames: RIFF up to 4 GiB, RF64 past it.
    static QByteArray Header(qint64 frames, int sampleRate, int channels);

    // The text of a failure of the file with the system's error number (0: none known), named
    // after its cause.
    static QString FailureText(const QFileDevice& file, int osError);

private:
    bool Fail(int osError);

    QFileDevice& m_file;
    const int m_sampleRate;
    const int m_channels;
    qint64 m_samples = 0;
    QString m_error;
};
