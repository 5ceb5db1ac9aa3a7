// The columns of one layer of a measure on a staff's line: each through the bar's tablature or
// staff-notation drawing in its colour, with the accidentals in force across the staff's layers,
// the measure's texts and footnote marks, its closing signs, the spans that start at each column,
// and the spans carried over from the line before.
#include "pages/content/StaffLineDrawing.h"

#include "model/bars/BarFlags.h"
#include "model/bars/BarText.h"
#include "model/sections/LayerStemModes.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PageWalk.h"
#include "pages/engine/SectionLayout.h"
#include "pages/engine/SpacingUnit.h"
#include "render/DrawnElement.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "render/layout/ContinuoFont.h"
#include "render/layout/StaffRoom.h"
#include "render/staff-notation/LayerAccidentals.h"
#include "render/staff-notation/LayerRests.h"
#include "render/staff-notation/LayerSeconds.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"
#include "render/bar-signs/SpanDrawOptions.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffDrawState.h"
#include "render/staff-notation/TiedNotes.h"

#include <algorithm>
#include <cstdlib>

namespace {
// The bar marks after which an empty bar still shows its whole-bar rest at the section's end.
constexpr quint16 kRestClosingMarks = 0x580;
// Spans that reach a direct at the line's end reach this many tablature pitches further.
constexpr double kDirectRoom = 2.5;
} // namespace

// Selects the staff, layer and bar in the section and leaves them selected for the drawing that
// follows. The pass has no bar when the selection finds none, and DrawLayer then skips the layer.
StaffLineDrawing::LayerPass StaffLineDrawing::PassOf(const Measure& measure, int layer)
{
    LayerPass pass;
    pass.layer = layer;
    m_section.SelectStaff(m_staff.staff);
    m_section.SelectLayer(layer);
    pass.bar = m_section.SelectBar(measure.index);
    if (!pass.bar)
        return pass;
    const PieceStaff& staff = m_section.Staff(m_staff.staff);
    // The stored current layer may lie beyond the staff's layers: 3 on a staff whose last layer is
    // 1 counts as 1.
    pass.current = layer == std::clamp(staff.currentLayer, 0, staff.lastLayer);
    if (m_screen) {
        const bool selected = m_screen->selection.Contains(m_call.sectionIndex, measure.index, m_staff.staff);
        pass.colour =
            MeasureDrawingRules::LayerColour(m_screen->colours, selected, pass.current, m_screen->highlightLayer);
    }
    const CBar& bar = *pass.bar;
    // A start position applies only to the line's first measure, and an end position of 0 means
    // the measure is not cut by the line's end.
    pass.firstColumn = measure.firstOfLine && measure.startPosition > 0 ? FirstColumnShown(bar, measure.startPosition) : 0;
    pass.lastColumn = measure.endPosition > 0 ? LastColumnShown(bar, measure.endPosition) : bar.GetLastColumn();
    pass.stemMode = LayerStemModes::InBar(m_section, m_staff.staff, layer, measure.index);
    return pass;
}

// Runs one layer of a measure in a fixed order: clef and key, the record for layer 0, spans
// carried from the line before, then the columns. The colour set here holds until the method
// returns.
void StaffLineDrawing::DrawLayer(Measure& measure, int layer)
{
    LayerPass pass = PassOf(measure, layer);
    if (!pass.bar)
        return;
    const ScopedElement place(m_dc, {.layer = layer});
    std::optional<ScopedTextColor> colour;
    if (m_drawn)
        colour.emplace(m_dc, pass.colour);
    // Comes before the spans and columns, which read the pass's clef; PassOf does not set it.
    DrawClefAndKey(measure, pass);
    if (layer == 0)
        Record(measure, pass);
    if (measure.firstOfLine)
        DrawCarriedSpans(pass, measure.index, pass.firstColumn, measure.columnsX);
    // Each layer starts its measure with no accidentals in force; DrawColumns enters them again as
    // it moves along.
    m_accidentals.Clear();
    const CBar& bar = *pass.bar;
    if (bar.GetColumnCount() > 0) {
        DrawColumns(measure, pass, pass.firstColumn, pass.lastColumn, measure.columnsX);
    } else if (layer == 0 && m_drawn && HasClosingBar(measure, bar)) {
        // A bar without columns never enters DrawColumns, which otherwise draws the closing signs,
        // so layer 0 draws them here.
        DrawClosingBar(measure, pass, 0, measure.end);
    }
}

