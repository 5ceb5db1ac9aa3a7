// The event table of one bar index: every column of every staff and layer at the time it sounds,
// sorted, with the columns whose accidental clashes with a neighbouring note marked.
#include "render/layout/MeasureFormatter.h"

#include "model/bars/BarSpan.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/staff-notation/TiedNotes.h"

#include <algorithm>

namespace {
using FormatUnits::Duration;

// A staff-notation column without rhythm sign counts as this value.
constexpr int kDefaultValue = 3;
// Grace notes take this share of their value.
constexpr double kGraceShare = 0.3;
// The duration a tuplet keeps.
constexpr double kTupletShare = 2.0 / 3.0;

bool IsGrace(quint32 rhythmWord) { return NoteFlags::Sign(rhythmWord) == NoteFlags::GraceSign; }

int StaffValue(const BarColumn& column)
{
    return column.HasRhythmSign() ? int(column.RhythmSign()) - '0' : kDefaultValue;
}

// A dot adds half the value; on staff notation the second dot flag makes it double-dotted, on
// tablature it is the triplet flag, which like a tuplet slur keeps two thirds.
double ColumnDuration(int value, quint32 flags, bool staffBar, bool inTuplet)
{
    double duration = Duration(value);
    if (staffBar && (flags & NoteFlags::DoubleDot))
        duration += Duration(value + 1) + Duration(value + 2);
    else if (flags & NoteFlags::Dot)
        duration += Duration(value + 1);
    if (inTuplet || (!staffBar && (flags & NoteFlags::Triplet)))
        duration *= kTupletShare;
    return duration;
}
} // namespace

void MeasureFormatter::CollectEvents(int index)
{
    m_events.clear();
    m_shifts.clear();
    std::fill(m_layerEnd.begin(), m_layerEnd.end(), 0);
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l) {
            const CBar& bar = m_section.BarAt(s, l, index);
            if (bar.GetColumnCount() == 1 && bar.IsBlankColumn(bar.GetColumn(0), true))
                continue;
            CollectLayerEvents(s, l, index, bar);
        }
    }
    ApplyPendingShifts();
    m_endTime = m_layerEnd.empty() ? 0 : *std::max_element(m_layerEnd.begin(), m_layerEnd.end());
}

MeasureFormatter::TabRhythm MeasureFormatter::TabRhythmBefore(int staff, int index, const CBar& bar) const
{
    // Carried over from the bar before, when this call formatted it.
    if (m_tabRhythm[size_t(staff)])
        return *m_tabRhythm[size_t(staff)];
    if (index == 0) {
        for (int k = 1; k <= bar.GetLastColumn(); ++k) {
            const BarColumn& column = *bar.GetColumn(k);
            if (column.HasRhythmSign())
                return {column.RhythmSign(), column.TabFlags(0)};
        }
        return {};
    }
    for (int i = index - 1; i >= 0; --i) {
        const CBar& before = m_section.BarAt(staff, 0, i);
        for (int k = before.GetLastColumn(); k >= 0; --k) {
            const BarColumn& column = *before.GetColumn(k);
            if (column.HasRhythmSign())
                return {column.RhythmSign(), column.TabFlags(0)};
        }
    }
    return {};
}

