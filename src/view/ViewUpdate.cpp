// Update hints: every view of a document learns what an edit changed and redraws as little as it
// can, or moves its caret over the measures and sections inserted or deleted before it; the
// document window's title follows the document's file.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "model/bars/BarFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/DocumentTitle.h"
#include "view/UpdateHint.h"
#include "view/drawing/ViewMetrics.h"
#include "view/hosts/ViewShell.h"

#include <QScrollBar>

#include <algorithm>

namespace {
// The redrawn strip of a page ends this many gaps above the last staff.
constexpr double kPageStripGapFactor = 1.9;
// A measure that the bar numbering skips starts its drawing later by this many pitches.
constexpr double kUncountedMeasureShift = 1.5;
} // namespace

void CVelmaroView::UpdateAllViews(CVelmaroView* sender, int hint, CVelmaroView* hintView)
{
    // Every edit ends here: the undo histories that the edit made stale go first.
    FollowDocumentShape();
    // A view may close while the hint runs (a view's update can close windows): the list is taken first.
    const std::vector<CVelmaroView*> views = ViewShell::Instance().ViewsOfDocument(*this);
    // The other views select their own sections, staves and measures in the model as they follow
    // the hint; this view's selection is put back afterwards.
    CPiece* section = CurrentSection;
    const int staff = section ? section->GetCurrentStaffIndex() : 0;
    const int bar = section ? section->GetCurrentBarIndex() : -1;
    for (CVelmaroView* view : views) {
        if (view != sender)
            view->OnUpdate(sender, hint, hintView);
    }
    if (section && Document && EditCaret.Section <= Document->GetLastSectionIndex()
        && &Document->GetSection(EditCaret.Section) == section) {
        Document->SetCurrentSection(EditCaret.Section);
        section->SelectStaff(staff);
        section->SelectBar(bar);
    }
    // What the edit changed may change what the Note Attributes box offers: its span tools work
    // once the staff holds a span.
    if (NoteBox)
        NoteBox->UpdatePages();
}

void CVelmaroView::OnUpdate(CVelmaroView* sender, int hint, CVelmaroView* from)
{
    if (!IsLaidOut() || !Document)
        return;
    if (!from) {
        const int last = Document->GetLastSectionIndex();
        if (last < 0 || !SelectSection(std::min(EditCaret.Section, last)))
            return;
        EditCaret.Staff = std::clamp(EditCaret.Staff, 0, std::max(LastStaffIndex, 0));
        SetCurrentStaff(EditCaret.Staff);
        CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
        CurrentBar = CurrentSection->SelectBar(EditCaret.Measure);
        RedrawAll();
        return;
    }
    if (PageMode)
        UpdatePageEdges();

    const int kind = hint & UpdateHint::KindMask;
    switch (hint & UpdateHint::LevelMask) {
    case UpdateHint::SectionLevel: {
        const int theirs = from->EditCaret.Section;
        int& mine = EditCaret.Section;
        const bool after = mine >= theirs;
        if (after && kind == UpdateHint::Inserted) {
            ++mine;
        } else if (after && kind == UpdateHint::Deleted) {
            if (mine == theirs + 1 || (mine == 0 && theirs == 0)) {
                CurrentSection = from->CurrentSection;
                CurrentBar = from->CurrentBar;
                EditCaret.Section = from->EditCaret.Section;
                EditCaret.Measure = from->EditCaret.Measure;
                EditCaret.Column = from->EditCaret.Column;
                EditCaret.Line = from->EditCaret.Line;
                RefreshAttributeBoxes();
            } else if (mine > theirs + 1) {
                --mine;
            }
        }
        // Every window's tabs show the sections there are now.
        if (kind == UpdateHint::Inserted || kind == UpdateHint::Deleted)
            RefreshSectionTabs();
        if (after && (kind == UpdateHint::Inserted || kind == UpdateHint::Content))
            RedrawAll();
        return;
    }
    case UpdateHint::MeasureLevel: {
        if (from->EditCaret.Section != EditCaret.Section)
            return;
        const std::unique_ptr<InformationContext> dc = ClientDC();
        if (PageMode)
            ResetCaretRect();
        const int theirs = from->EditCaret.Measure;
        PageLine& line = *CurrentPageLine;
        if (sender && kind == UpdateHint::Deleted) {
            if (theirs < EditCaret.Measure) {
                --EditCaret.Measure;
                if (PageMode) {
                    FollowChangedMeasures();
                    EditCaret.Column = 0;
                    RedrawAll();
                    return;
                }
                // The line keeps the caret where it was on the screen, but never starts before
                // the section's first measure.
                if (line.FirstMeasure > 0)
                    --line.FirstMeasure;
            }
            FollowChangedMeasures();
            if (!PageMode && EditCaret.Measure == line.FirstMeasure - 1) {
                line.FirstMeasure = EditCaret.Measure;
                line.FirstColumnRef() = 0;
                EditCaret.Column = 0;
                RedrawAll();
                return;
            }
            if (!line.Contains(theirs))
                return;
        } else if (sender && kind == UpdateHint::Inserted) {
            if (theirs <= EditCaret.Measure) {
                ++EditCaret.Measure;
                if (PageMode) {
                    FollowChangedMeasures();
                    EditCaret.Column = 0;
                    RedrawAll();
                    return;
                }
                ++line.FirstMeasure;
            }
            FollowChangedMeasures();
            if (!line.Contains(theirs))
                return;
        } else if (sender && kind == UpdateHint::Content && !line.Contains(theirs)) {
            return;
        }
        PartialRedraw(from, *dc);
        return;
    }
    case UpdateHint::LineLevel: {
        if (from->EditCaret.Section != EditCaret.Section)
            return;
        const std::unique_ptr<InformationContext> dc = ClientDC();
        InvalidateCaretLine(from, *dc);
        return;
    }
    default: return;
    }
}

