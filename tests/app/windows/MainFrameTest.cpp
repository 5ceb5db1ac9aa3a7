/*
 * Tests the application's start-up and shut-down and the main window's commands, bars and closing,
 * against a scratch profile. The StartUpFixture tests store profile values first, construct the
 * application afterwards and then call InitInstance, since it is the start that takes the values
 * over; each ends its application with ExitInstance. FrameFixture instead holds an application and
 * a main window built directly, so that commands, toolbars and panes can mostly be tried without a
 * start. The state of an action or a pane is read after the router's Update or UpdateAll, which
 * bring it up to date.
 */
#include "support/ScratchProfile.h"

#include "app/NewDocumentAnswered.h"
#include "app/AppProfile.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/commands/CustomizeDialog.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "model/document/MusicFontCharset.h"
#include "model/document/ProfileSections.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/ViewProfile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using ProfileSection::kDefaults;

// Restores the process's current folder after a start-up that changed it.
struct CurrentFolderGuard {
    // Read when the guard is constructed, so the guard has to exist before the application starts.
    QString saved = QDir::currentPath();
    ~CurrentFolderGuard() { QDir::setCurrent(saved); }
};

// Members are built from top to bottom and destroyed in reverse. The scratch profile therefore
// comes first and outlives the rest, and the current folder is noted before a test body can start
// an application.
struct StartUpFixture : ::testing::Test {
    ScratchProfile scratch;
    CurrentFolderGuard folder;
    ScopedScriptedMessages messages;
    Profile& profile = Profile::Instance();
};

TEST_F(StartUpFixture, ReadsTheProfileValuesWithTheirDefaults)
{
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(app.PlayRepeats, 1);
    EXPECT_EQ(app.PlayAllSections, 0);
    EXPECT_EQ(app.PaperBack, 0);
    EXPECT_EQ(app.BackgroundColour, QColor(255, 255, 255));
    EXPECT_EQ(app.SelectionColour, QColor(128, 0, 0));
    // Each part is seven tenths of the selection colour's, cut to a whole number: 128 gives 89.6
    // and so 89, and 0 stays 0.
    EXPECT_EQ(app.SelectionShadeColour, QColor(89, 0, 0));
    EXPECT_EQ(app.HiddenNoteColour, QColor(17, 193, 193));
    EXPECT_EQ(app.ProductVersion, QStringLiteral(VELMARO_VERSION));
    EXPECT_TRUE(app.ProgramFolder.endsWith(u'/'));
    // The default of 0 would come back if the start had not written the entry.
    EXPECT_EQ(profile.GetInt(QString(), QStringLiteral("CurrentVersion"), 0), 3);
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_TRUE(app.MainFrame()->Children().empty()) << "no empty document at start-up";
    EXPECT_TRUE(messages->messages.empty());
    app.ExitInstance(0);
}

TEST_F(StartUpFixture, StoredValuesWinAndTheSettingsGenerationMovesOnOnlyFrom2)
{
    // A stored 2 is raised to 3, while 3 and 7 are left as they are, so a higher number is not set
    // back.
    for (const auto& [stored, expected] : {std::pair{2, 3}, std::pair{3, 3}, std::pair{7, 7}}) {
        profile.WriteInt(QString(), QStringLiteral("CurrentVersion"), stored);
        // The values written here differ from the defaults that the test above expects, so a start
        // that ignored the profile would fail.
        profile.WriteInt(kDefaults, QStringLiteral("PlayRepeats"), 0);
        profile.WriteInt(kDefaults, QStringLiteral("PlayAllSections"), 1);
        profile.WriteInt(kDefaults, QStringLiteral("PaperBack"), 3);
        profile.WriteString(kDefaults, QStringLiteral("SelectionColour"), QStringLiteral("200 100 50"));
        CVelmaroApp app;
        ASSERT_TRUE(app.InitInstance({}));
        EXPECT_EQ(profile.GetInt(QString(), QStringLiteral("CurrentVersion"), 0), expected) << stored;
        EXPECT_EQ(app.PlayRepeats, 0);
        EXPECT_EQ(app.PlayAllSections, 1);
        EXPECT_EQ(app.PaperBack, 3);
        EXPECT_NE(app.Paper().Brush(app.PaperBack), nullptr);
        // Only the selection colour was stored. The shade follows from it at seven tenths: 200,
        // 100 and 50 give 140, 70 and 35.
        EXPECT_EQ(app.SelectionShadeColour, QColor(140, 70, 35));
        app.ExitInstance(0);
    }
}