// Steps through the shown columns from x and returns the x after the last one. It runs on undrawn
// passes too, because footnotes and span carries must come out the same there; only the drawing
// itself depends on m_drawn.
int StaffLineDrawing::DrawColumns(const Measure& measure, LayerPass& pass, int first, int last, int x)
{
    CBar& bar = *pass.bar;
    StaffDrawState state;
    m_heldSigns.Begin(measure.index, pass.layer);
    float position = 0;
    // The onset in unstretched steps, counting columns left on the line before: with widths 8, 8
    // and 4 and first at 2, it starts at 16.
    for (int c = 0; c < first && c <= bar.GetLastColumn(); ++c)
        position += bar.GetColumnWidth(c);
    // The last measure of a line that continues in the section gets no closing signs here, unless
    // m_finalBarLine is set.
    const bool lineGoesOn = measure.lastOfLine && measure.index != m_lastBar && !m_finalBarLine;
    for (int c = first; c <= last && c <= bar.GetLastColumn(); ++c) {
        const ScopedElement place(m_dc, {.column = c});
        bar.SetCurrentColumn(c);
        if (!m_tablature && c > 0)
            EnterLayerAccidentals(m_accidentals, m_section, m_staff.staff, measure.index, position);
        // Start signs, texts and footnotes belong to column 0 of layer 0, so they come once per
        // measure, and a measure continued from the line before does not repeat them.
        if (c == 0 && pass.layer == 0) {
            if (m_drawn && bar.TestBarFlags(BarEdgeMask::Start))
                DrawEdge(measure, bar, x, 0, BarEdgeMask::Start);
            if (m_drawn && bar.Texts().size() > 0) {
                const float scale = float(m_stretch / SectionSpacingUnit());
                m_textLine.height = [&](const BarText& text) {
                    return StaffRoom::TextHeight(m_section, m_staff.staff, measure.index, text,
                                                 m_doc.tablatureFont.size, m_doc.notationFontSize);
                };
                bar.DrawTexts(m_dc, m_params, measure.startX, m_top, {scale, 1.0f, 1.0f},
                              FontDescription(m_doc.composerFont, 0), &m_textLine);
                // The lambda refers to this call's measure and must not outlive it in the shared
                // m_textLine.
                m_textLine.height = nullptr;
            }
            ListFootnotes(bar, measure.left + measure.clefKeyRoom);
        }
        const float width = bar.GetColumnWidth(c);
        // Each width is cut to a whole unit by itself: two columns of 3 steps at a stretch of 1.5
        // advance 4 each, 8 in all and not 9. DrawCarriedSpans cuts the same way, so that its
        // distances agree with these.
        const int next = x + int(width * m_stretch);
        // Drawn with the last column, and only if the measure is not cut by the line's end.
        if (c == bar.GetLastColumn() && pass.layer == 0 && m_drawn && measure.endPosition == 0
            && HasClosingBar(measure, bar) && !lineGoesOn)
            DrawClosingBar(measure, pass, c, m_singleBar ? next : measure.end);
        int stemSide = 0;
        // A chord a second from an earlier layer's at its onset stands beside it on a drawn page.
        const int drawnX = m_drawn && !m_tablature ? x + ColumnShifts(pass, measure.index)(0, c) : x;
        if (m_drawn)
            DrawColumn(measure, pass, state, c, drawnX);
        // DrawColumn has just updated stemUp for this column, so the spans are handled after it.
        if (!m_tablature && state.stemUp)
            stemSide = 1;
        SpansAt(measure, pass, c, drawnX, stemSide);
        position += width;
        x = next;
    }
    return x;
}

