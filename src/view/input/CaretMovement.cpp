// Moving the caret: putting it on a place of the section, and the arrows, Home, End, Page Up and
// Page Down, in scroll mode over the edit window's one long line and in page editing mode over the
// printed lines and pages. Caret movement changes no music and takes no undo step.
#include "view/CVelmaroView.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/UpdateHint.h"

#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace {
namespace NF = NoteFlags;

// The rhythm-word bits of the columns the arrows pass over under the lyrics editor: placeholders,
// rests and hidden rhythm notes carry no syllable.
constexpr quint32 kNoSyllable = NF::Placeholder | NF::Rest | NF::HiddenRhythmNote;
// The line of a tablature staff's bass row, and the line below it that French tablature reaches
// while the bass row holds a note.
constexpr int kBassRowLine = 8;
// A staff-notation caret goes up to half the staff distance above the staff and down to as far
// below its fifth line: the staff's lines span this many pitches.
constexpr int kStaffLinePitches = 5;

// The lines a tablature caret moves over with Up and Down.
struct TabCaretLines {
    // The line Down reaches from the rhythm line (Up goes straight from it to the rhythm line).
    int firstCourse;
    // The lowest line.
    int lowest;
    // Italian tablature on six lines: line 1 is a caret line between the two.
    bool lineOne;
};

TabCaretLines TabCaretLinesOf(int format, int option, bool bassRowHoldsNote)
{
    const int base = TabFormat::Base(format);
    const bool italian = base == TabFormat::Italian;
    TabCaretLines lines{italian && option == StaffLinesOption::Four ? 3 : 2, 7, italian && option == StaffLinesOption::Six};
    if (base == TabFormat::Spanish)
        lines.lowest = kBassRowLine;
    else if (base == TabFormat::French && option == StaffLinesOption::Six)
        lines.lowest = bassRowHoldsNote ? kBassRowLine + 1 : kBassRowLine;
    return lines;
}
} // namespace

bool CVelmaroView::PlaceCaret(int staff, int measure, int column, int line)
{
    if (!CurrentSection || staff < 0 || staff > CurrentSection->GetLastStaffIndex() || measure < 0
        || measure > CurrentSection->GetLastBarIndex())
        return false;
    const CBar& bar = CurrentSection->BarAt(staff, CPiece::SelectedLayerOf(CurrentSection->Staff(staff)), measure);
    // A staff note's line is stored as a signed byte.
    const bool tablature = CurrentSection->GetStaffKind(staff) == StaffAttributes::Tablature;
    const bool lineExists = tablature ? line >= TabFormat::kRhythmLine && line <= TabFormat::kLastLine
                                      : line >= std::numeric_limits<qint8>::min()
                                            && line <= std::numeric_limits<qint8>::max();
    if (column < 0 || column > bar.GetColumnCount() || !lineExists)
        return false;
    EditCaret.Staff = staff;
    SetCurrentStaff(staff);
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    GoToBar(measure);
    EditCaret.Column = column;
    EditCaret.Line = line;
    SelectCaretBar();
    RedrawAll();
    return true;
}

// ---- Helpers of the arrows ----

void CVelmaroView::ClearSelectedColumn()
{
    if (MeasureSelection.Column == -1)
        return;
    MeasureSelection.Column = -1;
    UpdateAllViews(nullptr, UpdateHint::CaretMeasure, nullptr);
}

bool CVelmaroView::IsHiddenRestColumn(int column) const
{
    return column >= 0 && column <= CurrentBar->GetLastColumn()
           && (CurrentBar->GetNoteFlags(column, 0) & NF::Placeholder) != 0;
}

bool CVelmaroView::LyricsPassOver(int column) const
{
    const CBar& bar = *CurrentBar;
    if (column < 0 || column > bar.GetLastColumn())
        return false;
    return bar.IsBlankColumn(bar.GetColumn(column), true) || (bar.GetNoteFlags(column, 0) & kNoSyllable) != 0;
}

