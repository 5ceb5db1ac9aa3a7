// Splitting a bar in two and joining a bar to the previous one, across every staff and layer.
#include "model/sections/Piece.h"

#include "model/bars/BarFlags.h"
#include "model/sections/BeatTables.h"
#include "model/files/CountLimits.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/SectionStrings.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabRhythmFill.h"
#include "platform/files/Exceptions.h"
#include "platform/services/MessageService.h"

#include <algorithm>

namespace SA = StaffAttributes;
namespace NF = NoteFlags;

namespace {
// Repeat end, closing bar line and final bar: the marks at the end of a bar.
constexpr quint16 kBarEndMarks = BarFlags::RepeatEnd | BarFlags::ClosingBarLineMask | BarFlags::FinalBar;
constexpr int kPlaceholderClef = 1;
constexpr int kQuarter = BeatTables::kQuarter;

bool IsPlaceholder(const CBar& bar, const BarColumn& column)
{
    return (column.RhythmWord(bar.GetLayout()) & NF::Placeholder) != 0;
}
} // namespace

// True at the first rhythm sign that isn't marked as a placeholder, so a blank bar and a bar that
// only copies another layer's rhythm both give false. The refill methods use it to tell which
// layers may be overwritten and which may serve as a model.
bool CPiece::HasRealRhythm(const CBar& bar)
{
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        const BarColumn& column = *bar.GetColumn(k);
        if (column.HasRhythmSign() && !IsPlaceholder(bar, column))
            return true;
    }
    return false;
}

// Copies columns first to the end of one bar behind the last column of another. The source stays
// as it is, so a caller that means to move columns deletes them itself. With first equal to the
// column count nothing is copied.
void CPiece::AppendColumnsFrom(const CBar& from, int first, CBar& to)
{
    for (int j = first; j <= from.GetLastColumn(); ++j) {
        const int k = to.AppendColumn(*from.GetColumn(j));
        // The width moves as it is: the spacing entry and the fine offset each once.
        to.SetColumnSpacing(from.GetColumnSpacing(j), k);
        to.SetFineOffsetSteps(from.GetFineOffsetSteps(j), k);
        // Only staff bars take column texts, and a source of another layout supplies an empty one.
        if (to.IsStaffBar())
            to.SetColumnText(k, from.IsStaffBar() ? from.GetColumnText(j) : QString());
    }
}

// Column -1 stands for the space before the first column. Both of its values are read before
// RemoveAll and put back afterwards. The bar is left without columns, so the caller has to add
// some before anything reads column 0.
void CPiece::EmptyKeepingStart(CBar& bar)
{
    const float start = bar.GetColumnSpacing(-1);
    const int startFine = bar.GetFineOffsetSteps(-1);
    bar.RemoveAll();
    bar.SetStartSpace(start, 1);
    bar.SetFineOffsetSteps(startFine, -1);
}

int CPiece::RhythmOffsetOf(const PieceStaff& staff) const
{
    return !SA::IsStaffNotation(staff.attributes) && rhythmicRelation ? 1 : 0;
}

// Staff notation is beamed again in every case, tablature only while BeamsTablature() holds.
bool CPiece::RebeamsStaff(const PieceStaff& staff) const
{
    return SA::IsStaffNotation(staff.attributes) || BeamsTablature();
}