TEST_F(StartUpFixture, DocumentsFolderBecomesCurrentOnlyWhenNoFileIsNamed)
{
    QTemporaryDir documents;
    profile.WriteString(kDefaults, QStringLiteral("DocumentsDir"), documents.path());
    {
        CVelmaroApp app;
        // No a.qv3 is written by this test; that a file is named is enough to keep the documents
        // folder from becoming current.
        ASSERT_TRUE(app.InitInstance({QStringLiteral("a.qv3"), QStringLiteral("/m")}));
        EXPECT_EQ(QDir::currentPath(), folder.saved) << "a named file keeps the process's folder";
        app.ExitInstance(0);
    }
    {
        CVelmaroApp app;
        ASSERT_TRUE(app.InitInstance({}));
        // The temporary folder may be reached through a symbolic link, so both paths are resolved
        // before they are compared.
        EXPECT_EQ(QDir::current().canonicalPath(), QDir(documents.path()).canonicalPath());
        app.ExitInstance(0);
    }
}

TEST_F(StartUpFixture, PrintingFromTheCommandLineEndsStartUpWithoutTheWindow)
{
    CVelmaroApp app;
    // InitInstance returns true even though the printing failed; the failure is told by
    // ShellCommandExitCode.
    EXPECT_TRUE(app.InitInstance({QStringLiteral("/p"), QStringLiteral("a.qv3")}));
    EXPECT_EQ(app.ShellCommandExitCode(), std::optional<int>(1)) << "the file cannot be read";
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_FALSE(app.MainFrame()->isVisible());
    app.ExitInstance(1);
}

TEST_F(StartUpFixture, ShutDownWritesPlaybackSettingsAndCatalogFolders)
{
    // Three folders are announced but CatalogFolder1 is left out. It has to come back as an empty
    // entry, so that "/c" keeps its position 2.
    profile.WriteInt(QStringLiteral("CatalogFolders"), QStringLiteral("nFolders"), 3);
    profile.WriteString(QStringLiteral("CatalogFolders"), QStringLiteral("CatalogFolder0"), QStringLiteral("/a"));
    profile.WriteString(QStringLiteral("CatalogFolders"), QStringLiteral("CatalogFolder2"), QStringLiteral("/c"));
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(app.CatalogFolders.Folders(), (QStringList{"/a", "", "/c"}));
    app.PlayRepeats = 0;
    app.PlayAllSections = 1;
    app.RecentFiles().Add(QStringLiteral("/music/Fantasia.qv3"));
    app.ExitInstance(0);
    // ExitInstance takes the main window away, so pointers to it must not be used after this.
    EXPECT_EQ(app.MainFrame(), nullptr);

    Profile& again = scratch.Reopened();
    // The default of -1 is neither of the values set above, so a missing entry cannot pass for a
    // stored 0.
    EXPECT_EQ(again.GetInt(kDefaults, QStringLiteral("PlayRepeats"), -1), 0);
    EXPECT_EQ(again.GetInt(kDefaults, QStringLiteral("PlayAllSections"), -1), 1);
    EXPECT_EQ(again.GetInt(QStringLiteral("CatalogFolders"), QStringLiteral("nFolders"), 0), 3);
    // Asked with Contains, because reading the value would not tell an empty entry from a missing
    // one.
    EXPECT_TRUE(again.Contains(QStringLiteral("CatalogFolders"), QStringLiteral("CatalogFolder1")));
    EXPECT_EQ(again.GetString(QStringLiteral("Recent File List"), QStringLiteral("File1")),
              QStringLiteral("/music/Fantasia.qv3"));
}

