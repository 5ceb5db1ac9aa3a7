// Filling short layers with rests, and exchanging the music at the caret with another layer.
#include "model/sections/Piece.h"

#include "model/bars/ClefStepTable.h"
#include "model/sections/LayerTiming.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/StaffAttributes.h"

#include <numeric>

namespace SA = StaffAttributes;
namespace NF = NoteFlags;
using LayerTiming::Rest;

namespace {
constexpr int kNoClef = -1;
constexpr int kDefaultClef = 1;
// A rest stands on the middle line in clef 1.
constexpr int kRestLine = 10;

int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

// Where each column of a bar starts and how long it lasts.
struct Timeline {
    std::vector<int> start;
    std::vector<int> duration;

    Timeline(const CBar& bar, int carried)
    {
        duration = LayerTiming::Durations(bar, carried);
        int t = 0;
        for (const int d : duration) {
            start.push_back(t);
            t += d;
        }
    }
    int End(int k) const { return start[size_t(k)] + duration[size_t(k)]; }
    int Length() const { return Sum(duration); }
};

bool IsBlank(const CBar& bar, int k) { return bar.IsBlankColumn(bar.GetColumn(k), true); }

// The first column with music that sounds at time t, or -1.
int ColumnContaining(const CBar& bar, const Timeline& line, int t)
{
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        if (!IsBlank(bar, k) && line.End(k) > t)
            return k;
    }
    return -1;
}

// The first column with music that ends at time t or later, or -1.
int ColumnEndingFrom(const CBar& bar, const Timeline& line, int t)
{
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        if (!IsBlank(bar, k) && line.End(k) >= t)
            return k;
    }
    return -1;
}

// Rests for a time entered one after the other from index on (largest first); their count.
int InsertRestsInOrder(CBar& bar, int index, int time)
{
    const std::vector<Rest> rests = LayerTiming::RestsFor(time);
    for (size_t i = 0; i < rests.size(); ++i)
        LayerTiming::InsertRest(bar, index + int(i), rests[i]);
    return int(rests.size());
}

// Rests for a time each entered at the same index, so that they come out shortest first.
int InsertRestsReversed(CBar& bar, int index, int time)
{
    const std::vector<Rest> rests = LayerTiming::RestsFor(time);
    for (const Rest& rest : rests)
        LayerTiming::InsertRest(bar, index, rest);
    return int(rests.size());
}

// Replaces rest column k, which starts at from and lasts until to, by rests that meet at cut.
// Returns the number of rests before the cut; with shortestAfterCut the rests after the cut are
// ordered shortest first (so that the one starting at the cut is short), else largest first.
int SplitRest(CBar& bar, int k, int from, int cut, int to, bool shortestAfterCut, int& inserted)
{
    bar.DeleteColumn(k);
    const int before = InsertRestsInOrder(bar, k, cut - from);
    const int after = shortestAfterCut ? InsertRestsReversed(bar, k + before, to - cut)
                                       : InsertRestsInOrder(bar, k + before, to - cut);
    inserted = before + after;
    return before;
}

// A beamed group that crosses an edge of columns first..last is cut there; the start edge
// first, so that a one-column range ends without a beam.
void CutBeamsAtRange(CBar& bar, int first, int last)
{
    const int layout = bar.GetLayout();
    auto apply = [&](int k, quint32 (*change)(quint32)) {
        if (BarColumn* column = bar.GetColumn(k))
            column->SetRhythmWord(layout, change(column->RhythmWord(layout)));
    };
    apply(first - 1, NF::BeamWithoutNext);
    apply(first, NF::BeamWithoutPrevious);
    apply(last + 1, NF::BeamWithoutPrevious);
    apply(last, NF::BeamWithoutNext);
}

// The columns of a range taken out of a bar with their column texts.
struct TakenColumns {
    std::vector<BarColumn> columns;
    QStringList texts;
};

