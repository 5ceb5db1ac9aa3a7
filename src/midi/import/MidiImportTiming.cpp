#include "midi/import/MidiImportTiming.h"

#include "model/sections/Piece.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

using namespace MidiImport;

namespace {

constexpr int kNoIndex = kDurationCount;
// A window shorter than the short-pause threshold becomes the threshold less this.
constexpr int kPauseWindowMargin = 24;

bool IsNote(const MidiEventRecord& r) { return IsNoteOn(r) || IsNoteOff(r); }

qint64 Distance(qint64 a, qint64 b) { return a > b ? a - b : b - a; }

// The first index from `first` on whose value is at least `value` (kNoIndex: none), stepped down
// to the neighbour below (not below `first`) once when that is strictly nearer.
int NearestIndex(qint64 value, int first)
{
    int n = first;
    while (n < kDurationCount && ImportDurationTable[size_t(n)] < value)
        ++n;
    if (n < kDurationCount && n > first
        && Distance(ImportDurationTable[size_t(n - 1)], value) < Distance(ImportDurationTable[size_t(n)], value))
        --n;
    return n;
}

// The exact index of a gap in the table from `first` on, or kNoIndex.
int ExactIndex(qint64 gap, int first)
{
    for (int n = first; n < kDurationCount; ++n) {
        if (ImportDurationTable[size_t(n)] == gap)
            return n;
    }
    return kNoIndex;
}

// Moves the start of a bar in whole bars of `length` to the bar that holds `tick`.
void AdvanceToBarOf(qint64& start, qint64 length, qint64 tick)
{
    if (tick >= start + length)
        start += (tick - start) / length * length;
}

class NoteValueSnap {
public:
    NoteValueSnap(MidiEventList& records, int quantumIndex)
        : m_records(records), m_first(quantumIndex), m_quantum(ImportDurationTable[size_t(quantumIndex)])
    {
    }

    void Run()
    {
        qint64 barStart = 0;
        qint64 length = kWhole;
        qint64 previous = 0;
        qint64 previousShifted = -1;
        for (size_t i = 0; i < m_records.size(); ++i) {
            MidiEventRecord& r = m_records[i];
            const qint64 shifted = r.tick + m_offset;
            const qint64 tick = std::max(shifted, barStart);
            // Records of one time stay together, however far the first of them moved.
            const qint64 gap = shifted == previousShifted ? 0 : NewGap(i, tick, tick - previous);
            const qint64 snapped = previous + gap;
            previousShifted = shifted;
            if (Distance(snapped, shifted) >= m_quantum)
                m_offset += snapped - shifted;
            r.tick = CheckedTick(snapped);
            previous = snapped;
            AdvanceToBarOf(barStart, length, snapped);
            if (IsMeta(r, Midi::kMetaTimeSignature))
                length = MeasureLength(Numerator(r), Denominator(r));
        }
    }

private:
    qint64 NewGap(size_t i, qint64 tick, qint64 gap) const
    {
        if (gap <= kShortestGap)
            return 0;
        int n = m_first;
        if (m_quantum < gap - kCloseToValue) {
            n = m_first + 1;
            while (n < kDurationCount && ImportDurationTable[size_t(n)] < gap - kCloseToValue)
                ++n;
        }
        if (n >= kDurationCount)
            return NearestMultiple(gap);
        const bool endsNote = i > 0 && IsNoteOff(m_records[i]) && IsNoteOn(m_records[i - 1]);
        while (n > m_first && Distance(ImportDurationTable[size_t(n - 1)], gap) < Distance(ImportDurationTable[size_t(n)], gap)) {
            --n;
            if (!endsNote)
                break;
        }
        const qint64 value = ImportDurationTable[size_t(n)];
        if (Distance(value, gap) >= m_quantum)
            return NearestMultiple(gap);
        if (value == gap || !IsTripletIndex(n) || Distance(value, gap) < kCloseToValue)
            return value;
        if (i == 0 || i + 1 == m_records.size())
            return gap;
        // A triplet value well off the gap: the gap after this record decides.
        const qint64 following = FollowingGap(i, tick);
        const int m = NearestIndex(following, m_first);
        if (m < kDurationCount && Distance(ImportDurationTable[size_t(m)], following) < kCloseToValue)
            return SmallestMultipleFrom(gap);
        if (m >= kDurationCount || IsTripletIndex(m) || ImportDurationTable[size_t(m)] - following >= m_quantum)
            return ImportDurationTable[size_t(n + 1)];
        return value;
    }

