// Ticks, tempi, meters and keys as the MIDI generator turns them into events.
#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

namespace MidiTiming {

// The generator counts 384 ticks per quarter note.
constexpr int kTicksPerQuarter = 384;
constexpr int kTicksPerWhole = 4 * kTicksPerQuarter;
// A rhythm value r lasts kRhythmBase / 2^(r + 1) ticks: -1 a long, 0 a breve, 3 a quarter.
constexpr int kRhythmBase = 6144;
// Largest tempo a three-byte tempo event holds, in microseconds per quarter note.
constexpr quint32 kMaxMicroseconds = 0xFFFFFF;
constexpr int kDefaultQuarterTempo = 120;
// The time signature of 4/4: numerator, denominator as a power of two, clocks per click, 32nds.
constexpr std::array<quint8, 4> kCommonTime = {4, 2, 24, 8};

// Ticks of rhythm value r; 0 for values that name no note.
int RhythmTicks(int rhythmValue);
// Ticks of a column of rhythm value r with its rhythm word: dotted (x 3/2); on staff bars
// double-dotted (x 7/4); in a tuplet, or on tablature bars a triplet, x 2/3. Each step truncates.
int NoteTicks(int rhythmValue, quint32 rhythmWord, bool staffBar, bool inTuplet);
// The rest of a value taken into a tuplet: x 2/3, truncated.
constexpr int TupletTicks(int ticks) { return ticks * 2 / 3; }

// The tempo in quarter notes per minute of a bar tempo counted in the beat of the beat code
// (0 whole note ... 4 quarter ... 8 sixteenth); none for beat codes beyond the table.
std::optional<int> QuarterTempo(int tempo, int beatCode);
// Microseconds per quarter note, within what a tempo event holds; a tempo of 0 or below gives
// the slowest.
quint32 MicrosecondsPerQuarter(int quarterTempo);
std::array<quint8, 3> TempoBytes(quint32 microseconds);
// The microseconds per quarter note of a tempo event's three bytes.
constexpr quint32 TempoFromBytes(quint8 high, quint8 middle, quint8 low)
{
    return quint32(high) << 16 | quint32(middle) << 8 | low;
}
// Microseconds per quarter note where no tempo was given: 120 quarters a minute.
constexpr quint32 kDefaultMicrosecondsPerQuarter = 500000;

// The key-signature bytes of a bar key (-7..7 major, minor keys offset by 10): sharps as a
// signed byte (negative: flats), then 0 major or 1 minor.
std::array<quint8, 2> KeySignatureBytes(int key);

struct Meter {
    // The time-signature bytes, none for a meter that writes no time signature.
    std::optional<std::array<quint8, 4>> timeSignature;
    // Ticks in a measure, none where the previous measure length stays.
    std::optional<int> measureLength;
};
// The meter of a bar from its meter sign (bar flags & 0xE007) and its numeric meter word
// (numerator from bit 8, denominator in the low byte). The first bar without a meter is 4/4.
Meter MeterOf(int meterSign, int numericMeter, bool firstBar);

} // namespace MidiTiming