int CVelmaroView::PrintedLineOfCaret() const
{
    const size_t staff = size_t(EditCaret.Staff);
    for (int i = 0; i < PageLineTable.LineCount; ++i) {
        const PageLine& line = PageLineTable.Lines[size_t(i)];
        if (line.Section != EditCaret.Section || !line.Contains(EditCaret.Measure))
            continue;
        if (EditCaret.Measure == line.FirstMeasure && EditCaret.Column < line.FirstColumn[staff])
            continue;
        // A measure cut at the line's end goes on in the next line.
        const PageLine* next = i + 1 < PageLineTable.LineCount ? &PageLineTable.Lines[size_t(i + 1)] : nullptr;
        if (next && next->Section == EditCaret.Section && next->FirstMeasure == EditCaret.Measure
            && next->FirstColumn[staff] > 0 && EditCaret.Column >= next->FirstColumn[staff])
            continue;
        // The page's last line may cut it too: the rest is on the next page.
        if (!next && EditCaret.Measure == line.LastMeasure && CurrentBar
            && line.LastColumn[staff] < CurrentBar->GetLastColumn() && EditCaret.Column > line.LastColumn[staff])
            continue;
        return i;
    }
    return -1;
}

void CVelmaroView::FollowCaretOnPage(bool fromEnd)
{
    int index = PrintedLineOfCaret();
    if (index < 0) {
        // The caret left the page: the page before (Left) or after it (Right) is shown.
        CurrentPage = std::max(CurrentPage + (fromEnd ? -1 : 1), 1);
        PageLineTable.Clear();
        OnPreparePrinting();
        CurrentPage = std::min(CurrentPage, std::max(PageCount, 1));
        RenderPages(CurrentPage);
        UpdatePageEdges();
        index = PrintedLineOfCaret();
        if (index < 0) {
            const int column = EditCaret.Column;
            GoToBar(EditCaret.Measure);
            EditCaret.Column = column;
            SelectCaretBar();
            return;
        }
        const QScrollBar* bar = verticalScrollBar();
        ScrollPageTo(fromEnd ? bar->maximum() : bar->minimum());
        RedrawAll();
    }
    if (index != CurrentPageLineIndex || CurrentPageLine != &PageLineTable.Lines[size_t(index)]) {
        ResetPageLine(index);
        ViewSpacingUnit.Unit = CurrentPageLine->SpacingUnit != 0 ? CurrentPageLine->SpacingUnit : ViewSpacingUnit.Unit;
        OriginY = CurrentPageLine->StaffTopY[0];
        CaretStaffY = CurrentPageLine->StaffY(EditCaret.Staff);
    }
    ScrollCaretStaffIntoView();
}

// ---- Left and Right ----

bool CVelmaroView::StepLeft()
{
    PageLine& line = *CurrentPageLine;
    const int staff = EditCaret.Staff;
    const int last = CurrentBar->GetLastColumn();
    if (EditCaret.Measure == 0 && EditCaret.Column == 0)
        return false;
    const bool atLineStart = EditCaret.Measure == line.FirstMeasure && EditCaret.Column <= line.FirstColumn[size_t(staff)];
    const bool onHiddenRest = IsHiddenRestColumn(EditCaret.Column);
    if (EditCaret.Column > 0 && last >= 0 && !onHiddenRest) {
        // A caret beyond the last column comes back onto it.
        EditCaret.Column = std::min(EditCaret.Column - 1, last);
        SelectCaretBar();
    } else {
        if (EditCaret.Measure == 0)
            return false;
        --EditCaret.Measure;
        EditCaret.Column = 0;
        SelectCaretBar();
        const int previousLast = std::max(CurrentBar->GetLastColumn(), 0);
        // A measure still in sight ending in placeholders is entered at its start.
        const bool shown = line.Contains(EditCaret.Measure) && !atLineStart;
        EditCaret.Column = shown && IsHiddenRestColumn(previousLast) ? 0 : previousLast;
        SelectCaretBar();
    }
    if (PageMode) {
        if (atLineStart)
            FollowCaretOnPage(true);
    } else if (atLineStart) {
        // The window ends where the caret now stands.
        line.FirstMeasure = -1;
        line.LastMeasure = EditCaret.Measure;
        line.LastColumn[size_t(staff)] = EditCaret.Column;
        RedrawAll();
    }
    return true;
}

