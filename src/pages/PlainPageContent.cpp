#include "pages/PlainPageContent.h"

#include "model/Piece.h"
#include "pages/PageLineTable.h"
#include "pages/PageWalk.h"
#include "pages/SectionLayout.h"

#include <algorithm>

namespace {
// A column counts as before a line's start while this much of it lies before the start.
constexpr float kColumnOverlap = 0.25f;

// The first column of a bar a line shows from a position in steps: the columns before it lie
// before the position (less a quarter step).
int FirstColumnAt(const CBar& bar, float position)
{
    float skipped = 0;
    int k = 0;
    while (k <= bar.GetLastColumn() && kColumnOverlap + skipped < position)
        skipped += bar.GetColumnWidth(k++);
    return std::min(k, std::max(bar.GetLastColumn(), 0));
}

// The last column a line shows of a bar it stops inside: the columns that begin before the
// position; with no position the bar's last.
int LastColumnBefore(const CBar& bar, float position)
{
    if (position <= 0)
        return std::max(bar.GetLastColumn(), 0);
    float start = 0;
    int k = -1;
    while (k < bar.GetLastColumn() && start < position)
        start += bar.GetColumnWidth(++k);
    return std::max(k, 0);
}
} // namespace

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
    record->FirstColumn[size_t(call.staff)] = line.startPosition > 0 ? FirstColumnAt(firstBar, line.startPosition) : 0;
    record->LastColumn[size_t(call.staff)] =
        last == line.endMeasure ? LastColumnBefore(lastBar, line.endPosition) : std::max(lastBar.GetLastColumn(), 0);
    if (call.slot != 0)
        return;
    // Each measure as wide as its widest shown staff.
    double x = call.lineRect.left;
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
            if (m == line.firstMeasure)
                steps -= line.startPosition;
            widest = std::max(widest, bar.GetStartSpace(float(call.layout->tabPitch)) + steps * line.spacingUnit);
        }
        x += widest;
    }
}

bool PlainPageContent::EndSection(PageWalk&, const SectionEndCall&) { return true; }

bool PlainPageContent::DrawRichTextBlock(PageWalk&, const TextBlockCall& call) { return !call.text.isEmpty(); }

int PlainPageContent::DrawHeadingText(DeviceContext&, HeadingCall& call)
{
    if (call.text.isEmpty())
        return 0;
    call.rect.bottom = call.rect.top - Font(call.font).Metrics().height;
    return 1;
}

void PlainPageContent::DrawTableOfContents(PageWalk&, const ContentsCall&) {}

void PlainPageContent::DrawHeaderFooter(DeviceContext&, const PrintInfo&, PageFurnitureCall& call)
{
    if (!call.notesAtEnd && call.notes)
        call.notes->clear();
}
