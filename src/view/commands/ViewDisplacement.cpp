// Measure displacement with the mouse in page editing mode: a click on a printed line moves a
// measure to the line before or after it, one undo step, and the page is laid out again.
#include "view/CVelmaroView.h"

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "view/commands/MeasureDisplacement.h"

#include <algorithm>

void CVelmaroView::DisplaceMeasure(bool leftButton, bool shift, QPoint p)
{
    // The printed line: the lowest whose first staff's top lies above the point.
    int index = PageLineTable.LineCount - 1;
    while (index >= 0 && PageLineTable.Lines[size_t(index)].StaffTopY[0] <= p.y())
        --index;
    if (index < 0 || !Document)
        return;
    const PageLine& line = PageLineTable.Lines[size_t(index)];
    if (line.Section < 0 || line.Section > Document->GetLastSectionIndex())
        return;
    CPiece& section = Document->GetSection(line.Section);
    const int lastMeasure = section.GetLastBarIndex();
    if (lastMeasure < 1)
        return;
    const int savedStaff = section.GetCurrentStaffIndex();
    const int savedLayer = section.GetCurrentLayer();
    const int savedBar = section.GetCurrentBarIndex();

    const DcRect& page = PageLineTable.DrawingRect;
    const bool leftHalf = p.x() < (page.left + page.right) / 2;
    const int first = std::clamp(line.FirstMeasure, 0, lastMeasure);
    const int last = std::clamp(line.LastMeasure, first, lastMeasure);
    const std::vector<MeasureDisplacement::BreakChange> changes =
        MeasureDisplacement::Changes(leftButton, leftHalf, first, last, lastMeasure);
    if (changes.empty())
        return;
    // One undo step of the line's section, which Undo shows at the caret's measure when it is the
    // caret's section.
    const int stepMeasure = line.Section == EditCaret.Section ? std::clamp(EditCaret.Measure, 0, lastMeasure) : first;
    if (!RunUndoStepIfChangedAt(UndoMode::SectionKeepCaret, line.Section, stepMeasure,
                                [&] { MeasureDisplacement::Apply(section, changes, shift); }))
        return;

    if (PageMode) {
        OnPreparePrinting();
        RenderPages(CurrentPage);
        // The last page's only measure gone up: the page before shows it now.
        while (PageLineTable.LineCount == 0 && CurrentPage > 1)
            RenderPages(--CurrentPage);
        ResetPageLine(std::clamp(CurrentPageLineIndex, 0, std::max(PageLineTable.LineCount - 1, 0)));
        UpdatePageEdges();
        ResetCaretRect();
    }
    section.SelectStaff(savedStaff);
    section.SelectLayer(savedLayer);
    section.SelectBar(savedBar);
    RedrawAll();
    MarkModified();
}
