// The edit window's drawing: the prologue of both modes and, in scroll mode, the pitches, fonts and
// clip of the drawing, the window's place over the measures, and the caret and scroll bars after
// the staves are drawn.
#include "view/drawing/EditWindowDrawing.h"

#include "model/bars/BarFlags.h"
#include "model/document/MusicFontCharset.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/SignsInForce.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "render/layout/PageUnits.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "view/CVelmaroView.h"
#include "view/drawing/MeasureRoom.h"
#include "view/drawing/ViewMetrics.h"
#include "view/hosts/ViewShell.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace {
// The clip region of German tablature lies this many staff pitches to the side.
constexpr double kGermanClipShift = 0.07;
// The clef-and-key allowance: key accidentals are k / 1.6 wide, with half a unit between them.
constexpr double kKeyWidthDivisor = 1.6;
constexpr double kKeyMargin = 0.5;
constexpr double kClefAllowance = 2.5;

} // namespace

EditWindowDrawing::EditWindowDrawing(CVelmaroView& view, DeviceContext& dc)
    : m_view(view), m_dc(dc), m_doc(*view.Document), m_section(*view.CurrentSection)
{
}

// The range is stored only after the delegated constructor has run. From then on IsPicture() is
// true, and Line() hands out the drawing's own record instead of the view's.
EditWindowDrawing::EditWindowDrawing(CVelmaroView& view, DeviceContext& dc, const MeasureRange& picture)
    : EditWindowDrawing(view, dc)
{
    m_picture = picture;
}

PageLine& EditWindowDrawing::Line() const { return IsPicture() ? m_pictureLine : *m_view.CurrentPageLine; }

void EditWindowDrawing::Draw()
{
    // The scope object lives until Draw returns, by whichever path, so both modes draw inside it.
    const SignsInForce::Scope signs;
    if (IsPicture()) {
        DrawPicture();
        return;
    }
    // The caret check and the two clearings come before the early return. A drawing that shows no
    // staves, in page mode or with an empty section, still corrects the caret and leaves no marks
    // of an earlier drawing behind.
    CheckCaretMeasure();
    m_view.PendingOverlays.clear();
    m_view.DrawnMarks.Clear();
    SetCaption();
    if (m_view.PageMode || m_section.GetStaffCount() == 0 || m_section.GetLastBarIndex() < 0)
        return;
    // The order matters from here on: the geometry gives the pitches that the fonts are set up
    // with, MakeFonts may still replace the tablature pitch, and PlaceWindow walks against the
    // clip edges that SetWindowAndClip finds.
    ComputeGeometry();
    PrepareContext();
    const Font previousFont = m_dc.CurrentFont();
    const Pen previousPen = m_dc.SelectPen(Pen::Black());
    SetWindowAndClip();
    PlaceWindow();
    BuildStaffFrames();
    // The frames must be built by now: ShowsWhole tests all of them, and with an empty list it
    // would answer true for any measure and let the window slide back to measure 0.
    KeepWindowWithinSection();
    DrawStaves();
    // From here the steps use what the staves' drawing recorded: the last measure and column
    // reached limit the caret, and FollowCaret needs the caret's new position.
    KeepCaretInWindow();
    PlaceCaret();
    m_dc.SelectPen(previousPen);
    m_dc.SelectFont(previousFont);
    UpdateScrollBars();
    FollowCaret();
}

// ---- The selection picture ----

