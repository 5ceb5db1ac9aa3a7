// The measures of one staff of the edit window, from the window's first measure to its right edge:
// each measure's width over all visible staves, its opening bar line, bar number, tempo mark, clef
// and key, the signs at its edges, its texts and footnote marks, and every layer of it in its
// colour, the current layer last.
#include "view/drawing/EditWindowDrawing.h"

#include "model/bars/BarFlags.h"
#include "model/bars/BarText.h"
#include "model/sections/LayerStemModes.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "render/bar-signs/BarEdgeDrawing.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/StaffRoom.h"
#include "render/staff-notation/LayerSeconds.h"
#include "render/bar-signs/SpanDrawOptions.h"
#include "view/CVelmaroView.h"
#include "view/drawing/ViewMetrics.h"

#include <algorithm>

namespace {
// Shifts of the thick-thin opening and of a start repeat on the last staff, tablature pitches.
constexpr double kThickThinShift = -0.3;
// The pitches are negative in these coordinates, so a negative factor gives a shift to the right:
// with a tablature pitch of -30, -0.5 becomes +15.
constexpr double kStartRepeatShift = -0.5;
// A joined bar line runs half a pitch into the next staff; German bar lines are wider.
constexpr double kHalf = 0.5;
// Multiplied by the negative tablature pitch this gives a positive pen width: a pitch of -100
// makes a pen 12 wide.
constexpr double kGermanBarLinePen = -0.12;
// The room of a meter before the columns, by the dimension unit k.
constexpr double kMeterRoom = -2.5;
using ViewMetrics::kRhythmRoomPitches;

// DrawEdge takes one of these two masks, so the opening signs can be drawn before the columns and
// the closing ones after them.
constexpr quint16 kOpeningMarks = BarEdgeMask::Start;
constexpr quint16 kClosingMarks = BarEdgeMask::End;
} // namespace

// Lets the callers skip signs too far from the painted strip to show in it. It is a test of x
// alone, and both ends are exclusive.
bool EditWindowDrawing::InRange(int x) const
{
    if (IsPicture())
        return true;
    // Signs reach to both sides of their x, hence the margin. The pitch is negated because it is
    // negative: with a unit of 20 and a pitch of -30 the margin is 60.
    const int margin = 2 * std::max(m_unit, -m_tabPitch);
    return x > m_clipLeft - margin && x < m_clipRight + margin;
}

// Works on the staff and layer selected last in the section, so it must follow the drawing of the
// measures, which ends with the current layer.
void EditWindowDrawing::SetLastColumn(int staff, int measure)
{
    const CBar* bar = m_section.SelectBar(measure);
    // A missing bar, or one whose last column is negative, is recorded as column 0, so the stored
    // value can serve as an index.
    Line().LastColumn[size_t(staff)] = bar ? std::max(bar->GetLastColumn(), 0) : 0;
}

// The length from the staff's top to where a joined bar line ends, or 0 when the line stays within
// its staff. JoinTo measures the same distance for the lines drawn here; a change to one belongs
// in the other.
int EditWindowDrawing::BarLineLength(const StaffFrame& frame) const
{
    const StaffFrame* next = NextVisible(frame);
    // Broken bar lines stop at each staff, except where the last group is a brace.
    if (!next || !frame.joined || (m_section.brokenBarLines && !m_groups.lastIsBrace))
        return 0;
    // Five lines at a pitch of -20 with a gap of -60 give -100 - 10 - 60 = -170, which is
    // downwards. A tablature below has its top under the room for its rhythm signs, so the line
    // must cross that room too.
    return int(frame.lines * frame.pitch + kHalf * frame.pitch + frame.gap
               + (next->kind == StaffAttributes::Tablature ? kRhythmRoomPitches * m_tabPitch : 0));
}