void StaffLineDrawing::DrawColumn(const Measure& measure, const LayerPass& pass, StaffDrawState& state, int column,
                                  int x)
{
    CBar& bar = *pass.bar;
    if (m_tablature) {
        bar.DrawTabColumn(m_dc, m_params, x, m_top);
        return;
    }
    StaffColumnArgs args = StaffArgs(measure, pass, column, x);
    // True for the one syllable the open lyrics editor covers. That syllable is left undrawn, and
    // its rectangle and font go to the view instead, to place the editor.
    const bool editor = m_screen && m_screen->lyricsEditorOpen && pass.layer == 0
                        && m_screen->caret.section == m_call.sectionIndex && m_screen->caret.staff == m_staff.staff
                        && m_screen->caret.measure == measure.index && m_screen->caret.column == column;
    args.drawLyrics = !editor;
    const StaffColumnResult result = bar.DrawStaffColumn(m_dc, m_params, args, state, x, m_top);
    state.stemUp = result.stemUp;
    if (editor) {
        m_output.lyricRect = result.lyricRect;
        m_output.lyricFont = args.lyricFont;
    }
}

StaffColumnArgs StaffLineDrawing::StaffArgs(const Measure& measure, const LayerPass& pass, int column, int x)
{
    const CBar& bar = *pass.bar;
    const PieceStaff& staff = m_section.Staff(m_staff.staff);
    StaffColumnArgs args;
    args.headWidth = NoteHeadWidth(m_fonts->staff, m_section.mensStyle);
    args.lyricDistance = int(m_doc.gapStaffToLyrics * m_t / TablaturePitchTenths(m_tabPoints));
    const double emSteps = LayerRests::EmSteps(m_fonts->staff.Description().height, m_q);
    // Worked out once from all the line's measures and kept, so that every column of the staff's
    // line gets the same reach.
    if (!m_notesReach)
        m_notesReach = StaffRoom::NotesStepReach(m_section, m_staff.staff, m_call.line.firstMeasure,
                                                 m_call.line.LastMeasure(), emSteps,
                                                 StaffRoom::StepsPerWidth(m_stretch, m_q));
    args.notesReach = m_notesReach;
    args.lyricFont = ColumnTextFont();
    args.clef = pass.clef;
    args.key = pass.key;
    args.accidentals = &m_accidentals;
    args.accidentalsBeside = AccidentalsBesideOf(m_section, m_staff.staff, pass.layer, measure.index, column, true);
    args.tiedSlots = TiedNotes::SlotsOf(m_section, m_staff.staff, pass.layer, measure.index, column, pass.clef);
    // The staff type packs two settings: the low four bits ask for texts above, and the bits over
    // them for continuo. A type of 0x10 is continuo without texts above.
    args.textsAbove = (staff.type & 0xF) != 0;
    args.continuo = (staff.type >> 4) != 0;
    args.clipShiftFirst = measure.firstOfLine && column == pass.firstColumn;
    args.clipShiftLast = column == bar.GetLastColumn() && x >= m_right;
    args.colour = ColumnColour(measure, pass, column);
    args.hiddenColour = m_screen ? m_screen->hidden : kBlack;
    args.stemMode = pass.stemMode;
    args.restRoom = LayerRests::RoomOf(m_section, m_staff.staff, pass.layer, measure.index, column, pass.clef, emSteps);
    // Marks are drawn with layer 0 only, or each further layer would draw them again.
    args.drawMarks = pass.layer == 0;
    args.showHidden = m_screen && m_screen->showHiddenNotes;
    // A lone rest in an uncounted first bar keeps its own value instead of becoming a whole-bar
    // rest.
    const bool pickup = measure.index == 0 && bar.TestBarFlags(BarFlags::NotCounted);
    const bool singleRest = bar.GetColumnCount() == 1 && (bar.GetNoteFlags(0, 0) & NoteFlags::Rest) && !pickup;
    // The section's last bar, when empty, shows a rest only if it carries one of the closing
    // marks.
    const bool emptyBar = measure.allEmpty && (measure.index != m_lastBar || bar.TestBarFlags(kRestClosingMarks));
    args.wholeBarRest = singleRest || emptyBar;
    // Halfway between the column and the measure's end, moved left by half the start space: x 100,
    // end 500 and start space 40 give 280.
    args.wholeBarRestX = int(((x + measure.end) - measure.startSpace) * 0.5);
    return args;
}