void EditWindowDrawing::DrawPicture()
{
    CVelmaroView& v = m_view;
    const MeasureRange& range = *m_picture;
    m_tabSize = m_doc.tablatureFont.size > 0 ? m_doc.tablatureFont.size : ViewMetrics::kDefaultFontPoints;
    m_tabPitch = v.TabLinePitch;
    m_staffPitch = v.StaffLinePitch;
    // The meters' room is measured by the tablature pitch.
    m_keyUnit = m_tabPitch;
    m_unit = std::max(v.ViewSpacingUnit.Unit, 1);
    m_baseUnit = std::max(v.ViewSpacingUnit.Base, 1);
    m_hasStaffNotation = v.MensuralStaffCount > 0;
    m_section.NumberBars();

    m_dc.SelectClipRgn(std::nullopt);
    const Font previousFont = m_dc.CurrentFont();
    const Pen previousPen = m_dc.SelectPen(Pen::Black());
    const ColorRef previousColour = m_dc.SetTextColor(kBlack);
    const BkMode previousMode = m_dc.SetBkMode(BkMode::Transparent);
    const int previousAlign = m_dc.SetTextAlign(kGlyphAlign);
    // The colours are set before MakeFonts, which copies the symbol colour into the pen colour of
    // the drawing values.
    m_colours = {kBlack, kBlack, kBlack, kBlack};
    m_hiddenColour = kBlack;
    MakeFonts();
    m_germanShift = TabFormat::IsGerman(m_section.tabFormat) && !m_hasStaffNotation ? -m_tabPitch : 0;

    PageLine& line = Line();
    line.FirstMeasure = range.firstMeasure;
    line.LastMeasure = range.lastMeasure;
    line.SpacingUnit = m_unit;
    m_skipped = 0;
    m_firstColumn = 0;
    // The system starts after the room of the staff groups' signs, or a bar number before it.
    const CBar* first = m_section.SelectBar(range.firstMeasure);
    const bool numbered = first && MeasureDrawingRules::IsBarNumbered(m_section, first->barNumber, true);
    // Pitches are negative, so the minus sign gives room to the right of x = 0: a tablature pitch
    // of -16 starts a numbered system at 16. Group signs take precedence over the bar number.
    m_windowLeft = m_section.staffGroups.size() > 0 ? int(-MeasureRoom::kPictureGroupSigns * m_staffPitch)
                   : numbered                         ? -m_tabPitch
                                                      : 0;
    // Half the integer range stands for "no edge" and still leaves headroom, so that adding or
    // subtracting a few units at the limits does not overflow.
    m_windowRight = std::numeric_limits<int>::max() / 2;
    m_clipLeft = std::numeric_limits<int>::min() / 2;
    m_clipRight = m_windowRight;

    BuildStaffFrames();
    DrawStaves();

    // Each staff's current layer, and the caret's staff and measure, as they were.
    for (int s = 0; s < m_section.GetStaffCount(); ++s) {
        m_section.SelectStaff(s);
        m_section.SelectLayer(m_section.GetCurrentLayer());
    }
    // The loop above leaves the last staff selected, so the caret's staff is chosen after it, then
    // its layer, then its bar.
    v.SetCurrentStaff(v.EditCaret.Staff);
    m_section.SelectLayer(m_section.GetCurrentLayer());
    v.SelectCaretBar();
    m_dc.SelectClipRgn(std::nullopt);
    m_dc.SetTextAlign(previousAlign);
    m_dc.SetBkMode(previousMode);
    m_dc.SetTextColor(previousColour);
    m_dc.SelectPen(previousPen);
    m_dc.SelectFont(previousFont);
}

const CBar* EditWindowDrawing::PictureWidthBar(int staff, int measure) const
{
    const CBar& first = m_section.BarAt(staff, 0, measure);
    // The column count is tested first because a bar without columns has no note 0 to ask. Such a
    // bar does not count as a placeholder and may be the one measured.
    const auto placeholder = [](const CBar& bar) {
        return bar.GetColumnCount() > 0 && (bar.GetNoteFlags(0, 0) & NoteFlags::Placeholder);
    };
    if (m_section.GetStaffKind(staff) != StaffAttributes::StaffNotation || !placeholder(first))
        return &first;
    // With placeholders in layers 0 and 1 and notes in layer 2, layer 2's bar is returned. The
    // bound keeps a staff's last layer within the layers a section can hold.
    for (int layer = 1; layer <= std::min(m_section.Staff(staff).lastLayer, CPiece::kMaxLayers - 1); ++layer) {
        const CBar& bar = m_section.BarAt(staff, layer, measure);
        if (!placeholder(bar))
            return &bar;
    }
    return nullptr;
}

