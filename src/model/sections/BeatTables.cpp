#include "model/sections/BeatTables.h"

#include "model/bars/BarFlags.h"

#include <algorithm>

namespace BeatTables {
namespace {
constexpr int kWhole = 4 * kQuarter;

// The signs whose beat all three tables agree on.
struct FixedBeat {
    quint16 code;
    int beat;
};
constexpr FixedBeat kFixedBeats[] = {
    {1, kQuarter},          {3, kQuarter},          {2, 2 * kQuarter},      {0x2000, 2 * kQuarter},
    {4, 3 * kQuarter / 2},  {5, 3 * kQuarter},      {0x6000, 3 * kQuarter}, {0xA000, 3 * kQuarter},
    {0x4000, 4 * kQuarter}, {0x8000, 6 * kQuarter}, {0xC000, 6 * kQuarter},
};

std::optional<int> FixedBeatOf(quint16 meterCode)
{
    for (const FixedBeat& fixed : kFixedBeats) {
        if (fixed.code == meterCode)
            return fixed.beat;
    }
    return std::nullopt;
}

// The numbers of a numeric meter: the numerator in the high byte, the denominator in the low.
struct Fraction {
    int numerator;
    int denominator;
};

Fraction NumbersOf(int numericMeter)
{
    return {qint8(quint8(numericMeter >> 8)), qint8(quint8(numericMeter))};
}

// Compound meters (6, 9, 12 ...) beat in dotted values.
bool MultipleOfThree(int numerator) { return numerator > 0 && numerator % 3 == 0; }

// The beat of a meter sign: the fixed table, else for a numeric meter a whole note divided by the
// denominator, three of those when `compound` says so; kQuarter for any other sign and for a
// denominator that names no note value.
template <typename Compound>
int SignBeat(quint16 meterCode, int numericMeter, Compound compound)
{
    if (const std::optional<int> fixed = FixedBeatOf(meterCode))
        return *fixed;
    const Fraction meter = NumbersOf(numericMeter);
    if (meterCode != BarFlags::NumericMeter || meter.denominator <= 0)
        return kQuarter;
    const int beat = kWhole / meter.denominator;
    return compound(meter) ? 3 * beat : beat;
}

template <typename BeatOf>
int BeatInForce(const BarLayer& layer, int bar, BeatOf beatOf)
{
    for (int i = std::min(bar, int(layer.size()) - 1); i >= 0; --i) {
        const CBar& earlier = *layer[size_t(i)];
        if (const std::optional<int> beat = beatOf(earlier.TestBarFlags(BarFlags::MeterMask), earlier.numericMeter))
            return *beat;
    }
    return kQuarter;
}
} // namespace

std::optional<int> SplitJoinBeatLength(quint16 meterCode, int numericMeter)
{
    if (meterCode == 0)
        return std::nullopt;
    // 3/8 beats in eighths here.
    return SignBeat(meterCode, numericMeter, [](Fraction meter) {
        return meter.numerator > 3 && MultipleOfThree(meter.numerator) && meter.denominator >= 2;
    });
}

int SplitJoinBeatInForce(const BarLayer& layer, int bar)
{
    return BeatInForce(layer, bar, SplitJoinBeatLength);
}

int RebeamBeatLength(quint16 meterCode, int numericMeter, int previousBeat)
{
    if (const std::optional<int> fixed = FixedBeatOf(meterCode))
        return *fixed;
    if (meterCode != BarFlags::NumericMeter)
        return previousBeat;
    const auto [numerator, denominator] = NumbersOf(numericMeter);
    if (MultipleOfThree(numerator) && denominator > 1 && !(numerator == 3 && denominator < 5))
        return 3 * (kWhole / denominator);
    // 5/8, 7/8 ... and a denominator of 0 (no note value) keep the beat they follow.
    if (denominator > 0 && denominator < 8)
        return kWhole / denominator;
    return previousBeat;
}

int MeterBeatLength(quint16 meterCode, int numericMeter)
{
    if (meterCode == 0)
        return 0;
    return SignBeat(meterCode, numericMeter, [](Fraction meter) {
        return MultipleOfThree(meter.numerator) && meter.denominator >= 2
               && !(meter.numerator == 3 && meter.denominator <= 4);
    });
}

int MeterBeatLengthInForce(const BarLayer& layer, int bar)
{
    return BeatInForce(layer, bar, [](quint16 code, int numeric) -> std::optional<int> {
        const int beat = MeterBeatLength(code, numeric);
        return beat != 0 ? std::optional<int>(beat) : std::nullopt;
    });
}

} // namespace BeatTables
