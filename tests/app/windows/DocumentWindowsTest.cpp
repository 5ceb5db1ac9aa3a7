// The document windows in the main window as the user meets them: which one is active, their
// size, the status bar, and closing them at exit.
#include "app/DocumentFileFixture.h"
#include "support/ButtonByText.h"

#include "app/NewDocumentAnswered.h"
#include "TabClicks.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMyTabCtrl.h"
#include "app/startup/CSplashWnd.h"
#include "app/windows/CTabbedView.h"
#include "app/windows/DocumentSession.h"
#include "app/windows/ManageWindowsDialog.h"
#include "app/windows/StatusPane.h"
#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include <ostream>

// Lets failing expectations show rectangles as rectangles.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

// The running application comes from DocumentFixture; this adds the checks on placement and on the
// status bar. New geometry shows only after the posted events have run, so the tests call Settle()
// between changing a window and measuring it.
struct DocumentWindows : DocumentFixture {
    // The events of the windows' showing and sizing, as the event loop would run them.
    static void Settle()
    {
        // Handling one event can post another, such as a layout request after a resize, so one
        // round is not relied on to reach the final geometry.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Every document window fills the document area; an area smaller than a window's least size
    // is covered by the window.
    void ExpectAllFillTheArea(const char* when, bool leastSize = false)
    {
        // The document windows are children of this viewport, so their geometry() is in its
        // coordinates and compares with the rectangle directly.
        const QRect area = Frame().DocumentArea()->viewport()->rect();
        // A failing ASSERT leaves only this helper; the calling test goes on with its next step.
        ASSERT_FALSE(area.isEmpty()) << when;
        for (const CMDIVelmaroChild* child : Frame().Children()) {
            if (leastSize)
                EXPECT_TRUE(child->geometry().contains(area)) << when << ": " << qPrintable(child->windowTitle());
            else
                EXPECT_EQ(child->geometry(), area) << when << ": " << qPrintable(child->windowTitle());
        }
    }

    // Reads the whole text the label was given. What is left of it after cutting is ShownText(),
    // which StatusPanesShrinkInASmallWindow checks.
    QString SectionPane() const { return app.MainFrame()->Pane(ID_INDICATOR_SECTION)->text(); }
};

// The names have to reach InitInstance, so each round starts and ends an application of its own.
TEST_F(ScratchFilesFixture, ADocumentNamedOnTheCommandLineIsActiveWithItsCommandsEnabled)
{
    const QString first = Write(QStringLiteral("Rich.qv3"));
    const QString last = Write(QStringLiteral("Plain.qv3"));
    // One name, then two: the first round expects Rich.qv3 active and the second Plain.qv3. A
    // start that activated the first file named would pass the first round and fail the second.
    for (const QStringList& named : {QStringList{first}, QStringList{first, last}}) {
        CVelmaroApp app;
        ASSERT_TRUE(app.InitInstance(QStringList{QStringLiteral("-nologo")} + named));
        CMainFrame& frame = *app.MainFrame();
        const CMDIVelmaroChild* active = frame.ActiveChild();
        ASSERT_NE(active, nullptr) << "the last document named is active";
        EXPECT_EQ(active->Session()->Doc().GetPathName(), named.last());
        // The title shows the name without folder and last suffix, so Plain.qv3 gives "VELMARO -
        // Lute Tablature Editor - [Plain]".
        const QString title = QFileInfo(named.last()).completeBaseName();
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("VELMARO - Lute Tablature Editor - [%1]").arg(title));
        // An action's enabled state is brought up to date by Update, so it is read only after that
        // call.
        for (const int id : {ID_FILE_CLOSE, ID_FILE_SAVE_AS, ID_EDIT_INSERT_FILE}) {
            frame.Router().Update(id);
            EXPECT_TRUE(frame.Router().FindAction(id)->isEnabled()) << id;
        }
        frame.Router().Update(ID_FILE_SAVE);
        EXPECT_FALSE(frame.Router().FindAction(ID_FILE_SAVE)->isEnabled()) << "nothing to save yet";
        // Ends this round's application before the loop constructs the next one.
        app.ExitInstance(0);
    }
    EXPECT_TRUE(messages->messages.empty());
}

