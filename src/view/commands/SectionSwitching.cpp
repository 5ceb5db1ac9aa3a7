// Section switching: making another section current in the view, the section tabs below it,
// Previous and Next Section, going to a measure, and the pages the sections are laid out on.
#include "view/CVelmaroView.h"

#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/device-context/InformationContext.h"
#include "view/StatusTexts.h"
#include "view/UpdateHint.h"
#include "view/ViewStrings.h"
#include "view/hosts/ViewShell.h"
#include "view/input/ViewCaret.h"
#include "view/options/ViewDialogs.h"

#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int kMaxTabLabelLength = 255;
// The caret's first line in Italian tablature with fewer lines.
constexpr int kItalianFiveLineCaretLine = 3;
constexpr int kItalianFourLineCaretLine = 4;

// Sets a flag for the lifetime of the guard, whichever way the scope ends.
class FlagGuard {
public:
    // The end of the scope writes 0 and not the earlier value, so two nested guards on one flag
    // would clear it when the inner one ends.
    explicit FlagGuard(int& flag) : m_flag(flag) { m_flag = 1; }
    ~FlagGuard() { m_flag = 0; }
    // A copy would clear the flag at its own end, while the first guard still needs it set.
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    int& m_flag;
};

// The line follows from the kind of the current staff, so the staff must be selected before the
// call. The number of lines in Italian tablature is read from staff 0, which is why a section
// without staves skips that test.
int CaretLineOf(const CPiece& section)
{
    if (section.GetCurrentStaffKind() == StaffAttributes::StaffNotation)
        return 0;
    if (TabFormat::Base(section.tabFormat) == TabFormat::Italian && section.GetStaffCount() > 0) {
        switch (section.GetStaffOption(0)) {
        case StaffLinesOption::Four: return kItalianFourLineCaretLine;
        case StaffLinesOption::Five: return kItalianFiveLineCaretLine;
        default: break;
        }
    }
    return EditCaret::kTablatureStartLine;
}
} // namespace

// Makes a section current and puts the caret at its first staff. False means that the view did not
// move: there is no document, the section is out of range, a text editor is open, or the preview
// does not print that section. The last two arguments count only in page mode, where they are
// handed to ShowSectionPage.
bool CVelmaroView::GoToSection(int section, int repaginate, int scrollIntoView)
{
    if (!Document)
        return false;
    const int last = Document->GetLastSectionIndex();
    // The range tests stand before GetSection so that it is not asked for an index outside the
    // list. A refusal selects the caret's section again, which brings the document and the view's
    // cached values back to it.
    if (PreviewActive && (section < 0 || section > last || !Document->GetSection(section).printThisSection)) {
        SelectSection(EditCaret.Section);
        return false;
    }
    if (section < 0 || section > last || TextEditorWindow)
        return false;

    // Selection comes first because the steps below work on CurrentSection, and the staff and its
    // layer are chosen before SelectCaretBar looks up the measure.
    SelectSection(section);
    ComputeLinePitches();
    SetCurrentStaff(0);
    if (CurrentSection->GetStaffCount() > 0)
        CurrentSection->SelectLayer(0);
    EditCaret.Staff = 0;
    FirstShownStaff = 0;
    if (PageMode) {
        EditCaret.Measure = 0;
    } else {
        // Outside page mode the view returns to the measure the section itself holds as current,
        // and the window starts with that measure from its first column. A negative index counts
        // as 0.
        EditCaret.Measure = std::max(CurrentSection->GetCurrentBarIndex(), 0);
        CurrentPageLine->FirstMeasure = EditCaret.Measure;
        CurrentPageLine->FirstColumnRef() = 0;
    }
    EditCaret.Column = 0;
    SelectCaretBar();
    ComputeSpacingUnit();
    MeasureSelection.Clear();
    CaretPos = QPoint(OriginX - int(TabLinePitch * 0.5), int(LinePitch * 0.5 + 0.5) + CaretStaffY);
    // The preview needs the selection and the caret position but none of the editing parts below:
    // attribute boxes, caret line, lyrics editor and section tab.
    if (PreviewActive)
        return true;

    RefreshAttributeBoxes();
    EditCaret.Line = CaretLineOf(*CurrentSection);
    // Deleting a null pointer does nothing, so this also holds when no lyrics editor is open.
    delete LyricsEditor.data();
    if (!PageMode) {
        FormatMeasures(-1, 0);
        SyncScrollBars();
        RedrawAll();
        UpdateCaret();
    } else if (RenderOnSectionSwitch) {
        // ShowSectionPage activates the tab itself, hence the return. Page mode without
        // RenderOnSectionSwitch draws nothing here and goes straight on to the tab.
        ShowSectionPage(repaginate, scrollIntoView);
        return true;
    }
    ActivateSectionTab(ViewShell::Instance().PaintingSuspended());
    return true;
}

