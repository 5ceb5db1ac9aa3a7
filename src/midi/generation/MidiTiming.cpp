/*
 * Converts rhythm values, tempi, keys and meter signs into tick counts and the data bytes of meta
 * events. The functions keep no state between calls and work from their arguments and the
 * constants here and in the header. Most results are truncated integers. MeterOf hands numeric
 * meters to NumericMeter and looks other signs up in a table.
 */
#include "midi/generation/MidiTiming.h"

#include "model/bars/KeyCode.h"
#include "model/bars/NoteFlags.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace MidiTiming {

namespace {

// Quarter notes per beat by beat code, as a fraction.
struct Factor {
    int numerator;
    int denominator;
};
constexpr Factor kBeatFactors[] = {
    {4, 1}, {3, 1}, {2, 1}, {3, 2}, {1, 1}, {3, 4}, {1, 2}, {3, 8}, {1, 4},
};

// Meter signs (bar flags & 0xE007).
constexpr int kMeterNone = 0;
constexpr int kMeterNumeric = 6;
constexpr int kMeterWithoutSignature = 7;

struct MeterRow {
    int sign;
    std::array<quint8, 4> timeSignature;
    int measureLength;
};
// Each length equals numerator * 1536 >> exponent, and a new row must keep them in step: {12, 3}
// gives 12 * 1536 / 8 = 2304.
constexpr MeterRow kMeterTable[] = {
    {1, {4, 2, 24, 8}, 1536},
    {2, {2, 1, 48, 8}, 1536},
    {3, {3, 2, 24, 8}, 1152},
    {4, {12, 3, 32, 8}, 2304},
    {5, {6, 2, 32, 8}, 2304},
    {0x2000, {6, 1, 32, 8}, 4608},
    {0x4000, {6, 0, 32, 8}, 9216},
    {0x6000, {9, 1, 32, 8}, 6912},
    {0x8000, {9, 0, 32, 8}, 13824},
    {0xA000, {6, 1, 32, 8}, 4608},
    {0xC000, {6, 0, 32, 8}, 9216},
};

// MIDI clocks in a whole note, for simple and compound meters.
constexpr int kClocksSimple = 96;
constexpr int kClocksCompound = 128;
constexpr quint8 kThirtySecondsPerQuarter = 8;
// Rhythm values that last at least a tick: -1 (a long of 6144 ticks) to 11.
constexpr int kLongestRhythm = -1;
constexpr int kShortestRhythm = 11;

Meter NumericMeter(int word)
{
    const int numerator = (word >> 8) & 0xFF;
    const int denominator = word & 0xFF;
    if (denominator == 0)
        return {};
    // A denominator that is not a power of two is written as the power of two below it.
    const int exponent = std::bit_width(unsigned(denominator)) - 1;
    // 6/8 is compound: 128 / 8 = 16 clocks and 6 * 1536 / 8 = 1152 ticks. 3/8 stays simple, with
    // 96 / 8 = 12 clocks.
    const bool compound = numerator % 3 == 0 && numerator != 3 && denominator > 1;
    const int clocks = std::max(1, (compound ? kClocksCompound : kClocksSimple) / denominator);
    return {std::array<quint8, 4>{quint8(numerator), quint8(exponent), quint8(clocks), kThirtySecondsPerQuarter},
            numerator * kTicksPerWhole / denominator};
}

} // namespace

int RhythmTicks(int rhythmValue)
{
    // A value below -1 would shift by a negative count, which C++ leaves undefined.
    if (rhythmValue < kLongestRhythm || rhythmValue > kShortestRhythm)
        return 0;
    return kRhythmBase >> (rhythmValue + 1);
}

int NoteTicks(int rhythmValue, quint32 rhythmWord, bool staffBar, bool inTuplet)
{
    int ticks = RhythmTicks(rhythmValue);
    if (rhythmWord & NoteFlags::Dot)
        ticks = ticks * 3 / 2;
    if (staffBar && (rhythmWord & NoteFlags::DoubleDot))
        ticks = ticks * 7 / 4;
    // Truncation can reach 0: a value of 11 lasts 1 tick, and 1 * 2 / 3 is 0.
    if (inTuplet || (!staffBar && (rhythmWord & NoteFlags::Triplet)))
        ticks = TupletTicks(ticks);
    return ticks;
}

std::optional<int> QuarterTempo(int tempo, int beatCode)
{
    if (beatCode < 0 || beatCode >= int(std::size(kBeatFactors)))
        return std::nullopt;
    const Factor f = kBeatFactors[beatCode];
    // Tempo 60 at beat code 3 gives 60 * 3 / 2 = 90. The product is taken in 64 bits so that a
    // large tempo cannot overflow it.
    return int(qint64(tempo) * f.numerator / f.denominator);
}

quint32 MicrosecondsPerQuarter(int quarterTempo)
{
    if (quarterTempo <= 0)
        return kMaxMicroseconds;
    const double microseconds = std::floor(60.0 / double(float(quarterTempo)) * 1000000.0);
    // Tempi of 1 to 3 hit the cap: 3 would need 20000000, above 16777215, while 4 gives 15000000.
    return quint32(std::min(microseconds, double(kMaxMicroseconds)));
}

std::array<quint8, 3> TempoBytes(quint32 microseconds)
{
    return {quint8(microseconds >> 16), quint8(microseconds >> 8), quint8(microseconds)};
}

std::array<quint8, 2> KeySignatureBytes(int key)
{
    // A negative count goes out in two's complement: -3 becomes 0xFD.
    return {quint8(qint8(KeyCode::Accidentals(key))), quint8(KeyCode::IsMinor(key) ? 1 : 0)};
}

Meter MeterOf(int meterSign, int numericMeter, bool firstBar)
{
    if (meterSign == kMeterNone || meterSign == kMeterWithoutSignature) {
        if (firstBar)
            return {kCommonTime, kTicksPerWhole};
        return {};
    }
    if (meterSign == kMeterNumeric)
        return NumericMeter(numericMeter);
    for (const MeterRow& row : kMeterTable) {
        if (row.sign == meterSign)
            return {row.timeSignature, row.measureLength};
    }
    return {};
}

} // namespace MidiTiming
