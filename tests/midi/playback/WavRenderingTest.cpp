// Rendering a playback into a WAV file: the header as the format states it, a long rendering in
// memory that does not grow with it, and failures that name their cause and leave no file.
#include "midi/GeneratorFixture.h"

#include "midi/generation/MidiGenerator.h"
#include "midi/playback/FluidSynthesizer.h"
#include "midi/playback/MidiStreamConversion.h"
#include "midi/playback/WavFileWriter.h"
#include "midi/playback/WavRendering.h"
#include "model/sections/Piece.h"
#include "platform/services/Profile.h"
#include "support/ByteBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// The header of a 16-bit stereo file of 44100 Hz, byte by byte: "RIFF" or "RF64" with its size,
// the 28 bytes of the "JUNK" or "ds64" chunk, the format chunk, the data chunk's header.
QByteArray ExpectedHeader(const char* form, quint32 riffSize, const char* sizesChunk, quint64 riff64, quint64 data64,
                          quint64 frames, quint32 dataSize)
{
    ByteBuilder b;
    b.raw(QByteArray(form, 4)).u32(riffSize).raw("WAVE");
    b.raw(QByteArray(sizesChunk, 4)).u32(28);
    b.u32(quint32(riff64)).u32(quint32(riff64 >> 32)).u32(quint32(data64)).u32(quint32(data64 >> 32));
    b.u32(quint32(frames)).u32(quint32(frames >> 32)).u32(0);
    b.raw("fmt ").u32(16).u16(1).u16(2).u32(44100).u32(176400).u16(4).u16(16);
    b.raw("data").u32(dataSize);
    return b;
}

TEST(WavFileWriter, TheHeaderStatesTheLengthAsRiffUpTo4GiBAndAsRf64Past)
{
    // Three frames: 12 bytes of samples, 72 header bytes counted in the RIFF size.
    EXPECT_EQ(WavFileWriter::Header(3, kRate, kChannels), ExpectedHeader("RIFF", 84, "JUNK", 0, 0, 0, 12));
    // The most a RIFF size can state, and one frame more.
    const quint64 largest = (0xFFFFFFFFull - 72) / 4;
    EXPECT_EQ(WavFileWriter::Header(qint64(largest), kRate, kChannels),
              ExpectedHeader("RIFF", quint32(72 + 4 * largest), "JUNK", 0, 0, 0, quint32(4 * largest)));
    const quint64 frames = largest + 1;
    EXPECT_EQ(WavFileWriter::Header(qint64(frames), kRate, kChannels),
              ExpectedHeader("RF64", 0xFFFFFFFF, "ds64", 72 + 4 * frames, 4 * frames, frames, 0xFFFFFFFF));
    // 24,602 seconds, the rendering whose sizes used to be cut to 32 bits.
    const quint64 longest = 24602ull * kRate;
    EXPECT_EQ(WavFileWriter::Header(qint64(longest), kRate, kChannels),
              ExpectedHeader("RF64", 0xFFFFFFFF, "ds64", 72 + 4 * longest, 4 * longest, longest, 0xFFFFFFFF));
}

TEST(WavFileWriter, SamplesWrittenInBlocksFollowTheHeaderThatCountsThem)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("blocks.wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    WavFileWriter wav(file, kRate, kChannels);
    ASSERT_TRUE(wav.Begin());
    const std::vector<qint16> first = {1, -1, 2, -2};
    const std::vector<qint16> second = {32767, -32768};
    ASSERT_TRUE(wav.Append(first));
    ASSERT_TRUE(wav.Append(second));
    ASSERT_TRUE(wav.Finish());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ByteBuilder samples;
    for (const qint16 s : {1, -1, 2, -2, 32767, -32768})
        samples.u16(quint16(s));
    EXPECT_EQ(bytes, ExpectedHeader("RIFF", 84, "JUNK", 0, 0, 0, 12) + samples.data());
}

TEST(WavFileWriter, AFullDiskIsSaidToBeFull)
{
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full";
    WavFileWriter wav(full, kRate, kChannels);
    EXPECT_FALSE(wav.Begin());
    EXPECT_EQ(wav.Error(), "Disk full while accessing /dev/full.");
    EXPECT_FALSE(wav.Append(std::vector<qint16>{1, 2})) << "nothing more is written";
    EXPECT_FALSE(wav.Finish());
}