// Shows the page on which the caret's section starts. The pages are laid out anew when the caller
// asks for it or when the line table no longer matches the signature stored by the previous call.
void CVelmaroView::ShowSectionPage(int repaginate, int scrollIntoView)
{
    const PageLine* lastLine = PageLineTable.LastLine();
    // Compared before the table is cleared, since lastLine points into it and must not be used
    // afterwards. An empty table counts as unchanged, so then the repaginate argument alone
    // decides.
    const bool pageChanged = lastLine
                             && (PageLineTable.LineCount != PageSignature[0] || lastLine->LastMeasure != PageSignature[1]
                                 || lastLine->Section != PageSignature[2]);
    PageLineTable.Clear();
    if (pageChanged || repaginate)
        OnPreparePrinting();

    const size_t section = size_t(EditCaret.Section);
    const int firstPage = section < SectionFirstPage.size() ? std::max(SectionFirstPage[section], 1) : 1;
    RenderPages(firstPage);
    ShowPageLine(firstPage, section < SectionFirstLine.size() ? SectionFirstLine[section] : 0);
    // Three numbers stand for the whole layout: the line count, and the last line's measure and
    // section. The next call compares its table with them.
    if (const PageLine* line = PageLineTable.LastLine())
        PageSignature = {PageLineTable.LineCount, line->LastMeasure, line->Section};

    if (scrollIntoView && PageLineTable.LineCount > 0)
        ScrollCaretLineIntoView();
    viewport()->update();
    setFocus();
    if (!IsEmbedded())
        ActivateSectionTab(true);
}

// Works out the final scroll position in steps before scrolling once. With a step of 40, a
// position of 100 and a line top at -50, the position goes to 60 and then 20, where the top would
// stand at 30 and the search ends. The lower edge is looked at only when the top is already inside
// the window.
void CVelmaroView::ScrollCaretLineIntoView()
{
    const std::unique_ptr<InformationContext> dc = ClientDC();
    const QScrollBar* bar = verticalScrollBar();
    // At least 1: with a step of 0 the loops below would make no progress and not end.
    const int step = std::max(bar->pageStep() / kPageScrollSteps, 1);
    const int lineTop = dc->LPtoDP(QPoint(0, OriginY - kScrollPitchesAbove * TabLinePitch)).y();
    const int staffBottom = dc->LPtoDP(QPoint(0, CaretStaffY + kScrollPitchesBelow * TabLinePitch)).y();
    // Both searches end at the scroll bar's limits, also for a line taller than the window.
    int position = ScrollY;
    if (lineTop < 0) {
        for (int above = lineTop; above < 0 && position > 0; above += step)
            position = std::max(position - step, 0);
    } else {
        for (int below = staffBottom; below > viewport()->height() && position < bar->maximum(); below -= step)
            position = std::min(position + step, bar->maximum());
    }
    ScrollPageTo(position);
    ResetCaretRect();
}

void CVelmaroView::ActivateSectionTab(bool revealNeighbours)
{
    ViewShell::Instance().ActivateSectionTab(*this, EditCaret.Section, revealNeighbours);
}

void CVelmaroView::RefreshSectionTabs()
{
    ViewShell& shell = ViewShell::Instance();
    if (IsEmbedded() || !shell.HasSectionTabs(*this) || !Document)
        return;
    {
        // The flag stays set while the shell receives the new tabs and is cleared at the end of
        // this block, before the frame shape is set.
        const FlagGuard rebuilding(TabsRebuilding);
        SectionCaptionFormat = LoadString(IDS_SECTION_CAPTION).left(kMaxCaptionLength);
        QStringList labels;
        m_sectionTooltips.clear();
        for (int i = 0; i <= Document->GetLastSectionIndex(); ++i) {
            const CPiece& section = Document->GetSection(i);
            labels.append(FormatCaption(SectionCaptionFormat, {i + 1}).left(kMaxTabLabelLength));
            // Filled in the same loop as the labels, so that a tab's index finds the tooltip of
            // its own section.
            m_sectionTooltips.append(StatusTexts::SectionTooltip(HeadingPlainText(section.title),
                                                                 HeadingPlainText(section.subtitle),
                                                                 HeadingPlainText(section.composer)));
        }
        SelectSection(EditCaret.Section);
        shell.SetSectionTabs(*this, labels, std::max(EditCaret.Section, 0));
    }
    setFrameShape(QFrame::NoFrame);
}

// An index outside the list gives an empty tooltip, not an error.
QString CVelmaroView::SectionTabTooltip(int section) const { return m_sectionTooltips.value(section); }

// Playback blocks navigation only while it is animated; sound alone does not.
bool CVelmaroView::CanNavigate() const { return !TextEditorWindow && !(Playing && AnimatePlayback); }

void CVelmaroView::OnPreviousSection()
{
    // Before the first section the target is -1, which GoToSection refuses. The 0 leaves the page
    // layout as it is unless its signature has changed.
    GoToSection(EditCaret.Section - 1, 0, 1);
    if (PageMode)
        viewport()->repaint();
}

