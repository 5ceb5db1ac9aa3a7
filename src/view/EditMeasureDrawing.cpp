// The measures of one staff of the edit window, from the window's first measure to its right edge:
// each measure's width over all visible staves, its opening bar line, bar number, tempo mark, clef
// and key, the signs at its edges, its texts and footnote marks, and every layer of it in its
// colour, the current layer last.
#include "view/EditWindowDrawing.h"

#include "model/BarFlags.h"
#include "model/ClefStepTable.h"
#include "model/KeyCode.h"
#include "model/NoteFlags.h"
#include "model/Piece.h"
#include "model/StaffAttributes.h"
#include "model/TabFormat.h"
#include "model/VelmaroDoc.h"
#include "platform/MulDiv.h"
#include "render/BarEdgeDrawing.h"
#include "render/BarTextDrawing.h"
#include "render/LyricsFont.h"
#include "render/SpanDrawOptions.h"
#include "view/CVelmaroView.h"

#include <algorithm>

namespace {
constexpr int kStyle3 = 3;
// Shifts of the thick-thin opening and of a start repeat on the last staff, tablature pitches.
constexpr double kThickThinShift = -0.3;
// Pitches are negative here, since y grows upwards; a negative factor therefore gives a shift to
// the right or up. With a tablature pitch of -20 this one is 10 and the thick-thin one 6.
constexpr double kStartRepeatShift = -0.5;
// The bar line of the short form is one pitch long around the top line; the dashed form draws
// half-pitch strokes lowered by 0.35 tablature pitches.
constexpr double kHalf = 0.5;
constexpr double kDashDrop = 0.35;
constexpr quint16 kDashedOpening = 0x800;
constexpr double kGermanBarLinePen = -0.12;
// Bar numbers: above the staff, beside an ending's hook, in a box.
constexpr double kNumberRaise = 1.5;
constexpr double kNumberBesideEnding = 0.4;
constexpr double kNumberOverEnding = -1.8;
constexpr double kNumberBoxDrop = -1.0 / 3;
constexpr double kBoxMargin = 0.2;
constexpr double kBoxAboveBaseline = 0.8;
constexpr double kNumberLeftOfWindow = 0.6;
constexpr int kContinuingEnding = BarFlags::FirstEnding | BarFlags::SecondEnding;
// Tempo marks: a value-7 style sign and "= n", placed by the dimension unit k.
constexpr int kTempoStyle = 7;
constexpr int kTempoSignPoints = 700;
constexpr int kPointsPerInch = 72;
constexpr double kTempoNumberFont = 0.7;
constexpr double kTempoSignSize = 0.9;
constexpr double kTempoTabOnly = -0.2;
constexpr double kTempoFirstMeasureKeys = 4.3;
constexpr double kTempoSignRaise = 0.3;
constexpr double kTempoNumberRaise = -1.7;
constexpr double kTempoOverTablature = -2.5;
constexpr double kTempoTextLeft = -0.6;
constexpr double kTempoTextAfterDot = -0.4;
constexpr double kTempoClefRoom = -2.0;
// Clef, key and meter room, by the dimension unit k.
constexpr double kKeyWidthDivisor = 1.6;
constexpr double kKeyMargin = 0.5;
constexpr double kStyle3KeyExtra = 0.8;
constexpr double kFirstMeasureMeterRoom = 1.6;
constexpr double kFirstMeasureClefRoom = 2.0;
constexpr double kClefRoom = 2.5;
constexpr double kMeterRoom = -2.5;
// Tablature staves have the room of three pitches above them.
constexpr int kRhythmRoomPitches = 3;
// Positions of texts are stored in tenths of a millimetre, the minimum spacing in hundredths.
constexpr double kHundredthsPerTenth = 2.54;

constexpr quint16 kOpeningMarks = BarEdgeMask::Start;
constexpr quint16 kClosingMarks = BarEdgeMask::End;

bool IsClef(int clef) { return clef >= 1 && clef < int(ClefStepTable.size()); }
} // namespace

// Takes an x strictly inside the clip range, widened on both sides because signs reach beyond
// their x. With a unit of 30 and a tablature pitch of -20 the margin is 60.
bool EditWindowDrawing::InRange(int x) const
{
    if (IsPicture())
        return true;
    const int margin = 2 * std::max(m_unit, -m_tabPitch);
    return x > m_clipLeft - margin && x < m_clipRight + margin;
}

