// The columns of one layer of a measure of the edit window: each through the bar's tablature or
// staff-notation drawing, with the accidentals in force across the staff's layers, the beamed
// group that began left of the window, the lyrics editor over the caret's syllable and the spans
// that start at the column.
#include "view/drawing/EditWindowDrawing.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "render/bar-signs/BarEdgeDrawing.h"
#include "render/layout/ContinuoFont.h"
#include "render/staff-notation/LayerAccidentals.h"
#include "render/staff-notation/LayerRests.h"
#include "render/staff-notation/LayerSeconds.h"
#include "render/layout/LyricsFont.h"
#include "render/bar-signs/SpanDrawOptions.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffDrawState.h"
#include "render/staff-notation/TiedNotes.h"
#include "view/CVelmaroView.h"
#include "view/drawing/ViewMetrics.h"

#include <algorithm>

namespace {
// The bar marks after which an empty bar still shows its whole-bar rest at the section's end.
constexpr quint16 kRestClosingMarks = 0x580;
} // namespace

// Starts from the common parameters for each staff, so nothing set for a notation staff stays
// behind for a tablature one. The held signs are emptied for the same reason, and the parameters
// point to them just for staff notation.
void EditWindowDrawing::SetStaffParams(const StaffFrame& frame)
{
    m_staffParams = m_params;
    m_staffParams.linePitch = frame.pitch;
    m_staffParams.staffLineVariant = m_section.GetStaffOption(frame.staff);
    m_heldSigns.Clear();
    if (frame.kind == StaffAttributes::StaffNotation) {
        m_staffParams.musicFont = m_staffFont;
        m_staffParams.tabFontHeight = m_staffFont.Description().height;
        m_staffParams.heldSigns = &m_heldSigns;
    }
}

// Keeps one font, remembered by staff and measure, so the columns of a bar share it. A call for
// another staff or measure replaces it, so a reference from an earlier call shouldn't be kept
// across one.
Font& EditWindowDrawing::ColumnTextFont(const StaffFrame& frame, int measure)
{
    if (m_columnTextFont && m_columnTextFontStaff == frame.staff && m_columnTextFontMeasure == measure)
        return *m_columnTextFont;
    const CVelmaroView& v = m_view;
    // The upper bits of the type mark a staff with continuo, the same test that sets the continuo
    // argument in StaffArgs.
    if (m_section.Staff(frame.staff).type >> 4) {
        const int size = MulDiv(int(kContinuoFontScale * m_tabSize), v.EditFontHeight, m_tabSize);
        m_columnTextFont = Font(ContinuoFontDescription(ViewMetrics::FontHeight(size)));
    } else {
        m_columnTextFont = Font(LyricsFontAtEditZoom(m_doc, v.EditFontHeight));
    }
    m_columnTextFontStaff = frame.staff;
    m_columnTextFontMeasure = measure;
    return *m_columnTextFont;
}

