#include "midi/playback/WavFileWriter.h"

#include "platform/files/Exceptions.h"

#include <QFileDevice>
#include <QtEndian>

#include <cerrno>
#include <limits>

namespace {

constexpr quint16 kPcmFormat = 1;
constexpr quint16 kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;
constexpr quint32 kFormatChunkSize = 16;
// The "ds64" chunk of RF64 (the RIFF, data and sample counts in 64 bits and an empty table of
// other chunks' sizes); a RIFF file holds a "JUNK" chunk of its size in its place.
constexpr quint32 kSizesChunkSize = 28;
// Bytes of the header that a RIFF size counts: all but "RIFF" and the size itself.
constexpr qint64 kCountedHeader = WavFileWriter::kHeaderSize - 8;
// The size that tells an RF64 reader to read the 64-bit sizes instead.
constexpr quint32 kSizeInSizesChunk = std::numeric_limits<quint32>::max();

class HeaderBytes {
public:
    void Tag(const char (&tag)[5]) { m_bytes.append(tag, 4); }
    void U16(quint16 value) { Append(qToLittleEndian(value)); }
    void U32(quint32 value) { Append(qToLittleEndian(value)); }
    void U64(quint64 value) { Append(qToLittleEndian(value)); }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    template <typename T>
    void Append(T value)
    {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    QByteArray m_bytes;
};

} // namespace

WavFileWriter::WavFileWriter(QFileDevice& file, int sampleRate, int channels)
    : m_file(file), m_sampleRate(sampleRate), m_channels(channels)
{
}

QByteArray WavFileWriter::Header(qint64 frames, int sampleRate, int channels)
{
    const qint64 dataSize = frames * channels * kBytesPerSample;
    const qint64 riffSize = kCountedHeader + dataSize;
    const bool rf64 = riffSize > qint64(std::numeric_limits<quint32>::max());
    HeaderBytes out;
    out.Tag(rf64 ? "RF64" : "RIFF");
    out.U32(rf64 ? kSizeInSizesChunk : quint32(riffSize));
    out.Tag("WAVE");
    out.Tag(rf64 ? "ds64" : "JUNK");
    out.U32(kSizesChunkSize);
    out.U64(rf64 ? quint64(riffSize) : 0);
    out.U64(rf64 ? quint64(dataSize) : 0);
    out.U64(rf64 ? quint64(frames) : 0);
    out.U32(0);
    out.Tag("fmt ");
    out.U32(kFormatChunkSize);
    out.U16(kPcmFormat);
    out.U16(quint16(channels));
    out.U32(quint32(sampleRate));
    out.U32(quint32(sampleRate * channels * kBytesPerSample));
    out.U16(quint16(channels * kBytesPerSample));
    out.U16(kBitsPerSample);
    out.Tag("data");
    out.U32(rf64 ? kSizeInSizesChunk : quint32(dataSize));
    return out.Bytes();
}

QString WavFileWriter::FailureText(const QFileDevice& file, int osError)
{
    // A device that set no errno for its failure: a full disk is the one resource Qt names.
    if (osError == 0 && file.error() == QFileDevice::ResourceError)
        osError = ENOSPC;
    const FileException error(osError ? FileException::CauseFromErrno(osError) : FileException::Cause::Generic,
                              file.fileName(), osError);
    return error.Message();
}

bool WavFileWriter::Fail(int osError)
{
    m_error = FailureText(m_file, osError);
    return false;
}

bool WavFileWriter::Begin()
{
    const QByteArray header = Header(0, m_sampleRate, m_channels);
    errno = 0;
    if (m_file.write(header) != header.size())
        return Fail(errno);
    return true;
}

bool WavFileWriter::Append(std::span<const qint16> samples)
{
    if (!m_error.isEmpty())
        return false;
    // The samples are stored little-endian, as the machine holds them.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    const qint64 bytes = qint64(samples.size_bytes());
    errno = 0;
    if (m_file.write(reinterpret_cast<const char*>(samples.data()), bytes) != bytes)
        return Fail(errno);
    m_samples += qint64(samples.size());
    return true;
}

bool WavFileWriter::Finish()
{
    if (!m_error.isEmpty())
        return false;
    const QByteArray header = Header(m_samples / m_channels, m_sampleRate, m_channels);
    errno = 0;
    if (!m_file.seek(0) || m_file.write(header) != header.size())
        return Fail(errno);
    return true;
}
