// The widths of the time slots of one bar index: from the gap to the next event through the
// section's scaling factors, with room for lyrics, for grace notes before the first beat, and
// before notes whose accidental clashes.
#include "render/layout/MeasureFormatter.h"

#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "platform/gui/device-context/DeviceContext.h"
#include "render/layout/LyricsFont.h"

#include <algorithm>
#include <cmath>

namespace {
using FormatUnits::Duration;
using FormatUnits::kDefaultWidth;
using FormatUnits::kWholeTime;

const QString kLineBreak = QStringLiteral("\r\n");
} // namespace

double MeasureFormatter::SlotWidth(qint64 gap) const
{
    // The factors from the thirty-second up to the value that outlasts the gap make the width of
    // that value; the gap takes its share of it. A factor of 0 leaves every slot its default.
    double width = kDefaultWidth;
    int value = CPiece::kScalingFactors - 1;
    for (; value >= 0; --value) {
        width *= m_section.scalingFactors[size_t(value)];
        if (gap < Duration(value))
            break;
    }
    if (width == 0.0)
        return kDefaultWidth;
    return std::ldexp(std::max(double(kDefaultWidth), width), value + 1) * double(gap) / kWholeTime;
}

void MeasureFormatter::ComputeSlotWidths(int index)
{
    std::fill(m_lyricHalf.begin(), m_lyricHalf.end(), 0);
    std::fill(m_lastLyric.begin(), m_lastLyric.end(), LastLyric{});
    m_startedLayers.clear();
    const double barLineWidth = -FormatRoom::kInnerBarLine * m_tabPitch / m_spacingUnit * kDefaultWidth;
    for (int i = 0; i < int(m_events.size()); ++i) {
        FormatEvent& event = m_events[size_t(i)];
        const qint64 next = i + 1 < int(m_events.size()) ? m_events[size_t(i) + 1].time : m_endTime;
        const qint64 gap = next - event.time;
        if (event.mark == FormatEvent::InnerBarLine) {
            event.width = barLineWidth;
        } else {
            MakeLyricRoom(i, index);
            if (gap > 0)
                event.width = SlotWidth(gap);
            if (event.time < 0) {
                // A grace note before the first beat: the layers that have begun give up start
                // space for it, so that the first beat stays in line with the other layers.
                const int key = Key(event.staff, event.layer);
                if (std::find(m_startedLayers.begin(), m_startedLayers.end(), key) == m_startedLayers.end())
                    m_startedLayers.push_back(key);
                for (int started : m_startedLayers)
                    m_startWidth[size_t(started)] -= event.width;
            }
        }
        MakeClashRoom(i);
    }
}

int MeasureFormatter::LyricWidth(const QString& text)
{
    if (!m_lyricsFont) {
        m_lyricsFont = Font(m_metrics.lyricsAtEditZoom ? LyricsFontAtEditZoom(m_doc, m_metrics.editFontHeight)
                                                       : LyricsFontAtPrintSize(m_doc));
        m_dc.SelectFont(*m_lyricsFont);
    }
    int widest = 0;
    for (QStringView line : QStringView(text).tokenize(kLineBreak))
        widest = std::max(widest, m_dc.GetTextExtent(line.isEmpty() ? QStringView(u" ") : line).cx);
    return widest;
}

QString MeasureFormatter::LyricOf(const FormatEvent& event, int index) const
{
    const PieceStaff& staff = m_section.Staff(event.staff);
    const bool continuo = (staff.type >> 4) != 0;
    if (event.mark == FormatEvent::InnerBarLine || !StaffAttributes::IsStaffNotation(staff.attributes)
        || !staff.visible || continuo)
        return {};
    const CBar& bar = BarOf(event, index);
    return event.column < bar.ColumnTexts().size() ? bar.ColumnTexts().at(event.column) : QString();
}

void MeasureFormatter::MakeLyricRoom(int entry, int index)
{
    const FormatEvent& event = m_events[size_t(entry)];
    const QString text = LyricOf(event, index);
    if (text.isEmpty())
        return;

    const int width = LyricWidth(text);
    LastLyric& last = m_lastLyric[size_t(Key(event.staff, event.layer))];
    // The layer's lyric before this one, if the bar has one.
    const int j = last.entry;
    last = {entry, width};
    int& previousHalf = m_lyricHalf[size_t(event.staff)];
    const auto inWidth = [&](double logical) { return logical / m_scale / m_spacingUnit * kDefaultWidth; };
    const double needed = inWidth(previousHalf + width / 2 + m_metrics.lyricSpaceWidth);
    previousHalf = width / 2;

    double sum = 0.0;
    for (int k = std::max(j, 0); k < entry; ++k)
        sum += m_events[size_t(k)].width;
    if (j < 0) {
        // The bar's first lyric of this layer: room from the bar's start, for every layer alike,
        // clear of the number of an ending that the bar opens.
        const quint16 endings = BarOf(event, index).TestBarFlags(BarFlags::FirstEnding | BarFlags::SecondEnding);
        const bool opensEnding = endings != 0 && endings != (BarFlags::FirstEnding | BarFlags::SecondEnding);
        const double first = needed + (opensEnding ? inWidth(EndingNumberReach()) : 0.0);
        const double room = sum + m_startWidth[size_t(Key(event.staff, event.layer))];
        if (first > room) {
            for (double& start : m_startWidth)
                start += first - room;
        }
        return;
    }
    if (sum >= needed)
        return;
    // The nearest slot with a width grows; lyrics at one time (no slot between) part the slot just
    // before.
    int grown = entry - 1;
    while (grown > j && m_events[size_t(grown)].width == 0.0)
        --grown;
    m_events[size_t(grown)].width += needed - sum;
}

void MeasureFormatter::MakeClashRoom(int entry)
{
    const FormatEvent& event = m_events[size_t(entry)];
    if (event.mark == FormatEvent::Ordinary || entry == 0)
        return;
    FormatEvent& before = m_events[size_t(entry) - 1];
    const double minimum = -FormatRoom::kAccidental * m_tabPitch / m_spacingUnit * kDefaultWidth / m_scale;
    if (before.width >= minimum)
        return;
    // Only when the slot before is all the room since the staff's previous column.
    double sum = 0.0;
    for (int j = entry - 1; j >= 0; --j) {
        const FormatEvent& other = m_events[size_t(j)];
        sum += other.width;
        if (other.staff == event.staff && other.mark != FormatEvent::InnerBarLine) {
            if (sum == before.width)
                before.width = minimum;
            return;
        }
    }
}