void CVelmaroView::FollowChangedMeasures()
{
    // Another view's measure command may have taken the caret's measure, or its last columns.
    EditCaret.Measure = std::clamp(EditCaret.Measure, 0, std::max(CurrentSection->GetLastBarIndex(), 0));
    SetCurrentStaff(EditCaret.Staff);
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    if (SelectCaretBar())
        EditCaret.Column = std::min(EditCaret.Column, CurrentBar->GetColumnCount());
}

void CVelmaroView::PartialRedraw(CVelmaroView* from, DeviceContext& dc)
{
    const int measure = from->EditCaret.Measure;
    const DcRect client = dc.GetClipBox();
    DcRect area;
    area.left = TabLinePitch + (PageMode ? PageLeftX : CurrentPageLine->MeasureX(measure));
    // The right edge is this view's own: the sender's window may be wider or narrower.
    area.right = PageRightX - TabLinePitch;
    area.top = PageMode ? OriginY + int(Document->gapBetweenSystems / ViewMetrics::kTenthsOfMillimetrePerUnit)
                        : client.top;
    area.bottom = client.bottom;
    const int firstBefore = CurrentPageLine->FirstMeasure;
    RedrawNow(ToDevice(dc, area));
    if (!PageMode)
        return;
    if (CurrentPageLine->FirstMeasure > firstBefore)
        RedrawAll();
    else
        ScrollCaretStaffIntoView();
}

void CVelmaroView::InvalidateCaretLine(CVelmaroView* from, DeviceContext& dc)
{
    const PageLine& line = *CurrentPageLine;
    const int measure = from->EditCaret.Measure;
    if (!line.Contains(measure))
        return;
    if (CurrentSection->GetStaffKind(EditCaret.Staff) == StaffAttributes::Tablature) {
        const int column = from->EditCaret.Column;
        const int staff = line.ColumnStaff;
        if (measure == line.FirstMeasure && column < line.FirstColumn[size_t(staff)])
            return;
        if (measure == line.LastMeasure && column > line.LastColumn[size_t(staff)] + 1)
            return;
    }
    InvalidateMeasure(measure, dc);
}

void CVelmaroView::InvalidateMeasure(int measure, DeviceContext& dc)
{
    const PageLine& line = *CurrentPageLine;
    const DcRect client = dc.GetClipBox();
    DcRect area;
    area.left = line.MeasureX(measure) + TabLinePitch / 2;
    if (PageMode) {
        const CBar* bar = CurrentSection->SelectBar(measure);
        if (bar && bar->TestBarFlags(BarFlags::NotCounted))
            area.left += int(TabLinePitch / kUncountedMeasureShift);
        SelectCaretBar();
    }
    area.right = measure == line.LastMeasure ? PageRightX : line.MeasureX(measure + 1) - TabLinePitch / 2;
    if (PageMode) {
        const int gap = int(Document->gapBetweenSystems / ViewMetrics::kTenthsOfMillimetrePerUnit);
        int lastStaffY = line.StaffTopY[0];
        for (size_t i = 0; i < size_t(line.ShownStaves()) && line.StaffIndex[i] < LastStaffIndex; ++i)
            lastStaffY = line.StaffTopY[i];
        area.top = OriginY + gap;
        area.bottom = lastStaffY - int(gap / kPageStripGapFactor);
    } else {
        area.top = client.top;
        area.bottom = client.bottom;
    }
    viewport()->update(ToDevice(dc, area));
}

void CVelmaroView::ScrollCaretStaffIntoView()
{
    const std::unique_ptr<InformationContext> dc = ClientDC();
    const int staffY = CurrentPageLine->StaffY(EditCaret.Staff);
    const int top = dc->LPtoDP(QPoint(0, staffY)).y();
    const int bottom = dc->LPtoDP(QPoint(0, staffY + 2 * TabLinePitch)).y();
    const QScrollBar* bar = verticalScrollBar();
    const int step = std::max(bar->pageStep() / kPageScrollSteps, 1);
    int position = ScrollY;
    for (int below = bottom; below > viewport()->height() && position < bar->maximum(); below -= step)
        position = std::min(position + step, bar->maximum());
    // A staff above the window (the caret went back a line) scrolls the window up to it.
    for (int above = top; above < 0 && position > bar->minimum(); above += step)
        position = std::max(position - step, bar->minimum());
    if (position != ScrollY)
        ScrollPageTo(position);
    ResetCaretRect();
}

void CVelmaroView::UpdateDocumentTitle()
{
    if (const std::optional<QString> title = DocumentTitleForPath(Document->GetPathName()))
        ViewShell::Instance().SetDocumentTitle(*this, *title);
}
