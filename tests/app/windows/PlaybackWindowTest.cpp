// Playback in the application's document windows: the window's contents take no input and the
// status bar shows the progress while a section plays, the menus and toolbars still reach the
// view, and a window that closes stops its playback before the document is saved.
#include "support/ScratchProfile.h"
#include "view/EditWindowFixtures.h"
#include "view/playback/RecordingOutputDevices.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/midi/CMIDIOptPage1.h"
#include "platform/services/MessageService.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "support/ModalRuns.h"
#include "view/CVelmaroView.h"
#include "view/playback/CPlayMIDI.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace edit_fixtures;

// Runs the whole application on a recording MIDI device, opens a saved duet in a document window
// and drives playback through the command router. The tests then compare three things: the state
// of the window and status bar, the view's player, and the recording, which the device shares with
// the fixture through out. The profile, messages and devices are declared before the application,
// so they exist when it starts and outlive it. SetUp must have started the application before
// Frame or OpenDuet is used.
struct PlaybackWindowFixture : ::testing::Test {
    ScratchProfile scratch;
    QString savedFolder = QDir::currentPath();
    QTemporaryDir files;
    ScopedScriptedMessages messages;
    std::shared_ptr<RecordingOutputDevices::Shared> out = std::make_shared<RecordingOutputDevices::Shared>();
    ScopedMidiOutputDevices devices{std::make_unique<RecordingOutputDevices>(out)};
    CVelmaroApp app;

