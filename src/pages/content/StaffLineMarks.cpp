// The marks of a staff's line that stand at the measures' edges: each measure's opening bar line
// with its number and tempo mark, the clef and key, the signs at a measure's start and end, and
// the bar line, closing signs and direct at the line's end.
#include "pages/content/StaffLineDrawing.h"

#include "model/bars/BarFlags.h"
#include "model/bars/KeyCode.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/SectionLayout.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/MeasureDrawingRules.h"

namespace {
// A joined bar line runs half a pitch into the next staff, past the room above a tablature staff.
constexpr double kHalf = 0.5;
constexpr int kRhythmRoomPitches = 3;
constexpr double kGermanBarLinePen = 0.12;
// A key change without a clef stands left of the bar line: a pitch in mensural style 3, half of
// one otherwise.
constexpr int kWideKeyStyle = 3;
// At the line's end: the room of a direct, and where it stands (tablature pitches).
constexpr double kDirectRoom = 2.5;
constexpr double kDirectX = 0.8;
} // namespace

MeasureMarks::Place StaffLineDrawing::MarkPlace(const Measure& measure) const
{
    MeasureMarks::Place place;
    place.staff = m_staff.staff;
    place.measure = measure.index;
    place.tablature = m_tablature;
    place.x = measure.left;
    place.top = m_top;
    place.lines = m_staff.lines;
    place.pitch = m_p;
    place.tabPitch = m_t;
    place.staffPitch = m_q;
    place.keyUnit = m_keyUnit;
    place.staffNotation = m_staffNotation;
    place.firstOfLine = measure.firstOfLine;
    place.letterRows = m_german;
    return place;
}

std::optional<double> StaffLineDrawing::JoinTo(bool firstOfLine) const
{
    // The first bar line of a line always joins the staves; the others within a group, unless
    // the section breaks its bar lines between staves (not under a brace).
    if (!m_next)
        return std::nullopt;
    const bool joined = firstOfLine
                        || (m_groups.joined[size_t(m_staff.staff)]
                            && (!m_section.brokenBarLines || m_groups.lastIsBrace));
    if (!joined)
        return std::nullopt;
    return m_staff.lines * m_p + kHalf * m_p - m_layout.GapBelow(m_call.slot, m_walk.Gap())
           + (m_next->tablature ? kRhythmRoomPitches * m_t : 0);
}

int StaffLineDrawing::BarLineLength() const
{
    const std::optional<double> join = JoinTo(false);
    return join ? int(*join) : 0;
}

void StaffLineDrawing::DrawMeasureStart(const Measure& measure)
{
    const CBar& bar = m_section.BarAt(m_staff.staff, 0, measure.index);
    if ((measure.firstOfLine && measure.startPosition > 0) || bar.TestBarFlags(BarFlags::NotCounted))
        return;
    const MeasureMarks::Place place = MarkPlace(measure);
    const Pen pen = m_german ? Pen::Simple(PenStyle::Solid, int(kGermanBarLinePen * -m_t), m_symbol) : m_dc.CurrentPen();
    const int shift = m_shift + m_germanShift;
    MeasureMarks::DrawOpeningBarLine(m_dc, bar, place, shift, JoinTo(measure.firstOfLine), pen);
    if (measure.doubleBarShift > 0) {
        // The double bar that ended the line before opens this one too.
        const int x = measure.left + measure.doubleBarShift;
        m_dc.MoveTo(x, m_top + shift);
        m_dc.LineTo(x, m_top + (m_staff.lines - 1) * m_p + shift);
    }
    if (MeasureDrawingRules::StaffCarriesBarNumbers(m_section, m_staff.staff, m_call.topStaff)
        && MeasureDrawingRules::IsBarNumbered(m_section, bar.barNumber, measure.firstOfLine))
        MeasureMarks::DrawBarNumber(m_dc, m_section, bar, place, m_fonts->barNumbers, m_symbol);
    MeasureMarks::DrawTempoMark(m_dc, m_section, bar, place, m_params, FontDescription(m_doc.barFont, 0), m_tabPoints,
                                m_groups.lastIsBrace, m_call.topStaff);
}

void StaffLineDrawing::DrawClefAndKey(const Measure& measure, LayerPass& pass)
{
    const int lineStart = m_left + measure.repeatRoom + measure.doubleBarShift;
    const int keyOnly = m_section.mensStyle == kWideKeyStyle ? m_p : m_p / 2;
    const MeasureMarks::ClefAndKey plan = MeasureMarks::PlanClefAndKey(
        m_section, MarkPlace(measure), pass.layer, lineStart, measure.left + measure.repeatRoom, keyOnly);
    pass.clef = plan.clef;
    pass.key = plan.key;
    if (!plan.call || !m_drawn)
        return;
    ClefKeyCall call = *plan.call;
    call.musicFontHeight = m_fonts->tablature.Description().height;
    BarDrawParams params = m_params;
    params.tabPitch = m_keyUnit;
    const ScopedTextColor colour(m_dc, m_symbol);
    pass.bar->DrawClefAndKey(m_dc, params, call);
}

