#include "pages/engine/SystemFilling.h"

#include "model/bars/BarFlags.h"
#include "model/sections/LayerTiming.h"
#include "model/sections/Piece.h"
#include "model/sections/SignsInForce.h"
#include "model/sections/StaffAttributes.h"
#include "pages/engine/PageStretch.h"
#include "pages/engine/SectionWidths.h"
#include "render/layout/MeasureFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Room of the signs that stand besides a bar's columns: multiples of the line unit L or of the
// tablature pitch p.
constexpr double kKeyAccidentalDivisor = 1.6; // L per accidental / this
constexpr double kWideStyleKeyRoom = 0.5;     // L more in mensural style 3
constexpr int kWideKeyMensStyle = 3;
constexpr double kClefRoom = 2.0;             // L at a line start
constexpr double kClefRoomBesideMeter = 1.6;  // L at a line start with a meter sign
constexpr double kMeterBesideKey = 2.1;       // L: a later line's key and meter start from this
constexpr double kRepeatRoom = 0.5;           // p
constexpr double kDoubleBarBefore = 0.2;      // p: the second line of a double bar at a line start
constexpr double kOpeningDoubleBar = 0.3;     // p
constexpr double kClefChangeRoom = 2.5;       // L
constexpr double kMeterRoom = 2.9;            // L
constexpr double kFlourishRoom = 5.0;         // p
constexpr double kWideFlourishRoom = 6.0;     // p more
constexpr double kDirectRoom = 2.5;           // p at the end of a line with a direct
constexpr double kCutMeterRoom = 2.5;         // p that a cut bar's meter does not take on the line
// Positions in steps compare with this tolerance.
constexpr float kStepTolerance = 1e-4f;
// A column counts as before a line's start while this much of it lies before the start.
constexpr float kColumnOverlap = 0.25f;

// Beats of a bar by its meter code: the bar's duration is divided by this.
int BeatDivisor(int meterCode, int numericMeter)
{
    switch (meterCode) {
    case 2:
    case 5:
        return 2;
    case 3:
        return 3;
    case BarFlags::NumericMeter:
        // A numerator of 0 (a damaged bar) gives no beat, so the bar is not cut.
        return (numericMeter >> 8) & 0xFF;
    default:
        return 4;
    }
}

bool IsClefChange(int clef) { return clef != 0 && clef != -1; }
} // namespace

int FirstColumnShown(const CBar& bar, float position)
{
    float skipped = 0;
    int k = 0;
    while (k <= bar.GetLastColumn() && kColumnOverlap + skipped < position)
        skipped += bar.GetColumnWidth(k++);
    return std::min(k, std::max(bar.GetLastColumn(), 0));
}

int LastColumnShown(const CBar& bar, float position)
{
    if (position <= 0)
        return std::max(bar.GetLastColumn(), 0);
    float start = 0;
    int k = -1;
    while (k < bar.GetLastColumn() && start < position)
        start += bar.GetColumnWidth(++k);
    return std::max(k, 0);
}

SystemFilling::SystemFilling(CPiece& section, const FillingMetrics& metrics, Reformat reformat)
    : m_section(section), m_metrics(metrics), m_reformat(std::move(reformat)), m_barsPerSystem(BarsPerSystem(section))
{
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        if (section.IsStaffVisible(s) && StaffAttributes::IsStaffNotation(section.Staff(s).attributes))
            m_staffNotationShown = true;
    }
}

int SystemFilling::BarsPerSystem(const CPiece& section)
{
    const int n = section.barsPerSystem;
    return n >= 1 && n <= kMaxBarsPerSystem ? n : 0;
}

// ---- Breaks ----

void SystemFilling::SetBreak(int bar, bool on)
{
    const int value = on ? 1 : 0;
    bool changes = false;
    for (int s = 0; s < m_section.GetStaffCount() && !changes; ++s) {
        for (int l = 0; l <= m_section.Staff(s).lastLayer && !changes; ++l)
            changes = m_section.BarAt(s, l, bar).systemBreak != value;
    }
    if (!changes)
        return;
    // A break moved after an edit belongs to that edit's undo step, which keeps the bar as it was.
    MeasureSettlingWatch::Before(m_section, bar);
    for (int s = 0; s < m_section.GetStaffCount(); ++s) {
        for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l)
            m_section.BarAt(s, l, bar).systemBreak = value;
    }
}

