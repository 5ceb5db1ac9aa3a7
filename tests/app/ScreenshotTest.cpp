/*
 * Saves a new document to a temporary folder, starts the program with that path as its argument,
 * and writes a grab of the main window as a PNG into the test output folder. The file has to exist
 * before InitInstance runs, because the path is handed over there.
 */
#include "support/ScratchProfile.h"

#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/CMyMultiDocTemplate.h"
#include "app/windows/DocumentSession.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/desktop/CommandRouter.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

// A picture of the main window for people to look at; nothing compares its pixels.
TEST(Screenshot, MainWindowWithADocumentOpen)
{
    ScratchProfile scratch;
    // The current directory belongs to the whole process, so it is noted here and put back in the
    // last step.
    const QString savedFolder = QDir::currentPath();
    QTemporaryDir files;
    const QString path = QDir(files.path()).filePath(QStringLiteral("Fantasia.qv3"));
    {
        CVelmaroDoc doc;
        doc.OnNewDocument();
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({path}));
    CMainFrame* frame = app.MainFrame();
    frame->resize(1100, 720);
    ASSERT_EQ(app.Documents().size(), 1u);
    app.Documents().front()->Template()->OpenDocumentFile(QString());
    frame->ActivateChild(frame->Children().front());
    frame->Router().UpdateAll();
    // Handles the layout and paint events still queued, so that the grab shows the settled window.
    QCoreApplication::processEvents();

    const QString folder = QStringLiteral(VELMARO_TEST_OUTPUT);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QImage picture = frame->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("app-main-window.png"))));
    app.ExitInstance(0);
    QDir::setCurrent(savedFolder);
}

} // namespace
