#include "AppTestSupport.h"

#include "app/CMDIVelmaroChild.h"
#include "app/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "platform/gui/CommandRouter.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

// A picture of the main window for people to look at; nothing compares its pixels.
TEST(Screenshot, MainWindowWithADocumentWindow)
{
    ScratchProfile scratch;
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({}));
    CMainFrame* frame = app.MainFrame();
    frame->resize(1100, 720);
    auto* child = new CMDIVelmaroChild;
    child->setWindowTitle(QStringLiteral("Fantasia.qv3"));
    frame->AddChild(child);
    frame->Router().UpdateAll();
    QCoreApplication::processEvents();

    const QString folder = QStringLiteral(VELMARO_TEST_OUTPUT);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QImage picture = frame->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("app-main-window.png"))));
    app.ExitInstance(0);
}

} // namespace
