/*
 * Runs the three beat-length lookups over one shared list of meters, so that the places where they
 * disagree stand in one row each. A second test searches backwards through a layer for the meter
 * sign that governs a given bar. Lengths are counted in units of 384 to the quarter, which makes
 * an eighth 192 and a dotted quarter 576.
 */
#include "model/sections/BeatTables.h"

#include "model/bars/BarFlags.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The numerator goes into the high byte and the denominator into the low one: 6/8 is 0x0608.
int Numeric(int numerator, int denominator) { return numerator << 8 | denominator; }

constexpr quint16 kNumeric = BarFlags::NumericMeter;
// The beat before, for the table that keeps it.
constexpr int kPrevious = 768;

TEST(BeatTables, TheThreeTablesSideBySide)
{
    // The tables differ in how they say "no beat": SplitJoinBeatLength returns an empty optional,
    // RebeamBeatLength hands back the beat passed in, and MeterBeatLength returns 0.
    struct Case {
        quint16 code;
        int numeric;
        std::optional<int> splitJoin;
        int rebeam;
        int meterBeat;
        const char* fault;
    };
    const Case cases[] = {
        {1, 0, 384, 384, 384, "4/4 beats in quarters everywhere"},
        {4, 0, 576, 576, 576, "12/8 beats in dotted quarters everywhere"},
        {0xC000, 0, 2304, 2304, 2304, "the fixed signs agree"},
        {kNumeric, Numeric(6, 8), 576, 576, 576, "6/8 is compound in every table"},
        {kNumeric, Numeric(3, 8), 192, 576, 576, "3/8: split and join beat in eighths, the others in dotted quarters"},
        {kNumeric, Numeric(5, 8), 192, kPrevious, 192, "5/8: Rebeam keeps the beat before"},
        {kNumeric, Numeric(3, 4), 384, 384, 384, "3/4 is simple in every table"},
        {kNumeric, Numeric(6, 4), 1152, 1152, 1152, "6/4 beats in dotted halves"},
        {7, 0, 384, kPrevious, 384, "meter code 7 gives no beat of its own"},
        {kNumeric, Numeric(3, 0), 384, kPrevious, 384, "n/0 names no note value and divides by nothing"},
        {0, 0, std::nullopt, kPrevious, 0, "no meter sign: the bar before decides"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BeatTables::SplitJoinBeatLength(c.code, c.numeric), c.splitJoin) << c.fault;
        EXPECT_EQ(BeatTables::RebeamBeatLength(c.code, c.numeric, kPrevious), c.rebeam) << c.fault;
        EXPECT_EQ(BeatTables::MeterBeatLength(c.code, c.numeric), c.meterBeat) << c.fault;
    }
}

TEST(BeatTables, TheBeatInForceComesFromTheNearestMeterSignBefore)
{
    BarLayer layer;
    for (int i = 0; i < 4; ++i)
        layer.push_back(std::make_unique<CBar>(0));
    EXPECT_EQ(BeatTables::MeterBeatLengthInForce(layer, 3), BeatTables::kQuarter) << "no sign at all";
    // Bar 1 gets 6/8 and bar 2 only a repeat. The search from bar 3 has to pass over bar 2, whose
    // flags hold no meter, to find 576.
    layer[1]->SetBarFlags(kNumeric);
    layer[1]->numericMeter = Numeric(6, 8);
    layer[2]->SetBarFlags(BarFlags::RepeatEnd);
    EXPECT_EQ(BeatTables::MeterBeatLengthInForce(layer, 3), 576);
    EXPECT_EQ(BeatTables::SplitJoinBeatInForce(layer, 3), 576);
    EXPECT_EQ(BeatTables::MeterBeatLengthInForce(layer, 0), BeatTables::kQuarter) << "a later sign does not count";

    // Bar 2 now carries a sign of its own. Had the search gone on to bar 1, the result would still
    // be 576 instead of 384.
    layer[2]->SetBarFlags(7);
    EXPECT_EQ(BeatTables::MeterBeatLengthInForce(layer, 3), 384) << "code 7 is the sign in force";
    EXPECT_EQ(BeatTables::SplitJoinBeatInForce(layer, 3), 384) << "code 7 ends the search";
    EXPECT_EQ(BeatTables::MeterBeatLengthInForce(layer, 9), 384) << "a bar past the end reads the last";
}

} // namespace
