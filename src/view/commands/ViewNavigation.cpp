// Navigation: going to a measure or a section by number, the start and the end of the document,
// turning pages and printed lines in page editing mode, the mouse wheel, the edit window's colours
// and the right-click menu.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/Profile.h"
#include "platform/services/ReportedCall.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/UpdateHint.h"
#include "view/ViewProfile.h"
#include "view/drawing/DisplayColours.h"
#include "view/hosts/ViewShell.h"
#include "view/options/ViewDialogs.h"

#include <QContextMenuEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {
// One notch of a wheel, in the eighths of a degree Qt reports.
constexpr int kWheelNotch = 120;
// How far one notch scrolls a page.
constexpr int kWheelScrollUnits = 30;
// The caret staff's lower edge lies this many tablature line pitches below its y.
constexpr int kStaffDepthPitches = 2;
} // namespace

// The update handlers decide when an entry is greyed. Start, end, page and printed-line commands
// have none here, so their handlers test for themselves whether the move is possible and return
// without effect when it isn't.
void CVelmaroView::RegisterNavigationHandlers()
{
    OnCommand(ID_VIEW_GO_TO_MEASURE, [this] { OnGoToMeasure(); });
    OnUpdate(ID_VIEW_GO_TO_MEASURE, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && CurrentSection && !IsEmbedded() && !(Playing && AnimatePlayback));
    });
    OnCommand(ID_VIEW_GO_TO_SECTION, [this] { OnGoToSection(); });
    OnUpdate(ID_VIEW_GO_TO_SECTION, [this](CommandUpdate& u) {
        // An index above 0 means at least two sections; with a single one there is nowhere else to
        // go.
        u.Enable(ViewDialogs::Installed() && Document && !IsEmbedded() && Document->GetLastSectionIndex() > 0
                 && !TextEditorShown() && !(Playing && AnimatePlayback));
    });
    OnCommand(ID_OPTIONS_WINDOW_COLOURS, [this] { OnEditWindowColours(); });
    OnUpdate(ID_OPTIONS_WINDOW_COLOURS, [](CommandUpdate& u) { u.Enable(ViewDialogs::Installed() != nullptr); });
    OnCommand(ID_GO_TO_START, [this] { GoToDocumentEdge(false); });
    OnCommand(ID_GO_TO_END, [this] { GoToDocumentEdge(true); });
    OnCommand(ID_MIDI_TEMPO, [this] { OnMidiTempo(); });
    OnCommand(ID_INSERT_COLUMN, [this] { OnInsertColumn(); });
    OnCommand(ID_NEXT_PAGE, [this] { TurnPage(true); });
    OnCommand(ID_PREVIOUS_PAGE, [this] { TurnPage(false); });
    OnCommand(ID_NEXT_PRINTED_LINE, [this] { StepPrintedLine(true); });
    OnCommand(ID_PREVIOUS_PRINTED_LINE, [this] { StepPrintedLine(false); });
}

// ---- Go To Measure, Go To Section ----

void CVelmaroView::OnGoToMeasure()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection)
        return;
    // An empty result leaves the caret where it is.
    if (const std::optional<int> number = dialogs->GoToMeasure(this))
        GoToBar(MeasureOfNumber(*number));
}

// Undoes the numbering shown to the user, where a bar's number is its index plus the section's
// offset plus 1. With an offset of 4, number 7 gives index 2. The current section is used without
// a test, so the caller checks it first.
int CVelmaroView::MeasureOfNumber(int number) const
{
    return number - CurrentSection->barNumberingOffset - 1;
}

void CVelmaroView::OnGoToSection()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !Document)
        return;
    if (const std::optional<int> section = dialogs->GoToSection(this, *Document))
        GoToSection(*section, 0, 1);
}

// ---- Edit Window Colours ----

void CVelmaroView::OnEditWindowColours()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs)
        return;
    ViewShell& shell = ViewShell::Instance();
    // The shell's colours win over the profile, which is read just when the shell holds none yet.
    const DisplayColours shown = shell.Colours().value_or(DisplayColours::Load(Profile::Instance()));
    DisplayColours chosen = dialogs->EditWindowColours(this, shown);
    // The shade follows from the selection colour, so it is computed again before the shell takes
    // the set; otherwise it would still belong to the former selection.
    chosen.selectionShade = SelectionShade(chosen.selection);
    shell.SetColours(chosen);

    Profile& profile = Profile::Instance();
    // The pairs hold references to the keys and to the members of chosen, which outlive the loop.
    // The shade has no entry because loading derives it again.
    const std::pair<const QString&, const QColor&> entries[] = {
        {ViewProfile::kBackgroundColour, chosen.background}, {ViewProfile::kSymbolColour, chosen.symbol},
        {ViewProfile::kDimmedNoteColour, chosen.dimmedNote}, {ViewProfile::kSelectionColour, chosen.selection},
        {ViewProfile::kHiddenNoteColour, chosen.hiddenNote},
    };
    for (const auto& [key, colour] : entries)
        profile.WriteString(ProfileSection::kDefaults, key, FormatProfileColour(colour));

    if (!IsEmbedded())
        shell.SetActiveTabColour(*this, chosen.background);
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