// Records where the line stops on this staff, 0 for an empty or absent bar. SelectBar works on the
// staff and layer selected last, which after DrawMeasureLayers is the current layer.
void EditWindowDrawing::SetLastColumn(int staff, int measure)
{
    const CBar* bar = m_section.SelectBar(measure);
    Line().LastColumn[size_t(staff)] = bar ? std::max(bar->GetLastColumn(), 0) : 0;
}

// Gives the signed distance from the staff's top to the end of a bar line that runs on to the next
// visible staff, or 0 if it stops at its own staff. Five lines of pitch -20 with no gap before a
// tablature staff of pitch -20 give -100 - 10 - 60 = -170.
int EditWindowDrawing::BarLineLength(const StaffFrame& frame) const
{
    const StaffFrame* next = NextVisible(frame);
    if (!next || !frame.joined || (m_section.brokenBarLines && !m_lastGroupIsBrace))
        return 0;
    return int(frame.lines * frame.pitch + kHalf * frame.pitch + frame.gap
               + (next->kind == StaffAttributes::Tablature ? kRhythmRoomPitches * m_tabPitch : 0));
}

// Sets the measures side by side: each starts at the closingX that DrawLayer left for the one
// before. Each way out of the loop first stores the line's last measure.
void EditWindowDrawing::DrawMeasures(const StaffFrame& frame)
{
    PageLine& line = Line();
    const int last = m_section.GetLastBarIndex();
    int m = std::max(line.FirstMeasure, 0);
    int x = m_windowLeft;
    for (;;) {
        if (m > last) {
            line.LastMeasure = last;
            SetLastColumn(frame.staff, last);
            return;
        }
        // Less than one unit of room is left, so the measure before closes the line. Measure 0 is
        // exempt and drawn even in a window that narrow.
        if (m >= 1 && x >= m_windowRight - m_unit) {
            line.LastMeasure = m - 1;
            SetLastColumn(frame.staff, m - 1);
            return;
        }
        // The window's measures always have a width: every staff's current layer gives one.
        Measure measure = *MeasureAt(m, x);
        DrawMeasureLayers(frame, measure);
        if (measure.lineEnded || measure.columnsReached >= m_windowRight) {
            if (!measure.lineEnded)
                SetLastColumn(frame.staff, m);
            line.LastMeasure = m;
            return;
        }
        x = measure.closingX;
        ++m;
    }
}

// The emptiness is settled from column 0 of the layers before the first one is drawn, so that they
// all see the same value. Drawing then swaps the current layer with the last one: with layers 0 to
// 3 and layer 1 current the order is 0, 3, 2, 1.
void EditWindowDrawing::DrawMeasureLayers(const StaffFrame& frame, Measure& measure)
{
    const int lastLayer = m_section.Staff(frame.staff).lastLayer;
    const int current = frame.currentLayer;
    for (int l = 0; l <= lastLayer && measure.allEmpty; ++l) {
        const CBar& bar = m_section.BarAt(frame.staff, l, measure.index);
        if (bar.GetColumnCount() > 0 && !bar.IsBlankColumn(bar.GetColumn(0), false)
            && !(bar.GetNoteFlags(0, 0) & NoteFlags::Placeholder))
            measure.allEmpty = false;
    }
    // The current layer last, in front of the others.
    for (int slot = 0; slot <= lastLayer; ++slot)
        DrawLayer(frame, measure, slot == current ? lastLayer : slot == lastLayer ? current : slot);
}

// Returns the x at which the last measure closes. A measure without a width ends the drawing with
// none, though those before it are already drawn.
std::optional<int> EditWindowDrawing::DrawPictureMeasures(const StaffFrame& frame)
{
    int x = m_windowLeft;
    for (int m = m_picture->firstMeasure; m <= m_picture->lastMeasure; ++m) {
        std::optional<Measure> measure = MeasureAt(m, x);
        if (!measure)
            return std::nullopt;
        DrawMeasureLayers(frame, *measure);
        x = measure->closingX;
    }
    return x;
}