// The exchange colours apply only in the caret's own measure and staff while an exchange is
// prepared; elsewhere the layer's colour stands.
ColorRef StaffLineDrawing::ColumnColour(const Measure& measure, const LayerPass& pass, int column) const
{
    if (!m_screen || m_screen->exchange.layer == -1 || m_screen->caret.section != m_call.sectionIndex
        || m_screen->caret.measure != measure.index || m_screen->caret.staff != m_staff.staff)
        return pass.colour;
    return MeasureDrawingRules::ExchangeColumnColour(m_screen->colours, m_screen->exchange, pass.current, pass.layer,
                                                     column, m_screen->highlightLayer);
}

const Font& StaffLineDrawing::ColumnTextFont()
{
    // Made at the first column that needs it and kept, as it depends only on this staff's type and
    // the document.
    if (!m_columnTextFont) {
        if (m_section.Staff(m_staff.staff).type >> 4)
            m_columnTextFont = Font(ContinuoFontDescription(PageUnits::FontHeight(int(kContinuoFontScale * m_tabPoints))));
        else
            m_columnTextFont = Font(LyricsFontAtPrintSize(m_doc));
    }
    return *m_columnTextFont;
}

double StaffLineDrawing::SectionSpacingUnit() const
{
    // At least 1, because callers divide the stretch by it: a stretch of 12 over a unit of 10
    // scales texts and marks by 1.2.
    return std::max(m_walk.Engine().PrintSpacingUnit(m_call.sectionIndex), 1);
}

void StaffLineDrawing::ListFootnotes(const CBar& bar, int x)
{
    if (bar.Footnotes().size() == 0)
        return;
    // Every pass lists the notes and counts their marks; the drawn page draws the marks too.
    FootnoteMarkCall call;
    call.x = x;
    call.y = m_top;
    call.right = m_right;
    call.scale = {float(m_stretch / SectionSpacingUnit()), 1.0f, 1.0f};
    call.drawMarks = m_drawn;
    call.listMode = FootnoteListMode::Append;
    call.letters = m_doc.editorialLetters != 0;
    call.notesFontSize = m_doc.notesFontSize;
    call.defaultFont = FontDescription(m_doc.composerFont, 0);
    call.layoutOnly = !m_drawn;
    // The note number and list belong to the walk, so numbering runs on from bar to bar.
    bar.DrawFootnoteMarks(m_dc, call, m_walk.NoteNumber(), nullptr, &m_walk.Notes());
}

// Draws or measures the spans starting at a column and notes in the layer's carry whether they run
// on to the next line, where DrawCarriedSpans picks them up.
void StaffLineDrawing::SpansAt(const Measure& measure, const LayerPass& pass, int column, int x, int stemSide)
{
    CBar& bar = *pass.bar;
    // A placeholder column starts no spans, except as the only column of its bar.
    if (bar.GetSpanCount() == 0 || (bar.GetColumnCount() > 1 && (bar.GetNoteFlags(column, 0) & NoteFlags::Placeholder)))
        return;
    SpanDrawOptions options;
    options.fatSlurs = m_section.Staff(m_staff.staff).attributes & StaffAttributes::FatterSlurs;
    options.stemSide = stemSide;
    // Away from the drawn page the spans are only measured, so that every pass carries the same.
    options.draw = m_drawn;
    options.systemRight = m_right;
    if (m_drawn)
        options.columnShift = ColumnShifts(pass, measure.index);
    int reach = bar.DrawSpans(m_dc, m_params, x, m_top, options, &m_section);
    // The pitch is negative, hence the minus: a pitch of -20 adds 50 to the reach.
    if (reach > 0 && m_section.directSign && m_staffNotation)
        reach += int(kDirectRoom * -m_t);
    int& carry = (*m_call.spanCarry)[size_t(pass.layer)];
    // Only the earliest bar is kept, since the next line walks forward from it. A reach within one
    // step of the edge counts: with the right at 5000 and a stretch of 12, 4988 is enough.
    if (carry == kNoSpanCarry && reach >= m_right - m_stretch)
        carry = measure.index;
}

