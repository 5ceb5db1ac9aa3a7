/*
 * Gives each section one page and builds that page's geometry straight from the document's margins
 * and the view's line pitches. Paginate runs first and fills the view's lists of first pages and
 * first lines, while RenderPage relies on the same rule, page = section + 1, to find its section
 * again. Both work in the view's logical units, with the origin at the printable area's corner, so
 * the printer's own margins are taken off the document's.
 */
#include "view/PageEngineStandIn.h"

#include "model/Piece.h"
#include "model/VelmaroDoc.h"
#include "platform/gui/InformationContext.h"
#include "view/CVelmaroView.h"
#include "view/ViewMetrics.h"

#include <algorithm>

namespace {
// Lines of a staff below its top line.
constexpr int kStaffLines = 5;
// Room above the first staff for the section's headings, in tablature pitches.
constexpr int kHeadingRoom = 4;

// A negative margin counts as 0, and the fraction of a unit is dropped.
int Units(int tenthsOfMillimetre)
{
    return int(std::max(tenthsOfMillimetre, 0) / ViewMetrics::kTenthsOfMillimetrePerUnit);
}
} // namespace

int PageEngineStandIn::Paginate(CVelmaroView& view)
{
    const int sections = view.Document ? view.Document->GetLastSectionIndex() + 1 : 0;
    view.SectionFirstPage.resize(size_t(sections));
    view.SectionFirstLine.assign(size_t(sections), 0);
    for (int section = 0; section < sections; ++section)
        view.SectionFirstPage[size_t(section)] = section + 1;
    return sections;
}

void PageEngineStandIn::RenderPage(CVelmaroView& view, int page, PageLineTable& table)
{
    CVelmaroDoc* doc = view.Document;
    if (!doc || page < 1 || page > doc->GetLastSectionIndex() + 1)
        return;
    const int section = page - 1;
    CPiece& piece = doc->GetSection(section);

    // Logical (0, 0) is the top-left corner of the printable area.
    DcRect& edges = table.DrawingRect;
    edges.left = Units(doc->leftMargin) - view.PrinterMargins.left;
    edges.right = view.PageWidth - view.PrinterMargins.left - Units(doc->rightMargin);
    // Even pages swap the two margins: adding right minus left to both edges puts the right
    // margin's width on the left and keeps the text area as wide as before.
    if (doc->mirroredMargins && page % 2 == 0) {
        const int shift = Units(doc->rightMargin) - Units(doc->leftMargin);
        edges.left += shift;
        edges.right += shift;
    }
    if (piece.GetStaffCount() == 0)
        return;

    PageLine& line = table.Lines[0];
    // A fresh line zeroes StaffTopY. PageLine::StaffY stops at the first 0, so staves of an
    // earlier page with more of them cannot linger behind the new ones.
    line = PageLine();
    line.Section = section;
    line.FirstMeasure = 0;
    line.LastMeasure = piece.GetLastBarIndex();
    line.SpacingUnit = ComputeSpacingUnit(view.TabLinePitch, piece.minimumSpacing, doc->tablatureFont.size,
                                          doc->noteSpacing)
                           .unit;
    int y = -view.PrinterMargins.top - Units(doc->topMargin) + kHeadingRoom * view.TabLinePitch;
    int shown = 0;
    for (int staff = 0; staff < piece.GetStaffCount(); ++staff) {
        if (!piece.IsStaffVisible(staff))
            continue;
        const int pitch = ViewMetrics::StaffPitch(piece.GetStaffKind(staff), piece.tabFormat, view.TabLinePitch,
                                                  view.StaffLinePitch);
        // Slots count visible staves only: with staff 1 of 0 to 2 hidden, staves 0 and 2 take
        // slots 0 and 1.
        line.StaffIndex[size_t(shown)] = staff;
        line.StaffTopY[size_t(shown)] = y;
        line.StaffBottomY[size_t(shown)] = y + kStaffLines * pitch;
        y = line.StaffBottomY[size_t(shown)]
            + ViewMetrics::StaffDistance(piece.GetStaffDistance(staff), view.TabLinePitch, doc->tablatureFont.size);
        ++shown;
    }
    table.LineCount = shown > 0 ? 1 : 0;
}
