/*
 * Measures the columns of a bar in whole time units and turns a span of time back into rests.
 * SignDuration reads a single sign; Durations walks a bar with it, carrying the last duration over
 * columns without a sign and shortening tuplets. Onsets adds those durations up, starting from the
 * value that CarriedDuration finds in earlier bars. RestsFor and InsertRest go the other way, from
 * a time to columns.
 */
#include "model/sections/LayerTiming.h"

#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"

namespace LayerTiming {
namespace {
namespace NF = NoteFlags;
constexpr quint8 kBreveSign = '/';
constexpr int kBreve = 2 * (kShortestRest << kLongestRestShift);
// Rests are entered on the middle line in clef 1.
constexpr int kRestLine = 10;
constexpr int kRestClef = 1;

// The countdown of tuplet columns that starts at a column: the columns of the first tuplet slur
// starting there (its count + 1), 0 when the first span starting there at position 0 is another.
int TupletStartingAt(const CBar& bar, int column)
{
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& span = bar.SpanAt(i);
        if (span.StartColumn() != column)
            continue;
        if (SpanKind::IsTuplet(span.kind))
            return span.ColumnCount() + 1;
        if (span.StartPosition() == 0)
            return 0;
    }
    return 0;
}
} // namespace

int SignDuration(const CBar& bar, const BarColumn& column)
{
    const quint8 sign = column.RhythmSign();
    const quint32 word = column.RhythmWord(bar.GetLayout());
    if (!bar.IsStaffBar()) {
        if (sign > BarColumn::Tab::kLastRhythmValue)
            return 0;
        // Value 3 lasts 48, or 32 as a triplet; a triplet's dot is not counted.
        if (word & NF::Triplet)
            return (2 << kLongestRestShift) >> sign;
        const int d = (kShortestRest << kLongestRestShift) >> sign;
        return word & NF::Dot ? d + d / 2 : d;
    }
    // Staff notation stores its sign as a character, tablature as a plain number. Any other
    // character leaves 0, which dots keep at 0.
    int d = 0;
    if (sign == kBreveSign)
        d = kBreve;
    else if (sign >= '0' && sign <= '7')
        d = (kShortestRest << kLongestRestShift) >> (sign - '0');
    if (word & NF::Dot)
        return d + d / 2;
    if (word & NF::DoubleDot)
        return d + d / 2 + d / 4;
    return d;
}

bool IsGraceNote(const CBar& bar, const BarColumn& column)
{
    return bar.IsStaffBar() && NF::Sign(column.StaffFlags(0)) == NF::GraceSign;
}

bool IsRest(const CBar& bar, const BarColumn& column)
{
    return column.HasRhythmSign() && (column.RhythmWord(bar.GetLayout()) & NF::Rest);
}

std::vector<int> Durations(const CBar& bar, int& current, int* known, const std::function<int(int)>& lookBack)
{
    std::vector<int> durations(size_t(bar.GetColumnCount()), 0);
    int countdown = 0;
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        const BarColumn& column = *bar.GetColumn(k);
        // Skipped before the countdown is touched, so a grace note inside a tuplet uses up none of
        // its columns.
        if (IsGraceNote(bar, column))
            continue;
        if (countdown < 1)
            countdown = TupletStartingAt(bar, k);
        const int t = countdown;
        if (!column.HasRhythmSign()) {
            // An answer of 0 leaves known at 0, so the next column without a sign asks again.
            if (known && *known == 0 && lookBack) {
                if (const int found = lookBack(k)) {
                    current = found;
                    *known = found;
                }
            }
            // The carried duration was already shortened at its sign; here only the column is
            // counted off.
            if (t > 0)
                countdown = t - 1;
        } else {
            current = SignDuration(bar, column);
            countdown = t - 1;
            // Under a tuplet, 96 becomes 64, and later columns without a sign carry the 64.
            if (t != 0)
                current = current * 2 / 3;
            if (known && *known == 0)
                *known = current;
        }
        // A blank column keeps its 0 here but has still advanced the countdown.
        if (!bar.IsBlankColumn(&column, true))
            durations[size_t(k)] = current;
    }
    return durations;
}

int CarriedDuration(const BarLayer& layer, int index)
{
    for (int i = index - 1; i >= 0; --i) {
        const CBar& bar = *layer[size_t(i)];
        for (int k = bar.GetLastColumn(); k >= 0; --k) {
            const BarColumn& column = *bar.GetColumn(k);
            if (column.HasRhythmSign() && !IsGraceNote(bar, column))
                return SignDuration(bar, column);
        }
    }
    return 0;
}

std::vector<int> Onsets(const BarLayer& layer, int index)
{
    int current = CarriedDuration(layer, index);
    const std::vector<int> durations = Durations(*layer[size_t(index)], current);
    // One entry more than the columns: durations 96 and 48 give onsets 0, 96 and 144.
    std::vector<int> onsets(durations.size() + 1, 0);
    for (size_t k = 0; k < durations.size(); ++k)
        onsets[k + 1] = onsets[k] + durations[k];
    return onsets;
}

std::vector<Rest> RestsFor(int time)
{
    std::vector<Rest> rests;
    // A time of 150 gives a dotted 96 (144), then a 6. A remainder under 3 still takes a rest of
    // 3, so the total can exceed the time given; zero or less gives no rests.
    while (time > 0) {
        int n = kLongestRestShift;
        while (n >= 1 && (kShortestRest << n) > time)
            --n;
        // Below the shortest value that fits, the shortest rest: value 7, 3 units.
        const int value = kLongestRestShift - n;
        const int length = kShortestRest << n;
        const bool dotted = 2 * time >= 3 * length;
        rests.push_back({value, dotted, dotted ? length + length / 2 : length});
        time -= rests.back().length;
    }
    return rests;
}

void InsertRest(CBar& bar, int index, const Rest& rest, quint32 extraFlags)
{
    // The column must exist first, as the calls that enter the rest take no column index.
    bar.InsertBlankColumn(index);
    const quint32 flags = NF::Rest | (rest.dotted ? NF::Dot : 0) | extraFlags;
    if (bar.IsStaffBar())
        bar.PutStaffNote(kRestLine, '0' + rest.value, flags, kRestClef);
    else
        bar.PutTabNote(TabFormat::kRhythmLine, '0' + rest.value, flags, TabFormat::French);
}
} // namespace LayerTiming