// Puts the columns from splitColumn on into a new bar at index + 1, in every staff and layer. All
// refusals come before the first change, so a false result leaves the piece as it was. An index
// outside the piece throws instead.
bool CPiece::SplitBar(int index, int splitColumn, bool rebeam)
{
    if (splitColumn <= 0 || m_staves.empty())
        return false;
    if (index < 0 || index > m_lastBar)
        throw InvalidArgumentException(QStringLiteral("bar %1").arg(index));
    // m_lastBar is an index, so the count after the split is two more: with 8 bars it is 7, and 9
    // bars are asked for.
    if (!CountLimits::Admit(CountLimit::Measures, qint64(m_lastBar) + 2))
        return false;
    // A bar of one column with music in it cannot be split; blank and placeholder bars can.
    for (int s = 0; s <= GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= Staff(s).lastLayer; ++l) {
            const CBar& bar = BarAt(s, l, index);
            const BarColumn& first = *bar.GetColumn(0);
            if (bar.GetColumnCount() == 1 && !bar.IsBlankColumn(&first, false) && !IsPlaceholder(bar, first)) {
                ShowMessage(SectionText(IDS_SECTION_CANNOT_SPLIT, {s + 1, l + 1}), MessageButtons::Ok,
                            MessageIcon::Warning);
                return false;
            }
        }
    }

    const int c = m_currentStaff;
    const int currentLayer = SelectedLayerOf(Staff(c));
    const BarLayer& current = Layer(c, currentLayer);
    if (rebeam && !SA::IsStaffNotation(Staff(c).attributes) && BeamsTablature())
        FillTabRhythm(current, index, NF::BarLineMarks);
    const CBar& model = *current[size_t(index)];
    // A caret beyond the end cuts behind the last column, and the new bar then gets a single blank
    // column.
    const int cut = std::min(splitColumn, model.GetColumnCount());
    float x = 0.0f;
    // Layers need not have the same columns, so the column number only serves the current layer.
    // The others are cut at x, the summed width of the columns before the cut.
    for (int j = 0; j < cut; ++j)
        x += model.GetColumnSpacing(j);
    const int modelLayout = model.GetLayout();

    // Appending a bar takes the final mark off the last one: the flags are read first.
    std::vector<std::array<quint16, kMaxLayers>> flags(m_staves.size());
    for (int s = 0; s <= GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= Staff(s).lastLayer; ++l)
            flags[size_t(s)][size_t(l)] = BarAt(s, l, index).TestBarFlags(0xFFFF);
    }
    if (index == m_lastBar)
        AppendBar();
    else
        InsertBar(index + 1);
    // The columns are copied as they are and their rhythm words are read through the bar's layout,
    // so the new bar needs the layout of the bar they come from.
    BarAt(c, currentLayer, index + 1).SetLayout(modelLayout);

    for (int s = 0; s <= GetLastStaffIndex(); ++s) {
        const PieceStaff& staff = Staff(s);
        const bool mensural = SA::IsStaffNotation(staff.attributes);
        for (int l = 0; l <= staff.lastLayer; ++l) {
            CBar& left = BarAt(s, l, index);
            CBar& right = BarAt(s, l, index + 1);
            const BarColumn& first = *left.GetColumn(0);
            // A blank bar has nothing to divide, so the new bar stays as it was inserted.
            if (left.IsBlankColumn(&first, false))
                continue;
            // Copies of another layer's rhythm are not cut but thrown away.
            // RefillPlaceholderLayers makes them again for both halves.
            if (IsPlaceholder(left, first)) {
                EmptyKeepingStart(left);
                left.AppendBlankColumn();
                continue;
            }
            const int columns = s == c && l == currentLayer ? cut : ColumnsBefore(left, x);
            SplitLayerBar(left, right, columns, flags[size_t(s)][size_t(l)]);
            if (!rebeam || !RebeamsStaff(staff))
                continue;
            // Tablature beats in quarters here; staff notation by the meter in force.
            const int beat = mensural ? BeatTables::SplitJoinBeatInForce(Layer(s, l), index) : kQuarter;
            left.RecomputeBeams(beat, staff.type >> 4, RhythmOffsetOf(staff));
            right.RecomputeBeams(beat, staff.type >> 4, RhythmOffsetOf(staff));
        }
        // This has to wait until every layer of the staff is split, because the copies are made
        // from the selected layer's finished halves.
        if (mensural) {
            RefillPlaceholderLayers(s, index);
            RefillPlaceholderLayers(s, index + 1);
        }
    }

    SelectStaff(c);
    m_currentBarIndex = index;
    RefreshCurrentBar();
    return true;
}

// Counts the columns that start left of x. With widths 10, 20, 10 and x = 15, the columns starting
// at 0 and 10 count and the one at 30 doesn't, giving 2. A column that straddles x thus stays
// whole in the left bar, while one starting exactly at x goes to the right.
int CPiece::ColumnsBefore(const CBar& bar, float x)
{
    int n = 0;
    float start = 0.0f;
    for (int j = 0; j <= bar.GetLastColumn() && start < x; ++j) {
        ++n;
        start += bar.GetColumnSpacing(j);
    }
    return n;
}

// Divides one layer's bar after its first columns. The right bar must be newly inserted, as its
// column 0 is dropped unseen, and flags must be those the left bar had before the insertion.
void CPiece::SplitLayerBar(CBar& left, CBar& right, int columns, quint16 flags)
{
    right.DeleteColumn(0);
    // The marks of a bar's end move to the right half, and all other flags stay with the left.
    right.SetBarFlags(flags & kBarEndMarks);
    left.SetBarFlags(flags & ~kBarEndMarks);
    // The index advances only past a span that stays, since removing one brings the next to the
    // same place. Cut after 3 columns, a span at column 5 starts at column 2 of the right bar.
    for (int i = 0; i < left.GetSpanCount();) {
        BarSpan span = left.SpanAt(i);
        if (span.StartColumn() < columns) {
            ++i;
            continue;
        }
        span.SetStartColumn(span.StartColumn() - columns);
        right.AppendSpanRecord(span);
        left.RemoveSpanAt(i);
    }
    AppendColumnsFrom(left, columns, right);
    for (int j = left.GetLastColumn(); j >= columns; --j)
        left.DeleteColumn(j);
    right.SetStartSpace(left.GetStartSpace(1.0f), 1);

    // Beamed groups are cut where the bar is.
    if (BarColumn* last = left.GetColumn(left.GetLastColumn()))
        last->SetRhythmWord(left.GetLayout(), NF::BeamWithoutNext(last->RhythmWord(left.GetLayout())));
    // A cut behind the last column moves nothing, yet the beam step below reads column 0.
    if (right.GetColumnCount() == 0)
        right.AppendBlankColumn();
    BarColumn& next = *right.GetColumn(0);
    next.SetRhythmWord(right.GetLayout(), NF::BeamWithoutPrevious(next.RhythmWord(right.GetLayout())));
    if (left.GetColumnCount() == 0)
        left.AppendBlankColumn();
}