// Walks from the line's first measure to the right, each measure beginning where the one before
// closed. It ends after the section's last bar, when less than a unit of room is left, or when the
// columns reach the window's edge, and each of these ways out records the line's last measure.
void EditWindowDrawing::DrawMeasures(const StaffFrame& frame)
{
    PageLine& line = Line();
    const int last = m_section.GetLastBarIndex();
    int m = std::max(line.FirstMeasure, 0);
    int x = m_windowLeft;
    // Texts start where the staff does inside the window, and clear of the staff's texts before
    // them.
    m_textLine = {};
    m_textLine.left = std::max(m_windowLeft, m_dc.DPtoLP(QPoint(0, 0)).x());
    for (;;) {
        if (m > last) {
            line.LastMeasure = last;
            SetLastColumn(frame.staff, last);
            return;
        }
        // With the right edge at 1000 and a unit of 20, a measure at 980 is not begun but one at
        // 979 is. Measure 0 is exempt, so that m - 1 cannot become -1.
        if (m >= 1 && x >= m_windowRight - m_unit) {
            line.LastMeasure = m - 1;
            SetLastColumn(frame.staff, m - 1);
            return;
        }
        // The window's measures always have a width: every staff's current layer gives one.
        Measure measure = *MeasureAt(m, x);
        // Drawing fills in the measure's lineEnded, columnsReached and closingX, so these can be
        // read only after this call.
        DrawMeasureLayers(frame, measure);
        if (measure.lineEnded || measure.columnsReached >= m_windowRight) {
            // When the columns themselves ended the line, its last column is left as it stands;
            // taking the bar's last column would overwrite it.
            if (!measure.lineEnded)
                SetLastColumn(frame.staff, m);
            line.LastMeasure = m;
            return;
        }
        // Each layer sets closingX anew. The current layer is drawn last, so the next measure
        // begins where that layer closes.
        x = measure.closingX;
        ++m;
    }
}

// First finds out whether any layer begins with something to show, then draws the layers with the
// current one and the last one exchanged. With layers 0 to 3 and layer 1 current the order is 0,
// 3, 2, 1.
void EditWindowDrawing::DrawMeasureLayers(const StaffFrame& frame, Measure& measure)
{
    const int lastLayer = m_section.Staff(frame.staff).lastLayer;
    const int current = frame.currentLayer;
    for (int l = 0; l <= lastLayer && measure.allEmpty; ++l) {
        const CBar& bar = m_section.BarAt(frame.staff, l, measure.index);
        // The column count is tested first because column 0 may not exist. Only the first column
        // decides; a blank or a placeholder there leaves the layer counted as empty.
        if (bar.GetColumnCount() > 0 && !bar.IsBlankColumn(bar.GetColumn(0), false)
            && !(bar.GetNoteFlags(0, 0) & NoteFlags::Placeholder))
            measure.allEmpty = false;
    }
    // The current layer last, in front of the others.
    for (int slot = 0; slot <= lastLayer; ++slot)
        DrawLayer(frame, measure, slot == current ? lastLayer : slot == lastLayer ? current : slot);
    // The held signs are gathered while the layers are drawn, so they can be put down only after
    // the last of them.
    if (frame.kind == StaffAttributes::StaffNotation)
        m_heldSigns.DrawMeasure(m_dc);
}

// Draws the fixed range of measures without a right edge to stop at. The result is the x where the
// staff lines and the closing bar line end; without a result DrawStaves gives up the rest of the
// picture.
std::optional<int> EditWindowDrawing::DrawPictureMeasures(const StaffFrame& frame)
{
    int x = m_windowLeft;
    m_textLine = {};
    for (int m = m_picture->firstMeasure; m <= m_picture->lastMeasure; ++m) {
        std::optional<Measure> measure = MeasureAt(m, x);
        if (!measure)
            return std::nullopt;
        DrawMeasureLayers(frame, *measure);
        x = measure->closingX;
    }
    return x;
}

