// Room for what the columns of a staff draw: whatever the spacing, a column keeps the room of its
// letters with their ornaments, or of all its staff notation draws, before the staff's next
// columns (of every layer, and a column its moment sets right of an accidental clash) and before
// the bar's end; the last lyric of a layer and the bar's free texts keep theirs before the bar's
// end too.
#include "render/layout/MeasureFormatter.h"

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/document/DocumentStringIds.h"
#include "model/document/MusicFontCharset.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "platform/strings/StringTable.h"
#include "render/BarDrawParams.h"
#include "render/bar-signs/BarEdgeDrawing.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/layout/PageUnits.h"
#include "render/staff-notation/LayerSeconds.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/tablature/TabGlyphs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Tablature letters are drawn about their column's x and are a little narrower than the pitch.
constexpr double kTabLetterReach = 0.45;  // tablature pitches to either side
// Between the ink of two neighbouring columns, in tablature pitches.
constexpr double kColumnGap = 0.12;
} // namespace

double MeasureFormatter::StaffPitch()
{
    if (m_staffPitch)
        return *m_staffPitch;
    // The staff font as the bars are drawn: the tablature font's height at this pitch, scaled by
    // the notation size over the tablature size.
    const int tabPoints = PageUnits::PointsOrDefault(m_doc.tablatureFont.size);
    const int notationPoints = PageUnits::PointsOrDefault(m_doc.notationFontSize);
    LogFont description;
    description.faceName = LoadString(IDS_STAFF_NOTATION_FONT);
    description.height = MulDiv(int(m_tabPitch / PageUnits::kTabPitchOfFontHeight), notationPoints, tabPoints);
    description.weight = kMusicFontWeight;
    description.charSet = MusicFontCharset();
    m_staffFont.emplace(description);
    return m_staffPitch.emplace(
        std::abs(PageUnits::StaffNotationPitch(m_tabPitch, m_section.mensStyle, true, notationPoints, tabPoints)));
}

void MeasureFormatter::MeasureReaches(int index)
{
    const size_t n = m_events.size();
    m_leftReach.assign(n, 0.0);
    m_rightReach.assign(n, 0.0);
    m_startReach.assign(n, 0.0);
    m_endReach.assign(n, 0.0);
    const double tabReach = -kTabLetterReach * m_tabPitch;
    for (size_t i = 0; i < n; ++i) {
        const FormatEvent& event = m_events[i];
        if (event.mark == FormatEvent::InnerBarLine)
            continue;
        const CBar& bar = BarOf(event, index);
        const BarColumn& column = *bar.GetColumn(event.column);
        if (StaffAttributes::IsStaffNotation(m_section.Staff(event.staff).attributes)) {
            const auto [left, right] = StaffColumnInk(event, index, column);
            // A chord set beside an earlier layer's takes the room it moves by.
            const int clef = MeasureDrawingRules::ClefInForce(m_section, event.staff, event.layer, index);
            const int beside = LayerSeconds::Shift(m_section, event.staff, event.layer, index, event.column, clef,
                                                   NoteHeadWidth(*m_staffFont, m_section.mensStyle), int(StaffPitch()));
            m_leftReach[i] = m_startReach[i] = left;
            m_rightReach[i] = m_endReach[i] = right + beside;
            continue;
        }
        // Only the columns at the bar's edges are measured as drawn.
        const bool edge = event.column == 0 || event.column == bar.GetLastColumn();
        const bool beside = TabGlyphs::HoldsOrnament(column) || TabGlyphs::HoldsRightHandMarkOverNote(column);
        const bool bracketed = TabGlyphs::HoldsBracket(column);
        const TabInk ink = edge || beside || bracketed ? TabColumnInk(event.staff, column) : TabInk{};
        m_leftReach[i] = std::max({tabReach, ink.ornamentLeft, bracketed ? ink.left : 0.0});
        m_rightReach[i] = std::max({tabReach, ink.ornamentRight, bracketed ? ink.right : 0.0});
        m_startReach[i] = std::max(m_leftReach[i], ink.left);
        m_endReach[i] = std::max(m_rightReach[i], ink.right);
    }
}