// ---- Prologue ----

void EditWindowDrawing::CheckCaretMeasure()
{
    CVelmaroView& v = m_view;
    // The inner max keeps the upper bound from falling below 0 in a section without staves, since
    // std::clamp is undefined when its bounds are reversed.
    v.EditCaret.Staff = std::clamp(v.EditCaret.Staff, 0, std::max(m_section.GetLastStaffIndex(), 0));
    const int last = m_section.GetLastBarIndex();
    // A caret beyond the section's end goes to the staff's own current bar if that exists,
    // otherwise to the last one. With a last index of 9, a caret in measure 12 moves to 4 when the
    // staff's current bar is 4, and to 9 when it is 11.
    if (v.EditCaret.Measure > last && v.SetCurrentStaff(v.EditCaret.Staff)) {
        int index = m_section.GetCurrentBarIndex();
        if (index < 0 || index > last)
            index = std::max(last, 0);
        m_section.SelectLayer(m_section.GetCurrentLayer());
        v.EditCaret.Measure = index;
        v.CurrentBar = m_section.SelectBar(index);
        if (v.CurrentBar)
            v.EditCaret.Column = v.CurrentBar->GetCurrentColumn();
    }
    m_section.NumberBars();
    v.DrawingPending = 1;
    // The size must not be zero, because IndentWidth later divides by it.
    m_tabSize = m_doc.tablatureFont.size > 0 ? m_doc.tablatureFont.size : ViewMetrics::kDefaultFontPoints;
    v.LyricsDistance = ViewMetrics::StaffDistance(m_doc.gapStaffToLyrics, v.TabLinePitch, m_tabSize);
}

void EditWindowDrawing::SetCaption() { m_view.UpdateStaffCaption(); }

// ---- Scroll mode: pitches, units, fonts and the window ----

void EditWindowDrawing::ComputeGeometry()
{
    CVelmaroView& v = m_view;
    const int height = ViewMetrics::FontHeight(v.EditFontHeight);
    v.EditFont.height = height;
    v.StaffFont.height = height;
    v.ComputeLinePitches();
    // Staff 0 is made current before the spacing unit is computed, and the embedded view's origin
    // below asks for the current staff's kind.
    v.SetCurrentStaff(0);
    v.ComputeSpacingUnit();
    m_tabPitch = v.TabLinePitch;
    m_staffPitch = v.StaffLinePitch;
    // The key unit comes from the font height and not from the tablature pitch, so it stays the
    // same when MakeFonts replaces that pitch.
    m_keyUnit = int(PageUnits::kTabPitchOfFontHeight * height);
    m_unit = std::max(v.ViewSpacingUnit.Unit, 1);
    // Neither unit may fall below 1: SetWindowAndClip divides by the base unit, and the walk in
    // PlaceWindow moves by the spacing unit.
    m_baseUnit = std::max(v.ViewSpacingUnit.Base, 1);
    m_hasStaffNotation = v.MensuralStaffCount > 0;
    v.OriginX = ViewMetrics::SystemOriginX(v.IsEmbedded(), m_section.staffGroups.size() > 0, m_tabPitch, m_staffPitch);
    if (v.IsEmbedded())
        v.OriginY = m_section.GetCurrentStaffKind() == StaffAttributes::StaffNotation ? v.StaffDistance / 2 : m_tabPitch;
    else
        v.OriginY = v.StaffDistance / 2 + 3 * m_tabPitch;
}