void CVelmaroView::OnNextSection()
{
    GoToSection(EditCaret.Section + 1, 0, 1);
    if (PageMode)
        viewport()->repaint();
}

void CVelmaroView::OnUpdateSectionStep(CommandUpdate& update, int step) const
{
    // The step is -1 or 1 for the neighbouring sections; the target is tested against the same
    // range that GoToSection accepts.
    const int target = EditCaret.Section + step;
    update.Enable(Document && target >= 0 && target <= Document->GetLastSectionIndex() && CanNavigate());
}

void CVelmaroView::GoToBar(int measure)
{
    if (!CurrentSection)
        return;
    // The upper bound is kept from falling below 0, since std::clamp needs bounds in order; a
    // section without measures thus gives measure 0.
    EditCaret.Measure = std::clamp(measure, 0, std::max(CurrentSection->GetLastBarIndex(), 0));
    EditCaret.Column = 0;
    SelectCaretBar();
    PageLine& line = *CurrentPageLine;
    if (!PageMode) {
        // The window starts anew at the measure when it does not show it, or when it shows it as
        // its first measure but from a later column on. A measure between the first and the last
        // leaves the window where it is.
        if (!line.Contains(EditCaret.Measure) || (line.FirstMeasure == EditCaret.Measure && line.FirstColumnRef() > 0)) {
            line.FirstMeasure = EditCaret.Measure;
            line.FirstColumnRef() = 0;
        } else if (EditCaret.Measure == line.LastMeasure && EditCaret.Measure != line.FirstMeasure) {
            // The window's edge may cut its last measure: the window ends with it.
            line.FirstMeasure = -1;
            line.LastColumnRef() = std::max(CurrentBar ? CurrentBar->GetLastColumn() : 0, 0);
        }
        SyncScrollBars();
    } else {
        // The page layout knows the page of the measure: it is rendered, shown from its top when
        // it is another page, and the caret staff brought into the window by half pages.
        const int shown = CurrentPage;
        ShowCaretPage();
        if (CurrentPage != shown)
            ScrollPageTo(0);
        ScrollCaretStaffOntoPage();
        ResetCaretRect();
    }
    viewport()->update();
    RefreshAttributeBoxes();
}

void CVelmaroView::OnInsertFile()
{
    if (ViewDialogs* dialogs = ViewDialogs::Installed())
        InsertDocumentFiles(dialogs->InsertFiles(this));
}

void CVelmaroView::InsertDocumentFiles(const QStringList& paths)
{
    // Selecting the caret's section first makes the document's current section agree with the view
    // before anything is inserted.
    if (paths.isEmpty() || !Document || !SelectSection(EditCaret.Section))
        return;
    // One undo step over the whole document; the staff names of the overlay windows are stored
    // before the snapshot.
    const UndoSave save = SaveUndoState(UndoMode::WholeDocument, false);
    if (!save)
        return;
    const int before = Document->GetLastSectionIndex();
    for (const QString& path : paths)
        Document->InsertDocument(path);
    // Counts sections, not files: one file may add several, and one that adds none does not stop
    // the others. If the count has not grown, the snapshot is dropped and Redo is left alone.
    const int inserted = Document->GetLastSectionIndex() - before;
    if (inserted <= 0) {
        DropUndoState(save.token);
        return;
    }
    ClearRedo();
    const int current = Document->GetCurrentSectionIndex();
    EditCaret.Section = current;
    RefreshSectionTabs();
    GoToSection(current, 1, 1);
    MarkModified();
    // One hint per section inserted: a view further on moves on by each of them.
    for (int section = current - inserted + 1; section <= current; ++section) {
        EditCaret.Section = section;
        UpdateAllViews(this, UpdateHint::SectionInserted, this);
    }
    EditCaret.Section = current;
}

// Besides selecting the section this renews the view's cached staff figures, LastStaffIndex and
// MensuralStaffCount. Code that adds or deletes a staff has to call it again, or both go stale. On
// failure it changes none of the view's own values.
bool CVelmaroView::SelectSection(int section)
{
    CPiece* selected = Document ? Document->SetCurrentSection(section) : nullptr;
    if (!selected)
        return false;
    CurrentSection = selected;
    EditCaret.Section = Document->GetCurrentSectionIndex();
    LastStaffIndex = selected->GetLastStaffIndex();
    MensuralStaffCount = 0;
    for (int staff = 0; staff <= LastStaffIndex; ++staff) {
        if (selected->GetStaffKind(staff) == StaffAttributes::StaffNotation)
            ++MensuralStaffCount;
    }
    return true;
}

// Brings CurrentBar in line with the caret's measure and column. Staff and layer are not passed,
// so they must be selected in the section beforehand. The result is null without a section or when
// SelectBar finds no measure.
CBar* CVelmaroView::SelectCaretBar()
{
    CurrentBar = CurrentSection ? CurrentSection->SelectBar(EditCaret.Measure) : nullptr;
    if (CurrentBar)
        CurrentBar->SetCurrentColumn(EditCaret.Column);
    return CurrentBar;
}