// Works out a measure's width and shifts from the visible staves together, so that the staves keep
// in step. The clef and key are not in the width; ContentX adds their room separately.
std::optional<EditWindowDrawing::Measure> EditWindowDrawing::MeasureAt(int index, int x) const
{
    Measure measure;
    measure.index = index;
    measure.x = x;
    measure.first = index == Line().FirstMeasure;
    double widest = 0;
    bool thickThin = false;
    const CBar* lastVisible = nullptr;
    // The window measures every visible staff by its current layer, the picture its own staves.
    const int firstStaff = IsPicture() ? m_picture->firstStaff : 0;
    const int lastStaff = IsPicture() ? m_picture->lastStaff : m_section.GetLastStaffIndex();
    for (int s = firstStaff; s <= lastStaff; ++s) {
        if (!m_section.IsStaffVisible(s))
            continue;
        const PieceStaff& staff = m_section.Staff(s);
        const CBar* bar = IsPicture() ? PictureWidthBar(s, index)
                                      : &m_section.BarAt(s, std::clamp(staff.currentLayer, 0, staff.lastLayer), index);
        // Only the picture can get here, as the window takes the address of an existing bar.
        if (!bar)
            return std::nullopt;
        // The start space is a length while column widths count in units, so it is divided first.
        // A space of 30 at a unit of 20 is 1.5; with columns of 2 and 1.5 the staff needs 5 units,
        // or 100.
        double width = bar->GetStartSpace(float(m_tabPitch)) / m_unit;
        for (int col = 0; col <= bar->GetLastColumn(); ++col)
            width += bar->GetColumnWidth(col);
        widest = std::max(widest, width);
        // One staff with a thick-thin line is enough to shift the measure in the others too.
        thickThin = thickThin || bar->TestBarFlags(BarFlags::OpeningBarLineMask) == BarFlags::ThickThinBarLine;
        lastVisible = bar;
    }
    measure.e1 = thickThin ? int(kThickThinShift * m_tabPitch) : 0;
    // The part scrolled out at the left is taken off the line's first measure: 100 wide with 40
    // skipped leaves 60.
    measure.width = m_unit * widest - (measure.first ? m_skipped : 0);
    // Only the last visible staff decides about the start repeat. Either e2 or e3 takes the shift,
    // and only e3 also moves the clef and key.
    if (lastVisible && lastVisible->TestBarFlags(BarFlags::RepeatStart)) {
        const int shift = int(kStartRepeatShift * m_tabPitch);
        if (lastVisible->TestBarFlags(BarFlags::OpeningBarLineMask) == BarFlags::ThickThinBarLine)
            measure.e2 = shift;
        else
            measure.e3 = shift;
    }
    return measure;
}

// Draws one layer from left to right, each step giving the next its x: bar line, clef and key,
// content, first column, columns. What belongs to the measure as a whole, such as the bar line,
// number, tempo mark and edge signs, is drawn with layer 0 only, so that it does not appear once
// per layer.
void EditWindowDrawing::DrawLayer(const StaffFrame& frame, Measure& measure, int layer)
{
    CVelmaroView& v = m_view;
    const int s = frame.staff;
    const int m = measure.index;
    m_section.SelectStaff(s);
    m_section.SelectLayer(layer);
    CBar* bar = m_section.SelectBar(m);
    if (!bar)
        return;
    LayerPass pass;
    pass.layer = layer;
    pass.bar = bar;
    // A first measure or staff of -1 means no selection; otherwise both ends of the range belong
    // to it.
    const MeasureSelection& selection = v.MeasureSelection;
    // The picture shows no selection and no layer highlighting.
    const bool selected = !IsPicture() && selection.FirstMeasure != -1 && selection.FirstStaff != -1
                          && m >= selection.FirstMeasure && m <= selection.LastMeasure && s >= selection.FirstStaff
                          && s <= selection.LastStaff;
    pass.current = layer == frame.currentLayer;
    pass.colour =
        MeasureDrawingRules::LayerColour(m_colours, selected, pass.current, !IsPicture() && v.HighlightLayer != 0);
    m_dc.SetTextColor(pass.colour);
    // Accidentals apply within one measure of one layer, so none may carry over from the layer
    // drawn before.
    m_accidentals.Clear();
    // Above 0 only when the window begins inside this measure. The opening bar line, the opening
    // signs and the meter's room are then left out.
    pass.firstColumnOfLine = measure.first ? Line().FirstColumn[size_t(s)] : 0;

    // The line's tables count from its first measure. The picture may show measures before that
    // one, which gives a negative index that must not be stored.
    const int i = m - Line().FirstMeasure;
    const bool recorded = i >= 0;
    if (layer == 0 && pass.firstColumnOfLine == 0 && InRange(measure.x)) {
        if (recorded)
            Line().BarLineX[size_t(i)] = measure.x;
        DrawOpeningBarLine(frame, measure, *bar);
    }
    if (layer == 0) {
        DrawBarNumber(frame, measure, *bar, pass.colour);
        DrawTempoMark(frame, measure, *bar);
    }
    const int keyX = DrawClefAndKey(frame, measure, pass);
    pass.contentX = ContentX(measure, *bar, keyX, pass.firstColumnOfLine);
    if (recorded)
        Line().MeasureStartX[size_t(i)] = pass.contentX;
    // The width is that of the widest staff, not of this bar, so bars with fewer columns close at
    // the same distance from their content.
    measure.closingX = pass.contentX + int(measure.width);
    pass.firstColumnX = pass.contentX + int(bar->GetStartSpace(float(m_tabPitch)));

    const int firstDrawn = FirstColumnDrawn(*bar, measure);
    if (measure.first && !IsPicture())
        DrawSpansFromLeft(frame, measure, pass, firstDrawn);
    pass.stemMode = LayerStemModes::InBar(m_section, s, layer, m);

    const bool framed = m_footnoteFrame && m_footnoteFrame->bar == bar;
    const bool marks =
        bar->TestBarFlags(kOpeningMarks) || bar->Texts().size() > 0 || bar->Footnotes().size() > 0 || framed;
    if (marks && layer == 0)
        DrawOpeningMarks(frame, measure, pass, keyX);
    // Must come before the columns, so that the signs they hold back are filed under this measure
    // and layer.
    m_heldSigns.Begin(m, layer);
    measure.columnsReached = DrawColumns(frame, measure, pass, firstDrawn);
    // A bar without columns has no last column to carry its closing signs, so they are placed at
    // the measure's end.
    if (bar->GetColumnCount() == 0 && bar->TestBarFlags(kClosingMarks) && layer == 0 && InRange(measure.closingX))
        DrawEdge(frame, measure, *bar, measure.closingX, 0, kClosingMarks, pass.colour);
    // The section ends with a bar line also where its last bar has no closing line of its own.
    if (layer == 0 && m == m_section.GetLastBarIndex() && !measure.lineEnded && InRange(measure.closingX)
        && MeasureDrawingRules::ClosesWithPlainBarLine(m_section, *bar))
        DrawClosingBarLine(frame, measure.closingX);
}