// Walks one layer's columns from the first drawn to the window's right edge and returns the x
// reached. Two measures run side by side: x in drawing units and position in the bar's own widths.
int EditWindowDrawing::DrawColumns(const StaffFrame& frame, Measure& measure, LayerPass& pass, int firstDrawn)
{
    CVelmaroView& v = m_view;
    CBar& bar = *pass.bar;
    const int last = bar.GetLastColumn();
    const bool staffNotation = frame.kind == StaffAttributes::StaffNotation;
    StaffDrawState state;
    // A new layer has shown no beam start yet, so a group already under way at its first drawn
    // column can be recognised.
    m_groupSeen = false;
    int x = pass.firstColumnX;
    float position = 0;
    // The skipped columns count for the position but not for x, which already starts at the first
    // drawn column. Widths 1, 0.5 and 0.5 with firstDrawn 2 give position 1.5.
    for (int col = 0; col < firstDrawn && col <= last; ++col)
        position += bar.GetColumnWidth(col);
    for (int col = firstDrawn; col <= last; ++col) {
        // The bar's drawing calls below take no column number; the tablature one depends on the
        // current column set here.
        bar.SetCurrentColumn(col);
        // Done even for a column outside the window, since its accidentals stay in force for the
        // columns after it. Column 0 has nothing before it in the bar.
        if (staffNotation && col > 0)
            EnterAccidentalsBefore(frame, measure.index, position);
        const bool inRange = InRange(x);
        // The closing edge belongs to the bar and not to a layer, so layer 0 alone draws it.
        if (col == last && bar.TestBarFlags(BarEdgeMask::End) && inRange && pass.layer == 0)
            DrawEdge(frame, measure, bar, measure.closingX, col, BarEdgeMask::End, pass.colour);
        if (inRange)
            DrawColumn(frame, measure, pass, state, col, x, col == firstDrawn && measure.first);
        const float width = bar.GetColumnWidth(col);
        position += width;
        // x drops the fraction at each column while position keeps it: three widths of 0.5 at a
        // unit of 25 move x by 36 and position by 1.5.
        x += int(width * m_unit);
        // Half a pitch past the right edge is still allowed. Beyond that the printed line ends
        // here: its last measure is noted, and its last column too when this is the current layer
        // of the caret's staff.
        if (x > m_windowRight + m_tabPitch / 2) {
            PageLine& line = Line();
            line.LastMeasure = measure.index;
            if (frame.staff == v.EditCaret.Staff && pass.current)
                line.LastColumn[size_t(frame.staff)] = col;
            measure.lineEnded = true;
            break;
        }
    }
    return x;
}

void EditWindowDrawing::DrawColumn(const StaffFrame& frame, const Measure& measure, const LayerPass& pass,
                                   StaffDrawState& state, int column, int x, bool firstInWindow)
{
    CVelmaroView& v = m_view;
    CBar& bar = *pass.bar;
    const quint32 rhythm = bar.GetNoteFlags(column, 0);
    // An inner or end beam flag with no start seen means the group began left of the window. Its
    // earlier columns are drawn once, and the flag then stops the group's later columns from
    // repeating that.
    if (rhythm & NoteFlags::BeamStart) {
        m_groupSeen = true;
    } else if ((rhythm & (NoteFlags::BeamInner | NoteFlags::BeamEnd)) && !m_groupSeen
               && !(rhythm & (NoteFlags::Rest | NoteFlags::Placeholder))) {
        DrawGroupFromLeft(frame, measure, pass, state, column, x, firstInWindow);
        m_groupSeen = true;
    }
    // The next group is judged afresh, or its missing start would go unnoticed.
    if (rhythm & NoteFlags::BeamEnd)
        m_groupSeen = false;

    int stemSide = 0;
    if (frame.kind == StaffAttributes::Tablature) {
        bar.DrawTabColumn(m_dc, m_staffParams, x, frame.top);
    } else {
        // A chord a second from an earlier layer's at its onset stands beside it, as on the page.
        x += LayerSeconds::Shift(m_section, frame.staff, pass.layer, measure.index, column, pass.clef, m_headWidth,
                                 m_staffPitch);
        // While the editor is open over this syllable the column leaves its own lyric out, so that
        // the text isn't shown twice; the rectangle it returns places the editor.
        const bool lyricsEditor = !IsPicture() && v.LyricsEditor && v.LyricsEditor->isVisible() && measure.index == v.EditCaret.Measure
                                  && column == v.EditCaret.Column && frame.staff == v.EditCaret.Staff
                                  && pass.layer == 0;
        const StaffColumnResult result =
            bar.DrawStaffColumn(m_dc, m_staffParams, StaffArgs(frame, measure, pass, column, x, !lyricsEditor), state,
                                x, frame.top);
        stemSide = result.stemUp ? 1 : 0;
        if (lyricsEditor)
            UpdateLyricsEditor(bar, result.lyricRect, ColumnTextFont(frame, measure.index));
    }
    // A placeholder column draws no spans.
    if (rhythm & NoteFlags::Placeholder)
        return;
    SpanDrawOptions options;
    // The spans' handles show in the window while the Note Attributes box arms a tool.
    if (v.NoteBox && pass.current && !IsPicture()) {
        switch (v.NoteBox->ArmedSpanKind()) {
        case SpanKind::Eraser: options.showStarts = true; break;
        case SpanKind::CurvatureTool:
            options.handles = v.MouseDrag.DraggedSpan != -1 ? SpanHandles::HitCurve : SpanHandles::Curves;
            break;
        case SpanKind::HandleTool: options.handles = SpanHandles::All; break;
        default: break;
        }
    }
    options.fatSlurs = m_section.Staff(frame.staff).attributes & StaffAttributes::FatterSlurs;
    options.stemSide = stemSide;
    // Spans get the sideways shifts of the layer's columns, so that their ends follow chords moved
    // away from a second.
    if (frame.kind != StaffAttributes::Tablature)
        options.columnShift = LayerSeconds::ColumnShifts(m_section, frame.staff, pass.layer, measure.index, pass.clef,
                                                         m_headWidth, m_staffPitch);
    bar.DrawSpans(m_dc, m_staffParams, x, frame.top, options, &m_section);
}

