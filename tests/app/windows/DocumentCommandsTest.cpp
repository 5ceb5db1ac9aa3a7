/*
 * Runs the document commands of the application against real files in a scratch folder: opening,
 * creating, saving, closing, dropping, the recent files and the start-up arguments. A test usually
 * calls the application or routes a command through the main frame, then checks the session it
 * got, the window count, the recent files and the recorded messages. Calls that open a dialog
 * block until it closes, so the handler that answers it is set up before the call. Messages go to
 * a scripted service that records them; FailingMessages takes its place where a message itself has
 * to throw.
 */
#include "app/DocumentFileFixture.h"

#include "app/NewDocumentAnswered.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMyMultiDocTemplate.h"
#include "app/startup/CSplashWnd.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/controls/HeadingEdit.h"
#include "dialogs/section-options/COptsPage1.h"
#include "dialogs/section-options/COptsPage3.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/tunings/BuiltInTunings.h"
#include "model/sections/Piece.h"
#include "model/document/ProfileSections.h"
#include "platform/services/Profile.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "support/ModalRuns.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Installs, for its lifetime, a message service whose first message fails with an exception;
// it records the messages after that one.
class FailingMessages : public MessageService {
public:
    struct Scope;
    MessageAnswer Show(const QString& text, MessageButtons buttons, MessageIcon) override
    {
        if (!failed) {
            // Set before the throw, so that the message reporting the failure gets through instead
            // of failing too.
            failed = true;
            throw std::runtime_error("message box");
        }
        said.append(text);
        return FirstAnswer(buttons);
    }
    bool failed = false;
    QStringList said;
};

// Puts the failing service in place and the former one back. Code that runs before the Scope is
// made cannot use up the one failure, so tests make it just before the step under test.
struct FailingMessages::Scope {
    // Declared before `previous`, whose initialiser hands the object over to MessageService. This
    // pointer only observes it, and is valid until the destructor runs.
    FailingMessages* service = new FailingMessages;
    std::unique_ptr<MessageService> previous = MessageService::Install(std::unique_ptr<MessageService>(service));
    // The failing service comes back from Install as an unused result and is deleted there, so
    // `failed` and `said` must be read while the Scope lives.
    ~Scope() { MessageService::Install(std::move(previous)); }
};

TEST_F(DocumentFixture, ADocumentFileOpensTitledAndIsRemembered)
{
    const QString path = Write(QStringLiteral("Fantasia.qv3"), 150);
    DocumentSession* session = app.OpenDocumentFile(path);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->Title(), QStringLiteral("Fantasia"));
    EXPECT_EQ(session->Doc().GetPathName(), path);
    EXPECT_EQ(session->Doc().noteSpacing, 150);
    EXPECT_EQ(session->Template(), app.MainTemplate());
    // value(0) gives an empty string for an empty list, so a file that was not remembered fails
    // the comparison instead of stopping the run.
    EXPECT_EQ(app.RecentFiles().Entries().value(0), path);
    EXPECT_EQ(WindowCount(), 1u);
    EXPECT_EQ(Frame().ActiveChild()->windowTitle(), QStringLiteral("Fantasia"));
    EXPECT_TRUE(Frame().windowTitle().endsWith(QStringLiteral("[Fantasia]")));
    EXPECT_EQ(app.PaintingSuspended, 0);
    EXPECT_TRUE(messages->messages.empty());

    EXPECT_EQ(app.OpenDocumentFile(path), session) << "an open file is activated, not opened again";
    EXPECT_EQ(WindowCount(), 1u);
}

