// The frame of every visible staff of the edit window: where it stands, its lines, the sign of the
// staff group it begins, and the window over its name or picture in the first system's indent.
#include "view/EditWindowDrawing.h"

#include "model/Piece.h"
#include "model/StaffAttributes.h"
#include "model/StaffGroup.h"
#include "model/TabFormat.h"
#include "model/TextTarget.h"
#include "model/VelmaroDoc.h"
#include "platform/MulDiv.h"
#include "view/CVelmaroView.h"
#include "view/ViewMetrics.h"
#include "view/ViewShell.h"

#include <QtMath>

#include <algorithm>
#include <cstdlib>

namespace {
// Tablature staves have the room of three pitches above them for their rhythm signs.
constexpr int kRhythmRoomPitches = 3;
// French letters on the spaces: the lines stand 0.35 pitches lower than the letters' lines.
constexpr double kLettersOnSpacesShift = 0.35;
// German tablature without staff notation draws one line this many pitches above the staff,
// with a pen of this width.
constexpr double kGermanLineRaise = 3.5;
constexpr double kGermanLinePen = -0.12;
// Group signs, in staff-notation pitches from the window's left edge.
constexpr int kBraceGroup = 3;
constexpr int kHookedGroup = 2;
constexpr double kBraceX = 0.5;
constexpr double kBarOuterX = 0.85;
constexpr double kBarInnerX = 0.3;
// The selection picture's staff lines begin 1.8 staff-notation pitches in, after the groups' signs.
constexpr double kPictureLinesStart = 1.8;
// The hooks' font: a cell height of 20 tablature pitches, an average width of 2.
constexpr int kHookFontPitches = -20;
constexpr int kGroupFontWidthPitches = -2;
constexpr char16_t kBraceGlyph = u'|';
constexpr char16_t kUpperHookGlyph = u'}';
constexpr char16_t kLowerHookGlyph = u'~';
// The music font of tablature in rhythm styles 7 and 8 of a Lute Tablature face.
constexpr int kSmallRhythmStyle = 7;
constexpr int kSmallerRhythmStyle = 8;
constexpr double kShrunkMusicFont = 1.2;
// The background of the overlay windows by the paper look ("PaperBack" 1 to 4).
const QColor kPaperBackgrounds[] = {QColor(251, 249, 244), QColor(247, 244, 226), QColor(234, 228, 212),
                                    QColor(244, 233, 207)};
constexpr int kBoldWeight = 700;
constexpr int kMaxFaceCharacters = 31;
// An item's size is kept in hundredths of a millimetre.
constexpr double kItemUnitsPerInch = 2540.0;
// A stored size is untrusted: a picture window never exceeds this many pixels a side.
constexpr double kMaxPicturePixels = 32767.0;

int PicturePixels(double itemUnits, int pixelsPerInch, double zoom)
{
    return int(std::clamp(itemUnits / kItemUnitsPerInch * pixelsPerInch * zoom, 0.0, kMaxPicturePixels));
}
} // namespace

