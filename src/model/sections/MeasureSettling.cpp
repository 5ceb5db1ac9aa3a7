#include "model/sections/MeasureSettling.h"

#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/SignsInForce.h"
#include "model/sections/StaffAttributes.h"

namespace {

// The rhythm sign a staff-notation column without one counts as.
constexpr quint8 kHalfNoteSign = '3';

bool IsClefChange(int clef) { return clef != 0 && clef != -1; }

// Calls the caller's `before` and forgets the signs kept from the index on, once per index.
class Change {
public:
    Change(CPiece& section, int index, const std::function<void()>& before)
        : m_section(section), m_index(index), m_before(before)
    {
    }
    void operator()()
    {
        if (m_changed)
            return;
        m_changed = true;
        SignsInForce::Forget(m_section, m_index);
        if (m_before)
            m_before();
    }
    bool Changed() const { return m_changed; }

private:
    CPiece& m_section;
    const int m_index;
    const std::function<void()>& m_before;
    bool m_changed = false;
};

void PlaceClefs(CPiece& section, int index, Change& change)
{
    // A clef field stays only while some staff-notation staff changes its clef here: the other
    // staves keep theirs as room for it.
    for (int s = 0; s <= section.GetLastStaffIndex(); ++s) {
        if (!StaffAttributes::IsStaffNotation(section.Staff(s).attributes))
            continue;
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            if (IsClefChange(section.BarAt(s, l, index).clef))
                return;
        }
    }
    for (int s = 0; s <= section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            CBar& bar = section.BarAt(s, l, index);
            if (bar.clef != 0) {
                change();
                bar.clef = 0;
            }
        }
    }
}

// The first other layer of the staff whose bar has a rhythm of its own; none when there is none.
const CBar* RefillSource(const CPiece& section, int staff, int layer, int index)
{
    const auto hasOwnRhythm = [](const CBar& other) {
        for (int k = 0; k <= other.GetLastColumn(); ++k) {
            const BarColumn& column = *other.GetColumn(k);
            if (column.HasRhythmSign() && !(column.RhythmWord(other.GetLayout()) & NoteFlags::Placeholder))
                return true;
        }
        return false;
    };
    for (int l = 0; l <= section.Staff(staff).lastLayer; ++l) {
        const CBar& source = section.BarAt(staff, l, index);
        if (l != layer && hasOwnRhythm(source))
            return &source;
    }
    return nullptr;
}

void RefillFromOtherLayer(const CBar& source, CBar& bar)
{
    // Each column keeps only the source's rhythm sign and flags, marked as a placeholder; an inner
    // bar line is copied as it is. A staff-notation column without a sign lasts a half note with
    // the flags of the column before: its placeholder says so, and so stands as a column of its
    // own when the bar is settled again.
    const int layout = bar.GetLayout();
    quint32 carried = 0;
    for (int k = 0; k <= source.GetLastColumn(); ++k) {
        const BarColumn& from = *source.GetColumn(k);
        const quint32 word = from.RhythmWord(source.GetLayout());
        BarColumn column = BarColumn::Blank(layout);
        if (word & NoteFlags::BarLineMarks) {
            column = from;
        } else if (from.HasRhythmSign()) {
            column[BarColumn::kRhythmByte] = from.RhythmSign();
            column.SetRhythmWord(layout, word | NoteFlags::Placeholder);
            carried = word;
        } else if (source.IsStaffBar()) {
            column[BarColumn::kRhythmByte] = kHalfNoteSign;
            column.SetRhythmWord(layout, carried | NoteFlags::Placeholder);
        }
        bar.AppendBlankColumn();
        bar.SetColumn(bar.GetLastColumn(), column);
    }
    for (int i = 0; i < source.GetSpanCount(); ++i)
        bar.AppendSpanRecord(source.SpanAt(i));
}

void SettleMeter(CPiece& section, int index, Change& change)
{
    using BarFlags::MeterPlaceholder;
    const bool severalStaves = section.GetStaffCount() > 1;
    bool meterSeen = false;
    for (int s = 0; s <= section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            CBar& bar = section.BarAt(s, l, index);
            // A meter on one staff gives every later staff the meter's room. A placeholder stands
            // only after a real meter: one left over from a meter since removed goes.
            const quint16 flags = bar.TestBarFlags(0xFFFF);
            const quint16 meter = flags & BarFlags::MeterMask;
            const quint16 withoutMeter = flags & quint16(~BarFlags::MeterMask);
            quint16 settled = flags;
            if (severalStaves && SignsInForce::SetsMeter(bar))
                meterSeen = true;
            else if (severalStaves && meterSeen)
                settled = withoutMeter | MeterPlaceholder;
            else if (meter == MeterPlaceholder)
                settled = withoutMeter;
            if (settled != flags) {
                change();
                bar.SetBarFlags(settled);
            }
        }
    }
}

int BlankColumns(const CBar& bar)
{
    int blanks = 0;
    for (int k = 0; k <= bar.GetLastColumn(); ++k)
        blanks += bar.IsBlankColumn(bar.GetColumn(k), false) ? 1 : 0;
    return blanks;
}

// Deletes the blank columns of a bar from column `kept` on.
void DeleteBlankColumns(CBar& bar, int kept, Change& change)
{
    for (int k = bar.GetLastColumn(); k >= kept; --k) {
        if (bar.IsBlankColumn(bar.GetColumn(k), false)) {
            change();
            bar.DeleteBlankColumn(k);
        }
    }
}

void SettleColumns(CPiece& section, int index, Change& change)
{
    // The blank columns go from every bar that holds more, before an emptied bar looks for a
    // layer whose rhythm refills it.
    for (int s = 0; s <= section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            CBar& bar = section.BarAt(s, l, index);
            if (BlankColumns(bar) < bar.GetColumnCount())
                DeleteBlankColumns(bar, 0, change);
        }
    }
    for (int s = 0; s <= section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            CBar& bar = section.BarAt(s, l, index);
            if (BlankColumns(bar) < bar.GetColumnCount())
                continue;
            if (const CBar* source = RefillSource(section, s, l, index)) {
                change();
                DeleteBlankColumns(bar, 0, change);
                RefillFromOtherLayer(*source, bar);
                continue;
            }
            // A bar of blanks alone that nothing refills keeps its first blank column, and with
            // it the chord displacement stored for that column.
            DeleteBlankColumns(bar, 1, change);
            if (bar.GetColumnCount() == 0) {
                change();
                bar.AppendBlankColumn();
            }
        }
    }
}

} // namespace

bool MeasureSettling::SettleIndex(CPiece& section, int index, const std::function<void()>& before)
{
    Change change(section, index, before);
    PlaceClefs(section, index, change);
    SettleMeter(section, index, change);
    SettleColumns(section, index, change);
    return change.Changed();
}

bool MeasureSettling::SettleSection(CPiece& section)
{
    bool changed = false;
    for (int index = 0; index <= section.GetLastBarIndex(); ++index)
        changed = SettleIndex(section, index) || changed;
    return changed;
}