TEST_F(DocumentFixture, TemplateFilesOpenAsNewUntitledDocuments)
{
    const QString path = Write(QStringLiteral("Lute.qvt"), 120);
    DocumentSession* first = app.OpenDocumentFile(path);
    DocumentSession* second = app.OpenDocumentFile(path);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "every opening of a template is a new document";
    EXPECT_EQ(first->Title(), QStringLiteral("Velmaro1"));
    EXPECT_EQ(second->Title(), QStringLiteral("Velmaro2"));
    // The new document does not take the template's path. Save therefore asks for a name rather
    // than writing over the template.
    EXPECT_TRUE(first->Doc().GetPathName().isEmpty());
    EXPECT_EQ(first->Doc().noteSpacing, 120);
    EXPECT_TRUE(app.RecentFiles().Entries().isEmpty());
    EXPECT_EQ(WindowCount(), 2u);
}

TEST_F(DocumentFixture, AFileThatCannotBeReadIsNamedAndLeavesNoWindowAndPaintingOn)
{
    QFile damaged(FilePath(QStringLiteral("Damaged.qv3")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("this is no document");
    // Closed before the application reads it, so that the bytes are on the disk and not still in
    // the buffer.
    damaged.close();
    // A ".tab" file is offered by the Open dialog but not read, even a document under that name.
    const QString tab = Write(QStringLiteral("Renamed.tab"));
    // A null text means that only the number of messages is checked, not their wording.
    const struct {
        QString path;
        const char* text;
    } cases[] = {
        {damaged.fileName(), "Unexpected file format."},
        {tab, "Files of this type cannot be opened."},
        {FilePath(QStringLiteral("Missing.qv3")), "was not found."},
        {Write(QStringLiteral("Song.mid")), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        // Each case counts its own message, so those of the case before have to go.
        messages->messages.clear();
        EXPECT_EQ(app.OpenDocumentFile(c.path), nullptr);
        ASSERT_EQ(messages->messages.size(), 1u) << "the reader says why";
        if (c.text) {
            EXPECT_TRUE(messages->messages[0].text.contains(QDir::toNativeSeparators(c.path)));
            EXPECT_TRUE(messages->messages[0].text.contains(QString::fromLatin1(c.text)));
        }
        EXPECT_EQ(WindowCount(), 0u);
        EXPECT_TRUE(app.Documents().empty());
        EXPECT_EQ(app.PaintingSuspended, 0);
    }
    EXPECT_TRUE(app.RecentFiles().Entries().isEmpty());
}

TEST_F(DocumentFixture, FileNewOpensDefaultTemplateWhenReadable)
{
    DocumentSession* plain = NewDocumentWithDefaults(app);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Title(), QStringLiteral("Velmaro1"));
    // 100 is the spacing without a template. The template written below has 175, so the value
    // alone tells which way a document was made.
    EXPECT_EQ(plain->Doc().noteSpacing, 100);

    app.ProgramFolder = files.path() + u'/';
    Write(QStringLiteral("default.qvt"), 175);
    // No dialog handler is set here: with default.qvt in the program folder, File > New makes the
    // document without asking for section options.
    DocumentSession* fromTemplate = app.OnFileNew();
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(fromTemplate->Doc().noteSpacing, 175);
    EXPECT_TRUE(fromTemplate->Doc().GetPathName().isEmpty());
    // Every untitled document takes the next free number, whichever type makes it: the template
    // type's first number is taken, and so are both when the main type (which Copy Sections in a
    // New Document uses) makes its next one.
    EXPECT_EQ(fromTemplate->Title(), QStringLiteral("Velmaro2"));
    // An empty path asks the document type for a new document instead of a file.
    DocumentSession* copied = app.MainTemplate()->OpenDocumentFile(QString());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Title(), QStringLiteral("Velmaro3"));
    EXPECT_EQ(WindowCount(), 3u);
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(DocumentFixture, FileNewWithoutTheTemplateAsksForTheFirstSectionAndCancelMakesNoDocument)
{
    // The handler runs while OnFileNew waits in the sheet. Cancelling there has to come back as a
    // null session, with neither a document nor a window left behind.
    WhenModal<CDialogOpts>([](CDialogOpts& sheet) {
        EXPECT_EQ(sheet.PreviousButton(), nullptr) << "unbound";
        sheet.CancelButton()->click();
    });
    EXPECT_EQ(app.OnFileNew(), nullptr);
    EXPECT_TRUE(app.Documents().empty());
    EXPECT_EQ(WindowCount(), 0u);

    // Kept outside the handler, because the sheet and its pages are gone when the new section is
    // compared with the choice.
    StaffTuning chosen;
    WhenModal<CDialogOpts>([&chosen](CDialogOpts& sheet) {
        ASSERT_EQ(sheet.Tabs()->count(), 6);
        sheet.Tabs()->setCurrentWidget(sheet.SpacingPage());
        Retype(*FindControl<QLineEdit>(*sheet.SpacingPage(), COptsPage3::IDC_HORIZONTAL_STEP), QStringLiteral("450"));
        // The tabs count from 0, so widget 5 is the last of the six.
        auto& instrument = *qobject_cast<COptsPage6*>(sheet.Tabs()->widget(5));
        sheet.Tabs()->setCurrentWidget(&instrument);
        EXPECT_EQ(instrument.CurrentTuning(), StaffTuning::Default()) << "the page's own lute";
        instrument.TuningList()->setCurrentRow(BuiltInTunings::kArchlute);
        chosen = instrument.CurrentTuning();
        sheet.OkButton()->click();
    });
    DocumentSession* session = app.OnFileNew();
    ASSERT_NE(session, nullptr);
    const CPiece& first = session->Doc().GetSection(0);
    EXPECT_EQ(first.minimumSpacing, 450);
    // The spacing typed in the sheet also goes to the profile. The fallback of 0 makes a missing
    // entry fail.
    EXPECT_EQ(Profile::Instance().GetInt(ProfileSection::kDefaults, QStringLiteral("DefHStep"), 0), 450);
    // Without this check the next one would also pass if the row selected in the list had changed
    // nothing.
    EXPECT_NE(chosen, StaffTuning::Default());
    EXPECT_EQ(first.Staff(0).tuning, chosen);
    EXPECT_EQ(first.Staff(0).attributes, 0x190100u) << "one tablature staff";
    EXPECT_FALSE(session->Doc().IsModified());
}

// File > New's sheet takes a title typed at once: its title box has the focus.
TEST_F(DocumentFixture, FileNewTakesTheTitleTypedFirst)
{
    // The start-up splash would take the first key for itself.
    CSplashWnd::CloseSplash();
    WhenModal<CDialogOpts>([](CDialogOpts& sheet) {
        // The keys go straight to the widget the sheet has focused, so the test shows where typing
        // lands without clicking into the box first.
        QWidget* focused = sheet.focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused, sheet.SectionPage()->HeadingBox(COptsPage1::kTitle));
        QTest::keyClicks(focused, QStringLiteral("Fantasia"));
        sheet.OkButton()->click();
    });
    DocumentSession* session = app.OnFileNew();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(HeadingPlainText(session->Doc().GetSection(0).title), QStringLiteral("Fantasia"));
}

TEST_F(DocumentFixture, SavingNamesTheDocumentAndKeepsItsCase)
{
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    // Raised by hand, so that finding it down after DoSave proves that saving cleared it.
    session->Doc().SetModifiedFlag(true);
    const QString path = FilePath(QStringLiteral("My Lute BOOK.qv3"));
    ASSERT_TRUE(session->DoSave(path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(session->Doc().IsModified());
    EXPECT_EQ(session->Title(), QStringLiteral("My Lute BOOK"));
    EXPECT_EQ(app.RecentFiles().Entries().value(0), path);

    // Save is disabled for a named document without changes, so the document has to be modified
    // again before the command is sent.
    session->Doc().SetModifiedFlag(true);
    EXPECT_TRUE(Frame().Router().Execute(ID_FILE_SAVE)) << "Save is the active document's command";
    EXPECT_FALSE(session->Doc().IsModified());
}

// Save waits for a change of a document that has its file, and asks for the name of one that has
// none, changed or not; a lock word forbids both.
TEST_F(DocumentFixture, SaveWaitsForAChangeOfANamedDocumentAndALockWordForbidsBoth)
{
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    const auto enabled = [this](int id) {
        // The action keeps its last state until the router updates it, so each query updates
        // first.
        Frame().Router().Update(id);
        return Frame().Router().FindAction(id)->isEnabled();
    };
    struct Case {
        bool named;
        bool modified;
        int lockWord;
        bool save;
        bool saveAs;
    };
    // The unnamed cases come first because a document cannot lose its name again: the first named
    // case saves it, and the later ones find the path already set.
    for (const Case c : {Case{false, false, 0, true, true}, Case{false, true, 0, true, true},
                         Case{false, false, 7, false, false}, Case{true, false, 0, false, true},
                         Case{true, true, 0, true, true}, Case{true, true, 7, false, false},
                         Case{true, false, 7, false, false}}) {
        if (c.named && session->Doc().GetPathName().isEmpty()) {
            ASSERT_TRUE(session->DoSave(FilePath(QStringLiteral("Named.qv3"))));
        }
        // Set after the possible save above, which clears the flag. In the case {true, true, 0}
        // Save must be enabled by this value.
        session->Doc().SetModifiedFlag(c.modified);
        session->Doc().lockWord = c.lockWord;
        EXPECT_EQ(enabled(ID_FILE_SAVE), c.save) << c.named << " " << c.modified << " " << c.lockWord;
        EXPECT_EQ(enabled(ID_FILE_SAVE_AS), c.saveAs) << c.named << " " << c.modified << " " << c.lockWord;
    }
    // Leaves the document unlocked and unchanged, so that closing it has no changes to ask about.
    session->Doc().lockWord = 0;
    session->Doc().SetModifiedFlag(false);
}

// Ctrl+S in the window of a new document that nothing has changed asks for a name, as Save does
// for every document without one, and saves the document under it.
TEST_F(DocumentFixture, CtrlSOnAnUnchangedNewDocumentAsksForItsName)
{
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    ASSERT_FALSE(session->Doc().IsModified());
    const QString path = FilePath(QStringLiteral("First Steps.qv3"));
    // Qt gives a shortcut only to the active window, so the key press has to wait for the frame to
    // become active and the view to have the focus.
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QWidget* view = Frame().ActiveChild()->EditView();
    view->setFocus();
    QCoreApplication::processEvents();
    // The shortcut of a disabled action does not fire, so the actions are brought up to date with
    // the new document before the key is pressed.
    Frame().Router().UpdateAll();
    // The file dialog, once it shows, is given the name.
    bool asked = false;
    // The timer is bound to this object. If the test returns early, the pending call is dropped
    // with it and cannot touch the locals it captured by reference.
    const QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        asked = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->selectFile(path);
        // QFileDialog makes accept() protected while QDialog has it public. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(session->Doc().GetPathName(), path);
    EXPECT_EQ(session->Title(), QStringLiteral("First Steps"));
}

TEST_F(DocumentFixture, OpenAndInsertFileNameTheirFileDialogsAndOfferEveryKindTheyTake)
{
    QString shown;
    QString firstFilter;
    // Arms the answer for one dialog only, so it is called again before each command. The zero
    // timer fires in the event loop of the dialog that the command opens, and leaves the title and
    // first filter in the locals above.
    const auto cancelDialog = [&] {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->windowTitle();
            firstFilter = dialog->nameFilters().value(0);
            EXPECT_EQ(dialog->selectedNameFilter(), firstFilter) << "the first filter is the default";
            dialog->reject();
        });
    };
    cancelDialog();
    EXPECT_TRUE(app.ChooseInsertFiles().isEmpty());
    EXPECT_EQ(shown, QStringLiteral("Insert File"));
    EXPECT_EQ(firstFilter, QStringLiteral("All VELMARO files (*.qv3 *.qv2 *.mid)"))
        << "documents of both versions and MIDI files are inserted";
    cancelDialog();
    app.OnFileOpen();
    EXPECT_EQ(shown, QStringLiteral("Open"));
    // Open offers two kinds more than Insert File: *.qvt, which opens as a new document, and
    // *.tab, which is listed although opening one ends in a message.
    EXPECT_EQ(firstFilter, QStringLiteral("All VELMARO files (*.qv3 *.qv2 *.qvt *.tab *.mid)"));
    EXPECT_EQ(WindowCount(), 0u);
}

TEST(DocumentPaths, SavingGoesToADocumentFile)
{
    ScratchProfile scratch;
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({}));
    // The paths need not exist, as only the names are compared. A .qv3 ending stays as typed in
    // either case, the other known endings are replaced, and a name without one gets .qv3. In
    // /m/v1.2/Suite the dot belongs to the folder, so the result is /m/v1.2/Suite.qv3 and not
    // /m/v1.qv3.
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"/m/Fantasia.qv3", "/m/Fantasia.qv3"}, {"/m/Fantasia.QV3", "/m/Fantasia.QV3"},
        {"/m/Old.qv2", "/m/Old.qv3"},           {"/m/Lute.qvt", "/m/Lute.qv3"},
        {"/m/Song.MID", "/m/Song.qv3"},         {"/m/Fantasia", "/m/Fantasia.qv3"},
        {"/m/v1.2/Suite", "/m/v1.2/Suite.qv3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentSession::PathForSave(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.saved));
    app.ExitInstance(0);
}

