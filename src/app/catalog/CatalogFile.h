// The catalog of the user's document files in memory: one record per document file, with the
// headings and annotations of its sections, kept by the file's full path.
#pragma once

#include <QHash>
#include <QString>

#include <vector>

// One section of a catalogued document.
struct CatalogSection {
    QString Title;
    QString Subtitle;
    QString Author;
    QString Annotations;
    // Non-zero: the section has more than one staff.
    int Ensemble = 0;
    // The section's index in its document, which opening it from the catalog goes to.
    int Index = 0;

    bool IsEmpty() const { return Title.isEmpty() && Subtitle.isEmpty() && Author.isEmpty() && Annotations.isEmpty(); }
};

// One catalogued document file.
struct CatalogFile {
    // The file name with its extension.
    QString Name;
    // The folder that holds the file, without a trailing "/".
    QString Path;
    // The time of the file's last write, in seconds since 1970 UTC.
    qint64 Modified = 0;
    QString Footnote;
    // The sections that carry any text, in document order.
    std::vector<CatalogSection> Sections;
};

// The full path of a file in a folder: the key of its entry in the catalog.
QString CatalogFullPath(const QString& path, const QString& name);

// The catalogued files by their full paths (compared case-sensitively).
class CatalogIndex {
public:
    using Entries = QHash<QString, CatalogFile>;

    // Adds the file under its full path; an entry already there stays as it is and false is
    // returned.
    bool Insert(const QString& fullPath, CatalogFile file);
    // Adds the file, or replaces the entry under that full path.
    void Put(const QString& fullPath, CatalogFile file);
    const CatalogFile* Find(const QString& fullPath) const;
    void Clear() { m_entries.clear(); }

    bool IsEmpty() const { return m_entries.isEmpty(); }
    qsizetype Size() const { return m_entries.size(); }
    Entries::const_iterator begin() const { return m_entries.cbegin(); }
    Entries::const_iterator end() const { return m_entries.cend(); }
    // The full paths in ascending order, so that what is written from the index reads the same
    // every time.
    QStringList SortedPaths() const;

private:
    Entries m_entries;
};