    // From this record to the first later record a quantum or more after it (or the last record).
    qint64 FollowingGap(size_t i, qint64 tick) const
    {
        size_t j = i + 1;
        while (j + 1 < m_records.size() && m_records[j].tick + m_offset < tick + m_quantum)
            ++j;
        return m_records[j].tick + m_offset - tick;
    }

    // The multiple of the quantum nearest to the gap, the larger one when both are as near.
    qint64 NearestMultiple(qint64 gap) const { return (gap + m_quantum / 2) / m_quantum * m_quantum; }
    qint64 SmallestMultipleFrom(qint64 gap) const { return (gap + m_quantum - 1) / m_quantum * m_quantum; }

    MidiEventList& m_records;
    const int m_first;
    const qint64 m_quantum;
    qint64 m_offset = 0;
};

} // namespace

int MidiImportTiming::ChordWindow(bool staffNotation) const
{
    const int quantum = Quantum();
    int window = staffNotation ? quantum / 2 : 3 * quantum / 4;
    if (fromPath && window < shortPause)
        window = shortPause - kPauseWindowMargin;
    return window;
}

void MidiImportTiming::CleanTablature(MidiEventList& records, CPiece& section) const
{
    using namespace MidiImportPasses;
    const int window = ChordWindow(false);
    GatherChords(records, window);
    if (fromPath) {
        PullToBarLines(records, Quantum(), window, false);
        SnapNoteValues(records, quantumIndex);
        TakeProgramAndPan(records, section);
        PullToBarLines(records, Quantum(), window, false);
    }
    RecomputeGaps(records);
    DotLoneTriplets(records, quantumIndex);
}

void MidiImportTiming::CleanStaffNotation(MidiEventList& records, CPiece& section) const
{
    using namespace MidiImportPasses;
    const int window = ChordWindow(true);
    GatherChords(records, window);
    if (!fromPath)
        return;
    PullToBarLines(records, Quantum(), window, true);
    SnapNoteValues(records, quantumIndex);
    TakeProgramAndPan(records, section);
    PullToBarLines(records, Quantum(), window, false);
    if (monophonic)
        CutOverlaps(records);
    RecomputeGaps(records);
}

void MidiImportTiming::CleanVoice(MidiEventList& records) const
{
    using namespace MidiImportPasses;
    const int window = ChordWindow(true);
    GatherChords(records, window);
    if (fromPath) {
        PullToBarLines(records, Quantum(), window, false);
        SnapNoteValues(records, quantumIndex);
    }
    RecomputeGaps(records);
}