// Shared by DrawLayer and MeasuresEndX, so that the drawn measures and the computed end agree.
// With keyX at 100, e1 at 9 and a key unit of -20, a meter adds 50 and the content begins at 159.
int EditWindowDrawing::ContentX(const Measure& measure, const CBar& bar, int keyX, int firstColumnOfLine) const
{
    int x = keyX + measure.e1 + measure.e2 + measure.e3;
    if (bar.TestBarFlags(BarFlags::MeterMask) && firstColumnOfLine == 0)
        x += int(kMeterRoom * m_keyUnit);
    return x;
}

// Needed because DrawStaves draws the staff lines before the measures. No value means that the
// measures reach the window's right edge. The stop test, the clef plan and the widths must stay
// the same as in DrawMeasures and DrawLayer, or the lines end beside the last bar line.
std::optional<int> EditWindowDrawing::MeasuresEndX(const StaffFrame& frame, std::optional<int> lastMeasure) const
{
    const int last = lastMeasure.value_or(m_section.GetLastBarIndex());
    // The walk of DrawMeasures without drawing: the closing x of the current layer, drawn last.
    int x = m_windowLeft;
    for (int m = std::max(Line().FirstMeasure, 0); m <= last; ++m) {
        if (m >= 1 && x >= m_windowRight - m_unit)
            return std::nullopt;
        const Measure measure = *MeasureAt(m, x);
        const int firstColumnOfLine = measure.first ? Line().FirstColumn[size_t(frame.staff)] : 0;
        const MeasureMarks::ClefAndKey plan =
            MeasureMarks::PlanClefAndKey(m_section, MarkPlace(frame, measure), frame.currentLayer,
                                         m_windowLeft + measure.e3, measure.x + measure.e3, frame.pitch);
        const CBar& bar = m_section.BarAt(frame.staff, frame.currentLayer, m);
        x = ContentX(measure, bar, measure.x + plan.room, firstColumnOfLine) + int(measure.width);
        // Ending exactly on the edge also counts as filling the window, even for the section's
        // last measure.
        if (x >= m_windowRight)
            return std::nullopt;
    }
    return x;
}

// Finds the first column whose left edge is not scrolled out. With a unit of 20, 50 skipped and
// columns one unit wide, the edges lie at 0, 20, 40 and 60, so column 3 is the first drawn. If
// none qualifies the column count is returned, which leaves nothing to draw.
int EditWindowDrawing::FirstColumnDrawn(const CBar& bar, const Measure& measure) const
{
    if (!measure.first || m_skipped <= 0)
        return 0;
    double left = 0;
    for (int col = 0; col <= bar.GetLastColumn(); ++col) {
        if (left * m_unit >= m_skipped)
            return col;
        left += bar.GetColumnWidth(col);
    }
    return bar.GetColumnCount();
}