void EditWindowDrawing::BuildStaffFrames()
{
    const CVelmaroView& v = m_view;
    const int count = m_section.GetStaffCount();
    m_frames.clear();
    m_firstVisibleStaff = -1;
    for (int s = 0; s < count; ++s) {
        if (m_section.IsStaffVisible(s)) {
            m_firstVisibleStaff = s;
            break;
        }
    }

    // Groups: each cut to the section's staves and trimmed of hidden staves at its ends; a group
    // joins the bar lines of its staves but the last.
    m_groups.clear();
    m_lastGroupIsBrace = false;
    std::vector<bool> joined(size_t(count), m_section.staffGroups.size() == 0);
    for (const quint32 entry : m_section.staffGroups.vector()) {
        m_lastGroupIsBrace = StaffGroup::Kind(entry) == kBraceGroup;
        int first = StaffGroup::FirstStaff(entry);
        int last = std::min(StaffGroup::LastStaff(entry), count);
        while (first <= last && first >= 1 && !m_section.IsStaffVisible(first - 1))
            ++first;
        while (last >= first && last >= 1 && !m_section.IsStaffVisible(last - 1))
            --last;
        if (first < 1 || first > last)
            continue;
        m_groups.push_back({first - 1, last - 1, StaffGroup::Kind(entry)});
        for (int s = first - 1; s < last - 1; ++s)
            joined[size_t(s)] = true;
    }

    // The window's staves from its top staff; the picture's from its range's first staff, the
    // first starting half its distance (staff notation) or a tablature pitch down.
    int firstStaff = std::clamp(v.FirstShownStaff, 0, std::max(count - 1, 0));
    int lastStaff = count - 1;
    int y = v.OriginY;
    if (IsPicture()) {
        firstStaff = m_picture->firstStaff;
        lastStaff = m_picture->lastStaff;
        int top = firstStaff;
        while (top < lastStaff && !m_section.IsStaffVisible(top))
            ++top;
        const int gap = count > 1 ? m_section.GetStaffDistance(top) : m_doc.gapBetweenSystems;
        y = m_section.GetStaffKind(top) == StaffAttributes::StaffNotation
                ? ViewMetrics::StaffDistance(gap, m_tabPitch, m_tabSize) / 2
                : m_tabPitch;
    }
    for (int s = firstStaff; s <= lastStaff; ++s) {
        if (!m_section.IsStaffVisible(s))
            continue;
        StaffFrame frame;
        frame.staff = s;
        frame.kind = m_section.GetStaffKind(s);
        frame.pitch = ViewMetrics::StaffPitch(frame.kind, m_section.tabFormat, m_tabPitch, m_staffPitch);
        frame.lines = MeasureDrawingRules::StaffLineCount(frame.kind, m_section.GetStaffOption(s), m_section.tabFormat);
        const int gap = count > 1 ? m_section.GetStaffDistance(s) : m_doc.gapBetweenSystems;
        frame.gap = ViewMetrics::StaffDistance(gap, m_tabPitch, m_tabSize);
        const bool tab = frame.kind == StaffAttributes::Tablature;
        frame.top = y + (tab ? kRhythmRoomPitches * m_tabPitch : 0);
        if (tab && TabFormat::Base(m_section.tabFormat) == TabFormat::French && m_section.lettersOnSpaces)
            frame.lettersShift = int(kLettersOnSpacesShift * frame.pitch);
        frame.joined = joined[size_t(s)];
        frame.currentLayer = std::clamp(m_section.Staff(s).currentLayer, 0, m_section.Staff(s).lastLayer);
        y += StaffHeight(s);
        m_frames.push_back(frame);
    }
}

int EditWindowDrawing::StaffHeight(int staff) const
{
    return ViewMetrics::StaffBlockHeight(m_section, staff, m_doc.gapBetweenSystems, m_tabPitch, m_staffPitch, m_tabSize);
}

int EditWindowDrawing::StaffTop(int staff) const
{
    for (const StaffFrame& frame : m_frames) {
        if (frame.staff == staff)
            return frame.top;
    }
    // A staff above the window: measured upwards from the window's top.
    return m_view.ScrollStaffTop(staff);
}

int EditWindowDrawing::StaffBottom(int staff) const
{
    const int kind = m_section.GetStaffKind(staff);
    const int pitch = ViewMetrics::StaffPitch(kind, m_section.tabFormat, m_tabPitch, m_staffPitch);
    const int lines = MeasureDrawingRules::StaffLineCount(kind, m_section.GetStaffOption(staff), m_section.tabFormat);
    return StaffTop(staff) + (lines - 1) * pitch;
}

const EditWindowDrawing::StaffFrame* EditWindowDrawing::NextVisible(const StaffFrame& frame) const
{
    const auto at = std::find_if(m_frames.begin(), m_frames.end(),
                                 [&](const StaffFrame& f) { return f.staff == frame.staff; });
    return at != m_frames.end() && at + 1 != m_frames.end() ? &*(at + 1) : nullptr;
}