TakenColumns TakeColumns(CBar& bar, int first, int last)
{
    TakenColumns taken;
    for (int k = first; k <= last; ++k) {
        taken.columns.push_back(*bar.GetColumn(k));
        taken.texts << bar.GetColumnText(k);
    }
    for (int k = last; k >= first; --k)
        bar.DeleteColumn(k);
    return taken;
}

// Puts columns in at index; the formatter gives them their widths again.
void PutColumns(CBar& bar, int index, const TakenColumns& taken, quint32 dropBits)
{
    const int layout = bar.GetLayout();
    for (size_t i = 0; i < taken.columns.size(); ++i) {
        const int k = index + int(i);
        BarColumn column = taken.columns[i];
        column.SetRhythmWord(layout, column.RhythmWord(layout) & ~dropBits);
        bar.InsertBlankColumn(k);
        bar.SetColumn(k, column);
        bar.SetColumnSpacing(0.0f, k);
        bar.SetFineOffsetSteps(0, k);
        bar.SetColumnText(k, taken.texts[qsizetype(i)]);
    }
}

// The spans of a bar split by a column range: those starting inside it (moved by shift) and the
// others (those after it moved by later). The bar keeps none.
void TakeSpans(CBar& bar, int first, int last, int shift, int later, std::vector<BarSpan>& inside,
               std::vector<BarSpan>& outside)
{
    while (bar.GetSpanCount() > 0) {
        BarSpan span = bar.SpanAt(0);
        bar.RemoveSpanAt(0);
        const int start = span.StartColumn();
        if (start >= first && start <= last) {
            span.SetStartColumn(start + shift);
            inside.push_back(span);
        } else {
            if (start > last)
                span.SetStartColumn(start + later);
            outside.push_back(span);
        }
    }
}
} // namespace

int CPiece::PadShortLayers(bool onlyCurrentBar)
{
    if (m_staves.empty() || (GetStaffCount() == 1 && m_lastLayerOfStaff == 0))
        return 0;
    const int first = onlyCurrentBar ? m_currentBarIndex : 0;
    const int last = onlyCurrentBar ? m_currentBarIndex : m_lastBar;
    if (first < 0 || last > m_lastBar)
        return 0;
    m_paddingRests.clear();
    int result = 0;
    // The duration of the last rhythm sign of each layer, carried from bar to bar.
    std::vector<std::array<int, kMaxLayers>> carried(m_staves.size());
    for (int b = first; b <= last; ++b) {
        const std::vector<std::array<int, kMaxLayers>> atStart = carried;
        int longest = 0;
        for (int s = 0; s <= GetLastStaffIndex(); ++s) {
            const PieceStaff& staff = Staff(s);
            const bool tablature = !SA::IsStaffNotation(staff.attributes);
            int known = tablature ? carried[size_t(s)][0] : 0;
            for (int l = 0; l <= (tablature ? 0 : staff.lastLayer); ++l) {
                const BarLayer& layer = Layer(s, l);
                // A tablature bar that starts without a rhythm sign goes on with the last one
                // of the layer, in this bar or an earlier one.
                auto lookBack = [&](int column) {
                    for (int i = b; i >= 0; --i) {
                        const CBar& bar = *layer[size_t(i)];
                        for (int k = (i == b ? column : bar.GetColumnCount()) - 1; k >= 0; --k) {
                            if (bar.GetColumn(k)->HasRhythmSign())
                                return LayerTiming::SignDuration(bar, *bar.GetColumn(k));
                        }
                    }
                    return 0;
                };
                const auto durations = tablature
                                           ? LayerTiming::Durations(*layer[size_t(b)], carried[size_t(s)][0], &known, lookBack)
                                           : LayerTiming::Durations(*layer[size_t(b)], carried[size_t(s)][size_t(l)]);
                longest = std::max(longest, Sum(durations));
            }
        }
        // Fill: every layer measured again from the bar's start.
        carried = atStart;
        for (int s = 0; s <= GetLastStaffIndex(); ++s) {
            const PieceStaff& staff = Staff(s);
            const bool tablature = !SA::IsStaffNotation(staff.attributes);
            for (int l = 0; l <= (tablature ? 0 : staff.lastLayer); ++l) {
                CBar& bar = BarAt(s, l, b);
                const int length = Sum(LayerTiming::Durations(bar, carried[size_t(s)][size_t(l)]));
                if (length >= longest)
                    continue;
                quint32 extra = 0;
                if (!tablature && !onlyCurrentBar) {
                    const quint32 lastWord = bar.GetColumn(bar.GetLastColumn())->StaffFlags(0);
                    extra = lastWord & NF::Placeholder ? NF::Placeholder : NF::HiddenRhythmNote;
                }
                const int at = bar.GetLastColumn() + 1;
                const std::vector<Rest> rests = LayerTiming::RestsFor(longest - length);
                for (const Rest& rest : rests)
                    LayerTiming::InsertRest(bar, at, rest, extra);
                m_paddingRests.push_back({s, l, b, at, int(rests.size())});
                result = 1;
            }
        }
    }
    return result;
}

