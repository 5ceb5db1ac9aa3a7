// Page editing mode: the switch between scroll mode and the printed page, with the status-bar
// panes that each mode shows.
#include "view/CVelmaroView.h"

#include "model/document/ProfileSections.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PrintInfo.h"
#include "platform/services/Profile.h"
#include "view/ViewProfile.h"
#include "view/hosts/ViewShell.h"

#include <QScrollBar>

void CVelmaroView::TogglePageMode()
{
    if (!CurrentSection)
        return;
    CurrentPage = 1;
    // Flipped before the layout runs, because OnPreparePrinting takes over the print spacing unit
    // only while PageMode is nonzero.
    PageMode ^= 1;
    MouseDrag.RightDragActive = 0;
    // Zero marks the page geometry as stale; RenderPages computes it again when it finds this.
    PageWidth = 0;
    ViewShell::Instance().ClearStatusPanes();
    ViewShell::Instance().ShowStatusPanes(PageMode != 0);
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
        PrintInfo pages;
        // With this set and PreviewActive zero, the layout covers every section, even those left
        // out of printing.
        pages.preview = true;
        pages.table = &PageLineTable;
        OnBeginPrinting(pages);
        OnPreparePrinting(pages);
        OnEndPrinting(pages);
        ComputePageGeometry();
        ScrollY = 0;
        FitPageToWindow();
        const size_t section = size_t(EditCaret.Section);
        // OnPreparePrinting fills SectionFirstPage with one entry per section; a caret section
        // past its end falls back to page 1.
        CurrentPage = section < SectionFirstPage.size() ? SectionFirstPage[section] : 1;
        RenderPages(CurrentPage);
        // Must follow RenderPages, which clears the line table these edges are read from.
        UpdatePageEdges();
        GoToBar(EditCaret.Measure);
    }
    SyncScrollBars();
    Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kPageMode, PageMode);
    RefreshAttributeBoxes();
    viewport()->update();
    UpdateCaret();
    UpdateCursor();
}
