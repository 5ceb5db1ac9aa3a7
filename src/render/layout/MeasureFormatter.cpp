#include "render/layout/MeasureFormatter.h"

#include "model/sections/Piece.h"
#include "model/sections/SignsInForce.h"
#include "model/sections/StaffAttributes.h"
#include "platform/gui/device-context/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
using FormatUnits::kDefaultWidth;

// A scaling factor that is not a positive number (unset, or a damaged section) counts as 1.
double ValidFactor(float factor) { return std::isfinite(factor) && factor > 0.0f ? double(factor) : 1.0; }

bool IsClefChange(int clef) { return clef != 0 && clef != -1; }
} // namespace

MeasureSettlingWatch::MeasureSettlingWatch(Call call) : m_call(std::move(call)), m_outer(s_newest) { s_newest = this; }

MeasureSettlingWatch::~MeasureSettlingWatch() { s_newest = m_outer; }

void MeasureSettlingWatch::Before(CPiece& section, int index)
{
    if (s_newest && s_newest->m_call)
        s_newest->m_call(section, index);
}

MeasureFormatter::MeasureFormatter(CPiece& section, const CVelmaroDoc& doc, DeviceContext& dc,
                                   const MeasureLayoutMetrics& metrics)
    : m_section(section),
      m_doc(doc),
      m_dc(dc),
      m_savedDc(dc.SaveDC()),
      // Pitches are negative and every width divides by the spacing unit: neither may be 0.
      m_tabPitch(-std::max(1, std::abs(metrics.tabPitch))),
      m_spacingUnit(std::max(1, metrics.spacingUnit)),
      m_roomUnit(metrics.roomUnit > 0 ? metrics.roomUnit : m_spacingUnit),
      m_metrics(metrics)
{
    // Extents in thousandths of an inch, even on a printer context prepared for the page.
    m_dc.SetMapMode(MapMode::HiEnglish);

    const int staves = m_section.GetStaffCount();
    const size_t layerSlots = size_t(staves) * kLayerSlots;
    m_startWidth.resize(layerSlots);
    m_layerEnd.resize(layerSlots);
    m_entryOfColumn.resize(layerSlots);
    m_lyricHalf.resize(size_t(staves));
    m_lastLyric.resize(layerSlots);
    m_tabRhythm.resize(size_t(staves));

    const auto& factors = m_section.scalingFactors;
    m_scale = ValidFactor(factors[CPiece::kScalingFactors - 1]);
    m_defaultStartWidth = factors[0] == 0.0f
                              ? std::trunc(kDefaultWidth / m_scale)
                              : std::trunc(-FormatRoom::kStart * m_tabPitch / m_spacingUnit * kDefaultWidth / m_scale);
}

MeasureFormatter::~MeasureFormatter() { m_dc.RestoreDC(m_savedDc); }

void MeasureFormatter::Format(int first, int last)
{
    const int lastBar = m_section.GetLastBarIndex();
    if (first == -1) {
        first = 0;
        last = lastBar;
    } else if (last == -1) {
        last = first;
    }
    if (first < 0)
        return;
    last = std::min(last, lastBar);
    // The clefs in force are carried from bar to bar; settling a bar's clef forgets them from there.
    const SignsInForce::Scope signs;
    for (int index = first; index <= last; ++index) {
        PlaceClefs(index);
        PrepareBars(index);
        CollectEvents(index);
        SortEvents();
        MarkAccidentalClashes(index);
        ComputeSlotWidths(index);
        MakeColumnRoom(index);
        WriteBack(index);
    }
}

const CBar& MeasureFormatter::BarOf(const FormatEvent& event, int index) const
{
    return m_section.BarAt(event.staff, event.layer, index);
}

// ---- Normalising ----

void MeasureFormatter::PlaceClefs(int index)
{
    // A clef field stays only while some staff-notation staff changes its clef here: the other
    // staves keep theirs as room for it.
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s) {
        if (!StaffAttributes::IsStaffNotation(m_section.Staff(s).attributes))
            continue;
        for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l) {
            if (IsClefChange(m_section.BarAt(s, l, index).clef))
                return;
        }
    }
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l) {
            CBar& bar = m_section.BarAt(s, l, index);
            if (bar.clef != 0) {
                Settling(index);
                bar.clef = 0;
            }
        }
    }
}

void MeasureFormatter::Settling(int index)
{
    if (m_settled == index)
        return;
    m_settled = index;
    SignsInForce::Forget(m_section, index);
    MeasureSettlingWatch::Before(m_section, index);
}