void StaffLineDrawing::DrawEdge(const Measure& measure, const CBar& bar, int x, int column, quint16 mask)
{
    BarEdgeCall call;
    call.x = x;
    call.y = m_top;
    call.column = column;
    call.barLineLength = BarLineLength();
    call.tabFont = m_fonts->tablature.Description();
    call.xOpen = measure.left + measure.doubleBarShift;
    call.endingsHeight = m_section.endingsLineHeight;
    call.xCorrection1 = measure.thickThinRoom;
    call.xCorrection2 = measure.repeatAfterThickThin;
    call.mask = mask;
    const ScopedTextColor colour(m_dc, m_symbol);
    bar.DrawMeterAndBarLine(m_dc, m_params, call);
}

void StaffLineDrawing::DrawClosingBar(const Measure& measure, const LayerPass& pass, int column, int x)
{
    // A closing bar beyond the line, and the section's last bar stretched to the line's end, stand
    // at the right edge.
    const bool atEdge = ClosingBarAtEdge(measure, x);
    const int clipShift = atEdge ? int(m_stretch) : 0;
    if (atEdge)
        x = m_right;
    m_dc.OffsetClipRgn(clipShift, 0);
    DrawEdge(measure, *pass.bar, x, column, BarEdgeMask::End);
    // The section ends with a bar line also where its last bar has no closing line of its own.
    if (measure.index == m_lastBar && MeasureDrawingRules::ClosesWithPlainBarLine(m_section, *pass.bar)) {
        static const CBar plain;
        DrawBarLineAt(measure, plain, x);
    }
    m_dc.OffsetClipRgn(-clipShift, 0);
}

bool StaffLineDrawing::ClosingBarAtEdge(const Measure& measure, int x) const
{
    return x > m_right || (m_section.justifyLastBar && measure.index == m_lastBar && !m_finalBarLine);
}

void StaffLineDrawing::DrawBarLineAt(const Measure& measure, const CBar& style, int x)
{
    Measure end = measure;
    end.left = x;
    end.firstOfLine = false;
    const Pen pen = m_german ? Pen::Simple(PenStyle::Solid, int(kGermanBarLinePen * -m_t), m_symbol) : m_dc.CurrentPen();
    MeasureMarks::DrawOpeningBarLine(m_dc, style, MarkPlace(end), m_shift + m_germanShift, JoinTo(false), pen);
}

bool StaffLineDrawing::HasClosingBar(const Measure& measure, const CBar& bar) const
{
    return bar.TestBarFlags(BarEdgeMask::ClosingSigns) || m_finalBarLine || measure.index == m_lastBar;
}

void StaffLineDrawing::DrawLineEnd(const Measure& measure)
{
    const bool direct = m_section.directSign && m_staffNotation;
    const int x = m_right - (direct ? int(kDirectRoom * -m_t) : 0);
    const int clipShift = int(m_stretch);
    m_dc.OffsetClipRgn(clipShift, 0);
    m_section.SelectStaff(m_staff.staff);
    m_section.SelectLayer(0);
    CBar& next = *m_section.SelectBar(measure.index + 1);
    // The bar line between this line and the next is the next measure's opening one.
    if (!next.TestBarFlags(BarFlags::NotCounted))
        DrawBarLineAt(measure, next, x);
    CBar& bar = m_section.BarAt(m_staff.staff, 0, measure.index);
    DrawEdge(measure, bar, x, bar.GetLastColumn(), BarEdgeMask::ClosingSigns);
    m_dc.OffsetClipRgn(-clipShift, 0);
    if (m_tablature || !m_section.directSign)
        return;
    const int nextIndex = measure.index + 1;
    const int clef = MeasureDrawingRules::ClefInForce(m_section, m_staff.staff, 0, nextIndex);
    const int key = KeyCode::OrUnchanged(next.key) != KeyCode::Unchanged
                        ? next.key
                        : MeasureDrawingRules::KeyInForce(m_section, m_staff.staff, 0, nextIndex);
    BarDrawParams params = m_params;
    params.musicFont = m_fonts->music;
    m_section.SelectBar(nextIndex);
    next.DrawDirectSign(m_dc, params, m_right - int(kDirectX * -m_t), m_top, clef, key);
}
