// A text editor open over a document window that closes, or over any window when the program
// exits: the editor closes first, as its close box closes it, so that its text is in the document
// when the save question comes.
#include "support/ScratchProfile.h"

#include "app/NewDocumentAnswered.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/base/DialogControls.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "pages/text-editor/CText.h"
#include "pages/text-editor/CToc.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "platform/services/MessageService.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"
#include "view/hosts/ViewTextHost.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Answers No to every question and notes, as each is asked, what the test wants to know then.
class NotingMessages : public MessageService {
public:
    MessageAnswer Show(const QString& text, MessageButtons, MessageIcon) override
    {
        said.append(text);
        // With no note set, a message goes into said only, so the two lists can differ in length.
        if (note)
            noted.append(note());
        // No to the save question lets the close go on without writing a file.
        return MessageAnswer::No;
    }
    std::function<QString()> note;
    QStringList said;
    QStringList noted;
};

struct ClosingWithAnEditor : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
        // Install() takes ownership here; the raw pointer stays behind so that the tests can read
        // what was said.
        previous = MessageService::Install(std::unique_ptr<MessageService>(messages));
    }
    void TearDown() override
    {
        // The service that Install() hands back is dropped, which ends the life of messages. It
        // must not be used after this, and the application exits with the earlier service in
        // place.
        MessageService::Install(std::move(previous));
        app.ExitInstance(0);
    }

    // A new document with a preface editor open over its window, the chapter typed into.
    DocumentSession* NewDocumentWithPrefaceEditor()
    {
        // ASSERT_ macros need a function returning void, so this helper reports with EXPECT_ and
        // its callers stop on HasFailure().
        DocumentSession* session = NewDocumentWithDefaults(app);
        EXPECT_NE(session, nullptr);
        CVelmaroView* view = CVelmaroView::Of(session->Frames().front()->EditView());
        CVelmaroDoc& doc = session->Doc();
        EXPECT_TRUE(app.MainFrame()->Router().Execute(ID_EDIT_PREFACE));
        auto* editor = qobject_cast<CText*>(view->TextEditorWindow.data());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return session;
        EXPECT_EQ(editor->windowTitle(), session->Frames().front()->windowTitle() + QStringLiteral(" - Preface"));
        editor->RichEdit().insertPlainText(QStringLiteral("To the reader"));
        // Reads the chapter at the moment a message is shown, not now. What lands in noted
        // therefore tells whether the editor had already stored its text when the question came.
        messages->note = [&doc] { return RtfToPlainText(doc.prefaceChapters[0]); };
        return session;
    }

    ScratchProfile scratch;
    CVelmaroApp app;
    NotingMessages* messages = new NotingMessages;
    std::unique_ptr<MessageService> previous;
};

TEST_F(ClosingWithAnEditor, TheEditMenuOpensTheCoverPageAndTheSectionTextsOneAtATime)
{
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    CommandRouter& router = app.MainFrame()->Router();
    CVelmaroView* view = CVelmaroView::Of(session->Frames().front()->EditView());
    session->Doc().firstPageNumber = 1;
    const struct {
        int command;
        int title;
    } texts[] = {
        {ID_EDIT_COVER_PAGE, IDS_TITLE_COVER_PAGE},
        {ID_EDIT_TEXT_AT_BEGINNING, IDS_TITLE_TEXT_AT_BEGINNING},
        {ID_EDIT_TEXT_AT_END, IDS_TITLE_TEXT_AT_END},
        {ID_EDIT_PREFACE, IDS_TITLE_PREFACE},
        {ID_EDIT_POSTSCRIPT, IDS_TITLE_POSTSCRIPT},
        {ID_EDIT_TABLE_OF_CONTENTS, IDS_TITLE_CONTENTS},
    };
    for (const auto& text : texts) {
        // Refreshes the actions before their state is read, here with no editor open and again
        // below with one.
        router.UpdateAll();
        ASSERT_NE(router.FindAction(text.command), nullptr) << text.command;
        EXPECT_TRUE(router.FindAction(text.command)->isEnabled()) << text.command;
        EXPECT_TRUE(router.Execute(text.command));
        auto* editor = qobject_cast<CText*>(view->TextEditorWindow.data());
        ASSERT_NE(editor, nullptr) << text.command;
        EXPECT_TRUE(editor->windowTitle().endsWith(LoadString(text.title)));
        router.UpdateAll();
        // All six commands are off, the open editor's own included, so a second editor can't be
        // started from the menu.
        for (const auto& other : texts)
            EXPECT_FALSE(router.FindAction(other.command)->isEnabled()) << "while an editor is open";
        editor->close();
        // No event loop runs in the test, so the deferred deletion of the closed editor is
        // delivered by hand. The view's pointer is empty only after that, and the next round needs
        // it so.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(view->TextEditorWindow.isNull());
    }
    // Opening and closing the editors may have touched the document; it is left unmodified for the
    // tear-down.
    session->Doc().SetModifiedFlag(false);
}

