// The working records of the MIDI import, the note values it measures their times with, and the
// limits beyond which a file is refused as invalid.
#pragma once

#include "midi/files/MidiBytes.h"
#include "midi/MidiEventRecord.h"
#include "midi/files/MidiStream.h"

#include <array>

namespace MidiImport {

// Ticks at IMPORT_TICKS_PER_QUARTER ticks per quarter note.
constexpr int kQuarter = IMPORT_TICKS_PER_QUARTER;
constexpr int kWhole = 4 * kQuarter;
constexpr int kBreve = 2 * kWhole;
// The shortest rhythm sign a bar holds.
constexpr int kSixtyFourth = kQuarter / 16;
// Gaps up to this length join the column before them.
constexpr int kShortestGap = kQuarter / 32;
// A gap that close to a table value is taken for that value.
constexpr int kCloseToValue = 12;

// The measure markers count bars in 14 bits: a file that needs more bars is refused.
constexpr int kMaxBars = 1 << 14;
// The bars an import appends, counted on every staff and layer of the section: a file that needs
// more is refused before the section grows further. A book of several thousand bars on a few
// staves stays below; a few bytes asking for long notes on a dozen staves or more do not (each bar
// costs some kilobytes and its share of the layout).
constexpr qint64 kMaxAppendedBarSlots = qint64(1) << 16;
// Records beyond this tick are refused; it leaves the clean-up room to move them within 32 bits.
constexpr qint64 kMaxTick = qint64(1) << 30;

// Three values per level of note (plain, a triplet of the next longer note, dotted), from the
// 1/128 note (48 ticks) up to the dotted breve (18432 ticks).
constexpr int kDurationLevels = 9;
constexpr int kDurationCount = 3 * kDurationLevels;
constexpr std::array<int, kDurationCount> ImportDurationTable = [] {
    std::array<int, kDurationCount> table{};
    for (int level = 0; level < kDurationLevels; ++level) {
        const int plain = (kQuarter << 3) >> (kDurationLevels - 1 - level);
        table[size_t(3 * level)] = plain;
        table[size_t(3 * level + 1)] = plain * 4 / 3;
        table[size_t(3 * level + 2)] = plain * 3 / 2;
    }
    return table;
}();
static_assert(ImportDurationTable.front() == 48 && ImportDurationTable.back() == 18432);
constexpr bool IsTripletIndex(int index) { return index % 3 == 1; }

// Thrown when the file turns out to be beyond what the import can hold; the import then tells
// the user that the MIDI file is invalid.
struct InvalidFile {};

// Thrown when the music needs more bars than the import may make: at least `needed`, where
// `limit` is the most; the import then tells the user both.
struct TooLarge {
    qint64 needed;
    qint64 limit;
};

// A tick that a clean-up pass computed, refused beyond kMaxTick.
qint32 CheckedTick(qint64 tick);

// The measure length of a time signature: numerator x 1536 / denominator x 4.
constexpr int MeasureLength(int numerator, int denominator) { return numerator * kQuarter / denominator * 4; }

// Meta records keep the event's value (as CMidiEvent::GetValue gives it) little-endian in their
// inline data: tempo in microseconds per quarter note; time signature with the numerator in the
// first byte and the denominator (a number) in the second; key signature with the minor flag in
// the first byte and the signed sharps or flats in the second.
MidiEventRecord MetaRecord(qint32 tick, quint8 type, quint32 value);
quint32 MetaValue(const MidiEventRecord& record);
inline bool IsMeta(const MidiEventRecord& r, quint8 type) { return r.status == Midi::kMeta && r.data1 == type; }
inline int Numerator(const MidiEventRecord& r) { return r.inlineData[0]; }
inline int Denominator(const MidiEventRecord& r) { return r.inlineData[1]; }
inline int SharpsOrFlats(const MidiEventRecord& r) { return qint8(r.inlineData[1]); }
inline bool IsMinor(const MidiEventRecord& r) { return r.inlineData[0] != 0; }
// The bar key of a key signature: sharps or flats, minor keys offset by 10 away from 0.
inline int BarKey(const MidiEventRecord& r)
{
    const int sf = SharpsOrFlats(r);
    return IsMinor(r) ? (sf < 0 ? sf - 10 : sf + 10) : sf;
}

// The import keeps a silent note on as a note off, so every note on sounds.
inline bool IsNoteOn(const MidiEventRecord& r) { return Midi::Kind(r.status) == Midi::kNoteOn; }
inline bool IsNoteOff(const MidiEventRecord& r) { return Midi::Kind(r.status) == Midi::kNoteOff; }
inline bool IsProgramChange(const MidiEventRecord& r) { return Midi::Kind(r.status) == Midi::kProgramChange; }
inline bool IsControlChange(const MidiEventRecord& r) { return Midi::Kind(r.status) == Midi::kControlChange; }

// The gap of every record to the one before it (the first record's: its tick).
void RecomputeGaps(MidiEventList& records);

} // namespace MidiImport
