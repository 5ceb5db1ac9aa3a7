// The line of one staff of a system: its measures one after the other, its staff lines and the
// long measure of a section of one bar, which wraps onto further lines and pages.
#include "pages/content/StaffLineDrawing.h"

#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PageGeometry.h"
#include "pages/engine/PageLineTable.h"
#include "pages/engine/PageStretch.h"
#include "pages/engine/SectionLayout.h"
#include "render/DrawnElement.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/layout/PageUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
// Pens, in tablature pitches: bar lines and signs, the staff lines.
constexpr double kNormalPen = 0.07;
constexpr double kThinPen = 0.035;
// French letters on the spaces: lines and bar lines stand 0.35 pitches lower.
constexpr double kLettersOnSpacesShift = 0.35;
// Room before the columns, tablature pitches: a thick-thin opening, a start repeat, the second
// line of a double bar at a line's start, a meter.
constexpr double kThickThinRoom = 0.3;
constexpr double kRepeatRoom = 0.5;
constexpr double kDoubleBarShift = 0.2;
constexpr double kMeterRoom = 2.5;
// Positions in steps compare with this tolerance.
constexpr float kStepTolerance = 1e-4f;

int Rounded(double value) { return int(std::lround(value)); }
} // namespace

StaffLineDrawing::StaffLineDrawing(PageWalk& walk, SystemStaffCall& call, SystemFontCache& fonts,
                                   const std::optional<PageScreen>& screen, PageScreenOutput& output)
    : m_walk(walk), m_call(call), m_fontCache(fonts), m_screen(screen), m_output(output), m_dc(walk.Dc()),
      m_doc(walk.Document()), m_section(*call.section), m_layout(*call.layout),
      m_staff(call.layout->shown[size_t(call.slot)])
{
    if (size_t(call.slot) + 1 < m_layout.shown.size())
        m_next = &m_layout.shown[size_t(call.slot) + 1];
}

void StaffLineDrawing::Draw()
{
    m_entryStaff = m_section.GetCurrentStaffIndex();
    m_entryLayer = m_section.GetCurrentLayer();
    m_groups = StaffGroupSigns::Of(m_section);
    m_t = m_layout.tabPitch;
    m_q = m_layout.staffPitch;
    m_p = m_staff.pitch;
    m_tabPoints = PageUnits::PointsOrDefault(m_doc.tablatureFont.size);
    m_keyUnit = int(PageUnits::kTabPitchOfFontHeight * PageUnits::FontHeight(m_tabPoints));
    m_stretch = m_call.line.spacingUnit;
    m_tablature = m_staff.tablature;
    m_german = m_tablature && TabFormat::IsGerman(m_section.tabFormat);
    m_staffNotation = m_layout.staffNotation;
    if (m_tablature && TabFormat::Base(m_section.tabFormat) == TabFormat::French && m_section.lettersOnSpaces)
        m_shift = int(kLettersOnSpacesShift * m_p);
    if (TabFormat::IsGerman(m_section.tabFormat) && !m_staffNotation)
        m_germanShift = -m_t;
    m_lastBar = m_section.GetLastBarIndex();
    m_singleBar = m_lastBar == 0;
    const SystemLine& line = m_call.line;
    if (line.LastMeasure() == m_lastBar)
        m_finalBarLine = MeasureDrawingRules::HasFinalBar(m_section);
    m_left = m_call.lineRect.left;
    m_right = m_call.lineRect.right;
    m_top = m_call.lineRect.top;
    // Texts stand on the line, inside the margins.
    m_textLine = {};
    m_textLine.left = m_left;
    m_textLine.right = m_right;
    m_record = m_call.record;

    // The measuring pass spaces the line's measures at the line's unit, once per system. A measure
    // cut over lines keeps the widths at which it was cut, so that every pass cuts it alike.
    if (m_call.reformat && m_call.staff == m_call.topStaff)
        m_walk.Reformat(m_section, line.startPosition > 0 ? line.firstMeasure + 1 : line.firstMeasure,
                        line.endMeasure - 1, m_stretch);
    if (m_walk.NoteNumberingRestart()) {
        m_walk.NoteNumber() = 1;
        m_walk.ClearNoteNumberingRestart();
    }

    // What the spans measure with on every page; the drawn page adds fonts and colours.
    m_params.TakeSectionStyles(m_section);
    m_params.spacingUnit = float(m_stretch);
    m_params.linePitch = m_p;
    m_params.tabPitch = m_t;
    m_params.staffPitch = m_q;
    if (m_walk.IsDrawnPage())
        BeginDrawing();
    {
        const ScopedElement staff(m_dc, {.section = m_call.sectionIndex, .staff = m_staff.staff});
        if (m_singleBar)
            DrawLongMeasure();
        else
            DrawLine();
    }
    EndDrawing();
    m_call.lineRect = {m_left, m_top, m_right, m_call.lineRect.bottom};
    m_section.SelectStaff(m_entryStaff);
    m_section.SelectLayer(m_entryLayer);
}

