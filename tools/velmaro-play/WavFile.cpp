/*
 * Writes 16-bit samples as a WAV file: the header fields in little-endian order, then the samples
 * in the order given.
 */
#include "WavFile.h"

#include <QDataStream>
#include <QSaveFile>

namespace {

constexpr quint16 kPcmFormat = 1;
constexpr quint16 kBitsPerSample = 16;
constexpr quint16 kBytesPerSample = kBitsPerSample / 8;
constexpr quint32 kFormatChunkSize = 16;
// The RIFF size counts "WAVE", the format chunk with its header and the data chunk's header.
constexpr quint32 kRiffOverhead = 4 + (8 + kFormatChunkSize) + 8;

} // namespace

bool WriteWav(const QString& path, const std::vector<qint16>& samples, int sampleRate, int channels, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    const quint32 dataSize = quint32(samples.size() * kBytesPerSample);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // For 100 samples the data takes 200 bytes and the RIFF size is 36 + 200 = 236.
    out << quint32(kRiffOverhead + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    // Stereo at 44100 Hz gives 176400 bytes per second and 4 bytes per frame.
    out << kFormatChunkSize << kPcmFormat << quint16(channels) << quint32(sampleRate)
        << quint32(sampleRate * channels * kBytesPerSample) << quint16(channels * kBytesPerSample) << kBitsPerSample;
    out.writeRawData("data", 4);
    out << dataSize;
    for (qint16 sample : samples)
        out << sample;
    // QSaveFile replaces the target only on commit, so a failure before it leaves an existing file
    // as it was.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
