#include "render/layout/MeasureFormatter.h"

#include "model/sections/MeasureSettling.h"
#include "model/sections/Piece.h"
#include "model/sections/SignsInForce.h"
#include "platform/gui/device-context/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
using FormatUnits::kDefaultWidth;

// A scaling factor that is not a positive number (unset, or a damaged section) counts as 1.
double ValidFactor(float factor) { return std::isfinite(factor) && factor > 0.0f ? double(factor) : 1.0; }
} // namespace

MeasureSettlingWatch::MeasureSettlingWatch(Call call, std::function<void()> ended)
    : m_call(std::move(call)), m_ended(std::move(ended)), m_outer(s_newest)
{
    s_newest = this;
}

MeasureSettlingWatch::~MeasureSettlingWatch()
{
    s_newest = m_outer;
    if (m_called && m_ended)
        m_ended();
}

void MeasureSettlingWatch::Before(CPiece& section, int index)
{
    if (!s_newest)
        return;
    s_newest->m_called = true;
    if (s_newest->m_call)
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

void MeasureFormatter::Format(int first, int last, Music music)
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
        Settle(index, music);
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

void MeasureFormatter::Settle(int index, Music music)
{
    if (music == Music::Settled)
        MeasureSettling::SettleIndex(m_section, index, [this, index] { MeasureSettlingWatch::Before(m_section, index); });
    for (int s = 0; s <= m_section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l)
            m_startWidth[size_t(Key(s, l))] = m_defaultStartWidth;
    }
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