void StaffLineDrawing::BeginDrawing()
{
    m_drawn = true;
    m_fonts = &m_fontCache.For(m_doc);
    m_symbol = m_screen ? m_screen->colours.symbol : kBlack;
    m_savedLevel = m_dc.SaveDC();
    const int thinnest = m_walk.Geometry().thinLine;
    m_dc.SelectPen(Pen::Simple(PenStyle::Solid, std::max(Rounded(kNormalPen * -m_t), thinnest), m_symbol));
    m_dc.SelectFont(m_tablature ? m_fonts->tablature : m_fonts->staff);
    m_dc.SetTextColor(m_symbol);
    m_dc.SetBkMode(BkMode::Transparent);
    m_dc.SetTextAlign(kGlyphAlign);

    m_fonts->AddTo(m_params, m_doc, m_symbol);
    if (m_screen)
        m_params.drawnFingerings = &m_output.fingerings;
    m_params.staffLineVariant = m_section.GetStaffOption(m_staff.staff);
    // Rhythm styles 7 and 8 of a lute-tablature face draw the rhythm signs of tablature smaller.
    const bool smallStyle = m_section.tabStyle == 7 || m_section.tabStyle == 8;
    if (m_tablature && smallStyle && !m_section.customStemStyle && m_fonts->luteTablature)
        m_params.musicFont = m_fonts->shrunkMusic;
    if (!m_tablature) {
        m_params.musicFont = m_fonts->staff;
        m_params.tabFontHeight = m_fonts->staff.Description().height;
        m_heldSigns.Clear();
        m_params.heldSigns = &m_heldSigns;
    }
}

void StaffLineDrawing::EndDrawing()
{
    m_params.heldSigns = nullptr;
    if (m_savedLevel > 0)
        m_dc.RestoreDC(m_savedLevel);
    m_savedLevel = 0;
    m_drawn = false;
}

std::vector<int> StaffLineDrawing::LayerOrder() const
{
    // The staff's current layer last, so that it stands over the others.
    const PieceStaff& staff = m_section.Staff(m_staff.staff);
    const int last = staff.lastLayer;
    const int current = std::clamp(staff.currentLayer, 0, last);
    std::vector<int> order;
    for (int slot = 0; slot <= last; ++slot)
        order.push_back(slot == current ? last : slot == last ? current : slot);
    return order;
}

// ---- Measures ----

int StaffLineDrawing::StartSpaceOf(int index, bool firstOfLine) const
{
    const CBar& bar = m_section.BarAt(m_staff.staff, 0, index);
    const int own = int(bar.GetStartSpace(float(m_t)));
    const bool afterEdge = index > 0
                           && m_section.BarAt(m_staff.staff, 0, index - 1)
                                  .TestBarFlags(BarFlags::RepeatEnd | BarFlags::ClosingBarLineMask);
    if (!bar.TestBarFlags(BarFlags::NotCounted) || afterEdge || bar.TestBarFlags(BarFlags::RepeatStart))
        return own;
    // A bar without a bar line starts its columns where the staves with one do.
    for (const ShownStaff& shown : m_layout.shown) {
        const CBar& other = m_section.BarAt(shown.staff, 0, index);
        if (firstOfLine || !other.TestBarFlags(BarFlags::NotCounted) || other.TestBarFlags(BarFlags::RepeatStart))
            return int(other.GetStartSpace(float(m_t)));
    }
    return own;
}