// Gathers what a notation column needs beyond the common parameters. DrawGroupFromLeft uses it as
// well, so columns left of the window get the same clef, key, accidentals and colour rules.
StaffColumnArgs EditWindowDrawing::StaffArgs(const StaffFrame& frame, const Measure& measure, const LayerPass& pass,
                                             int column, int x, bool drawLyrics)
{
    const CVelmaroView& v = m_view;
    const CBar& bar = *pass.bar;
    const PieceStaff& staff = m_section.Staff(frame.staff);
    StaffColumnArgs args;
    args.headWidth = m_headWidth;
    args.lyricDistance = v.LyricsDistance;
    args.notesReach = frame.notesReach;
    args.lyricFont = ColumnTextFont(frame, measure.index);
    args.clef = pass.clef;
    args.key = pass.key;
    args.accidentals = &m_accidentals;
    args.accidentalsBeside = AccidentalsBesideOf(m_section, frame.staff, pass.layer, measure.index, column, true);
    args.tiedSlots = TiedNotes::SlotsOf(m_section, frame.staff, pass.layer, measure.index, column, pass.clef);
    // The type holds two values: the lower four bits and the rest above them. Type 0x12 sets both
    // arguments, 0x10 just the continuo.
    args.textsAbove = (staff.type & 0xF) != 0;
    args.continuo = (staff.type >> 4) != 0;
    args.clipShiftFirst = !IsPicture() && measure.first && column == FirstColumnDrawn(bar, measure);
    args.clipShiftLast = !IsPicture() && column == bar.GetLastColumn() && x >= m_clipRight;
    args.colour = ColumnColour(frame, measure, pass, column);
    args.hiddenColour = m_hiddenColour;
    args.stemMode = pass.stemMode;
    args.restRoom = LayerRests::RoomOf(m_section, frame.staff, pass.layer, measure.index, column, pass.clef,
                                       LayerRests::EmSteps(m_staffFont.Description().height, m_staffPitch));
    args.drawMarks = pass.layer == 0;
    args.showHidden = !IsPicture() && v.HiddenNotes != 0;
    // A first bar that isn't counted is a pickup, so a lone rest in it is not turned into a
    // whole-bar rest.
    const bool pickup = measure.index == 0 && bar.TestBarFlags(BarFlags::NotCounted);
    const bool singleRest = bar.GetColumnCount() == 1 && (bar.GetNoteFlags(0, 0) & NoteFlags::Rest) && !pickup;
    // An empty last bar gets its rest just when it carries one of the closing marks; elsewhere
    // emptiness is enough.
    const bool emptyBar = measure.allEmpty
                          && (measure.index != m_section.GetLastBarIndex() || bar.TestBarFlags(kRestClosingMarks));
    args.wholeBarRest = singleRest || emptyBar;
    // Halfway between the column and the bar's closing edge, after taking off the start space: x
    // 100, closing edge 300 and space 20 give 190.
    args.wholeBarRestX = int(((x + measure.closingX) - bar.GetStartSpace(float(m_tabPitch))) * 0.5);
    args.drawLyrics = drawLyrics;
    return args;
}