namespace MidiImportPasses {

void GatherChords(MidiEventList& records, int window)
{
    // The records before the one looked at form runs of one tick each, in rising order; a note on
    // merges the runs within the window into its own, so that each record is moved once in the end.
    struct Run {
        size_t first;
        qint32 tick;
    };
    std::vector<Run> runs;
    // A lyric syllable, which comes just before its note, does not keep that note from gathering.
    std::optional<qint32> lastTick;
    for (size_t i = 0; i < records.size(); ++i) {
        MidiEventRecord& r = records[i];
        if (!runs.empty() && (IsProgramChange(r) || IsControlChange(r)))
            r.tick = runs.back().tick;
        const bool newTime = lastTick && r.tick != *lastTick;
        if (!IsMeta(r, Midi::kMetaLyric))
            lastTick = r.tick;
        if (!runs.empty() && IsNoteOn(r) && newTime) {
            size_t first = i;
            while (!runs.empty() && qint64(r.tick) - runs.back().tick < window) {
                first = runs.back().first;
                runs.pop_back();
            }
            runs.push_back({first, r.tick});
        } else if (runs.empty() || runs.back().tick != r.tick) {
            runs.push_back({i, r.tick});
        }
    }
    for (size_t k = 0; k < runs.size(); ++k) {
        const size_t end = k + 1 < runs.size() ? runs[k + 1].first : records.size();
        for (size_t i = runs[k].first; i < end; ++i)
            records[i].tick = runs[k].tick;
    }
}

void PullToBarLines(MidiEventList& records, int quantum, int window, bool keepStart)
{
    qint64 barLine = 0;
    qint64 length = kWhole;
    qint64 offset = 0;
    for (MidiEventRecord& r : records) {
        qint64 tick = r.tick + offset;
        if (!(keepStart && tick == 0)) {
            // Skip the bar lines far before the record: none of them is within the window.
            if (tick - barLine > window + length)
                barLine += (tick - barLine - window) / length * length;
            while (tick >= barLine - quantum) {
                const bool pulled = tick != barLine && Distance(tick, barLine) < window;
                if (pulled) {
                    offset += barLine - tick;
                    tick = barLine;
                }
                barLine += length;
                // A record on a bar line stays there, whatever the quantum.
                if (pulled)
                    break;
            }
        }
        if (IsMeta(r, Midi::kMetaTimeSignature)) {
            tick = tick < barLine ? barLine - length : barLine;
            length = MeasureLength(Numerator(r), Denominator(r));
            barLine = tick + length;
        } else if (IsMeta(r, Midi::kMetaTempo) || IsMeta(r, Midi::kMetaKeySignature)) {
            const qint64 before = barLine - length;
            tick = tick - before < barLine - tick ? before : barLine;
        }
        r.tick = CheckedTick(tick);
    }
    SortMidiEvents(records);
}

void SnapNoteValues(MidiEventList& records, int quantumIndex)
{
    NoteValueSnap(records, quantumIndex).Run();
}

void TakeProgramAndPan(const MidiEventList& records, CPiece& section)
{
    for (const MidiEventRecord& r : records) {
        if (IsProgramChange(r))
            section.SetStaffProgram(r.data1);
        else if (IsControlChange(r) && r.data1 == Midi::kControllerPan)
            section.SetStaffPan(r.data2);
    }
}

void DotLoneTriplets(MidiEventList& records, int quantumIndex)
{
    enum class Kind { Plain, Triplet, Unmatched };
    auto kindOf = [quantumIndex](qint64 gap) {
        const int n = ExactIndex(gap, quantumIndex);
        if (n == kNoIndex)
            return Kind::Unmatched;
        return IsTripletIndex(n) ? Kind::Triplet : Kind::Plain;
    };
    // Only records that start a new time count; the ends of the list count as plain values.
    std::vector<size_t> timed;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].gap != 0)
            timed.push_back(i);
    }
    std::vector<qint32> dotted(records.size(), 0);
    for (size_t k = 0; k < timed.size(); ++k) {
        const qint32 gap = records[timed[k]].gap;
        if (kindOf(gap) != Kind::Triplet)
            continue;
        const bool plainBefore = k == 0 || kindOf(records[timed[k - 1]].gap) == Kind::Plain;
        const bool plainAfter = k + 1 == timed.size() || kindOf(records[timed[k + 1]].gap) == Kind::Plain;
        if (plainBefore && plainAfter)
            dotted[timed[k]] = ImportDurationTable[size_t(ExactIndex(gap, quantumIndex) + 1)];
    }
    qint64 offset = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        MidiEventRecord& r = records[i];
        if (dotted[i] != 0) {
            offset += dotted[i] - r.gap;
            r.gap = dotted[i];
        }
        r.tick = CheckedTick(r.tick + offset);
    }
}

void CutOverlaps(MidiEventList& records)
{
    if (records.empty())
        return;
    // Per pitch the note offs in list order, and how far each pitch's list has been passed: a note
    // off once passed (before the note on, or not after the latest tick) is never taken later.
    constexpr int kPitches = 128;
    std::array<std::vector<size_t>, kPitches> offs;
    for (size_t i = 0; i < records.size(); ++i) {
        if (IsNoteOff(records[i]))
            offs[records[i].data1 & 0x7F].push_back(i);
    }
    std::array<size_t, kPitches> passed{};
    std::vector<bool> queued(records.size(), false);
    std::vector<size_t> pending;
    qint32 latest = records.front().tick;
    for (size_t i = 0; i < records.size(); ++i) {
        const MidiEventRecord& r = records[i];
        if (IsNote(r) && r.tick > latest) {
            for (size_t p : pending)
                records[p].tick = r.tick;
            pending.clear();
            latest = r.tick;
        }
        if (!IsNoteOn(r))
            continue;
        const int pitch = r.data1 & 0x7F;
        const std::vector<size_t>& list = offs[size_t(pitch)];
        size_t& at = passed[size_t(pitch)];
        while (at < list.size() && (list[at] <= i || records[list[at]].tick <= latest))
            ++at;
        if (at < list.size() && !queued[list[at]]) {
            queued[list[at]] = true;
            pending.push_back(list[at]);
        }
    }
    SortMidiEvents(records);
}

} // namespace MidiImportPasses