// Works out the geometry that all staves of a measure share, so that their bar lines stand under
// one another. Only the picture can get none, when PictureWidthBar finds no bar for a visible
// staff; the window reads its bars by reference.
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
        if (!bar)
            return std::nullopt;
        // Widths are summed in units and turned back into a length below. A start space of 15 at
        // unit 30 counts 0.5; with columns of 1, 1 and 2 the staff needs 4.5, and if no staff
        // needs more the measure is 135 wide.
        double width = bar->GetStartSpace(float(m_tabPitch)) / m_unit;
        for (int col = 0; col <= bar->GetLastColumn(); ++col)
            width += bar->GetColumnWidth(col);
        widest = std::max(widest, width);
        thickThin = thickThin || bar->TestBarFlags(BarFlags::OpeningBarLineMask) == BarFlags::ThickThinBarLine;
        lastVisible = bar;
    }
    // One visible staff with the thick-thin opening is enough to move the contents on all staves;
    // the start repeat below is read from the last visible staff alone.
    measure.e1 = thickThin ? int(kThickThinShift * m_tabPitch) : 0;
    measure.width = m_unit * widest - (measure.first ? m_skipped : 0);
    // At most one of e2 and e3 is set. DrawLayer adds both to the contents' position, but
    // DrawClefAndKey moves the clef by e3 and DrawEdge hands on e1 and e2.
    if (lastVisible && lastVisible->TestBarFlags(BarFlags::RepeatStart)) {
        const int shift = int(kStartRepeatShift * m_tabPitch);
        if (lastVisible->TestBarFlags(BarFlags::OpeningBarLineMask) == BarFlags::ThickThinBarLine)
            measure.e2 = shift;
        else
            measure.e3 = shift;
    }
    return measure;
}

// Draws one layer of one measure, each step giving the next its position: keyX behind clef and
// key, contentX behind the shifts and the meter, firstColumnX behind the start space. Staff, layer
// and bar must be selected first, as DrawSpansFromLeft and SetLastColumn work on the section's
// selection. What the layers share, such as the opening bar line, number and tempo, is drawn with
// layer 0.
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
    const MeasureSelection& selection = v.MeasureSelection;
    // The picture shows no selection and no layer highlighting.
    const bool selected = !IsPicture() && selection.FirstMeasure != -1 && selection.FirstStaff != -1
                          && m >= selection.FirstMeasure && m <= selection.LastMeasure && s >= selection.FirstStaff
                          && s <= selection.LastStaff;
    pass.current = layer == frame.currentLayer;
    pass.colour =
        MeasureDrawingRules::LayerColour(m_colours, selected, pass.current, !IsPicture() && v.HighlightLayer != 0);
    m_dc.SetTextColor(pass.colour);
    m_accidentals.Clear();
    pass.firstColumnOfLine = measure.first ? Line().FirstColumn[size_t(s)] : 0;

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
    pass.contentX = keyX + measure.e1 + measure.e2 + measure.e3;
    // The factor and k are both negative: with k at -16 the meter gets 40 more to the right.
    if (bar->TestBarFlags(BarFlags::MeterMask) && pass.firstColumnOfLine == 0)
        pass.contentX += int(kMeterRoom * m_keyUnit);
    if (recorded)
        Line().MeasureStartX[size_t(i)] = pass.contentX;
    // Every layer overwrites this; the current layer, drawn last, decides where the next measure
    // starts.
    measure.closingX = pass.contentX + int(measure.width);
    pass.firstColumnX = pass.contentX + int(bar->GetStartSpace(float(m_tabPitch)));

    const int firstDrawn = FirstColumnDrawn(*bar, measure);
    if (measure.first && !IsPicture())
        DrawSpansFromLeft(frame, measure, pass, firstDrawn);
    int stemMode = 0;
    int onlyWithOthers = 0;
    m_section.GetLayerStemMode(s, layer, stemMode, onlyWithOthers);
    pass.stemMode = stemMode;
    pass.stemModeOnlyWithOthers = onlyWithOthers != 0;

    const bool marks = bar->TestBarFlags(kOpeningMarks) || bar->Texts().size() > 0 || bar->Footnotes().size() > 0;
    if (marks && layer == 0 && InRange(keyX))
        DrawOpeningMarks(frame, measure, pass, keyX);
    measure.columnsReached = DrawColumns(frame, measure, pass, firstDrawn);
    // A bar without columns has nothing to carry its closing signs, so they go straight to the
    // measure's closing x.
    if (bar->GetColumnCount() == 0 && bar->TestBarFlags(kClosingMarks) && layer == 0 && InRange(measure.closingX))
        DrawEdge(frame, measure, *bar, measure.closingX, 0, kClosingMarks, pass.colour);
}

