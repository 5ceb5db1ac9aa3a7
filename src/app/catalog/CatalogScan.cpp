#include "app/catalog/CatalogScan.h"

#include "model/files/LoadFlags.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/strings/RtfPlainText.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

const QLatin1StringView kExtensionStart(".qv");
// Templates and "qv1" files are never catalogued.
const QLatin1StringView kTemplateEnding("qvt");
const QLatin1StringView kExcludedEnding("qv1");
// Only ".qv3" files carry the embedded-object part; every other document is read without it.
const QLatin1StringView kCurrentExtension(".qv3");

// Reads one document file into its catalog entry; false when it cannot be read. What the reader
// would say of a damaged file is held back: the scan names such files together at its end.
bool ReadEntry(const QString& fullPath, const QString& name, const QString& folder, qint64 modified,
               CatalogFile& entry)
{
    const ScopedScriptedMessages heldBack;
    try {
        CVelmaroDoc doc;
        bool opened = false;
        {
            const bool current = name.endsWith(kCurrentExtension, Qt::CaseInsensitive);
            const LoadFlagGuard oldFormat(LoadFlag::OldFormatLoadFlag, current ? 0 : 1);
            opened = doc.OpenDocumentFile(fullPath);
        }
        if (!opened)
            return false;
        entry = CatalogScan::Entry(doc, name, folder, modified);
        return true;
    } catch (const std::exception&) {
        // Whatever else goes wrong with one file fails that file alone.
        return false;
    }
}

} // namespace

namespace CatalogScan {

bool IsCatalogFileName(const QString& name)
{
    const qsizetype dot = name.size() - 4;
    if (dot < 0 || !QStringView(name).mid(dot, 3).startsWith(kExtensionStart, Qt::CaseInsensitive))
        return false;
    return !name.endsWith(kTemplateEnding, Qt::CaseInsensitive) && !name.endsWith(kExcludedEnding, Qt::CaseInsensitive);
}

CatalogFile Entry(const CVelmaroDoc& doc, const QString& name, const QString& path, qint64 modified)
{
    CatalogFile entry;
    entry.Name = name;
    entry.Path = path;
    entry.Modified = modified;
    entry.Footnote = doc.footnoteText;
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i) {
        const CPiece& piece = doc.GetSection(i);
        CatalogSection section;
        section.Title = HeadingPlainText(piece.title);
        section.Subtitle = HeadingPlainText(piece.subtitle);
        section.Author = HeadingPlainText(piece.composer);
        section.Annotations = piece.annotations;
        if (section.IsEmpty())
            continue;
        section.Ensemble = piece.GetLastStaffIndex() > 0 ? 1 : 0;
        section.Index = i;
        entry.Sections.push_back(std::move(section));
    }
    return entry;
}

int ScanFolder(const QString& folder, CatalogIndex& index, QStringList& unreadable)
{
    // An empty entry names no folder (QDir would take it for the current one).
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return 0;
    int made = 0;
    // Hidden entries are not listed; symbolic links to folders are not followed, so that a link
    // back up the tree cannot make the scan go round for ever.
    const QFileInfoList subfolders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& subfolder : subfolders)
        made += ScanFolder(CatalogFullPath(folder, subfolder.fileName()), index, unreadable);

    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (!IsCatalogFileName(name))
            continue;
        const QString fullPath = CatalogFullPath(folder, name);
        const qint64 modified = file.lastModified().toSecsSinceEpoch();
        const CatalogFile* present = index.Find(fullPath);
        if (present && present->Modified == modified)
            continue;
        CatalogFile entry;
        if (!ReadEntry(fullPath, name, folder, modified, entry)) {
            unreadable.append(fullPath);
            continue;
        }
        index.Put(fullPath, std::move(entry));
        ++made;
    }
    return made;
}

} // namespace CatalogScan