StaffLineDrawing::Measure StaffLineDrawing::MeasureAt(int index, int left, float startPosition, float endPosition,
                                                      bool firstOfLine, bool lastOfLine)
{
    Measure measure;
    measure.index = index;
    measure.left = left;
    measure.startPosition = startPosition;
    measure.endPosition = endPosition;
    measure.firstOfLine = firstOfLine;
    measure.lastOfLine = lastOfLine;
    const bool continued = startPosition > 0;

    // As wide as the widest staff and layer, from where the line enters it.
    double widest = 0;
    for (const ShownStaff& shown : m_layout.shown) {
        const PieceStaff& staff = m_section.Staff(shown.staff);
        for (int l = 0; l <= staff.lastLayer; ++l) {
            const CBar& bar = m_section.BarAt(shown.staff, l, index);
            double steps = bar.GetStartSpace(float(m_t)) / m_stretch;
            for (int k = continued ? FirstColumnShown(bar, startPosition) : 0; k <= bar.GetLastColumn(); ++k)
                steps += bar.GetColumnWidth(k);
            widest = std::max(widest, steps);
        }
    }
    measure.width = widest * m_stretch;

    const CBar& bar = m_section.BarAt(m_staff.staff, 0, index);
    if (!continued) {
        const bool thickThin = bar.TestBarFlags(BarFlags::OpeningBarLineMask) == BarFlags::ThickThinBarLine;
        const int repeat = bar.TestBarFlags(BarFlags::RepeatStart) ? int(kRepeatRoom * -m_t) : 0;
        measure.thickThinRoom = thickThin ? int(kThickThinRoom * -m_t) : 0;
        (thickThin ? measure.repeatAfterThickThin : measure.repeatRoom) = repeat;
        if (firstOfLine && index > 0
            && m_section.BarAt(m_staff.staff, 0, index - 1).TestBarFlags(BarFlags::ClosingBarLineMask)
                   == BarFlags::DoubleBarLine
            && (m_staffNotation || bar.TestBarFlags(BarFlags::RepeatStart)))
            measure.doubleBarShift = int(kDoubleBarShift * -m_t);
    }
    measure.startSpace = StartSpaceOf(index, firstOfLine);
    measure.clefKeyRoom = MeasureMarks::PlanClefAndKey(m_section, MarkPlace(measure), 0, 0, 0, 0).room;
    const int meterRoom = !continued && bar.TestBarFlags(BarFlags::MeterMask) ? int(kMeterRoom * -m_t) : 0;
    measure.startX = left + measure.clefKeyRoom + measure.thickThinRoom + measure.repeatAfterThickThin
                     + measure.repeatRoom + measure.doubleBarShift + meterRoom;
    measure.columnsX = measure.startX + measure.startSpace;
    measure.end = measure.startX + int(measure.width);

    // A staff whose layers hold nothing here shows a whole-bar rest.
    const PieceStaff& drawn = m_section.Staff(m_staff.staff);
    for (int l = 0; l <= drawn.lastLayer && measure.allEmpty; ++l) {
        const CBar& layerBar = m_section.BarAt(m_staff.staff, l, index);
        if (layerBar.GetColumnCount() > 0 && !layerBar.IsBlankColumn(layerBar.GetColumn(0), false)
            && !(layerBar.GetNoteFlags(0, 0) & NoteFlags::Placeholder))
            measure.allEmpty = false;
    }
    return measure;
}

