/*
 * Adds up the ticks of each layer of a range of measures and compares the sum with the meter in
 * force. The constructor fixes the range, StartingLength looks back for the opening meter, and Run
 * walks measures, then staves, then layers, handing each mismatch to the caller's callback. Sum
 * turns the columns of one layer into ticks through Duration. A StaffState per staff carries the
 * last rhythm and the clef onward, so the walk has to go in ascending order.
 */
#include "view/commands/MeasureLengthCheck.h"

#include "model/bars/BarFlags.h"
#include "model/bars/BarSpan.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "render/layout/MeasureDrawingRules.h"

#include <algorithm>

namespace {
namespace NF = NoteFlags;
using Staff = BarColumn::Staff;
using Tab = BarColumn::Tab;

// Ticks: a quarter note is 384; a rhythm value v lasts kBreveTicks / 2^(v + 1), v = -1 (the
// breve) to 7, and 8 where the rhythmic relation lengthens a tablature value of 7.
constexpr int kQuarter = 384;
constexpr int kBreveTicks = 6144;
constexpr int kBreveValue = -1;
// In ASCII '/' comes just before '0', so its value of -1 continues the digits downward.
constexpr quint8 kStaffBreveSign = '/';
constexpr quint8 kStaffFirstSign = '0';
constexpr quint8 kStaffLastSign = '7';
constexpr double kDoubleDotFactor = 1.75;

// The lengths of the meter signs (the bar flags' meter field); numeric meters have their own rule.
struct MeterEntry {
    quint16 sign;
    int ticks;
};
// Flags with no meter bits give sign 0, which has no entry here, so such a bar has no length of
// its own. 1536 is four quarters of 384.
constexpr MeterEntry kMeterLengths[] = {
    {1, 1536},      {2, 1536},      {3, 1152},      {4, 2304},      {5, 2304},
    {0x2000, 4608}, {0xA000, 4608}, {0x4000, 9216}, {0xC000, 9216}, {0x6000, 6912},
    {0x8000, 13824},
};

// A column's rhythm value as stored: 0..7 on tablature, '0'..'7' or '/' (-1) on staff notation;
// none for a blank sign and for a byte outside those, which counts nothing.
std::optional<int> StoredRhythmValue(const BarColumn& column, bool tablature)
{
    const quint8 sign = column.RhythmSign();
    if (tablature)
        return sign <= Tab::kLastRhythmValue ? std::optional<int>(sign) : std::nullopt;
    if (sign == kStaffBreveSign)
        return kBreveValue;
    if (sign >= kStaffFirstSign && sign <= kStaffLastSign)
        return sign - kStaffFirstSign;
    return std::nullopt;
}

bool IsTablature(const CPiece& section, int staff)
{
    return section.GetStaffKind(staff) == StaffAttributes::Tablature;
}

int SelectedLayer(const CPiece& section, int staff) { return CPiece::SelectedLayerOf(section.Staff(staff)); }
} // namespace

MeasureLengthCheck::MeasureLengthCheck(const CPiece& section, int firstMeasure, int lastMeasure)
    : m_section(section)
{
    const int lastBar = section.GetLastBarIndex();
    // The upper bound is held at 0 or more because std::clamp needs low <= high, which a last bar
    // of -1 would break. With a last bar of 9, a request for 12 to 3 becomes 9 to 9.
    m_first = std::clamp(firstMeasure, 0, std::max(lastBar, 0));
    m_last = std::clamp(lastMeasure, m_first, std::max(lastBar, 0));
    // An empty section gets the range 0 to -1, so the measure loop in Run does nothing.
    if (lastBar < 0)
        m_last = -1;
    // One step more halves each tablature duration: a stored 3 counts as 4, which is 192 ticks
    // instead of 384.
    m_rhythmOffset = section.rhythmicRelation != 0 ? 1 : 0;
}

std::optional<int> MeasureLengthCheck::NumericMeterLength(int numerator, int denominator)
{
    if (denominator == 0)
        return std::nullopt;
    // For 6/8 this is 6 * 384 / 8 = 288, times 4 = 1152 ticks.
    return numerator * kQuarter / denominator * 4;
}

