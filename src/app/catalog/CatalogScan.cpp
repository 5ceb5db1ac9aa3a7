#include "app/catalog/CatalogScan.h"

#include "model/files/LoadFlags.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "model/document/DocumentStringIds.h"
#include "platform/services/MessageService.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/strings/StringTable.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <exception>
#include <optional>

namespace {

const QLatin1StringView kExtensionStart(".qv");
// Templates and "qv1" files are never catalogued.
const QLatin1StringView kTemplateEnding("qvt");
const QLatin1StringView kExcludedEnding("qv1");
// Only ".qv3" files carry the embedded-object part; every other document is read without it.
const QLatin1StringView kCurrentExtension(".qv3");

// What the reader said of a file it could not read, on one line: its messages without the lines
// that only name the file.
QString Reason(const ScriptedMessageService& said, const QString& fullPath)
{
    QStringList lines;
    for (const ScriptedMessageService::Message& message : said.messages) {
        for (const QString& line : message.text.split(u'\n', Qt::SkipEmptyParts)) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty() && trimmed != fullPath && trimmed != QDir::toNativeSeparators(fullPath))
                lines.append(trimmed);
        }
    }
    return lines.isEmpty() ? LoadString(IDS_FAILED_TO_OPEN_DOCUMENT) : lines.join(u' ');
}

// Reads one document file into its catalog entry; the reason when it cannot be read. What the
// reader would say of a damaged file is held back: the scan names such files together at its end.
std::optional<QString> ReadEntry(const QString& fullPath, const QString& name, const QString& folder,
                                 qint64 modified, CatalogFile& entry)
{
    ScopedScriptedMessages heldBack;
    try {
        CVelmaroDoc doc;
        bool opened = false;
        {
            const bool current = name.endsWith(kCurrentExtension, Qt::CaseInsensitive);
            const LoadFlagGuard oldFormat(LoadFlag::OldFormatLoadFlag, current ? 0 : 1);
            opened = doc.OpenDocumentFile(fullPath);
        }
        if (!opened)
            return Reason(*heldBack, fullPath);
        entry = CatalogScan::Entry(doc, name, folder, modified);
        return std::nullopt;
    } catch (const std::exception&) {
        // Whatever else goes wrong with one file fails that file alone.
        return Reason(*heldBack, fullPath);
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

int ScanFolder(const QString& folder, CatalogIndex& index, UnreadableFiles& unreadable)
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
        if (const std::optional<QString> reason = ReadEntry(fullPath, name, folder, modified, entry)) {
            unreadable.push_back({fullPath, *reason});
            continue;
        }
        index.Put(fullPath, std::move(entry));
        ++made;
    }
    return made;
}

} // namespace CatalogScan