bool MeasureFormatter::HasLedgerLines(const FormatEvent& event, int index) const
{
    const int clef = MeasureDrawingRules::ClefInForce(m_section, event.staff, event.layer, index);
    const StaffChord chord = StaffChord::Read(*BarOf(event, index).GetColumn(event.column), clef);
    return chord.HasNote(0) && StaffGeometry::HasLedgerLines(chord.Highest(), chord.Lowest());
}

void MeasureFormatter::MakeColumnRoom(int index)
{
    MeasureReaches(index);
    const double gap = -kColumnGap * m_tabPitch;
    const int n = int(m_events.size());
    double widestLeft = 0.0;
    for (const double left : m_leftReach)
        widestLeft = std::max(widestLeft, left);
    m_staffEnd.assign(size_t(m_section.GetStaffCount()), std::numeric_limits<qint64>::min());
    for (const FormatEvent& event : m_events) {
        if (event.mark != FormatEvent::InnerBarLine)
            m_staffEnd[size_t(event.staff)] = std::max(m_staffEnd[size_t(event.staff)], event.time);
    }
    for (int i = 0; i < n; ++i) {
        const FormatEvent& event = m_events[size_t(i)];
        if (event.mark == FormatEvent::InnerBarLine)
            continue;
        // The last columns of the staff keep their room before the bar line.
        if (event.time == m_staffEnd[size_t(event.staff)])
            GrowSlotBefore(i, n, InWidthUnits(m_endReach[size_t(i)] + gap));
        // Every later column of the staff, of any layer, keeps clear of this one, up to where none
        // could reach it.
        const double right = m_rightReach[size_t(i)] + gap;
        const double clear = InWidthUnits(right + widestLeft);
        double sum = 0.0;
        for (int j = i + 1; j < n && sum < clear; ++j) {
            const FormatEvent& before = m_events[size_t(j) - 1];
            if (before.mark != FormatEvent::InnerBarLine)
                sum += before.width;
            const FormatEvent& later = m_events[size_t(j)];
            // A column set right of an accidental clash stands the clash's room right of the
            // columns of its moment; where either has ledger lines, which reach beside the heads
            // and push the accidentals further left, right of all their ink.
            const bool setRight = later.time == event.time && later.mark == FormatEvent::AccidentalClash
                                  && (HasLedgerLines(event, index) || HasLedgerLines(later, index));
            if (later.staff != event.staff || (later.time <= event.time && !setRight)
                || later.mark == FormatEvent::InnerBarLine)
                continue;
            const double room = InWidthUnits(right + m_leftReach[size_t(j)]);
            if (sum < room) {
                GrowSlotBefore(i, j, room);
                sum = room;
            }
        }
    }
    // Every layer's first column keeps the room of its left side after the bar's start; the start
    // spaces grow alike, so that the first beats stay in line.
    m_startedLayers.clear();
    double deficit = 0.0;
    for (int i = 0; i < n; ++i) {
        const FormatEvent& event = m_events[size_t(i)];
        const int key = Key(event.staff, event.layer);
        if (event.mark == FormatEvent::InnerBarLine
            || std::find(m_startedLayers.begin(), m_startedLayers.end(), key) != m_startedLayers.end())
            continue;
        m_startedLayers.push_back(key);
        deficit = std::max(deficit, InWidthUnits(m_startReach[size_t(i)] + gap) - m_startWidth[size_t(key)]);
    }
    if (deficit > 0.0) {
        for (double& start : m_startWidth)
            start += deficit;
    }
    MakeEndRoom(index);
}

const Font& MeasureFormatter::SignFont()
{
    if (!m_signFont) {
        LogFont description;
        description.faceName = LoadString(IDS_STAFF_NOTATION_FONT);
        description.height = int(m_tabPitch / PageUnits::kTabPitchOfFontHeight);
        description.weight = kMusicFontWeight;
        description.charSet = MusicFontCharset();
        m_signFont.emplace(description);
    }
    return *m_signFont;
}

