// The edit zoom: Reduce and Enlarge Font Dimension step the edit font by one point, and the line
// pitches, spacing units, system origin, caret and lyrics spaces follow.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "platform/services/Profile.h"
#include "view/UpdateHint.h"
#include "view/ViewProfile.h"
#include "view/drawing/ViewMetrics.h"

#include <algorithm>

void CVelmaroView::RegisterZoomHandlers()
{
    OnCommand(ID_VIEW_REDUCE_EDIT_FONT, [this] { OnReduceEditFont(); });
    OnCommand(ID_VIEW_ENLARGE_EDIT_FONT, [this] { OnEnlargeEditFont(); });
    // Both stay enabled at their bounds, where they do nothing.
    const auto update = [this](CommandUpdate& u) { u.Enable(!(Playing && AnimatePlayback) && !PageMode); };
    OnUpdate(ID_VIEW_REDUCE_EDIT_FONT, update);
    OnUpdate(ID_VIEW_ENLARGE_EDIT_FONT, update);
}

void CVelmaroView::OnReduceEditFont() { StepEditFont(-1); }

void CVelmaroView::OnEnlargeEditFont() { StepEditFont(1); }

void CVelmaroView::StepEditFont(int points)
{
    const int size = EditFontHeight + points;
    if (!Document || !CurrentSection || size < ViewMetrics::kSmallestEditZoom || size > ViewMetrics::kLargestEditZoom)
        return;
    EditFontHeight = size;
    Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kEditFontHeight, EditFontHeight);

    // The units were last scaled at this height; a view that never laid out a section scales
    // from the font it has.
    const int previous = LayoutFontHeight != 0 ? LayoutFontHeight : EditFont.height;
    const int height = ViewMetrics::FontHeight(EditFontHeight);
    EditFont.height = height;
    TabLinePitch = ViewMetrics::TabLinePitch(height);
    StaffLinePitch = ViewMetrics::StaffLinePitch(TabLinePitch, CurrentSection->mensStyle, MensuralStaffCount,
                                                 Document->notationFontSize, Document->tablatureFont.size);
    SetCurrentStaff(0);
    OriginY = 3 * TabLinePitch + StaffDistance / 2;
    if (previous != 0) {
        ViewSpacingUnit.Unit = std::max(MulDiv(ViewSpacingUnit.Unit, height, previous), 1);
        ViewSpacingUnit.Base = std::max(MulDiv(ViewSpacingUnit.Base, height, previous), 1);
        // The caret keeps its staff line: its distance below the window's top scales alike.
        CaretPos.setY(MulDiv(CaretPos.y() - ClientRect.top, height, previous) + OriginY);
    }
    // Scroll mode's line record carries the unit; a printed line keeps its own.
    if (CurrentPageLine && !PageMode)
        CurrentPageLine->SpacingUnit = ViewSpacingUnit.Unit;
    OriginX = ViewMetrics::SystemOriginX(IsEmbedded(), CurrentSection->staffGroups.size() > 0, TabLinePitch,
                                         StaffLinePitch);
    ClientRect.top = OriginY;
    LayoutFontHeight = height;
    LastFontHeight = EditFontHeight;
    StaffFont.height = height;

    if (hasFocus())
        CreateCaret();
    MeasureLyricsSpaces();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}