// Finds the first column whose left edge is not scrolled out. With unit 30, widths 1, 2, 1 and 40
// skipped, the left edges are 0, 30 and 90, so column 2 comes first. If none is left the column
// count is returned, an index past the last column.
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

void EditWindowDrawing::DrawOpeningBarLine(const StaffFrame& frame, const Measure& measure, const CBar& bar)
{
    const int y = frame.top;
    const int p = frame.pitch;
    const int n = frame.lines;
    // With a pitch of 0 or more the dashed form's second loop could run for ever, its strokes
    // never getting down to the end.
    if (p >= 0)
        return;
    const int shift = m_germanShift + frame.lettersShift;
    bool joined = false;
    const double end = JoinedBarLineEnd(frame, measure.first, joined);
    const bool hidden = bar.TestBarFlags(BarFlags::NotCounted);
    const bool german = frame.kind == StaffAttributes::Tablature && TabFormat::IsGerman(m_section.tabFormat);
    Pen pen = Pen::Black();
    if (hidden)
        pen = Pen::Simple(PenStyle::Solid, 0, m_hiddenColour);
    else if (german)
        pen = Pen::Simple(PenStyle::Solid, int(kGermanBarLinePen * p), m_colours.symbol);
    const ScopedPen scoped(m_dc, pen);
    const int x = measure.x;
    const auto stroke = [&](int from, int to) {
        m_dc.MoveTo(x, from);
        m_dc.LineTo(x, to);
    };
    switch (bar.TestBarFlags(BarFlags::OpeningBarLineMask)) {
    case BarFlags::OpeningBarLineMask:
        stroke(y - int(kHalf * p) + shift, y + int(kHalf * p) + shift);
        break;
    case kDashedOpening: {
        const int drop = int(kDashDrop * m_tabPitch);
        for (int i = 0; i <= n - 2; ++i)
            stroke(y + i * p + drop, y + int((i + kHalf) * p) + drop);
        // Within the staff a stroke covers the upper half of a space, at pitch -20 from 0 to -10.
        // Between the staves it takes the lower half, first from -110 to -120 after six lines,
        // until its upper tip is no longer above the end.
        for (int i = n - 1; joined && (i + kHalf) * p > end; ++i)
            stroke(y + (i + 1) * p + drop, y + int((i + kHalf) * p) + drop);
        break;
    }
    default:
        // The picture draws no solid opening bar line for a bar the numbering does not count.
        if (!(hidden && IsPicture()))
            stroke(y + shift, joined ? y + int(end) : y + (n - 1) * p + shift);
        break;
    }
}

// Gives the end as an offset from the staff's top, also when the line stops at its own staff, so
// callers must look at joined before using it. Joining follows the rule of BarLineLength, except
// that at the start of a line any next visible staff is joined.
double EditWindowDrawing::JoinedBarLineEnd(const StaffFrame& frame, bool lineStart, bool& joined) const
{
    const StaffFrame* next = NextVisible(frame);
    joined = next && (lineStart || (frame.joined && (!m_section.brokenBarLines || m_lastGroupIsBrace)));
    return frame.lines * frame.pitch + kHalf * frame.pitch + frame.gap
           + (next && next->kind == StaffAttributes::Tablature ? kRhythmRoomPitches * m_tabPitch : 0);
}

// Passes false for the line's start, so unlike the opening line at the left edge this one stops at
// a staff that is not joined to the next.
void EditWindowDrawing::DrawClosingBarLine(const StaffFrame& frame, int x)
{
    bool joined = false;
    const double end = JoinedBarLineEnd(frame, false, joined);
    const int shift = m_germanShift + frame.lettersShift;
    const ScopedPen pen(m_dc, Pen::Black());
    m_dc.MoveTo(x, frame.top + shift);
    m_dc.LineTo(x, joined ? frame.top + int(end) : frame.top + (frame.lines - 1) * frame.pitch + shift);
}

