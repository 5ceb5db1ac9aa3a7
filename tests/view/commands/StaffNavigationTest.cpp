/*
 * Drives the staff-step commands, their enabling, the scrolling to the caret's staff and the
 * editable predicate against a real view. Each test opens a three-staff document through OpenTrio,
 * puts the caret or the view's state where it wants it, then runs a command or calls the view and
 * reads the fields back. The view pointer is set by OpenTrio alone, so a test must call that first
 * and reach for the view only afterwards.
 */
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "pages/score-texts/CMyEdit.h"
#include "view/hosts/ViewTextHost.h"

namespace {

using namespace edit_fixtures;

struct StaffNavigation : EditingFixture {
    CVelmaroView* view = nullptr;

    // Three staves: a voice, a lute and a bass, of eight measures.
    void OpenTrio(int height = 400)
    {
        // The windows of an earlier call go before their document is replaced, which lets a test
        // call OpenTrio in a loop.
        frames.clear();
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(LongSong(8));
        UseDocument(LaidOutDocument(std::move(sections)));
        view = OpenWindow();
        // A window of its own size, not the screen's.
        view->setWindowState(Qt::WindowNoState);
        view->resize(1000, height);
        QCoreApplication::processEvents();
    }
    CPiece& Section() { return Doc().GetSection(0); }
};

TEST_F(StaffNavigation, PreviousAndNextGoRoundPastHiddenStaves)
{
    OpenTrio();
    struct Step {
        const char* what;
        int command;
        int from;
        std::vector<int> hidden;
        int to;
    };
    // A search that meets no visible staff ends on the outermost one although it is hidden: from
    // staff 1 with staff 0 hidden, previous still gives 0. Going round happens only when the caret
    // already stands on the outermost staff.
    const Step steps[] = {
        {"next", ID_VIEW_NEXT_STAFF, 0, {}, 1},
        {"next after the last is the first", ID_VIEW_NEXT_STAFF, 2, {}, 0},
        {"previous before the first is the last", ID_VIEW_PREVIOUS_STAFF, 0, {}, 2},
        {"a hidden staff is passed", ID_VIEW_NEXT_STAFF, 0, {1}, 2},
        {"but the first staff stops the search back", ID_VIEW_PREVIOUS_STAFF, 1, {0}, 0},
        {"and the last the search on", ID_VIEW_NEXT_STAFF, 1, {2}, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The steps share one document, so the staves hidden by the step before are shown again
        // first.
        for (int s = 0; s < 3; ++s)
            Section().SetStaffVisible(s, true);
        for (const int s : step.hidden)
            Section().SetStaffVisible(s, false);
        PutCaret(view, step.from, 3, 2);
        // Neither expected result is 5, so a command that left the line alone would fail below.
        view->EditCaret.Line = 5;
        ASSERT_TRUE(Run(view, step.command));
        EXPECT_EQ(view->EditCaret.Staff, step.to);
        EXPECT_EQ(view->EditCaret.Measure, 3);
        EXPECT_EQ(view->EditCaret.Column, 0);
        EXPECT_EQ(view->EditCaret.Line, Section().GetStaffKind(step.to) == 0 ? 2 : 0);
        EXPECT_EQ(view->CurrentBar, &Section().BarAt(step.to, 0, 3));
        EXPECT_EQ(shell->CaptionOf(*view), QStringLiteral("Staff %1").arg(step.to + 1));
    }
}

TEST_F(StaffNavigation, StepsNeedTwoStavesAndNoLyricsEditor)
{
    OpenTrio();
    EXPECT_TRUE(Enabled(view, ID_VIEW_NEXT_STAFF));
    view->LyricsEditor = new CMyEdit(view->TextHost(), view->viewport());
    EXPECT_FALSE(Enabled(view, ID_VIEW_PREVIOUS_STAFF));
    // The view's pointer is not reset by hand; deleting the editor must be enough to enable the
    // steps again.
    delete view->LyricsEditor.data();
    EXPECT_TRUE(Enabled(view, ID_VIEW_PREVIOUS_STAFF));

    frames.clear();
    UseDocument(NewDocument(1, 2));
    CVelmaroView* single = OpenWindow();
    EXPECT_FALSE(Enabled(single, ID_VIEW_NEXT_STAFF));
}

TEST_F(StaffNavigation, TheCaretStaffComesIntoTheWindow)
{
    for (const int height : {1, 60, 1200}) {
        SCOPED_TRACE(height);
        OpenTrio(height);
        PutCaret(view, 0, 0, 0);
        // The staff is set directly, so the scrolling seen here comes from ChangeStaff and not
        // from a step command.
        view->EditCaret.Staff = 2;
        view->ChangeStaff();
        if (height == 1200)
            EXPECT_EQ(view->FirstShownStaff, 0) << "every staff shows already";
        else
            EXPECT_EQ(view->FirstShownStaff, 2) << "down to the staff, never past it";
        view->EditCaret.Staff = 0;
        view->ChangeStaff();
        EXPECT_EQ(view->FirstShownStaff, 0) << "up to a staff above the window";
    }
}

TEST_F(StaffNavigation, TheEditablePredicate)
{
    OpenTrio();
    struct Case {
        const char* what;
        bool playing, animate, locked, embedded, textEditor;
        bool editable;
    };
    // Three things prevent editing: an open text editor, playback together with animation, and a
    // lock on a document that is not embedded. Embedding lifts the lock only, as the animated
    // embedded case shows.
    const Case cases[] = {
        {"a document at rest", false, true, false, false, false, true},
        {"animated playback", true, true, false, false, false, false},
        {"playback without animation", true, false, false, false, false, true},
        {"locked", false, true, true, false, false, false},
        {"locked but embedded", false, true, true, true, false, true},
        {"embedded while animated playback runs", true, true, false, true, false, false},
        {"a text editor open", false, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        view->Playing = c.playing;
        view->AnimatePlayback = c.animate;
        Doc().locked = c.locked;
        session->SetEmbedded(c.embedded);
        view->TextEditorOpen = c.textEditor;
        EXPECT_EQ(view->IsEditable(), c.editable) << c.what;
    }
}

} // namespace