bool CVelmaroView::StepRight()
{
    PageLine& line = *CurrentPageLine;
    const int last = CurrentBar->GetLastColumn();
    const int lastMeasure = CurrentSection->GetLastBarIndex();
    if (EditCaret.Measure == lastMeasure && EditCaret.Column > last)
        return false;
    const bool onHiddenRest = IsHiddenRestColumn(EditCaret.Column);
    if (EditCaret.Column < last && !onHiddenRest) {
        ++EditCaret.Column;
    } else if (EditCaret.Column == last && !onHiddenRest && !LyricsEditor) {
        // The caret waits beyond the measure, where typing appends a column.
        EditCaret.Column = last + 1;
    } else {
        if (EditCaret.Measure == lastMeasure)
            return false;
        ++EditCaret.Measure;
        EditCaret.Column = 0;
    }
    SelectCaretBar();
    if (PageMode) {
        if (PrintedLineOfCaret() != CurrentPageLineIndex)
            FollowCaretOnPage(false);
        return true;
    }
    const int staff = EditCaret.Staff;
    bool past = !line.Contains(EditCaret.Measure);
    if (!past) {
        const int column = std::clamp(EditCaret.Column, 0, std::max(CurrentBar->GetLastColumn(), 0));
        const int width = int(CurrentBar->GetColumnWidth(column) * ViewSpacingUnit.Unit);
        past = CaretX() > PageRightX - width;
    }
    if (!past)
        return true;
    if (line.FirstMeasure == line.LastMeasure && EditCaret.Measure == line.FirstMeasure) {
        // A measure wider than the window scrolls column by column.
        line.FirstColumn[size_t(staff)] = std::min(EditCaret.Column, std::max(CurrentBar->GetLastColumn(), 0));
    } else {
        line.FirstMeasure = EditCaret.Measure;
        line.FirstColumn[size_t(staff)] = 0;
    }
    RedrawAll();
    return true;
}

void CVelmaroView::MoveAcross(bool right)
{
    if (OnEmptyPage())
        return;
    ClearSelectedColumn();
    const auto step = [&] { return right ? StepRight() : StepLeft(); };
    while (step() && LyricsEditor && LyricsPassOver(EditCaret.Column)) {
    }
    RefreshAttributeBoxes();
}

// ---- Up and Down ----

bool CVelmaroView::StaffCaretCanStep(bool down)
{
    UpdateCaret();
    const int y = CaretPos.y();
    return down ? y > CaretStaffY + kStaffLinePitches * StaffLinePitch + StaffDistance / 2
                : y < CaretStaffY - StaffDistance / 2 + StaffLinePitch;
}

void CVelmaroView::MoveUpOrDown(bool down)
{
    if (OnEmptyPage())
        return;
    ClearSelectedColumn();
    int& line = EditCaret.Line;
    if (CurrentSection->GetStaffKind(EditCaret.Staff) == StaffAttributes::StaffNotation) {
        if (StaffCaretCanStep(down))
            line += down ? 1 : -1;
        return;
    }
    CBar& bar = *CurrentBar;
    quint8 bassRow = BarColumn::kBlank;
    quint32 flags = 0;
    const int format = CurrentSection->tabFormat;
    if (EditCaret.Column <= bar.GetLastColumn())
        bar.GetTabNote(kBassRowLine, bassRow, flags, format);
    const TabCaretLines lines = TabCaretLinesOf(format, CurrentSection->GetStaffOption(EditCaret.Staff),
                                                bassRow != BarColumn::kBlank);
    if (down) {
        if (line == TabFormat::kRhythmLine)
            line = lines.lineOne ? 1 : lines.firstCourse;
        else if (line < lines.firstCourse)
            line = lines.firstCourse;
        else if (line < lines.lowest)
            ++line;
    } else if (line != TabFormat::kRhythmLine) {
        if (lines.lineOne && line == 1)
            line = TabFormat::kRhythmLine;
        else if (line <= lines.firstCourse)
            line = lines.lineOne ? 1 : TabFormat::kRhythmLine;
        else
            --line;
    }
}

// ---- Home and End ----

void CVelmaroView::MoveHome()
{
    MeasureSelection.Column = -1;
    EditCaret.Measure = 0;
    EditCaret.Column = 0;
    SelectCaretBar();
    if (!PageMode) {
        CurrentPageLine->FirstMeasure = 0;
        CurrentPageLine->FirstColumnRef() = 0;
        RedrawAll();
        RefreshAttributeBoxes();
    } else if (CurrentPageLine->ShownStaves() > 0 && !(Playing && AnimatePlayback)) {
        GoToBar(0);
    }
}

void CVelmaroView::MoveEnd()
{
    MeasureSelection.Column = -1;
    EditCaret.Measure = CurrentSection->GetLastBarIndex();
    EditCaret.Column = 0;
    SelectCaretBar();
    const int lastColumn = std::max(CurrentBar->GetLastColumn(), 0);
    EditCaret.Column = lastColumn;
    SelectCaretBar();
    if (!PageMode) {
        if (!IsEmbedded()) {
            // The window ends with the section.
            PageLine& line = *CurrentPageLine;
            line.FirstMeasure = -1;
            line.LastMeasure = EditCaret.Measure;
            line.LastColumn[size_t(EditCaret.Staff)] = lastColumn;
        }
        RedrawAll();
        RefreshAttributeBoxes();
    } else if (CurrentPageLine->ShownStaves() > 0 && !(Playing && AnimatePlayback)) {
        // The section's own last page, also when the section has a single measure.
        GoToBar(EditCaret.Measure);
        EditCaret.Column = lastColumn;
        SelectCaretBar();
    }
}