void StaffLineDrawing::DrawLine()
{
    const SystemLine& line = m_call.line;
    const int last = line.LastMeasure();
    int x = m_left;
    Measure measure;
    for (int m = line.firstMeasure; m <= last; ++m) {
        const bool first = m == line.firstMeasure;
        measure = MeasureAt(m, x, first ? line.startPosition : 0.0f, m == last ? line.endPosition : 0.0f, first,
                            m == last);
        const ScopedElement place(m_dc, {.measure = m});
        if (m_drawn)
            DrawMeasureStart(measure);
        for (const int layer : LayerOrder())
            DrawLayer(measure, layer);
        DrawHeldSigns();
        x = measure.end;
    }
    if (!m_drawn)
        return;
    // The staves end with the section, at its last bar line (at the right edge where that line
    // stands there), and where the document breaks them at the section's last bar.
    int end = m_right;
    if (last == m_lastBar)
        end = ClosingBarAtEdge(measure, x) ? m_right : x;
    DrawStaffLines(m_left, end);
    const ScopedElement place(m_dc, {.measure = measure.index});
    if (line.endPosition == 0.0f && last != m_lastBar)
        DrawLineEnd(measure);
}

void StaffLineDrawing::DrawLongMeasure()
{
    const ScopedElement place(m_dc, {.measure = 0});
    const Measure measure = MeasureAt(0, m_left, 0.0f, 0.0f, true, true);
    if (m_drawn) {
        DrawStaffLines(m_left, m_right);
        DrawMeasureStart(measure);
    }
    // The lines the bar takes: each begins at a column of the staff's first layer, after the one at
    // which the line before passed its right edge (less one spacing unit).
    const CBar& bar = m_section.BarAt(m_staff.staff, 0, 0);
    const int width = m_walk.Geometry().page.Width();
    // Every line begins with the staves' clef and key.
    const int lineStart = measure.clefKeyRoom + measure.startSpace;
    std::vector<float> starts{0.0f};
    int x = measure.columnsX - m_left;
    int limit = m_right - m_left;
    float position = 0.0f;
    for (int c = 0; c < bar.GetLastColumn(); ++c) {
        const float w = bar.GetColumnWidth(c);
        position += w;
        x += int(w * m_stretch);
        if (x > limit - m_stretch) {
            starts.push_back(position);
            x = lineStart;
            limit = width;
        }
    }
    starts.push_back(std::numeric_limits<float>::max());

    int lastColumn = -1;
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
        if (k > 0 && !Wrap(lastColumn))
            return;
        // A line after the first begins at its left edge with the clef and key and the bar's start
        // space; the signs at the bar's opening stay on the first.
        Measure onLine = measure;
        if (k > 0) {
            onLine.left = m_left;
            onLine.thickThinRoom = onLine.repeatAfterThickThin = onLine.repeatRoom = onLine.doubleBarShift = 0;
            onLine.startX = m_left + measure.clefKeyRoom;
            onLine.columnsX = m_left + lineStart;
        }
        const int lineX = onLine.columnsX;
        for (const int layer : LayerOrder()) {
            LayerPass pass = PassOf(measure, layer);
            if (!pass.bar)
                continue;
            const ScopedElement layerPlace(m_dc, {.layer = layer});
            std::optional<ScopedTextColor> colour;
            if (m_drawn)
                colour.emplace(m_dc, pass.colour);
            DrawClefAndKey(onLine, pass);
            // The columns that begin on this line.
            const CBar& b = *pass.bar;
            float at = 0.0f;
            pass.firstColumn = b.GetColumnCount();
            pass.lastColumn = -1;
            for (int c = 0; c <= b.GetLastColumn(); ++c) {
                if (at + kStepTolerance >= starts[k] && at + kStepTolerance < starts[k + 1]) {
                    pass.firstColumn = std::min(pass.firstColumn, c);
                    pass.lastColumn = c;
                }
                at += b.GetColumnWidth(c);
            }
            if (layer == 0) {
                Record(onLine, pass);
                lastColumn = pass.lastColumn;
            }
            DrawCarriedSpans(pass, 0, pass.firstColumn, lineX);
            m_accidentals.Clear();
            if (pass.firstColumn <= pass.lastColumn)
                DrawColumns(onLine, pass, pass.firstColumn, pass.lastColumn, lineX);
            else if (k == 0 && b.GetColumnCount() == 0 && layer == 0 && m_drawn
                     && HasClosingBar(measure, b))
                DrawClosingBar(measure, pass, 0, measure.end);
        }
        DrawHeldSigns();
        m_heldSigns.Clear();
    }
}