// A section of whole-note chords of a lute, a second each at the section's tempo.
std::unique_ptr<CPiece> Chords(int measures)
{
    auto piece = std::make_unique<CPiece>(QStringLiteral("Chords"), QString(), QString());
    for (int i = 1; i < measures; ++i)
        piece->AppendBar();
    for (int i = 0; i < measures; ++i) {
        CBar& bar = piece->BarAt(0, 0, i);
        bar.RemoveAll();
        bar.AppendColumn(gen::Tab(2, {{2, '0'}, {3, '2'}, {4, '2'}, {5, '1'}, {7, '0'}}));
    }
    return piece;
}

MidiStreamEvents Playback(CPiece& piece)
{
    MidiEventList events;
    MidiGenerateOptions options;
    options.playback = true;
    GenerateMidi(piece, options, &events, nullptr, nullptr);
    return ConvertForPlayback(events, 0).events;
}

// The most memory the process held at once while the call ran, above what it held before, in
// bytes; -1 where the system does not say.
qint64 PeakGrowth(const std::function<void()>& call)
{
    const auto kilobytes = [](const char* field) -> qint64 {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(int(qstrlen(field))).trimmed().split(' ').constFirst().toLongLong();
        }
        return -1;
    };
    // Writing 5 resets the high-water mark to what is held now.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const qint64 before = kilobytes("VmRSS:");
    call();
    const qint64 peak = kilobytes("VmHWM:");
    return before < 0 || peak < 0 ? -1 : (peak - before) * 1024;
}

class WavFileRendering : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (FluidSynthesizer::DefaultSoundFont().isEmpty())
            GTEST_SKIP() << "no General MIDI SoundFont installed";
        Profile::UseFile(m_dir.filePath("profile.ini"));
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QStringList Files() const { return QDir(m_dir.path()).entryList({"*.wav", "*.wav.*"}, QDir::Files | QDir::Hidden); }

    static MidiFailure Render(int measures, const QString& path)
    {
        const auto piece = Chords(measures);
        return WavRendering::Render(Playback(*piece), path, FluidSynthesizer::DefaultSoundFont());
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(WavFileRendering, ALongRenderingTakesNoMoreMemoryThanAShortOneAndItsHeaderCountsTheFile)
{
    const QString shortPath = Path("short.wav");
    const QString longPath = Path("long.wav");
    qint64 shortGrowth = 0;
    qint64 longGrowth = 0;
    shortGrowth = PeakGrowth([&] { EXPECT_EQ(Render(2, shortPath), std::nullopt); });
    longGrowth = PeakGrowth([&] { EXPECT_EQ(Render(150, longPath), std::nullopt); });
    if (shortGrowth < 0 || longGrowth < 0)
        GTEST_SKIP() << "the system tells no peak memory";

    QFile file(longPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const qint64 size = file.size();
    const QByteArray header = file.read(WavFileWriter::kHeaderSize);
    EXPECT_EQ(header.left(4), "RIFF");
    EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 4), quint32(size - 8));
    EXPECT_EQ(header.mid(72, 4), "data");
    const quint32 data = qFromLittleEndian<quint32>(header.constData() + 76);
    EXPECT_EQ(data, quint32(size - WavFileWriter::kHeaderSize));
    // 150 measures of a second, and the tail.
    EXPECT_EQ(data / (kRate * 4), 152u);

    const qint64 grown = size - QFile(shortPath).size();
    EXPECT_LT(longGrowth - shortGrowth, grown / 4)
        << "the long rendering held " << longGrowth << " bytes at most, the short one " << shortGrowth
        << ", for " << grown << " bytes more of samples";
}

TEST_F(WavFileRendering, AFileTooLargeToWriteFailsWithItsCauseAndLeavesTheOldFile)
{
    const QString target = Path("chords.wav");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    MidiFailure failure;
    {
        // The synthesizer's threads do not survive a fork: the limit is the test process's own,
        // for the time of the rendering.
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit = saved;
        limit.rlim_cur = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        failure = Render(4, target);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    EXPECT_EQ(failure, "The file " + target + " would exceed the largest file size allowed.");
    EXPECT_EQ(Files(), QStringList{"chords.wav"}) << "no partial file";
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

} // namespace