// Opening a document makes its folder the current one; the later names are still read from the
// folder the program was started in.
TEST_F(ScratchFilesFixture, FilesNamedOnTheCommandLineAreFoundFromTheFolderTheProgramStartedIn)
{
    // The subfolder has to be there before Write is given names inside it.
    ASSERT_TRUE(QDir(files.path()).mkpath(QStringLiteral("tests/data")));
    // Both names are relative. Once opening the first has made tests/data current, the second
    // would be looked for as tests/data/tests/data/rich-book.qv3 if it were resolved only then.
    const QStringList named = {QStringLiteral("tests/data/pavana.qv3"), QStringLiteral("tests/data/rich-book.qv3")};
    const QStringList written = {Write(named[0]), Write(named[1])};
    // Has to come before the start, as this is the folder the names are meant to be resolved from.
    ASSERT_TRUE(QDir::setCurrent(files.path()));
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance(QStringList{QStringLiteral("-nologo")} + named));
    QStringList opened;
    for (const DocumentSession* session : app.Documents())
        opened << session->Doc().GetPathName();
    // Compares the order too: the documents stand in the order in which they were named.
    EXPECT_EQ(opened, written);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(messages->messages.empty()) << qPrintable(messages->messages.front().text);
    app.ExitInstance(0);
}

// Two documents give three windows, and the rule is checked after each addition, resize and
// activation, so the text passed as "when" tells which step broke it.
TEST_F(DocumentWindows, EveryDocumentWindowFillsTheTabbedAreaAndFollowsTheMainWindow)
{
    ASSERT_NE(app.OpenDocumentFile(Write(QStringLiteral("Pavan.qv3"))), nullptr);
    Settle();
    ExpectAllFillTheArea("one document");
    ASSERT_NE(NewDocumentWithDefaults(app), nullptr);
    Settle();
    ExpectAllFillTheArea("a new document beside it");
    ASSERT_NE(Frame().OnWindowNew(), nullptr);
    Settle();
    ExpectAllFillTheArea("a second window on the new document");
    // ExpectAllFillTheArea loops over the children and would pass with none, so the count makes
    // sure that three were measured.
    ASSERT_EQ(WindowCount(), 3u);

    Frame().resize(1280, 960);
    Settle();
    ExpectAllFillTheArea("the main window enlarged");
    // At this size the area may be smaller than a window can get, hence the looser check. The
    // exact one returns at 900 x 700, where a window stuck at an earlier size would be noticed.
    Frame().resize(Frame().minimumSizeHint());
    Settle();
    ExpectAllFillTheArea("the main window at its least", true);
    Frame().resize(900, 700);
    Settle();
    ExpectAllFillTheArea("the main window enlarged again");

    // All windows are measured, not only the one activated: switching tabs must leave those behind
    // it at full size as well.
    Frame().ActivateChild(Frame().Children().front());
    Settle();
    ExpectAllFillTheArea("the first tab chosen again");
}

TEST_F(DocumentWindows, ANewDocumentIsNotModifiedUntilEdited)
{
    // Without a default template and from one.
    for (const bool fromTemplate : {false, true}) {
        // The round without a template has to run first, since the folder and default.qvt stay in
        // place once they are set.
        if (fromTemplate) {
            // ProgramFolder ends with a slash after a normal start, so the same form is kept here.
            app.ProgramFolder = files.path() + u'/';
            Write(QStringLiteral("default.qvt"));
        }
        DocumentSession* session = NewDocumentWithDefaults(app);
        ASSERT_NE(session, nullptr);
        Settle();
        // Asks for the painting at once instead of at a later event, so that a change made to the
        // document by drawing it would show in IsModified below.
        Frame().ActiveChild()->EditView()->repaint();
        EXPECT_FALSE(session->Doc().IsModified()) << fromTemplate;
        // A question, were it asked, is cancelled.
        messages->QueueAnswer(MessageAnswer::Cancel);
        EXPECT_TRUE(Frame().Router().Execute(ID_FILE_CLOSE));
        EXPECT_TRUE(messages->messages.empty()) << "no question about saving";
        // In these tests DeleteClosed always stands between closing windows and counting them.
        DeleteClosed();
        EXPECT_EQ(WindowCount(), 0u);
        messages->messages.clear();
    }
}