void MeasureFormatter::CollectLayerEvents(int staff, int layer, int index, const CBar& bar)
{
    const bool staffBar = bar.IsStaffBar();
    const int layout = bar.GetLayout();
    const int key = Key(staff, layer);
    const int count = bar.GetColumnCount();

    m_inTuplet.assign(size_t(count), false);
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& span = bar.SpanAt(i);
        if (!SpanKind::IsTuplet(span.kind))
            continue;
        for (int k = span.StartColumn(); k <= std::min(span.StartColumn() + span.ColumnCount(), count - 1); ++k)
            m_inTuplet[size_t(k)] = true;
    }

    TabRhythm tab;
    if (!staffBar && !bar.GetColumn(0)->HasRhythmSign())
        tab = TabRhythmBefore(staff, index, bar);
    qint64 time = 0;
    quint32 staffFlags = 0;
    double previous = 0.0;
    for (int k = 0; k < count;) {
        const BarColumn& column = *bar.GetColumn(k);
        const quint32 word = column.RhythmWord(layout);
        if ((word & FormatFlags::kInnerBarLine) && bar.IsBlankColumn(&column, true)) {
            m_events.push_back({staff, layer, k, FormatEvent::InnerBarLine, time});
            previous = 0.0;
            ++k;
            continue;
        }
        if (staffBar && IsGrace(word)) {
            // A run of grace notes. It takes its time from the column before when it opens the
            // bar or that column is long enough; otherwise it delays its layer, and the other
            // layers are delayed to match once all are collected.
            int end = k;
            while (end < count && IsGrace(bar.GetColumn(end)->RhythmWord(layout)))
                ++end;
            const auto graceTime = [&](int j) -> qint64 {
                if (word & NoteFlags::DoubleDot)
                    return 0;
                const int value = StaffValue(*bar.GetColumn(j));
                const double dotted = Duration(value) + ((word & NoteFlags::Dot) ? Duration(value + 1) : 0);
                return qint64(kGraceShare * dotted);
            };
            qint64 total = 0;
            for (int j = k; j < end; ++j)
                total += graceTime(j);
            const bool fromBefore = k == 0 || previous > double(graceTime(k)) + FormatUnits::kDefaultWidth;
            qint64 t = fromBefore ? time - total : time;
            for (int j = k; j < end; ++j) {
                m_events.push_back({staff, layer, j, FormatEvent::Ordinary, t});
                t += graceTime(j);
            }
            if (!fromBefore && total > 0) {
                m_shifts.push_back({time, total, key});
                time += total;
            }
            staffFlags = bar.GetColumn(end - 1)->RhythmWord(layout);
            k = end;
            continue;
        }
        int value = 0;
        quint32 flags = 0;
        if (staffBar) {
            value = StaffValue(column);
            flags = column.HasRhythmSign() ? word : staffFlags;
            staffFlags = flags;
        } else {
            if (column.HasRhythmSign())
                tab = {column.RhythmSign(), word};
            // A tablature value stands for the staff-notation value plus the rhythmic relation.
            value = tab.value + m_section.rhythmicRelation;
            flags = tab.flags;
        }
        m_events.push_back({staff, layer, k, FormatEvent::Ordinary, time});
        previous = ColumnDuration(value, flags, staffBar, m_inTuplet[size_t(k)]);
        time += qint64(previous);
        ++k;
    }
    m_layerEnd[size_t(key)] = time;
    if (!staffBar)
        m_tabRhythm[size_t(staff)] = tab;
}

void MeasureFormatter::ApplyPendingShifts()
{
    for (const PendingShift& shift : m_shifts) {
        for (FormatEvent& event : m_events) {
            if (Key(event.staff, event.layer) != shift.key && event.time >= shift.time)
                event.time += shift.amount;
        }
        for (size_t key = 0; key < m_layerEnd.size(); ++key) {
            if (int(key) != shift.key && m_layerEnd[key] >= shift.time)
                m_layerEnd[key] += shift.amount;
        }
    }
}

void MeasureFormatter::SortEvents()
{
    // By time; an inner bar line goes before the columns that start with it; otherwise staff,
    // layer and column order stay.
    std::stable_sort(m_events.begin(), m_events.end(), [](const FormatEvent& a, const FormatEvent& b) {
        if (a.time != b.time)
            return a.time < b.time;
        return a.mark == FormatEvent::InnerBarLine && b.mark != FormatEvent::InnerBarLine;
    });

    const int n = int(m_events.size());
    for (std::vector<int>& entries : m_entryOfColumn)
        entries.clear();
    m_nextOfLayer.assign(size_t(n), n);
    m_lastOfLayer.assign(m_entryOfColumn.size(), -1);
    for (int i = 0; i < n; ++i) {
        const FormatEvent& event = m_events[size_t(i)];
        const size_t key = size_t(Key(event.staff, event.layer));
        std::vector<int>& entries = m_entryOfColumn[key];
        if (int(entries.size()) <= event.column)
            entries.resize(size_t(event.column) + 1, -1);
        entries[size_t(event.column)] = i;
        if (event.mark == FormatEvent::InnerBarLine)
            continue;
        if (m_lastOfLayer[key] >= 0)
            m_nextOfLayer[size_t(m_lastOfLayer[key])] = i;
        m_lastOfLayer[key] = i;
    }
}

