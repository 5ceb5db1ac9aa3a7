// Closing in page editing mode, which the profile keeps for every later window: a window, the
// document and the program close with their views in page mode, and the main window keeps nothing
// of them in its status panes or on its toolbar.
#include "app/DocumentFileFixture.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

bool InPageMode(const CMDIVelmaroChild* window)
{
    const CVelmaroView* view = window ? CVelmaroView::Of(window->EditView()) : nullptr;
    return view && view->PageMode != 0;
}

TEST_F(ScratchFilesFixture, WindowsTheDocumentAndTheProgramCloseInPageEditingMode)
{
    const QString path = Write(QStringLiteral("Pavan.qv3"));
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo"), path}));
    CMainFrame& frame = *app.MainFrame();
    frame.show();
    CommandRouter& router = frame.Router();
    ASSERT_TRUE(router.Execute(ID_OPTIONS_PAGE_EDITING_MODE));
    ASSERT_TRUE(InPageMode(frame.ActiveChild()));

    CMDIVelmaroChild* second = frame.OnWindowNew();
    ASSERT_TRUE(InPageMode(second)) << "a new window takes page mode from the profile";
    second->close();
    DocumentFixture::DeleteClosed();
    ASSERT_EQ(frame.Children().size(), 1u);
    EXPECT_TRUE(InPageMode(frame.ActiveChild()));

    ASSERT_TRUE(router.Execute(ID_FILE_CLOSE));
    DocumentFixture::DeleteClosed();
    EXPECT_TRUE(frame.Children().empty());
    for (const int pane : {ID_INDICATOR_SECTION, ID_INDICATOR_PAGE, ID_INDICATOR_POSITION})
        EXPECT_TRUE(frame.Pane(pane)->text().isEmpty()) << pane;
    router.UpdateAll();
    EXPECT_FALSE(router.FindAction(ID_OPTIONS_PAGE_EDITING_MODE)->isChecked());

    ASSERT_NE(app.OpenDocumentFile(path), nullptr);
    ASSERT_TRUE(InPageMode(frame.ActiveChild()));
    frame.close();
    DocumentFixture::DeleteClosed();
    EXPECT_TRUE(frame.Children().empty());
    app.ExitInstance(0);
    EXPECT_TRUE(messages->messages.empty());
}

} // namespace
