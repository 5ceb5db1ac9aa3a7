/*
 * Checks where playback sends its messages and how loud the result is. The first tests ask the
 * device list for devices by id and open the built-in synthesizer. The level tests build a
 * section, generate its MIDI events, convert them for a MidiOutStream and let a MidiRenderDevice
 * hand over the sound as samples, whose peak or loudness is then measured. Time there moves by a
 * clock stepped by hand, and the device has to be rendered up to the time the clock has reached.
 * Tests that need sound are skipped where no SoundFont is installed.
 */
#include "StreamFixture.h"

#include "midi/playback/FluidSynthesizer.h"
#include "midi/generation/MidiGenerator.h"
#include "midi/playback/MidiOutputDevices.h"
#include "midi/playback/MidiRenderDevice.h"
#include "midi/playback/MidiStreamConversion.h"
#include "midi/playback/MidiSynthesizerDevice.h"
#include "midi/playback/WavRendering.h"
#include "model/document/VelmaroDoc.h"
#include "model/sections/Piece.h"
#include "platform/services/Profile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

bool HasSequencer()
{
    return QFileInfo::exists("/dev/snd/seq");
}

TEST(MidiOutputDevices, WithoutASequencerOnlyTheSynthesizerIsListedAndEveryIdPlaysOnIt)
{
    if (HasSequencer())
        GTEST_SKIP() << "this machine has a MIDI sequencer";
    MidiOutputDevices& devices = MidiOutputDevices::Instance();
    EXPECT_TRUE(devices.PortNames().isEmpty());
    EXPECT_EQ(devices.DeviceNames(), QStringList{"MIDI Mapper"});
    // With no ports listed, 0 and 3 point past the end of the list, as an id stored on another
    // machine might; each still has to give a device.
    for (int id : {MidiOutputDevices::kSynthesizerId, 0, 3}) {
        const std::unique_ptr<MidiOutputDevice> device = devices.DeviceFor(id);
        // The cast gives null for a missing device as well as for one of another type, so this one
        // check covers both.
        EXPECT_TRUE(dynamic_cast<MidiSynthesizerDevice*>(device.get())) << "a stored port id " << id;
    }
}

TEST(MidiOutputDevices, AnInstalledListStandsInUntilItsGuardEnds)
{
    // Replaces just the port names and the creation of a device, so DeviceNames and DeviceFor are
    // still the base class's own code.
    class TwoPorts : public MidiOutputDevices {
    public:
        QStringList PortNames() override { return {"Organ", "Harpsichord"}; }
        std::unique_ptr<MidiOutputDevice> Create(int id, const QStringList& ports) override
        {
            created = id;
            EXPECT_EQ(ports, PortNames());
            return std::make_unique<MidiRecordingDevice>();
        }
        // Starts at a value other than the id asked for below, so the comparison with 1 fails if
        // Create is never reached.
        int created = -2;
    };
    MidiOutputDevices* system = &MidiOutputDevices::Instance();
    {
        auto list = std::make_unique<TwoPorts>();
        // The guard takes over the ownership, which leaves this pointer as the way to read the
        // recorded id; it is used only while the guard lives.
        TwoPorts* ports = list.get();
        const ScopedMidiOutputDevices guard(std::move(list));
        EXPECT_EQ(MidiOutputDevices::Instance().DeviceNames(), (QStringList{"MIDI Mapper", "Organ", "Harpsichord"}));
        EXPECT_TRUE(MidiOutputDevices::Instance().DeviceFor(1));
        EXPECT_EQ(ports->created, 1);
    }
    // Comparing addresses shows that the very same object is back, not merely one with an equal
    // list.
    EXPECT_EQ(&MidiOutputDevices::Instance(), system);
}

TEST(MidiOutputDevices, AMissingSoundFontIsAFailureText)
{
    const auto discard = [](std::span<const qint16>) { return true; };
    MidiRenderDevice device(discard, "/nonexistent/none.sf2");
    EXPECT_EQ(device.Open(), QString("The built-in synthesizer finds no General MIDI SoundFont (/nonexistent/none.sf2)."));
    // The failure has to pass through the stream as well. A MidiFailure is an optional text, so
    // true here means that Open failed.
    MidiOutStream out(std::make_unique<MidiRenderDevice>(discard, "/nonexistent/none.sf2"));
    EXPECT_TRUE(out.Open());
}