std::optional<int> MeasureLengthCheck::MeterLength(const CBar& bar)
{
    const quint16 sign = bar.TestBarFlags(BarFlags::MeterMask);
    // The numerator is in the high byte and the denominator in the low byte.
    if (sign == BarFlags::NumericMeter)
        return NumericMeterLength((bar.numericMeter >> 8) & 0xFF, bar.numericMeter & 0xFF);
    for (const MeterEntry& entry : kMeterLengths) {
        if (entry.sign == sign)
            return entry.ticks;
    }
    return std::nullopt;
}

std::optional<int> MeasureLengthCheck::StartingLength() const
{
    // Staff order goes before nearness: a sign far back on the first staff wins over a closer one
    // on the second.
    for (int staff = 0; staff < m_section.GetStaffCount(); ++staff) {
        const int layer = SelectedLayer(m_section, staff);
        for (int m = m_first; m >= 0; --m) {
            if (const std::optional<int> length = MeterLength(m_section.BarAt(staff, layer, m)))
                return length;
        }
    }
    return std::nullopt;
}

MeasureLengthCheck::End MeasureLengthCheck::Run(int length, const Report& report)
{
    const int staves = m_section.GetStaffCount();
    m_staves.assign(size_t(staves), StaffState());
    for (int s = 0; s < staves; ++s)
        m_staves[size_t(s)].clef = MeasureDrawingRules::ClefInForce(m_section, s, SelectedLayer(m_section, s), m_first);

    for (int m = m_first; m <= m_last; ++m) {
        // The first staff's meter is what the other staves are held to when they carry one of
        // their own.
        int reference = length;
        for (int s = 0; s < staves; ++s) {
            StaffState& state = m_staves[size_t(s)];
            const PieceStaff& staff = m_section.Staff(s);
            const bool tablature = IsTablature(m_section, s);
            const CBar& selected = m_section.BarAt(s, SelectedLayer(m_section, s), m);
            // The clef for the first measure was already set from ClefInForce above; later
            // measures only replace it where they carry a clef.
            if (m > m_first && MeasureDrawingRules::IsClef(selected.clef))
                state.clef = selected.clef;
            if (m == 0 && tablature && !FirstChordHasRhythm(s)) {
                report({Problem::FirstChord, m, s, 0, false});
                return End::FirstChord;
            }
            // The new length stays in force for the following staves and measures until another
            // sign replaces it.
            if (const std::optional<int> meter = MeterLength(selected))
                length = *meter;
            // Taken after the first staff's own sign is read, so a meter change in this measure
            // counts for the reference too.
            if (s == 0)
                reference = length;
            for (int l = 0; l <= staff.lastLayer; ++l) {
                const CBar& bar = m_section.BarAt(s, l, m);
                // The rests that the layout fills into an emptied layer are not music of their own.
                if (bar.GetColumnCount() > 0 && (bar.GetNoteFlags(0, 0) & NF::Placeholder))
                    continue;
                const std::optional<int> sum = Sum(bar, tablature, m, state, s);
                if (!sum) {
                    report({Problem::FirstChord, m, s, l, false});
                    return End::FirstChord;
                }
                Finding finding{Problem::Meter, m, s, l, *sum > length};
                if (*sum == length) {
                    // The two differ only when a staff's own meter departs from the first staff's:
                    // a staff signed and filled to 1152 against a reference of 1536 is reported as
                    // too short.
                    if (*sum == reference)
                        continue;
                    finding = {Problem::Staves, m, s, l, *sum > reference};
                }
                if (report(finding))
                    return End::Stopped;
            }
        }
    }
    return End::Completed;
}

// The first column that is not blank decides, in layer 0 alone; a sign on a later chord does not
// help, and a bar with only blank columns fails.
bool MeasureLengthCheck::FirstChordHasRhythm(int staff) const
{
    const CBar& bar = m_section.BarAt(staff, 0, 0);
    for (int i = 0; i <= bar.GetLastColumn(); ++i) {
        const BarColumn* column = bar.GetColumn(i);
        if (!bar.IsBlankColumn(column, true))
            return column->HasRhythmSign();
    }
    return false;
}