void EditWindowDrawing::DrawBarNumber(const StaffFrame& frame, const Measure& measure, const CBar& bar,
                                      ColorRef colour)
{
    CVelmaroView& v = m_view;
    const int d = bar.barNumber;
    const PageLine& line = Line();
    if (!MeasureDrawingRules::StaffCarriesBarNumbers(m_section, frame.staff, m_firstVisibleStaff)
        || !MeasureDrawingRules::IsBarNumbered(m_section, d, line.FirstMeasure))
        return;
    // Made for the first number drawn and then reused. A bar font of size 10 at a tablature size
    // of 20 comes out half as high as the edit font.
    if (!m_barNumberFont)
        m_barNumberFont = Font(FontDescription(m_doc.barFont, MulDiv(v.EditFont.height, m_doc.barFont.size, m_tabSize)));
    const ScopedFont font(m_dc, *m_barNumberFont);
    const ScopedTextAlign align(m_dc, TextAlign::Baseline | TextAlign::Left);
    const bool symbol = v.HighlightLayer && frame.currentLayer != 0;
    const ScopedTextColor textColour(m_dc, symbol ? m_colours.symbol : colour);
    const QString text = QString::number(d + 1 + m_section.barNumberingOffset);
    const TextExtent extent = m_dc.GetTextExtent(text);
    const int p = frame.pitch;
    const int m = measure.index;
    const bool ending = bar.TestBarFlags(kContinuingEnding);
    const bool continuing =
        m > 0 && m_section.BarAt(frame.staff, 0, m - 1).TestBarFlags(kContinuingEnding) == kContinuingEnding;
    double dx = 0;
    double dy = 0;
    const double beside = kNumberBesideEnding * m_tabPitch - extent.cx;
    if (frame.kind == StaffAttributes::Tablature) {
        // Together with the raise of 1.5 pitches below, pitch -20 puts an unboxed number 40 above
        // the top line in German tablature and 10 above it in the other kinds.
        dy = TabFormat::IsGerman(m_section.tabFormat) ? -p / 2 : p;
        if (ending && m_section.endingsLineHeight > 2 && !continuing)
            dx = beside;
    } else if (ending) {
        if (m_section.endingsLineHeight == 1 || continuing)
            dy = kNumberOverEnding * p;
        else
            dx = beside;
    }
    if (m_section.numberInBox)
        dy += kNumberBoxDrop * m_tabPitch;
    const int x = measure.x - extent.cx / 2 + int(dx);
    const int baseline = frame.top + int(dy - kNumberRaise * p);
    const bool atLeftEdge = d == line.FirstMeasure && !IsPicture();
    // The number is centred on the bar line, so at the window's left edge its left half would be
    // cut off. The clip region moves left by the text width and 0.6 of a pitch, -42 for a width of
    // 30 and pitch -20, and is moved back by the same amount afterwards.
    const int clipShift = int(kNumberLeftOfWindow * m_tabPitch - extent.cx);
    if (atLeftEdge)
        m_dc.OffsetClipRgn(clipShift, 0);
    m_dc.TextOut(x, baseline, text);
    if (m_section.numberInBox) {
        const int margin = int(kBoxMargin * extent.cx);
        const int left = x - margin;
        const int right = x + extent.cx + margin;
        const int bottom = baseline - int(kBoxMargin * extent.cy);
        const int top = baseline + int(kBoxAboveBaseline * extent.cy);
        m_dc.Polyline({QPoint(left, bottom), QPoint(left, top), QPoint(right, top), QPoint(right, bottom),
                       QPoint(left, bottom)});
    }
    if (atLeftEdge)
        m_dc.OffsetClipRgn(-clipShift, 0);
}

