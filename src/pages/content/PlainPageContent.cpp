/*
 * Fills in what the layout needs from drawing a page, without drawing. For a system it records in
 * the page's line table the columns shown on each staff and the x of each measure; for a heading
 * it narrows the rectangle to one line of text. The note list is still emptied at the foot of a
 * page, so notes do not pile up from page to page.
 */
#include "pages/content/PlainPageContent.h"

#include "model/sections/Piece.h"
#include "pages/engine/PageLineTable.h"
#include "pages/engine/PageWalk.h"
#include "pages/engine/SectionLayout.h"
#include "platform/strings/RtfPlainText.h"

#include <algorithm>

void PlainPageContent::DrawSystem(PageWalk&, SystemStaffCall& call)
{
    PageLine* record = call.record;
    if (!record)
        return;
    CPiece& section = *call.section;
    const SystemLine& line = call.line;
    const int last = line.LastMeasure();
    const CBar& firstBar = section.BarAt(call.staff, 0, line.firstMeasure);
    const CBar& lastBar = section.BarAt(call.staff, 0, last);
    // A line can begin inside a measure; the first column is then the one shown at the start
    // position, otherwise 0.
    record->FirstColumn[size_t(call.staff)] = line.startPosition > 0 ? FirstColumnShown(firstBar, line.startPosition) : 0;
    record->LastColumn[size_t(call.staff)] =
        last == line.endMeasure ? LastColumnShown(lastBar, line.endPosition) : std::max(lastBar.GetLastColumn(), 0);
    // The measure positions are shared by the staves, so the system's first slot alone records
    // them.
    if (call.slot != 0)
        return;
    // Each measure as wide as its widest shown staff.
    double x = call.lineRect.left;
    // x stays a double and is cut only when recorded: two measures of 100.6 from 0 put the third
    // at 201, not 200.
    for (int m = line.firstMeasure; m <= last; ++m) {
        const size_t i = size_t(m - line.firstMeasure);
        record->BarLineX[i] = int(x);
        record->MeasureStartX[i] = int(x);
        double widest = 0;
        for (const ShownStaff& staff : call.layout->shown) {
            const CBar& bar = section.BarAt(staff.staff, 0, m);
            double steps = 0;
            for (int k = 0; k <= bar.GetLastColumn(); ++k)
                steps += bar.GetColumnWidth(k);
            // The steps before the break were shown on the line before: a bar of 32 steps entered
            // at 16 counts 16 here.
            if (m == line.firstMeasure)
                steps -= line.startPosition;
            widest = std::max(widest, bar.GetStartSpace(float(call.layout->tabPitch)) + steps * line.spacingUnit);
        }
        x += widest;
    }
}

void PlainPageContent::EndSection(PageWalk&, const SectionEndCall&) {}

bool PlainPageContent::DrawRichTextBlock(PageWalk&, const TextBlockCall& call) { return !call.text.isEmpty(); }

int PlainPageContent::DrawHeadingText(DeviceContext&, HeadingCall& call)
{
    if (call.text.isEmpty())
        return 0;
    const Font font(call.font);
    // Page units grow upward, so the bottom lies below the top by subtraction.
    call.rect.bottom = call.rect.top - font.Metrics().height;
    // One line of the text's characters, placed by the alignment.
    const int width = std::min(font.Extent(HeadingPlainText(call.text)).cx, call.rect.right - call.rect.left);
    // In a rectangle from 0 to 1000, a text 300 wide ends up at 700 to 1000 on the right and 350
    // to 650 in the centre.
    if (call.alignment == HeadingAlignment::Right)
        call.rect.left = call.rect.right - width;
    else if (call.alignment == HeadingAlignment::Centre)
        call.rect.left = (call.rect.left + call.rect.right - width) / 2;
    call.rect.right = call.rect.left + width;
    return 1;
}

void PlainPageContent::DrawTableOfContents(PageWalk&, const ContentsCall&) {}

void PlainPageContent::DrawHeaderFooter(DeviceContext&, const PrintInfo&, PageFurnitureCall& call)
{
    if (!call.notesAtEnd && call.notes)
        call.notes->clear();
}