// Gives the mark drawing its measurements. The x is the measure's own, without the repeat shifts,
// and the number and tempo marks replace firstOfLine with their own test.
MeasureMarks::Place EditWindowDrawing::MarkPlace(const StaffFrame& frame, const Measure& measure) const
{
    MeasureMarks::Place place;
    place.staff = frame.staff;
    place.measure = measure.index;
    place.tablature = frame.kind == StaffAttributes::Tablature;
    place.x = measure.x;
    place.top = frame.top;
    place.lines = frame.lines;
    place.pitch = frame.pitch;
    place.tabPitch = m_tabPitch;
    place.staffPitch = m_staffPitch;
    place.keyUnit = m_keyUnit;
    place.staffNotation = m_hasStaffNotation;
    place.firstOfLine = measure.first;
    place.letterRows = frame.letterRows;
    return place;
}

void EditWindowDrawing::DrawOpeningBarLine(const StaffFrame& frame, const Measure& measure, const CBar& bar)
{
    // At the start of a line the bar line runs on to the next visible staff even if the two are
    // not joined otherwise.
    std::optional<double> joinTo = JoinTo(frame, measure.first);
    Pen pen = Pen::Black();
    if (bar.TestBarFlags(BarFlags::NotCounted))
        pen = Pen::Simple(PenStyle::Solid, 0, m_hiddenColour);
    else if (frame.letterRows)
        pen = Pen::Simple(PenStyle::Solid, int(kGermanBarLinePen * m_tabPitch), m_colours.symbol);
    // The picture draws no full opening bar line for a bar the numbering does not count (the short
    // and the dashed ones it draws).
    const quint16 opening = bar.TestBarFlags(BarFlags::OpeningBarLineMask);
    // The kind of line is a value held in several bits, so it is compared whole and not bit by
    // bit.
    if (IsPicture() && bar.TestBarFlags(BarFlags::NotCounted) && opening != BarFlags::OpeningBarLineMask
        && opening != BarFlags::DashedBarLine)
        return;
    MeasureMarks::DrawOpeningBarLine(m_dc, bar, MarkPlace(frame, measure), m_germanShift + frame.lettersShift, joinTo,
                                     pen);
}

// The distance from the staff's top to the end of a joined bar line, or no value if the line ends
// with its staff. The lowest staff has no next one and so gives no value, even at a line's start.
std::optional<double> EditWindowDrawing::JoinTo(const StaffFrame& frame, bool lineStart) const
{
    const StaffFrame* next = NextVisible(frame);
    const bool joined = next && (lineStart || (frame.joined && (!m_section.brokenBarLines || m_groups.lastIsBrace)));
    if (!joined)
        return std::nullopt;
    return frame.lines * frame.pitch + kHalf * frame.pitch + frame.gap
           + (next->kind == StaffAttributes::Tablature ? kRhythmRoomPitches * m_tabPitch : 0);
}

void EditWindowDrawing::DrawClosingBarLine(const StaffFrame& frame, int x)
{
    const std::optional<double> joinTo = JoinTo(frame, false);
    const int shift = m_germanShift + frame.lettersShift;
    const ScopedPen pen(m_dc, Pen::Black());
    m_dc.MoveTo(x, frame.top + shift);
    // Three ends are possible: the next staff, the reach of the German letter rows, or the bottom
    // line. Five lines have four spaces between them, hence lines - 1.
    m_dc.LineTo(x, joinTo             ? frame.top + int(*joinTo)
                   : frame.letterRows ? frame.top + GermanTabLayout::BarLineReach(frame.pitch)
                                      : frame.top + (frame.lines - 1) * frame.pitch + shift);
}