double MeasureFormatter::EndingNumberReach()
{
    // The number stands by the line pitch of its staff, the tablature's or the staff notation's.
    const double pitch = std::max(double(-m_tabPitch), StaffPitch());
    double width = 0.0;
    for (const char16_t number : {char16_t(EndingNumber::kFirstGlyph), char16_t(EndingNumber::kSecondGlyph)}) {
        const QChar glyph{number};
        width = std::max(width, double(SignFont().Extent(QStringView(&glyph, 1)).cx));
    }
    return EndingNumber::kRight * pitch + width / 2;
}

void MeasureFormatter::MakeEndRoom(int index)
{
    const int n = int(m_events.size());
    const double gap = -kColumnGap * m_tabPitch;
    // The last lyric of each layer: half of it and a space before the bar line.
    for (const LastLyric& lyric : m_lastLyric) {
        if (lyric.entry >= 0)
            GrowSlotBefore(lyric.entry, n, InWidthUnits(lyric.width / 2.0 + m_metrics.lyricSpaceWidth));
    }
    // Free texts of a staff's first layer end before the bar line: a free-standing text counts
    // from the bar's start space, an attached one from its column.
    const BarTextScale scale{float(m_metrics.textOffsetScale), 1.0f, float(m_metrics.textFontScale)};
    for (int staff = 0; staff <= m_section.GetLastStaffIndex(); ++staff) {
        const CBar& bar = m_section.BarAt(staff, 0, index);
        if (bar.Texts().size() == 0 || !m_section.IsStaffVisible(staff))
            continue;
        const size_t key = size_t(Key(staff, 0));
        const std::vector<int>& entries = m_entryOfColumn[key];
        const auto entryOf = [&](int column) { return column < int(entries.size()) ? entries[size_t(column)] : -1; };
        for (const BarTextReach& text : BarTextReaches(bar, scale, FontDescription(m_doc.composerFont, 0))) {
            const double room = InWidthUnits(text.dx + text.right + gap);
            if (text.column < 0) {
                if (entryOf(0) >= 0)
                    GrowSlotBefore(entryOf(0), n, room - m_startWidth[key]);
            } else if (entryOf(text.column) >= 0) {
                GrowSlotBefore(entryOf(text.column), n, room);
            }
        }
    }
}

double MeasureFormatter::InWidthUnits(double logical) const
{
    return logical / m_roomUnit * FormatUnits::kDefaultWidth / m_scale;
}

void MeasureFormatter::GrowSlotBefore(int entry, int next, double room)
{
    // Inner bar lines of other layers take no room from the columns about them.
    double sum = 0.0;
    int grown = -1;
    for (int j = entry; j < next; ++j) {
        const FormatEvent& slot = m_events[size_t(j)];
        if (slot.mark == FormatEvent::InnerBarLine)
            continue;
        sum += slot.width;
        if (slot.width > 0.0 || grown < 0)
            grown = j;
    }
    if (grown < 0 || sum >= room)
        return;
    FormatEvent& slot = m_events[size_t(grown)];
    const double more = room - sum;
    slot.width += more;
    if (slot.time >= 0)
        return;
    // A grace note's slot before the first beat comes out of the start space of the layers whose
    // grace notes have begun, so that the first beat stays in line; none starts before the bar.
    m_startedLayers.clear();
    for (int j = 0; j <= grown; ++j) {
        const FormatEvent& grace = m_events[size_t(j)];
        const int key = Key(grace.staff, grace.layer);
        if (grace.time < 0 && grace.mark != FormatEvent::InnerBarLine
            && std::find(m_startedLayers.begin(), m_startedLayers.end(), key) == m_startedLayers.end())
            m_startedLayers.push_back(key);
    }
    for (int key : m_startedLayers)
        m_startWidth[size_t(key)] -= more;
    const double lowest = *std::min_element(m_startWidth.begin(), m_startWidth.end());
    if (lowest < 0.0) {
        for (double& start : m_startWidth)
            start -= lowest;
    }
}
