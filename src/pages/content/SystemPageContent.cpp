// Each staff of a system with what stands beside it: the staff's label in the indent of the
// section's first system and the signs of the staff groups that begin at it.
#include "pages/content/SystemPageContent.h"

#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroCntrItem.h"
#include "model/document/VelmaroDoc.h"
#include "pages/content/StaffLineDrawing.h"
#include "pages/content/TextItems.h"
#include "pages/engine/SectionLayout.h"
#include "render/DrawnElement.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"
#include "render/bar-signs/StaffGroupSigns.h"
#include "render/bar-signs/StaffNameFit.h"

#include <algorithm>

namespace {
// The first system's indent is at most a metre (tenths of a millimetre): no page is wider.
constexpr int kLongestIndent = 10000;
// French letters on the spaces: the group signs stand 0.35 tablature pitches lower.
constexpr double kLettersOnSpacesShift = 0.35;
// A staff-notation staff's label is centred on its middle line, two pitches below its top.
constexpr int kStaffNotationMiddle = 2;
constexpr int kStaffNotationLabelPitches = 4;
constexpr unsigned kNameFormat = DrawTextFlag::Right | DrawTextFlag::WordBreak | DrawTextFlag::NoPrefix
                                 | DrawTextFlag::ExpandTabs | DrawTextFlag::ExternalLeading;

// The size of a stored object (hundredths of a millimetre) in page units, made smaller to fit an
// area when it is larger, keeping its proportions.
QSize FittedSize(int width, int height, const DcRect& area)
{
    const double w = std::max(width, 0) / PageUnits::kHundredthsOfMillimetrePerUnit;
    const double h = std::max(height, 0) / PageUnits::kHundredthsOfMillimetrePerUnit;
    const double room = std::min(w > 0 ? area.Width() / w : 1.0, h > 0 ? (area.top - area.bottom) / h : 1.0);
    const double scale = std::clamp(room, 0.0, 1.0);
    return {int(w * scale), int(h * scale)};
}
} // namespace

void SystemPageContent::DrawSystem(PageWalk& walk, SystemStaffCall& call)
{
    if (walk.IsDrawnPage()) {
        const bool firstSystem = call.line.firstMeasure == 0 && call.line.startPosition == 0.0f;
        if (firstSystem && call.section->firstSystemIndent > 0)
            StaffLabel(walk, call);
        GroupSigns(walk, call);
    }
    StaffLineDrawing(walk, call, m_fonts, m_screen, m_output).Draw();
}

void SystemPageContent::StaffLabel(PageWalk& walk, const SystemStaffCall& call)
{
    const CPiece& section = *call.section;
    const SectionLayout& layout = *call.layout;
    const ShownStaff& staff = layout.shown[size_t(call.slot)];
    const int indent = PageUnits::FromTenthsOfMillimetre(std::clamp(section.firstSystemIndent, 0, kLongestIndent));
    const int top = call.lineRect.top;
    const int halfGap = layout.GapBelow(call.slot, walk.Gap()) / 2;
    DcRect area;
    area.left = call.lineRect.left - indent;
    area.right = call.lineRect.left + (section.staffGroups.size() > 0 ? 2 : 1) * layout.staffPitch;
    area.top = top + halfGap;
    area.bottom = top + (staff.tablature ? staff.lines : kStaffNotationLabelPitches) * staff.pitch - halfGap;
    if (area.right <= area.left)
        return;
    if (m_screen) {
        if (!m_screen->dragging)
            m_output.labels.push_back({call.sectionIndex, call.staff, area});
        return;
    }

    DeviceContext& dc = walk.Dc();
    const ScopedElement element(dc, ElementKind::StaffName, {.section = call.sectionIndex, .staff = call.staff});
    const int middle = top + (staff.tablature ? staff.lines * staff.pitch / 2 : kStaffNotationMiddle * staff.pitch);
    if (const CVelmaroCntrItem* item = walk.Document().StaffLineItem(call.sectionIndex, call.staff)) {
        // The picture at its stored size, smaller where the area is smaller; an object without a
        // picture that can be drawn shows as a frame of that size with its kind's name.
        const QSize size = FittedSize(item->width, item->height, area);
        const DcRect frame{area.right - size.width(), middle + size.height() / 2, area.right,
                           middle + size.height() / 2 - size.height()};
        ItemPicture(*item).Draw(dc, frame);
        return;
    }
    const QString& name = section.Staff(call.staff).name;
    if (name.isEmpty())
        return;
    const CVelmaroDoc& doc = walk.Document();
    const LogFont named = FontDescription(doc.staffFont, PageUnits::FontHeight(PageUnits::PointsOrDefault(doc.staffFont.size)));
    const auto scaled = [&](double scale) {
        LogFont description = named;
        description.height = int(named.height * scale);
        return Font(description);
    };
    // The lines the name takes in the area's width, and their height.
    const auto measure = [&](double scale, DcRect& measured) {
        const ScopedFont font(dc, scaled(scale));
        measured = area;
        return dc.DrawText(name, measured, kNameFormat | DrawTextFlag::CalcRect);
    };
    const double scale = StaffNameFit::Scale([&](double candidate) {
        DcRect measured;
        const int height = measure(candidate, measured);
        return measured.right - measured.left <= area.right - area.left && height <= area.top - area.bottom;
    });
    DcRect measured;
    const int height = measure(scale, measured);
    const ScopedFont font(dc, scaled(scale));
    DcRect placed{area.left, middle + height / 2, area.right, middle + height / 2 - height};
    dc.DrawText(name, placed, kNameFormat);
}

void SystemPageContent::GroupSigns(PageWalk& walk, const SystemStaffCall& call)
{
    const CPiece& section = *call.section;
    const SectionLayout& layout = *call.layout;
    const StaffGroupSigns::Groups groups = StaffGroupSigns::Of(section);
    const int g = walk.Gap();
    const ShownStaff& first = layout.shown.front();
    int shift = 0;
    if (first.tablature && TabFormat::Base(section.tabFormat) == TabFormat::French && section.lettersOnSpaces)
        shift = int(kLettersOnSpacesShift * layout.tabPitch);
    if (TabFormat::IsGerman(section.tabFormat) && !layout.staffNotation)
        shift -= layout.tabPitch;
    for (const StaffGroupSigns::ShownGroup& group : groups.shown) {
        if (group.first != call.staff)
            continue;
        // Down the staves of the group as the system steps down them.
        int y = call.lineRect.top;
        int bottom = y;
        for (size_t slot = size_t(call.slot); slot < layout.shown.size(); ++slot) {
            const ShownStaff& staff = layout.shown[slot];
            if (slot > size_t(call.slot))
                y -= layout.RoomAbove(int(slot));
            if (staff.staff == group.last) {
                bottom = y + (staff.lines - 1) * staff.pitch;
                break;
            }
            y -= staff.Height() + layout.GapBelow(int(slot), g);
        }
        StaffGroupSigns::Sign sign;
        sign.kind = group.kind;
        sign.left = call.lineRect.left;
        sign.top = call.lineRect.top + shift;
        sign.bottom = bottom + shift;
        sign.staffPitch = layout.staffPitch;
        sign.tabPitch = layout.tabPitch;
        sign.font = m_fonts.For(walk.Document()).musicFace;
        const ScopedTextColor colour(walk.Dc(), m_screen ? m_screen->colours.symbol : kBlack);
        StaffGroupSigns::Draw(walk.Dc(), sign);
    }
}