TEST_F(DocumentFixture, TheLastWindowOfAModifiedDocumentAsksBeforeClosing)
{
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    session->Doc().SetModifiedFlag(true);
    CMDIVelmaroChild* second = Frame().OnWindowNew();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(session->Frames().size(), 2u);
    // The windows are numbered only while the document has more than one; the number goes again
    // below when the second closes.
    EXPECT_EQ(session->Frames()[0]->windowTitle(), QStringLiteral("Velmaro1:1"));
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Velmaro1:2"));

    EXPECT_TRUE(second->close()) << "another window still shows the document";
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(session->Frames().size(), 1u);
    EXPECT_EQ(session->Frames()[0]->windowTitle(), QStringLiteral("Velmaro1"));

    // Cancel refuses the close and keeps the document. The No queued further down lets the same
    // window close without saving.
    messages->QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(session->Frames()[0]->close());
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, QStringLiteral("Save changes to Velmaro1?"));
    EXPECT_EQ(app.Documents().size(), 1u);

    messages->QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(session->Frames()[0]->close());
    DeleteClosed();
    EXPECT_TRUE(app.Documents().empty());
    EXPECT_EQ(WindowCount(), 0u);
}

TEST_F(DocumentFixture, AFailingSaveQuestionIsReportedAndKeepsTheWindowOpen)
{
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    session->Doc().SetModifiedFlag(true);
    // Made after the document, so that the message that fails is the question about saving.
    const FailingMessages::Scope failing;
    // Starts as true, so that the check below fails both when close() agrees and when it throws
    // before giving a result.
    bool closed = true;
    EXPECT_NO_THROW(closed = session->Frames()[0]->close());
    EXPECT_FALSE(closed);
    EXPECT_TRUE(failing.service->failed);
    EXPECT_EQ(failing.service->said, QStringList{LoadString(IDS_UNEXPECTED_ERROR)});
    EXPECT_EQ(WindowCount(), 1u);
    EXPECT_EQ(app.Documents().size(), 1u);
}