void EditWindowDrawing::DrawBarNumber(const StaffFrame& frame, const Measure& measure, const CBar& bar,
                                      ColorRef colour)
{
    CVelmaroView& v = m_view;
    const int d = bar.barNumber;
    // The left edge is recognised by the bar's own number, not by its index, unlike measure.first.
    const bool atLeftEdge = d == Line().FirstMeasure;
    if (!MeasureDrawingRules::StaffCarriesBarNumbers(m_section, frame.staff, m_firstVisibleStaff)
        || !MeasureDrawingRules::IsBarNumbered(m_section, d, atLeftEdge))
        return;
    // Made at the first number drawn and then kept for the others. The size follows the zoom: a
    // bar font of 10 against a tablature size of 20 gets half the edit font's height.
    if (!m_barNumberFont)
        m_barNumberFont = Font(FontDescription(m_doc.barFont, MulDiv(v.EditFont.height, m_doc.barFont.size, m_tabSize)));
    // The colour passed in is that of layer 0. While another layer is highlighted the number takes
    // the symbol colour instead.
    const bool symbol = v.HighlightLayer && frame.currentLayer != 0;
    MeasureMarks::Place place = MarkPlace(frame, measure);
    // The picture has no window edge to keep a line's first number inside.
    place.firstOfLine = atLeftEdge && !IsPicture();
    MeasureMarks::DrawBarNumber(m_dc, m_section, bar, place, *m_barNumberFont, symbol ? m_colours.symbol : colour);
}

void EditWindowDrawing::DrawTempoMark(const StaffFrame& frame, const Measure& measure, const CBar& bar)
{
    MeasureMarks::Place place = MarkPlace(frame, measure);
    place.firstOfLine = bar.barNumber == Line().FirstMeasure;
    MeasureMarks::DrawTempoMark(m_dc, m_section, bar, place, m_params, FontDescription(m_doc.barFont, 0),
                                m_view.EditFontHeight, m_groups.lastIsBrace, m_firstVisibleStaff);
}

// Leaves the clef and key in the pass for the later steps, draws them if the plan holds a call,
// and returns the x behind them. The room counts even where nothing is drawn.
int EditWindowDrawing::DrawClefAndKey(const StaffFrame& frame, const Measure& measure, LayerPass& pass)
{
    const MeasureMarks::ClefAndKey plan =
        MeasureMarks::PlanClefAndKey(m_section, MarkPlace(frame, measure), pass.layer, m_windowLeft + measure.e3,
                                     measure.x + measure.e3, frame.pitch);
    pass.clef = plan.clef;
    pass.key = plan.key;
    if (plan.call) {
        ClefKeyCall call = *plan.call;
        call.musicFontHeight = m_view.EditFont.height;
        // A copy, so that the key unit put in place of the tablature pitch does not reach the
        // other signs of the staff.
        BarDrawParams params = m_staffParams;
        params.tabPitch = m_keyUnit;
        const bool dimmed = pass.colour == m_colours.dimmed;
        const ScopedTextColor colour(m_dc, dimmed ? m_colours.symbol : pass.colour);
        pass.bar->DrawClefAndKey(m_dc, params, call);
    }
    return measure.x + plan.room;
}

// Draws the slurs and other spans that begin left of the first drawn column and may run into the
// window. It walks back from the nearest column and finds each start by adding up widths.
void EditWindowDrawing::DrawSpansFromLeft(const StaffFrame& frame, const Measure& measure, const LayerPass& pass,
                                          int firstDrawn)
{
    const int m = measure.index;
    // The window starts inside the bar: its own columns left of the window; else the bar before.
    const bool inside = firstDrawn > 0;
    if (!inside && m == 0)
        return;
    CBar* bar = inside ? pass.bar : m_section.SelectBar(m - 1);
    if (!bar)
        return;
    SpanDrawOptions options;
    options.plainContinuation = true;
    options.fatSlurs = m_section.Staff(frame.staff).attributes & StaffAttributes::FatterSlurs;
    // Spans start and end at chords set beside another layer's where they stand.
    options.columnShift = frame.kind == StaffAttributes::Tablature
                              ? [](int, int) { return 0; }
                              : LayerSeconds::ColumnShifts(m_section, frame.staff, pass.layer, inside ? m : m - 1,
                                                           pass.clef, m_headWidth, m_staffPitch);
    // Moves the clip from the window's left edge to one unit before the first column, so that the
    // spans do not run through the clef and key.
    const int shift = pass.firstColumnX - m_unit - m_windowLeft;
    m_dc.OffsetClipRgn(shift, 0);
    const int last = inside ? std::min(firstDrawn, bar->GetColumnCount()) - 1 : bar->GetLastColumn();
    // The bar before lies a further unit away. With widths of 1 and 2, the two columns start 3 and
    // 2 units back inside the bar, but 4 and 3 units back from the next one.
    double widths = inside ? 0 : 1;
    for (int col = last; col >= 0; --col) {
        // Added before the placeholder test, because a skipped column still takes up its room.
        widths += bar->GetColumnWidth(col);
        if (bar->GetNoteFlags(col, 0) & NoteFlags::Placeholder)
            continue;
        // DrawSpans is not told the column; it has to be set on the bar first.
        bar->SetCurrentColumn(col);
        bar->DrawSpans(m_dc, m_staffParams, pass.firstColumnX - int(m_unit * widths) + options.columnShift(0, col),
                       frame.top, options, &m_section);
    }
    // The clip and the selected bar are put back, since the rest of the layer is drawn with both.
    m_dc.OffsetClipRgn(-shift, 0);
    m_section.SelectBar(m);
}

