// The running application with its main window for the tests of document files and windows:
// a scratch profile, scripted messages, a scratch folder and documents written there.
#pragma once

#include "support/ScratchProfile.h"

#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "model/files/LoadFlags.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

// Saves a document; a template is written in template form.
inline QString SaveDocument(CVelmaroDoc& doc, const QString& path)
{
    std::optional<LoadFlagGuard> templateForm;
    if (path.endsWith(QStringLiteral(".qvt")))
        templateForm.emplace(LoadFlag::TemplateModeFlag, 1);
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return path;
}

// Writes a new document with a telling note spacing.
inline QString WriteDocument(const QString& path, int noteSpacing = 100)
{
    CVelmaroDoc doc;
    doc.OnNewDocument();
    doc.noteSpacing = noteSpacing;
    return SaveDocument(doc, path);
}

// A scratch profile, scripted messages and a scratch folder for documents; the tests that start
// the program themselves (with files on its command line) use it alone.
struct ScratchFilesFixture : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    QString savedFolder = QDir::currentPath();
    QTemporaryDir files;

    void TearDown() override { QDir::setCurrent(savedFolder); }

    QString FilePath(const QString& name) const { return QDir(files.path()).filePath(name); }
    QString Write(const QString& name, int noteSpacing = 100) { return WriteDocument(FilePath(name), noteSpacing); }
};

// The program started without files.
struct DocumentFixture : ScratchFilesFixture {
    CVelmaroApp app;

    void SetUp() override { ASSERT_TRUE(app.InitInstance({})); }
    void TearDown() override
    {
        app.ExitInstance(0);
        ScratchFilesFixture::TearDown();
    }

    CMainFrame& Frame() { return *app.MainFrame(); }
    size_t WindowCount() { return Frame().Children().size(); }
    static void DeleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