void MeasureFormatter::PrepareBars(int index)
{
    using BarFlags::MeterPlaceholder;
    const bool severalStaves = m_section.GetStaffCount() > 1;
    bool meterSeen = false;
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l) {
            m_startWidth[size_t(Key(s, l))] = m_defaultStartWidth;
            CBar& bar = m_section.BarAt(s, l, index);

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
                Settling(index);
                bar.SetBarFlags(settled);
            }

            int blanks = 0;
            for (int k = 0; k <= bar.GetLastColumn(); ++k)
                blanks += bar.IsBlankColumn(bar.GetColumn(k), false) ? 1 : 0;
            const CBar* source = blanks == bar.GetColumnCount() ? RefillSource(s, l, index) : nullptr;
            // A bar of one blank column that nothing refills comes out as it went in.
            if (bar.GetColumnCount() == 0 || (blanks > 0 && (bar.GetColumnCount() > 1 || source)))
                Settling(index);
            // A bar of blanks alone that nothing refills keeps its first blank column, and with it
            // the chord displacement stored for that column.
            const int kept = blanks > 0 && blanks == bar.GetColumnCount() && !source ? 1 : 0;
            for (int k = bar.GetLastColumn(); k >= kept; --k) {
                if (bar.IsBlankColumn(bar.GetColumn(k), false))
                    bar.DeleteColumn(k);
            }
            if (bar.GetColumnCount() == 0 && source)
                RefillFromOtherLayer(*source, bar);
            if (bar.GetColumnCount() == 0)
                bar.AppendBlankColumn();
        }
    }
}

const CBar* MeasureFormatter::RefillSource(int staff, int layer, int index) const
{
    const auto hasOwnRhythm = [](const CBar& other) {
        for (int k = 0; k <= other.GetLastColumn(); ++k) {
            const BarColumn& column = *other.GetColumn(k);
            if (column.HasRhythmSign() && !(column.RhythmWord(other.GetLayout()) & NoteFlags::Placeholder))
                return true;
        }
        return false;
    };
    for (int l = 0; l <= m_section.Staff(staff).lastLayer; ++l) {
        const CBar& source = m_section.BarAt(staff, l, index);
        if (l != layer && hasOwnRhythm(source))
            return &source;
    }
    return nullptr;
}

void MeasureFormatter::RefillFromOtherLayer(const CBar& source, CBar& bar)
{
    // Each column keeps only the source's rhythm sign and flags, marked as a placeholder; an inner
    // bar line is copied as it is.
    const int layout = bar.GetLayout();
    for (int k = 0; k <= source.GetLastColumn(); ++k) {
        const BarColumn& from = *source.GetColumn(k);
        const quint32 word = from.RhythmWord(source.GetLayout());
        BarColumn column = BarColumn::Blank(layout);
        if (word & NoteFlags::BarLineMarks) {
            column = from;
        } else if (from.HasRhythmSign()) {
            column[BarColumn::kRhythmByte] = from.RhythmSign();
            column.SetRhythmWord(layout, word | NoteFlags::Placeholder);
        }
        bar.AppendBlankColumn();
        bar.SetColumn(k, column);
    }
    for (int i = 0; i < source.GetSpanCount(); ++i)
        bar.AppendSpanRecord(source.SpanAt(i));
}

// ---- Writing back ----

double MeasureFormatter::ColumnSpan(int entry) const
{
    // The column reaches to the next column of its own layer, over the slots of the other layers
    // in between; inner bar lines of other layers take no room here.
    double sum = 0.0;
    for (int j = entry; j < m_nextOfLayer[size_t(entry)]; ++j) {
        if (m_events[size_t(j)].mark != FormatEvent::InnerBarLine)
            sum += m_events[size_t(j)].width;
    }
    return sum;
}

void MeasureFormatter::WriteBack(int index)
{
    const double unitsPerPitch = -double(m_tabPitch) / m_spacingUnit * m_scale;
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l) {
            CBar& bar = m_section.BarAt(s, l, index);
            const int key = Key(s, l);
            bar.SetStartSpace(float(m_startWidth[size_t(key)] / kDefaultWidth * m_scale * m_spacingUnit), m_tabPitch);
            const std::vector<int>& entries = m_entryOfColumn[size_t(key)];
            for (int k = 0; k <= bar.GetLastColumn(); ++k) {
                const BarColumn& column = *bar.GetColumn(k);
                double spacing = m_scale;
                if (bar.IsBlankColumn(&column, true)) {
                    const bool barLine = column.RhythmWord(bar.GetLayout()) & FormatFlags::kInnerBarLine;
                    spacing = (barLine ? FormatRoom::kInnerBarLine : FormatRoom::kBlankColumn) * unitsPerPitch;
                } else if (k < int(entries.size()) && entries[size_t(k)] >= 0) {
                    spacing = ColumnSpan(entries[size_t(k)]) / kDefaultWidth * m_scale;
                }
                bar.SetColumnSpacing(float(spacing), k);
            }
            if (bar.TestBarFlags(FormatFlags::kWideClosing)) {
                // The lines of the closing form stand this far left of the bar's end whatever the
                // scaling factor: the room is the pitch's, not scaled like the time slots.
                const int lastColumn = bar.GetLastColumn();
                const float closing = float(FormatRoom::kBarEnd * -double(m_tabPitch) / m_spacingUnit);
                bar.SetColumnSpacing(bar.GetColumnSpacing(lastColumn) + closing, lastColumn);
            }
        }
    }
}
