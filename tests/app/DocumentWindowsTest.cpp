// The document windows in the main window as the user meets them: which one is active, their
// size, the status bar, and closing them at exit.
#include "DocumentFileFixture.h"

#include "app/CMDIVelmaroChild.h"
#include "app/DocumentSession.h"
#include "dialogs/CommandIds.h"
#include "model/Piece.h"
#include "NewDocumentAnswered.h"
#include "platform/gui/CommandRouter.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <ostream>

// Lets failing expectations show rectangles as rectangles.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

// Helpers shared by the tests below. A test changes the windows, calls Settle so that the posted
// show and resize events are delivered, and only then measures geometry or reads the status bar;
// measuring earlier could find sizes from before the change.
struct DocumentWindows : DocumentFixture {
    // The events of the windows' showing and sizing, as the event loop would run them.
    static void Settle()
    {
        // Handling one event can post another, such as a layout request after a resize, so one
        // pass may leave work behind. Three passes are a fixed bound, not a wait until the queue
        // is empty.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Every document window fills the document area; an area smaller than a window's least size
    // is covered by the window.
    void ExpectAllFillTheArea(const char* when, bool leastSize = false)
    {
        // The viewport's rectangle starts at 0,0 and is compared directly with each child's
        // geometry, so a window that is shifted fails as well as one of the wrong size.
        const QRect area = Frame().DocumentArea()->viewport()->rect();
        // An empty area would tell nothing about filling it. The fatal assertion leaves only this
        // helper; the calling test goes on.
        ASSERT_FALSE(area.isEmpty()) << when;
        for (const CMDIVelmaroChild* child : Frame().Children()) {
            // Example: a window of 400x300 at the origin over an area of 300x200 contains the area
            // and passes here, though the equality below would fail.
            if (leastSize)
                EXPECT_TRUE(child->geometry().contains(area)) << when << ": " << qPrintable(child->windowTitle());
            else
                EXPECT_EQ(child->geometry(), area) << when << ": " << qPrintable(child->windowTitle());
        }
    }

    // Returns the label's text as it stands, so the tests run Router().UpdateAll() before reading
    // it.
    QString SectionPane() const { return app.MainFrame()->Pane(ID_INDICATOR_SECTION)->text(); }
};

TEST_F(ScratchFilesFixture, ADocumentNamedOnTheCommandLineIsActiveWithItsCommandsEnabled)
{
    const QString first = Write(QStringLiteral("Rich.qv3"));
    const QString last = Write(QStringLiteral("Plain.qv3"));
    // With one name the active document is Rich, with two it is Plain: named.last() is the
    // expected one in both cases. Each pass starts its own CVelmaroApp, because the names go in
    // through InitInstance.
    for (const QStringList& named : {QStringList{first}, QStringList{first, last}}) {
        CVelmaroApp app;
        ASSERT_TRUE(app.InitInstance(QStringList{QStringLiteral("-nologo")} + named));
        CMainFrame& frame = *app.MainFrame();
        const CMDIVelmaroChild* active = frame.ActiveChild();
        ASSERT_NE(active, nullptr) << "the last document named is active";
        EXPECT_EQ(active->Session()->Doc().GetPathName(), named.last());
        const QString title = QFileInfo(named.last()).completeBaseName();
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("VELMARO - Lute Tablature Editor - [%1]").arg(title));
        for (const int id : {ID_FILE_CLOSE, ID_FILE_SAVE_AS, ID_EDIT_INSERT_FILE}) {
            // The action's enabled state is brought up to date for this one command before it is
            // read.
            frame.Router().Update(id);
            EXPECT_TRUE(frame.Router().FindAction(id)->isEnabled()) << id;
        }
        frame.Router().Update(ID_FILE_SAVE);
        EXPECT_FALSE(frame.Router().FindAction(ID_FILE_SAVE)->isEnabled()) << "nothing to save yet";
        // The program is ended before its object goes out of scope, and the next pass starts a new
        // one.
        app.ExitInstance(0);
    }
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(DocumentWindows, EveryDocumentWindowFillsTheTabbedAreaAndFollowsTheMainWindow)
{
    ASSERT_NE(app.OpenDocumentFile(Write(QStringLiteral("Pavan.qv3"))), nullptr);
    Settle();
    ExpectAllFillTheArea("one document");
    ASSERT_NE(NewDocumentWithDefaults(app), nullptr);
    Settle();
    ExpectAllFillTheArea("a new document beside it");
    // This adds a window but no document, so the count below is three windows on two documents.
    ASSERT_NE(Frame().OnWindowNew(), nullptr);
    Settle();
    ExpectAllFillTheArea("a second window on the new document");
    ASSERT_EQ(WindowCount(), 3u);

    Frame().resize(1280, 960);
    Settle();
    ExpectAllFillTheArea("the main window enlarged");
    // At this size the document area may be smaller than a window's own minimum, hence the looser
    // check by containment.
    Frame().resize(Frame().minimumSizeHint());
    Settle();
    ExpectAllFillTheArea("the main window at its least", true);
    Frame().resize(900, 700);
    Settle();
    ExpectAllFillTheArea("the main window enlarged again");

    Frame().ActivateChild(Frame().Children().front());
    Settle();
    ExpectAllFillTheArea("the first tab chosen again");
}

TEST_F(DocumentWindows, ANewDocumentIsNotModifiedUntilEdited)
{
    // Without a default template and from one.
    for (const bool fromTemplate : {false, true}) {
        // The template case has to come second: the file and the changed ProgramFolder stay in
        // place once set.
        if (fromTemplate) {
            app.ProgramFolder = files.path() + u'/';
            Write(QStringLiteral("default.qvt"));
        }
        DocumentSession* session = NewDocumentWithDefaults(app);
        ASSERT_NE(session, nullptr);
        Settle();
        // repaint() paints at once instead of queueing, so a modified flag set by drawing would
        // show in the next check.
        Frame().ActiveChild()->EditView()->repaint();
        EXPECT_FALSE(session->Doc().IsModified()) << fromTemplate;
        // A question, were it asked, is cancelled.
        messages->QueueAnswer(MessageAnswer::Cancel);
        EXPECT_TRUE(Frame().Router().Execute(ID_FILE_CLOSE));
        EXPECT_TRUE(messages->messages.empty()) << "no question about saving";
        DeleteClosed();
        EXPECT_EQ(WindowCount(), 0u);
        // The expectation above is not fatal, so a message left from the first pass would
        // otherwise fail the second one too.
        messages->messages.clear();
    }
}

TEST_F(DocumentWindows, TheSectionPaneShowsTheActiveDocumentsSection)
{
    DocumentSession* titled = app.OpenDocumentFile(Write(QStringLiteral("Titled.qv3")));
    ASSERT_NE(titled, nullptr);
    // The title is written straight into the model, and the UpdateAll below brings it to the pane.
    titled->Doc().GetSection(0).title = QStringLiteral("Pavana");
    Settle();
    Frame().Router().UpdateAll();
    EXPECT_EQ(SectionPane(), QStringLiteral("Pavana"));

    ASSERT_NE(NewDocumentWithDefaults(app), nullptr);
    Settle();
    Frame().Router().UpdateAll();
    EXPECT_EQ(SectionPane(), QString()) << "the new document's section has no title";

    Frame().ActivateChild(titled->Frames().front());
    Settle();
    Frame().Router().UpdateAll();
    EXPECT_EQ(SectionPane(), QStringLiteral("Pavana"));
}

TEST_F(DocumentWindows, ExitAsksForEachModifiedDocumentAndCancelAtAnyQuestionKeepsAllOpen)
{
    const QString a = Write(QStringLiteral("A.qv3"));
    const QString b = Write(QStringLiteral("B.qv3"));
    // The answers are given in the order A, B. Example: Yes, Cancel saves A, then stops at B, so
    // both windows stay open with A unmodified and B still modified.
    const struct {
        std::vector<MessageAnswer> answers;
        bool exited;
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
        // An exit in an earlier case leaves the main window hidden, and the visibility check below
        // needs it shown at the start.
        Frame().show();
        first->Doc().SetModifiedFlag(true);
        second->Doc().SetModifiedFlag(true);
        messages->messages.clear();
        for (const MessageAnswer answer : c.answers)
            messages->QueueAnswer(answer);

        // The command counts as executed even when the user's answer cancels the exit.
        EXPECT_TRUE(Frame().Router().Execute(ID_APP_EXIT));
        DeleteClosed();
        // Fatal, because the next line reads the first message. For the case with Cancel alone,
        // exactly one question is expected.
        ASSERT_EQ(messages->messages.size(), c.answers.size()) << "one question per document, none after Cancel";
        EXPECT_EQ(messages->messages[0].text, QStringLiteral("Save changes to %1?").arg(QDir::toNativeSeparators(a)));
        EXPECT_EQ(Frame().isVisible(), !c.exited);
        if (c.exited) {
            EXPECT_EQ(WindowCount(), 0u);
            EXPECT_TRUE(app.Documents().empty());
            continue;
        }
        ASSERT_EQ(WindowCount(), 2u) << "nothing closes when the exit is cancelled";
        EXPECT_EQ(first->Doc().IsModified(), !c.aSaved);
        EXPECT_TRUE(second->Doc().IsModified());
        for (DocumentSession* session : {first, second}) {
            // With the flag cleared, closing asks nothing, so no scripted answer is needed and the
            // next case can open both files afresh.
            session->Doc().SetModifiedFlag(false);
            session->OnFileClose();
        }
        DeleteClosed();
        ASSERT_EQ(WindowCount(), 0u);
    }
}

} // namespace
