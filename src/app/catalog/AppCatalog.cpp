// The application's catalog of document files: its file, the folder scan and File > Catalog.
#include "app/CVelmaroApp.h"

#include "app/AppStrings.h"
#include "app/catalog/CCatalog.h"
#include "app/windows/CMainFrame.h"
#include "app/catalog/CatalogLocation.h"
#include "app/catalog/CatalogScan.h"
#include "app/catalog/CatalogXml.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/WaitCursor.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

void CVelmaroApp::ReadCatalog()
{
    QFile file(CatalogFilePath());
    if (!file.open(QIODevice::ReadOnly) || !CatalogXml::Read(file.readAll(), CatalogFolders, Catalog))
        CatalogChanged = 1;
}

bool CVelmaroApp::WriteCatalog()
{
    if (!QDir().mkpath(CatalogDataFolder()))
        return false;
    // The new file is written beside the old one, synced and renamed over it, so that a failed
    // write never costs the catalog that was there.
    QSaveFile file(CatalogFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The commit does not see a failed flush of the buffered bytes (a full disk, a size limit),
    // so the bytes are flushed and checked here.
    const QByteArray document = CatalogXml::Write(Catalog);
    if (file.write(document) != document.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

CatalogScan::UnreadableFiles CVelmaroApp::RescanCatalog()
{
    const WaitCursor wait;
    CatalogScan::UnreadableFiles unreadable;
    for (const QString& folder : CatalogFolders.Folders())
        ScanCatalogFolder(folder, unreadable);
    return unreadable;
}

void CVelmaroApp::ScanCatalogFolder(const QString& folder, CatalogScan::UnreadableFiles& unreadable)
{
    if (CatalogScan::ScanFolder(folder, Catalog, unreadable) > 0)
        CatalogChanged = 1;
}

CatalogScan::UnreadableFiles CVelmaroApp::RebuildCatalog()
{
    Catalog.Clear();
    ReadCatalog();
    CatalogScan::UnreadableFiles unreadable = RescanCatalog();
    if (WriteCatalog())
        CatalogChanged = 0;
    return unreadable;
}

void CVelmaroApp::ReportUnreadableCatalogFiles(const CatalogScan::UnreadableFiles& files)
{
    if (files.empty())
        return;
    QStringList shown;
    for (const CatalogScan::UnreadableFile& file : files)
        shown.append(QStringLiteral("%1 \u2014 %2").arg(QDir::toNativeSeparators(file.path), file.reason));
    ShowMessageList(LoadString(IDS_CATALOG_UNREADABLE).arg(files.size()), shown, MessageButtons::Ok,
                    MessageIcon::Warning);
}

void CVelmaroApp::OnFileCatalog()
{
    CCatalog dialog(*this, m_mainFrame.get());
    dialog.exec();
}
