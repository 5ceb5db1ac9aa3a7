// The frame of every visible staff of the edit window: where it stands, its lines, the sign of the
// staff group it begins, and the window over its name or picture in the first system's indent.
#include "view/drawing/EditWindowDrawing.h"

#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "render/staff-notation/LayerRests.h"
#include "render/tablature/GermanTabLayout.h"
#include "view/CVelmaroView.h"
#include "view/drawing/ViewMetrics.h"
#include "view/hosts/ViewShell.h"

#include <QtMath>

#include <algorithm>
#include <cstdlib>

namespace {
using ViewMetrics::kRhythmRoomPitches;
// French letters on the spaces: the lines stand 0.35 pitches lower than the letters' lines.
constexpr double kLettersOnSpacesShift = 0.35;
// The selection picture's staff lines begin 1.8 staff-notation pitches in, after the groups' signs.
constexpr double kPictureLinesStart = 1.8;
// The music font of tablature in rhythm styles 7 and 8 of a Lute Tablature face.
constexpr int kSmallRhythmStyle = 7;
constexpr int kSmallerRhythmStyle = 8;
constexpr double kShrunkMusicFont = 1.2;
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
    m_groups = StaffGroupSigns::Of(m_section);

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
    const StaffRoom::Metrics metrics = RoomMetrics();
    m_gaps = ViewMetrics::ScrollStaffGaps(m_section, m_doc.gapBetweenSystems, metrics);
    for (int s = firstStaff; s <= lastStaff; ++s) {
        if (!m_section.IsStaffVisible(s))
            continue;
        StaffFrame frame;
        frame.staff = s;
        frame.kind = m_section.GetStaffKind(s);
        frame.pitch = ViewMetrics::StaffPitch(frame.kind, m_section.tabFormat, m_tabPitch, m_staffPitch);
        frame.lines = MeasureDrawingRules::StaffLineCount(frame.kind, m_section.GetStaffOption(s), m_section.tabFormat);
        frame.gap = m_gaps[size_t(s)];
        const bool tab = frame.kind == StaffAttributes::Tablature;
        frame.top = y + (tab ? kRhythmRoomPitches * m_tabPitch : 0);
        if (tab && TabFormat::Base(m_section.tabFormat) == TabFormat::French && m_section.lettersOnSpaces)
            frame.lettersShift = int(kLettersOnSpacesShift * frame.pitch);
        frame.joined = m_groups.joined[size_t(s)];
        frame.letterRows = tab && TabFormat::IsGerman(m_section.tabFormat);
        frame.currentLayer = std::clamp(m_section.Staff(s).currentLayer, 0, m_section.Staff(s).lastLayer);
        if (!tab) {
            const double emSteps = LayerRests::EmSteps(m_staffFont.Description().height, m_staffPitch);
            frame.notesReach = StaffRoom::NotesStepReach(m_section, s, 0, m_section.GetLastBarIndex(), emSteps,
                                                         StaffRoom::StepsPerWidth(m_unit, m_staffPitch));
        }
        y += ViewMetrics::ScrollStaffHeight(m_section, s, metrics, frame.gap);
        m_frames.push_back(frame);
    }
}

StaffRoom::Metrics EditWindowDrawing::RoomMetrics() const
{
    return ViewMetrics::RoomMetrics(m_doc, m_view.EditFontHeight, m_tabPitch, m_staffPitch, m_unit);
}

int EditWindowDrawing::StaffTop(int staff) const
{
    for (const StaffFrame& frame : m_frames) {
        if (frame.staff == staff)
            return frame.top;
    }
    // A staff above the window: measured upwards from the window's top.
    return m_view.ScrollStaffTop(staff, m_gaps);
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
            // The staff ends at the section's last bar line when the window shows it.
            DrawStaffLines(frame, index, m_windowLeft, MeasuresEndX(frame).value_or(m_windowRight));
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
    if (!frame.letterRows) {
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
    // The rule stands over the rhythm signs, which keep the tablature pitch.
    const int y = frame.top - int(GermanTabLayout::kRuleRaise * m_tabPitch) + frame.lettersShift;
    const ScopedPen pen(m_dc, Pen::Simple(PenStyle::Solid, int(GermanTabLayout::kRulePen * -m_tabPitch), m_colours.symbol));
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
    for (const StaffGroupSigns::ShownGroup& group : m_groups.shown) {
        if (frame.staff != group.first && !(windowTop && frame.staff > group.first && frame.staff <= group.last))
            continue;
        StaffGroupSigns::Sign sign;
        sign.kind = group.kind;
        sign.left = m_windowLeft;
        sign.top = StaffTop(group.first) + m_germanShift + frame.lettersShift;
        sign.bottom = StaffBottom(group.last) + m_germanShift + frame.lettersShift;
        sign.staffPitch = m_staffPitch;
        sign.tabPitch = m_tabPitch;
        sign.font = m_view.StaffFont;
        StaffGroupSigns::Draw(m_dc, sign);
    }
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

    v.PendingOverlays.push_back(v.StaffOverlay(sectionIndex, frame.staff, v.ToDevice(m_dc, rect),
                                               double(v.EditFontHeight) / m_tabSize));
}