void EditWindowDrawing::PrepareContext()
{
    CVelmaroView& v = m_view;
    const std::optional<DisplayColours> colours = ViewShell::Instance().Colours();
    m_dc.SetTextColor(kBlack);
    if (colours) {
        m_dc.SetBkColor(ToColorRef(colours->background));
        m_colours = colours->LayerColours();
        m_hiddenColour = ToColorRef(colours->hiddenNote);
    }
    MakeFonts();
    // The mouse takes the fingering marks where this drawing puts them.
    m_params.drawnFingerings = &v.DrawnMarks;
    if (colours)
        m_dc.SetTextColor(m_colours.symbol);
    m_dc.SetBkMode(BkMode::Transparent);
    m_dc.SetTextAlign(kGlyphAlign);
    m_germanShift = TabFormat::IsGerman(m_section.tabFormat) && !m_hasStaffNotation ? -m_tabPitch : 0;
    // The view gets the pitch back because MakeFonts may have replaced it by the font's ascent;
    // the view's other measurements must use the pitch that was drawn with.
    v.TabLinePitch = m_tabPitch;
}

// Both modes set up their fonts and drawing values here, after the pitches, unit and colours are
// known. The picture leaves the view's font flags untouched.
void EditWindowDrawing::MakeFonts()
{
    CVelmaroView& v = m_view;
    BarDrawParams& p = m_params;
    p.musicCharSet = MusicFontCharset();
    m_tabFont = Font(v.EditFont);
    m_musicFont = Font(p.MusicFontDescription(v.StaffFontName, v.StaffFont.height));
    LogFont staff = v.StaffFont;
    staff.height = ViewMetrics::StaffFontHeight(staff.height, m_doc.notationFontSize, m_doc.tablatureFont.size);
    staff.weight = m_doc.notationBold ? 700 : kMusicFontWeight;
    m_staffFont = Font(staff);
    m_headWidth = NoteHeadWidth(m_staffFont, m_section.mensStyle);
    p.stemHeight = StemHeight(m_musicFont);
    // The picture makes no Lute Tablature test: its tablature is drawn at the pitch it has.
    m_luteTabFont = !IsPicture() && IsLuteTablatureFont(m_tabFont);
    // In this font the rows stand one ascent apart, so an ascent of 14 gives a pitch of -14. It is
    // set before the pitch is copied into the drawing values below.
    if (m_luteTabFont)
        m_tabPitch = -m_tabFont.Metrics().ascent;
    if (!IsPicture()) {
        v.LuteTabFont = m_luteTabFont ? 1 : 0;
        v.NotationFontShrunk = 0;
    }

    p.spacingUnit = float(m_unit);
    p.tabPitch = m_tabPitch;
    p.staffPitch = m_staffPitch;
    p.TakeSectionStyles(m_section);
    p.tabFace = v.EditFont.faceName;
    p.tabFontHeight = v.EditFont.height;
    p.musicFont = m_musicFont;
    p.luteTabFont = m_luteTabFont;
    p.standardTabFace = v.TabFontFamily;
    p.staffFontFace = v.StaffFontName;
    p.TakeDocumentStyles(m_doc);
    p.penColour = m_colours.symbol;
}

void EditWindowDrawing::SetWindowAndClip()
{
    CVelmaroView& v = m_view;
    const QSize pixels = v.viewport()->size();
    const QPoint bottomRight = m_dc.DPtoLP(QPoint(pixels.width(), pixels.height()));
    m_windowLeft = v.OriginX;
    m_lineLeft = m_windowLeft;
    m_windowRight = bottomRight.x();
    if (m_windowRight > m_windowLeft) {
        // The width is rounded up to whole base units: from 10 to 107 with a base unit of 20 makes
        // 5 steps, and the right edge moves to 110.
        const int steps = (m_windowRight - m_windowLeft + m_baseUnit - 1) / m_baseUnit;
        m_windowRight = m_windowLeft + steps * m_baseUnit;
    }
    v.ClientRect = {m_windowLeft, v.OriginY, m_windowRight, bottomRight.y()};
    v.ClientBottomY = bottomRight.y();
    v.PageLeftX = m_windowLeft;
    v.PageRightX = m_windowRight;
    const DcRect box = m_dc.GetClipBox();
    const QRect painted = QRect(m_dc.LPtoDP(QPoint(box.left, box.top)), m_dc.LPtoDP(QPoint(box.right, box.bottom)));
    // This is tested before the clip is narrowed below, as the narrowed clip starts at the origin
    // and would no longer cover the viewport's left strip. The rectangle is normalized because the
    // mapping may turn its corners round.
    m_wholeWindow = painted.normalized().contains(QRect(QPoint(0, 0), pixels));
    m_dc.IntersectClipRect(m_windowLeft, box.top, m_windowRight, box.bottom);
    if (TabFormat::IsGerman(m_section.tabFormat))
        m_dc.OffsetClipRgn(int(kGermanClipShift * v.LinePitch), 0);
    // The clip box is read again so that the limits include both the intersection and the German
    // shift.
    const DcRect clip = m_dc.GetClipBox();
    m_clipLeft = clip.left;
    m_clipRight = clip.right;
}

