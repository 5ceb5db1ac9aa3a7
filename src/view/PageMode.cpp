// Page editing mode: the switch between scroll mode and the printed page, and the status-bar
// panes that each mode shows.
#include "view/CVelmaroView.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "model/ProfileSections.h"
#include "model/VelmaroDoc.h"
#include "platform/Profile.h"
#include "view/ViewProfile.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>

namespace {
// The panes' tips are the main frame's texts.
QString FrameText(const char* text) { return QCoreApplication::translate("CMainFrame", text); }
} // namespace

// PageMode flips between 0 and 1 here, so a caller that wants page mode for certain sets it to 0
// first, as ApplyNewDocumentPresets does. Without a current section nothing changes, the profile
// included.
void CVelmaroView::TogglePageMode()
{
    if (!CurrentSection)
        return;
    CurrentPage = 1;
    PageMode ^= 1;
    MouseDrag.RightDragActive = 0;
    PageWidth = 0;
    ClearStatusPanes();
    SetStatusPanes();
    if (!PageMode) {
        DisplacementMode = 0;
        ComputeLinePitches();
        ComputeSpacingUnit();
        PageLineTable.Clear();
        ResetPageLine(0);
        PageLeftX = OriginX;
        ScrollY = 0;
        OnSize();
        FormatMeasures(-1, 0);
        GoToBar(EditCaret.Measure);
    } else {
        PageLineTable.Clear();
        // The page list must exist before it is read: this call leads to the pagination that fills
        // SectionFirstPage, from which the caret section's page is taken below.
        OnPreparePrinting();
        ComputePageGeometry();
        ScrollY = 0;
        FitPageToWindow();
        const size_t section = size_t(EditCaret.Section);
        // A section that the list does not cover falls back to page 1.
        CurrentPage = section < SectionFirstPage.size() ? SectionFirstPage[section] : 1;
        RenderPages(CurrentPage);
        UpdatePageEdges();
        GoToBar(EditCaret.Measure);
    }
    SyncScrollBars();
    // Stored on each switch; ApplyNewDocumentPresets reads it to choose the mode of a new
    // document.
    Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kPageMode, PageMode);
    RefreshAttributeBoxes();
    viewport()->update();
    UpdateCaret();
}

void CVelmaroView::SetStatusPanes()
{
    CMainFrame* frame = MainFrame();
    if (!frame)
        return;
    frame->ShowPagePane(PageMode != 0);
    frame->Pane(ID_INDICATOR_SECTION)->setToolTip(FrameText("Section title"));
    // The page pane has a tip only in page mode; the empty string takes it away again in scroll
    // mode.
    frame->Pane(ID_INDICATOR_PAGE)->setToolTip(PageMode ? FrameText("Current page number") : QString());
    frame->Pane(ID_INDICATOR_POSITION)->setToolTip(FrameText("Current measure number"));
}

void CVelmaroView::ClearStatusPanes()
{
    CMainFrame* frame = MainFrame();
    if (!frame)
        return;
    for (const int id : {ID_INDICATOR_SECTION, ID_INDICATOR_PAGE, ID_INDICATOR_POSITION})
        frame->Pane(id)->clear();
}