TEST_F(DocumentWindows, TheSectionPaneShowsTheActiveDocumentsSection)
{
    DocumentSession* titled = app.OpenDocumentFile(Write(QStringLiteral("Titled.qv3")));
    ASSERT_NE(titled, nullptr);
    // Written straight into the section, without a command, so the pane is refreshed by the
    // UpdateAll that follows.
    titled->Doc().GetSection(0).title = QStringLiteral("Pavana");
    Settle();
    Frame().Router().UpdateAll();
    EXPECT_EQ(SectionPane(), QStringLiteral("Pavana"));

    ASSERT_NE(NewDocumentWithDefaults(app), nullptr);
    Settle();
    Frame().Router().UpdateAll();
    // An empty pane also proves that the title of the document behind was not left standing.
    EXPECT_EQ(SectionPane(), QString()) << "the new document's section has no title";

    // Going back shows that the pane follows the active window and not the document opened last.
    Frame().ActivateChild(titled->Frames().front());
    Settle();
    Frame().Router().UpdateAll();
    EXPECT_EQ(SectionPane(), QStringLiteral("Pavana"));
}

// Each case is a script of answers to the save questions, asked for A and then for B, with the
// state expected afterwards. All cases run in the same application, so a cancelled case has to
// close its documents itself.
TEST_F(DocumentWindows, ExitAsksForEachModifiedDocumentAndCancelAtAnyQuestionKeepsAllOpen)
{
    const QString a = Write(QStringLiteral("A.qv3"));
    const QString b = Write(QStringLiteral("B.qv3"));
    const struct {
        // In the order of the questions. The length is also the number of questions expected:
        // {Cancel} has one entry, because B is not asked about after A was cancelled.
        std::vector<MessageAnswer> answers;
        bool exited;
        // Whether A was saved before the exit was cancelled: with {Yes, Cancel} A stays open but
        // is no longer modified. Read only in the cancelled cases, as the others continue before
        // that check.
        bool aSaved;
    } cases[] = {
        {{MessageAnswer::Cancel}, false, false},
        {{MessageAnswer::No, MessageAnswer::Cancel}, false, false},
        {{MessageAnswer::Yes, MessageAnswer::Cancel}, false, true},
        {{MessageAnswer::No, MessageAnswer::No}, true, false},
        {{MessageAnswer::Yes, MessageAnswer::No}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answers " << c.answers.size() << ", first " << int(c.answers[0]));
        DocumentSession* first = app.OpenDocumentFile(a);
        DocumentSession* second = app.OpenDocumentFile(b);
        ASSERT_TRUE(first && second);
        // An exit hides the main window, so a case that follows one has to show it again, or the
        // visibility check below would say nothing.
        Frame().show();
        first->Doc().SetModifiedFlag(true);
        second->Doc().SetModifiedFlag(true);
        // Drops the questions recorded in the case before, so that the size below counts those of
        // this exit alone.
        messages->messages.clear();
        for (const MessageAnswer answer : c.answers)
            messages->QueueAnswer(answer);

        EXPECT_TRUE(Frame().Router().Execute(ID_APP_EXIT));
        DeleteClosed();
        ASSERT_EQ(messages->messages.size(), c.answers.size()) << "one question per document, none after Cancel";
        // The first question is about A, the document opened first, and names its full path with
        // the platform's separators.
        EXPECT_EQ(messages->messages[0].text, QStringLiteral("Save changes to %1?").arg(QDir::toNativeSeparators(a)));
        EXPECT_EQ(Frame().isVisible(), !c.exited);
        if (c.exited) {
            EXPECT_EQ(WindowCount(), 0u);
            EXPECT_TRUE(app.Documents().empty());
            // After an exit Documents() is empty, so first and second must not be used any more.
            continue;
        }
        ASSERT_EQ(WindowCount(), 2u) << "nothing closes when the exit is cancelled";
        EXPECT_EQ(first->Doc().IsModified(), !c.aSaved);
        // B is unsaved in every cancelled case: it was either answered with Cancel or not asked
        // about at all.
        EXPECT_TRUE(second->Doc().IsModified());
        for (DocumentSession* session : {first, second}) {
            // The scripted answers are used up by now, so the flags are cleared first and closing
            // has nothing to ask.
            session->Doc().SetModifiedFlag(false);
            session->OnFileClose();
        }
        DeleteClosed();
        ASSERT_EQ(WindowCount(), 0u);
    }
}

// The pane shows the caret's section always: an inserted section without a title shows none, and
// the tabs bring each section's own title.
TEST_F(DocumentWindows, TheSectionPaneFollowsInsertFileAndTheSectionTabs)
{
    DocumentSession* book = app.OpenDocumentFile(Write(QStringLiteral("Book.qv3")));
    ASSERT_NE(book, nullptr);
    // The accented letter makes the comparison cover a character outside ASCII too.
    book->Doc().GetSection(0).title = QStringLiteral("Fantasia \u00E0 4");
    Frame().show();
    Settle();
    Frame().Router().UpdateAll();
    ASSERT_EQ(SectionPane(), QStringLiteral("Fantasia \u00E0 4"));

    CVelmaroView* view = CVelmaroView::Of(Frame().ActiveChild()->EditView());
    view->InsertDocumentFiles({Write(QStringLiteral("Untitled.qv3"))});
    // The book had one section, at index 0. The inserted one takes index 1 and becomes the current
    // section, so the pane has to change from a title to none.
    ASSERT_EQ(book->Doc().GetCurrentSectionIndex(), 1);
    Settle();
    Frame().Router().UpdateAll();
    EXPECT_EQ(SectionPane(), QString()) << "the inserted section has no title";

    CMyTabCtrl* tabs = Frame().ActiveChild()->TabbedView()->TabControl();
    ASSERT_EQ(tabs->count(), 2);
    // Section 1 is current when the loop begins, so going to tab 0 and then to tab 1 makes each
    // click a real change. Tab numbers and section indexes are the same.
    for (const auto& [tab, title] : {std::pair{0, QStringLiteral("Fantasia \u00E0 4")}, std::pair{1, QString()}}) {
        // Sent to the tabs: the splash window takes the user's first click.
        ClickTab(*tabs, tab);
        Settle();
        Frame().Router().UpdateAll();
        EXPECT_EQ(view->EditCaret.Section, tab);
        EXPECT_EQ(SectionPane(), title) << "tab " << tab;
    }
}

// With a very small main window the panes shrink and cut their texts instead of lying over each
// other.
TEST_F(DocumentWindows, StatusPanesShrinkInASmallWindow)
{
    DocumentSession* book = app.OpenDocumentFile(Write(QStringLiteral("Book.qv3")));
    ASSERT_NE(book, nullptr);
    // In a window 260 pixels wide, 60 letters would get about 4 pixels each even if the pane had
    // the whole width, so the title has to be cut.
    book->Doc().GetSection(0).title = QString(60, u'T');
    Frame().show();
    Frame().resize(260, 300);
    Settle();
    Frame().Router().UpdateAll();
    // UpdateAll puts the title into the pane, which can post a new layout request; the geometry is
    // read only after that has run too.
    Settle();
    QStatusBar* bar = Frame().statusBar();
    std::vector<QRect> panes;
    for (const int id : {ID_INDICATOR_SECTION, ID_INDICATOR_POSITION}) {
        const QLabel* pane = Frame().Pane(id);
        ASSERT_TRUE(pane->isVisible());
        panes.push_back(pane->geometry());
        // The panes are children of the status bar, so their geometry is in its coordinates and
        // rect() is the right thing to compare with.
        EXPECT_TRUE(bar->rect().contains(pane->geometry())) << id;
    }
    EXPECT_FALSE(panes[0].intersects(panes[1]));
    // Pane() hands out a plain QLabel, while the cut text is known only to StatusPane.
    const auto* section = qobject_cast<const StatusPane*>(Frame().Pane(ID_INDICATOR_SECTION));
    ASSERT_NE(section, nullptr);
    // U+2026 is the single ellipsis character that Qt's eliding puts where it cuts a text.
    EXPECT_TRUE(section->ShownText().endsWith(QChar(0x2026))) << qPrintable(section->ShownText());

    // No UpdateAll follows this resize, so the pane has to bring back the full title by itself and
    // must have kept it beside the cut one.
    Frame().resize(1200, 400);
    Settle();
    EXPECT_EQ(section->ShownText(), QString(60, u'T')) << "room enough for the whole title";
}

// Window > Cascade and Tile show the document windows apart, each with its frame; a window
// maximized there brings the tabs back.
TEST_F(DocumentWindows, TheWindowCommandsArrangeTheWindowsAndMaximizingBringsTheTabsBack)
{
    ASSERT_NE(app.OpenDocumentFile(Write(QStringLiteral("A.qv3"))), nullptr);
    ASSERT_NE(app.OpenDocumentFile(Write(QStringLiteral("B.qv3"))), nullptr);
    Frame().show();
    Settle();
    CommandRouter& router = Frame().Router();

    ASSERT_TRUE(router.Execute(ID_WINDOW_TILE_VERT));
    Settle();
    EXPECT_FALSE(Frame().WindowsAsTabs());
    // Without the tabs the area is taller.
    const QRect area = Frame().DocumentArea()->viewport()->rect();
    std::vector<CMDIVelmaroChild*> windows = Frame().Children();
    ASSERT_EQ(windows.size(), 2u);
    // Sorted by place, because which of the two documents goes to the left is not what is checked.
    std::sort(windows.begin(), windows.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry())) << "side by side";
    EXPECT_EQ(windows[0]->height(), area.height());
    // An odd width cannot be halved evenly: 1001 pixels give 500 by integer division, while one of
    // the windows may be 501 wide.
    EXPECT_NEAR(windows[0]->width(), area.width() / 2, 1);

    ASSERT_TRUE(router.Execute(ID_WINDOW_TILE_HORZ));
    Settle();
    // Sorted again, now by height in the area, as the order from left to right says nothing about
    // windows lying above each other.
    std::sort(windows.begin(), windows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry())) << "one above the other";
    // The area was measured after the tabs had gone, and the main window keeps its size in this
    // test, so the rectangle holds for the later arrangements too.
    EXPECT_EQ(windows[0]->width(), area.width());

    ASSERT_TRUE(router.Execute(ID_WINDOW_CASCADE));
    Settle();
    EXPECT_NE(windows[0]->pos(), windows[1]->pos());
    EXPECT_TRUE(windows[0]->geometry().intersects(windows[1]->geometry())) << "they overlap";

    windows[0]->showMinimized();
    windows[1]->showMinimized();
    ASSERT_TRUE(router.Execute(ID_WINDOW_ARRANGE));
    Settle();
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry()));
    // QRect::bottom() is the last row inside a rectangle, on both sides here, so equal values mean
    // that the window stands on the area's lower edge.
    EXPECT_EQ(windows[0]->geometry().bottom(), area.bottom());

    // The other window is still minimized at this point, and the last check requires that it fills
    // the area again as well.
    windows[1]->showMaximized();
    Settle();
    EXPECT_TRUE(Frame().WindowsAsTabs());
    EXPECT_EQ(Frame().ActiveChild(), windows[1]);
    ExpectAllFillTheArea("tabs again");
}