bool SystemFilling::JustifiesBars() const { return m_section.justifiedBars && !m_metrics.justificationOff; }

bool SystemFilling::BreakIsFixed(int bar) const
{
    return m_barsPerSystem > 0 || (m_section.layoutValid && bar <= m_section.lastFixedBreak);
}

void SystemFilling::PrepareBreaks()
{
    const int last = m_section.GetLastBarIndex();
    if (m_section.GetStaffCount() == 0 || last < 0)
        return;
    const int n = m_barsPerSystem;
    const auto renew = [&](int limit) {
        // The count of n bars runs from the break before, whether or not that bar was renewed.
        int barsOnSystem = 0;
        for (int m = 0; m <= last; ++m) {
            if (m > limit)
                SetBreak(m, m > 0 && n > 0 && barsOnSystem == n);
            barsOnSystem = m == 0 || m_section.BarAt(0, 0, m).systemBreak ? 1 : barsOnSystem + 1;
        }
    };
    if (!m_section.layoutValid && n > 0) {
        renew(-1);
        m_section.layoutValid = 1;
    }
    if (!m_section.layoutValid)
        renew(-1);
    else if (m_section.lastFixedBreak != CPiece::kAllBreaksKept)
        renew(m_section.lastFixedBreak);
}

// ---- Widths ----

void SystemFilling::MeasureWith(const SectionWidths& formatted)
{
    m_formatted = &formatted;
    m_filled.reset();
}

double SystemFilling::ColumnWidth(int staff, int layer, int bar, int column, Widths widths) const
{
    const CBar& b = m_section.BarAt(staff, layer, bar);
    const double held = column < 0 ? b.GetStartSpace(float(m_metrics.tabPitch)) : b.GetColumnWidth(column);
    if (widths == Widths::Held || !m_formatted)
        return held;
    // Only the spacing is read as formatted: the bar's fine offsets are the user's and stay.
    const double respaced = double(m_formatted->Spacing(staff, layer, bar, column)) - b.GetColumnSpacing(column);
    return held + (column < 0 ? respaced * m_metrics.tabPitch : respaced);
}

double SystemFilling::BarSteps(int bar, bool allLayers, Widths widths) const
{
    double widest = 0;
    for (int s = 0; s < m_section.GetStaffCount(); ++s) {
        const int layers = allLayers ? m_section.Staff(s).lastLayer : 0;
        for (int l = 0; l <= layers; ++l) {
            double steps = 0;
            for (int k = 0; k <= m_section.BarAt(s, l, bar).GetLastColumn(); ++k)
                steps += ColumnWidth(s, l, bar, k, widths);
            widest = std::max(widest, steps);
        }
    }
    return widest;
}

double SystemFilling::StepsFrom(int bar, float position, bool allLayers, Widths widths) const
{
    return std::max(BarSteps(bar, allLayers, widths) - position, 0.0);
}

double SystemFilling::StartSpace(int bar, Widths widths) const
{
    // A bar whose bar line is hidden starts its columns where the other staves do: the largest
    // start space of the staves stands for all.
    double widest = 0;
    for (int s = 0; s < m_section.GetStaffCount(); ++s)
        widest = std::max(widest, ColumnWidth(s, 0, bar, -1, widths));
    return widest;
}

int SystemFilling::MeterCode(int bar) const
{
    // The real meter of any staff: a placeholder only keeps a meter's room.
    for (int s = 0; s < m_section.GetStaffCount(); ++s) {
        const CBar& staffBar = m_section.BarAt(s, 0, bar);
        if (SignsInForce::SetsMeter(staffBar))
            return staffBar.TestBarFlags(BarFlags::MeterMask);
    }
    return 0;
}

bool SystemFilling::CarriesMeter(int bar) const { return m_section.BarAt(0, 0, bar).TestBarFlags(BarFlags::MeterMask); }

double SystemFilling::KeyRoom(int accidentals) const
{
    const double unit = m_metrics.lineUnit;
    double room = std::lround(accidentals * unit / kKeyAccidentalDivisor);
    if (m_section.mensStyle == kWideKeyMensStyle)
        room += std::lround(kWideStyleKeyRoom * unit);
    return room;
}