// ---- The context menu ----

void CVelmaroView::OnContextMenu(const QPoint& globalPos)
{
    // No menu opens in the middle of dragging a column or a bar line, in an embedded view or in
    // displacement mode.
    if (MouseDrag.ColumnDragActive || MouseDrag.BarLineDragActive || IsEmbedded() || DisplacementMode)
        return;
    ViewShell::Instance().ShowContextMenu(*this, globalPos);
}

void CVelmaroView::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted even when no menu opens, so that Qt doesn't pass the event on to the parent widget.
    event->accept();
    RunReported([&] { OnContextMenu(event->globalPos()); });
}

// ---- Ctrl+Home and Ctrl+End ----

void CVelmaroView::GoToDocumentEdge(bool end)
{
    // A last index below 0 means the document has no section to go to.
    if (!Document || Document->GetLastSectionIndex() < 0 || TextEditorShown() || (Playing && AnimatePlayback))
        return;
    const int section = end ? Document->GetLastSectionIndex() : 0;
    if (!GoToSection(section, 0, 0))
        return;
    // Current staff, caret staff and first shown staff go to the top together, so that they agree
    // before MoveHome or MoveEnd places the caret in the section just entered.
    SetCurrentStaff(0);
    EditCaret.Staff = 0;
    FirstShownStaff = 0;
    if (end)
        MoveEnd();
    else
        MoveHome();
    // Records line count, last measure and last section of the page, which TurnPage later compares
    // to find out whether the page has changed.
    if (PageMode) {
        if (const PageLine* last = PageLineTable.LastLine())
            PageSignature = {PageLineTable.LineCount, last->LastMeasure, last->Section};
    }
    if (!IsEmbedded())
        ActivateSectionTab(true);
    if (!PageMode)
        UpdateCaret();
}

// ---- Pages and printed lines ----

bool CVelmaroView::PagesNavigable() const
{
    // Callers read the page line table and the current section right after this test, so both a
    // section and a current printed line are required.
    return PageMode && !(Playing && AnimatePlayback) && CurrentSection && CurrentPageLine;
}

void CVelmaroView::TurnPage(bool next)
{
    if (!PagesNavigable())
        return;
    const int page = CurrentPage + (next ? 1 : -1);
    // Pages count from 1: going back from page 1 gives 0 and going on from the last gives
    // PageCount + 1, and both leave the page as it is.
    if (page < 1 || page > PageCount)
        return;
    // A page whose last line changed since it was shown moved the pages after it.
    const PageLine* last = PageLineTable.LastLine();
    // A page without printed lines has no last line and counts as unchanged.
    const bool changed = last
                         && (PageLineTable.LineCount != PageSignature[0] || last->LastMeasure != PageSignature[1]
                             || last->Section != PageSignature[2]);
    // Turning back needs no new layout, as a change here moves the later pages and not the earlier
    // ones.
    if (next && changed)
        OnPreparePrinting();
    // Rendering comes first because it fills the line table that ShowPrintedLine reads for the new
    // page.
    RenderPages(page);
    ShowPrintedLine(page, 0, false);
}

void CVelmaroView::StepPrintedLine(bool down)
{
    if (!PagesNavigable())
        return;
    int page = CurrentPage;
    int line = CurrentPageLineIndex + (down ? 1 : -1);
    const int formerPage = CurrentPage;
    if (line < 0 || line >= PageLineTable.LineCount) {
        // The nearest page with printed lines, not before the first page of the first section.
        const int firstPage = std::max(PageLayout().SectionFirstPage(0), 1);
        do {
            page += down ? 1 : -1;
            if (page < firstPage || page > PageCount) {
                // The search has put other pages' lines in the table, so the page it started from
                // is rendered again and its line looked up afresh.
                RenderPages(formerPage);
                ResetPageLine(CurrentPageLineIndex);
                return;
            }
            RenderPages(page);
        } while (PageLineTable.LineCount == 0);
        // The line count is now that of the page found, so going up lands on its last line.
        line = down ? 0 : PageLineTable.LineCount - 1;
    }
    ShowPrintedLine(page, line, true);
}