// Cascade gives every window most of the area, each one title bar below and right of the one
// before and the active one on top; tiled windows follow the area's size while they stay where
// Tile put them.
TEST_F(DocumentWindows, CascadedWindowsTakeMostOfTheAreaAndTiledOnesFollowIt)
{
    for (const char* name : {"A.qv3", "B.qv3", "C.qv3"})
        ASSERT_NE(app.OpenDocumentFile(Write(QString::fromLatin1(name))), nullptr);
    Frame().resize(1000, 760);
    Frame().show();
    Settle();
    CommandRouter& router = Frame().Router();
    // Taken before the first command, to show below that Cascade leaves the same window active.
    CMDIVelmaroChild* active = Frame().ActiveChild();

    ASSERT_TRUE(router.Execute(ID_WINDOW_CASCADE));
    Settle();
    const QRect area = Frame().DocumentArea()->viewport()->rect();
    std::vector<CMDIVelmaroChild*> windows = Frame().Children();
    // From top to bottom is the order of the cascade, so index 0 is the window in the area's
    // corner.
    std::sort(windows.begin(), windows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    // The step is measured and not given, as a title bar's height depends on the style. With a
    // step of 30 the three windows have to stand at 0,0 then 30,30 then 60,60.
    const int step = windows[1]->y() - windows[0]->y();
    EXPECT_GT(step, 10) << "a title bar apart";
    for (size_t i = 0; i < windows.size(); ++i) {
        const QRect place = windows[i]->geometry();
        EXPECT_TRUE(area.contains(place)) << i;
        EXPECT_EQ(place.size(), windows[0]->size()) << i;
        EXPECT_GE(place.width(), area.width() * 2 / 3) << i;
        EXPECT_GE(place.height(), area.height() * 2 / 3) << i;
        EXPECT_EQ(place.topLeft(), area.topLeft() + QPoint(int(i) * step, int(i) * step)) << i;
    }
    // Together with the equal sizes and steps this fixes the size as the area less two steps: with
    // a step of 30 in an area of 990 x 660 each window is 930 x 600.
    EXPECT_EQ(windows.back()->geometry().bottomRight(), area.bottomRight()) << "the last reaches the area's corner";
    EXPECT_EQ(windows.back(), active) << "the active window stays on top";
    EXPECT_EQ(Frame().ActiveChild(), active);

    ASSERT_TRUE(router.Execute(ID_WINDOW_TILE_VERT));
    Settle();
    // Reads the area and the windows anew at each call, as both change with the main window. It
    // walks from left to right, with x as the edge where the next window has to begin, so a gap or
    // an overlap fails at the window concerned.
    const auto expectTiled = [&](const char* when) {
        const QRect now = Frame().DocumentArea()->viewport()->rect();
        std::vector<CMDIVelmaroChild*> tiled = Frame().Children();
        std::sort(tiled.begin(), tiled.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        int x = now.left();
        for (const CMDIVelmaroChild* window : tiled) {
            EXPECT_EQ(window->x(), x) << when;
            EXPECT_EQ(window->y(), now.top()) << when;
            EXPECT_EQ(window->height(), now.height()) << when;
            x += window->width();
        }
        // QRect::right() is the last column inside, so an area 1000 wide from 0 has right() 999.
        // Windows of 333, 333 and 334 bring x to 1000, which is one more.
        EXPECT_EQ(x, now.right() + 1) << when << ": the last window ends at the area's edge";
    };
    expectTiled("tiled");
    // Tile is not executed again before the following checks; the resize alone has to place the
    // windows anew.
    Frame().resize(1200, 900);
    Settle();
    expectTiled("the main window enlarged");
    Frame().resize(800, 600);
    Settle();
    expectTiled("the main window made smaller");

    // A window the user moved ends the following.
    CMDIVelmaroChild* moved = Frame().Children().front();
    moved->move(moved->pos() + QPoint(5, 5));
    const QRect kept = moved->geometry();
    // The main window was 800 x 600 before, so if the tiling were still followed, this new size
    // would move or resize the window.
    Frame().resize(1000, 760);
    Settle();
    EXPECT_EQ(moved->geometry(), kept);
}

// Window > Manage Windows: Activate brings the one window chosen forward; Close Window(s) closes
// every window chosen, asking about a modified document as its close box does.
TEST_F(DocumentWindows, ManageWindowsActivatesAndClosesTheWindowsChosen)
{
    DocumentSession* a = app.OpenDocumentFile(Write(QStringLiteral("A.qv3")));
    DocumentSession* b = app.OpenDocumentFile(Write(QStringLiteral("B.qv3")));
    DocumentSession* c = app.OpenDocumentFile(Write(QStringLiteral("C.qv3")));
    ASSERT_TRUE(a && b && c);
    Frame().show();
    Settle();
    // The splash window takes the first click or key of a start for itself.
    CSplashWnd::CloseSplash();
    // An ASSERT cannot be used in a lambda that returns a value, so this one only records the
    // failure and may return null. The callers therefore assert on the result.
    const auto button = [](const QDialog& on, const char* text) {
        QPushButton* found = ButtonByText(on, QString::fromLatin1(text));
        EXPECT_TRUE(found && found->isEnabled()) << text;
        return found;
    };
    // Shown with show() and not exec(), which would run an event loop of its own and keep the test
    // from sending keys and clicks.
    ManageWindowsDialog dialog(Frame());
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus belongs to the active window, so the keys are sent only once the dialog has
    // become it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QListWidget* list = dialog.WindowList();
    ASSERT_EQ(list->count(), 3);
    // From the keyboard: Home chooses the first window, Space on Activate activates it.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    ASSERT_EQ(list->selectedItems().size(), 1);
    ASSERT_EQ(list->selectedItems().front()->text(), a->Frames().front()->windowTitle());
    QPushButton* activate = button(dialog, "&Activate");
    ASSERT_NE(activate, nullptr);
    activate->setFocus();
    QTest::keyClick(activate, Qt::Key_Space);
    EXPECT_FALSE(dialog.isVisible());
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    // C was opened last, so having A active is a real change made by the dialog.
    EXPECT_EQ(Frame().ActiveChild(), a->Frames().front());

    // Activate has closed the first dialog, so the second half works with a new one.
    ManageWindowsDialog again(Frame());
    again.show();
    again.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    list = again.WindowList();
    // Only B is modified, so exactly one question is due when A and B are closed together.
    b->Doc().SetModifiedFlag(true);
    // With the mouse: a click on A, Ctrl+click on B, then Close Window(s).
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (const DocumentSession* chosen : {a, b}) {
        const QList<QListWidgetItem*> rows = list->findItems(chosen->Frames().front()->windowTitle(), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        // The click goes to the viewport, because visualItemRect gives its rectangle in the
        // viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(rows.front()).center());
        modifiers = Qt::ControlModifier;
    }
    ASSERT_EQ(list->selectedItems().size(), 2);
    QPushButton* close = button(again, "&Close Window(s)");
    ASSERT_NE(close, nullptr);
    // Queued before the click, since the question comes up while the click is being handled.
    messages->QueueAnswer(MessageAnswer::Cancel);
    QTest::mouseClick(close, Qt::LeftButton);
    DeleteClosed();
    ASSERT_EQ(messages->messages.size(), 1u) << "the question about B";
    EXPECT_EQ(WindowCount(), 2u) << "A closed, B kept on Cancel";
    EXPECT_EQ(list->count(), 2) << "the list shows the windows still open";

    b->Doc().SetModifiedFlag(false);
    // Chooses both remaining rows: the plain click on row 0 replaces whatever was still selected,
    // and Ctrl+click on row 1 adds to it.
    for (int row = 0; row < list->count(); ++row)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, row ? Qt::ControlModifier : Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    ASSERT_EQ(list->selectedItems().size(), 2);
    // Unlike Activate, closing windows leaves the dialog open, so the same list and button serve a
    // second time.
    QTest::mouseClick(close, Qt::LeftButton);
    DeleteClosed();
    EXPECT_EQ(WindowCount(), 0u);
    EXPECT_EQ(list->count(), 0);
}

} // namespace