// ---- Scroll mode: the window's first measure ----

void EditWindowDrawing::PlaceWindow()
{
    CVelmaroView& v = m_view;
    PageLine& line = Line();
    const int caretStaff = v.EditCaret.Staff;
    const CBar* walked = nullptr;
    m_firstColumn = line.FirstColumn[size_t(caretStaff)];
    m_endsWith.reset();
    // A first measure of -1 asks for a window that ends at the recorded last measure and column;
    // the first measure is then found by walking back from the right edge. Any other value is
    // taken as the start and only clamped to the section.
    if (line.FirstMeasure == -1) {
        const int target = line.LastMeasure;
        // The measure is kept as one to show whole only if the request reaches its last column.
        // With a last column of 3, a request for column 1 asks for a part of it and sets nothing.
        if (target >= 0 && target <= m_section.GetLastBarIndex()
            && line.LastColumn[size_t(caretStaff)]
                   >= m_section.BarAt(caretStaff, CPiece::SelectedLayerOf(m_section.Staff(caretStaff)), target).GetLastColumn())
            m_endsWith = target;
        const int k = m_keyUnit;
        // For k = -16 this is int(0.5 + 10) = 10, the room of one accidental with its margin.
        const double q = int(kKeyMargin - k / kKeyWidthDivisor);
        int x = m_windowRight - m_unit;
        int m = std::min(line.LastMeasure, m_section.GetLastBarIndex());
        line.FirstMeasure = std::max(m, 0);
        m_firstColumn = 0;
        // A window too narrow for even one unit skips the walk and starts at the last measure
        // itself.
        bool done = x <= m_clipLeft + m_unit;
        while (!done) {
            v.SetCurrentStaff(0);
            m_section.SelectLayer(m_section.GetCurrentLayer());
            const CBar* bar = m >= 0 ? m_section.SelectBar(m) : nullptr;
            // Walking off the front of the section ends here: at m = -1 the window starts at
            // measure 0.
            if (!bar) {
                line.FirstMeasure = m + 1;
                m_firstColumn = 0;
                break;
            }
            // When the first staff's bar has no columns, another staff or layer lends its bar to
            // measure by. The inner break leaves only the layer loop; the outer condition then
            // sees a bar with columns and ends the search too.
            for (int s = 0; bar->GetColumnCount() == 0 && s < m_section.GetStaffCount(); ++s) {
                for (int l = 0; l <= m_section.Staff(s).lastLayer; ++l) {
                    const CBar& other = m_section.BarAt(s, l, m);
                    const bool tab = m_section.GetStaffKind(s) == StaffAttributes::Tablature;
                    if (other.GetColumnCount() > 0
                        && (tab || !(other.GetNoteFlags(0, 0) & NoteFlags::Placeholder))) {
                        bar = &other;
                        break;
                    }
                }
            }
            walked = bar;
            int lastColumn = bar->GetLastColumn();
            if (m == line.LastMeasure)
                lastColumn = std::min(std::max(line.LastColumn[size_t(caretStaff)], 0), lastColumn);
            double c = 0;
            if (m_hasStaffNotation) {
                // With k and the tablature pitch both -16 and a largest key of 2, this is 3 * 10 +
                // 25 + 25 = 80. The sum is not taken from x: clef and key count only for the
                // measure being tested as the window's first.
                c = (m_section.GetMaxKeySignature(m, nullptr) + 1) * q + kClefAllowance * q
                    + kClefAllowance * int(kKeyMargin - m_tabPitch / kKeyWidthDivisor);
                if (bar->TestBarFlags(BarFlags::MeterMask))
                    c += k / kKeyWidthDivisor;
            }
            x -= int(bar->GetStartSpace(float(m_tabPitch)));
            bool found = false;
            for (int col = lastColumn; col >= 0; --col) {
                x -= int(bar->GetColumnWidth(col) * m_unit);
                if (col == 0) {
                    if (bar->TestBarFlags(BarFlags::MeterMask))
                        x += int(MeasureRoom::kMeter * m_tabPitch);
                    if (bar->TestBarFlags(BarFlags::FinalBar)) {
                        x += int(MeasureRoom::kFinalBar * m_tabPitch);
                        if (m_section.customStemStyle && m_params.tabFace.contains(MeasureRoom::kWideFinalBarFace))
                            x += int(MeasureRoom::kCustomFinalBar * m_tabPitch);
                    }
                }
                // This column no longer fits, so the window would start inside this measure.
                if (x - c < m_clipLeft + m_unit) {
                    line.FirstMeasure = m;
                    m_firstColumn = col;
                    found = true;
                    break;
                }
            }
            line.FirstMeasure = m;
            if (found || !(x - c > m_clipLeft + m_unit))
                break;
            --m;
        }
        // A measure cut at the left is dropped, unless it is the one to end with: a walk from
        // measure 8 that stops at measure 5, column 2, starts the window at measure 6, column 0.
        // Clearing the walked bar makes the code below select the new first measure.
        if (m_firstColumn != 0 && line.FirstMeasure != line.LastMeasure) {
            ++line.FirstMeasure;
            m_firstColumn = 0;
            walked = nullptr;
        }
        v.SetCurrentStaff(caretStaff);
        m_section.SelectLayer(m_section.GetCurrentLayer());
    }
    line.FirstMeasure = std::clamp(line.FirstMeasure, 0, std::max(m_section.GetLastBarIndex(), 0));
    if (!walked) {
        v.SetCurrentStaff(caretStaff);
        m_section.SelectLayer(m_section.GetCurrentLayer());
        walked = m_section.SelectBar(line.FirstMeasure);
    }
    ComputeSkippedWidth(walked);
    if (line.FirstMeasure == 0 && m_section.firstSystemIndent > 0) {
        m_windowLeft += IndentWidth();
        v.ClientRect.left = m_windowLeft;
    }
}