TEST_F(DocumentFixture, DroppedFilesOpenEachOnItsOwnAndAFailureIsReported)
{
    const QString kept = Write(QStringLiteral("Galliard.qv3"));
    QMimeData files;
    // The missing file comes first, so that the second one opening proves that a failure does not
    // end the loop over the files.
    files.setUrls({QUrl::fromLocalFile(FilePath(QStringLiteral("Missing.qv3"))), QUrl::fromLocalFile(kept)});
    // A drop reaches the window that took the drag when it entered.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Frame(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // Made after the drag has entered, so that the first message, the one that throws, comes from
    // the drop.
    const FailingMessages::Scope failing;
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&Frame(), &drop));
    EXPECT_TRUE(failing.service->failed) << "the reader's message about the missing file";
    EXPECT_EQ(failing.service->said, QStringList{LoadString(IDS_UNEXPECTED_ERROR)});
    ASSERT_EQ(WindowCount(), 1u);
    EXPECT_EQ(Frame().ActiveChild()->Session()->Doc().GetPathName(), kept);
}

TEST_F(DocumentFixture, RecentFilesOpenFromTheMenuAndAMissingOneIsDropped)
{
    const QString kept = Write(QStringLiteral("Galliard.qv3"));
    app.RecentFiles().Add(kept);
    // The latest file added goes to the front, so Gone.qv3 is entry 1 of the menu and Galliard.qv3
    // entry 2. Entry 3 has no file and is disabled.
    app.RecentFiles().Add(FilePath(QStringLiteral("Gone.qv3")));
    CommandRouter& router = Frame().Router();
    router.Update(ID_FILE_MRU_FILE1 + 1);
    EXPECT_TRUE(router.FindAction(ID_FILE_MRU_FILE1 + 1)->isEnabled());
    router.Update(ID_FILE_MRU_FILE1 + 2);
    EXPECT_FALSE(router.FindAction(ID_FILE_MRU_FILE1 + 2)->isEnabled());

    // The file is missing, so the command counts as handled but opens nothing and takes the entry
    // off the list. Galliard.qv3 moves up, and the same command then opens it.
    EXPECT_TRUE(router.Execute(ID_FILE_MRU_FILE1));
    EXPECT_EQ(app.RecentFiles().Entries(), QStringList{kept});
    EXPECT_EQ(WindowCount(), 0u);
    EXPECT_TRUE(router.Execute(ID_FILE_MRU_FILE1));
    EXPECT_EQ(WindowCount(), 1u);
    EXPECT_EQ(Frame().ActiveChild()->Session()->Doc().GetPathName(), kept);
}