double SystemFilling::ItemsOf(int bar, bool opensSystem, bool continued) const
{
    const double unit = m_metrics.lineUnit;
    const double p = std::abs(m_metrics.tabPitch);
    const CBar& b = m_section.BarAt(0, 0, bar);
    const bool meter = !continued && CarriesMeter(bar);
    bool meterTaken = false;
    double room = 0;
    if (opensSystem && m_staffNotationShown) {
        const int k = m_section.GetMaxKeySignature(bar, nullptr);
        const double clef = meter ? std::trunc(kClefRoomBesideMeter * unit) : kClefRoom * unit;
        room = KeyRoom(k) + clef;
        if (bar > 0 && k > 0) {
            room += meter ? std::trunc(kMeterBesideKey * unit) : 0;
            meterTaken = true;
        }
    }
    if (opensSystem && bar > 0) {
        const CBar& before = m_section.BarAt(0, 0, bar - 1);
        if (before.TestBarFlags(BarFlags::ClosingBarLineMask) == BarFlags::DoubleBarLine
            && (m_staffNotationShown || b.TestBarFlags(BarFlags::RepeatStart)))
            room += std::trunc(kDoubleBarBefore * p);
    }
    if (!continued && b.TestBarFlags(BarFlags::RepeatStart))
        room += std::trunc(kRepeatRoom * p);
    if (!continued && b.TestBarFlags(BarFlags::OpeningBarLineMask) == BarFlags::ThickThinBarLine)
        room += std::trunc(kOpeningDoubleBar * p);
    if (!opensSystem && bar > 0) {
        int changed = 0;
        const int k = m_section.GetMaxKeySignature(bar, &changed);
        if (changed)
            room += KeyRoom(k);
        for (int s = 0; s < m_section.GetStaffCount(); ++s) {
            if (IsClefChange(m_section.BarAt(s, 0, bar).clef)) {
                room += std::trunc(kClefChangeRoom * unit);
                break;
            }
        }
    }
    if (meter && !meterTaken)
        room += std::trunc(kMeterRoom * unit);
    if (bar == m_section.GetLastBarIndex()) {
        for (int s = 0; s < m_section.GetStaffCount(); ++s) {
            if (m_section.BarAt(s, 0, bar).TestBarFlags(BarFlags::FinalBar)) {
                room += kFlourishRoom * p + (m_metrics.wideFlourish ? kWideFlourishRoom * p : 0);
                break;
            }
        }
    }
    return room;
}

// ---- Systems ----

double SystemFilling::Room(const Sums& sums, int left, int right) const
{
    double room = right - left - sums.reserve - sums.start;
    if (m_section.directSign && m_staffNotationShown)
        room -= kDirectRoom * std::abs(m_metrics.tabPitch);
    return room;
}

SystemLine SystemFilling::Next(int first, float startPosition, int left, int right)
{
    if (!m_filled || m_filled->first != first || m_filled->startPosition != startPosition
        || m_filled->width != right - left)
        m_filled = Filled{first, startPosition, right - left, Fill(first, startPosition, left, right)};
    return m_filled->line;
}