void EditWindowDrawing::KeepWindowWithinSection()
{
    const WindowStart placed = CurrentStart();
    PageLine& line = Line();
    // The walk back from the measure to end with measures only the caret's staff, without the
    // clefs and keys: the window starts later while that measure is cut; a measure wider than the
    // window stays shown from the column the walk found.
    if (m_endsWith) {
        // One measure at a time is hidden at the left until the end fits. If even the measure
        // alone is too wide, the start found by the walk is put back.
        while (!ShowsWhole(*m_endsWith) && line.FirstMeasure < *m_endsWith)
            StartAtMeasure(line.FirstMeasure + 1);
        if (!ShowsWhole(*m_endsWith))
            StartAt(placed);
    }
    if (ShowsWhole(m_section.GetLastBarIndex())) {
        while (line.FirstMeasure > 0 || m_firstColumn > 0) {
            const WindowStart shown = CurrentStart();
            // A cut first measure is first opened to its column 0, then whole measures are added.
            // From measure 17, column 2, the tries are 17, 16, 15; if 15 pushes the section's end
            // out, the window goes back to 16.
            StartAtMeasure(m_firstColumn > 0 ? line.FirstMeasure : line.FirstMeasure - 1);
            if (!ShowsWhole(m_section.GetLastBarIndex())) {
                StartAt(shown);
                break;
            }
        }
    }
    // What the window showed outside this drawing's part moved with its start.
    const WindowStart now = CurrentStart();
    if (!m_wholeWindow && (now.measure != placed.measure || now.column != placed.column || now.left != placed.left))
        RedrawWholeWindowLater();
}