TEST_F(ScratchFilesFixture, NamedFilesOpenAtStartUpUnlessASwitchKeepsThemClosed)
{
    const QString a = Write(QStringLiteral("A.qv3"));
    const QString b = Write(QStringLiteral("B.qv3"));
    const QString missing = FilePath(QStringLiteral("Missing.qv3"));
    const QString damaged = FilePath(QStringLiteral("Damaged.qv3"));
    // The temporary QFile creates the file and closes it at the end of the statement, leaving it
    // empty and so not a readable document.
    QFile(damaged).open(QIODevice::WriteOnly);
    // A switch keeps the files closed whether it stands before or after them, with a slash or a
    // dash. One readable file is enough to start: {a, missing} gives one window, while {missing}
    // alone ends the program.
    const struct {
        QStringList arguments;
        bool started;
        size_t windows;
    } cases[] = {
        {{a, b}, true, 2},
        {{a, QStringLiteral("/m")}, true, 0},
        {{QStringLiteral("-t"), b}, true, 0},
        {{a, missing}, true, 1},
        {{missing}, false, 0},
        {{damaged}, false, 0},
    };
    for (const auto& c : cases) {
        messages->messages.clear();
        // A new application for each case, so that no window or document is carried over to the
        // next count.
        CVelmaroApp app;
        EXPECT_EQ(app.InitInstance(c.arguments), c.started) << qPrintable(c.arguments.join(u' '));
        EXPECT_EQ(app.MainFrame()->Children().size(), c.windows) << qPrintable(c.arguments.join(u' '));
        // A file that cannot be read is named; when no file opened the program ends after the message.
        if (c.arguments.size() == 1 && !c.started) {
            ASSERT_EQ(messages->messages.size(), 1u);
            EXPECT_TRUE(messages->messages[0].text.contains(QDir::toNativeSeparators(c.arguments[0])));
        }
        // Called after a refused start too; the main frame exists in that case as well, as the
        // count above relies on.
        app.ExitInstance(0);
    }
}

} // namespace
