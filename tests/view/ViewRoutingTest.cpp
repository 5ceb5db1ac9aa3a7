#include "ViewFixture.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/section-options/SectionOptions.h"
#include "model/tablature/StaffTuning.h"
#include "pages/score-texts/CMyEdit3.h"
#include "platform/services/CommandTarget.h"
#include "platform/services/Profile.h"
#include "view/drawing/ViewMetrics.h"

#include <QKeyEvent>
#include <QTextBlock>

namespace {

constexpr int kBold = 32799;

using Routing = ViewFixture;

// Works out the expected distance from the view's present pitch and the document's font size. It
// must be called after the step under test, because that step may change the pitch.
int ViewMetricsDistance(const CVelmaroView* view, int gap)
{
    return ViewMetrics::StaffDistance(gap, view->TabLinePitch, view->Document->tablatureFont.size);
}

// A text editor window that handles Bold.
class FakeTextEditor : public QWidget, public CommandTarget {
public:
    FakeTextEditor() { OnCommand(kBold, [this] { ++bold; }); }
    int bold = 0;
};

// Counts the refresh calls without passing them on to AttributeBox, so no page is actually filled.
class CountingBox : public AttributeBox {
public:
    void UpdatePages() override { ++pages; }
    void RefreshContinuoPage() override { ++continuo; }
    int pages = 0;
    int continuo = 0;
};

TEST_F(Routing, FormattingCommandsGoToTheOpenTextEditor)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    // Asked before an editor is attached: since the view refuses the command alone, the later
    // success must come from the editor.
    EXPECT_FALSE(view->OnCmdMsg(kBold)) << "the view has no Bold of its own";
    FakeTextEditor editor;
    view->TextEditorWindow = &editor;
    EXPECT_TRUE(view->HasHandler(kBold));
    EXPECT_TRUE(view->OnCmdMsg(kBold));
    EXPECT_EQ(editor.bold, 1);
    EXPECT_TRUE(view->OnCmdMsg(ID_OPTIONS_PAGE_EDITING_MODE)) << "the view's own commands stay with it";
}

TEST_F(Routing, SetCurrentStaffSetsThePitchAndTheStaffDistance)
{
    MakeDocument(1);
    CPiece& section = Doc().GetSection(0);
    CVelmaroView* view = OpenWindow();
    EXPECT_EQ(view->StaffDistance, ViewMetricsDistance(view, Doc().gapBetweenSystems))
        << "with one staff the document's system gap";
    section.AddStaff(1);
    // A gap different from the document's system gap shows which of the two enters the distance
    // once there is a second staff.
    section.Staff(1).gap = 250;
    ASSERT_TRUE(view->SetCurrentStaff(1));
    EXPECT_EQ(view->LinePitch, view->StaffLinePitch);
    EXPECT_EQ(view->StaffDistance, ViewMetricsDistance(view, 250));
    EXPECT_EQ(view->CurrentPageLine->ColumnStaff, 1);

    // Kept so that the refused call can be compared with the state before it. The staves are 0 and
    // 1, so index 2 is the first one out of range.
    const int pitch = view->LinePitch;
    const int distance = view->StaffDistance;
    EXPECT_FALSE(view->SetCurrentStaff(2));
    EXPECT_EQ(view->LinePitch, pitch) << "a staff that does not exist changes nothing";
    EXPECT_EQ(view->StaffDistance, distance);
    EXPECT_EQ(section.GetCurrentStaffIndex(), 1);
}

TEST_F(Routing, TheTimersFireOnceAndAnUnknownOneDoesNothing)
{
    MakeDocument(3);
    CVelmaroView* view = OpenWindow();
    // A minute is far longer than the test runs, so the timer cannot go off by itself; OnTimer is
    // called by hand instead.
    view->SetTimer(CVelmaroView::TIMER_PRESS_HOLD, 60000);
    view->OnTimer(CVelmaroView::TIMER_PRESS_HOLD);
    EXPECT_EQ(view->MouseDrag.SpanDragActive, 1);
    view->OnTimer(CVelmaroView::TIMER_DRAG_HOVER);
    EXPECT_EQ(view->MouseDrag.DragMode, 2);
    EXPECT_EQ(view->MouseDrag.ColumnDragActive, 1);
    EXPECT_EQ(view->MouseDrag.DragFirstMove, 1);

    // The flag is on before the unknown timer is tried, so the caret stays because of the timer's
    // number and not because playing in sequence is off.
    shell->playAllSections = true;
    view->OnTimer(7);
    EXPECT_EQ(view->EditCaret.Section, 0) << "an unknown timer starts no playback";
    view->OnTimer(CVelmaroView::TIMER_PLAY_NEXT_SECTION);
    EXPECT_EQ(view->EditCaret.Section, 1) << "the next section, to be played";
    // Section 2 is the last of three, the boundary at which the timer must not step on.
    view->GoToSection(2, 0, 1);
    view->OnTimer(CVelmaroView::TIMER_PLAY_NEXT_SECTION);
    EXPECT_EQ(view->EditCaret.Section, 2) << "after the last section nothing follows";
    // Now a next section exists but the flag is off, which separates this case from the one above:
    // both a following section and the flag are needed to move on.
    shell->playAllSections = false;
    view->GoToSection(0, 0, 1);
    view->OnTimer(CVelmaroView::TIMER_PLAY_NEXT_SECTION);
    EXPECT_EQ(view->EditCaret.Section, 0);
}