bool EditWindowDrawing::ShowsWhole(int measure) const
{
    // Room is left for the caret after the last column, which the window would follow again.
    return std::all_of(m_frames.begin(), m_frames.end(), [&](const StaffFrame& frame) {
        // No end means that the right edge came first. With a right edge of 400 and a unit of 10,
        // the measures must end at 380 or before.
        const std::optional<int> end = MeasuresEndX(frame, measure);
        return end && *end <= m_windowRight - 2 * m_unit;
    });
}

EditWindowDrawing::WindowStart EditWindowDrawing::CurrentStart() const
{
    return {Line().FirstMeasure, Line().FirstColumn, m_firstColumn, m_skipped, m_windowLeft};
}

// The line record, the drawing's own members and the view's client rectangle change together here,
// so that a trial start can be undone completely.
void EditWindowDrawing::StartAt(const WindowStart& start)
{
    PageLine& line = Line();
    line.FirstMeasure = start.measure;
    line.FirstColumn = start.columns;
    m_firstColumn = start.column;
    m_skipped = start.skipped;
    m_windowLeft = start.left;
    m_view.ClientRect.left = m_windowLeft;
}

void EditWindowDrawing::StartAtMeasure(int measure)
{
    // The start is counted from the line's left edge before any indent. Counting from the current
    // window edge would add the indent twice or keep it before a later measure.
    WindowStart start{measure, {}, 0, 0, m_lineLeft};
    start.columns.fill(0);
    if (measure == 0 && m_section.firstSystemIndent > 0)
        start.left += IndentWidth();
    StartAt(start);
}

void EditWindowDrawing::RedrawWholeWindowLater() const
{
    // A window asked to paint again while it paints would not: it is asked once the paint is over.
    QTimer::singleShot(0, m_view.viewport(), qOverload<>(&QWidget::update));
}

int EditWindowDrawing::IndentWidth() const
{
    // The indent grows with the edit zoom: 100 at a font height of 24 and a tablature size of 12
    // becomes 200 before the conversion to drawing units.
    const int indent = MulDiv(m_section.firstSystemIndent, m_view.EditFontHeight, m_tabSize);
    return int(indent / ViewMetrics::kTenthsOfMillimetrePerUnit);
}

void EditWindowDrawing::ComputeSkippedWidth(const CBar* walked)
{
    // Without a bar the last column is -1, and the first column and skipped width both become 0.
    const int last = walked ? walked->GetLastColumn() : -1;
    m_firstColumn = std::clamp(m_firstColumn, 0, std::max(last, 0));
    m_skipped = 0;
    // With a first column of 2, column widths of 3 and 4 and a unit of 10, 70 units lie left of
    // the window.
    for (int col = 0; col < m_firstColumn && col <= last; ++col)
        m_skipped += double(walked->GetColumnWidth(col)) * m_unit;
    PageLine& line = Line();
    line.FirstColumn.fill(m_firstColumn);
    line.SpacingUnit = m_unit;
}

// ---- After the staves: the caret, the scroll bars and following the caret ----