SystemLine SystemFilling::Fill(int first, float startPosition, int left, int right)
{
    const int last = m_section.GetLastBarIndex();
    const double unit = m_metrics.spacingUnit;
    const bool continued = startPosition > 0;
    const bool cutting = !JustifiesBars() && last > 0;

    SystemLine line{first, first, startPosition, 0.0f, unit};
    Sums sums;
    sums.width = StepsFrom(first, startPosition, true) * unit;
    sums.start = StartSpace(first);
    sums.reserve = ItemsOf(first, true, continued);
    if (last > 0 && sums.width > Room(sums, left, right)) {
        // The line's first bar alone is longer than the line: it runs on over further lines,
        // never drawn narrower than its columns are.
        const float cut = CutLongBar(first, startPosition, sums.reserve + sums.start, left, right, continued ? 2 : 1);
        if (cut > startPosition) {
            line.endPosition = cut;
            sums.width = (cut - startPosition) * unit;
            return Justified(line, sums, left, right);
        }
    }
    for (int m = first + 1; m <= last; ++m) {
        Sums with = sums;
        with.width += BarSteps(m, true) * unit;
        with.start += StartSpace(m);
        with.reserve += ItemsOf(m, false, false);
        const bool fixed = BreakIsFixed(m);
        const bool fits = with.width <= Room(with, left, right);
        if (fits && !m_section.BarAt(0, 0, m).systemBreak) {
            sums = with;
            continue;
        }
        if (!fixed && m_barsPerSystem == 0) {
            SetBreak(m, true);
        } else if (!fits && !cutting && !m_section.BarAt(0, 0, m).systemBreak) {
            // A system never holds more than fits its line: a fixed break that would overfill it
            // moves forward, and a fixed number of bars per system counts on from here.
            SetBreak(m, true);
            for (int k = m + 1; m_barsPerSystem > 0 && k <= last; ++k)
                SetBreak(k, (k - m) % m_barsPerSystem == 0);
        }
        line.endMeasure = m;
        if (!fits && cutting) {
            const double used = sums.width - (CarriesMeter(m) ? kCutMeterRoom * std::abs(m_metrics.tabPitch) : 0);
            const float cut = CutAtBeat(m, 0.0f, used, left, right, 1);
            if (cut > 0) {
                line.endPosition = cut;
                sums.width += cut * unit;
                sums.start = with.start;
                sums.reserve = with.reserve;
            }
        }
        return Justified(line, sums, left, right);
    }
    line.endMeasure = last + 1;
    return LastSystem(line, sums, left, right);
}

SystemLine SystemFilling::Justified(SystemLine line, const Sums& sums, int left, int right) const
{
    // The line's measures were found on their widths as formatted; it spreads them as they are
    // spaced now, which a later pass finds spaced at the line's unit by the measuring pass.
    Sums now = sums;
    if (m_formatted) {
        for (int m = line.firstMeasure; m <= line.LastMeasure(); ++m) {
            now.width += (BarSteps(m, true, Widths::Held) - BarSteps(m, true)) * m_metrics.spacingUnit;
            now.start += StartSpace(m, Widths::Held) - StartSpace(m);
        }
    }
    // Spread over the line, never drawn narrower than the columns are: a line too narrow for a
    // single column of its bar keeps that column's width.
    line.spacingUnit =
        m_metrics.spacingUnit * std::max(PageStretch::Factor(Room(now, left, right), now.width), 1.0);
    return line;
}

SystemLine SystemFilling::LastSystem(SystemLine line, const Sums& sums, int left, int right) const
{
    const double unit = m_metrics.spacingUnit;
    const int lastBar = line.endMeasure - 1;
    // The last system is spaced as its bars are now: the measuring pass formats them at the unit
    // that stretches them, and the later passes find that unit again from what it left.
    const auto naturalSteps = [&] {
        double steps = StepsFrom(line.firstMeasure, line.startPosition, true, Widths::Held);
        for (int m = line.firstMeasure + 1; m <= lastBar; ++m)
            steps += BarSteps(m, true, Widths::Held);
        return steps;
    };
    const auto startSpaces = [&] {
        double start = 0;
        for (int m = line.firstMeasure; m <= lastBar; ++m)
            start += StartSpace(m, Widths::Held);
        return start;
    };
    const double natural = naturalSteps() * unit;
    const double start = startSpaces();
    const double room = right - left - sums.reserve;
    const bool fits = left + natural + sums.reserve + start <= right;
    // A section of one bar keeps its spacing: a measure longer than the line wraps on the page.
    if (m_section.GetLastBarIndex() == 0 || (fits && !m_section.justifyLastBar)) {
        line.spacingUnit = unit;
        return line;
    }
    // Stretched over the line when asked (the measuring pass formats the bars at that unit first
    // and measures them again), squeezed into it when too long.
    if (m_section.justifyLastBar && m_reformat) {
        // A measure cut over lines keeps the widths at which it was cut.
        const int formatted = line.startPosition > 0 ? line.firstMeasure + 1 : line.firstMeasure;
        if (formatted <= lastBar)
            m_reformat(formatted, lastBar, unit * PageStretch::Factor(room - start, natural));
        line.spacingUnit = unit * PageStretch::Factor(room - startSpaces(), naturalSteps() * unit);
        return line;
    }
    line.spacingUnit = unit * PageStretch::Factor(room - start, natural);
    return line;
}