std::optional<int> MeasureLengthCheck::Sum(const CBar& bar, bool tablature, int measure, StaffState& state,
                                           int staff) const
{
    const int lineOrder = m_section.tabFormat;
    int sum = 0;
    int tupletCount = 0;
    bool tuplet = false;
    for (int i = 0; i <= bar.GetLastColumn(); ++i) {
        const BarColumn& column = *bar.GetColumn(i);
        // Runs before any column is skipped, so blank and grace columns use up the tuplet too. A
        // span count of 2 sets the counter to 3: the start column and the next two are shortened,
        // and the third after it brings the counter to 0 and ends the tuplet.
        if (tuplet && (tupletCount == 0 || --tupletCount == 0))
            tuplet = false;
        int count = 0;
        if (tablature) {
            for (int position = Tab::kFirstCourse; position <= Tab::kBassRow; ++position) {
                if (bar.FindSpan(i, position, &count, nullptr, lineOrder) == SpanKind::Tuplet) {
                    tupletCount = count + 1;
                    tuplet = true;
                    break;
                }
            }
        } else {
            const quint8 code = column[Staff::NoteByte(0)];
            // Spans on staff notation are looked up by the step of the column's first note, which
            // depends on the clef; this is why the state carries one.
            const int step = code == BarColumn::kBlank ? CBar::kNoStaffNote : StaffStep(state.clef, code);
            if (SpanKind::IsTuplet(bar.FindSpan(i, step, &count, nullptr, lineOrder))) {
                tupletCount = count + 1;
                tuplet = true;
            }
            // A grace note takes no time of its own.
            if (NF::Sign(column.StaffFlags(0)) == NF::GraceSign)
                continue;
        }
        // Tested only after the span lookup, so a tuplet that starts on a blank column still takes
        // effect.
        if (bar.IsBlankColumn(&column, true))
            continue;

        if (column.HasRhythmSign()) {
            const std::optional<int> stored = StoredRhythmValue(column, tablature);
            // An unreadable sign adds no time and leaves the carried rhythm as it was.
            if (!stored)
                continue;
            state = {true, *stored + (tablature ? m_rhythmOffset : 0), column.RhythmWord(bar.GetLayout()), state.clef};
        } else if (!state.hasRhythm) {
            // A tablature chord without a rhythm sign repeats the one before it.
            if (!tablature)
                continue;
            if (measure == 0)
                return std::nullopt;
            const std::optional<Rhythm> before = RhythmBeforeRange(staff);
            if (!before)
                continue;
            // Kept in the state, so later chords of this staff repeat it without another search.
            state = {true, before->value, before->word, state.clef};
        }
        sum += Duration(state.value, state.word, tablature, tuplet);
    }
    return sum;
}

std::optional<MeasureLengthCheck::Rhythm> MeasureLengthCheck::RhythmBeforeRange(int staff) const
{
    // Searches backwards from the bar before the range, in layer 0, passing over signs without a
    // readable value.
    for (int m = m_first - 1; m >= 0; --m) {
        const CBar& bar = m_section.BarAt(staff, 0, m);
        for (int i = bar.GetLastColumn(); i >= 0; --i) {
            const BarColumn& column = *bar.GetColumn(i);
            if (!column.HasRhythmSign())
                continue;
            if (const std::optional<int> value = StoredRhythmValue(column, true))
                return Rhythm{*value + m_rhythmOffset, column.TabFlags(0)};
        }
    }
    return std::nullopt;
}

int MeasureLengthCheck::Duration(int value, quint32 word, bool tablature, bool tuplet)
{
    // Value 3 gives 6144 >> 4 = 384. The value must be at least -1, since a negative shift is
    // undefined.
    int ticks = kBreveTicks >> (value + 1);
    if (word & NF::Dot)
        ticks = ticks * 3 / 2;
    if (tablature) {
        // The flag and the span together still shorten the note only once.
        if ((word & NF::Triplet) || tuplet)
            ticks = 2 * ticks / 3;
    } else {
        if (tuplet)
            ticks = 2 * ticks / 3;
        // Applied after the tuplet: 384 becomes 256, then 448.
        if (word & NF::DoubleDot)
            ticks = int(ticks * kDoubleDotFactor);
    }
    return ticks;
}