void EditWindowDrawing::KeepCaretInWindow()
{
    CVelmaroView& v = m_view;
    PageLine& line = Line();
    v.SetCurrentStaff(v.EditCaret.Staff);
    m_section.SelectLayer(m_section.GetCurrentLayer());
    const int lastColumn = line.LastColumn[size_t(v.EditCaret.Staff)];
    // A caret beyond the last measure drawn goes to the last column drawn. Within that measure it
    // is pulled back only if the measure is cut by the edge; after a fully drawn bar, or in the
    // section's last one, it may stand past the last column.
    if (line.LastMeasure < v.EditCaret.Measure) {
        v.EditCaret.Measure = line.LastMeasure;
        v.CurrentBar = m_section.SelectBar(line.LastMeasure);
        v.EditCaret.Column = lastColumn;
    } else if (v.EditCaret.Measure == line.LastMeasure && v.EditCaret.Column > lastColumn
               && v.EditCaret.Measure != m_section.GetLastBarIndex() && v.CurrentBar
               && lastColumn != v.CurrentBar->GetLastColumn()) {
        v.EditCaret.Column = lastColumn;
    }
    v.CurrentBar = m_section.SelectBar(v.EditCaret.Measure);
    if (v.CurrentBar)
        v.CurrentBar->SetCurrentColumn(std::max(v.EditCaret.Column, 0));
}

bool EditWindowDrawing::IsActiveView() const { return ViewShell::Instance().IsActiveView(m_view); }

void EditWindowDrawing::PlaceCaret()
{
    CVelmaroView& v = m_view;
    // An embedded view places its caret even when it is not the active one.
    if (!v.IsEmbedded() && !IsActiveView())
        return;
    v.EditCaret.Column = std::max(v.EditCaret.Column, 0);
    v.CaretStaffY = StaffTop(v.EditCaret.Staff);
    v.UpdateCaret();
    if (v.hasFocus())
        v.ShowCaret();
}

void EditWindowDrawing::UpdateScrollBars()
{
    CVelmaroView& v = m_view;
    const PageLine& line = Line();
    CVelmaroView::ScrollBarState bars;
    bars.lastBar = std::max(m_section.GetLastBarIndex(), 0);
    // The horizontal bar is wanted when measures are hidden on either side, the vertical one when
    // there are at least two visible staves to move between.
    bars.horizontal = line.LastMeasure < bars.lastBar || line.FirstMeasure != 0;
    bars.firstMeasure = line.FirstMeasure;
    int visible = 0;
    for (int s = 0; s < m_section.GetStaffCount(); ++s)
        visible += m_section.IsStaffVisible(s) ? 1 : 0;
    bars.vertical = visible >= 2;
    bars.lastStaff = m_section.GetLastStaffIndex();
    bars.caretStaff = v.EditCaret.Staff;
    v.PendingScrollBars = bars;
}

void EditWindowDrawing::FollowCaret()
{
    CVelmaroView& v = m_view;
    // The window follows only when the caret stands within one unit of the right edge or beyond
    // it.
    if (v.IsEmbedded() || v.CaretPos.x() <= m_windowRight - m_unit || !IsActiveView())
        return;
    PageLine& line = Line();
    if (v.EditCaret.Measure == line.FirstMeasure) {
        // The window starts a column later, or near the caret; never past the caret's column.
        int& first = line.FirstColumn[size_t(v.EditCaret.Staff)];
        const int lastColumn = v.CurrentBar ? v.CurrentBar->GetLastColumn() : 0;
        const int limit = std::max(std::min(v.EditCaret.Column, lastColumn), 0);
        // With the window at column 0 and the caret at 6 of 8, the next start is 5; a further
        // drawing may move it to 6. There the limit holds it, and the return below stops the
        // drawings from asking for one another without end.
        const int next = std::min(first == 0 ? v.EditCaret.Column - 1 : first + 1, limit);
        if (next <= first)
            return;
        first = next;
    } else {
        // A caret in a later measure makes that measure the window's first, from its first column.
        line.FirstMeasure = v.EditCaret.Measure;
        line.FirstColumn[size_t(v.EditCaret.Staff)] = 0;
    }
    RedrawWholeWindowLater();
}