void EditWindowDrawing::DrawStaves()
{
    CVelmaroView& v = m_view;
    PageLine& line = Line();
    line.StaffIndex.clear();
    line.StaffTopY.clear();
    line.StaffBottomY.clear();
    m_footnoteNumber = 1;
    m_groupSeen = false;
    const bool overlays = !IsPicture() && m_section.firstSystemIndent > 0 && line.FirstMeasure == 0
                          && !v.MouseDrag.BarLineDragActive;
    const int pictureLinesFrom = m_section.staffGroups.size() > 0 ? int(-kPictureLinesStart * m_staffPitch) : 0;
    int index = 0;
    for (const StaffFrame& frame : m_frames) {
        v.SetCurrentStaff(frame.staff);
        m_section.SelectLayer(m_section.GetCurrentLayer());
        m_dc.SelectFont(frame.kind == StaffAttributes::StaffNotation ? m_staffFont : m_tabFont);
        if (overlays)
            PlaceOverlayWindow(frame);
        DrawGroups(frame);
        SelectMusicFontFor(frame.kind);
        SetStaffParams(frame);
        if (IsPicture()) {
            const std::optional<int> reached = DrawPictureMeasures(frame);
            // A measure whose width no layer of a staff-notation staff gives ends the picture.
            if (!reached)
                return;
            m_dc.SelectClipRgn(std::nullopt);
            DrawStaffLines(frame, index, pictureLinesFrom, *reached);
            if (m_picture->lastMeasure < m_section.GetLastBarIndex())
                DrawClosingBarLine(frame, *reached);
        } else {
            DrawStaffLines(frame, index, m_windowLeft, m_windowRight);
            DrawMeasures(frame);
            v.SetCurrentStaff(frame.staff);
            m_section.SelectLayer(m_section.GetCurrentLayer());
        }
        ++index;
    }
}

void EditWindowDrawing::DrawStaffLines(const StaffFrame& frame, int index, int from, int to)
{
    PageLine& line = Line();
    line.StaffIndex[size_t(index)] = frame.staff;
    line.StaffTopY[size_t(index)] = frame.top;
    const int shift = frame.lettersShift + m_germanShift;
    const bool german = frame.kind == StaffAttributes::Tablature && TabFormat::IsGerman(m_section.tabFormat);
    if (!german) {
        const ScopedPen pen(m_dc, Pen::Black());
        for (int i = 0; i < frame.lines; ++i) {
            const int y = frame.top + i * frame.pitch + shift;
            m_dc.MoveTo(from, y);
            m_dc.LineTo(to, y);
        }
        line.StaffBottomY[size_t(index)] = frame.top + (frame.lines - 1) * frame.pitch + shift;
        return;
    }
    if (m_hasStaffNotation)
        return;
    const int y = frame.top - int(kGermanLineRaise * frame.pitch) + shift;
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, int(kGermanLinePen * frame.pitch), m_colours.symbol));
    m_dc.MoveTo(from, y);
    m_dc.LineTo(to, y);
    line.StaffBottomY[size_t(index)] = y;
}

void EditWindowDrawing::SelectMusicFontFor(int kind)
{
    CVelmaroView& v = m_view;
    const bool smallStyle = m_section.tabStyle == kSmallRhythmStyle || m_section.tabStyle == kSmallerRhythmStyle;
    if (m_section.customStemStyle || !smallStyle || !m_luteTabFont)
        return;
    if (kind == StaffAttributes::Tablature && !v.NotationFontShrunk) {
        m_musicFont = Font(m_params.MusicFontDescription(v.StaffFontName, int(v.StaffFont.height / kShrunkMusicFont)));
        v.NotationFontShrunk = 1;
    } else if (kind == StaffAttributes::StaffNotation && v.NotationFontShrunk) {
        const int height = MulDiv(v.StaffFont.height, m_doc.notationFontSize, m_tabSize);
        m_musicFont = Font(m_params.MusicFontDescription(v.StaffFontName, height));
        v.NotationFontShrunk = 0;
    } else {
        return;
    }
    m_params.musicFont = m_musicFont;
}

void EditWindowDrawing::DrawGroups(const StaffFrame& frame)
{
    // A group's sign stands at its first staff, or at the window's top staff when that lies inside it.
    const bool windowTop = !m_frames.empty() && m_frames.front().staff == frame.staff;
    for (const VisibleGroup& group : m_groups) {
        if (frame.staff == group.first || (windowTop && frame.staff > group.first && frame.staff <= group.last))
            DrawGroupSign(group.kind, StaffTop(group.first), StaffBottom(group.last), frame.lettersShift);
    }
}