// Redraws the spans of the bar where the carry began, placed as far left of x as that bar would
// lie if the line had not been broken. The clip hides whatever falls before this line.
void StaffLineDrawing::DrawCarriedSpans(const LayerPass& pass, int measure, int firstColumn, int x)
{
    int& carry = (*m_call.spanCarry)[size_t(pass.layer)];
    const int from = carry;
    // Cleared before any return, on undrawn passes too, so that this line's own spans can set it
    // again.
    carry = kNoSpanCarry;
    if (from == kNoSpanCarry || from > measure || !m_drawn)
        return;
    // How far the columns of the bar the spans start in lie before x, counted as the spans count
    // their way on into the later bars: column widths and start spaces.
    const int s = m_staff.staff;
    const int layer = pass.layer;
    const auto widths = [&](const CBar& bar, int first, int last) {
        int distance = 0;
        for (int c = first; c <= last; ++c)
            distance += int(bar.GetColumnWidth(c) * m_stretch);
        return distance;
    };
    const CBar& current = m_section.BarAt(s, layer, measure);
    // When the spans start in this same measure, broken across the lines, only its columns before
    // the break count.
    int distance = widths(current, 0, firstColumn - 1);
    int lastColumn = firstColumn - 1;
    // From bar 4 into bar 6, this adds the start spaces of 6 and 5 and the columns of 5. Bar 4's
    // start space is left out, as it lies before its columns.
    if (from < measure) {
        distance += int(current.GetStartSpace(float(m_t)));
        for (int b = measure - 1; b > from; --b) {
            const CBar& between = m_section.BarAt(s, layer, b);
            distance += widths(between, 0, between.GetLastColumn()) + int(between.GetStartSpace(float(m_t)));
        }
        lastColumn = m_section.BarAt(s, layer, from).GetLastColumn();
    }
    CBar* start = m_section.SelectBar(from);
    if (!start)
        return;
    SpanDrawOptions options;
    options.fatSlurs = m_section.Staff(s).attributes & StaffAttributes::FatterSlurs;
    options.plainContinuation = true;
    options.columnShift = ColumnShifts(pass, from);
    // Nothing of them is drawn left of the line's first column.
    options.systemLeft = x - int(m_stretch);
    options.systemRight = m_right;
    // Moves the clip's left edge right to systemLeft: with x 200 and a stretch of 12 that is 188,
    // so a clip starting at 0 moves by 188. A clip already further right stays.
    const int clipShift = std::max(options.systemLeft - m_dc.GetClipBox().left, 0);
    m_dc.OffsetClipRgn(clipShift, 0);
    for (int c = lastColumn; c >= 0; --c) {
        // Added before the placeholder test, since a skipped column still takes room. From a
        // distance of 100, columns 30 and 40 wide, taken last to first, start at x - 130 and x -
        // 170.
        distance += int(start->GetColumnWidth(c) * m_stretch);
        if (start->GetNoteFlags(c, 0) & NoteFlags::Placeholder)
            continue;
        const ScopedElement place(m_dc, {.measure = from, .column = c});
        start->SetCurrentColumn(c);
        start->DrawSpans(m_dc, m_params, x - distance + options.columnShift(0, c), m_top, options, &m_section);
    }
    // The clip and the selected bar are put back, because the columns of the current measure are
    // drawn next.
    m_dc.OffsetClipRgn(-clipShift, 0);
    m_section.SelectBar(measure);
}

// A chord a second from an earlier layer's at its onset stands beside it on a drawn page; its
// spans start and end there.
std::function<int(int, int)> StaffLineDrawing::ColumnShifts(const LayerPass& pass, int firstBar) const
{
    // Tablature has no such shifts, but callers invoke the function without testing it, so it gets
    // one that returns 0.
    if (m_tablature)
        return [](int, int) { return 0; };
    return LayerSeconds::ColumnShifts(m_section, m_staff.staff, pass.layer, firstBar, pass.clef,
                                      NoteHeadWidth(m_fonts->staff, m_section.mensStyle), m_q);
}