int CPiece::RemovePaddingRests()
{
    int result = 0;
    for (auto it = m_paddingRests.rbegin(); it != m_paddingRests.rend(); ++it) {
        if (it->staff > GetLastStaffIndex() || it->layer > Staff(it->staff).lastLayer || it->bar > m_lastBar)
            continue;
        CBar& bar = BarAt(it->staff, it->layer, it->bar);
        const int last = it->column + it->count - 1;
        bool rests = last <= bar.GetLastColumn();
        for (int k = it->column; k <= last && rests; ++k)
            rests = LayerTiming::IsRest(bar, *bar.GetColumn(k));
        if (!rests)
            continue;
        for (int k = last; k >= it->column; --k)
            bar.DeleteColumn(k);
        result = 1;
    }
    m_paddingRests.clear();
    return result;
}

int CPiece::ExchangeNotesWithLayer(int layer, int* caretColumn, int caretLine, bool align, int* aStart, int* aEnd,
                                   int* bStart, int* bEnd)
{
    if (m_staves.empty() || !caretColumn || !aStart || !aEnd || !bStart || !bEnd)
        return -1;
    const int s = m_currentStaff;
    const PieceStaff& staff = Staff(s);
    const int current = SelectedLayerOf(staff);
    const int index = m_currentBarIndex;
    if (!SA::IsStaffNotation(staff.attributes) || layer < 0 || layer > staff.lastLayer || layer == current
        || index < 0 || index > m_lastBar)
        return -1;
    CBar& a = BarAt(s, current, index);
    CBar& b = BarAt(s, layer, index);
    if (align && (*caretColumn < 0 || *caretColumn > a.GetLastColumn()))
        return -1;

    if (align) {
        // A rhythm copy made when the layer was added holds no music of its own.
        const bool placeholder = (b.GetColumn(0)->StaffFlags(0) & NF::Placeholder) != 0;
        if (placeholder)
            EmptyKeepingStart(b);
        PadShortLayers(true);
        const int carriedA = LayerTiming::CarriedDuration(Layer(s, current), index);
        const int carriedB = LayerTiming::CarriedDuration(Layer(s, layer), index);
        int& c = *caretColumn;
        Timeline lineA(a, carriedA);
        const int t0 = lineA.start[size_t(c)];

        if (placeholder) {
            // Rests up to the caret, a rest of the caret's value, rests after it.
            EmptyKeepingStart(b);
            const int restColumn = InsertRestsInOrder(b, 0, t0);
            b.InsertBlankColumn(restColumn);
            b.PutStaffNote(kRestLine, RhythmKeyOf(a.GetColumn(c)->RhythmSign()), NF::Rest, kDefaultClef);
            InsertRestsReversed(b, restColumn + 1, lineA.Length() - lineA.End(c));
            *aStart = *aEnd = c;
            *bStart = *bEnd = restColumn;
        } else if (!AlignRange(a, b, carriedA, carriedB, c, *aStart, *aEnd, *bStart, *bEnd)) {
            return -1;
        }
        if (*aEnd > *aStart || *bEnd > *bStart)
            return layer;
    }
    if (*aStart < 0 || *aEnd > a.GetLastColumn() || *aStart > *aEnd || *bStart < 0 || *bEnd > b.GetLastColumn()
        || *bStart > *bEnd)
        return -1;
    ExchangeRanges(s, a, b, *aStart, *aEnd, *bStart, *bEnd, caretLine);
    // The other layer does not end with rests.
    while (b.GetColumnCount() > 0 && LayerTiming::IsRest(b, *b.GetColumn(b.GetLastColumn())))
        b.DeleteColumn(b.GetLastColumn());
    if (b.GetColumnCount() == 0)
        b.AppendBlankColumn();
    return -1;
}