TEST_F(ClosingWithAnEditor, AContentsEditorThatCannotReadItsSizeKeepsTheWindowOpen)
{
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    session->Doc().firstPageNumber = 1;
    session->Doc().toc.generate = 1;
    CMDIVelmaroChild* frame = session->Frames().front();
    CVelmaroView* view = CVelmaroView::Of(frame->EditView());
    ASSERT_TRUE(app.MainFrame()->Router().Execute(ID_EDIT_TABLE_OF_CONTENTS));
    // A guarded pointer, because the test must find out below whether the editor was deleted.
    QPointer<CToc> editor = qobject_cast<CToc*>(view->TextEditorWindow.data());
    ASSERT_NE(editor, nullptr);
    // Outside the range of 8 to 22, so the editor refuses to close.
    FindControl<QLineEdit>(*editor, CToc::kSizeId)->setText(QStringLiteral("99"));
    // The refusal carries over to the window: the editor is asked first, and its No ends the close
    // before the document is asked about.
    EXPECT_FALSE(frame->close()) << "the window stays with the editor";
    // Had the failed close scheduled the editor for deletion, it would go here and the next check
    // would catch it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(editor.isNull());
    // Exactly one message, the one about the range; a save question would have been a second.
    ASSERT_EQ(messages->said.size(), 1);
    EXPECT_EQ(messages->said[0], QStringLiteral("Enter an integer between 8 and 22.")) << "no save question";
    EXPECT_EQ(view->TextEditorWindow, editor.data());

    FindControl<QLineEdit>(*editor, CToc::kSizeId)->setText(QStringLiteral("20"));
    const CVelmaroDoc& doc = session->Doc();
    // Set only now, so the range message above is not in noted, and the entries there belong to
    // the second close.
    messages->note = [&doc] { return QString::number(doc.toc.entrySize); };
    EXPECT_TRUE(frame->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The size was already 20 in the document when the last message was shown, so the editor had
    // closed and stored it by then.
    EXPECT_EQ(messages->noted.last(), QStringLiteral("20")) << "stored before the save question";
}

TEST_F(ClosingWithAnEditor, ClosingTheWindowStoresTheTextBeforeTheSaveQuestion)
{
    DocumentSession* session = NewDocumentWithPrefaceEditor();
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(session->Frames().front()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The save question alone: the editor closes without a message of its own, and one question is
    // asked for the one document.
    ASSERT_EQ(messages->said.size(), 1);
    EXPECT_TRUE(messages->said[0].startsWith(QStringLiteral("Save changes to"))) << "the edited text modified it";
    EXPECT_EQ(messages->noted, QStringList{QStringLiteral("To the reader")});
}

TEST_F(ClosingWithAnEditor, FileCloseStoresTheTextBeforeTheSaveQuestion)
{
    DocumentSession* session = NewDocumentWithPrefaceEditor();
    ASSERT_FALSE(HasFailure());
    // Closes through the document's own command instead of the window; the order of editor first,
    // question second has to hold on this path too.
    session->OnFileClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(messages->said.size(), 1);
    EXPECT_EQ(messages->noted, QStringList{QStringLiteral("To the reader")});
}

TEST_F(ClosingWithAnEditor, ExitStoresTheTextBeforeTheSaveQuestion)
{
    DocumentSession* session = NewDocumentWithPrefaceEditor();
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(session, nullptr);
    // The exit command closes the windows itself, so this is a third way to the save question. The
    // typed text must be in the chapter here as well.
    EXPECT_TRUE(app.MainFrame()->Router().Execute(ID_APP_EXIT));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(messages->said.size(), 1);
    EXPECT_EQ(messages->noted, QStringList{QStringLiteral("To the reader")});
}

} // namespace