TEST_F(StartUpFixture, ClosingWritesTheWindowStateAndStopsWhenADocumentStays)
{
    messages->QueueAnswer(MessageAnswer::Cancel);
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({}));
    CMainFrame& frame = *app.MainFrame();
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    session->Doc().SetModifiedFlag(true);
    EXPECT_FALSE(frame.close());
    ASSERT_EQ(messages->messages.size(), 1u) << "the save question";
    EXPECT_TRUE(frame.isVisible());
    // The maximized states are stored even though the close was refused, while WinSize is still
    // missing and appears only after the close that succeeds.
    EXPECT_EQ(profile.GetInt(kDefaults, QStringLiteral("ClientMaximized"), -1), 1);
    EXPECT_EQ(profile.GetInt(kDefaults, QStringLiteral("Maximized"), -1), 0);
    EXPECT_FALSE(profile.Contains(kDefaults, QStringLiteral("WinSize")));

    // The queued Cancel has been used, so the flag is cleared and the second close has nothing to
    // ask.
    session->Doc().SetModifiedFlag(false);
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(frame.Children().empty());
    // Four numbers separated by commas; the third is the width including the window's frame, hence
    // frameGeometry() below.
    const QStringList size = profile.GetString(kDefaults, QStringLiteral("WinSize")).split(u',');
    ASSERT_EQ(size.size(), 4);
    EXPECT_EQ(size[2].toInt(), frame.frameGeometry().width());
    EXPECT_FALSE(profile.GetBinary(QStringLiteral("Settings v3.0"), QStringLiteral("WindowState")).isEmpty());
    app.ExitInstance(0);
}

// The Mouse page's list of the commands a double click may run.
QComboBox* MouseCommands(CustomizeDialog& dialog)
{
    // The combo box is looked for inside the Mouse page alone, so that one on another page is not
    // taken for it. Gives null when the dialog has no tab widget.
    auto* pages = dialog.findChild<QTabWidget*>();
    return pages ? pages->widget(CustomizeDialog::MousePage)->findChild<QComboBox*>() : nullptr;
}

// The application is declared before the window, so it exists while the window is built and until
// after it is destroyed. This frame is separate from app.MainFrame(), which InitInstance creates.
struct FrameFixture : ::testing::Test {
    ScratchProfile scratch;
    CVelmaroApp app;
    CMainFrame frame;
    CommandRouter& router = frame.Router();
};