void EditWindowDrawing::DrawGroupSign(int kind, int top, int bottom, int lettersShift)
{
    const CVelmaroView& v = m_view;
    const int sp = m_staffPitch;
    const int l = lettersShift;
    top += m_germanShift;
    bottom += m_germanShift;
    const int saved = m_dc.SaveDC();
    // The sign stands left of the window's left edge (the picture has no edge).
    if (!IsPicture())
        m_dc.OffsetClipRgn(-m_windowLeft, 0);
    if (kind == kBraceGroup) {
        LogFont brace = v.StaffFont;
        brace.height = -std::abs((top - bottom) / 2);
        brace.width = kGroupFontWidthPitches * m_tabPitch;
        const ScopedFont font(m_dc, Font(brace));
        const ScopedTextAlign align(m_dc, kGlyphAlign);
        m_dc.TextOut(m_windowLeft + int(kBraceX * sp), (top + bottom) / 2 + l, QStringView(&kBraceGlyph, 1));
    } else if (kind >= 1 && kind <= kHookedGroup) {
        if (kind == kHookedGroup) {
            LogFont hooks = v.StaffFont;
            hooks.height = kHookFontPitches * m_tabPitch;
            hooks.width = kGroupFontWidthPitches * m_tabPitch;
            const ScopedFont font(m_dc, Font(hooks));
            const ScopedTextAlign align(m_dc, TextAlign::Baseline | TextAlign::Left);
            const int x = m_windowLeft + int(kBarOuterX * sp);
            m_dc.TextOut(x, top + l, QStringView(&kUpperHookGlyph, 1));
            m_dc.TextOut(x, bottom + l, QStringView(&kLowerHookGlyph, 1));
        }
        const ScopedBrush brush(m_dc, Brush::Solid(kBlack));
        m_dc.Rectangle(m_windowLeft + int(kBarOuterX * sp), bottom + l, m_windowLeft + int(kBarInnerX * sp), top + l);
    }
    m_dc.RestoreDC(saved);
}

void EditWindowDrawing::PlaceOverlayWindow(const StaffFrame& frame)
{
    CVelmaroView& v = m_view;
    const int sectionIndex = v.EditCaret.Section;
    if (sectionIndex < 0 || sectionIndex >= OverlayWindowTable::kMaxRows || frame.staff >= OverlayWindowTable::kMaxStaves)
        return;
    DcRect rect;
    rect.left = m_windowLeft - IndentWidth();
    rect.right = m_windowLeft + (m_section.staffGroups.size() > 0 ? 2 : 1) * m_staffPitch;
    rect.top = frame.top - frame.gap / 2;
    rect.bottom = frame.top + frame.lines * frame.pitch + frame.gap / 2;
    if (rect.right <= rect.left)
        return;

    OverlayRequest request;
    request.section = sectionIndex;
    request.staff = frame.staff;
    request.rect = v.ToDevice(m_dc, rect);
    const ViewShell& shell = ViewShell::Instance();
    const int paper = shell.PaperBack();
    const std::optional<DisplayColours> colours = shell.Colours();
    request.background = paper >= 1 && paper <= int(std::size(kPaperBackgrounds)) ? kPaperBackgrounds[paper - 1]
                         : colours                                              ? colours->background
                                                                                : QColor(Qt::white);
    m_doc.SetTextTarget(TextTargetStaffLine);
    for (const auto& item : m_doc.GetItems()) {
        if (item->textTarget == TextTargetStaffLine && item->index == sectionIndex && item->position == frame.staff) {
            request.itemId = item->Id();
            // The item's size, hundredths of a millimetre, at the edit zoom.
            const double zoom = double(v.EditFontHeight) / m_tabSize;
            request.pictureSize = QSize(PicturePixels(item->width, v.LogPixelsX, zoom),
                                        PicturePixels(item->height, v.LogPixelsY, zoom));
            break;
        }
    }
    if (request.itemId == 0) {
        const DocumentFont& font = m_doc.staffFont;
        request.name = m_section.Staff(frame.staff).name;
        request.nameFont.setFamily(font.faceName.left(kMaxFaceCharacters));
        request.nameFont.setBold(font.weight >= kBoldWeight);
        request.nameFont.setItalic(font.italic != 0);
        const int points = font.size > 0 ? font.size : ViewMetrics::kDefaultFontPoints;
        request.nameFont.setPointSizeF(qMax(1.0, double(points) * v.EditFontHeight / m_tabSize));
    }
    v.PendingOverlays.push_back(std::move(request));
}
