// A staff's name typed into its box in the first system's indent, as a user types it in a
// document window of the program: the name is the staff's, one undo step, and the document is
// modified, once the box loses the keyboard and also while the box still has it, when the
// document is saved, its section left or the window closed.
#include "support/ScratchProfile.h"

#include "app/NewDocumentAnswered.h"
#include "app/CVelmaroApp.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "model/document/VelmaroDoc.h"
#include "model/sections/Piece.h"
#include "platform/files/MemoryFile.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "platform/services/MessageService.h"
#include "view/CVelmaroView.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct StaffNameBox : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    QTemporaryDir files;
    CVelmaroApp app;
    CMainFrame* frame = nullptr;
    DocumentSession* session = nullptr;
    CVelmaroView* view = nullptr;

    void SetUp() override { ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")})); }
    void TearDown() override
    {
        if (session)
            session->Doc().SetModifiedFlag(false);
    }

    // A new document of two sections whose first staff is named `name`, with room for the name
    // before the staff, unmodified, its window active.
    void NewWindow(const QString& name)
    {
        session = NewDocumentWithDefaults(app);
        ASSERT_NE(session, nullptr);
        frame = app.MainFrame();
        view = CVelmaroView::Of(frame->ActiveChild()->EditView());
        ASSERT_NE(view, nullptr);
        WithSectionOptionsTaken([this] { return view->OnCmdMsg(ID_EDIT_ADD_SECTION); });
        view->GoToSection(0, 0, 0);
        CPiece& section = Doc().GetSection(0);
        section.firstSystemIndent = 250;
        section.Staff(0).name = name;
        Doc().SetModifiedFlag(false);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        view->setFocus();
        ASSERT_NE(Box(), nullptr) << "the indent shows the staff's name";
    }
    CVelmaroDoc& Doc() { return session->Doc(); }
    QString Stored() { return Doc().GetSection(0).Staff(0).name; }
    QTextEdit* Box()
    {
        QCoreApplication::processEvents();
        view->viewport()->repaint();
        QCoreApplication::processEvents();
        return view->OverlayWindows.Window(0, 0);
    }
    // The user clicks into the name's box and types a name over what it shows.
    void TypeName(const QString& name)
    {
        QTextEdit* box = Box();
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, name);
        ASSERT_EQ(box->toPlainText(), name);
    }
    // The undo steps the view holds.
    int Steps() const
    {
        int count = 0;
        for (const MemoryFile& slot : view->UndoRing.Streams)
            count += slot.GetLength() > 0 ? 1 : 0;
        return count;
    }
    bool Enabled(int id)
    {
        frame->Router().UpdateAll();
        return frame->Router().FindAction(id)->isEnabled();
    }
    void Undo()
    {
        ASSERT_TRUE(Enabled(ID_EDIT_UNDO));
        frame->Router().FindAction(ID_EDIT_UNDO)->trigger();
        QCoreApplication::processEvents();
    }
};

// Typed into an empty box or over a name, and the box left for the staff beside it: the staff has
// the name, the document is modified, and one Undo gives back the name before with the document
// as it was.
TEST_F(StaffNameBox, ANameTypedIsTheStaffsOneStepOnceTheBoxIsLeft)
{
    const struct {
        const char* before;
        const char* typed;
    } cases[] = {{"", "Lute"}, {"Luth", "Bass"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        NewWindow(QString::fromUtf8(c.before));
        const int steps = Steps();
        TypeName(QString::fromUtf8(c.typed));
        // A click on the staff, right of the box.
        const QRect box = Box()->geometry();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(box.right() + 60, box.center().y()));
        EXPECT_FALSE(Box()->hasFocus());
        EXPECT_EQ(Stored(), QString::fromUtf8(c.typed));
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_TRUE(Enabled(ID_FILE_SAVE));
        EXPECT_EQ(Steps(), steps + 1) << "the name is one step";

        Undo();
        EXPECT_EQ(Stored(), QString::fromUtf8(c.before));
        EXPECT_EQ(Box()->toPlainText(), QString::fromUtf8(c.before));
        EXPECT_FALSE(Doc().IsModified());
    }
}

// With the keyboard still in the box, the name typed is what a save writes, what the section
// keeps when the view leaves it, and a change the closing window asks about.
TEST_F(StaffNameBox, ANameStillInItsBoxIsSavedKeptAndAskedAbout)
{
    const QString typed = QStringLiteral("Liuto");
    enum class Then { Save, NextSection, Close };
    for (const Then then : {Then::Save, Then::NextSection, Then::Close}) {
        SCOPED_TRACE(int(then));
        NewWindow(QStringLiteral("Luth"));
        TypeName(typed);
        ASSERT_TRUE(Box()->hasFocus());
        switch (then) {
        case Then::Save: {
            const QString path = files.filePath(QStringLiteral("named.qv3"));
            ASSERT_TRUE(session->DoSave(path));
            CVelmaroDoc read;
            ASSERT_TRUE(read.OnOpenDocument(path));
            EXPECT_EQ(read.GetSection(0).Staff(0).name, typed);
            break;
        }
        case Then::NextSection:
            ASSERT_TRUE(Enabled(ID_VIEW_NEXT_SECTION));
            frame->Router().FindAction(ID_VIEW_NEXT_SECTION)->trigger();
            ASSERT_EQ(view->EditCaret.Section, 1);
            EXPECT_EQ(Stored(), typed);
            EXPECT_TRUE(Doc().IsModified());
            break;
        case Then::Close:
            messages->QueueAnswer(MessageAnswer::Cancel);
            EXPECT_FALSE(session->SaveModified());
            ASSERT_EQ(messages->messages.size(), 1u) << "the save question";
            messages->messages.clear();
            EXPECT_EQ(Stored(), typed);
            break;
        }
    }
}

// Ctrl+Z pressed in the box while it has the keyboard takes the whole name typed back as one step,
// and Ctrl+Y there brings it again.
TEST_F(StaffNameBox, UndoAndRedoKeysInTheBoxTakeTheNameBackAndAgain)
{
    NewWindow(QStringLiteral("Luth"));
    TypeName(QStringLiteral("Bass"));
    ASSERT_EQ(Stored(), QStringLiteral("Bass"));

    // The commands' states as the idle update sets them.
    ASSERT_TRUE(Enabled(ID_EDIT_UNDO));
    QTest::keyClick(Box(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored(), QStringLiteral("Luth"));
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("Luth"));
    EXPECT_FALSE(Doc().IsModified());

    ASSERT_TRUE(Enabled(ID_EDIT_REDO));
    QTest::keyClick(Box(), Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored(), QStringLiteral("Bass"));
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("Bass"));
    EXPECT_TRUE(Doc().IsModified());
}

} // namespace