bool CPiece::AlignRange(CBar& a, CBar& b, int carriedA, int carriedB, int& c, int& aStart, int& aEnd, int& bStart,
                        int& bEnd)
{
    // Each look-up moves to an earlier (or later) time or ends: the columns bound the steps.
    const int steps = a.GetColumnCount() + b.GetColumnCount() + 2;
    int inserted = 0;

    // The start: the latest moment at or before the caret's column where columns of both begin.
    Timeline lineA(a, carriedA);
    Timeline lineB(b, carriedB);
    const int t0 = lineA.start[size_t(c)];
    int k = ColumnContaining(b, lineB, t0);
    if (k < 0)
        return false;
    int tB = lineB.start[size_t(k)];
    aStart = c;
    bStart = k;
    if (tB != t0 && LayerTiming::IsRest(b, *b.GetColumn(k))) {
        bStart = k + SplitRest(b, k, tB, t0, lineB.End(k), true, inserted);
    } else if (tB != t0) {
        bool aligned = false;
        for (int step = 0; step < steps && !aligned; ++step) {
            const int j = ColumnContaining(a, lineA, tB);
            if (j < 0)
                return false;
            const int tA = lineA.start[size_t(j)];
            aStart = j;
            bStart = k;
            if (tA == tB) {
                aligned = true;
            } else if (LayerTiming::IsRest(a, *a.GetColumn(j))) {
                aStart = j + SplitRest(a, j, tA, tB, lineA.End(j), true, inserted);
                c += inserted - 1;
                aligned = true;
            } else {
                k = ColumnContaining(b, lineB, tA);
                if (k < 0)
                    return false;
                tB = lineB.start[size_t(k)];
                bStart = k;
                aligned = tB == tA;
            }
        }
        if (!aligned)
            return false;
    }

    // The end: the earliest moment at or after the caret column's end where columns of both end.
    lineA = Timeline(a, carriedA);
    lineB = Timeline(b, carriedB);
    const int t1 = lineA.End(c);
    k = ColumnEndingFrom(b, lineB, t1);
    if (k < 0)
        return false;
    int eB = lineB.End(k);
    aEnd = c;
    bEnd = k;
    if (eB != t1 && LayerTiming::IsRest(b, *b.GetColumn(k)))
        bEnd = k + SplitRest(b, k, lineB.start[size_t(k)], t1, eB, false, inserted) - 1;
    else if (eB != t1) {
        for (int step = 0;; ++step) {
            if (step == steps)
                return false;
            const int j = ColumnEndingFrom(a, lineA, eB);
            if (j < 0)
                return false;
            const int eA = lineA.End(j);
            aEnd = j;
            bEnd = k;
            if (eA == eB)
                break;
            if (LayerTiming::IsRest(a, *a.GetColumn(j))) {
                aEnd = j + SplitRest(a, j, lineA.start[size_t(j)], eB, eA, false, inserted) - 1;
                break;
            }
            k = ColumnEndingFrom(b, lineB, eA);
            if (k < 0)
                return false;
            eB = lineB.End(k);
            bEnd = k;
            if (eB == eA)
                break;
        }
    }
    return true;
}

