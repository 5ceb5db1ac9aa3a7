// The commands that switch how the view shows or enters the score: coloured tablature signs, the
// paper background, the automatic length check, full page or full width, the default measure
// layout, measure displacement, page editing mode.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/Profile.h"
#include "view/UpdateHint.h"
#include "view/ViewProfile.h"
#include "view/hosts/ViewShell.h"
#include "view/options/ViewDialogs.h"

#include <QScrollBar>


namespace {
// These choices are kept in the profile's defaults, not in the document, so they do not mark it as
// modified.
void WriteDefault(const QString& entry, int value) { Profile::Instance().WriteInt(ProfileSection::kDefaults, entry, value); }
} // namespace

// Pairs each command with an update handler that sets whether its menu entry is enabled and, for
// the switches, checked.
void CVelmaroView::RegisterDisplayHandlers()
{
    OnCommand(ID_EDIT_COLORED_TAB_SIGNS, [this] { OnColoredTabSigns(); });
    OnUpdate(ID_EDIT_COLORED_TAB_SIGNS, [this](CommandUpdate& u) { OnUpdateColoredTabSigns(u); });
    OnCommand(ID_OPTIONS_PAPER_BACKGROUND, [this] { OnPaperBackground(); });
    OnUpdate(ID_OPTIONS_PAPER_BACKGROUND, [](CommandUpdate& u) { u.Enable(ViewDialogs::Installed() != nullptr); });
    OnCommand(ID_EDIT_AUTO_VERIFY, [this] { OnAutoVerify(); });
    OnUpdate(ID_EDIT_AUTO_VERIFY, [this](CommandUpdate& u) { u.SetCheck(AutoVerify != 0); });
    OnCommand(ID_OPTIONS_FULL_PAGE_VIEW, [this] { OnFullPageView(); });
    OnUpdate(ID_OPTIONS_FULL_PAGE_VIEW, [this](CommandUpdate& u) { OnUpdateFullView(u, true); });
    OnCommand(ID_OPTIONS_FULL_WIDTH_VIEW, [this] { OnFullWidthView(); });
    OnUpdate(ID_OPTIONS_FULL_WIDTH_VIEW, [this](CommandUpdate& u) { OnUpdateFullView(u, false); });
    OnCommand(ID_EDIT_DEFAULT_MEASURE_LAYOUT, [this] { OnDefaultMeasureLayout(); });
    OnUpdate(ID_EDIT_DEFAULT_MEASURE_LAYOUT,
             [this](CommandUpdate& u) { u.Enable(PageMode != 0 && CanNavigate()); });
    OnCommand(ID_EDIT_MEASURE_DISPLACEMENT, [this] {
        // Swaps 0 and 1. The mode is not written to the profile and nothing is redrawn; the cursor
        // alone is refreshed.
        DisplacementMode ^= 1;
        UpdateCursor();
    });
    OnUpdate(ID_EDIT_MEASURE_DISPLACEMENT, [this](CommandUpdate& u) { OnUpdateMeasureDisplacementMode(u); });
    OnCommand(ID_OPTIONS_PAGE_EDITING_MODE, [this] { TogglePageMode(); });
    OnUpdate(ID_OPTIONS_PAGE_EDITING_MODE, [this](CommandUpdate& u) {
        // Page mode is not offered in an embedded view.
        u.Enable(CurrentSection != nullptr && !IsEmbedded() && CanNavigate());
        u.SetCheck(PageMode != 0);
    });
}

// Holds the note flag itself rather than 1, and the update handler below compares with that same
// flag.
void CVelmaroView::OnColoredTabSigns() { ColoredSignsFlag = ColoredSignsFlag ? 0 : NoteFlags::TabColour; }

void CVelmaroView::OnUpdateColoredTabSigns(CommandUpdate& update) const
{
    // A locked document disables the command, except in an embedded view, where the lock is not
    // looked at.
    const bool editable = CanNavigate() && Document && (IsEmbedded() || !Document->locked);
    // The caret's staff is checked against the section before its kind is asked for.
    const bool tablature = CurrentSection && EditCaret.Staff <= CurrentSection->GetLastStaffIndex()
                           && CurrentSection->GetStaffKind(EditCaret.Staff) != StaffAttributes::StaffNotation;
    update.Enable(editable && tablature);
    update.SetCheck(ColoredSignsFlag == NoteFlags::TabColour);
}

void CVelmaroView::OnPaperBackground()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs)
        return;
    ViewShell& shell = ViewShell::Instance();
    // A cancelled dialog yields no value and leaves the shell's setting alone; what is written and
    // redrawn below is whatever the shell then holds.
    if (const std::optional<PaperBackgroundValues> chosen = dialogs->PaperBackground(this, {shell.PaperBack()}))
        shell.SetPaperBack(chosen->paperBack);
    WriteDefault(ViewProfile::kPaperBack, shell.PaperBack());
    // The setting lives in the shared shell and not in this view, so the document's other views
    // are updated too.
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::OnAutoVerify()
{
    // Relies on the value being 0 or 1: a 2 would turn into 3 and back, and never be off.
    AutoVerify ^= 1;
    WriteDefault(ViewProfile::kAutoVerify, AutoVerify);
}

// Serves both commands, with fullPage telling which one asks. With ViewFullPage at 0, the full
// width command passes false, false equals false, and it is checked. When the choice is
// unavailable, neither is checked.
void CVelmaroView::OnUpdateFullView(CommandUpdate& update, bool fullPage) const
{
    const bool available = PageMode && !(Playing && AnimatePlayback);
    update.Enable(available);
    update.SetCheck(available && (ViewFullPage != 0) == fullPage);
}

void CVelmaroView::OnFullPageView()
{
    // Choosing the mode already in force must not throw away the scroll position.
    if (ViewFullPage)
        return;
    ViewFullPage = 1;
    WriteDefault(ViewProfile::kViewFullPage, ViewFullPage);
    // A page shown whole has nothing to scroll, so the bar's range and the offset go to zero
    // before the sizes are worked out.
    SetPageScrollBar(0, 0);
    ScrollY = 0;
    // Called by hand, because the window keeps its size and so no resize event would come.
    OnSize();
    RedrawAll();
}

void CVelmaroView::OnFullWidthView()
{
    if (!ViewFullPage)
        return;
    ViewFullPage = 0;
    WriteDefault(ViewProfile::kViewFullPage, ViewFullPage);
    ScrollY = 0;
    OnSize();
    RedrawAll();
    // Comes last, since it needs the sizes and the drawing of the new mode: the offset was reset
    // to the top, and the caret's staff may lie further down.
    ScrollCaretStaffIntoView();
}

void CVelmaroView::OnDefaultMeasureLayout()
{
    // The layout has to be dropped before the redraw, or the old measure layout would be drawn
    // again. No undo state is saved here.
    InvalidateLayout(-1);
    RedrawAll();
    MarkModified();
}

void CVelmaroView::OnUpdateMeasureDisplacementMode(CommandUpdate& update) const
{
    // A span chosen in the note box but not yet being dragged (DraggedSpan is -1) waits for the
    // mouse, so displacement cannot be switched meanwhile.
    const bool spanArmed = NoteBox && NoteBox->ArmedSpanKind() != 0 && MouseDrag.DraggedSpan == -1;
    update.Enable(PageMode != 0 && CanNavigate() && !spanArmed);
    update.SetCheck(DisplacementMode != 0);
}
