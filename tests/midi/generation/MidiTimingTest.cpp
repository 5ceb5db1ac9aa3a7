/*
 * Checks the arithmetic that turns notation values into MIDI numbers: rhythm digits into ticks,
 * tempos into microseconds, and meters and keys into the bytes of their events. The functions are
 * called directly with tables of values and share no state. A quarter is 384 ticks throughout, so
 * a 4/4 measure is 1536.
 */
#include "midi/generation/MidiTiming.h"

#include <gtest/gtest.h>

namespace {

using namespace MidiTiming;
using Bytes4 = std::array<quint8, 4>;

TEST(MidiTiming, RhythmValues)
{
    EXPECT_EQ(RhythmTicks(0), 3072);
    EXPECT_EQ(RhythmTicks(3), 384);
    EXPECT_EQ(RhythmTicks(7), 24);
    EXPECT_EQ(RhythmTicks(-1), 6144) << "a long, entered as '/' on staves";
    EXPECT_EQ(RhythmTicks(-2), 0) << "no shift by a negative count";
    EXPECT_EQ(RhythmTicks(40), 0);
}

TEST(MidiTiming, TempoByBeatCode)
{
    struct Case {
        int tempo, beat, quarter;
    };
    // Beat 3 counts one and a half quarters, so 60 becomes 90. Results are whole numbers: tempo 1
    // at beat 8 drops to 0, which MicrosecondsPerQuarter has to accept.
    const Case cases[] = {{60, 0, 240}, {60, 2, 120}, {60, 3, 90}, {100, 4, 100}, {100, 5, 75}, {50, 7, 18}, {1, 8, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(QuarterTempo(c.tempo, c.beat), c.quarter) << c.tempo << " " << c.beat;
    EXPECT_EQ(QuarterTempo(60, 9), std::nullopt) << "beat codes beyond the table keep the current tempo";
}

TEST(MidiTiming, MicrosecondsNeverDivideByZero)
{
    EXPECT_EQ(MicrosecondsPerQuarter(120), 500000u);
    EXPECT_EQ(MicrosecondsPerQuarter(60), 1000000u);
    EXPECT_EQ(MicrosecondsPerQuarter(7), 8571428u);
    EXPECT_EQ(MicrosecondsPerQuarter(0), kMaxMicroseconds) << "a tempo that truncates to 0";
    // One beat a minute would be 60,000,000 microseconds, while three bytes hold at most
    // 16,777,215.
    EXPECT_EQ(MicrosecondsPerQuarter(1), kMaxMicroseconds) << "must fit the three bytes of a tempo event";
    EXPECT_EQ(TempoBytes(500000), (std::array<quint8, 3>{0x07, 0xA1, 0x20}));
}

TEST(MidiTiming, MeterTable)
{
    struct Case {
        const char* what;
        int sign, numeric;
        bool first;
        std::optional<Bytes4> signature;
        std::optional<int> length;
    };
    // A numeric meter has its numerator in the high byte and its denominator in the low one, and
    // the length is numerator x 1536 / denominator: 0x0506 gives 5 x 256 = 1280. The second
    // signature byte is the denominator as a power of two, which cannot express 6, so 2 is written
    // for 4. An empty length leaves the current one in force.
    const Case cases[] = {
        {"no meter in bar 0 is 4/4", 0, 0, true, Bytes4{4, 2, 24, 8}, 1536},
        {"no meter later keeps the length", 0, 0, false, std::nullopt, std::nullopt},
        {"meter without signature later", 7, 0, false, std::nullopt, std::nullopt},
        {"3/4 sign", 3, 0, false, Bytes4{3, 2, 24, 8}, 1152},
        {"12/8 sign", 4, 0, false, Bytes4{12, 3, 32, 8}, 2304},
        {"sign 0x8000", 0x8000, 0, false, Bytes4{9, 0, 32, 8}, 13824},
        {"numeric 3/4", 6, 0x0304, false, Bytes4{3, 2, 24, 8}, 1152},
        {"numeric 6/8", 6, 0x0608, false, Bytes4{6, 3, 16, 8}, 1152},
        {"numeric 9/8", 6, 0x0908, false, Bytes4{9, 3, 16, 8}, 1728},
        {"numeric 3/8 is simple", 6, 0x0308, false, Bytes4{3, 3, 12, 8}, 576},
        {"numeric denominator 0", 6, 0x0300, false, std::nullopt, std::nullopt},
        {"numeric 5/6 writes the power of two below", 6, 0x0506, false, Bytes4{5, 2, 16, 8}, 1280},
        {"unknown combination", 0x2001, 0, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const Meter meter = MeterOf(c.sign, c.numeric, c.first);
        EXPECT_EQ(meter.timeSignature, c.signature) << c.what;
        EXPECT_EQ(meter.measureLength, c.length) << c.what;
    }
}

TEST(MidiTiming, KeySignatures)
{
    EXPECT_EQ(KeySignatureBytes(0), (std::array<quint8, 2>{0, 0}));
    EXPECT_EQ(KeySignatureBytes(-1), (std::array<quint8, 2>{0xFF, 0}));
    EXPECT_EQ(KeySignatureBytes(3), (std::array<quint8, 2>{3, 0}));
    // The first byte is a signed count of sharps, so 0xFE is -2. Both minor codes here lie ten
    // away from their count: 8 - 10 = -2 and -13 + 10 = -3.
    EXPECT_EQ(KeySignatureBytes(8), (std::array<quint8, 2>{0xFE, 1})) << "minor with two flats";
    EXPECT_EQ(KeySignatureBytes(-13), (std::array<quint8, 2>{0xFD, 1})) << "minor with three flats";
}

} // namespace
