// The print preview in the main window: it takes the document area's place with its toolbar, the
// toolbars and the menu bar step back and the main window's keys are off while it shows, and all
// of it comes back as it was; closing the main window closes the preview only.
#include "support/ScratchProfile.h"

#include "app/NewDocumentAnswered.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "model/document/VelmaroDoc.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "platform/services/MessageService.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QPrintDialog>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <map>

namespace {

struct PrintPreviewFrame : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    DocumentSession* session = nullptr;

    ~PrintPreviewFrame() override
    {
        if (session)
            session->Doc().SetModifiedFlag(false);
    }

    // The main window, active, with a new document; nullptr when it does not start.
    CMainFrame* ShowNewDocument()
    {
        if (!app.InitInstance({QStringLiteral("-nologo")}) || !(session = NewDocumentWithDefaults(app)))
            return nullptr;
        app.MainFrame()->show();
        QApplication::setActiveWindow(app.MainFrame());
        return app.MainFrame();
    }
};

TEST_F(PrintPreviewFrame, ThePreviewTakesTheDocumentAreasPlaceAndGivesItBack)
{
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    CMainFrame& frame = *app.MainFrame();
    frame.show();
    CVelmaroView* view = CVelmaroView::Of(frame.ActiveChild()->EditView());
    ASSERT_NE(view, nullptr);
    frame.PlaybackToolbar()->hide();
    QAction* open = frame.Router().FindAction(ID_FILE_OPEN);
    ASSERT_NE(open, nullptr);
    const QKeySequence openKey = open->shortcut();
    ASSERT_FALSE(openKey.isEmpty());

    frame.Router().Execute(ID_FILE_PRINT_PREVIEW);
    auto* preview = qobject_cast<CVelmaroPreview*>(frame.PrintPreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(frame.DocumentArea()->isVisible());
    EXPECT_FALSE(frame.MainToolbar()->isVisible());
    EXPECT_TRUE(preview->Toolbar()->isVisible());
    EXPECT_TRUE(frame.menuBar()->isVisible());
    EXPECT_FALSE(frame.menuBar()->isEnabled());
    EXPECT_TRUE(open->shortcut().isEmpty()) << "Ctrl+O zooms the preview out, it opens no file";
    EXPECT_EQ(preview->Action(ID_PREVIEW_ZOOMOUT)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));

    // Closing the main window closes the preview only.
    QCloseEvent close;
    QApplication::sendEvent(&frame, &close);
    EXPECT_FALSE(close.isAccepted());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(frame.PrintPreview(), nullptr);
    EXPECT_EQ(view->PreviewActive, 0);
    EXPECT_TRUE(frame.DocumentArea()->isVisible());
    EXPECT_TRUE(frame.MainToolbar()->isVisible());
    EXPECT_FALSE(frame.PlaybackToolbar()->isVisible()) << "a hidden toolbar stays hidden";
    EXPECT_TRUE(frame.menuBar()->isEnabled());
    EXPECT_EQ(open->shortcut(), openKey) << "the main window's keys are back";
    EXPECT_EQ(frame.ActiveChild() ? CVelmaroView::Of(frame.ActiveChild()->EditView()) : nullptr, view);
    session->Doc().SetModifiedFlag(false);
}

// The preview opens with Print in the focus, so that Enter prints, and its page text stays in the
// status bar through a right click in displacement mode and a sheet opened over the preview.
TEST_F(PrintPreviewFrame, PrintHasTheFocusAndThePageTextStays)
{
    ASSERT_NE(ShowNewDocument(), nullptr);
    CMainFrame& frame = *app.MainFrame();
    frame.Router().Execute(ID_FILE_PRINT_PREVIEW);
    auto* preview = qobject_cast<CVelmaroPreview*>(frame.PrintPreview());
    ASSERT_NE(preview, nullptr);
    QApplication::processEvents();
    QWidget* print = preview->Toolbar()->widgetForAction(preview->Action(ID_PREVIEW_PRINT));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), print);

    // Enter on Print opens the print dialog.
    bool printDialog = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            printDialog = true;
            dialog->reject();
        }
    });
    QTest::keyClick(print, Qt::Key_Return);
    EXPECT_TRUE(printDialog);
    QApplication::processEvents();

    // The pointer rests over the pages: a toolbar button under it would show its own prompt.
    QWidget* pages = preview->viewport();
    QTest::mouseMove(pages, pages->rect().center());
    const QString pageText = frame.statusBar()->currentMessage();
    EXPECT_EQ(pageText, QStringLiteral("Page 1"));
    preview->Execute(ID_PREVIEW_DISPLACEMENT);
    QTest::mouseClick(pages, Qt::RightButton, {}, preview->PageRect(0).center());
    QContextMenuEvent menu(QContextMenuEvent::Mouse, preview->PageRect(0).center(), pages->mapToGlobal(preview->PageRect(0).center()));
    QApplication::sendEvent(pages, &menu);
    QApplication::processEvents();
    EXPECT_EQ(frame.statusBar()->currentMessage(), pageText) << "after a right click in displacement mode";

    QTimer::singleShot(0, [] {
        if (auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            QStatusTipEvent tip(QStringLiteral("a prompt of the sheet"));
            QApplication::sendEvent(sheet, &tip);
            QStatusTipEvent none{QString()};
            QApplication::sendEvent(sheet, &none);
            sheet->reject();
        }
    });
    preview->Execute(ID_PREVIEW_SECTION_OPTIONS);
    QApplication::processEvents();
    EXPECT_EQ(frame.statusBar()->currentMessage(), pageText) << "after Section Options";
    preview->Execute(ID_PREVIEW_CLOSE);
    QApplication::processEvents();
}

