// Caret placement by the mouse: the printed line, the section, the staff, the measure, the column
// and the line under a point of the window become the caret's, and the caret shows there.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "pages/content/SystemFonts.h"
#include "platform/gui/device-context/InformationContext.h"
#include "render/BarDrawParams.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/staff-notation/LayerRests.h"
#include "render/tablature/TabColumnInk.h"
#include "view/input/CaretHitTest.h"
#include "view/drawing/ViewMetrics.h"
#include "view/input/ViewCaret.h"

#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace {
// Page editing mode: a staff is found while the point lies less than 3 pitches (tablature) or
// half a staff distance (staff notation) above its top line.
constexpr int kTabRoomAbove = 3;
// Staff stepping on a tablature staff: more than 3 pitches above the top line goes up, on while
// more than 2 remain; below, a quarter staff distance past the lines goes down.
constexpr int kTabStepUpPitches = 3;
constexpr int kTabGoOnUpPitches = 2;
constexpr int kTabStepDownDistanceDivisor = 4;
// On a staff-notation staff half a distance above goes up; 5 pitches and half a distance below
// goes down, and the point moves by 4 pitches and a distance when the window's top staff changed.
constexpr int kStaffLowestPitches = 5;
constexpr int kStaffMovePitches = 4;
} // namespace

int CVelmaroView::ChoosePageLine(int y) const
{
    const bool tablature = CurrentSection->GetStaffKind(EditCaret.Staff) == StaffAttributes::Tablature;
    const int room = tablature ? kTabRoomAbove * std::abs(LinePitch) : std::abs(StaffDistance) / 2;
    for (int line = PageLineTable.LineCount - 1; line >= 0; --line) {
        if (y < PageLineTable.Lines[size_t(line)].StaffTopY[0] + room)
            return line;
    }
    return 0;
}

int CVelmaroView::ChooseLineStaff(const PageLine& line, int y, bool tablature) const
{
    const int room = tablature ? kTabRoomAbove * std::abs(LinePitch) : std::abs(StaffDistance) / 2;
    const int shown = line.ShownStaves();
    for (int v = 0; v < shown; ++v) {
        if (line.StaffTopY[size_t(v)] < y - room)
            return std::max(v - 1, 0);
    }
    return std::max(shown - 1, 0);
}

