// The catalog's folder scan: finds the document files in a catalog folder and the folders
// inside it, and reads every new or changed one into its catalog entry.
#pragma once

#include "app/catalog/CatalogFile.h"

#include <QString>

#include <vector>

class CVelmaroDoc;

namespace CatalogScan {

// A document file that could not be read, and why: what the reader would have said of it.
struct UnreadableFile {
    QString path;
    QString reason;

    bool operator==(const UnreadableFile&) const = default;
};
using UnreadableFiles = std::vector<UnreadableFile>;

// A name the catalog lists: the extension "qv" and one more character, in any case, except names
// ending in "qvt" (templates) or "qv1".
bool IsCatalogFileName(const QString& name);

// The catalog entry of a document read from the file `name` in the folder `path`: its footnote
// and the sections that carry any text, with their headings as plain text.
CatalogFile Entry(const CVelmaroDoc& doc, const QString& name, const QString& path, qint64 modified);

// Brings the index up to date with the document files of `folder` and, sub-folders first and
// depth first, of the folders inside it; hidden folders, symbolic links to folders and folders
// that cannot be listed are left out. A file is read only when the index lacks it or holds
// another time of last write; a file that cannot be read is skipped without a message, and its
// full path and the reason appended to `unreadable`. Returns the number of entries made or
// replaced.
int ScanFolder(const QString& folder, CatalogIndex& index, UnreadableFiles& unreadable);

} // namespace CatalogScan