void CPiece::ExchangeRanges(int staff, CBar& a, CBar& b, int aStart, int aEnd, int bStart, int bEnd, int caretLine)
{
    using Staff = BarColumn::Staff;
    const bool single = aStart == aEnd && bStart == bEnd;
    const bool chord = (*a.GetColumn(aStart))[Staff::NoteByte(1)] != BarColumn::kBlank
                       || (*b.GetColumn(bStart))[Staff::NoteByte(1)] != BarColumn::kBlank;
    if (single && chord) {
        MoveNoteAtLine(staff, a, aStart, b, bStart, caretLine);
        return;
    }
    CutBeamsAtRange(a, aStart, aEnd);
    CutBeamsAtRange(b, bStart, bEnd);
    const int lengthA = aEnd - aStart + 1;
    const int lengthB = bEnd - bStart + 1;
    std::vector<BarSpan> toB;
    std::vector<BarSpan> keptA;
    std::vector<BarSpan> toA;
    std::vector<BarSpan> keptB;
    TakeSpans(a, aStart, aEnd, bStart - aStart, lengthB - lengthA, toB, keptA);
    TakeSpans(b, bStart, bEnd, aStart - bStart, lengthA - lengthB, toA, keptB);
    const TakenColumns fromA = TakeColumns(a, aStart, aEnd);
    const TakenColumns fromB = TakeColumns(b, bStart, bEnd);
    PutColumns(a, aStart, fromB, NF::HiddenRhythmNote);
    PutColumns(b, bStart, fromA, NF::BeamMask);
    for (const auto* spans : {&keptA, &toA}) {
        for (const BarSpan& span : *spans)
            a.AppendSpanRecord(span);
    }
    for (const auto* spans : {&keptB, &toB}) {
        for (const BarSpan& span : *spans)
            b.AppendSpanRecord(span);
    }
}

void CPiece::MoveNoteAtLine(int staff, CBar& a, int aColumn, CBar& b, int bColumn, int caretLine)
{
    // The clef in force on the staff's first layer.
    int clef = kDefaultClef;
    const BarLayer& first = Layer(staff, 0);
    for (int i = m_currentBarIndex; i >= 0; --i) {
        const int barClef = first[size_t(i)]->clef;
        if (barClef != 0 && barClef != kNoClef) {
            clef = barClef;
            break;
        }
    }
    a.SetCurrentColumn(aColumn);
    b.SetCurrentColumn(bColumn);
    auto slotAtLine = [&](const CBar& bar, bool skipRests, quint32& flags) {
        for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
            quint8 sign = BarColumn::kBlank;
            quint32 word = 0;
            if (bar.GetStaffNote(slot, sign, word, clef) == caretLine && !(skipRests && (word & NF::Rest))) {
                flags = word;
                return slot;
            }
        }
        return -1;
    };
    quint32 flags = 0;
    quint32 unused = 0;
    const int slot = slotAtLine(a, false, flags);
    if (slot < 0 || slotAtLine(b, true, unused) >= 0)
        return;
    const bool only = slot == 0 && a.GetColumn(aColumn)->ChordSize() == 1;
    a.PutStaffNote(caretLine, only ? 'p' : BarColumn::kBlank, 0, clef);
    BarColumn& target = *b.GetColumn(bColumn);
    if (LayerTiming::IsRest(b, target)) {
        const quint8 sign = target.RhythmSign();
        target = BarColumn::Blank(b.GetLayout());
        b.PutStaffNote(caretLine, RhythmKeyOf(sign), flags, clef);
    } else {
        b.PutStaffNote(caretLine, '+', flags, clef);
    }
}