void StaffLineDrawing::DrawHeldSigns()
{
    if (m_drawn && !m_tablature)
        m_heldSigns.DrawMeasure(m_dc);
}

bool StaffLineDrawing::Wrap(int lastColumnDrawn)
{
    if (m_record)
        m_record->LastColumn[size_t(m_staff.staff)] = lastColumnDrawn;
    const int gap = m_walk.Gap();
    const int height = m_staff.Height();
    const int nextTop = m_top - height - gap;
    const int perPage = m_walk.SystemsPerPage();
    const bool fits = (perPage == 0 || m_walk.SystemsOnPage() + 1 < perPage)
                      && nextTop + m_t * 3 - height >= m_walk.BottomLimit() + m_walk.NotesRoom();
    // The line just drawn stands on its page; the system's last line the layout counts itself.
    m_walk.AddLine();
    if (fits) {
        m_top = nextTop;
    } else {
        // The page ends below this line, as the layout ends a full page; the line goes on at the
        // next page's first system.
        m_walk.Area().top = nextTop;
        EndDrawing();
        if (!m_walk.BreakPage({false, true, StretchRule::Always}))
            return false;
        m_top = m_walk.SystemStart();
        if (m_walk.IsDrawnPage())
            BeginDrawing();
    }
    // Only the first line of a section stands in its indent.
    m_left = m_walk.Area().left;
    m_right = m_walk.Area().right;
    m_record = m_walk.NewRecord();
    if (m_record) {
        m_record->Section = m_call.sectionIndex;
        m_record->FirstMeasure = 0;
        m_record->LastMeasure = 0;
        m_record->SpacingUnit = int(m_stretch);
        m_record->StaffIndex[0] = m_staff.staff;
        m_record->StaffTopY[0] = m_top;
        m_record->StaffBottomY[0] = m_top - height;
    }
    if (m_drawn)
        DrawStaffLines(m_left, m_right);
    return true;
}

void StaffLineDrawing::Record(const Measure& measure, const LayerPass& pass)
{
    if (!m_record)
        return;
    const size_t i = size_t(measure.index - m_record->FirstMeasure);
    m_record->BarLineX[i] = measure.left;
    m_record->MeasureStartX[i] = measure.startX;
    if (measure.firstOfLine)
        m_record->FirstColumn[size_t(m_staff.staff)] = pass.firstColumn;
    if (measure.lastOfLine)
        m_record->LastColumn[size_t(m_staff.staff)] = std::max(pass.lastColumn, 0);
}

void StaffLineDrawing::DrawStaffLines(int from, int to)
{
    const ScopedElement element(m_dc, ElementKind::StaffLine);
    if (m_german) {
        if (m_staffNotation)
            return;
        // The rule stands over the rhythm signs, which keep the tablature pitch.
        const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, int(GermanTabLayout::kRulePen * -m_t), m_symbol));
        const int y = m_top - int(GermanTabLayout::kRuleRaise * m_t);
        m_dc.MoveTo(from, y);
        m_dc.LineTo(to, y);
        return;
    }
    const int thin = std::max(Rounded(kThinPen * -m_t), m_walk.Geometry().thinLine);
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, thin, m_symbol));
    for (int i = 0; i < m_staff.lines; ++i) {
        const int y = m_top + i * m_p + m_shift;
        m_dc.MoveTo(from, y);
        m_dc.LineTo(to, y);
    }
}