float SystemFilling::CutAtBeat(int bar, float from, double used, int left, int right, int margin) const
{
    const CBar& b = m_section.BarAt(0, 0, bar);
    int carried = LayerTiming::CarriedDuration(m_section.Layer(0, 0), bar);
    const std::vector<int> durations = LayerTiming::Durations(b, carried);
    long long total = 0;
    for (const int d : durations)
        total += d;

    // The nearest bar at or before this one where any staff sets a meter.
    int meterBar = -1;
    for (int s = 0; s < m_section.GetStaffCount(); ++s)
        meterBar = std::max(meterBar, SignsInForce::SetAt(m_section.Layer(s, 0), SignsInForce::Sign::Meter, bar));
    int code = 1;
    int numeric = 0;
    if (meterBar >= 0) {
        code = MeterCode(meterBar);
        numeric = m_section.BarAt(0, 0, meterBar).numericMeter;
        for (int s = 0; s < m_section.GetStaffCount() && code == BarFlags::NumericMeter; ++s) {
            if (m_section.BarAt(s, 0, meterBar).TestBarFlags(BarFlags::MeterMask) == BarFlags::NumericMeter) {
                numeric = m_section.BarAt(s, 0, meterBar).numericMeter;
                break;
            }
        }
    }
    const int divisor = BeatDivisor(code, numeric);
    const double beat = divisor > 0 ? double(total) / divisor : 0.0;

    // The columns that still fit on the line, from the line's start in the measure.
    const double limit = right - margin * m_metrics.spacingUnit;
    double sum = used;
    double reached = 0;   // time at the end of the columns that fit
    double startTime = 0; // time where the line enters the measure
    float position = 0;
    for (int k = 0; k <= b.GetLastColumn(); ++k) {
        const float width = b.GetColumnWidth(k);
        if (position + kStepTolerance < from) {
            position += width;
            startTime += durations[size_t(k)];
            reached = startTime;
            continue;
        }
        if (!b.IsBlankColumn(b.GetColumn(k), true)) {
            if (left + sum + width * m_metrics.spacingUnit > limit)
                break;
            sum += width * m_metrics.spacingUnit;
        }
        position += width;
        reached += durations[size_t(k)];
    }
    const double passed = reached - startTime;
    if (beat <= 0 || passed <= beat)
        return 0.0f;
    double beats = std::floor(reached / beat);
    if (std::abs(beats * beat - reached) < 1e-9)
        beats -= 1;
    const double cutTime = beats * beat;
    if (cutTime <= startTime)
        return 0.0f;

    // The columns whose running duration stays within the cut.
    float cut = 0;
    double running = 0;
    for (int k = 0; k <= b.GetLastColumn(); ++k) {
        if (running + durations[size_t(k)] > cutTime + 1e-9)
            break;
        running += durations[size_t(k)];
        cut += b.GetColumnWidth(k);
    }
    return CutInside(bar, from, cut);
}

float SystemFilling::CutAtColumn(int bar, float from, double used, int left, int right, int margin) const
{
    const CBar& b = m_section.BarAt(0, 0, bar);
    const double limit = right - margin * m_metrics.spacingUnit;
    double sum = used;
    float cut = 0;
    int k = 0;
    for (; k <= b.GetLastColumn() && cut + kStepTolerance < from; ++k)
        cut += b.GetColumnWidth(k);
    // One column at least, so that every line takes some of the bar.
    for (bool taken = false; k <= b.GetLastColumn(); ++k, taken = true) {
        const float width = b.GetColumnWidth(k);
        if (taken && left + sum + width * m_metrics.spacingUnit > limit)
            break;
        sum += width * m_metrics.spacingUnit;
        cut += width;
    }
    return CutInside(bar, from, cut);
}

float SystemFilling::CutInside(int bar, float from, float cut) const
{
    return cut > from + kStepTolerance && cut + kStepTolerance < float(BarSteps(bar, true)) ? cut : 0.0f;
}

float SystemFilling::CutLongBar(int bar, float from, double used, int left, int right, int margin) const
{
    const float atBeat = CutAtBeat(bar, from, used, left, right, margin);
    return atBeat > from ? atBeat : CutAtColumn(bar, from, used, left, right, margin);
}