bool CVelmaroView::PlaceCaretAt(QPoint point, DeviceContext& dc)
{
    if (!Document || !CurrentSection || !CurrentPageLine)
        return false;
    if ((PageMode && PageLineTable.LineCount == 0) || (Playing && AnimatePlayback))
        return false;
    QPoint p = dc.DPtoLP(point);
    m_caret->Create(CaretSize(dc));
    m_caret->Show();
    SetCurrentStaff(EditCaret.Staff);
    if (p.x() < PageLeftX || p.x() > PageRightX)
        return false;
    if (PageMode && (SectionFirstPage.empty() || CurrentPage < SectionFirstPage.front()))
        return false;

    if (PageMode && !PlaceOnPrintedLine(p, dc))
        return false;
    StepToStaffAt(p);

    // The measure: the last of the line that starts left of the point. A line older than another
    // view's edit may name a measure the layer no longer has: the click is refused.
    PageLine& line = *CurrentPageLine;
    int i = std::max(line.LastMeasure - line.FirstMeasure, 0);
    while (i > 0 && line.MeasureStartX[size_t(i)] >= p.x())
        --i;
    SetCurrentStaff(EditCaret.Staff);
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    EditCaret.Measure = line.FirstMeasure + i;
    CurrentBar = CurrentSection->SelectBar(EditCaret.Measure);
    if (!CurrentBar)
        return false;

    // The column: a measure continued from the line before starts with the first column shown.
    const int firstColumn = i == 0 ? line.FirstColumn[size_t(EditCaret.Staff)] : 0;
    const CaretHitTest::ColumnHit hit =
        CaretHitTest::HitColumn(*CurrentBar, firstColumn, line.MeasureStartX[size_t(i)], p.x(), TabLinePitch,
                                LinePitch, ViewSpacingUnit.Unit);
    EditCaret.Column = hit.column;
    CurrentBar->SetCurrentColumn(hit.column);
    const int caretX = int(hit.x0) + TabLinePitch;

    UpdateStaffCaption();

    // The line.
    const int staff = EditCaret.Staff;
    const int pitch = std::abs(LinePitch);
    CaretHitTest::LinePlace place;
    // The caret on the rhythm line is drawn under the sign's place; drags start from the line.
    int caretY = 0;
    if (CurrentSection->GetStaffKind(staff) == StaffAttributes::Tablature) {
        const bool italian = TabFormat::Base(CurrentSection->tabFormat) == TabFormat::Italian;
        const int shift = italian ? CaretHitTest::ItalianLineShift(CurrentSection->GetStaffOption(staff)) : 0;
        place = CaretHitTest::TablatureLine(p.y(), CaretStaffY, pitch, italian);
        if (place.line != 0)
            place.line += shift;
        // A letter reaches beyond the levels that part the lines: a point on its ink is its line.
        const int glyphX = int(hit.x0 + 0.5f * float(TabLinePitch));
        if (const std::optional<int> inked = InkedTabLine(p, place.line, glyphX); inked && *inked != place.line) {
            place = CaretHitTest::TablatureLineAt(*inked - shift, CaretStaffY, pitch, italian);
            place.line += shift;
        }
        caretY = place.line != TabFormat::kRhythmLine ? place.y : CaretStaffY - RhythmLineCaretRaise();
    } else {
        place = CaretHitTest::StaffNotationLine(p.y(), CaretStaffY, pitch, std::abs(StaffDistance));
        caretY = place.y;
    }
    EditCaret.Line = place.line;
    CaretPos = QPoint(caretX, caretY);
    ShowCaretLedgers(dc);

    if (NoteBox)
        NoteBox->RefreshContinuoPage();
    if (MeasureBox)
        MeasureBox->UpdatePages();

    MouseDrag.ClickColumn = EditCaret.Column;
    MouseDrag.ClickLine = EditCaret.Line;
    MouseDrag.ClickMeasure = EditCaret.Measure;
    MouseDrag.DragPoint = QPoint(caretX, place.y) + QPoint(pitch / 2, pitch / 2);
    MouseDrag.DragEnd = QPoint();

    m_caret->SetPos(dc.LPtoDP(CaretPos));
    m_caret->Show();
    setFocus();
    return true;
}

std::optional<int> CVelmaroView::InkedTabLine(QPoint p, int foundLine, int x) const
{
    return CaretHitTest::InkedLine(p, foundLine, TabColumnInks(EditCaret.Staff, *CurrentBar, x, CaretStaffY));
}

std::vector<TabLineInk> CVelmaroView::TabColumnInks(int staff, CBar& bar, int x, int staffTop) const
{
    // The column measured as the window draws it: in page editing mode with the printed page's
    // fonts, else with the edit font.
    const CPiece& section = *CurrentSection;
    BarDrawParams params;
    params.TakeSectionStyles(section);
    params.linePitch =
        ViewMetrics::StaffPitch(StaffAttributes::Tablature, section.tabFormat, TabLinePitch, StaffLinePitch);
    params.tabPitch = TabLinePitch;
    params.staffLineVariant = section.GetStaffOption(staff);
    Font font(EditFont);
    if (PageMode) {
        const SystemFonts fonts = SystemFonts::Of(*Document);
        fonts.AddTo(params, *Document, kBlack);
        font = fonts.tablature;
    } else {
        params.TakeDocumentStyles(*Document);
        params.tabFace = EditFont.faceName;
        params.tabFontHeight = EditFont.height;
        params.luteTabFont = LuteTabFont != 0;
        params.standardTabFace = TabFontFamily;
    }
    InformationContext dc{DeviceInfo()};
    const ScopedFont selected(dc, font);
    return MeasureTabColumn(bar, dc, params, x, staffTop);
}