void EditWindowDrawing::DrawTempoMark(const StaffFrame& frame, const Measure& measure, const CBar& bar)
{
    const CVelmaroView& v = m_view;
    if (bar.tempo == 0 || !m_section.tempoMarkings
        || !MeasureDrawingRules::StaffCarriesTempo(m_section, frame.staff, m_firstVisibleStaff, m_lastGroupIsBrace))
        return;
    const int k = m_keyUnit;
    const int p = frame.pitch;
    const int m = measure.index;
    const double keyWidth = k / kKeyWidthDivisor - kKeyMargin;
    double dx = 0;
    if (!m_hasStaffNotation) {
        dx = kTempoTabOnly * k;
    } else if (bar.barNumber == Line().FirstMeasure) {
        // With two accidentals and k at -16 the mark moves 63.5 to the right: 6.3 times -16,
        // divided by 1.6, less 0.5, and negated.
        dx = -((m_section.GetMaxKeySignature(m, nullptr) + kTempoFirstMeasureKeys) * k / kKeyWidthDivisor - kKeyMargin);
    } else {
        int changed = 0;
        const int accidentals = m_section.GetMaxKeySignature(m, &changed);
        dx = -((changed ? accidentals : 0) * k / kKeyWidthDivisor - kKeyMargin);
        if (m_section.mensStyle == kStyle3)
            dx -= keyWidth;
        if (IsClef(bar.clef)) {
            // For k at -16 a clef moves the mark 32 further right; a meter takes 16 of that back.
            dx += kTempoClefRoom * k;
            if (bar.TestBarFlags(BarFlags::MeterMask))
                dx += k;
        }
    }
    const bool tab = frame.kind == StaffAttributes::Tablature;
    const int overTab = tab ? int(kTempoOverTablature * p) : 0;
    const MeasureDrawingRules::TempoBeat beat = MeasureDrawingRules::TempoBeatOf(bar.beatCode);

    // A copy, so that the settings made for this sign stay out of m_params.
    BarDrawParams params = m_params;
    const Font signFont(params.MusicFontDescription(v.StaffFontName, -MulDiv(v.EditFontHeight, kTempoSignPoints, kPointsPerInch)));
    params.spacingUnit = float(-m_staffPitch);
    params.linePitch = p;
    params.luteTabFont = false;
    params.customStems = false;
    params.tabFontHeight = signFont.Description().height;
    params.musicFont = signFont;
    const int x = measure.x + int(dx);
    bar.DrawRhythmSign(m_dc, params, beat.value, beat.flags, kTempoStyle, x,
                       frame.top + int(kTempoSignRaise * m_staffPitch) + overTab, int(kTempoSignSize * m_tabPitch));

    const Font numberFont(FontDescription(m_doc.barFont, int(kTempoNumberFont * v.EditFont.height)));
    const ScopedFont font(m_dc, numberFont);
    const ScopedTextAlign align(m_dc, TextAlign::Baseline | TextAlign::Left);
    const double textX = dx + kTempoTextLeft * k + (beat.flags ? kTempoTextAfterDot * k : 0);
    m_dc.TextOut(measure.x + int(textX), frame.top + int(kTempoNumberRaise * m_staffPitch) + overTab,
                 QStringLiteral("= %1").arg(bar.tempo));
}

// Returns the x behind the room for clef and key. Only layer 0 of a staff in staff notation draws
// them, but other layers and tablature staves go through the same reckoning, so that their columns
// shift too. pass.clef and pass.key are set before the early return, which must still leave them
// filled.
int EditWindowDrawing::DrawClefAndKey(const StaffFrame& frame, const Measure& measure, LayerPass& pass)
{
    const CBar& bar = *pass.bar;
    const int m = measure.index;
    const int k = m_keyUnit;
    const int clefInForce = MeasureDrawingRules::ClefInForce(m_section, frame.staff, pass.layer, m);
    const int keyInForce = MeasureDrawingRules::KeyInForce(m_section, frame.staff, pass.layer, m);
    const int barKey = KeyCode::OrUnchanged(bar.key);
    pass.clef = clefInForce;
    pass.key = barKey == KeyCode::Unchanged ? keyInForce : barKey;
    if (!m_hasStaffNotation)
        return measure.x;

    const double keyWidth = k / kKeyWidthDivisor - kKeyMargin;
    const double style3 = m_section.mensStyle == kStyle3 ? kStyle3KeyExtra * keyWidth : 0;
    const bool meter = bar.TestBarFlags(BarFlags::MeterMask);
    const bool hasClef = IsClef(bar.clef);
    const bool draws = frame.kind == StaffAttributes::StaffNotation && pass.layer == 0;
    int changed = 0;
    const int accidentals = m_section.GetMaxKeySignature(m, &changed);

    std::optional<ClefKeyCall> call;
    double shift = 0;
    // The line's first measure repeats the clef in force at the window's left edge, whether or not
    // the bar itself has one.
    if (measure.first) {
        const MeasureDrawingRules::KeySignature key = MeasureDrawingRules::LineStartKey(bar.key, keyInForce, m);
        call = ClefKeyCall{m_windowLeft + measure.e3, frame.top, 0, clefInForce, key.keyCode, clefInForce, key.naturals};
        // With k at -16 an accidental takes -10.5, so without style 3 two of them and no meter
        // make -53, and the contents start 53 further right. With a meter it is -46.6, as
        // DrawLayer adds the meter's own room.
        shift = accidentals * keyWidth + style3 + (meter ? kFirstMeasureMeterRoom : kFirstMeasureClefRoom) * k;
    } else {
        if (hasClef || barKey != KeyCode::Unchanged) {
            const MeasureDrawingRules::KeySignature key = MeasureDrawingRules::KeyChange(bar.key, keyInForce, m);
            const int x = (hasClef ? measure.x : measure.x + frame.pitch) + measure.e3;
            call = ClefKeyCall{x, frame.top, 0, bar.clef, key.keyCode, clefInForce, key.naturals};
        }
        // Both values come from the section, not from this bar, so staves whose own key stays the
        // same leave the room as well.
        if (changed)
            shift += accidentals * keyWidth + style3;
        if (hasClef)
            shift += kClefRoom * k - (meter ? k : 0);
    }
    if (draws && call) {
        call->musicFontHeight = m_view.EditFont.height;
        BarDrawParams params = m_staffParams;
        params.tabPitch = k;
        const bool dimmed = pass.colour == m_colours.dimmed;
        const ScopedTextColor colour(m_dc, dimmed ? m_colours.symbol : pass.colour);
        bar.DrawClefAndKey(m_dc, params, *call);
    }
    return measure.x - int(shift);
}