// ---- Page Up and Page Down ----

void CVelmaroView::MovePage(bool down)
{
    if ((Playing && AnimatePlayback) || LyricsEditor)
        return;
    MeasureSelection.Column = -1;
    if (PageMode) {
        MovePageInPageMode(down);
        return;
    }
    PageLine& line = *CurrentPageLine;
    const size_t staff = size_t(EditCaret.Staff);
    if (!down) {
        const int first = line.FirstColumn[staff];
        if (first != 0) {
            // The window ends where it started, inside its first measure.
            const int measure = line.FirstMeasure;
            line.FirstMeasure = -1;
            line.LastMeasure = measure;
            line.LastColumn[staff] = first;
            EditCaret.Measure = measure;
            EditCaret.Column = first;
            SelectCaretBar();
            RedrawAll();
        } else if (line.FirstMeasure > 0) {
            const int previous = line.FirstMeasure - 1;
            const CBar& bar = CurrentSection->BarAt(EditCaret.Staff, CurrentSection->GetCurrentLayer(), previous);
            line.FirstMeasure = -1;
            line.LastMeasure = previous;
            line.LastColumn[staff] = std::max(bar.GetLastColumn(), 0);
            RedrawAll();
            EditCaret.Measure = std::max(line.FirstMeasure, 0);
            EditCaret.Column = EditCaret.Measure == previous ? line.FirstColumn[staff] : 0;
            SelectCaretBar();
        }
        return;
    }
    const int lastShown = line.LastColumn[staff];
    if (line.FirstMeasure == line.LastMeasure) {
        const int measure = line.FirstMeasure;
        const CBar& bar = CurrentSection->BarAt(EditCaret.Staff, CurrentSection->GetCurrentLayer(), measure);
        if (lastShown >= bar.GetLastColumn() && measure < CurrentSection->GetLastBarIndex()) {
            EditCaret.Measure = measure + 1;
            EditCaret.Column = 0;
            line.FirstMeasure = EditCaret.Measure;
            line.FirstColumn[staff] = 0;
        } else {
            // A measure wider than the window: it starts where the window ended.
            EditCaret.Measure = measure;
            EditCaret.Column = lastShown;
            line.FirstColumn[staff] = lastShown;
        }
    } else {
        EditCaret.Measure = line.LastMeasure;
        EditCaret.Column = 0;
        line.FirstMeasure = EditCaret.Measure;
        line.FirstColumn[staff] = 0;
    }
    SelectCaretBar();
    RedrawAll();
}

void CVelmaroView::MovePageInPageMode(bool down)
{
    const QScrollBar* bar = verticalScrollBar();
    ScrollPageTo(ScrollY + (down ? bar->pageStep() : -bar->pageStep()));
    ResetCaretRect();
    const std::unique_ptr<InformationContext> dc = ClientDC();
    const int height = viewport()->height();
    // Of the page's lines, Page Up takes the lowest whose caret staff is above the window's bottom
    // edge, Page Down the highest whose caret staff is below its top edge.
    int picked = -1;
    for (int i = 0; i < PageLineTable.LineCount; ++i) {
        const PageLine& line = PageLineTable.Lines[size_t(i)];
        const int staffY = line.StaffY(EditCaret.Staff) != 0 ? line.StaffY(EditCaret.Staff) : line.StaffTopY[0];
        const int y = dc->LPtoDP(QPoint(0, staffY)).y();
        if (!down && y < height)
            picked = i;
        else if (down && y > 0 && picked < 0)
            picked = i;
    }
    if (picked < 0)
        return;
    const PageLine& line = PageLineTable.Lines[size_t(picked)];
    const int caretLine = PrintedLineOfCaret();
    const bool sameSection = line.Section == EditCaret.Section && caretLine >= 0;
    if (sameSection && (down ? caretLine >= picked : caretLine <= picked))
        return;
    ResetPageLine(picked);
    SelectSection(line.Section);
    EditCaret.Measure = line.FirstMeasure;
    EditCaret.Column = 0;
    SelectCaretMeasure();
    OriginY = line.StaffTopY[0];
    CaretStaffY = line.StaffY(EditCaret.Staff);
}