std::optional<int> CVelmaroView::StaffInkedAt(QPoint p) const
{
    const PageLine& line = *CurrentPageLine;
    CPiece& section = *CurrentSection;
    int i = std::max(line.LastMeasure - line.FirstMeasure, 0);
    while (i > 0 && line.MeasureStartX[size_t(i)] >= p.x())
        --i;
    const int measure = line.FirstMeasure + i;
    if (measure < 0 || measure > section.GetLastBarIndex())
        return std::nullopt;
    // The rests' glyphs measured in the staff font the window draws them in.
    const double restEmSteps = LayerRests::EmSteps(
        ViewMetrics::StaffFontHeight(StaffFont.height, Document->notationFontSize, Document->tablatureFont.size),
        StaffLinePitch);
    const auto inked = [&](int staff) {
        const int top = line.StaffY(staff);
        const int kind = section.GetStaffKind(staff);
        const bool tablature = kind == StaffAttributes::Tablature;
        const int pitch = ViewMetrics::StaffPitch(kind, section.tabFormat, TabLinePitch, StaffLinePitch);
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            CBar& bar = section.BarAt(staff, layer, measure);
            if (bar.GetColumnCount() == 0)
                continue;
            const int firstColumn = i == 0 ? line.FirstColumn[size_t(staff)] : 0;
            const CaretHitTest::ColumnHit hit = CaretHitTest::HitColumn(
                bar, firstColumn, line.MeasureStartX[size_t(i)], p.x(), TabLinePitch, pitch, ViewSpacingUnit.Unit);
            const int glyphX = int(hit.x0 + 0.5f * float(TabLinePitch));
            if (tablature) {
                const int kept = bar.GetCurrentColumn();
                bar.SetCurrentColumn(hit.column);
                const std::vector<TabLineInk> inks = TabColumnInks(staff, bar, glyphX, top);
                bar.SetCurrentColumn(kept);
                if (std::any_of(inks.begin(), inks.end(), [&](const TabLineInk& ink) { return ink.Holds(p); }))
                    return true;
                continue;
            }
            const int clef = MeasureDrawingRules::ClefInForce(section, staff, layer, measure);
            // A rest of a layer stands where it clears the other layers' notes, not at its step.
            if (const std::optional<LayerRests::Shown> rest =
                    LayerRests::ShownRest(section, staff, layer, measure, hit.column, clef)) {
                if (const std::optional<RestRoom> room =
                        LayerRests::RoomOf(section, staff, layer, measure, hit.column, clef, restEmSteps);
                    room && !rest->wholeBar) {
                    const StaffRoom::StepReach ink =
                        LayerRests::Reach(*room, section.mensStyle, rest->index, rest->step, restEmSteps);
                    if (CaretHitTest::StaffInkHeld(p, ink.highest, ink.lowest, glyphX, top, pitch))
                        return true;
                    continue;
                }
            }
            if (CaretHitTest::StaffNoteHeld(p, *bar.GetColumn(hit.column), clef, glyphX, top, std::abs(pitch)))
                return true;
        }
        return false;
    };
    const int shown = line.ShownStaves();
    int slot = 0;
    while (slot < shown && line.StaffIndex[size_t(slot)] != EditCaret.Staff)
        ++slot;
    if (slot == shown)
        return std::nullopt;
    for (const int v : {slot, slot - 1, slot + 1}) {
        if (v >= 0 && v < shown && inked(line.StaffIndex[size_t(v)]))
            return line.StaffIndex[size_t(v)];
    }
    return std::nullopt;
}

int CVelmaroView::RhythmLineCaretRaise() const
{
    const CPiece& section = *CurrentSection;
    return int(CaretHitTest::RhythmLineCaretRaise(section.tabFormat, section.tabStyle, section.customStemStyle != 0)
               * TabLinePitch);
}