// Draws the spans of columns left of the first one shown: those of the same bar when the window
// starts inside it, else those of the bar before. It walks backwards through that one bar and
// looks no further.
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
    // The clip region moves right by the distance up to one unit before the first column, which
    // keeps the spans out of clef and key. The same shift is taken back at the end.
    const int shift = pass.firstColumnX - m_unit - m_windowLeft;
    m_dc.OffsetClipRgn(shift, 0);
    const int last = inside ? std::min(firstDrawn, bar->GetColumnCount()) - 1 : bar->GetLastColumn();
    // The bar before ends one unit left of the first column. With unit 30 and last widths of 2 and
    // 1, its last column lies 60 to the left and the one before it 120.
    double widths = inside ? 0 : 1;
    for (int col = last; col >= 0; --col) {
        widths += bar->GetColumnWidth(col);
        // Skipped only after its width was added, or the columns further left would be drawn too
        // close.
        if (bar->GetNoteFlags(col, 0) & NoteFlags::Placeholder)
            continue;
        bar->SetCurrentColumn(col);
        bar->DrawSpans(m_dc, m_staffParams, pass.firstColumnX - int(m_unit * widths), frame.top, options, &m_section);
    }
    m_dc.OffsetClipRgn(-shift, 0);
    // The bar before may have been selected above; the section must be back on this measure for
    // what DrawLayer does next.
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
    if (pass.firstColumnOfLine == 0)
        DrawEdge(frame, measure, bar, pass.firstColumnX, 0, kOpeningMarks, pass.colour);
    const float zoom = float(v.EditFontHeight) / float(m_tabSize);
    // A spacing of 0 or less becomes 1, as it is divided by below. A spacing of 254 is 100 tenths,
    // so a base unit of 200 gives a scale of 2.
    const float minimumSpacing = m_section.minimumSpacing > 0 ? float(m_section.minimumSpacing) : 1.0f;
    const BarTextScale scale{float(m_baseUnit / (minimumSpacing / kHundredthsPerTenth)), zoom, zoom};
    const LogFont composer = FontDescription(m_doc.composerFont, m_doc.composerFont.height);
    if (bar.Texts().size() > 0)
        bar.DrawTexts(m_dc, m_staffParams, pass.contentX, frame.top, scale, composer);
    if (bar.Footnotes().size() > 0) {
        FootnoteMarkCall call;
        call.x = keyX;
        call.y = frame.top;
        call.scale = {scale.x, zoom, 1.0f};
        call.letters = m_doc.editorialLetters != 0;
        call.notesFontSize = MulDiv(m_doc.notesFontSize, v.EditFontHeight, m_tabSize);
        call.defaultFont = composer;
        bar.DrawFootnoteMarks(m_dc, call, m_footnoteNumber, nullptr, nullptr);
    }
}

// Draws the signs that mask picks, opening or closing. xOpen is the measure's own left edge in
// both cases, while x is where the signs go. A dimmed layer's signs take the symbol colour
// instead.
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
    const ScopedTextColor textColour(m_dc, colour == m_colours.dimmed ? m_colours.symbol : colour);
    bar.DrawMeterAndBarLine(m_dc, m_staffParams, call);
}