TEST(MidiOutputDevices, TheSynthesizerOpensItsAudioOutputOrSaysWhyNot)
{
    if (FluidSynthesizer::DefaultSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    MidiSynthesizerDevice device;
    const MidiFailure failure = device.Open();
    // A machine without an audio output is an accepted outcome as long as the text says so; the
    // rest needs an open device.
    if (failure) {
        EXPECT_TRUE(failure->startsWith("The built-in synthesizer has no audio output.")) << failure->toStdString();
        return;
    }
    MidiSynthesizerDevice second;
    EXPECT_EQ(second.Open(), std::nullopt) << "two devices share the synthesizer and its output";
    // Controller 120 is All Sound Off, a message that can go to a real output without making a
    // noise.
    EXPECT_EQ(device.Send(std::array<quint8, 3>{0xB0, 120, 0}, 0), std::nullopt);
}

// The loudness of the samples between two times, as the root mean square of their values.
double Loudness(const std::vector<qint16>& samples, qint64 from, qint64 to)
{
    // Times become frames and frames become indexes into interleaved samples, so both limits fall
    // on the first channel of a frame.
    const size_t first = size_t(MidiRenderDevice::FrameAt(from) * FluidSynthesizer::kChannelsPerFrame);
    const size_t last = std::min(samples.size(), size_t(MidiRenderDevice::FrameAt(to) * FluidSynthesizer::kChannelsPerFrame));
    double sum = 0;
    for (size_t i = first; i < last; ++i)
        sum += double(samples[i]) * samples[i];
    // If the rendering ends before the window starts, last is not above first; the test avoids a
    // division by zero and an unsigned difference that wraps.
    return last > first ? std::sqrt(sum / double(last - first)) : 0;
}

// A section played as Play plays it, at the playback volume the program starts with, on the
// synthesizer rendering into samples and a clock stepped by hand.
struct RenderedPlayback {
    explicit RenderedPlayback(CPiece& piece)
    {
        MidiEventList events;
        MidiGenerateOptions options;
        options.playback = true;
        EXPECT_GT(GenerateMidi(piece, options, &events, nullptr, nullptr), 0);
        // The lambda keeps this object's address, so a RenderedPlayback must stay where it was
        // built; after a move the blocks would still go to the old place.
        auto render = std::make_unique<MidiRenderDevice>([this](std::span<const qint16> block) {
            samples.insert(samples.end(), block.begin(), block.end());
            return true;
        });
        auto stepped = std::make_unique<SteppedMidiClock>();
        // Both pointers are taken before the moves below. The stream owns the device and the
        // clock, so they are valid as long as out is.
        device = render.get();
        clock = stepped.get();
        out = std::make_unique<MidiOutStream>(std::move(render), std::move(stepped));
        EXPECT_EQ(out->Open(), std::nullopt);
        out->Queue(ConvertForPlayback(events, 0).events);
        out->Restart();
    }
    void PlayUntil(qint64 microseconds)
    {
        // The clock goes first, so that the messages due by then have reached the device when it
        // renders up to the same time.
        clock->AdvanceTo(microseconds);
        device->RenderUntil(microseconds);
    }
    // To the last event and the sound that rings after it.
    void PlayToEnd()
    {
        // Steps from deadline to deadline until none is left, so the length of the piece need not
        // be known; Now() is then the time of the last one.
        while (const std::optional<qint64> next = clock->NextDeadline())
            clock->AdvanceTo(*next);
        device->RenderUntil(clock->Now() + WavRendering::kTailMicroseconds);
    }

    // Declared before out and therefore destroyed after it: the device inside the stream holds the
    // lambda that appends here.
    std::vector<qint16> samples;
    MidiRenderDevice* device;
    SteppedMidiClock* clock;
    std::unique_ptr<MidiOutStream> out;
};

// A section to play on the synthesizer, with a profile of its own.
class SynthesizerPlayback : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (FluidSynthesizer::DefaultSoundFont().isEmpty())
            GTEST_SKIP() << "no General MIDI SoundFont installed";
        // A fresh profile file in a temporary directory keeps the user's own settings out of the
        // measured levels.
        Profile::UseFile(m_profileDir.filePath("profile.ini"));
    }

    CPiece piece{"", "", ""};

private:
    QTemporaryDir m_profileDir;
};