bool CVelmaroView::PlaceOnPrintedLine(QPoint p, DeviceContext& dc)
{
    const int entryLine = CurrentPageLineIndex;
    int index = ChoosePageLine(p.y());
    const int section = PageLineTable.Lines[size_t(index)].Section;
    if (section != EditCaret.Section) {
        RenderOnSectionSwitch = 0;
        m_caret->Hide();
        const bool switched = GoToSection(section, 0, 0);
        RenderOnSectionSwitch = 1;
        if (!switched)
            return false;
        // The caret staff's kind may have changed with the section.
        index = ChoosePageLine(p.y());
    }
    PageLine& line = PageLineTable.Lines[size_t(index)];
    const bool tablature = CurrentSection->GetStaffKind(EditCaret.Staff) == StaffAttributes::Tablature;
    const int v = ChooseLineStaff(line, p.y(), tablature);

    ResetPageLine(index);
    OriginY = line.StaffTopY[0];
    CaretStaffY = line.StaffTopY[size_t(v)];
    if (line.SpacingUnit >= 1) {
        ViewSpacingUnit.Base = line.SpacingUnit;
        ViewSpacingUnit.Unit = line.SpacingUnit;
    }
    if (index != entryLine) {
        EditCaret.Measure = line.FirstMeasure;
        CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
        CurrentBar = CurrentSection->SelectBar(EditCaret.Measure);
        EditCaret.Column = 0;
    }
    const int staff = line.StaffIndex[size_t(v)];
    if (staff != EditCaret.Staff && staff >= 0 && staff <= LastStaffIndex) {
        EditCaret.Staff = staff;
        SetCurrentStaff(staff);
        line.PointColumnsAt(staff);
        RefreshAttributeBoxes();
    }

    // The caret staff in the window: from four tablature pitches above it to two below it.
    const int step = std::max(verticalScrollBar()->pageStep() / kPageScrollSteps, 1);
    ScrollPageLevelsIntoView(line.StaffTopY[size_t(v)] - kScrollPitchesAbove * TabLinePitch,
                             line.StaffBottomY[size_t(v)] + kScrollPitchesBelow * TabLinePitch, step, dc);
    return true;
}

void CVelmaroView::StepToStaffAt(QPoint& p)
{
    CPiece& section = *CurrentSection;
    const auto depth = [&](int staff) {
        return MeasureDrawingRules::StaffLineCount(section.GetStaffKind(staff), section.GetStaffOption(staff),
                                                   section.tabFormat);
    };
    const auto previousShown = [&](int staff) {
        int s = staff - 1;
        while (s > 0 && !section.IsStaffVisible(s))
            --s;
        return std::max(s, 0);
    };
    const auto nextShown = [&](int staff) {
        int s = staff + 1;
        while (s < LastStaffIndex && !section.IsStaffVisible(s))
            ++s;
        return std::min(s, LastStaffIndex);
    };
    // Makes a staff the caret's; true when the window's top staff changed with it.
    const auto changeTo = [&](int staff) {
        const int top = FirstShownStaff;
        EditCaret.Staff = staff;
        ChangeStaff();
        return FirstShownStaff != top;
    };
    const auto pitch = [&] { return std::abs(LinePitch); };
    const auto distance = [&] { return std::abs(StaffDistance); };

    if (section.GetStaffKind(EditCaret.Staff) == StaffAttributes::Tablature) {
        if (p.y() > CaretStaffY + kTabStepUpPitches * pitch() && EditCaret.Staff > 0) {
            do {
                if (changeTo(previousShown(EditCaret.Staff)))
                    p.ry() -= depth(EditCaret.Staff) * pitch() + distance();
            } while (EditCaret.Staff != 0 && p.y() > CaretStaffY + kTabGoOnUpPitches * pitch());
        } else {
            while (EditCaret.Staff < LastStaffIndex
                   && p.y() < CaretStaffY - (depth(EditCaret.Staff) * pitch() + distance() / kTabStepDownDistanceDivisor)) {
                if (changeTo(nextShown(EditCaret.Staff)))
                    p.ry() += depth(EditCaret.Staff) * pitch() + distance();
            }
        }
    } else if (p.y() > CaretStaffY + distance() / 2 && EditCaret.Staff > 0) {
        do {
            if (changeTo(previousShown(EditCaret.Staff)))
                p.ry() -= distance() + kStaffMovePitches * pitch();
        } while (EditCaret.Staff != 0 && p.y() > CaretStaffY + distance() / 2);
    } else {
        while (EditCaret.Staff < LastStaffIndex && p.y() < CaretStaffY - (kStaffLowestPitches * pitch() + distance() / 2)) {
            if (changeTo(nextShown(EditCaret.Staff)))
                p.ry() += kStaffMovePitches * pitch() + distance();
        }
    }
    // The levels above part two staves by the staff the caret starts from, so that a note close
    // to the next staff would fall to either by turns: a point on a note's ink is that note's.
    const std::optional<int> inked = StaffInkedAt(p);
    if (inked && *inked != EditCaret.Staff) {
        const int before = CurrentPageLine->StaffY(*inked);
        changeTo(*inked);
        p.ry() += CaretStaffY - before;
    }
}