// Rebuilds each layer without real rhythm as a copy of the selected layer's bar, which is itself
// never touched.
void CPiece::RefillPlaceholderLayers(int staff, int index)
{
    const int modelLayer = SelectedLayerOf(Staff(staff));
    CBar& model = BarAt(staff, modelLayer, index);
    for (int l = 0; l <= Staff(staff).lastLayer; ++l) {
        CBar& bar = BarAt(staff, l, index);
        if (l == modelLayer || HasRealRhythm(bar))
            continue;
        EmptyKeepingStart(bar);
        AppendPlaceholderColumns(model, bar, kPlaceholderClef);
        // SplitLayerBar skipped these layers, so their bar flags are not divided yet. The model's
        // flags are, and copying them gives each half the right ones.
        CopyBarAttributes(model, bar, kKey | kClef | kBarFlags | kNumericMeter);
    }
}

// Fills the bar with placeholders from the lowest other layer that has real rhythm. If there is
// none, the bar is left untouched and the result is false.
bool CPiece::RefillEmptyBar(int staff, int layer, int index, int clef)
{
    CBar& bar = BarAt(staff, layer, index);
    for (int l = 0; l <= Staff(staff).lastLayer; ++l) {
        CBar& model = BarAt(staff, l, index);
        if (l == layer || !HasRealRhythm(model))
            continue;
        EmptyKeepingStart(bar);
        AppendPlaceholderColumns(model, bar, clef);
        return true;
    }
    return false;
}

// Appends each layer's bar to the one before it, then deletes the emptied place from the whole
// piece. An index below 1 has no left neighbour and gives false, one past the last bar throws.
bool CPiece::JoinBarToLeft(int index, bool rebeam)
{
    if (index < 1 || m_staves.empty())
        return false;
    if (index > m_lastBar)
        throw InvalidArgumentException(QStringLiteral("bar %1").arg(index));
    // The longest joined bar of any layer decides, and it is checked before anything changes: 5
    // and 7 columns ask for 12.
    int joinedColumns = 0;
    for (int s = 0; s <= GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= Staff(s).lastLayer; ++l)
            joinedColumns = std::max(joinedColumns, BarAt(s, l, index - 1).GetColumnCount() + BarAt(s, l, index).GetColumnCount());
    }
    if (!CountLimits::Admit(CountLimit::Columns, joinedColumns))
        return false;
    for (int s = 0; s <= GetLastStaffIndex(); ++s) {
        const PieceStaff& staff = Staff(s);
        const bool mensural = SA::IsStaffNotation(staff.attributes);
        for (int l = 0; l <= staff.lastLayer; ++l) {
            CBar& left = BarAt(s, l, index - 1);
            CBar& right = BarAt(s, l, index);
            const bool leftBlank = left.IsBlankColumn(left.GetColumn(0), false);
            const bool rightBlank = right.IsBlankColumn(right.GetColumn(0), false);
            if (leftBlank && rightBlank)
                continue;
            // The lone column of a blank bar would otherwise stand as a gap in the joined bar.
            if (leftBlank)
                left.DeleteColumn(0);
            else if (rightBlank)
                right.DeleteColumn(0);
            // Taken after a blank column is dropped, so that spans land on their own notes. Behind
            // 4 columns a span at column 2 moves to 6, behind a blank bar it stays at 2.
            const int offset = left.GetColumnCount();
            for (int i = 0; i < right.GetSpanCount(); ++i) {
                BarSpan span = right.SpanAt(i);
                span.SetStartColumn(std::min(span.StartColumn() + offset, BarSpan::kMaxColumn));
                left.AppendSpanRecord(span);
            }
            AppendColumnsFrom(right, 0, left);
            left.SetStartSpace(right.GetStartSpace(1.0f), 1);
            // Placeholders go only once real rhythm stands beside them. If both halves were
            // copies, the joined bar remains a copy.
            if (mensural && HasRealRhythm(left))
                RemovePlaceholderColumns(left);
            if (left.GetColumnCount() == 0)
                left.AppendBlankColumn();
            // The joined bar keeps its own meter and ends as the right bar ended.
            left.SetBarFlags(left.TestBarFlags(0xFFFF) | right.TestBarFlags(kBarEndMarks));
            if (!rebeam || !RebeamsStaff(staff))
                continue;
            if (!mensural)
                FillTabRhythm(Layer(s, l), index - 1, NF::BarLineMarks);
            // Tablature also takes its beat from the meter here, unlike in SplitBar, where it
            // beats in quarters.
            const int beat = BeatTables::SplitJoinBeatInForce(Layer(s, l), index - 1);
            left.RecomputeBeams(beat, staff.type >> 4, RhythmOffsetOf(staff));
        }
    }
    // The right bars are read until the last layer is joined, so they can't be deleted any
    // earlier.
    DeleteBar(index);
    m_currentBarIndex = index - 1;
    RefreshCurrentBar();
    return true;
}
