// The catalog file "Velmaro catalog.xml": the catalog's entries as XML, written so that the file
// reads back exactly and read as untrusted input.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class CatalogFolderList;
class CatalogIndex;

namespace CatalogXml {

// The catalog document of the whole index: the declaration, the root "Velmaro_catalog" with
// "version" "3.0" and one FILE per entry in the order of the full paths, UTF-8, without white
// space between elements. Characters that XML 1.0 cannot carry are left out and the line ends of
// the texts become line feeds.
QByteArray Write(const CatalogIndex& index);

// Adds the entries of a catalog document whose folder one of `folders` covers and whose file
// exists; an entry already in the index stays, and of two entries with one full path the first
// is kept. A FILE without "Name" or "Path", or whose name is not a plain file name, is skipped.
// False, with the index unchanged, when the document is not well-formed or declares a DTD.
bool Read(const QByteArray& document, const CatalogFolderList& folders, CatalogIndex& index);

// "Modified": the local date and time to the second with its offset from UTC (ISO 8601), and
// back; an unreadable text reads as 0.
QString ModifiedText(qint64 seconds);
qint64 ModifiedFromText(const QString& text);

} // namespace CatalogXml
