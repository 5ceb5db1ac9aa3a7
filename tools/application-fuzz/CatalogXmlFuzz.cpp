// Feeds arbitrary bytes to the reader of the catalog file ("Velmaro catalog.xml"). Every "$F" of the
// input stands for a scratch folder that the catalog's folders cover and that holds the files
// "a.qv3" and "b.qv3", so that entries naming them are taken. What is read is written, read and
// written again: nothing may crash, hang or read out of bounds, and the second writing must be the
// first, as the writer promises a file that reads back exactly.
#include "app/catalog/CatalogFile.h"
#include "app/catalog/CatalogFolderList.h"
#include "app/catalog/CatalogXml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

QString FolderPath() { return QDir(Folder().path()).canonicalPath(); }

const CatalogFolderList& Folders()
{
    static const CatalogFolderList folders = [] {
        for (const char* name : {"a.qv3", "b.qv3"}) {
            QFile file(QDir(FolderPath()).filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::WriteOnly))
                std::abort();
        }
        CatalogFolderList list;
        list.SetFolders({FolderPath()});
        return list;
    }();
    return folders;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Folders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    document.replace("$F", FolderPath().toUtf8());
    CatalogIndex index;
    if (!CatalogXml::Read(document, Folders(), index))
        return 0;
    const QByteArray written = CatalogXml::Write(index);
    CatalogIndex again;
    if (!CatalogXml::Read(written, Folders(), again) || CatalogXml::Write(again) != written)
        std::abort();
    return 0;
}