bool MeasureFormatter::SoundsWithNeighbour(int entry, int index, int noteCode) const
{
    const FormatEvent& event = m_events[size_t(entry)];
    for (int j = entry - 1; j >= 0 && m_events[size_t(j)].time == event.time; --j) {
        const FormatEvent& other = m_events[size_t(j)];
        if (other.staff != event.staff || other.mark == FormatEvent::InnerBarLine)
            continue;
        const BarColumn& column = *BarOf(other, index).GetColumn(other.column);
        for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
            const int code = column[BarColumn::Staff::NoteByte(slot)];
            if (code == BarColumn::kBlank)
                break;
            if (code <= noteCode + 2 && code >= noteCode - 2)
                return true;
        }
    }
    return false;
}

void MeasureFormatter::MarkAccidentalClashes(int index)
{
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s) {
        if (!StaffAttributes::IsStaffNotation(m_section.Staff(s).attributes))
            continue;
        m_accidentals.fill(0);
        m_shownAccidentals.Clear();
        m_pendingAccidentals.clear();
        qint64 pendingTime = 0;
        for (int i = 0; i < int(m_events.size()); ++i) {
            FormatEvent& event = m_events[size_t(i)];
            if (event.staff != s || event.mark == FormatEvent::InnerBarLine)
                continue;
            // A column is drawn with what the columns before it put in force, not those beside it.
            if (event.time != pendingTime) {
                for (const PendingAccidental& p : m_pendingAccidentals)
                    m_shownAccidentals.Enter(p.code, p.flags, p.tied);
                m_pendingAccidentals.clear();
                pendingTime = event.time;
            }
            // A bar's first column clashes with nothing before it and leaves no accidental in
            // force for the clashes; its accidentals only take room.
            const bool opening = event.column == 0;
            const BarColumn& column = *BarOf(event, index).GetColumn(event.column);
            const quint32 rhythm = column.StaffFlags(0);
            if (NoteFlags::Sign(rhythm) == NoteFlags::EditorialAccidental
                || (rhythm & (NoteFlags::Rest | NoteFlags::Placeholder)))
                continue;
            const unsigned tiedSlots =
                TiedNotes::SlotsOf(m_section, s, event.layer, index, event.column,
                                   MeasureDrawingRules::ClefInForce(m_section, s, event.layer, index));
            event.tiedSlots = tiedSlots;
            for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
                const int code = column[BarColumn::Staff::NoteByte(slot)];
                if (code == BarColumn::kBlank)
                    break;
                const quint32 flags = column.StaffFlags(slot);
                // Hidden notes put their accidentals in force too.
                const bool tied = tiedSlots & (1u << slot);
                const quint32 inForce = m_shownAccidentals.InForce(code);
                event.inForce[size_t(slot)] = inForce;
                m_pendingAccidentals.push_back({code, flags, tied});
                if ((flags & FormatFlags::kSilentNote) || opening)
                    continue;
                const bool shows = BarAccidentalMemory::Wanted(flags, inForce, tied) != StaffGlyphs::Accidental::None;
                const quint8 accidental = quint8((flags & NoteFlags::Accidentals) >> 8);
                const bool changed = accidental != m_accidentals[size_t(code)];
                m_accidentals[size_t(code)] = accidental;
                if ((!changed && !(flags & NoteFlags::ExplicitAccidental)) || !shows)
                    continue;
                if (SoundsWithNeighbour(i, index, code))
                    event.mark = FormatEvent::AccidentalClash;
            }
        }
    }
}