TEST_F(FrameFixture, MenusAndToolbarsShareCommandsAndUnhandledOnesAreDisabled)
{
    EXPECT_GE(frame.menuBar()->actions().size(), 8);
    QAction* newFile = router.FindAction(ID_FILE_NEW);
    ASSERT_NE(newFile, nullptr);
    EXPECT_EQ(newFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    // The toolbar holds the very action the router knows, so its enabled state and tick need
    // setting only once.
    EXPECT_TRUE(frame.MainToolbar()->actions().contains(newFile));
    EXPECT_TRUE(frame.PlaybackToolbar()->actions().contains(router.FindAction(ID_PLAY)));

    router.UpdateAll();
    EXPECT_FALSE(router.FindAction(ID_PLAY)->isEnabled()) << "no view handles Play yet";
    EXPECT_TRUE(router.FindAction(ID_VIEW_TOOLBAR)->isEnabled());
    EXPECT_TRUE(router.FindAction(ID_APP_EXIT)->isEnabled()) << "the application handles Exit";
}

TEST_F(FrameFixture, ToolbarCommandsToggleAndTickTheirBars)
{
    // A child of a hidden window is not visible either, so without this the checks for hidden bars
    // would pass whatever the commands did.
    frame.show();
    QAction* main = router.FindAction(ID_VIEW_TOOLBAR);
    router.Update(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(main->isChecked());
    EXPECT_TRUE(router.Execute(ID_VIEW_TOOLBAR));
    EXPECT_FALSE(frame.MainToolbar()->isVisible());
    // The tick is brought up to date by Update, so it is refreshed again after the command has
    // run.
    router.Update(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(main->isChecked());
    router.Execute(ID_VIEW_PLAYBACK_TOOLBAR);
    router.Execute(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(frame.PlaybackToolbar()->isVisible());
    EXPECT_FALSE(frame.statusBar()->isVisible());
}

TEST_F(FrameFixture, StatusPanesWithoutADocumentAreEmptyAndDisabled)
{
    frame.show();
    QLabel* section = frame.Pane(ID_INDICATOR_SECTION);
    QLabel* position = frame.Pane(ID_INDICATOR_POSITION);
    QLabel* page = frame.Pane(ID_INDICATOR_PAGE);
    ASSERT_TRUE(section && position && page);
    // An old text is put in first, so that an empty pane afterwards proves that UpdateAll cleared
    // it.
    section->setText(QStringLiteral("old"));
    router.UpdateAll();
    EXPECT_TRUE(section->text().isEmpty());
    EXPECT_FALSE(section->isEnabled());
    EXPECT_FALSE(position->isEnabled());
    EXPECT_EQ(section->toolTip(), QStringLiteral("Section title"));
    EXPECT_EQ(position->toolTip(), QStringLiteral("Current measure number"));
    EXPECT_FALSE(page->isVisible());
    frame.ShowPagePane(true);
    EXPECT_TRUE(page->isVisible());

    frame.BeginProgress(40);
    frame.SetProgress(10);
    EXPECT_TRUE(frame.ProgressBar()->isVisible());
    EXPECT_EQ(frame.ProgressBar()->value(), 10);
    frame.EndProgress();
    EXPECT_FALSE(frame.ProgressBar()->isVisible());
}

TEST(MusicFontCheck, TheStaffNotationFontIsFoundOnceTheProgramHasLoadedIt)
{
    EXPECT_EQ(CMainFrame::CheckMusicFont(QStringLiteral("Velmaro No Such Font")), kSymbolCharset);
    // QFontInfo names the family really in use and not the one asked for, so this font is sure to
    // be found.
    EXPECT_EQ(CMainFrame::CheckMusicFont(QFontInfo(QApplication::font()).family()), kAnsiCharset);
    ScratchProfile scratch;
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(MusicFontCharset(), kAnsiCharset) << "start-up loads Pelagrino with the other music fonts";
    app.ExitInstance(0);
}

TEST_F(FrameFixture, ExitRoutesToTheApplicationWhichClosesTheFrame)
{
    ASSERT_EQ(VelmaroApp(), &app);
    ASSERT_TRUE(app.InitInstance({}));
    // This is the window made by InitInstance and not the fixture's frame, which the exit is not
    // checked against.
    CMainFrame* main = app.MainFrame();
    EXPECT_TRUE(main->Router().Execute(ID_APP_EXIT));
    // Exit closes the window but does not destroy it; that is left to ExitInstance, so the pointer
    // can still be used here.
    EXPECT_FALSE(main->isVisible());
    app.ExitInstance(0);
}

TEST_F(FrameFixture, CustomizeShowsAndHidesToolbarsAndTheStatusBar)
{
    frame.show();
    CustomizeDialog dialog(&frame);
    QListWidget* bars = dialog.ToolbarList();
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->item(0)->text(), frame.MainToolbar()->windowTitle());
    EXPECT_EQ(bars->item(0)->checkState(), Qt::Checked);
    // The change takes effect at once, without the dialog being accepted or closed.
    bars->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(frame.MainToolbar()->isVisible());
    // Takes the first check box found in the dialog, so the test relies on that one being the
    // status bar's.
    auto* statusBar = dialog.findChild<QCheckBox*>();
    ASSERT_NE(statusBar, nullptr);
    statusBar->setChecked(false);
    EXPECT_FALSE(frame.statusBar()->isVisible());
}

// The edit view's double click runs nothing until a view command is chosen for it; the choice is
// kept in the profile.
TEST_F(FrameFixture, CustomizeChoosesTheDoubleClickCommand)
{
    CustomizeDialog dialog(&frame, CustomizeDialog::MousePage);
    auto* commands = MouseCommands(dialog);
    ASSERT_NE(commands, nullptr);
    // The number 0 stands for no command chosen.
    EXPECT_EQ(commands->currentData().toInt(), 0);
    const int displacement = commands->findData(int(ID_EDIT_MEASURE_DISPLACEMENT));
    ASSERT_GE(displacement, 0);
    EXPECT_TRUE(commands->itemText(displacement).startsWith(QStringLiteral("Edit > ")));
    // Frame commands are not the view's.
    EXPECT_EQ(commands->findData(int(ID_FILE_OPEN)), -1);
    // Choosing an entry stores it immediately, so the profile is read while the dialog is still
    // open.
    commands->setCurrentIndex(displacement);
    EXPECT_EQ(Profile::Instance().GetInt(ProfileSection::kDefaults, ViewProfile::kDoubleClickCommand, 0),
              int(ID_EDIT_MEASURE_DISPLACEMENT));
    // A new dialog has to take its choice from the profile. It is opened without asking for the
    // Mouse page, whose list can be read all the same.
    CustomizeDialog again(&frame);
    EXPECT_EQ(MouseCommands(again)->currentData().toInt(), int(ID_EDIT_MEASURE_DISPLACEMENT));
}

} // namespace