void CVelmaroView::ShowPrintedLine(int page, int line, bool caretOnLineTwo)
{
    // Taken before the page is shown, since the comparison needs the page being left.
    const bool newPage = page != CurrentPage;
    if (PageLineTable.LineCount == 0) {
        // A page without music: shown, the caret stays where it was.
        CurrentPage = page;
        ScrollPageTo(0);
        RedrawAll();
        return;
    }
    const int section = PageLineTable.Lines[size_t(line)].Section;
    if (section != EditCaret.Section) {
        // The section's own page rendering would lay out its first page instead of this one.
        const int render = RenderOnSectionSwitch;
        RenderOnSectionSwitch = 0;
        GoToSection(section, 0, 0);
        RenderOnSectionSwitch = render;
    }
    // The new section may have fewer staves: caret staff 3 becomes 1 when the last index is 1. The
    // lower bound keeps a last index of -1 from reaching the caret.
    const int staff = std::min(EditCaret.Staff, CurrentSection->GetLastStaffIndex());
    EditCaret.Staff = std::max(staff, 0);
    SetCurrentStaff(EditCaret.Staff);
    // The current page line has to be the new one before the caret takes its first measure and
    // column from it.
    ShowPageLine(page, line);
    EditCaret.Measure = CurrentPageLine->FirstMeasure;
    EditCaret.Column = CurrentPageLine->FirstColumnRef();
    // Stepping by printed line resets the caret's line on a staff that isn't staff notation; page
    // turns and the wheel pass false and keep it.
    if (caretOnLineTwo && CurrentSection->GetCurrentStaffKind() != StaffAttributes::StaffNotation)
        EditCaret.Line = EditCaret::kTablatureStartLine;
    SelectCaretBar();
    PageSignature = {PageLineTable.LineCount, PageLineTable.LastLine()->LastMeasure,
                     PageLineTable.LastLine()->Section};
    // A step within the page keeps the scroll position, and the call below then moves it as far as
    // the caret's staff needs.
    if (newPage || !caretOnLineTwo)
        ScrollPageTo(0);
    ScrollCaretStaffIntoView();
    if (!IsEmbedded())
        ActivateSectionTab(true);
    RefreshAttributeBoxes();
    RedrawAll();
    UpdateCaret();
}

// ---- The wheel ----

void CVelmaroView::OnMouseWheel(int delta)
{
    // A touchpad or a fine wheel reports parts of a notch: they add up to whole notches.
    m_wheelDelta += delta;
    // Division truncates towards zero and the rest keeps its sign. Three reports of 50 add up to
    // 150: one notch, with 30 left over; -150 gives one notch the other way and leaves -30.
    const int notches = m_wheelDelta / kWheelNotch;
    m_wheelDelta -= notches * kWheelNotch;
    for (int i = 0; i < std::abs(notches); ++i)
        WheelNotch(notches > 0);
}

// Outside page mode a notch moves the caret by one staff, unless the lyrics editor is open.
void CVelmaroView::WheelNotch(bool away)
{
    if (!PageMode) {
        if (!LyricsEditor) {
            if (away)
                OnPreviousStaff();
            else
                OnNextStaff();
        }
        return;
    }
    if (!CurrentPageLine || PageLineTable.LineCount == 0)
        return;
    const int before = ScrollY;
    ScrollPageTo(ScrollY + (away ? -kWheelScrollUnits : kWheelScrollUnits));
    // A page that didn't move, as at either end of its scroll range, needs no new caret line.
    if (ScrollY == before)
        return;
    ResetCaretRect();
    // The caret goes to a line still in the window when its own has left it.
    const std::unique_ptr<InformationContext> dc = ClientDC();
    const int height = viewport()->height();
    // Staff positions are logical, so they are converted to device pixels before being compared
    // with the window's height.
    const auto top = [&](int i) { return dc->LPtoDP(QPoint(0, PageLineTable.Lines[size_t(i)].StaffY(EditCaret.Staff))).y(); };
    const auto bottom = [&](int i) {
        return dc->LPtoDP(QPoint(0, PageLineTable.Lines[size_t(i)].StaffY(EditCaret.Staff) + kStaffDepthPitches * TabLinePitch)).y();
    };
    int target = CurrentPageLineIndex;
    if (away && bottom(target) > height) {
        while (target > 0 && bottom(target) > height)
            --target;
    } else if (!away && top(target) < 0) {
        // Scrolling the other way moves lines out at the top, so the caret goes down, at most to
        // the page's last line.
        while (target < PageLineTable.LineCount - 1 && top(target) < 0)
            ++target;
    }
    if (target != CurrentPageLineIndex) {
        // ShowPrintedLine scrolls to the top and then to the caret, so the wheel's position is
        // kept here and put back afterwards.
        const int scroll = ScrollY;
        ShowPrintedLine(CurrentPage, target, false);
        ScrollPageTo(scroll);
        ResetCaretRect();
        UpdateCaret();
    }
}

void CVelmaroView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    RunReported([&] { OnMouseWheel(event->angleDelta().y()); });
}