void EditWindowDrawing::DrawOpeningMarks(const StaffFrame& frame, const Measure& measure, const LayerPass& pass,
                                         int keyX)
{
    const CVelmaroView& v = m_view;
    const CBar& bar = *pass.bar;
    const bool dimmed = pass.colour == m_colours.dimmed;
    const ScopedTextColor colour(m_dc, dimmed ? m_colours.symbol : pass.colour);
    // The opening signs are placed back from where the columns begin (the meter in the room
    // before them), as the bar's edge drawing expects.
    if (pass.firstColumnOfLine == 0 && InRange(keyX))
        DrawEdge(frame, measure, bar, pass.firstColumnX, 0, kOpeningMarks, pass.colour);
    // Texts and footnote marks reach beyond their measure: they are drawn whatever part of the
    // window is painted, and the clip keeps what lies outside it, so that a repaint of the next
    // measure does not cut them (and the marks keep their numbers in the whole line).
    const BarTextScale scale = ViewMetrics::EditTextScale(m_baseUnit, m_section.minimumSpacing, v.EditFontHeight, m_tabSize);
    const LogFont composer = FontDescription(m_doc.composerFont, m_doc.composerFont.height);
    if (bar.Texts().size() > 0) {
        // The function refers to this call's own variables while m_textLine lives on, so it is
        // cleared again right after the texts are drawn.
        m_textLine.height = [&](const BarText& text) {
            return StaffRoom::TextHeight(m_section, frame.staff, measure.index, text, m_doc.tablatureFont.size,
                                         m_doc.notationFontSize);
        };
        bar.DrawTexts(m_dc, m_staffParams, pass.contentX, frame.top, scale, composer, &m_textLine);
        m_textLine.height = nullptr;
    }
    const bool framed = m_footnoteFrame && m_footnoteFrame->bar == &bar;
    if (bar.Footnotes().size() > 0 || framed) {
        FootnoteMarkCall call;
        call.x = keyX;
        call.y = frame.top;
        call.scale = {scale.x, scale.font, 1.0f};
        call.letters = m_doc.editorialLetters != 0;
        call.notesFontSize = MulDiv(m_doc.notesFontSize, v.EditFontHeight, m_tabSize);
        call.defaultFont = composer;
        bar.DrawFootnoteMarks(m_dc, call, m_footnoteNumber, nullptr, nullptr);
        // Keeps the exact placement of the marks, so that the footnote's frame can be matched to
        // them.
        if (framed)
            m_footnoteFrame->call = call;
    }
}

// Serves both edges of a bar: x and the column say where, the mask says which signs. xOpen stays
// the measure's left edge, as x may already lie behind the clef and key.
void EditWindowDrawing::DrawEdge(const StaffFrame& frame, const Measure& measure, const CBar& bar, int x, int column,
                                 quint16 mask, ColorRef colour)
{
    BarEdgeCall call;
    call.x = x;
    call.y = frame.top;
    call.column = column;
    call.barLineLength = BarLineLength(frame);
    call.tabFont = m_view.EditFont;
    call.xOpen = measure.x;
    call.endingsHeight = m_section.endingsLineHeight;
    call.xCorrection1 = measure.e1;
    call.xCorrection2 = measure.e2;
    call.mask = mask;
    // Signs of a dimmed layer take the symbol colour, as the clef and key do, because they belong
    // to the whole measure.
    const ScopedTextColor textColour(m_dc, colour == m_colours.dimmed ? m_colours.symbol : colour);
    bar.DrawMeterAndBarLine(m_dc, m_staffParams, call);
}