// While the preview shows, it takes only its own keys: F5 Section Options, F6 Page & Layout
// Options, F7 Print Selection (with more than one section), F9 Page Setup. The main window's
// keys, F7 Tablature & Notation Style among them, are off and come back with it; no key is held
// by two commands.
TEST_F(PrintPreviewFrame, ThePreviewTakesOnlyItsOwnKeys)
{
    ASSERT_NE(ShowNewDocument(), nullptr);
    CMainFrame& frame = *app.MainFrame();
    CVelmaroView* view = CVelmaroView::Of(frame.ActiveChild()->EditView());
    ASSERT_NE(view, nullptr);
    const struct {
        Qt::Key key;
        const char* opensWithOneSection;
        const char* opensWithTwo;
    } keys[] = {
        {Qt::Key_F2, "", ""},
        {Qt::Key_F3, "", ""},
        {Qt::Key_F4, "", ""},
        {Qt::Key_F5, "Section Options", "Section Options"},
        {Qt::Key_F6, "Page & Layout Options", "Page & Layout Options"},
        {Qt::Key_F7, "", "Print Selection"},
        {Qt::Key_F8, "", ""},
        {Qt::Key_F9, "Page Setup", "Page Setup"},
    };
    for (const bool twoSections : {false, true}) {
        SCOPED_TRACE(twoSections ? "two sections" : "one section");
        if (twoSections)
            session->Doc().AddSection();
        QApplication::setActiveWindow(&frame);
        frame.Router().Execute(ID_FILE_PRINT_PREVIEW);
        auto* preview = qobject_cast<CVelmaroPreview*>(frame.PrintPreview());
        ASSERT_NE(preview, nullptr);
        QApplication::processEvents();

        std::map<QKeySequence, QStringList> holders;
        for (QAction* action : frame.findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts())
                holders[key] << action->text();
        }
        for (const auto& [key, actions] : holders)
            EXPECT_EQ(actions.size(), 1) << qPrintable(key.toString()) << ": " << qPrintable(actions.join(u','));

        for (const auto& k : keys) {
            QString opened;
            QTimer poll;
            poll.setInterval(0);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    opened = dialog->windowTitle();
                    dialog->reject();
                }
            });
            poll.start();
            // The keys act in the active window, which a closed dialog gives back.
            QApplication::setActiveWindow(&frame);
            preview->setFocus();
            QTest::keyClick(preview, k.key);
            QApplication::processEvents();
            poll.stop();
            EXPECT_EQ(opened, QString::fromUtf8(twoSections ? k.opensWithTwo : k.opensWithOneSection))
                << qPrintable(QKeySequence(k.key).toString());
            EXPECT_EQ(view->MeasureBox, nullptr);
            EXPECT_EQ(view->NoteBox, nullptr);
            ASSERT_EQ(frame.PrintPreview(), preview);
        }
        preview->Execute(ID_PREVIEW_CLOSE);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(frame.Router().FindAction(ID_OPTIONS_NOTATION_STYLE)->shortcut(), QKeySequence(Qt::Key_F7))
            << "F7 is Tablature & Notation Style again";
    }
}

// Page editing mode has no zoom: the Reduce and Enlarge Font Dimension buttons are disabled in it
// and enabled again in scroll mode.
TEST_F(PrintPreviewFrame, TheZoomButtonsAreOffInPageEditingMode)
{
    ASSERT_NE(ShowNewDocument(), nullptr);
    CMainFrame& frame = *app.MainFrame();
    QToolBar* toolbar = frame.MainToolbar();
    const auto button = [&](int id) { return toolbar->widgetForAction(frame.Router().FindAction(id)); };
    // The buttons follow once the event loop waits for the user.
    const auto idle = [] {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idle();
    for (const bool pageMode : {true, false}) {
        QTest::mouseClick(button(ID_OPTIONS_PAGE_EDITING_MODE), Qt::LeftButton);
        idle();
        ASSERT_EQ(CVelmaroView::Of(frame.ActiveChild()->EditView())->PageMode != 0, pageMode);
        for (const int id : {ID_VIEW_REDUCE_EDIT_FONT, ID_VIEW_ENLARGE_EDIT_FONT})
            EXPECT_EQ(button(id)->isEnabled(), !pageMode) << (pageMode ? "page mode, " : "scroll mode, ") << id;
    }
}

} // namespace

namespace {

// The program ends with the preview still shown (an exit that does not close the main window
// first): the preview leaves the main window before the document windows go.
TEST_F(PrintPreviewFrame, TheProgramEndsWithThePreviewShown)
{
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    DocumentSession* session = NewDocumentWithDefaults(app);
    ASSERT_NE(session, nullptr);
    CMainFrame& frame = *app.MainFrame();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.Router().Execute(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(frame.PrintPreview(), nullptr);
    QCoreApplication::processEvents();
    session->Doc().SetModifiedFlag(false);
    app.ExitInstance(0);
    EXPECT_EQ(app.MainFrame(), nullptr);
}

} // namespace