TEST_F(Routing, PlaySectionsInSequenceTogglesTheApplicationsFlag)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    CommandUpdate update(ID_OPTIONS_PLAY_SECTIONS_IN_SEQUENCE);
    ASSERT_TRUE(view->OnUpdateCmdUI(update));
    EXPECT_TRUE(update.IsEnabled());
    // The optional tells a cleared check mark from an item that was never given one, so a plain
    // false would be a weaker test.
    EXPECT_EQ(update.Checked(), std::optional<bool>(false));
    view->OnCmdMsg(ID_OPTIONS_PLAY_SECTIONS_IN_SEQUENCE);
    EXPECT_TRUE(shell->playAllSections);
    Doc().DeleteSection(1);
    // A fresh update object, so that no state from the first query carries over. The flag is still
    // on here; the command is disabled by the number of sections alone.
    CommandUpdate single(ID_OPTIONS_PLAY_SECTIONS_IN_SEQUENCE);
    view->OnUpdateCmdUI(single);
    EXPECT_FALSE(single.IsEnabled()) << "one section has nothing to follow it";
}

TEST_F(Routing, AStaffTextMarksTheDocumentModifiedOnlyWhenItChanged)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    CVelmaroView* other = OpenWindow();
    auto* line = new CMyEdit3(Qt::white, nullptr);
    line->setPlainText(QStringLiteral("Liuto"));
    view->PlaceOverlayWindow(0, 0, line);
    line->resize(200, 60);

    // Attached after the text is in place, so paints from the setup are not counted.
    PaintRecorder otherPaints(other->viewport());
    QTextCursor cursor(line->document());
    // The caret goes to the end for two reasons: the move itself must not count as an edit, and
    // the text inserted below must be appended to give "Liuto I".
    cursor.movePosition(QTextCursor::End);
    line->setTextCursor(cursor);
    EXPECT_FALSE(Doc().IsModified()) << "moving the caret in the text changes nothing";
    EXPECT_TRUE(otherPaints.Nothing());
    // The test sets no alignment itself. The mask drops the vertical bits, leaving only the
    // horizontal alignment to compare.
    EXPECT_EQ(line->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    line->insertPlainText(QStringLiteral(" I"));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetSection(0).Staff(0).name, QStringLiteral("Liuto I"));
    EXPECT_TRUE(otherPaints.Whole()) << "the other views show the new text";
    EXPECT_EQ(view->OverlayWindows.Window(0, 0), line);
}

TEST_F(Routing, TheAttributeBoxesFollowTheCaret)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    CountingBox measure;
    CountingBox note;
    view->MeasureBox = &measure;
    view->NoteBox = &note;
    // One caret move must refresh each box exactly once; a count of 2 would mean that the move
    // notifies them twice.
    view->GoToSection(1, 0, 1);
    EXPECT_EQ(measure.pages, 1);
    EXPECT_EQ(note.pages, 1);
    EXPECT_EQ(note.continuo, 1);
    // The boxes are locals and end with this test, while the window belongs to the fixture. The
    // view must let go of them first, or a later refresh would call a destroyed box.
    view->MeasureBox = nullptr;
    view->NoteBox = nullptr;
}

TEST_F(Routing, TheViewsKeysWinOverShortcuts)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    const auto overridden = [view](int key, Qt::KeyboardModifiers modifiers) {
        // Qt sends this event before it triggers a shortcut; a widget that accepts it gets the key
        // as an ordinary press instead.
        QKeyEvent event(QEvent::ShortcutOverride, key, modifiers);
        // A new event starts out as accepted, so without this line the result would be true even
        // if the view did nothing.
        event.ignore();
        QCoreApplication::sendEvent(view, &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(overridden(Qt::Key_PageDown, Qt::NoModifier));
    EXPECT_TRUE(overridden(Qt::Key_5, Qt::ControlModifier));
    EXPECT_TRUE(overridden(Qt::Key_Dead_Acute, Qt::NoModifier));
    EXPECT_FALSE(overridden(Qt::Key_G, Qt::ControlModifier)) << "Go To Measure stays a shortcut";
    EXPECT_FALSE(overridden(Qt::Key_PageDown, Qt::ControlModifier));
}

TEST_F(Routing, FileNewWithoutATemplateBuildsTheFirstSectionFromTheSheetsValues)
{
    // The profile is filled before the options are made and the section is built, since both may
    // take their values from it.
    Profile& profile = Profile::Instance();
    profile.WriteInt(QStringLiteral("Defaults"), QStringLiteral("TabFormat"), 2);
    profile.WriteInt(QStringLiteral("Defaults"), QStringLiteral("TabStyle"), 5);
    profile.WriteInt(QStringLiteral("Defaults"), QStringLiteral("MensStyle"), 9);
    profile.WriteInt(QStringLiteral("Defaults"), QStringLiteral("DefHStep"), 500);
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    const int unitBefore = view->ViewSpacingUnit.Base;
    SectionOptions options = SectionOptions::ForNewDocument();
    // Changed in the options only, while the profile still says 500. The value 300 must therefore
    // reach the section and also be written back to the profile, as the expectations below check.
    options.spacing.horizontalStep = 300;
    view->BuildFirstSection(options);
    const CPiece& section = Doc().GetSection(0);
    EXPECT_EQ(section.tabFormat, 2);
    EXPECT_EQ(section.tabStyle, 5);
    EXPECT_EQ(section.mensStyle, 1) << "a preset out of its range takes its default";
    EXPECT_EQ(section.minimumSpacing, 300);
    EXPECT_EQ(section.Staff(0).attributes, 0x190100u);
    EXPECT_EQ(section.Staff(0).tuning, StaffTuning::Default()) << "the Instrument page's lute";
    EXPECT_EQ(profile.GetInt(QStringLiteral("Defaults"), QStringLiteral("DefHStep"), 0), 300);
    EXPECT_LT(view->ViewSpacingUnit.Base, unitBefore) << "the smaller step gives a smaller unit";
}

} // namespace