    // Without the splash, so that the main window's keys act at once.
    void SetUp() override { ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")})); }
    // The current folder belongs to the whole process, so it is put back before the temporary
    // folder is removed and the next test starts.
    void TearDown() override
    {
        app.ExitInstance(0);
        QDir::setCurrent(savedFolder);
    }

    CMainFrame& Frame() { return *app.MainFrame(); }
    // The duet as a document file, opened in a window.
    CMDIVelmaroChild* OpenDuet()
    {
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(ShortDuet());
        const QString path = QDir(files.path()).filePath(QStringLiteral("Duet.qv3"));
        // Every call writes Duet.qv3 anew at the same path, so a test that opens the duet
        // repeatedly does not start from what an earlier round saved.
        EXPECT_TRUE(LaidOutDocument(std::move(sections))->OnSaveDocument(path));
        EXPECT_TRUE(app.OpenDocumentFile(path));
        return Frame().ActiveChild();
    }
    static CVelmaroView* ViewOf(const CMDIVelmaroChild* window) { return CVelmaroView::Of(window->EditView()); }
};

TEST_F(PlaybackWindowFixture, WhileItPlaysTheWindowTakesNoInputButItsCommandsReachTheView)
{
    CMDIVelmaroChild* window = OpenDuet();
    ASSERT_NE(window, nullptr);
    CVelmaroView* view = ViewOf(window);
    CommandRouter& router = Frame().Router();
    ASSERT_TRUE(router.Execute(ID_PLAY));
    ASSERT_TRUE(view->Player);
    EXPECT_FALSE(window->widget()->isEnabled());
    EXPECT_TRUE(Frame().ProgressBar()->isVisible());
    EXPECT_EQ(Frame().ProgressBar()->toolTip(), QStringLiteral("MIDI playback progress"));
    EXPECT_EQ(Frame().Pane(ID_INDICATOR_SECTION)->toolTip(), QStringLiteral("MIDI playback progress"));
    // Disabling a window can move the activation once pending events run, so they are delivered
    // before the active child is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Frame().ActiveChild(), window) << "the window stays the active one";
    // The actions are refreshed explicitly, so that the checks below read their state during
    // playback and not the one before it.
    router.UpdateAll();
    EXPECT_TRUE(router.FindAction(ID_STOP)->isEnabled());
    EXPECT_FALSE(router.FindAction(ID_PLAY)->isEnabled());
    EXPECT_EQ(router.FindAction(ID_PLAY)->toolTip(), QStringLiteral("Play"));
    EXPECT_EQ(router.FindAction(ID_PLAY)->statusTip(), QStringLiteral("Start MIDI playback of the current section"));

    ASSERT_TRUE(router.Execute(ID_STOP));
    EXPECT_FALSE(view->Player);
    EXPECT_TRUE(window->widget()->isEnabled());
    EXPECT_FALSE(Frame().ProgressBar()->isVisible());
    EXPECT_EQ(Frame().Pane(ID_INDICATOR_SECTION)->toolTip(), QStringLiteral("Section title"));
}

// With Animate Playback off the user opens the MIDI Options with F4 while the music plays; the
// first measure keeps the tempo the dialog offered, also after Cancel.
TEST_F(PlaybackWindowFixture, F4OpensTheMidiOptionsWhileTheSectionPlays)
{
    CMDIVelmaroChild* window = OpenDuet();
    ASSERT_NE(window, nullptr);
    CVelmaroView* view = ViewOf(window);
    view->AnimatePlayback = 0;
    CommandRouter& router = Frame().Router();
    ASSERT_TRUE(router.Execute(ID_PLAY));
    ASSERT_TRUE(view->Playing);
    // Qt matches a shortcut against the active window, so the main window is activated and the
    // event delivered before F4 is sent.
    Frame().activateWindow();
    QCoreApplication::processEvents();
    router.UpdateAll();
    EXPECT_TRUE(router.FindAction(ID_OPTIONS_MIDI)->isEnabled());

    int shown = 0;
    // The handler is set up before the key goes out because the dialog runs modally inside the key
    // click. The counter shows that it opened exactly once.
    WhenModal<CMIDIOptPage1>([&shown](CMIDIOptPage1& dialog) {
        ++shown;
        dialog.reject();
    });
    QTest::keyClick(&Frame(), Qt::Key_F4);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(view->Playing) << "the music plays on";
    EXPECT_TRUE(out->recording.IsOpen());
    ASSERT_TRUE(router.Execute(ID_STOP));
    const CBar& first = view->CurrentSection->BarAt(0, 0, 0);
    EXPECT_EQ(first.tempo, 120);
    EXPECT_EQ(first.beatCode, CBar::kDefaultBeatCode);
}

TEST_F(PlaybackWindowFixture, ClosingStopsThePlaybackBeforeTheDocumentIsSaved)
{
    // The window closed, File > Close, the program's exit.
    constexpr int kExit = -1;
    // The exit comes last because it closes the main window that the other rounds open their
    // document in. The cast gives all elements the type int, without which the loop could not
    // deduce the list's type.
    for (const int close : {0, int(ID_FILE_CLOSE), kExit}) {
        SCOPED_TRACE(close);
        CMDIVelmaroChild* window = OpenDuet();
        ASSERT_NE(window, nullptr);
        CVelmaroDoc& doc = window->Session()->Doc();
        const QString path = doc.GetPathName();
        ASSERT_TRUE(Frame().Router().Execute(ID_PLAY));
        // Playback has widened this bar to two columns. That makes the single column read back
        // from the file at the end proof that the padding was gone before the save.
        ASSERT_EQ(doc.GetSection(0).BarAt(1, 0, 0).GetColumnCount(), 2) << "padded while it plays";
        // The modified flag makes closing ask whether to save, and the queued Yes answers it.
        // Without a save the file would still be the one OpenDuet wrote, and the last check would
        // prove nothing.
        doc.SetModifiedFlag(true);
        messages->QueueAnswer(MessageAnswer::Yes);
        if (close == 0) {
            EXPECT_TRUE(window->close());
        } else if (close == kExit) {
            EXPECT_TRUE(Frame().close());
        } else {
            EXPECT_TRUE(Frame().Router().Execute(ID_FILE_CLOSE));
        }
        // Deferred deletions are sent by hand, since processEvents outside a running event loop
        // leaves them waiting, and closed windows must be gone before the children are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Frame().Children().empty());
        EXPECT_FALSE(out->recording.IsOpen());
        EXPECT_FALSE(Frame().ProgressBar()->isVisible());

        // The file is read into a separate document; doc refers to the closed one and must not be
        // used any more, which is why the path was copied earlier.
        CVelmaroDoc saved;
        ASSERT_TRUE(saved.OnOpenDocument(path));
        EXPECT_EQ(saved.GetSection(0).BarAt(1, 0, 0).GetColumnCount(), 1) << "the file holds no padding";
    }
}

} // namespace