TEST_F(SynthesizerPlayback, TheSynthesizerSoundsASectionAndFallsSilentAfterStop)
{
    CBar& bar = piece.BarAt(0, 0, 0);
    bar.RemoveAll();
    bar.AppendColumn(gen::Tab(1, {{2, '0'}, {4, '2'}}));
    RenderedPlayback playback(piece);
    playback.PlayUntil(500'000);
    const double sounding = Loudness(playback.samples, 100'000, 500'000);
    EXPECT_GT(sounding, 50) << "the whole note sounds";
    playback.out->Stop();
    // The note would sound for two seconds; after Stop only the reverberation is left, dying away.
    playback.device->RenderUntil(2'000'000);
    // The window opens a full second after Stop and closes where the note itself would have ended,
    // so the quiet has to come from Stop.
    const double stopped = Loudness(playback.samples, 1'500'000, 2'000'000);
    // A hundredth of the amplitude is 40 dB less: a loudness of 2000 has to fall below 20.
    EXPECT_LT(stopped, sounding / 100) << "silent once the release has passed";
}

// The highest sample of a rendering, in dB below full scale.
double PeakDecibels(const std::vector<qint16>& samples)
{
    // An int, because the magnitude of -32768 does not fit into a qint16.
    int peak = 0;
    for (const qint16 sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    // Half of full scale, 16384, gives about -6 dB. Silence gives minus infinity, which fails a
    // lower limit but passes an upper one.
    return peak == 0 ? -std::numeric_limits<double>::infinity() : 20 * std::log10(peak / 32768.0);
}

// A section's whole playback, its last notes' release included.
std::vector<qint16> Rendered(CPiece& piece)
{
    RenderedPlayback playback(piece);
    playback.PlayUntil(12'000'000);
    return playback.samples;
}

TEST_F(SynthesizerPlayback, ALutePiecePlaysAtANormalLevelAndItsFullestChordDoesNotClip)
{
    StaffTuning lute = StaffTuning::Default();
    lute.pitch[6] = 41;
    // GetStaffTuning gives a reference, so this changes the section's own first staff and not the
    // default tuning.
    piece.GetStaffTuning(0) = lute;
    piece.AppendBar();
    piece.AppendBar();
    // A single line, a line over a bass, and the six courses struck together.
    CBar& line = piece.BarAt(0, 0, 0);
    line.RemoveAll();
    for (const char fret : {'0', '2', '3', '5'})
        line.AppendColumn(gen::Tab(3, {{2, fret}}));
    CBar& twoVoices = piece.BarAt(0, 0, 1);
    twoVoices.RemoveAll();
    twoVoices.AppendColumn(gen::Tab(3, {{2, '3'}, {6, '0'}}));
    twoVoices.AppendColumn(gen::Tab(3, {{3, '1'}}));
    twoVoices.AppendColumn(gen::Tab(2, {{2, '0'}, {5, '2'}, {7, '0'}}));
    CBar& chord = piece.BarAt(0, 0, 2);
    chord.RemoveAll();
    chord.AppendColumn(gen::Tab(1, {{2, '0'}, {3, '0'}, {4, '0'}, {5, '0'}, {6, '0'}, {7, '0'}}));
    // All three bars go into one rendering, so the peak is that of the loudest; -9 dB and -3 dB
    // are sample values of about 11,600 and 23,200.
    const double peak = PeakDecibels(Rendered(piece));
    EXPECT_GE(peak, -9.0) << "loud enough";
    EXPECT_LE(peak, -3.0) << "room left below full scale";

    // The fullest chord a lute strikes, its two bass rows too.
    chord.SetColumn(0, gen::Tab(1, {{1, '2'}, {2, '0'}, {3, '0'}, {4, '0'}, {5, '0'}, {6, '0'}, {7, '0'}, {8, '0'}}));
    EXPECT_LT(PeakDecibels(Rendered(piece)), -0.5) << "no clipping";
}

// A ten-course lute striking its fullest chord, both bass rows too, in thirty-second notes at 80
// quarters a minute: every attack on the ringing of the ones before.
void FastFullChords(CPiece& piece)
{
    StaffTuning lute = StaffTuning::Default();
    constexpr std::array<quint8, 4> kBasses = {41, 40, 38, 36};
    // Fills entries 6 to 9 and leaves the first six at the default tuning.
    for (size_t i = 0; i < kBasses.size(); ++i)
        lute.pitch[6 + i] = kBasses[i];
    piece.GetStaffTuning(0) = lute;
    for (int m = 0; m < 4; ++m) {
        // A new section already has its first bar, so only the other three are appended.
        CBar& bar = m == 0 ? piece.BarAt(0, 0, 0) : *piece.AppendBar();
        bar.RemoveAll();
        for (int k = 0; k < 8; ++k)
            bar.AppendColumn(gen::Tab(7, {{1, '2'}, {2, '0'}, {3, '0'}, {4, '0'}, {5, '0'}, {6, '0'}, {7, '0'}, {8, '0'}}));
    }
    piece.BarAt(0, 0, 0).tempo = 80;
    piece.BarAt(0, 0, 0).beatCode = 4;
}

// The largest qint16. A sample cut off at either end has a magnitude of at least this, so a peak
// below it means that none was.
constexpr int kFullScale = 32767;

int PeakSample(const std::vector<qint16>& samples)
{
    int peak = 0;
    for (const qint16 sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    return peak;
}

TEST_F(SynthesizerPlayback, FastFullChordsRenderedIntoAFileStayBelowFullScale)
{
    FastFullChords(piece);
    RenderedPlayback playback(piece);
    playback.PlayToEnd();
    EXPECT_LT(PeakSample(playback.samples), kFullScale);
    // The stricter of the two limits: -0.5 dB is a sample value of about 30,900.
    EXPECT_LT(PeakDecibels(playback.samples), -0.5);
}

TEST_F(SynthesizerPlayback, FastFullChordsPlayedAliveStayBelowFullScale)
{
    FastFullChords(piece);
    // The messages as Play sends them, then into the synthesizer as its audio driver takes its
    // sound: in buffers of a period, through the driver's callback.
    stream::SteppedStream sent;
    ASSERT_EQ(sent.out->Open(), std::nullopt);
    MidiEventList events;
    MidiGenerateOptions options;
    options.playback = true;
    GenerateMidi(piece, options, &events, nullptr, nullptr);
    WavRendering::PlayThrough(*sent.out, *sent.clock, ConvertForPlayback(events, 0).events);

    MidiFailure failure;
    const std::unique_ptr<FluidSynthesizer> synthesizer = FluidSynthesizer::Create(FluidSynthesizer::DefaultSoundFont(), failure);
    ASSERT_TRUE(synthesizer) << failure->toStdString();
    constexpr int kPeriod = 512;
    std::array<float, kPeriod> left{};
    std::array<float, kPeriod> right{};
    std::array<float*, 2> buffers = {left.data(), right.data()};
    qint64 rendered = 0;
    float peak = 0;
    // Renders whole periods until the time is covered, so a message takes effect at the start of a
    // period: for frame 600 two periods run, 1024 frames, and a message at frame 1000 then needs
    // no more.
    const auto renderTo = [&](qint64 microseconds) {
        while (rendered < MidiRenderDevice::FrameAt(microseconds)) {
            // Cleared before each call, since a callback may add its sound to what the buffers
            // hold, and an old period would then count again.
            left.fill(0);
            right.fill(0);
            // A failed ASSERT leaves only the lambda, which has to return void for it; the loop
            // over the messages goes on.
            ASSERT_EQ(FluidSynthesizer::ProcessAudio(synthesizer.get(), kPeriod, 0, nullptr, 2, buffers.data()), FLUID_OK);
            for (int i = 0; i < kPeriod; ++i)
                peak = std::max({peak, std::abs(left[size_t(i)]), std::abs(right[size_t(i)])});
            rendered += kPeriod;
        }
    };
    const auto& messages = sent.device->Messages();
    // The call of back() below needs at least one message.
    ASSERT_FALSE(messages.empty());
    for (const MidiRecordingDevice::Message& m : messages) {
        renderTo(m.microseconds);
        synthesizer->Play(std::span(reinterpret_cast<const quint8*>(m.bytes.constData()), size_t(m.bytes.size())));
    }
    renderTo(messages.back().microseconds + WavRendering::kTailMicroseconds);
    // Floating-point samples can go past 1.0, so an overload shows here as a peak above the limit.
    EXPECT_LT(peak, 1.0f) << "full scale";
    EXPECT_LT(20 * std::log10(peak), -0.5);
}

TEST_F(SynthesizerPlayback, ARealLutePieceKeepsItsLevel)
{
    // The first 24 measures of a suite for ten-course lute, chords with basses among them.
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/lute-suite.qv3")));
    // The fixture's own section is not used here, just its SoundFont check and its profile.
    RenderedPlayback playback(*doc.GetCurrentSection());
    playback.PlayToEnd();
    const double peak = PeakDecibels(playback.samples);
    EXPECT_GE(peak, -9.0) << "loud enough";
    EXPECT_LE(peak, -3.0) << "room left below full scale";
}

} // namespace