ColorRef EditWindowDrawing::ColumnColour(const StaffFrame& frame, const Measure& measure, const LayerPass& pass,
                                         int column) const
{
    const CVelmaroView& v = m_view;
    const LayerExchangeMark& mark = v.LayerExchangeMark;
    // A mark layer of -1 means no exchange is marked. The mark concerns the caret's measure and
    // staff, so other columns, and pictures, keep the layer's colour.
    if (IsPicture() || mark.Layer == -1 || measure.index != v.EditCaret.Measure || frame.staff != v.EditCaret.Staff)
        return pass.colour;
    const MeasureDrawingRules::ExchangeRange range{mark.Layer, mark.FirstColumn, mark.LastColumn,
                                                   mark.OtherFirstColumn, mark.OtherLastColumn};
    return MeasureDrawingRules::ExchangeColumnColour(m_colours, range, pass.current, pass.layer, column,
                                                     v.HighlightLayer != 0);
}

// Draws the group's columns that lie before the first drawn one, through the same drawing state,
// so that the beam reaching into the window has its beginning.
void EditWindowDrawing::DrawGroupFromLeft(const StaffFrame& frame, const Measure& measure, const LayerPass& pass,
                                          StaffDrawState& state, int column, int x, bool firstInWindow)
{
    CBar& bar = *pass.bar;
    if (column == 0)
        return;
    // Stops at column 0 if no beam start is found.
    int start = column - 1;
    while (start > 0 && !(bar.GetNoteFlags(start, 0) & NoteFlags::BeamStart))
        --start;
    float widths = 0;
    for (int col = start; col < column; ++col)
        widths += bar.GetColumnWidth(col);
    // The clip region moves right to half a unit before the column, which hides the notes drawn
    // left of it. With x 200, unit 40 and window left 100 the shift is 80, and the same amount is
    // taken back at the end.
    const int shift = x - m_unit / 2 - m_windowLeft;
    if (firstInWindow)
        m_dc.OffsetClipRgn(shift, 0);
    // Steps back by the summed widths: 1 and 0.5 at a unit of 30 start the group 45 left of x.
    int cx = x - int(m_unit * widths);
    for (int col = start; col < column; ++col) {
        bar.SetCurrentColumn(col);
        if (frame.kind == StaffAttributes::Tablature)
            bar.DrawTabColumn(m_dc, m_staffParams, cx, frame.top);
        else
            bar.DrawStaffColumn(m_dc, m_staffParams, StaffArgs(frame, measure, pass, col, cx, true), state, cx,
                                frame.top);
        cx += int(bar.GetColumnWidth(col) * m_unit);
    }
    if (firstInWindow)
        m_dc.OffsetClipRgn(-shift, 0);
    // The loop has moved the bar's current column, and the caller goes on to draw this one.
    bar.SetCurrentColumn(column);
}

void EditWindowDrawing::EnterAccidentalsBefore(const StaffFrame& frame, int measure, float position)
{
    // The signs gather in the member that StaffArgs hands to the column drawing, so this has to
    // run before the column is drawn.
    EnterLayerAccidentals(m_accidentals, m_section, frame.staff, measure, position);
}

void EditWindowDrawing::UpdateLyricsEditor(const CBar& bar, const std::optional<DcRect>& lyric, const Font& font)
{
    // Without a lyric rectangle the editor stays where it is. The caller has checked that the bar
    // and column are the caret's, so the caret's column gives the right text.
    if (lyric)
        m_view.PlaceLyricsEditor(m_dc, *lyric, bar.GetColumnText(m_view.EditCaret.Column), font);
}
