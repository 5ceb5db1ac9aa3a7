/*
 * Exercises the zoom of the edit view, from the stored setting through the enlarge and reduce
 * commands to the values that depend on it. A window takes its zoom from the profile when it
 * opens, so the setting is written first; each step then changes the point size by one, writes it
 * back and rescales pitches, spacing units, origin and caret. The zoom runs from 6 to 36 points,
 * and at either limit a step changes nothing.
 */
#include "view/ViewFixture.h"

#include "dialogs/base/CommandIds.h"
#include "platform/services/MulDiv.h"
#include "platform/services/Profile.h"
#include "view/drawing/ViewMetrics.h"

namespace {

const QString kDefaults = QStringLiteral("Defaults");
const QString kEditFontHeight = QStringLiteral("EditFontHeight");

struct Zoom : ViewFixture {
    // A window on a one-section document at an edit zoom of `points`.
    CVelmaroView* OpenAt(int points)
    {
        Profile::Instance().WriteInt(kDefaults, kEditFontHeight, points);
        MakeDocument(1, 4);
        // The sizes belong to the new document, so they are set after it is made and before the
        // window reads them. Equal sizes keep the staff-notation pitch free of any scaling between
        // the two fonts.
        Doc().tablatureFont.size = 12;
        Doc().notationFontSize = 12;
        return OpenWindow();
    }
    // The default of -1 is no possible zoom, so a missing entry cannot pass for a stored one.
    int StoredZoom() const { return Profile::Instance().GetInt(kDefaults, kEditFontHeight, -1); }
};

TEST_F(Zoom, EnlargeScalesPitchesUnitsOriginAndCaret)
{
    CVelmaroView* view = OpenAt(12);
    // The zoom's own arithmetic: a hidden window draws nothing after it (a drawing places the
    // caret and takes the units from the section again).
    frames.back()->hide();
    ASSERT_EQ(ViewMetrics::TabLinePitch(view->EditFont.height), -116);
    const int unit = view->ViewSpacingUnit.Unit;
    const int base = view->ViewSpacingUnit.Base;
    const int spaceWidth = view->LyricsSpaceWidthZoomed;
    // The caret is put 500 units below the top of the drawing area. The zoom scales that distance,
    // not the absolute position: 500 x 181 / 167 is 542 units below the new top.
    view->CaretPos.setY(view->ClientRect.top - 500);

    EXPECT_TRUE(view->OnCmdMsg(ID_VIEW_ENLARGE_EDIT_FONT));
    EXPECT_EQ(view->EditFontHeight, 13);
    EXPECT_EQ(StoredZoom(), 13);
    // 13 points are 13 x 1000 / 72 = 180.6, so -181. The spacing units below grow by the ratio of
    // this height to the former -167.
    EXPECT_EQ(view->EditFont.height, -181);
    EXPECT_EQ(view->StaffFont.height, -181);
    EXPECT_EQ(view->TabLinePitch, -126);
    EXPECT_EQ(view->StaffLinePitch, -78) << "trunc(-126 / 1.6) made even: no staff-notation staff";
    EXPECT_EQ(view->ViewSpacingUnit.Unit, MulDiv(unit, -181, -167));
    EXPECT_EQ(view->ViewSpacingUnit.Base, MulDiv(base, -181, -167));
    // This is twice the new tablature pitch of 126, without its sign.
    EXPECT_EQ(view->OriginX, 252);
    EXPECT_EQ(view->OriginY, 3 * -126 + view->StaffDistance / 2);
    EXPECT_EQ(view->ClientRect.top, view->OriginY);
    EXPECT_EQ(view->CaretPos.y(), MulDiv(-500, -181, -167) + view->OriginY) << "the caret keeps its staff line";
    // LayoutFontHeight records the height the spacing units now stand for, and the next step
    // scales from it.
    EXPECT_EQ(view->LayoutFontHeight, -181);
    EXPECT_EQ(view->LastFontHeight, 13);
    EXPECT_GT(view->LyricsSpaceWidthZoomed, spaceWidth);

    EXPECT_TRUE(view->OnCmdMsg(ID_VIEW_REDUCE_EDIT_FONT));
    EXPECT_EQ(view->EditFontHeight, 12);
    EXPECT_EQ(view->TabLinePitch, -116);
    EXPECT_EQ(StoredZoom(), 12);
}

TEST_F(Zoom, StaffNotationPitchFollowsTheSection)
{
    // One step up from 9 gives the 10 points for which the pitches are expected.
    Profile::Instance().WriteInt(kDefaults, kEditFontHeight, 9);
    MakeDocument(1);
    Doc().tablatureFont.size = 12;
    Doc().notationFontSize = 12;
    Doc().GetSection(0).AddStaff(1);
    CVelmaroView* view = OpenWindow();
    view->OnEnlargeEditFont();
    EXPECT_EQ(view->TabLinePitch, -97);
    EXPECT_EQ(view->StaffLinePitch, -70) << "-69 with the divisor 1.4, made even";

    view->CurrentSection->mensStyle = 3;
    // A style written straight into the section leaves the view's pitch as it was until a zoom
    // step works it out again. Going up and back down ends at 10 points, where -97 / 1.6 = -60.6
    // is cut to -60.
    view->OnEnlargeEditFont();
    view->OnReduceEditFont();
    EXPECT_EQ(view->StaffLinePitch, -60) << "style 3 divides by 1.6 even with staff-notation staves";
}

TEST_F(Zoom, EnlargeAtThirtySixAndReduceAtSixDoNothing)
{
    CVelmaroView* view = OpenAt(36);
    const auto expectNothing = [&](int command, int points) {
        view->EditFontHeight = points;
        const int pitch = view->TabLinePitch;
        const int unit = view->ViewSpacingUnit.Unit;
        // 99 lies outside the zoom's range, so no step could write it, and finding it afterwards
        // shows that the command left the profile alone.
        Profile::Instance().WriteInt(kDefaults, kEditFontHeight, 99);
        // At its limit the command still counts as handled; it just has no effect.
        EXPECT_TRUE(view->OnCmdMsg(command));
        EXPECT_EQ(view->EditFontHeight, points);
        EXPECT_EQ(view->TabLinePitch, pitch);
        EXPECT_EQ(view->ViewSpacingUnit.Unit, unit);
        EXPECT_EQ(StoredZoom(), 99) << "nothing written at " << points;
    };
    expectNothing(ID_VIEW_ENLARGE_EDIT_FONT, 36);
    expectNothing(ID_VIEW_REDUCE_EDIT_FONT, 6);
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(Zoom, AStoredZoomOutsideItsRangeGivesWayToTheDocumentsSize)
{
    const struct {
        int stored;
        int tablaturePoints;
        int zoom;
    } cases[] = {
        {6, 12, 6}, {36, 12, 36}, {0, 12, 12}, {-8, 12, 12}, {37, 14, 14}, {1000000, 12, 12}, {0, 0, 12},
    };
    for (const auto& c : cases) {
        // The previous round's window goes first, because its view still refers to the document
        // that is about to be replaced.
        frames.clear();
        Profile::Instance().WriteInt(kDefaults, kEditFontHeight, c.stored);
        MakeDocument(1, 2);
        Doc().tablatureFont.size = c.tablaturePoints;
        CVelmaroView* view = OpenWindow();
        EXPECT_EQ(view->EditFontHeight, c.zoom) << c.stored << " stored, " << c.tablaturePoints << " points";
        EXPECT_LT(view->TabLinePitch, 0) << c.stored;
        view->OnEnlargeEditFont();
        EXPECT_EQ(view->EditFontHeight, std::min(c.zoom + 1, 36)) << "the zoom steps from there: " << c.stored;
    }
}

TEST_F(Zoom, EnlargeReachesThirtySix)
{
    // 35 is the last size that can still grow, so this step has to reach the limit itself and
    // store it.
    CVelmaroView* view = OpenAt(35);
    view->OnEnlargeEditFont();
    EXPECT_EQ(view->EditFontHeight, 36);
    EXPECT_EQ(StoredZoom(), 36);
}

TEST_F(Zoom, AViewNeverLaidOutScalesFromItsOwnFont)
{
    MakeDocument(1);
    // This view is built without OpenWindow, so no layout has run and the fields the zoom reads
    // are filled in by hand.
    CVelmaroView view(Doc());
    view.Document = &Doc();
    view.CurrentSection = &Doc().GetSection(0);
    view.EditFontHeight = 12;
    view.EditFont.height = -167;
    view.ViewSpacingUnit.Base = view.ViewSpacingUnit.Unit = 156;
    ASSERT_EQ(view.LayoutFontHeight, 0);
    view.OnEnlargeEditFont();
    // With LayoutFontHeight at 0, the scaling starts from EditFont's -167 instead: 156 x 181 / 167
    // = 169.
    EXPECT_EQ(view.ViewSpacingUnit.Unit, MulDiv(156, -181, -167)) << "not scaled by a height of 0";
    EXPECT_EQ(view.LayoutFontHeight, -181);
}

TEST_F(Zoom, CommandsAreDisabledInPageModeAndDuringAnimatedPlayback)
{
    CVelmaroView* view = OpenAt(12);
    const auto enabled = [&](int id) {
        CommandUpdate update(id);
        // The update is answered even when the command ends up disabled, so the result lies in
        // IsEnabled and not in the return value.
        EXPECT_TRUE(view->OnUpdateCmdUI(update));
        return update.IsEnabled();
    };
    EXPECT_TRUE(enabled(ID_VIEW_REDUCE_EDIT_FONT));
    EXPECT_TRUE(enabled(ID_VIEW_ENLARGE_EDIT_FONT));
    view->Playing = 1;
    view->AnimatePlayback = 0;
    EXPECT_TRUE(enabled(ID_VIEW_ENLARGE_EDIT_FONT)) << "playing without following the music";
    view->AnimatePlayback = 1;
    EXPECT_FALSE(enabled(ID_VIEW_ENLARGE_EDIT_FONT));
    EXPECT_FALSE(enabled(ID_VIEW_REDUCE_EDIT_FONT));
    // Playback is ended first, so that page mode alone accounts for the disabled commands.
    view->Playing = 0;
    view->TogglePageMode();
    EXPECT_FALSE(enabled(ID_VIEW_ENLARGE_EDIT_FONT));
    EXPECT_FALSE(enabled(ID_VIEW_REDUCE_EDIT_FONT));
}

} // namespace
